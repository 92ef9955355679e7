<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Asetukset</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Puhujien tunnistuksen WAV-tiedostoa ei voitu kirjoittaa:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Ei mahdollista siinä, missä näppäimistön kohdistus nyt on</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>Projektiluettelo pysyy pääikkunassa: valitse projektin välilehti siirtääksesi sen omaan ikkunaansa</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Projektiryhmät on poistettu käytöstä asetuksissa</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Tämä välilehti näytetään nyt</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Tuotteen verkkosivua ei ole asetettu</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>Poistetaanko ”%1”?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Mallin lataus valmis</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Napauta testataksesi lyhyen esittelyn, kesto</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>Monikielinen</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Tila</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Käännös</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Järjestelmävirhe: järjestelmän tukikansiota ei saada.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Testi valmis, kokonaisaika:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Muunnon kokonaisaika</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Tulos</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>Mediatiedostoon ei päästä käsiksi.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>Median purku WAV-muotoon epäonnistui.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Luotu</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Kesto</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Valitse rivit.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Valitse ensin käsittelytila (malli).</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>Projektin käsittely (litterointi) on aloitettava, ennen kuin sen editorin voi avata.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Osa sanakirjan merkinnöistä ohitettiin: %1. Niiden vertailu kesti liian kauan tai korvaus epäonnistui, joten rivit jäivät ennalleen; muut merkinnät otettiin käyttöön.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>”%1” %2 rivillä</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>”%1” 1 rivillä</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Tätä kaavaa ei voi kääntää (%1), joten merkintä ei korvaa mitään.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Käytetään sanakirjaa…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Muodostetaan pohjaa…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>Äänitiedostoa ei ole purettu.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Alustetaan mallia</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Esikäsittely</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Puuttuu</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Äänikanava</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Kopioitu</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Segmentti</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Tekstitys</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Puhuja</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Tekstityksen fonttikoko</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Ladataan mediaa…</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Pysäytetään…</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Ei käännettäviä rivejä.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Ei käännetty: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Kääntämättä jääneet rivit: %1. Niiden aiempi teksti säilyy. Ensimmäinen syy: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Kääntämättä jääneet rivit: %1. Niiden aiempi käännös säilyy. Ensimmäinen syy: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Kääntämättä jääneet rivit: %1. Ne jäävät kääntämättä. Ensimmäinen syy: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Kääntämättä jääneet rivit: %1. Rivit, joilla oli käännös, säilyttävät sen (%2); muut jäävät kääntämättä. Ensimmäinen syy: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Aloita erä</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Paikallinen</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Ladattu</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Käännä</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Laajennus</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Näytön tallennuksen lupa tarvitaan</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Aloita tallennus</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Whisper-kehystä ei ole alustettu.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Tekstityksen aikamuodossa on virhe.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Välilyönti toistaa tai keskeyttää nopeasti.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Aseta ensin Google Translaten API-avain asetuksissa.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Valitse kieli.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Editorin tekstitys</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Tekstityksen tyyli</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Litteroi</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>Sovellus</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>Mikki</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>Yhdistäminen valmis</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Yhdistä</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Automaattinen vieritys</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>Tallennus vaatii mikrofonin käyttöluvan. Salli se järjestelmäasetuksissa.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Yhdistetään…</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Täyte</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Peruuta vienti</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>Vienti pysäytettiin.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Äänitiedostojen yhdistäminen epäonnistui.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>Taulukosta ei ole valittu riviä.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Rivit</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Projektit</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Vie valittujen rivien media</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Leikkaa valittujen rivien alue uudeksi mediaklipiksi.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Alue</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Merkitse</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Projekti</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Näytä mediatiedosto tiedostonhallinnassa</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Aseta ensin Microsoft Translatorin tilausavain ja päätepiste asetuksissa.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>Tekstityksen ääniklippiä ei ole:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Lataa valitut ääniklipit</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Monikielinen</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>Suoratoistoprojektilla ei ole purettua äänitiedostoa.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Editori</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Projektiin ei päästä käsiksi.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Tilannekuva</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Ota tilannekuva nykyisen projektin tekstityksistä</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Tilannekuvan nimi</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Tilannekuvat</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>Rivin alku- ja loppuajan ero on alle 1 ms.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Valitut rivit</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>JavaScript-käsittelijä</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Muutetut rivit</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Hienosäätö</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Kaikki tekstitykset</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Tallenna tiedostoon</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Yhdistä peräkkäiset toistot</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Yhdistä peräkkäisten rivien samat tekstitykset yhdeksi riviksi.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Yhdistetty</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Ei yhdistettäviä rivejä.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Vaihda erillisen ikkunan ja pääikkunan välilehden välillä</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>Välilehtenä</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Aseta ensin käännösmoottorin asetukset.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Litteroi uudelleen</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Kirjoita takaisin</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Kirjoita nykyinen litterointitulos takaisin lähdetilannekuvaan.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>Lähdetilannekuva on</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Erävienti</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>Tavallinen</translation>
    </message>
    <message id="textQuickCut">
        <source>QuickCut</source>
        <translation>QuickCut</translation>
    </message>
    <message id="textChunks">
        <source>Chunks</source>
        <translation>Palat</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Yhtään palaa ei ole valittu. Valitse ensin säilytettävät palat.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Raidat</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Tarkkuus</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Nopea</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Tasapaino</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Vähennä toistoa</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Anna ensin Deepgramin API-avain.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>Deepgram-API (etä)</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Puhujien tunnistus</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Käännetään</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Tarkkuus</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Rivitys</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Koko näyttö (tai kaksoisnapautus)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>Lähetetään sähköpostia…</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Tekstitystyylin muoto</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Muuta aikoja erässä</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Tehdään videomaskia…</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>Tiedosto kasvoi sen jälkeen, kun projekti tehtiin siitä: projektissa on vain osa tiedostosta. Lisää tiedosto uudelleen saadaksesi projektin koko tiedostosta.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>Projektia ei ole.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Pyannote-tulos korvattu</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Tyhjennä puhujat</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Tiedoston käyttölupaa ei saada.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Näyttää siltä, että kohtasit tiedoston käyttölupaongelman. Lisää mediatiedosto uudelleen tai korjaa asia tiedostojen käyttöoikeusikkunassa.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Vastaava avainsana</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Ohjeet</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Sekakieli</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Järjestelmäkehote</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM käynnissä</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>Isäntä on virheellinen.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Dialogin korostus</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Elokuva / anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Sanakirjaryhmä</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Asenna ensin kielimalli.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>Reaaliaikaisessa litteroinnissa voit aloittaa tällä tyhjällä tilannekuvalla litteroinnin uuden osan pysäyttämättä tallennusta.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Salli lauseen osittainen kääntäminen ennen kuin se päättyy. Käännös näkyy aiemmin, mutta voi muuttua lauseen edetessä.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Vie valitut rivit SRT-muodossa leikepöydälle.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Yhdistä loppuvälimerkin mukaan</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Yhdistä automaattisesti loppuvälimerkkien perusteella: rivit, jotka eivät päätä lausetta, liitetään seuraaviin riveihin.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>Kopioi URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Valitse suoratoisto erässä</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Anna etuliiteavainsana latausmuodon automaattiseen valintaan erässä (esimerkiksi ”mp4” tai ”720p”).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Poista tämä tilannekuva</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Kaikki rivit</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Muotoile välimerkkien mukaan</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Osittainen</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Tallenna kohteeseen</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Avaa suoratoistoprojekti nopeasti pienessä ikkunassa</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>Äänipalvelimeen (PulseAudio tai PipeWire) ei saada yhteyttä, joten mikrofonia ei voi tallentaa. Käynnistä se käyttäjällesi ja yritä uudelleen.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>Työpöydän näytönkaappauspalvelu kieltäytyi jakamasta näyttöä, tai mikään työpöytäportaali ei vastaa. Salli jakaminen, kun työpöytä kysyy, tai asenna xdg-desktop-portal ja työpöytäsi portaali.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>Mallitiedostoon ei päästä käsiksi.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Haetaan malleja…</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Kahta mallia ei voi testata yhtä aikaa. Odota, että edellinen testi valmistuu.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Kahta mallia ei voi ladata yhtä aikaa. Odota, että nykyinen lataus valmistuu.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Tekstitilan sisältö</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Uusi tilannekuva</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Oma fontti</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>Projektissa ei ole vielä litterointitietoja. Litteroi se ensin.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Valitse äänen syöttölaite.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>CJK-kielten asetukset</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Projektin muistiinpanot: kirjaa tähän tilapäisesti tietoja tästä projektista. Muistiinpanot tallentuvat automaattisesti.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Jos alkuperäinen tai käännetty teksti sisältää kiinan, japanin tai korean merkkejä, ota tämä käyttöön, jotta rivit rivitetään ja välistetään niille oikein.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Rivitä</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>Äänitiedostoja ei voi purkaa tekstipohjaisista projekteista (SRT tai FCPXML).</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Pikanäppäimet</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Kokous</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>Uudelleenlitterointi rajaa alkuperäisen äänen automaattisesti valittuun alueeseen ja litteroi vain sen; uudet rivit korvaavat valitut.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Luvut</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Valitse vain yksi toistuvan lauseen esiintymä ja litteroi sen ympärillä oleva alue uudelleen; malli löytää puuttuvan puheen yleensä takaisin.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Jos äänessä on reaaliaikaisen litteroinnin aikana useita kieliä, valitse monikielinen malli ja aseta kieleksi automaattinen tunnistus.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Tavuviivojen korjaus</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Jakaa tavuviivalla alkavat litterointirivit automaattisesti yhdeksi riviksi kullekin puhujalle.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Tekstityksiä kohdistetaan erässä, odota…</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Toista segmentti</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Oikeinkirjoituksen korjaus</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Vie video tai GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Käytössä / pois</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Projektin muistio</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Anna ensin keskeiset tiedot, jotka haluat antaa tekoälylle.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Puhujien tunnistus käynnissä…</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Työkalut</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Luo ensin API-päätepiste LLM-palveluun yhdistämistä varten.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>Rakenteiset tekstitiedostot</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Alkuperäinen</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Ota sanakirja käyttöön</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Alkuperäinen + käännös</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Aikakoodi</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Ollama-asiakasta ei voitu alustaa.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Malliesiasetus</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Viimeisin</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>Nykyisessä projektissa on paljon rivejä. Uusi tilannekuva jokaiselle tallennuksen uudelle osalle pitää editorin nopeana.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Tunnista</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Näytä projektien ryhmittelyn sivupalkki (suositellaan, kun työskentelet monen projektin kanssa).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Kaikki projektit</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Fontin skaalaus</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Riviväli</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Kelluva esikatseluikkuna</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>Suoratoisto</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>Vain ääni</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Live-litterointi</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Oma pohja</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>Mallia ei ole.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>macOS 26:ssa ja uudemmissa voit käyttää sisäänrakennettuja laitteella toimivia puhemalleja, joita ei tarvitse ladata.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Selvä, älä näytä tätä viestiä uudelleen</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Puhesynteesi</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>Pilvitiedostoa ei ole ladattu.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Vie Obsidianiin…</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Vie Obsidianiin (viimeisin)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Vie ääni-MP4:ksi…</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Vie pelkkää ääntä sisältävänä MP4-videotiedostona, jossa on musta kuva ja tekstitykset pehmeänä raitana.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Vie ääni-MP4:ksi (viimeisin)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Enemmän rivinvaihtoja</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>Tilapalkin pikatallennusvalikossa voit näyttää vain merkityt live-projektit.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Sanakirja-asetukset</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Mallien hallinta</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Flash Attention voi nopeuttaa litterointia huomattavasti tuetulla laitteistolla.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Avaa editori oletuksena suuren tekstin tilassa, kun avaat projektin.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Tyhjennä pikkukuvat</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Alkuperäinen videotarkkuus</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Toimintaperiaate: ensin puheaktiivisuuden tunnistin tarkistaa ääninäytteistä puheen, ja vain puhetta sisältävät osat lähetetään mallille. Tämä vähentää hallusinaatioita hiljaisissa kohdissa.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Tallenna alkuperäinen sanatason aikaleimojen JSON-tiedosto.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Vie sanojen aikaleimat JSON-muodossa</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Jono</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Valmis</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Olet englanti–saksa-kääntäjä. Käännä annettu teksti englannin ja saksan välillä: englanti saksaksi, saksa englanniksi. Vastaa pelkällä käännöksellä, ilman huomautuksia tai lainausmerkkejä.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Olet englanti–korea-kääntäjä. Käännä annettu teksti englannin ja korean välillä: englanti koreaksi, korea englanniksi. Vastaa pelkällä käännöksellä, ilman huomautuksia tai lainausmerkkejä.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Olet englanti–japani-kääntäjä. Käännä annettu teksti englannin ja japanin välillä: englanti japaniksi, japani englanniksi. Vastaa pelkällä käännöksellä, ilman huomautuksia tai lainausmerkkejä.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Monikielinen käännös</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Seuraavan kehotteen tekoälylle näkyvä konteksti: lähetetään tekoälylle seuraavan kehotteesi mukana.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Tiedostojen korjaus</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>Alla lueteltuja tiedostoja ei voi enää lukea tai kirjoittaa. Osoita kukin niistä uudelleen tiedostoonsa tai kansioonsa.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>Tiedostojen lukuoikeuksiin vaikuttavat yleensä järjestelmän muutokset: tiedosto tai kansio on siirretty, nimetty uudelleen tai poistettu, tai sen oikeudet ovat muuttuneet.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Korjaa ensin kaikki tiedosto-oikeudet.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>Valvottuun kansioon lisättiin tiedosto</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>WAV-automaattiviennin kansio</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Poista kansion linkitys</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Säädä fonttikokoa pikanäppäimillä.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Vasemman tekstin fontti</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Oikean tekstin fontti</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Litteroinnin fontti</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Käännöksen fontti</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Kansion kirjoitusoikeus tarkistettu</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>Kansiolla ei ole kirjoitusoikeutta</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>Tässä kansiossa on jo projektin niminen tiedosto</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Voit muokata projektin nimeä napsauttamalla sitä yllä</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Poistu koko näytöstä</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Vaalea / tumma teema</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Lopettaminen keskeyttää sovelluksen käynnissä olevat tehtävät.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>Tiedostoa kirjoitetaan vielä: pysäytä ensin sen tallennus. Mitään ei muutettu.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Sulkeminen pysäyttää käynnissä olevan tallennuksen.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Aloittaa tallennuksen heti.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>Tallennus oli liian lyhyt sisältääkseen ääntä; tiedostoa ei säilytetty.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Lopettaminen pysäyttää käynnissä olevan tallennuksen.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>Palautetaanko media alkutilaan?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (välilyönti)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Lisää mediaa</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Yksikään valituista projekteista ei odota eikä ole jonossa. Erän käynnistys lisää odottavat projektit jonoon ja poistaa jonossa olevat jonosta.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>Tallennus reaaliaikaisessa litteroinnissa vaatii näytön tallennuksen luvan. Jos annoit sen juuri, käynnistä Quillon uudelleen.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Hae tekstityksistä kaikista projekteista</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Näytä versiomuutokset, käyttöopas ja ohje</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Mediaa voi lisätä monella tavalla: vedä tiedostoja tai kansioita luetteloon, liitä ne tai valitse ne tästä.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>Lisää URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Lisää videon URL YouTubesta, Instagramista, TikTokista ja muualta</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>Suljet pääikkunan ensimmäistä kertaa: Quillon jatkaa toimintaa tilapalkissa. Voit muuttaa tämän asetuksissa.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>URL-projektin mediaa ei ole vielä ladattu.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>Whisper-mallia esikäännetään, odota kunnes se valmistuu.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Lisää ensin Slack-työtilaasi Incoming Webhook ja liitä sen URL alle.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Projektin nimi</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Litterointi valmis</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>Incoming Webhookin URL</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Leikkaa media nopeasti paloiksi ja vie tai litteroi ne sitten nopeasti.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Upotettu esikatselu</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Tekstityseditori</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Muokkaa tuloksen tekstitysrivejä, aikoja ja puhujia.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Upota videosoitin esikatsellaksesi tekstityksiä median kanssa.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Reaaliaikainen litterointi</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Tallenna ääntä mikrofonista tai sovelluksista ja litteroi se reaaliajassa.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Ota käyttöön / pois automaattinen litterointi median lisäämisen yhteydessä</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Valvo kansion mediamuutoksia ja litteroi uudet tiedostot automaattisesti</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>Sähköpostitesti</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>Sähköpostiasetukset onnistuivat!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Havaittiin uusi pyannote-tulostiedosto projektille</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>Projektin litterointitehtävää ei ole vielä aloitettu:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Pyannote-tuloksen sisältöä ei saada:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>Projekti ei ole vielä valmis pyannote-puhujien korvaamiseen; ne otetaan käyttöön, kun litterointi valmistuu.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>Projektissa on pyannote-tulos, puhujat korvataan automaattisesti.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Tukee Pythonin pyannote-työkalua puhujien tunnistukseen.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Kun Slack-ilmoitus on määritetty, Quillon lähettää kanavallesi viestin aina, kun projekti valmistuu.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Lisää ensin LLM-yhteys.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Seuraavaksi käsiteltävän projektin nimi. Voit muuttaa järjestystä projektin prioriteetilla.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Aseta ensin pyannote-WAV-vientikansio puhujien tunnistuksen asetussivulla.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Ota ensin käyttöön tietosuoja-asetusten Salli virheraportit -valinta, jotta palautteesi voidaan lähettää.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Lähetetään…</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Lähetä palautetta</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Voit antaa palautetta äidinkielelläsi. Jätä halutessasi sähköpostiosoite, jotta voimme vastata sinulle.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Paina Print Screen kaapataksesi näkymän, lataa kuva kuvapalveluun ja liitä sen linkki tähän.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Ehdotus tai ongelman kuvaus</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Kiitos palautteestasi!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Älä lähetä samaa palautetta useaan kertaan.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Ongelma</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Äskettäin näyttää tapahtuneen kaatuminen. Jos ongelma toistuu, kerro, mitä olit tekemässä sen tapahtuessa.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Suoratoistoikkunaa ei löytynyt</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Yleiset pikanäppäimet eivät ole käytettävissä tällä työpöydällä.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Toinen sovellus käyttää jo yhdistelmää %1; valitse toinen pikanäppäin.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Tätä näppäintä ei voi käyttää yleisenä pikanäppäimenä.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>Toinen yleinen pikanäppäin käyttää jo yhdistelmää %1.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Tukee</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Avoinna olevien ikkunavälilehtien määrä</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Sivupalkki päälle/pois</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Ota ensin käännöstoiminto käyttöön projektin kieliasetuksissa.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Vain merkityt</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Useita litterointimoottoreita</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Tukee whisper.cpp:tä, Parakeetia, järjestelmän puheentunnistinta ja Deepgramia.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Lataa pienin Whisper-malli päästäksesi nopeasti alkuun.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Ohita mallin latausnäkymä ja siirry suoraan pääikkunaan.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Kokeile esittelyä</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL-osoitteet kopioitu</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>Tallennustehtävä on pysäytetty ja tallennettu automaattisesti.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Projekti valmis</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>Tämän projektin moottori, whisper.cpp, tarvitsee mallin, eikä yhtään ole vielä ladattu. Lataa malli kohdasta Asetukset › Mallit.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Vahvista litterointiprojektien poisto</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Malliin ei päästä käsiksi</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Arkistoitu</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Tämä esittely: käytä vähintään Base-mallia tai suurempaa. Lataa sellainen malliasetuksista.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>Tämä esittely: parempiin tuloksiin suositellaan Medium-mallia tai suurempaa. Nykyinen malli:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Jatka käyttöä</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>Projektia ei voi aloittaa sen nykyisessä tilassa.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Yhdistämisraportti</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Lähdetekstityksiä ei voi ladata. Poistitko lähdetilannekuvan?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Median ääntä ei voitu jakaa paloiksi hiljaisuuksien perusteella.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Leikkaa media ensin QuickCutilla tekoälymallin asetuksissa.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Projekti valmistui</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Valmistui</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Litterointi aloitettu</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Tiedosto lisätty</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Elokuva</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Haluatko varmasti poistaa valitun ryhmän? Sen kaikki projektit jäävät ilman ryhmää.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>Ladataan…</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Jos malliluettelo ei näy, tarkista, tavoittaako verkkosi mallikeskuksen, tai vaihda latauspalvelinta.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>Kunkin paikallisen CoreML-mallin ensimmäinen käyttö voi vaatia lisäaikaa sen kääntämiseen tälle laitteelle; myöhemmät ajot käynnistyvät nopeasti.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Äänikooderi</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Tekstidekooderi</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>Kun kehotteen esitäyttö on päällä, tehtävän kieli- ja tyyppitunnisteet pakotetaan dekooderin kehotteeseen.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Kehotteen esitäyttö</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Kun välimuistin esitäyttö on päällä, dekooderi yrittää käyttää kehotteen tunnisteille valmiiksi laskettujen avain–arvo-välimuistien taulukkoa niiden laskemisen sijaan, mikä nopeuttaa dekoodausta.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Välimuistin esitäyttö</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Kuinka monta työntekijää litteroi rinnakkain.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Työntekijät</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Säätää dekoodaussilmukan alkuperäistä satunnaisuutta. Suuremmat arvot antavat vaihtelevampaa tulosta; 0 valitsee aina todennäköisimmän tunnisteen.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Säätää, kuinka monta kertaa dekooderi palaa korkeampaan lämpötilaan, kun dekoodaus ei läpäise laatutarkistuksia.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Paluukerrat enint.</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Tunnisteiden määrä, jolla tarkistetaan, onko tulos liian toisteinen (pakkaustarkistus).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Tarkistustunnisteet</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Kierroksella tuotettavien tunnisteiden enimmäismäärä.
Laskemalla voi pysäyttää karkaavat toistot.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Tunnisteita enint.</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Vain englanti on tuettu</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Taulukkonäkymä ei ole käytettävissä Parakeet-tilassa</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Englanti, 10 sekunnin viive</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Parakeet TDT 0.6B -malli Token Duration Transducer -dekoodauksella: nopea ja tarkka litterointi englannille ja 25 eurooppalaiselle kielelle.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>Tämän tekstityksen alkuaika on yli 3 sekuntia edellisen loppumisen jälkeen.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Eurooppalaiset kielet (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>WhisperKit-moottorin mallit</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>FluidAudio-moottorin mallit</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Viritetty</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Poista lopun pilkku</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Poista lopun piste</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>Vain ladatut mallit näkyvät litterointimallin valitsimessa.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Vastausta ei voi jäsentää JSON-objektiksi</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Litterointi epäonnistui</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Napsauta ottaaksesi live-litteroinnin Enemmän rivinvaihtoja -tilan käyttöön tai pois:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>Voit luoda pohja-asetuksissa pohjan nimeltä ”Obsidian” muokataksesi vietyä muistiinpanoa.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Tyhjennä rivien tekstitykset</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Tyhjennä</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Poista rivit</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Nyt muokkaustilassa</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Nyt katselutilassa</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Valittujen tekstitysrivien sisältöä voi jakaa, yhdistää, muokata ja ajoittaa uudelleen tässä. Pidä osoitinta säätimien päällä nähdäksesi vihjeet.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Pikavarmuuskopio onnistui</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Leikepöydällä ei ole sisältöä</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>Leikepöydän sisältö ei ole kelvollista SRT-muotoa</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>SRT-sisällön liittäminen korvaa nykyiset tekstitykset. Nykyisistä tekstityksistä säilytetään tilannekuva. Jatketaanko?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Pidä osoitinta päällä nähdäksesi vihjeet</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>Leikepöydän sisältö on pyannote-muodossa. Haluatko liittää sen puhujat nykyisiin tekstityksiin?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Merkkejä rivillä</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Nykyiset tekstitystiedot kannattaa varmuuskopioida ensin.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Poista rivinvaihdot</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Valitse uudelleen litteroitava yhtenäinen rivialue.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Odota nykyisen tehtävän valmistumista ennen uudelleenlitterointia.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Rivejä, joissa on useita puhujamerkintöjä (esim. ”- Hei - Moi”), ei löytynyt.</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Kun valitset yhden tai useamman peräkkäisen tekstityksen, voit muokata niiden tekstiä ja aikoja tässä.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Napsauta alla olevaa välilehtipaneelia hiiren kakkospainikkeella valitaksesi näytettävät paneelit.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Kelvollista aikakoodimuotoa ei tunnistettu</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Liitä sisältö</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Poistetut tekstitysrivit</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Riviä muokataan, napauta lopettaaksesi muokkauksen.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Tyhjennä kaikki muokkausmerkinnät</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Merkitse rivi. Myöhemmin voit näyttää merkintäsuodattimella vain merkityt rivit.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Tee muokattavaksi</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Suorituskyvyn vuoksi rivit ovat oletuksena vain luku -tilassa; tee valituista riveistä muokattavia muuttaaksesi niiden tekstiä.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Käännä valitut rivit</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Tyhjennä tekstitys</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Tyhjennä käännös</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Poista puhuja</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Monista</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Tämä rivi on kaksoiskappale</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Yhdistä valitut rivit yhdeksi riviksi</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Jaa osiin</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Jaa sisältö rivinvaihdoista; jokaisesta rivistä tulee oma rivinsä, ja aika jaetaan tekstin pituuden mukaan.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Tämä on jaettu rivi. Poista merkintä napsauttamalla.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Tämä on yhdistetty rivi. Poista merkintä napsauttamalla.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>Sanakirja on korvannut tämän rivin sanoja. Poista merkintä napsauttamalla.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Tyhjennä merkinnät</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Tyhjennä valittujen rivien kaikki jako-, kaksoiskappale-, varoitus- ja muut merkinnät.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Merkitty käsin korjattavaksi</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Merkitty eräkäsittelyssä muutetuksi</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>Hienosäädöllä voit jakaa, yhdistää, muokata ja ajoittaa valitut rivit yhdessä ikkunassa.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Lisätty skriptillä</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Lisää uusi rivi valitun rivin alle</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Kumoa tekstimuutos</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Kun muokkaat tekstiä oletustekstikentässä, tällä kumoat valitun rivin muutokset.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Kirjoita tekstitysrivi takaisin</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Anna webhookin URL</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Skriptin asetukset</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Tämä rivi aloittaa toistuvat lauseet</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Toistuvat lauseet</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Jaa teksti</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Vie video niin, että tekstitykset poltetaan kuvaan tai upotetaan pehmeänä raitana, tai vie GIF-kuvana.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Lisää / poista luku</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Pyyhi</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Aikaleima</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Napsauta suodattaaksesi ja näyttääksesi vain tähän palaan liittyvät tekstitykset.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Luo tekstityksen pikkukuva</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Etsi</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Korvaa</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Hae kirjoitettaessa</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Näytä hakutulokset, kun kirjoitat hakukenttään</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Haku</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Näytä puhuja</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Näytä käännössäädin</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Käännösasetukset</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Esikatselu vasen / oikea</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Esikatselu ylä / ala</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Muokkaustila</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Kaikki tekstitykset ovat nyt muokattavissa; poista muokkaustila käytöstä hyvin pitkissä projekteissa suorituskyvyn vuoksi.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Nyt: muokkaustila. Napauta rivin tekstiä muokataksesi sitä.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Siirry viimeksi valittuun riviin</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Katselutila: tekstityksiä ei voi muokata suoraan. Napauta vaihtaaksesi muokkaustilaan.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Löydetty</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Näytä merkityt esikatselussa</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Näytä merkinnät median esikatselun liukusäätimessä</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Haun ja korvauksen asetukset</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Nollaa avainsanat</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Nollaa hakuavainsanat ja korvausteksti</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Etsi kaksoiskappaleet</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Whisper-malli kirjoittaa joskus saman lauseen monta kertaa; etsi toistuvat lauseet.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Omat vientipohjat</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Tunnettu ongelma: taulukko säilyttää joskus vanhentuneen valinnan; tyhjennä se tästä.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Toistuvat lauseet</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Ota nopeasti tilannekuva editorin tekstityksistä</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Pikavarmuuskopio</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Puhujien tunnistus</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Näytä aaltomuoto liukusäätimen alla</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Merkillä ”#” alkava avainsana hakee käännöstekstistä.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Usein korvatut tai haetut sanat voi tallentaa hakuasetuksiin ja valita valikosta.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Avainsana tukee TAI-ehtoa: erota sanat merkillä ”|”.</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Lisää rivinvaihto muokattavaan tekstitykseen</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>Vie SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Vie Final Cut Pro (30 FPS)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Kohdista hakukenttään</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Median esikatselu koko näytölle</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Yhdistä valitut rivit</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Yhdistä valitut rivit (myös pelkkä G-näppäin)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Jaa valittu rivi (myös pelkkä P-näppäin)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Hienosäädä valitut rivit (myös pelkkä T-näppäin)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Pikahyväksyntä (tallennus) jako- tai hienosäätöikkunassa</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Kumoa tai tee uudelleen valittujen tekstitysten muutokset</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Poista valitut rivit</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Tee valitusta rivistä muokattava</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Valitse rivit ja yritä sitten</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Valitse editorin kaikki rivit</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Päivitä kaikkien rivien aikaväli erässä (siirrä tai venytä)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Videosoittimen pikasiirto: 5 tai 30 sekuntia (⇧:n kanssa) taakse tai eteen</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Näytä puhe</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Poista toistuvien rivien laskentavihjeet</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Siirry seuraaviin toistuviin lauseisiin</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Korvaa vastaavat rivit sanakirjalla</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Korvaa kaikki rivit sanakirjalla</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Muuta toistonopeutta</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Tyhjä pikavarmuuskopio</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Voit vetää SRT-tiedoston tähän tuodaksesi sen tilannekuvana.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>Leikepöydän SRT tilannekuvaksi</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Voit parantaa SRT-tuloksia GPT:llä, kopioida ne ja tuoda tähän uutena tilannekuvana.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Napsauta näyttääksesi valitut rivit pienessä ponnahduksessa</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Näytä vain 5 ensimmäistä riviä</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>Korvaa rivit leikepöydän SRT:llä</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>Suurten kielimallien tekstirajojen vuoksi voit lähettää rivit osissa ja liittää kunkin palautetun SRT-osan tähän korvaamaan vastaavat rivit.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Valitse esikatselussa toistuva tekstitys samalla</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Käytetään oletustilannekuvaa</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>Avaa FCPXML automaattisesti</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Avaa FCPXML-tiedosto viennin jälkeen suoraan Final Cut Prossa.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Esikatselun tekstityksen fonttikoko</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Vaihda teksti- ja taulukkonäkymän välillä</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Aaltomuotoeditori</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Aaltomuototietojen lataus epäonnistui</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Luodaan aaltomuotoa…</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Analysoidaan avainruutuja kohtausrajojen löytämiseksi…</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Luodaan pikkukuvaa</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Näytä aaltomuodossa</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Näytä tekstitysrivillä</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Tiivis työkalupalkki</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Aseta avoinna oleva välilehti oletuspaneeliksi; kaikki tulevat projektit avautuvat sillä.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Aseta nykyinen oletukseksi</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>Tuo SRT-tekstitys</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Näytä vain tekstityksen teksti, piilota aikakoodit ja merkinnät</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Voit ottaa asetuksen nopeasti käyttöön painamalla vastaavaa numeronäppäintä, kun rivejä on valittu.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Enter tässä kentässä näyttää vain kyseisen puhujan rivit (tyhjennä hakukenttä nähdäksesi taas kaikki rivit); Korvaa vaihtaa vasemmanpuoleisen puhujan kaikilla riveillä oikeanpuoleiseen nimeen. Pikapainikkeiden nimet asetetaan tämän palkin ensimmäisellä painikkeella.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Aseta usein käytetyt puhujien nimet pikavalintaa varten, erotettuina merkillä ”;”.</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Suodatus</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Luo uudelleen</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Avaa pikkukuvakansio</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Näytä pikkukuvien muokkauspalkki</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Puhujan vaihto</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Luo pikkukuvat kaikille tekstitysriveille</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Suorita ennen tätä toimintoa puhuja-analyysi (puhujien tunnistus), jotta puhujien vaihdot tunnetaan.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>Vie HTML-esimerkki</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Kun pikkukuvat on luotu, voit viitata niihin vientipohjissa kunkin rivin pikkukuvapolun kautta.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Pikkukuvan leveys</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Pikkukuvan näyttökoko</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Pikkukuvan sijainti</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL Free vaatii API-avaimen.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL (mukautettu) vaatii API-avaimen.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL (paikallinen) vaatii isäntäosoitteen.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>Odottaa ajojonossa, alkaa automaattisesti, kun käynnissä oleva projekti valmistuu.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Poista ajojonosta</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>Aloita tekoälykäsittely</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Esikäsittele median ääni (suurella medialla vie aikaa)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Esikatsele tulosta tai muokkaa tekstityksiä</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Tallenna</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Vihjeet</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Käytetty CoreML-moduuli</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>Suuren mediatiedoston mallin lataus ja käsittely vievät aikaa, odota.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Näytä tiedostonhallinnassa</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>Äänitiedosto</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Tallenna purettu äänitiedosto</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Muistio tallennettu automaattisesti</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Käsittelyn kokonaisaika</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>%1 jäljellä</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Puhepalojen tila</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Nykyisen puhepalan litteroinnin edistyminen</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>Korkea prioriteetti käsitellään ensin</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Lähetetään ääntä</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>Odotetaan tulosta</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Monista vain projektitiedosto, ei sen litterointituloksia</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>Sähköposti epäonnistui</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Pyannote-komento</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Kopioi valittujen projektien Python-pyannote-komentorivit</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>Pyannote-WAV</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Vie projektin WAV-tiedosto käsin pyannote-WAV-kansioon</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Kohinanpoisto</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>Teks.</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Napsauta tätä kuvaketta näyttääksesi tai piilottaaksesi ajan sarakkeessa.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>Tuodussa videossa on tekstitystiedostoja, jotka on purettu tekstitystehtäväksi. Avaa ne napsauttamalla.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Muistiinpano</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Luento</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Haastattelu</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName on muuttuja, joka poimii automaattisesti tallennettavan sovelluksen ikkunan otsikon.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>Suoritetaan VAD-tunnistusta</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>Tiedosto on yli 20 minuuttia. Vaihda VAD-tilaan vähentääksesi hallusinaatioita pitkissä hiljaisissa kohdissa.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Tätä valintaa ei voi muuttaa, kun projektin litterointi on alkanut.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Pidä tätä kuvaketta painettuna ja vedä valitut rivit ryhmien sivupalkkiin.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Lisää ryhmä</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Poista ryhmä</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Muokkaa ryhmän nimeä</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Ei projektiryhmiä</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Lisää projektiryhmä</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Näytä kaikki projektit</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Kun olet valinnut projektin luettelosta, pidä vetokuvaketta painettuna ja pudota se ryhmän päälle siirtääksesi sen sinne.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Voit poistaa sivupalkin kokonaan käytöstä asetusikkunan Laajennukset-kohdassa.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Nimeä ryhmä uudelleen kaksoisnapsauttamalla</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Ryhmittelemättömät</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Uusi ryhmä</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Näytä ryhmän esiasetus</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Kelluva</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Aseta uusien reaaliaikaisten litterointiprojektien oletusnimimuoto.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Automaattinen nimi</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>Käännä tuodut tekstitykset projektin nykyisillä kieli- ja käännösasetuksilla.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Tiedostojen kopiointi leikepöydälle epäonnistui</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>Tiedosto kopioitiin leikepöydälle.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Haetaan</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Alustetaan</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>Ota käyttöön VAD-tila (puheaktiivisuuden tunnistus)</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Mallin ensimmäinen kääntäminen valmis, aika:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Äänen leikkaus epäonnistui.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Väliaikaisen yhdistämistiedoston luonti epäonnistui:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Leikkaa projektin ääni</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Mediatiedot</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Puretaan upotettuja tekstityksiä…</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Pikkukuvan luonti epäonnistui.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>SRT-tiedoston luonti epäonnistui.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>Vientitehtävä on vielä kesken. Odota, että se valmistuu.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Viedään…</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Tuntematon koodekki:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Ääniraita</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Lukujen lisääminen epäonnistui.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Varoitus pitkästä odotuksesta</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>CoreML-mallin ensimmäisellä käyttökerralla sen kääntäminen tälle laitteelle kestää kauan (useita minuutteja). Myöhemmät ajot käynnistyvät nopeasti.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>OK, odotan</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Peruuta (CoreML:n voi poistaa käytöstä)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>Lataustehtävä on käynnissä, odota kunnes se valmistuu.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>Ladattua CoreML-mallia ei ole vielä käännetty. Se käännetään ensimmäisellä käyttökerralla.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>CoreML-moduuli käännetään yleensä mallin ensimmäisellä käyttökerralla.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>CoreML-tilan korjaus pakottaa mallin tilaksi käännetty.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>CoreML-tilan korjaus</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Aseta käännetyksi</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>Korjaus epäonnistui, poista ladattu malli ja lataa se uudelleen.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Vaimenna alun hiljaisuus</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>Alun vaimennus estää tekstiä ilmestymästä ennen puheen alkua.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Hienosäädetty</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Vaimenna välimerkit</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Estä välimerkkien (ja muiden ei-puhetunnisteiden) tuottaminen tulokseen.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram on hyvä englannin litteroinnissa ja tukee puhujien tunnistusta; muita kieliä tuetaan sen Whisper-tasolla.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Deepgram-API:n litterointi lähettää äänen Deepgram-palveluun; tarvitset oman API-avaimen.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Säikeet</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Käytä vähemmän säikeitä, jos haluat käyttää tietokonetta sujuvasti litteroinnin aikana.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>Ladatun tiedoston koko on väärä, yritä uudelleen tai vaihda latauspalvelinta.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Lisät</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Kokeile vaihtaa mallien latauspalvelinta asetuksissa.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Whisper.cpp:n lisäasetukset</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>WhisperKitin lisäasetukset</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Käytä Largea, jos haluat suurimman litterointitarkkuuden.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Kuinka valita moottori</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Litterointimoottori</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Kohdekieltä ei ole asetettu.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>Kääntäminen pääsäikeessä ei ole sallittua.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Rivejä ei ole valittu. Käännetäänkö kaikki rivit?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Applen käännösvirhe</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Applen käännösmoottoria ei tueta tässä pikakäännösmoottorina; valitse toinen moottori.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>Isäntä ei voi olla tyhjä</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Tarkista tekoälypalvelun asetukset (isäntä, API-avain ja malli).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>Viestit ovat tyhjiä</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>Ei vastausvaihtoehtoa</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>Viestipohjan tulos on tyhjä.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>Sisältö ylittää käyttäjän syötteen enimmäiskoon.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>LLM-erätoimintoja on vielä kesken, odota kunnes ne valmistuvat.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>Palautettujen SRT-rivien määrä ei vastaa lähetettyjä tekstitysrivejä:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>Palautettua sisältöä ei voitu jäsentää kelvolliseksi SRT-asiakirjaksi.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>Tässä tapauksessa kannattaa käyttää SRT-C-tilaa ja luoda tuloksesta kokonaan uusi tekstitys.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Käännä rivit</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Olet englannista koreaan kääntämisen asiantuntija. Käännä jokainen käyttäjän lähettämä rivi koreaksi säilyttäen merkityksen ja sävyn. Vastaa vain käännetyillä riveillä, yksi rivi kutakin lähetettyä riviä kohden.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Yksi tekoälypyyntö riviä kohden. Muokkaa kehotetta määrittämään tarvitsemasi kohdekieli.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Yhteenveto (tekstitila)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Tiivistä seuraava teksti selkeästi ja ytimekkäästi säilyttäen pääkohdat, nimet ja luvut. Vastaa tekstin kielellä.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Tiivistä pitkän artikkelin sisältö</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Yhteenveto (taulukkonäkymä)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Laadi yhteenveto annetusta tekstistä, mukaan lukien sen pääaiheet, keskeiset kohdat ja johtopäätökset. Vastaa tekstin kielellä.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>Tiivistä sisältö, tulos tallennetaan projektin muistioon.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Helppolukuinen</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Lisää rivinvaihtoja sopiviin kohtiin parantaaksesi seuraavan tekstin luettavuutta. Älä muuta, lisää tai poista sanoja.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Paranna suuren tekstimassan luettavuutta.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Olet englannin kielen asiantuntija. Korjaa seuraavan rivin kirjoitus- ja kielioppivirheet muuttamatta sen merkitystä. Vastaa vain korjatulla rivillä.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Kun tekoäly palauttaa vain korjatun rivin, muut kuin oikeinkirjoitusmuutokset estyvät.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Lauseiden uudelleenmuotoilu (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Olet tekstitysten muokkausavustaja. Tarkista seuraavat SRT-tekstitykset ja muotoile ne uudelleen niin, että jokainen tekstitys sisältää kokonaisia lauseita tai luontevia ilmauksia, ja säädä aikakoodit vastaavasti. Vastaa vain kelvollisella SRT:llä.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Lähetä koko tekstityssisältö SRT-muodossa ja anna tekoälyn muotoilla lauseet uudelleen; tuloksesta luodaan uusi tilannekuva.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Käännä useita rivejä kerralla (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Annan tekstityssisältöä tavallisessa SRT-muodossa. Käännä kunkin tekstityksen teksti koreaksi säilyttäen numerot, aikakoodit ja tekstitysten määrän ennallaan. Vastaa vain kelvollisella SRT:llä.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Lähetä valitut tekstitysrivit SRT-muodossa, jotta tekoäly kääntää ne asiayhteydessään; käännökset kirjoitetaan takaisin rivi riviltä.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Puhujien tunnistus (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Lue seuraava SRT-muotoinen tekstitys ja tunnista puhujat asiayhteydestä. Aloita kunkin tekstityksen teksti puhujan nimellä ja kaksoispisteellä säilyttäen numerot ja aikakoodit ennallaan. Vastaa vain kelvollisella SRT:llä.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>Lähetä sisältö SRT-muodossa ja anna tekoälyn määrittää puhujat automaattisesti keskustelun asiayhteydestä.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Kääntäjä (tekstitila)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Käännä teksti ja täytä se oikeaan paneeliin.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Olet englannista japaniin kääntämisen asiantuntija. Käännä seuraava teksti japaniksi säilyttäen sen kappaleet. Vastaa vain käännöksellä.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Esimerkki käyttäjän syötteestä</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Tämä on osa videon litteroinnista vietyä tekstitysmäistä tekstiä. Käsittele se alla olevan käyttäjän pyynnön mukaan.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Voit syöttää käsin käsiteltävää tekstiä, kuten avainsanoja, nimiä tai lisäohjeita, ennen tämän roolin suorittamista.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Tekoälyasetusten alustus epäonnistui</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Laite ei kelpaa</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence ei ole käytössä</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Malli ei ole valmis</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Tuntematon syy</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Näytön ja sovellusten äänen tallentaminen vaatii näytön tallennuksen luvan. Avataanko järjestelmäasetukset sen sallimiseksi?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>OK, asetuksiin</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Näytön käytettävissä olevaa sisältöä ei saada. Tarkista näytön tallennuksen lupa.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Äänen kirjoitinta ei voi lisätä</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>AVAssetWriteriin kirjoittamista ei voitu aloittaa</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>Tallennusta ei tueta muokkaustilassa; muokkaustila on poistettu käytöstä.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Deepgram-saldo</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Deepgram-projektia ei saada, tarkista API-avaimesi.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Deepgramin suoratoistolitterointi vaatii ensin Deepgram-API-avaimen.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Videon kirjoitinta ei voi lisätä</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Valitse tallennettavan sovelluksen pääikkuna</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Valitse sovellusikkuna, jos sovelluksella on useita ikkunoita:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Päivitä sovellusten käytettävissä olevat ikkunat</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Valitse näyttö, kun tallennat näyttöä.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Aktivoi OpenAI Realtime API ensin asetuspainikkeella.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>Reaaliaikapalvelun viimeisin testi epäonnistui: %1
Tarkista palvelun osoite ja avain nyt avautuvassa testi-ikkunassa ja yhdistä siellä kerran; aloita sitten uudelleen.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>Suoratoistoa pysäytetään, odota</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Käsittele</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Näyttö</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Kaikki sovellukset</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>Sovellus ei ole käynnissä, käynnistä napsauttamalla</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Ohjelmaa ei voitu käynnistää: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Mikrofonia ei löytynyt.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Mikrofoniyksikköä ei voi asettaa</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Muunninta ei voi alustaa</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Valitse editorista yksi rivi testattavaksi.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Valitse ilmoituksen tyyppi.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Anna ensin testattavat avainsanat.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Ei vastaavia avainsanoja</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Anna vastaanottajan osoite</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Mallin alustus epäonnistui</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Asiakirja</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>OpenAI Realtime API -testi</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Yhteys onnistui, voit nyt keskustella</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Aktiivinen palvelin</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Korvataanko nykyinen järjestelmäkehote oletuskehotteella?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>Nykyinen OpenAI Realtime API on esiversio ja voi muuttua milloin tahansa; laskutus perustuu lähetettyyn ja vastaanotettuun ääneen.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Lähetä teksti</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Lähetä puhe-esimerkki A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Lähetä puhe-esimerkki B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Hiljaisuuden tunnistus</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Valitse ensin valvottava kansio.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Esimerkkimuoto</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Liitä pyannote-tulos alla olevaan tekstikenttään ja käytä sitä puhujien määrittämiseen.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>Kun olet sijoittanut pyannote.py:n, muokkaa sitä ja aseta Hugging Face -käyttötunnuksesi.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Kun otat WAV-automaattiviennin käyttöön kaikille projekteille, tulokset poimitaan automaattisesti heti, kun skripti kirjoittaa ne kansioon.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Suorita alla oleva komento käsin kansiossa</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>Projektiluettelon pikavalikko tukee myös valittujen projektien WAV-tiedostojen vientiä ja tämän komennon kopiointia.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Puhujat</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Lataa pyannote.py-skripti kansioon</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote vaatii oman äänimuodon (16 kHz mono-WAV); Quillon vie sen alla olevaan kansioon.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>WAV-automaattiviennin kansio</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Pyannote-integroinnin opas</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio on Pythonilla kirjoitettu puhujien tunnistuksen työkalupakki; se tunnistaa, kuka puhuu milloinkin.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>Ensimmäinen käyttö vaatii muutaman vaiheen, jotka vievät muutaman minuutin.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>WAV-viennin strategia</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Jokainen projekti</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Valitse tarpeen mukaan: jos vain jotkin projektit tarvitsevat puhujia, valitse käsin ja vie ne projektiluettelon pikavalikosta.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Voit kopioida pyannoten tulokset komentorivin tulosteesta ja liittää ne editoriin puhujien määrittämiseksi.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Matalammat kynnykset ovat lähempänä täyttä hiljaisuutta, koska vain hiljaisemmat kohdat lasketaan hiljaisuudeksi; nosta kynnystä meluisissa tallenteissa.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Kuinka pitkä hiljaisuuden on oltava, jotta tunnistus pitää sitä hiljaisuutena.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Tunnistus valmis. Anna puhujille heidän oikeat nimensä puhujien eränimeämisellä.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Poista kohina</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Aaltomuoto vedettävissä</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Kohdista tekstityksen alku- ja loppukohta automaattisesti aaltomuodon puheeseen.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Arvioidaanko kunkin tekstityksen alku- ja loppuaika automaattisesti aaltomuodosta? Tee ensin varmuuskopio; kaikkien rivien ajat muuttuvat.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Kohdista aaltomuotoon</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Ei osa tekstitysaluetta</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Automaattinen eräkohdistus valmis</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Jatka edelliseen</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Jatka seuraavaan</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Leikkauskohtien tunnistus</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>Eteen 0,1 sekuntia</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>Taakse 0,1 sekuntia</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Korkeampi kynnys tarkoittaa, että vain merkittävät kuvan muutokset tunnistetaan leikkauskohdiksi.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Automaattinen kohdistus</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Taustakohinan perustasoa ei voitu tunnistaa, käsittely ohitettiin.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Poista taustaäänen energia</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Kun videossa soi jatkuva taustamusiikki, sen energia peittää puheen aaltomuodossa; poista se nähdäksesi puheen selvemmin.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Lataa aaltomuototiedot uudelleen</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Palauta alkuperäiset äänienergiatiedot</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Valitse tekstityslohko napsauttamalla sitä aaltomuodossa; vedä sen reunoja muuttaaksesi alku- ja loppuaikaa.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Vaihda tekstityslohkojen välillä pikanäppäimillä: ⌥← ja ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Vaihda aaltomuodon zoomaustasoa pikanäppäimillä: − ja =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Jos äänessä on jatkuvaa taustakohinaa, voit poistaa taustaäänen energian nähdäksesi puheen selvemmin.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Hidas</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Säädä vaakavierityksen nopeutta hiiren rullalla</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Vaakavieritys</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Testin tulos</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Vientipohjan asetukset</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>Tunnistetta multiple on kutsuttava numeroargumentilla.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Median kesto millisekunteina</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Median kesto sekunteina</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>Luo 32 satunnaista merkkiä</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Muuttujat</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Funktiot</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>Tekstitysobjektin ”st” on oltava tekstitysten silmukan sisällä.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Käännetty teksti</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Alueen alku millisekunteina</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Alueen alku sekunteina</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Alueen loppu millisekunteina, tai sekunteina (t1s) ja desimaalisekunteina (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Alueen kesto millisekunteina; tds sekunteina (&gt;=0), tds1 sekunteina (&gt;=1), tdss desimaalisekunteina</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Järjestysnumero alkaen 0:sta, tai 1:stä (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Pikavalikon nimi</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Testivienti tiedostoon</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Tallenna pohja</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Tallennettu</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>Nykyinen välilehti näyttää pohjan testituloksen</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>msFormat-argumentin on oltava merkkijono kuten ”%02d:%02d:%02d,%03d”.</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Muotoile millisekunnit omaksi merkkijonoksi: tunnit, minuutit, sekunnit ja millisekunnit (ruudut msFormat2:ssa).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a on kirjoitettava &quot;&quot; -merkkien sisään; se tuottaa isoja / pieniä kirjaimia ja numeroita annetun pituisina ryhminä.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Testivienti leikepöydälle</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Tekstitykset</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Tämä on esittely; se ei tarkoita, että skripti toimisi aina valituilla riveillä.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Videon kuvataajuus</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Esimerkin lataaminen korvaa nykyisen pohjan tekstin. Jatketaanko?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>OK, lataa esimerkki</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>Käytä URL-turvallista koodausta tekstin koodaamiseen verkko-osoitteissa</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Joissakin pohjissa arvot ovat lainausmerkeissä (CSV, JSON, XML); koodaa teksti, jotta lainausmerkit ja erikoismerkit pysyvät kelvollisina.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Esimerkit</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Rivien eräkäsittelijä</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Esimerkin lataaminen korvaa nykyisen skriptin tekstin. Jatketaanko?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>Eräkäsittelijä tarvitsee nykyisten tekstitysten lisäksi ainakin yhden tilannekuvan; ota ensin tilannekuva.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>Käsitelläänkö tekstitysrivit tällä JavaScriptillä?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Takaisinkutsufunktiot</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Lähettää jokaisen tekstitysrivin kokonaisena tälle funktiolle yksi kerrallaan</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Kutsutaan kerran, kun kaikki rivit on käsitelty</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Tekstityksen aikavälin alku / loppu</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Litterointirivin sisältö merkkijonona</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Kirjoita muistio takaisin tekstityseditorin muistiosarakkeeseen</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Tekstityksen sanat merkkijonotaulukkona</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Tekstityksen lauseet merkkijonotaulukkona</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Arvolla true rivillä näytetään korjausmerkintä</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Arvolla true rivillä näytetään muutosmerkintä</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Sisältää oletuksena lodash.js-kirjaston; lisätietoja lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>Skriptikäsittely on laajennus; ota se käyttöön kohdassa Asetukset &gt; Laajennus.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>Skriptin ajo muuttaa tekstityksiä. Ota ensin tilannekuva (Tilannekuva-painike): ajo tarvitsee sellaisen, johon palata.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Lisätyt rivit</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Näytä / piilota skriptieditorin vihjeet</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>FCPXML-pohjaan vieminen vaatii kuvataajuuden; tarkista pohjan fps ennen käyttöä.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Valitut tekstitykset</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Pituusrivitys</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Lisää rivinumero</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Rajaa ensin</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Kopioi leikepöydälle</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Merkitse avainsanarivi</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Korvaa merkkijono lauseiden korjaamiseksi, tai poista se, jos korvaavaa ei ole annettu</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Käsittele oikeat tiedot</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Käsittele editorin nykyiset tekstitysrivit oikeasti; ensin otetaan tilannekuva.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Jaa luonnollisen kielen mukaan</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Yleiset kirjastofunktiot, joita kaikki käsittelijät voivat kutsua</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Pääte</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Valikon nimi</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Tallenna testitulos</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>JavaScript-käsittelijän tulos</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Isolla alkukirjaimella</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>HTTP-yhteys muuhun LLM-palveluun</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Poista äänitehosterivit</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Poista rivi</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Korvaa erikoismerkkijono</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Korvaa rivinvaihto merkinnällä 
, rivinvaihdon koodaus yksirivisiin muotoihin</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Jaa 1000:lla</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: pyöristä alaspäin kokonaisluvuksi, 0: pyöristä ylöspäin, &gt;0: pyöristä niin moneen desimaaliin</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Alueen alku desimaalisekunteina</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>Tunniste kirjoitetaan muodossa {% avainsana %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Käytä viimeisen SRT-segmentin loppuaikaa kestona</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Muunna ruudut aikaväliksi annetulla kuvataajuudella</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Kutsutaan ennen processFinish-funktiota kaikilla riveillä</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Yhdistä rivi välimerkin jälkeen</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 on käännetty sisältö; textWithTranslate on alkuperäinen ja käännös rivinvaihdolla yhdistettynä.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Vain käännös</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Alkuperäinen + käännös</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Oletustiedostonimi</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Oma oletusnimi vientitiedostolle</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Jos jätetään tyhjäksi, käytetään oletuksena projektin nimeä, esimerkiksi</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Jos valikon nimi on tyhjä, pohja ei näy vientivalikoissa.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>PDF- ja DOCX-muotoinen vienti on mahdollista vain sisäänrakennetuilla pohjilla.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Luo ensin pikkukuvat ja tee sitten pikkukuvasivu.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Käännöksenä</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Pikalisäys</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Säännöllinen lauseke</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Sama kirjainkoko</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Korvaa tällä</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Varmuuskopioi litterointitulokset tilannekuvalla ennen sanakirjan käyttöä, jotta voit verrata tai palauttaa ne.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>Oletusryhmän nimeä ei voi muuttaa</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Aseta nykyisen ryhmän nimi</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Tuo sanakirja TSV-tiedostosta nykyiseen sanakirjaryhmään (myös CSV-tiedostot käyvät).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Vie nykyinen suodatettu sanakirja TSV-tiedostoon. Jos haluat viedä vain osan merkinnöistä, valitse ne ja käytä pikavalikkoa.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Lisää rivi</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Hae sanakirjasta</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Korvaa avainsana sanakirjan avulla</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Vain kokonaiset sanat</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Jokaisen onnistuneen korvauksen jälkeen riville ilmestyy kirjanmerkki; napsauta sitä nähdäksesi, mitä korvattiin.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>Englannin korvauksissa kannattaa valita kokonaisten sanojen valinta, jotta pidempien sanojen osia ei korvata.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Sanakirjaryhmille voi antaa omat nimet: vaihda ensin ryhmään ja valitse sitten ryhmävalikosta Nimeä uudelleen.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Kutsutapa</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Ota automaattinen käännös käyttöön projektin automaatiotilassa, niin käännössanakirjaa käytetään jokaiseen käännettyyn riviin.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Ota sanakirjatoiminto käyttöön projektin automaatiotilassa, niin sanakirjaa käytetään jokaiseen litteroituun riviin.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Käytä litteroinnin jälkeen sanakirjatoimintoa tekstityseditorin pikavalikosta tai pikanäppäimellä ⌘Y.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Litterointitekstin korjaus</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Jos litterointi tunnistaa tietyt sanat usein väärin, lisää ne oikein kirjoitettuina sanakirjaan.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Sarjassa usein esiintyvien hahmojen, taitojen tai paikkojen nimet sopivat hyvin sanakirjan merkinnöiksi.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Käytä käännössanakirjana</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Usein käytetyt käännökset voi lisätä sanakirjaan käännöksinä; vastaavat rivit saavat käännöksen kutsumatta käännösmoottoria.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Voit lisätä käännöksiä nopeasti sanakirjaan valitsemalla rivejä editorissa ja valitsemalla Pikalisäys.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Vie valitut</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Siirrä valitut rivit kohteeseen</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Voit kysyä ChatGPT:ltä, miten tarvittavat korvauksen säännölliset lausekkeet kirjoitetaan.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Käytä ⌘Y:tä oletussanakirjan käyttämiseen valituille riveille tai ⌘⇧Y:tä kaikille riveille.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>Sanakirjaeditorin pikavalikosta löytyvät valittujen merkintöjen monistus, vienti ja siirto.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Tuonti ja vienti</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>Tuonti- ja vientitoimintoja voi käyttää sanakirjojen varmuuskopiointiin tai jakamiseen.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Voit muokata sanakirjan merkintöjä taulukkolaskentaohjelmassa viedyn TSV-tiedoston avulla ja tuoda sen sitten uudelleen.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>Taulukkolaskentaohjelmassa riittää täyttää avainsana- ja korvaussarakkeet; muut sarakkeet voivat jäädä tyhjiksi.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Lisää valitut rivit nopeasti sanakirjaan</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Näytä käännös</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>Hae merkityistä tekstityksistä</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Avainsanat</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Tyhjennä avainsanahistoria</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Avainsanojen hakuhistoria</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Avaa editorissa</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Lataa ääniklippi</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Jos valitset useita rivejä, ääniklipit yhdistetään yhdeksi tiedostoksi.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Hakuasetukset</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Määritä usein käytetyt haku- ja korvausavainsanat, yksi kullekin riville.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Hakumuoto: xxxx|yyyy; korvausmuoto: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Avainsanan TAI-ehdon sääntö: erota sanat merkillä ”|”.</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Vain nykyinen valittu ryhmä</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Median leikkaus</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Pituus</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Voit hienosäätää kunkin klipin leikkausalueen ennen vientiä.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>Alueen muoto on virheellinen, tarkista alku- ja loppuaika.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Alustetaan mediaa…</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Luodaan äänen aaltomuotoa</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Puretaan median ääntä</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Et ole vielä asettanut tulostekansiota. Valitse sellainen ensin.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Avaa tulostekansio</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Näytä QuickCutin käsiasetukset</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Määritä ensin QuickCutin tulostekansio.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>Viimeinen leikkauskohta on median lopussa oleva näennäinen kohta; sitä ei voi muuttaa.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Avaa käsiteltävä mediatiedosto</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Näytä lähdemedia tiedostonhallinnassa</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Lisää leikkauskohta nykyiseen kohtaan</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Vaihda segmentin reunojen välillä</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Avaa tämän median kansio tulostekansiossa</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>Projektissa on käsiteltyjä paloja; sen leikkauskohtia ei voi muuttaa.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Tallenna palojen asetukset projektiin; jos projekti litteroidaan uudelleen, käytetään vain valittuja paloja.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Tallenna palastrategia</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Valitsemattomat palat ohitetaan viennissä ja litteroinnissa.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Poista kaikki valinnat</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Vie pala nyt</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Vie palan ääni nyt</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Lähetä pala litteroitavaksi nyt</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Leikkaa nykyisestä ruudusta</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Vapauta valittu pala</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Valitse nykyinen ruutu tai poista valinta</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Siirrä valittu leikkauskohta nykyiseen kohtaan</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Vaihda aallon zoomaustasoa nopeasti 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Vaihda aallon zoomaustasoa</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Piirrä aaltomuoto uudelleen zoomaustasolla</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>Siirrä 0,1 sekuntia</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>Siirrä 5 sekuntia</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Siirrä valittua leikkauskohtaa 0,1 tai 5 sekuntia</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Siirry edelliseen tai seuraavaan segmenttiin</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Kumoa leikkauskohdan muutos</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Tee leikkauskohdan muutos uudelleen</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Poista valittu leikkauskohta</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Vaihda palaa</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Vaihda valintaa</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Toista tai pysäytä mediasoitin</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Avaa uusi mediatiedosto</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Automaattinen leikkaus hiljaisuuden tunnistuspaneelilla</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Pyyhi kaikki leikkauskohdat</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Näytä tämä näppäimistöohje</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>Leikkauskohtaa voi vetää lipusta</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Videokoodekki</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Äänikoodekki</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Näytteenottotaajuus</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Tyhjennä kaikki leikkauskohdat</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Piirrä aaltomuoto uudelleen nykyisellä zoomaustasolla</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Raidallinen</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Aalto</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>QuickCut-opas</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Aseta ensin tulostekansio.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Kaikki jaetut mediatiedostot tallennetaan tulostekansioon.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>Puheen ja taustaäänen segmentit löydetään hiljaisuuden tunnistuksella; säädä leikkauskohtia tarpeen mukaan.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Jos tervetulosivun valinta poistetaan, ensi kerralla avautuu suoraan mediatiedoston valitsin.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Luo uusi kansio tulostekansioksi.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Jos haluat QuickCutista tehokkaamman, lähetä meille ideasi sähköpostilla.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Kun tallennat pitkää ääntä, QuickCut leikkaa sen paloiksi hiljaisuuksien kohdalta.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Tarpeettomat segmenttipalat voi jättää valitsematta ja ohittaa.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Sillä voi myös leikata videon tärkeät kohdat nopeasti.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Näytä tervetulosivu</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Avaa suoraan mediatiedoston valitsin</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Tulosta palat</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Leikkaa ja tulosta vain valitut palat</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Tulosta ja yhdistä palat</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Tulosta valitut palat ja yhdistä ne yhdeksi tiedostoksi</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Lähetä valitut litteroitaviksi</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Leikkaa valitut palat mediatiedostoiksi ja lisää ne uusina projekteina</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Palastrategia Whisperille</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Lähetä koko media Whisperille yhtenä projektina palastrategian kanssa</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>Median kansiota ei voitu luoda tulostekansioon</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Leikkaa segmentit automaattisesti VAD:lla</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>Videon leikkauskohtia ei voi muokata nykyisessä tilassa.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Videon vienti</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Ulkokehys</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Lihavoitu</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>Kursivoitu</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Testiklippi</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Koko kesto</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>Tekstitykset voi näyttää videon yläosassa ja käännöksen alaosassa, tai päinvastoin.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Ylä / ala</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Kun käytät ylä-/alasijoittelua, valitse asettelu, joka näyttää sekä alkuperäisen että käännöksen.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Korvataanko nykyinen ASS-muotoinen teksti?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>SRT-tyylin muotovirhe</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Tällä tyylirivillä on liian vähän kenttiä muokattavaksi tässä; se jätetään ennalleen. Korjaa se tekstikentässä (kentät MarginV:hen asti tarvitaan).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>CJK-rivin merkit enint.</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>Kun käytät ASS-tekstityksiä CJK-kielillä (kiina, japani, korea), rivejä ei rivitetä välilyönneistä; aseta rivin enimmäismerkkimäärä, jotta pitkät rivit katkaistaan.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>Kun poltat kuvaan SRT-tekstityksiä, joissa on CJK-merkkejä, valitse fontti, joka sisältää merkit, muuten ne näkyvät laatikkoina.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Upota tiedosto</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Polta kuvaan</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>Upotettuja tekstitystiedostoja varten tarvitset tekstitysraitoja tukevan mediasoittimen (esimerkiksi VLC tai IINA) ja raidan on oltava päällä.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Upota lukutiedot tulostevideoon, jos projektilla on lukuluettelo.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Ilman tekstityksiä</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Edistynyt tila</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Fonttityyli</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Alleviivattu</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Reunuksen tyyli</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Ääriviiva + varjo</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Peittävä laatikko</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Ääriviiva</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Pääväri</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Pystymarginaali</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Kun tekstitykset poltetaan kuvaan ASS-muodossa, lopulliset fontit, värit ja sijainnit tulevat ASS-tyyleistä; muokkaa niitä tyylipainikkeella.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>Tämä on kielen nimi, joka näkyy soittimen tekstitysraitavalikossa.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>SRT-tekstitysten ulkoasu jää soittimen päätettäväksi; käytä ASS:ää, jos haluat hallita fontteja ja värejä täysin.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Säädä videon äänenvoimakkuutta ylös- tai alaspäin; 1.0 säilyttää alkuperäisen voimakkuuden.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>Fontin skaalaus on videon esikatselun parametri, joka skaalaa tekstityksen fonttia suhteessa videon kokoon.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Poista latausjonosta</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Keskeytä tiedoston lataus</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Soittolistan tunnusta ei saada</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Automaattivalinnan etuliite</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Valitse automaattisesti tätä etuliiteavainsanaa vastaava muoto jokaiselle soittolistan videolle (esimerkiksi ”mp4” tai ”720p”).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Lataa valitut</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Metatiedot</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Hae</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Pura ääni</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Kopioi otsikko</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Kopioi metatiedot</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Laajenna / tiivistä</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>Videon kuvaus näytetään enintään muutaman rivin mittaisena; laajenna se lukeaksesi kaiken.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>Avaa URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Pikakäännöksen asetukset</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Soittolistan katselu</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Eri projektiryhmille voi määrittää omat ylimmän tason latauskansiot.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Luo tilannekuva</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Yhdistä toistot</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Skripti</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>Sähköposti aloitettaessa</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Lähetä sähköposti myös, kun projektin litterointi alkaa</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Kansion valvonta</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Valvo kansion uusia tiedostoja ja luo niistä automaattisesti projekti ja litteroi se.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Valvo synkronoitua kansiota lisätäksesi tiedostoja muilta laitteilta, kuten puhelimen äänimuistioita.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Yhdistä automaatioon, niin valmiit litterointitulokset lähetetään sähköpostilla.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Kun tiedosto lisätään, näytetään ilmoitus.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Tunnista automaattisesti, kun sama lause toistuu monta kertaa (mallin hallusinaatio), ja litteroi alue uudelleen.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Jos automaattinen uudelleenlitterointi keskeytyy, voit suorittaa sen uudelleen editorista.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Voit valvoa Obsidian-kansiota ja viedä litteroinnit sinne muistiinpanoina valmiin pohjan avulla.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Lisää uusi valvottava kansio</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Esiasetettu tuloste</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Tiedoston sijainti</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>Viedyt tiedostot luodaan samaan paikkaan kuin mediatiedosto, samalla nimellä.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Kun litterointi on valmis, sovellus suorittaa tässä käyttöön otetut vaiheet automaattisesti järjestyksessä.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Anna vastaanottajien sähköpostiosoitteet; erota useat osoitteet merkillä ”,”.</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Voit muokata vastaavaa kehotetta tarpeen mukaan, mutta säilytä sen tulostemuoto, jotta tuloksia voidaan käyttää.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Kopioi purettu ääni</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Kopioi litterointiin käytetty äänitiedosto vientikansioon.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>Tietoja automaatiosta</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>TTS-tehtäviä on vielä käynnissä, yritä myöhemmin uudelleen.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Suositeltu</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Luo puhetiedostoja valituista riveistä. Tällä hetkellä englanninkieliset äänet toimivat parhaiten; puhe voi korvata projektin äänen.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>Puheentuottomallia (Kokoro) ei ole vielä ladattu. Lataa se ensin malliasetuksista.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Yhdistä valitut tekstitykset yhdeksi yhtenäiseksi puhetiedostoksi.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Sovita äänisegmentit alkuperäisten tekstitysten ajoitukseen täyttäen kunkin hiljaisuudella.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Luo puhe ensin täyttöstrategialla ja korvaa sitten mediatiedoston ääni sillä.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Yksinkertainen</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Rajataan…</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Mediatiedoston äänen korvaaminen epäonnistui</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Mediatiedoston rajaus epäonnistui</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Rajatun mediatiedoston äänen korvaaminen epäonnistui</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>Tilannekuvan nimi ei voi olla tyhjä</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>Nyt käytössä</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Muokkaa tilannekuvien nimiä</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Muokkaus valmis</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>Tuo SRT tilannekuvana</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Tilannekuva luotu kohteesta</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Luo tyhjä tilannekuva</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Luo tyhjä tilannekuva ja aloita live-projektin litterointi siinä alusta.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Pidennä millisekunteja</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Muotoilu valmis</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Yleensä tarkoitetaan segmentin tekstin muotoilua yhdeksi lauseeksi riviä kohden.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Loppu</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Lisää tai poista luku tekstityseditorin pikavalikosta sillä rivillä, josta luku alkaa.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Lisää esimerkkiluvut</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Kokeile satunnaisen lukuluettelon lisäämistä alla olevalla painikkeella.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Automaattitallennus</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Kun yksi rivi on valittuna, muutokset tallentuvat automaattisesti kirjoitettaessa.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Segmentti ja käännös</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Litteraatti</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Segmentti käänteisenä</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Alla on tekstitilassa nyt käytettävä muodostuspohja.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Vahvistaminen korvaa nykyisen tekstin litteroinnilla. Jatketaanko?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Oma tekstitilan pohja</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Oletustekstitila</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Vaihda äänikanavaa</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Tekstityksen viive</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Ei viivettä</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Piilota puhujan nimi</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>ASS-tekstitysmuodolla alkuperäisen ja käännöksen voi näyttää helposti omilla tyyleillään.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Lisää pelkän äänen projekteihin musta videotausta, jonka päällä tekstityksiä voi esikatsella.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Tämä valinta määrää esikatselun tekstitysmuodon: SRT noudattaa soittimen oletuksia, ASS käyttää tässä asetettuja tyylejä.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Oma asettelu</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Alkuperäinen käännöksen yllä</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Käännös alkuperäisen yllä</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>Useimmiten suositellaan käännöstä alkuperäisen yläpuolelle, koska katsojat lukevat käännöksen ensin.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>Riviväli vaikuttaa vain videon esikatseluun, ei vietyihin tiedostoihin.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Näytä videon esikatselu erillisessä kelluvassa ikkunassa</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Ikkunan enimmäiskoko (kaksoisnapsautus)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Poistu kelluvasta ikkunasta</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Minikatselu</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Jos haluat esikatsella koko näytöllä, kaksoisnapsauta videota.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Isäntä</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Paikallinen isäntä: lähetetään JSON-POSTina isännälle, esimerkiksi:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Paluuarvo</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Ilmainen DeepL-API-avain</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Ilmaisen DeepL-API-avaimen saa DeepL:n verkkosivulta; sillä voi kääntää jopa 500 000 merkkiä kuukaudessa.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Rinnakkaiset API-pyynnöt</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Tauko</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Useammat säikeet nopeuttavat, mutta ilmainen API voi hylätä liian monta samanaikaista pyyntöä.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>Testaa DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>Vastaus on tyhjä</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Testi valmis</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Lähderivin piilottaminen piilottaa vain sarakkeen editorissa; teksti säilyy.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Käännä kielelle</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Ilmainen</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Useammat säikeet nopeuttavat kääntämistä, mutta voivat ylittää palvelun pyyntörajan.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Testaa Google Translate</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Testaa Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Päätepiste</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Tilausavain</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Tilauksen alue</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Suodata kääntämättömät tai käännetyt rivit</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Vaihda videon esikatselun tekstitysten järjestystä: käännös tai alkuperäinen ensin</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>Maksullinen</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Maksullinen DeepL-API-avain</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>Käännösopas löytyy verkko-ohjeesta:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Ei viimeisintä projektia</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>Viimeisimmässä projektissa ei ole litteroituja rivejä</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Organisaatio</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>Pohjan tulos on tyhjä</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Katkelmat</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Koko tekstitys</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Olet englanti–korea-kääntäjä. Käännä käyttäjän rivi koreaksi. Vastaa vain käännöksellä.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Olet englannista koreaan kääntämisen asiantuntija. Käännä kukin seuraavista riveistä koreaksi ja vastaa täsmälleen yhdellä käännetyllä rivillä kutakin riviä kohden samassa järjestyksessä:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>Käännettävä sisältö:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>ChatGPT:n virallinen isäntä, ei tarvita, kun käytät OpenAI:n oletuspalvelua.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Voi jäädä tyhjäksi, jos LLM-palvelusi ei tarvitse avainta.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Voi jäädä tyhjäksi; näkyy tekstityseditorin moottorivalitsimessa.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Suuremmat arvot, kuten 0,8, tekevät tuloksesta satunnaisemman, pienemmät, kuten 0,2, keskittyneemmän ja johdonmukaisemman.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Tauko eräpyyntöjen välillä sekunteina</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>Tallenna LLM-palvelun vastaus tähän sarakkeeseen</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Ohjeen muodostus</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Anna oikea mallin nimi palveluntarjoajasi ohjeiden mukaan.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Käännös-API:a käytettäessä tarkista ensin käännössanakirja; vastaavat rivit saavat sanakirjan käännöksen.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Päivitä macOS versioon 15.0 tai uudempaan.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>Käännöstä ei tueta</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>Käännöstä tuetaan, mutta sitä ei ole asennettu</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>Käännös on asennettu</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Asenna käännös</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Lähdekieli</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Kohdekieli</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Testiteksti</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Testaa Applen käännös</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Käännä heti, kun kukin litterointirivi on kirjoitettu.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Käännöskenttä</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Suosittelemme Applen sisäänrakennettua monikielistä käännöstä, joka toimii laitteella eikä vaadi avainta.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Vaihda lähde / käännös</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>Joillakin ChatGPT-API-yhteensopivilla tekoälypalveluilla isännässä ei ole /v1-polkua; ota tämä käyttöön poistaaksesi sen.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Esimerkit antavat yleisten palvelujen perusyhteysasetukset; lisää omat avaimesi sen jälkeen.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Salli vielä kerran</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Valitsemiesi GPT-käännösmoottorin asetusten mukaan ohjeet lähetetään tälle projekti-ikkunalle vain kerran.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Lähetä ohjeet vain kerran</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Aina kun projekti-ikkuna avataan, ohjeet lähetetään vain ensimmäisen pyynnön mukana, mikä säästää tunnisteita.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>Yleensä tätä valintaa ei tarvitse ottaa käyttöön. Se on tarkoitettu palveluille, jotka säilyttävät keskustelun kontekstin pyyntöjen välillä.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Kun käännät suurilla kielimalleilla (LLM), ohjeet kertovat mallille sen roolin ja kohdekielen; ne muodostetaan pohjana.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Alkuperäinen kenttä</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Ota tämäkin käyttöön poistaaksesi vastauksesta ajatteluun liittyvän sisällön, kuten &lt;think&gt;-tunnisteiden sisällä olevat osat.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Jos käytät paikallista Ollama-mallia, sen nimen on alettava malliperheellä, esimerkiksi ”llama3.3”.</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Käännä kaikki taulukon rivit</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Käännä taulukon valitut rivit</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Käännä kielestä</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Nopeampi, tukee käännöstä molempiin suuntiin.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Käännösasetukset</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Käännösmoottori</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Poista käännös käytöstä</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>Pikakäännöksen asetukset ovat erillään projektin käännösasetuksista.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>LLM-keskustelu</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Syöttökentän koko</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Lähetettäviä tunnisteita enint.</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Vie rooli</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Muokkaa nykyisen roolin tietoja</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>LLM-asetusten opas GitHubissa:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>LLM-yhteydet</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>Tekoälyroolia kutsutaan tekstityseditorin toiminnoista valituille riveille tai koko projektille.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>esim. tiivistä valittujen rivien sisältö</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Keskustelutesti</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Näytä tulos ponnahdusikkunassa</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Lähetä koko tekstitilan sisältö tietona tekstitilan pohjalla tekoälylle.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Tekstitilan yhteenveto</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Tallenna tekoälyn tulos tekstitilan käännöskenttään.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Useimmiten pohjan sisältöä ei tarvitse muuttaa; ohjeet riittävät yleensä.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>Aseta toimintoluettelon tekoälyasetukset; roolit toimivat tällä yhteydellä ja mallilla.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Avaa tämä projekti tavallisessa editorissa</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>Tuotuja pohjia, kuten monikielisen käännöksen pohjia, voi sovittaa omiin kieliisi ohjeissa.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Jos avatulle projektille ei ole määritetty puhujia, voit kirjoittaa esimerkkipuhujia kokeillaksesi pohjaa.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Jos olet hienosäätänyt pohjaa, napsauta tätä lukkoa, jottei sitä korvata.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Tuo tiedostosta</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Muotoile tekstitilan sisältö uudelleen</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Tiivistä taulukkonäkymän sisältö</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Käännä taulukon rivit</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Käännä tekstinäkymän sisältö</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Lähdelitteroinnin muokkaaminen muuttaa rivejä automaattisesti; ota ensin tilannekuva.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Kirjoita esimerkkipuhujat</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Jos määrität ohjeissa, että tekoäly palauttaa SRT:n, tulos voidaan kirjoittaa takaisin riveille.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>SRT:n ja SRT1:n ero on siinä, korvaako tulos alkuperäisen tekstin (SRT) vai käännöksen (SRT1).</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Lisää projektin muistioon</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Kun toiminto on otettu käyttöön, se näkyy tarkastimen toimintoluettelossa.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Jos SRT-tiedoston kukin segmentti alkaa muodolla ”Puhuja:”, puhujat otetaan siitä.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>Palautetun SRT:n perusteella luodaan kokonaan uusi tekstitys uutena tilannekuvana.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Kaikki rivit yksitellen</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Kaikki rivit SRT:nä</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Valitut rivit yksitellen</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Valitut rivit SRT:nä</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Lauseiden uudelleenmuotoilu</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Käännä useita rivejä kerralla</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Kontekstin huomioiva puhujien tunnistus</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Lukittu</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>Tämän pohjan keskeiset parametrit on lukittu. Jos haluat muuttaa niitä, monista ensin rooli.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Tallenna tulos projektin muistioon</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Käyttäjän syöte</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Tukee ChatGPT-protokollan kanssa yhteensopivia tekoälypalveluja, Ollamaa ja laitteella toimivaa mallia.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>Tulos näytetään ponnahdusikkunassa</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Testaa nykyisillä asetuksilla</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>LLM-tilassa pyynnöillä ei ole tunnisterajaa, ja sisältö lähetetään kokonaisena; pitkät projektit voivat ylittää mallin kontekstin.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Prototyyppi</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Aseta äänen kaappauksen järjestelmäoikeudet</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Useat avainsanat erotetaan merkillä ”;”.</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Pienennä näytön tallennuskokoa säästääksesi levytilaa ja suoritinta.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Suorituskyvyn vuoksi esikatselu näytetään pienellä kuvataajuudella.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>Korkea laatu vaatii enemmän levytilaa</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Yhdistetään Realtime API:in</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Voit käyttää iPhonea tallennuslaitteena äänen kaappaamiseen Continuityn avulla.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Lukitse leveys</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Lukitse ominaisuuspaneelin nykyinen leveys kapeassa ikkunassa.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>Järjestelmän äänen, kuten kokoussovellusten äänen, kaappaaminen vaatii näytön tallennuksen luvan.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>Mikrofonin käyttöön macOS vaatii luvan; salli se tietosuoja-asetuksissa.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Oletusmikrofoni</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>Pelkkä sovellusääni käyttää eri järjestelmälupaa sovellusten äänen kaappaamiseen ilman näyttöä.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Litteroi sovelluksen ja paikallisen mikrofonin ääni yhdessä.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Näyttöä tallennettaessa osoitin ja napsautukset piilotetaan.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Piilota osoitin</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Reaaliaikaisen litteroinnin moottori</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Tallenna näyttö</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Valvo avainsanoja</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>Videota ei voi näyttää ilman OpenGL:ää.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Videon laatu</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Valvottava tekstilähde</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Testaa valvontaa</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Litterointi</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Avaa ennen tämän toiminnon testaamista projektin täysi reaaliaikaisen litteroinnin editori.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Kun avainsanat on asetettu, valitse rivi nykyisessä editorissa ja testaa, vastaako se.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>Tietoja mikrofonitulosta</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>Tietoja pelkän äänen tilasta</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>Sovellus, joka oli alun perin määritetty tämän projektin tallennukseen, ei ole käytettävissä:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Piilota ikkunoiden varjot</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Aina päällimmäisenä</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Yhdistä valitut äänet (2+) yhdeksi tiedostoksi</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Poista tiedosto</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Pidä suoratoistoprojektin ikkuna muiden ikkunoiden päällä</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Tallennetaan</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Virhe äänitiedoston keston hakemisessa</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Vaihda pieneen ikkunaan</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Tallenna vain ääni, litterointi pois</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Näytä / piilota suoratoiston asetuspalkki</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Kelluva ikkuna</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Läpinäkyvyys prosentteina</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Näytä vain käännös</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Oma tausta</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Käännöksen tekstin väri</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>Yhdistettävien tiedostojen on oltava kaikki videoita tai kaikki ääniä.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>Uusin litteroitu teksti näytetään ylimpänä</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Käännöksen fonttikoko</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Pehmeä beige</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Kultainen yö (tumma)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Varjohehku (tumma)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Kirjoituskone</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Veden alla (tumma)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Kirjoituskone (tumma)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Tumma eleganssi</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Yön yksinkertaisuus</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Vaalea selkeys</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Pehmeä neutraali</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Pastellisointu</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Lempeä eleganssi</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Pehmeä yksinkertaisuus</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Hillitty yksinkertaisuus</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>Nykyistä tilatiedostoa ei voi avata</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Muunna projektiksi</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Näytä teksti</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Jos haluat muokata viennin tekstimuotoa, muokkaa projektin tekstitilan pohjaa.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Näytä tekstitykset</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Automaattinen vieritys ylös</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Oletuksena näkymä vierittää automaattisesti ja keskittää uusimman rivin; ota tämä käyttöön pitääksesi uusimman rivin ylimpänä.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Kun nykyinen ikkuna on kohdistettuna, voit keskeyttää tai jatkaa automaattista vieritystä välilyönnillä.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>Automaattinen vieritys on poissa käytöstä, ota se uudelleen käyttöön napsauttamalla</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Telakoituu tilapäisesti valikkoriviin ja näyttää siellä uusimman rivin.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>CoreML-moduulin vihjeet</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Ensimmäinen kääntäminen</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Aktiivinen</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>Poista ladatut mallitiedostot, jos malli on ladattu</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Englanti</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>CoreML-moduuli</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Ota käyttöön Whisperin sisäinen käännös englanniksi</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>Kehote on mallille annettava lisäparametri: sanat, nimet ja tyyli, joita litteroinnin tulee noudattaa.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Korjaa</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Jos kääntämisessä ilmenee ongelma, napsauta Korjaa nollataksesi CoreML-tilan.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Sädekoko</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Jos olet kouluttanut tai hienosäätänyt Whisper-mallin itse, lisää sen tiedosto tähän.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Suodata / lataa uudelleen</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>Kokeile dialogikohtauksissa tällaista kehotetta, jotta jokaisen puhujan repliikki alkaa tavuviivalla:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Jos tulos on perinteistä kiinaa, voit asettaa yksinkertaistetulla kiinalla tällaisen kehotteen:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Mainitse kehotteessa NPC-nimet, kuten Zerthimon, Vlaakith ja Mordenkainen, jotta malli kirjoittaa ne oikein:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Whisper-mallin parametrit: enimmäiskonteksti</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Whisper-mallin parametrit: sädekoko</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Whisper-mallin parametrit: entropiakynnys</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Whisper-mallin parametrit: lämpötila</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Yleiset litterointivirheet, kuten nimet, paikat ja termit, korjataan sanakirjalla.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Litteroi englanniksi</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Tämä toiminto hyödyntää Whisper-mallin sisäänrakennettua kykyä kääntää puhe englanniksi litteroinnin aikana.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Yhteisön hienosäätämät Whisper-mallit Hugging Facesta tietyille kielille tai aloille.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>Useimpiin projekteihin suositellaan tavallista mallia.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Näytä tunnistettu kieli</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>Kun käytät whisper.cpp-moottoria automaattisella kielentunnistuksella, näytä kunkin rivin tunnistettu kieli.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropia</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Kieliasetukset</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Ota käännös käyttöön</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Applen mallit</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Whisper.cpp-moottorin mallit</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Toista jo esikäsiteltyjä äänitiedostoja (kohina poistettu tai raita valittu).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Ennen litterointia ääni muunnetaan 16 kHz:n mono-WAViksi; esikäsittely voi myös poistaa kohinaa tai valita ja yhdistää raitoja.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>Tietoja esikäsittelystä</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Yhdistä raidat</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Ota toinen kieli käyttöön</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Tukee vain puhetta, jossa on sekä englantia että valittua kieltä.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>Luotettavampien tulosten ja paremman suorituskyvyn vuoksi puhuttu kieli kannattaa valita erikseen.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Huomaa: älä ota automaattista kielentunnistusta käyttöön pelkän englannin malleilla.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Suuret mallit voivat kuormittaa reaaliaikaista litterointia; valitse Small- tai Base-malli, jos tekstitykset viivästyvät.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>Reaaliaikaisessa litteroinnissa kieli kannattaa valita erikseen automaattisen tunnistuksen sijaan.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Tunnistetaan</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Tunnista nyt</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>Ero automaattitilaan: tämä valinta tunnistaa kielen kerran ennen litterointia, automaattitila jokaiselle palalle.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Monikielinen</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Kun äänessä on useita kieliä, tätä valintaa kannattaa käyttää monikielisen mallin kanssa.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Kun äänessä on useita kieliä, jokainen rivi litteroidaan puhutulla kielellä.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Suoratoistomallin valinta</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Suoratoistokielen valinta</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Tunnista kieli automaattisesti</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Rivinvaihto kielen vaihtuessa</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Kun whisper.cpp:n tai Applen reaaliaikainen litterointi käyttää automaattista kieltä, aloita uusi rivi kielen vaihtuessa.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Ei dekoodattu</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Anna numero.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>Sädekoko on -1 ahneelle dekoodaukselle tai vähintään 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>Konteksti on 0 tai useampia tunnisteita.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>GPU-kiihdytys</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Apple Silicon -laitteilla GPU-kiihdytys kannattaa ottaa käyttöön; se on paljon nopeampi.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Jos tulos on yksinkertaistettua kiinaa, voit asettaa perinteisellä kiinalla tällaisen kehotteen:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>Ota VAD käyttöön vähentääksesi mallin hallusinaatioita useimmissa tallenteissa, joissa on pitkiä hiljaisuuksia tai taustakohinaa.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>Tämä on vanha toiminto. Versiosta v1.1 alkaen whisper.cpp jakaa äänen itse puheaktiivisuuden tunnistuksella.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Whisper-tekoälyn parametripohja: oletusparametrit sopivat useimpiin projekteihin; muut pohjat virittävät dekoodauksen omaan tarkoitukseensa.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Katko</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Uusi segmentti</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Ei rivitystä</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>BBC:n tekstitysmuoto: rivillä enintään 37 merkkiä.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Aseta tekstitysrivin enimmäismerkkimäärä; pidemmät rivit rivitetään rivitystilan mukaan.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>merkkiä</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>Rivitys ei toimi CJK-merkeillä</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Tallenna uutena esiasetuksena</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Tallenna paneelin nykyiset asetukset esiasetukseksi, jotta ne voi ottaa nopeasti käyttöön muissa projekteissa.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Esiasetuksen nimi</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Käytä esiasetusta projektiin</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Tallenna projektin nykyiset malliasetukset esiasetukseksi uudelleenkäyttöä varten.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Korvaa esiasetus</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Korvaa nykyinen esiasetus tämän projektin uusimmilla malliasetuksilla.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>Järjestelmän esiasetuksia ei voi poistaa</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Suosittelemme esiasetuksia, kun olet tutustunut malliasetuksiin.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Jos käytät vain yhtä kieltä ja kiinteitä parametreja, aseta ne kerran oletusesiasetukseen, niin uudet projektit noudattavat sitä.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Irrota esiasetus</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Käynnistä uudelleen</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Kielen vaihto vaatii uudelleenkäynnistyksen. Käynnistetäänkö Quillon uudelleen nyt?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Käyttöliittymän kieli</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Tilapalkin kuvake</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Vaalea tila</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>Oletus on tumma tila</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Toista ääni</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Toista ääni, kun erälitterointi valmistuu</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Määritä editorin videoesikatselun tekstitystyyli</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>Tilapalkin kuvake voi näyttää tallennuksen tilan ja antaa nopean pääsyn live-litterointiin.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Piilota päätyökalupalkin tekstit</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Näytä vain toimintojen kuvakkeet, piilota päätyökalupalkin tekstit.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Pysy käynnissä</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Pidä Quillon käynnissä taustalla, kun pääikkuna suljetaan</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Käynnistä kirjautuessa</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Kun Pysy käynnissä on valittu, tilapalkin kuvakkeen on näyttävä, muuten sovellukseen ei pääse.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Estä näytönsäästäjä</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Estä näytönsäästäjä ja lepotila litteroinnin aikana.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Katso sähköpostipalvelusi verkkosivulta sen SMTP-palvelin ja portti.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Jotkin sähköpostipalvelimet käyttävät tilinä myös sähköpostiosoitetta</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Lähettäjän nimi</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>Lähettäjän osoite</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>Lähettävän postilaatikon sähköpostiosoite; viestit lähetetään myös sille, jos vastaanottajaa ei ole asetettu.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>SMTP-asetukset</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>Älä käytä tässä pääsähköpostisi salasanaa; luo sovelluskohtainen salasana tai erillinen postilaatikko.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Lähetetty onnistuneesti osoitteeseen</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Esimerkki Gmailin SMTP-palvelinasetuksista</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>Käytä sovelluskohtaista salasanaa</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Esikatselun tekstityksen muoto</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>ASS-tyylin avain alkuperäiselle tekstille on ”Style: ORI”, käännökselle ”Style: TRA”.</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Voit poistaa nämä valinnat käytöstä lopettaaksesi käyttö- ja kaatumistietojen lähettämisen.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. Analytiikka tallentaa nimettömiä käyttötapahtumia, kuten mitä toimintoja käytetään, sovelluksen parantamiseksi.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>Analytiikka käyttää Mixpanel-SDK:ta ja kaatumisraportit Sentry-SDK:ta; tässä järjestelmässä molemmat pysyvät vain paikallisessa lokissa.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Tietosuoja-asetusten muutokset tulevat voimaan uudelleenkäynnistyksen jälkeen.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Uusi ajotila</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>Versiosta v6.5 alkaen uusi säietila voi nopeuttaa päättelyä; poista se käytöstä, jos kohtaat ongelmia.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>Fonttikoko synkronoi SRT-fonttikoon ja vaikuttaa esikatseluun ja tekstitettyyn videoon.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Tekstitila</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Käytä litterointiin</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Käytä käännökseen</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Projektiryhmä</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Yleiset asetukset</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Ulkoasu</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Toiminta</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Eniten käytetyt</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Kaikki kielet</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>Aasia</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>Eurooppa</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>Afrikka</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>Lähi-itä</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Määritä, mitkä kielet ovat valittavissa litteroinnin ja käännöksen kielivalitsimissa.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>Testaa URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Kirjoita oma JavaScript tekstitysrivien eräkäsittelyyn.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Luo automaattisesti uusi tilannekuva aina, kun aloitat live-litteroinnin, jotta kullakin istunnolla on omat rivinsä.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Suuren rivimäärän näyttäminen voi hidastaa; uusi tilannekuva kullekin istunnolle pitää editorin nopeana.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Yleiset pikanäppäimet</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Jos reaaliaikaisen litteroinnin ikkuna ei ole auki, pikanäppäin avaa ensin oletussuoratoistoprojektin ikkunan.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Oletussuoratoistoprojekti</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Avaa pieni ikkuna</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Ikkunatilan vaihto</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Aloita tai lopeta tallennus</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Uusi tilannekuva automaattisesti</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Ota OpenAI Realtime -vaihtoehto käyttöön reaaliaikaisen litteroinnin moottorivalitsimessa.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Piilota moottorivalitsin</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Lataaja</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Käännösvalitsimen esikatselu</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Tukee yleisesti käytettyjä käännösmoottoreita sekä suuria kielimalleja ja laitteella tehtävää käännöstä.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Jos käytät vain yhtä käännösmoottoria, voit piilottaa käännöswidgetin moottorivalitsimen tällä.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Tekstityseditorin käännöswidgetin esikatselu</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>Perustoimintoihin kannattaa tutustua ennen laajennusten käyttöönottoa; kukin niistä tuo sovellukseen omat asetuksensa.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Avaa live-litterointi-ikkuna nopeasti yleisellä pikanäppäimellä, vaikka Quillon olisi taustalla.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Ota Deepgram-moottori käyttöön litterointimoottorin valitsimessa.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Litterointimallit</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon tukee useita suosittuja litterointimoottoreita: whisper.cpp, Parakeet, järjestelmän puheentunnistin ja Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Näytön ja järjestelmän äänen tallennus</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Vain järjestelmän äänen tallennus</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>Reaaliaikainen litterointi vaatii macOS 13:n tai uudemman ja näytön tallennuksen luvan näytön ja sovellusten äänen kaappaamiseen.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>macOS 14.2:ssa ja uudemmissa voit ottaa käyttöön pelkän järjestelmän äänen tallennusluvan kaapataksesi sovellusten äänen ilman näyttöä.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Mikrofoni</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>Sovellustilassa voit tallentaa ja litteroida mikrofonin äänen yhdessä sovelluksen äänen kanssa.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Tilapalkki</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Uudelleenkäynnistys tarvitaan</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Tila</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Hae videon tiedot</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Lue lisää</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Vedä muuttaaksesi vientijärjestystä; yhdistetyt tiedostot noudattavat tätä järjestystä.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>Pohjalla on oltava valikon nimi, jotta se näkyy tässä.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Yhdistäminen muuttaa tekstitysten ajat automaattisesti niin, että kukin projekti jatkuu edellisen lopusta.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Vientimuoto</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Erän asetukset</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Muuta valittuja projekteja erässä</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Alkuaika</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Loppuaika</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Lisää tai vähennä rivien aikaväliä erässä millisekunteina: positiiviset arvot myöhemmäksi, negatiiviset aiemmaksi.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Voit etsiä oikean siirtymän ensin videon esikatselun tekstitysviiveellä.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>Projektitaulukko-strategiaa käytetään vain pohjan kanssa; valitse pohja.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>Pohjaeditori tarvitsee ensin projektin; avaa projekti ja muokkaa pohjaa siellä.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Yksi projekti, yksi tiedosto</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Yhdistä projektien tekstitykset yhteen tiedostoon</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Pohja käyttää projektitaulukkoa</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Projektitaulukko-strategia: pohja saa kaikki projektit kerralla kohdassa ”projects”.</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Yhdistä käännös alkuperäiseen</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Yhdistä käännetty teksti alkuperäiseen; suositellaan vienteihin, jotka näyttävät molemmat samalla rivillä.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Jaa alkuperäinen</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Jaa rivit, joissa on sekä alkuperäinen että käännös, ja siirrä toinen rivi käännöskenttään.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Siirrä ylös</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Syöte</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>Jaa ja yhdistä rivejä yleisten lauseenloppumerkkien perusteella niin, että jokaisella rivillä on kokonaisia lauseita.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Rivitä merkkimäärän mukaan</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Säätää tekstityksen rivinvaihtoja annetun rivikohtaisen enimmäismerkkimäärän mukaan.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Merkkejä enint.</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Rivitä käännöskenttä</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Siirrä alas</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Liitä muotoiltu teksti</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Liitä muista sovelluksista kopioitu kolmisarakkeinen teksti (aika, puhuja, teksti) riveinä.</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Muotoile puhuja-avainsanojen mukaan</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Siirrä rivien alussa olevat ”Sxxx:”-muotoiset puhujatunnisteet puhujasarakkeeseen.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Pyyhi musiikkitekstitykset</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Käy läpi kaikki kentät, ja jos kentän koko rivi vastaa musiikkimerkintöjä (kuten ”♪” tai ”[Music]”), pyyhi rivi.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Projektien parametrien eräasetus valmis</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Eräkäännös</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Yhdistä peräkkäiset puhujat</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Yhdistä saman puhujan peräkkäiset segmentit toisiinsa.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Erotettu rivinvaihdoilla</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Monikielinen, 77,7 Mt. Nopein malli, tarkkuus heikoin; sopii nopeisiin testeihin.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Käännä 15 Mt:n CoreML-kooderi kerran ennen ensimmäistä käyttöä; se kestää hetken.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Monikielinen, 148 Mt. Nopea, kohtuullinen tarkkuus selkeällä puheella.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Käännä 38 Mt:n CoreML-kooderi kerran ennen ensimmäistä käyttöä; se kestää hetken.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Monikielinen, 488 Mt. Hyvä tasapaino nopeuden ja tarkkuuden välillä.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Käännä 168 Mt:n CoreML-kooderi kerran ennen ensimmäistä käyttöä; se voi kestää muutaman minuutin.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Monikielinen, 1,53 Gt. Suuri tarkkuus, hitaampi ja vaatii enemmän muistia.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Käännä 569 Mt:n CoreML-kooderi kerran ennen ensimmäistä käyttöä; se voi kestää useita minuutteja.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Monikielinen, 3,09 Gt. Ensimmäinen suuri malli: suuri tarkkuus, hidas.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Käännä 1,18 Gt:n CoreML-kooderi kerran ennen ensimmäistä käyttöä; se voi kestää kauan.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Monikielinen, 3,09 Gt. Parannettu suuri malli, tarkempi kaikilla kielillä.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Käännä 1,18 Gt:n CoreML-kooderi kerran ennen ensimmäistä käyttöä; se voi kestää kauan.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Monikielinen, 3,10 Gt. Tarkin malli, samalla hitain ja vaativin.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Käännä CoreML-kooderi kerran ennen ensimmäistä käyttöä; se voi kestää kauan.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Monikielinen, 1,62 Gt. Lähes Large v3:n tarkkuus moninkertaisella nopeudella.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Käännä 1,18 Gt:n CoreML-kooderi kerran ennen ensimmäistä käyttöä; se voi kestää kauan.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (englanti)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Vain englanti, 77,7 Mt. Nopein englannin malli.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Käännä 15 Mt:n CoreML-kooderi kerran ennen ensimmäistä käyttöä; se kestää hetken.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (englanti)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Vain englanti, 148 Mt. Nopea ja englannissa tarkempi kuin monikielinen Base.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Käännä 38 Mt:n CoreML-kooderi kerran ennen ensimmäistä käyttöä; se kestää hetken.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (englanti)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Vain englanti, 488 Mt. Hyvä tasapaino nopeuden ja tarkkuuden välillä englannille.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Käännä 163 Mt:n CoreML-kooderi kerran ennen ensimmäistä käyttöä; se voi kestää muutaman minuutin.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (englanti)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Vain englanti, 1,53 Gt. Suuri tarkkuus englannille, hitaampi.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Käännä 567 Mt:n CoreML-kooderi kerran ennen ensimmäistä käyttöä; se voi kestää useita minuutteja.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Näitä tietoja käytti viimeksi Quillonin uudempi versio, jota tämä versio ei ehkä lue oikein. Mitään ei muutettu. Käynnistä uudempi versio uudelleen tai siirrä tiedot syrjään: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>Tietokantatiedosto on vioittunut, ja se jätettiin ennalleen: %1

Palauta se varmuuskopiosta tai siirrä se sivuun ja käynnistä Quillon sitten uudelleen.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillonia ei voitu käynnistää.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillonia ei voitu käynnistää: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>Muutosta ei tallennettu: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>Quillonin tietoja sisältävä levy on täynnä</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>Quillonin datakansioon ei voi kirjoittaa</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>Quillonin tietoja sisältävän levyn luku tai kirjoitus epäonnistui</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>Quillonin tietoja ei voitu kirjoittaa</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>Quillonin tietokanta ”%1” korvattiin toisella tiedostolla Quillonin ollessa käynnissä</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillonin tietokanta ”%1” siirrettiin tai poistettiin Quillonin ollessa käynnissä</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>Quillonin datakansio ”%1” korvattiin toisella kansiolla Quillonin ollessa käynnissä</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillonin datakansio ”%1” siirrettiin tai poistettiin Quillonin ollessa käynnissä</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillonin tietokanta ”%1” siirrettiin kohteeseen ”%2” Quillonin ollessa käynnissä</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillonin datakansio ”%1” siirrettiin kohteeseen ”%2” Quillonin ollessa käynnissä</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, joten siihen, mitä siellä nyt on, ei kirjoitettu mitään. Se, mitä Quillonilla oli, on tallessa kohteessa ”%2”. Lopeta Quillon ja käynnistä se uudelleen jatkaaksesi</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, joten siihen, mitä siellä nyt on, ei kirjoitettu mitään. Lopeta Quillon ja käynnistä se uudelleen jatkaaksesi</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon lopetti muutosten tallentamisen: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Quillonin datakansioon ei voi kirjoittaa, joten muutoksia ei tallenneta: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Toinen Quillon käyttää näitä tietoja eikä vastaa, joten tätä ei käynnistetty: %1

Lopeta toinen tai odota, kunnes se on käynnistynyt, ja yritä sitten uudelleen.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>Tietokantatiedosto oli tyhjä, joten aiempia projekteja ei löytynyt; Quillon käynnistyi kuin ensimmäisellä kerralla: %1

Jos sinulla on tiedostosta varmuuskopio, lopeta Quillon ja palauta se.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>Mediatiedosto ”%1” on muuttunut projektin luomisen jälkeen: sen kesto on nyt %2, aiemmin %3. Rivit, jotka päättyvät kohdan %2 jälkeen, on merkitty.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>Mediatiedosto ”%1” ei ole se, josta projekti luotiin: sen koko on nyt %2, aiemmin %3, eikä sen kestoa voi lukea.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Tämä rivi päättyy median jälkeen; media kestää nyt %1.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>Tämän tiedoston lukeminen keskeytyi, kun ohjelma päättyi. Lue se alusta painamalla ”Lue tiedosto uudelleen”.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Tämä projekti odotti ajojonossa, kun ohjelma päättyi. Käynnistä se ajaaksesi sen.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Lue tiedosto uudelleen</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Avainnippu ei säilyttänyt avainta: sitä käytetään, kunnes Quillon suljetaan, ja se kysytään uudelleen seuraavalla käynnistyskerralla.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Avainnippu ei säilyttänyt salasanaa: sitä käytetään, kunnes Quillon suljetaan, ja se kysytään uudelleen seuraavalla käynnistyskerralla.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>Reaaliaikapalvelu kuulee sovellusten ja näytön äänen, ei mikrofonia: valitse lähteeksi sovellus tai näyttö tai mikrofonille jokin toinen moottori.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>Tallennus pysähtyi: reaaliaikapalvelu katkaisi yhteyden kahdesti peräkkäin. Aloita uudelleen, kun palvelu vastaa.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>Tietokantatiedostoa ei voi avata, ja se jätettiin ennalleen: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>Odottaa</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>Käynnissä</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Äänen purku epäonnistui</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>Työn alla</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Ei mitään&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>Soitin ei voinut ottaa asetusta käyttöön: %1 (koodi %2, valinta ”%3”).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>Näyttöä ei voi pitää hereillä videon toiston aikana (koodi %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>Aikaväli on liian lyhyt, jotta jokainen osa saisi vähintään 1 ms. Mitään ei muutettu.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Siirrä uuteen ikkunaan</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Sulje muut välilehdet</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Sulje kaikki välilehdet</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Siirrä pääikkunaan</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>Tämän projektin editori avautuu tähän.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Päivitys saatavilla</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Avaa lataussivu</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Käytössäsi on uusin versio.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Jaa sähköpostilla</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Palaute</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Salli käyttöanalytiikka</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Salli virheraportit</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Pidä paikallista lokia</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>Loppuaika on ennen alkuaikaa.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Kirjoita alue muodossa ”00:00:01,500 - 00:00:03,000”.</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Verkko-osoitteita ei voi vielä lisätä: median lataus verkosta on vielä työn alla. Lataa tiedosto itse ja lisää se sitten tähän.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>Päivitysten tarkistus vaatii päivityssyötteen osoitteen, eikä sitä ole asetettu.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Palautteesi säilyy tällä tietokoneella alla olevassa tiedostossa. Mitään ei lähetetä, eikä kukaan vastaa; liitä tiedosto omaan raporttiisi, jos haluat jonkun lukevan sen.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Tallenna palaute</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Tallennetaan…</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Tallennettu tälle tietokoneelle</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>Puhujien tunnistus ei antanut millekään riville puhujaa; puhujaluettelo on ennallaan.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Päivityssyötteen osoite</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>Päivityssyöte tarvitsee https://-osoitteen.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Päivitysten tarkistus epäonnistui</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Vain https- ja sähköpostiosoitteet avataan.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>SMTP-portin on oltava välillä 1–65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>Avainnippu ei säilyttänyt salasanaa.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Tarkista päivitykset automaattisesti</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Tarkista saatavilla olevat päivitykset aina sovelluksen käynnistyessä.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Hae yt-dlp:n vianetsintätiedot</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Tarkista ympäristö</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Useimmille videoille täysi versio tarvitsee FFmpegin videon ja äänen yhdistämiseen. Asenna ffmpeg-paketti järjestelmäsi paketinhallinnalla.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Kopioi asennuskomento</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Ohjelmien ffmpeg, ffprobe ja deno on oltava samassa kansiossa: yt-dlp saa tämän kansion. deno on valinnainen.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Evästeet kannattaa asettaa evästetiedostolla, koska selaimen evästeiden lukeminen voi epäonnistua selaimen ollessa käynnissä ja pyytää avainnipun salasanaa.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube vaihtaa avoimien selainvälilehtien tilievästeitä usein: vie ne yksityisestä ikkunasta ja sulje ikkuna sen jälkeen.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp:tä ei ole asennettu</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Asenna se paketinhallinnalla tai aseta oman yt-dlp:si polku Mukautettu-tilassa (esimerkiksi: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>yt-dlp:tä ei voi suorittaa: tiedosto ei ole suoritettava</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp ei vastannut ajoissa</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Vain http- ja https-osoitteita voi ladata</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Anna ladattavan videon URL</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Lataustehtävä on jo aloitettu</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpegiä ei ole asennettu; asentamalla saat käyttöön kehittyneet muodot, kuten yhdistetyn videon ja äänen sekä MP4-muunnoksen.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Näyttää HTTP-liikenteen vianetsintätiedot, lähinnä evästeiden lähettämisen tarkistamiseksi. Evästeiden ja valtuutuksen arvot piilotetaan.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Muunna MP4:ksi</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Saatavilla olevat muodot</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Ei käytettävissä tässä järjestelmässä.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>Laitteella tehtävä käännös ei ole käytettävissä tällä tietokoneella. Valitse tälle projektille toinen käännösmoottori.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>Työpöytä kysyy, kun tallennus alkaa</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>Muiden sovellusten live-litterointi tallentaa näytön ja niiden äänen. X11:ssä näytön voi tallentaa kysymättä; Waylandissa työpöytä pyytää suostumustasi aina, kun tallennus alkaa.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>Live-litterointi voi tallentaa myös pelkän muiden sovellusten äänen ilman näyttöä. Tunnista tarkistaa, luovuttaako äänipalvelin sen.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Avaa oletussovelluksella</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Tiedostosta näytetään vain ensimmäiset %1.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Yksi tekstitys ohitettiin, koska sen aikariviä ei voitu lukea (rivi %1). Muut tekstitykset tuotiin.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Tekstitysten asetukset (sijainti, koko, tasaus) jätettiin pois, koska rivit eivät säilytä niitä: %1 (rivit %2). Tekstitysten teksti ja ajat tuotiin.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Tekstityksiä ohitettiin, koska niiden aikarivejä ei voitu lukea: %1 (rivit %2). Muut tekstitykset tuotiin.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Järjestelmän puheentunnistin (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Järjestelmän puheentunnistimen mallit</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Kielelle %1 ei ole asennettu järjestelmän puheentunnistimen mallia. Lisää se asentamalla Debian-paketti %2.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>Järjestelmän puheentunnistimella ei ole mallia kielelle %1; vain kieliä, joiden malli on asennettu, voi käyttää.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Verkkoa ei tarvita: järjestelmän puheentunnistin (pocketsphinx) ja sen englannin malli on asennettu.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Käytä järjestelmän puheentunnistinta</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Lisää jo olemassa oleva whisper.cpp-mallitiedosto (.bin): Asetukset › Mallit › WhisperCPP › Paikallinen › Lisää (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Leikkauskohdat</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>valmista tiedostoa ei voi lukea (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>valmiin tiedoston kesto on %1 eikä %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>Vientiä ei voi tallentaa sen lähdemedian päälle (”%1”). Valitse toinen nimi.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Tällä työpöydällä ei ole tekstin jakovalikkoa: kopioi rivit (Ctrl+C) ja liitä ne sinne, minne ne kuuluvat.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>Live-litterointi moottorilla %1 ei ole käytettävissä tällä tietokoneella.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Live-mallia ei voitu ladata: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>Mallitiedosto %1 kansiossa %2 puuttuu tai on vioittunut.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>Tallennus ei voinut alkaa: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>Tallennus pysähtyi: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Mikään äänipalvelin ei vastannut: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>Äänipalvelin lakkasi vastaamasta.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>Syöttölaite %1 ei ole kytkettynä.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>Syöttölaite %1 ei ole enää käytettävissä.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Tallennustiedostoa ei voitu kirjoittaa: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>Levy on täynnä, joten tallennus pysähtyi. Siihen asti tallennettu on tallessa kansiossa %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Tallennus katkesi, kun ohjelma viimeksi päättyi. Sen tallentama sisältö palautettiin ja säilytettiin: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>Reaaliaikapalvelu ei ollut valmis ajoissa, joten tallennus pysäytettiin.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>Reaaliaikapalvelu sulki yhteyden.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>Rivejä muutettiin editorin ulkopuolella, joten sen kumoamishistoria alkaa tästä alusta.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Jokainen tekstitys menee riville, jolla on sen alku- ja loppuaika:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Jokainen tekstitys menee numeronsa mukaiselle riville, taulukon ylälaidasta laskien:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Rivi %1 (%2): ”%3” muuttuu muotoon ”%4”</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>Tekstityksellä %1 (%2) ei ole minkään rivin aikoja, joten se jätetään pois.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>Tekstitykselle %1 (%2) ei ole sen numeroista riviä, joten se jätetään pois.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… ja %1 muuta</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Vielä ei ole mitään kumottavaa.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>Reaaliaikapalvelulle ei voitu antaa järjestelmäkehotetta, joten tallennus pysäytettiin: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 ei toista ääntä: kaikki ohjelmat tallennetaan.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>Ohjelma %1 ei ole käynnissä.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>Ohjelma %1 sulkeutui.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>Avainsanahälytyksen sähköpostia ei voitu lähettää: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Tämä sähköpostiosoite ei kelpaa: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>Tallennettava ikkuna suljettiin.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>Tallennettavan ikkunan koko muuttui.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>Näytön jakaminen päättyi: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>Jaettu näyttö ei lähetä kuvaa.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>Näytön jakamisesta kieltäydyttiin.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>Näytön jakaminen estettiin: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Mikään näytönjakopalvelu ei vastaa tällä työpöydällä.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>Näytönjakopalvelu ei vastannut ajoissa.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>Näytönjakopalvelu ei myöntänyt yhtään näyttöä.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Valitse uudelleen</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Viimeksi jaettu: koko näyttö</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Viimeksi jaettu: ikkuna</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>Työpöytä kysyy alussa, mitä jaetaan.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>Tallennettava näyttö ei ole enää kytkettynä.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>Tallennettavalla ikkunalla ei ole kokoa.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>Tallennettava ikkuna on näytön ulkopuolella.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Näyttöä ei voi tallentaa: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>Ääniraitoja ei voitu miksata, joten tallennus pitää ne erillään: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Anna reaaliaikapalvelun avain.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>Reaaliaikapalvelu ei ollut valmis ajoissa.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Tämä käännösmoottori ei voi toimia täällä. Valitse tälle projektille toinen käännösmoottori.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>Äänipalvelin luovuttaa muiden sovellusten äänen: live-litterointi voi tallentaa sen.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Luettu merkistönä %1: tiedosto ei kerro merkistöään.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Mikään merkistö ei lue tämän tiedoston jokaista tavua, joten sen tekstiä ei tunneta.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Joillekin merkeille ei ole paikkaa merkistössä %1, joten tiedosto tallennettiin UTF-8-muodossa.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>Tiedostopäätteelle ”%1” ei ole tekstitysmuotoa</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>Tekstityksen numero rivillä %1 ei ole kokonaisluku</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Lukukelvoton aikarivi rivillä %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Lukukelvoton aikarivi tiedoston lopussa</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>Tekstitys päättyy ennen alkuaan rivillä %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>Tekstitys päättyy ennen alkuaan tiedoston lopussa</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Tekstitys ilman aikaa tai tekstiä rivillä %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Tekstitys ilman aikaa tai tekstiä tiedoston lopussa</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Tekstitys ilman tekstiä kohdassa %1</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>Ei tämän muodon tekstitystiedosto</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Tämä .sub-tiedosto sisältää tekstityskuvia (VobSub), ei tekstiä; vain tekstimuotoiset tekstitykset voi lukea</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>Tekstitystiedosto päättyy kesken tekstityksen</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>Teksti ei ole kelvollista valitussa merkistökoodauksessa</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Tällä tekstitysmuodolla ei ole tekstimuotoa</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Tätä tekstitysmuotoa voi vain lukea</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>SRT-pohja</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Teksti puhujineen</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Alkuperäinen koko</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Livetranskriptiolla (%1) ei ole vielä mallia. Valitse malli kohdasta ”%2” live-asetusten osiosta ”%3”.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Livetranskriptiolla (%1) ei ole vielä kieltä. Valitse kieli kohdasta ”%2” live-asetusten osiosta ”%3”.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>Avainnippu ei vastaa: tallennettuja avaimia (käännös-, litterointi-, sähköposti- ja LLM-palveluiden) ei voi nyt lukea eikä tallentaa. Jos se kysyy salasanaansa, anna se; muuten käynnistä avainnippu uudelleen tai kirjaudu uudelleen sisään. Sitä kysytään uudelleen muutaman sekunnin kuluttua.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>Reaaliaikapalvelu hylkäsi avaimen (%1). Tarkista avain reaaliaika-asetuksista.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>Reaaliaikapalvelu sulki yhteyden: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>Reaaliaikapalvelu hylkäsi yhteyden (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>Reaaliaikapalvelu sulki yhteyden ennen kuin se avautui. Tarkista avain ja osoite reaaliaika-asetuksista.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>Yhteys reaaliaikapalveluun epäonnistui: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>Reaaliaikapalvelu lähetti viestin, joka ei ole tekstiä.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>Yhteys reaaliaikapalveluun katkesi.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>Reaaliaikapalvelu lähetti viestin, jota ei voitu lukea: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>Yhteys reaaliaikapalveluun on päättynyt.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>Tapahtumaa ei voitu kirjoittaa: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>Yhteys reaaliaikapalveluun ei ole auki.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>Enintään 200 pikselin korkuisia ikkunoita ei näytetä (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>Yhtään ohjelman %1 ikkunaa ei voi tallentaa: enintään 200 pikselin korkuiset ikkunat jätetään pois. Suurenna jotakin tai tallenna näyttö.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>Ohjelma %1 ei näytä tallennettavaa ikkunaa. Avaa ikkuna tai tallenna näyttö.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>Tiedoston ”%1” automaattinen vienti ei käynnistynyt: valitse vientikansio sen automaatioasetuksista.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>Tiedoston ”%1” automaattinen vienti ei käynnistynyt: sen vientikansioon %2 ei päästä.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>Tiedoston ”%1” automaattinen vienti ei käynnistynyt: valitse vietävät muodot sen automaatioasetuksista.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Vakio</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>koontiversio</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Toivottavasti tämä parantaa tuottavuuttasi.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Poista täytesanat</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Yhdistä rivit lauseiksi</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Puhujien nimet isoilla kirjaimilla</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Sarakkeet</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Kääntämättömät rivit</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Käännä kaikki rivit</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Edellinen kohtaus</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Seuraava kohtaus</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Näytä käännös</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Aaltomuodon asetukset</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Esikatselu taulukon vasemmalla</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Esikatselu taulukon oikealla</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Asema</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Symbolinen linkki</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Kansio:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Tiedostonimi:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Tiedostotyyppi:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Eteenpäin</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Yläkansio</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Luo uusi kansio</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Uusi kansio</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Luettelonäkymä</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Yksityiskohtainen näkymä</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Muokattu</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Tietokone</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Valitse</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Kansio:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Viimeisimmät sijainnit</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Näytä piilotiedostot</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Hylkää</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Jokainen pala sisältää täsmälleen alueensa ruudut: vain ruudut leikkauskohdasta seuraavaan avainruutuun ja muutama ruutu ennen palan loppua koodataan, loput kopioidaan sellaisinaan (media, jota ei voi kopioida näin, koodataan kokonaan).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>Kuva koodattiin muotoon %1: lähteen kuvalle ei ole asennettu kooderia.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>Tiedoston koko on nyt %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>Tiedosto on nyt %1 pitkä, %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Tiedosto muuttui sen jälkeen, kun projekti tehtiin siitä: projektissa on se, mitä tiedostossa oli aiemmin. Lisää tiedosto uudelleen saadaksesi projektin tiedostosta sellaisena kuin se nyt on.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Tiedosto lyheni sen jälkeen, kun projekti tehtiin siitä: projektissa on se, mitä tiedostossa oli aiemmin. Lisää tiedosto uudelleen saadaksesi projektin tiedostosta sellaisena kuin se nyt on.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon on sulkeutumassa, joten mitään ei avattu. Käynnistä se uudelleen, kun se on sulkeutunut.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>Avainnippu ei säilyttänyt avainta, joten sitä ei ole tallennettu.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>Tämä on tiedosto, josta projekti ”%1” tehtiin.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>”%1” on jo olemassa. Haluatko korvata sen?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>Nämä tiedostot ovat jo olemassa:
%1
Haluatko korvata ne?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (ei lue tätä tiedostoa)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Luettu merkistönä %1, muokattu</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Lue uudelleen</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>Tiedoston %1 rivejä on muutettu sen lukemisen jälkeen. Uudelleen lukeminen merkistönä %2 tekee rivit uudestaan; muutetut rivit säilyvät versiona ”%3”.</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>Tiedostoa %1 ei voi lukea merkistönä %2: osa sen tavuista ei ole siinä tekstiä.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Luettu merkistönä %1 valinnan mukaan.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Luettu merkistönä %1: tiedosto ei kerro merkistöään. Projektin valikon ”Avaa uudelleen merkistöllä” lukee sen toisella.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Avaa uudelleen merkistöllä…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Mitään ei korvattu: mikään näytetty rivi ei sisällä tekstiä ”%1”.</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>Tiedosto on tyhjä: siinä ei ole tekstityksiä.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Tiedostosta ei voitu lukea tekstitystä: siinä ei ole ajastettuja tekstityksiä.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Ei lisätty, koska projekti tehdään vain ääni- ja videotiedostoista sekä SRT- ja FCPXML-tekstitystiedostoista:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>kansioon ”%1” ei voi kirjoittaa (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>Klippiä ei voitu tehdä.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>Soitin ei voi näyttää tekstityksiä: niiden tiedostoa ei voitu kirjoittaa. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>Viimeisin ajo katkesi, kun ohjelma päättyi. Käynnistä se, niin se ajetaan uudelleen.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>Viimeisin suoritus keskeytyi, kun ohjelma sulkeutui; sen tallentamat rivit säilyvät. Käynnistä se jatkaaksesi siitä, mihin se jäi.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>Tilannekuvaa ei tehty: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>Muutostasi ei tallennettu: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Tämä tiedosto lisättiin projektiksi ja odottaa sitä: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>Nämä tiedostot lisättiin projekteiksi, ja ne odottavat sitä: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>Tiedostoa ei voi tallentaa projektin ”%2” median päälle (”%1”). Valitse toinen nimi.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>Osoitteen palvelin torjui yhteyden.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>Osoitteen palvelimen nimeä ei tunneta: tarkista osoite ja verkko.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>Palvelin ei vastannut ajoissa.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>Osoitteen sivua ei ole (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>Palvelin ei salli tämän sivun lukemista.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>Lataaja ei löydä tästä osoitteesta mediaa.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>Latausohjelma ei voinut noutaa tämän osoitteen mediaa; sen vastaus on latauslokissa.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>Latausohjelma päättyi ilman nimeämäänsä tiedostoa: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Taulukon ja merkkijonon haku (first, last, count, indeksin mukaan)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>Ohjausmerkki ”+” säilyttää edeltävät välilyönnit.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>Ohjausmerkki ”-” poistaa seuraavat välilyönnit.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>where-lauseke suodattaa pois alkiot, joilla lauseke on epätosi.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>for-lohko asettaa silmukan sisällä käytettäviä muuttujia.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>tosi silmukan ensimmäisellä kierroksella</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>tosi silmukan viimeisellä kierroksella</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>silmukan nykyinen kierros (alkaen 1:stä)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>silmukan nykyinen kierros (alkaen 0:sta)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>silmukan kierrosten kokonaismäärä</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if tai ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>kommenteille, jotka eivät tule mallin tulosteeseen</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>Pikkukuvat on ensin luotava tekstityseditorissa</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Malli %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Keskitaso</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>SRT-muoto</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n projekti</numerusform><numerusform>%n projektia</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>Avataanko %n editori?</numerusform><numerusform>Avataanko %n editoria?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n rivi</numerusform><numerusform>%n riviä</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n pala</numerusform><numerusform>%n palaa</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n kohde</numerusform><numerusform>%n kohdetta</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n malli</numerusform><numerusform>%n mallia</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Vieritä viimeiselle riville</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Pienennä</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Suurenna</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Näytä tai piilota toiston säätimet</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Lataus osoitteesta %1 estettiin: vain https-osoitteet ovat sallittuja.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Mallitiedostoa ei voi kirjoittaa: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>Ladattu tiedosto on liian pieni (%1 tavua) ollakseen malli.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Mallitiedostoa ei voi lukea: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>Ladattu tiedosto on vioittunut: sen tarkistussumma ei vastaa julkaistua. Mitään ei korvattu.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>Ladattu tiedosto ei ole käyttökelpoinen malli: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Mallitiedostoa ei voi siirtää paikalleen: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>Mallin lataus katkesi.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>Mallipalvelin vastasi %1 osoitteelle %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>Mallipalvelin ohjasi latauksen toiseen osoitteeseen (%1), mikä ei ole sallittua.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Mallin lataus on kesken: %2 tavusta saapui %1.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>Mallin tiedostonimi ”%1” ei ole sallittu.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>Kohteelle %1 ei tunneta tarkistussummaa, joten sitä ei voi ladata turvallisesti.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>mallitiedostoa ei löydy</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>ei mallitiedosto (kansio tai erikoistiedosto)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>mallitiedosto on tyhjä (0 tavua)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>mallitiedostoa ei voi lukea (lupa evätty)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>ei GGUF-mallitiedosto</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>Pyyntö ei saanut dataa %1 sekuntiin ja se lopetettiin.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>Rooli ”%1” ei saanut vastausta %2 pyyntöön %n pyynnöstä: %3</numerusform><numerusform>Rooli ”%1” ei saanut vastausta %2 pyyntöön %n pyynnöstä: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>palvelu vastasi tyhjällä tekstillä</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>palvelun vastaus on %1 merkkiä pitkä %2 merkin tekstille</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>Muistiosta tulisi %1 merkkiä pitkä, enemmän kuin muistioon mahtuvat %2; se jätettiin ennalleen.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>Testin vastaus ei ole käännös: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Tämä video on koodattava kokonaan uudelleen (%1): siihen menee %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>%1-video</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>avoimet kuvaryhmät (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>kierretty kuva</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>lomiteltu kuva</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>harvinainen kuvamuoto</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>harvinainen profiili</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>%1-säiliö</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>tallennus toiseen tiedostotyyppiin</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>kuva ei ole ensimmäinen virta</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>noin %n min</numerusform><numerusform>noin %n min</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>noin %n s</numerusform><numerusform>noin %n s</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>Verkon mallilistaa ei voitu hakea: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>Verkon mallilistaa ei voitu lukea.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Deepgram-palvelu vastasi HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Vastausta ei kirjoitettu: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>Tiedoston ”%1” litterointi pysähtyi: %2. Jo kirjoitetut rivit säilyvät, ja sen voi käynnistää uudelleen.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Poistetaan projekteja…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Palautetaan projekteja alkutilaan…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>se ei ole tietokanta, jota tämä Quillonin versio osaa lukea</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Siirretään projekteja…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Lisätään projekteja jonoon…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Lisätään projekteja…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>Kansio ”%1” on vain luku -tilassa: siihen ei voi kirjoittaa mitään.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillonilla ei ole oikeutta kirjoittaa kansioon ”%1”.</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>”%1” on tiedosto, ei kansio.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>Kansiota ”%1” ei voitu luoda.</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Valitse kansio, johon QuickCut voi kirjoittaa.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Esiasetus ”%1” nimeää moottorin, jota tämä versio ei tunne; se jätettiin pois.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>Esiasetus ”%1” sisältää asetuksen, jota tämä versio ei tunne; se jätettiin pois.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Projekti ”%1” nimeää moottorin, jota tämä versio ei tunne; se jätettiin pois.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>Projekti ”%1” sisältää arvon, jota tämä versio ei tunne; se jätettiin pois.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>Odottaa, ei vielä lisätty (%1): %2. Ne lisätään heti, kun muutokset voidaan taas tallentaa.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>Projektin ”%1” rivillä on arvo, jota tämä versio ei tunne; se jätettiin pois editorista.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Pala %1, %2–%3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>Yhdistettyä videota ”%1” ei voitu tehdä.</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>Yhdistettyä ääntä ”%1” ei voitu tehdä.</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Nämä palat koodattiin uudelleen lähteen kopiota heikommalla laadulla, koska niiden leikkaus avainkuvista epäonnistui:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Tämä video on koodattava kokonaan (%1): jäljellä %2.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Tämä video on koodattava kokonaan (%1): jäljellä %2. Se etenee hitaammin kuin ensin arvioitiin (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Tämä video on koodattava kokonaan (%1): jäljellä %2. Se etenee nopeammin kuin ensin arvioitiin (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>esim.:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>tai</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>puhujan nimi</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Vieras</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Tämä on ensimmäinen puhuja.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – käännös (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Segmentit (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Litteraatti (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown &amp; pikkukuva</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML &amp; pikkukuva</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>Puhujasuodatin</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Projektiluettelo (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Projektiluettelo (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Lue tämä</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>voi
 voi--&gt; ei voi</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>Tekoäly</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Valitse ensin pohja: vientimuoto on ”Pohja”, mutta pohjaa ei ole valittu.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>Pohja ”%1” kirjoittaa yhden projektin rivit eikä käy läpi listaa ”projects”, joten strategia ”%2” ei kirjoittaisi yhtään projektia. Valitse pohja, joka käy läpi listan ”projects” (kuten ”Project Array Markdown”), tai toinen strategia.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>%n tiedosto kirjoitettu.</numerusform><numerusform>%n tiedostoa kirjoitettu.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n projektilla ei ole litterointia, ja se ohitettiin: %1.</numerusform><numerusform>%n projektilla ei ole litterointia, ja ne ohitettiin: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n poistettu rivi jätettiin pois SRT:stä.</numerusform><numerusform>%n poistettua riviä jätettiin pois SRT:stä.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n valvottu kansio</numerusform><numerusform>%n valvottua kansiota</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n projektiryhmä</numerusform><numerusform>%n projektiryhmää</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>Esiasetus ”%1” on poistettu. Sitä käyttäneet saavat tästä lähtien oletusasetukset: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Tämä rivi alkaa ennen kuin yllä oleva rivi päättyy.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n rivi siirtyisi ennen kohtaa 0:00 ja katkaistaisiin siihen.</numerusform><numerusform>%n riviä siirtyisi ennen kohtaa 0:00 ja katkaistaisiin siihen.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n rivillä ei jäisi kestoa.</numerusform><numerusform>%n rivillä ei jäisi kestoa.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n rivi alkaisi ennen kuin yllä oleva rivi päättyy.</numerusform><numerusform>%n riviä alkaisi ennen kuin yllä oleva rivi päättyy.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>Siirretäänkö rivit silti? Nämä rivit merkitään taulukkoon.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Tässä mediassa ei ole ääntä, joten aaltomuotoa ei ole.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>Projektilla ”%1” ei ole mediaa, josta tämän rivin voisi toistaa.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>palvelun litterointi on %1 merkkiä pitkä %2 sekunnin puheelle</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n live-tulosta ei kirjoitettu: %1</numerusform><numerusform>%n live-tulosta ei kirjoitettu: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n projekti otti asetukset kohteesta ”%1”.</numerusform><numerusform>%n projektia otti asetukset kohteesta ”%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n projekti otti latausmuodon, jossa on ”%1”.</numerusform><numerusform>%n projektia otti latausmuodon, jossa on ”%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n projektilla ei ole muotoa, jossa on ”%1”, ja se jätettiin ennalleen: %2.</numerusform><numerusform>%n projektilla ei ole muotoa, jossa on ”%1”, ja ne jätettiin ennalleen: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n projekti otti tekstityskielet ”%1”.</numerusform><numerusform>%n projektia otti tekstityskielet ”%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n projekti ladataan.</numerusform><numerusform>%n projektia ladataan.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n projekti oli jo ladattu ja ohitettiin: %1.</numerusform><numerusform>%n projektia oli jo ladattu ja ohitettiin: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>Lataaja hylkäsi %n projektin: %1.</numerusform><numerusform>Lataaja hylkäsi %n projektia: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n projekti poistui ajojonosta.</numerusform><numerusform>%n projektia poistui ajojonosta.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Hakusanaa ei ole asetettu, joten mitään projektia ei muutettu.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>Tämän median ääntä ei ole vielä purettu, joten aaltomuotoa ei ole: ääni puretaan, kun media litteroidaan.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Rivi %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>”%1” ottaa tekstin, ei %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>”%1” ottaa ajan millisekunteina, 0 tai enemmän, ei %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>”%1” ottaa luvun, ei %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>”%1” ottaa arvon true tai false, ei %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>”%1” ottaa luettelon tekstejä, ei %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>Rivi päättyisi (%1) ennen kuin se alkaa (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>”%1” olisi %2 merkkiä pitkä; rivillä saa tässä olla enintään %3.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>objekti</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>luettelo</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n rivi jäi ennalleen: skripti antoi sille arvoja, joita se ei voi sisältää.</numerusform><numerusform>%n riviä jäi ennalleen: skripti antoi niille arvoja, joita ne eivät voi sisältää.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>processAllRows-funktion lauseita ei kirjoitettu; sen %n rivi pysyy ennallaan.</numerusform><numerusform>processAllRows-funktion lauseita ei kirjoitettu; sen %n riviä pysyvät ennallaan.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… %n muu lokirivi jätettiin pois.</numerusform><numerusform>… %n muuta lokiriviä jätettiin pois.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>Odotetaan palvelun vastausta… %1 s</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>Sen rivit ovat jo kielellä %1: valitse toinen kohdekieli.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… ja %n muu.</numerusform><numerusform>… ja %n muuta.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Käännetyt projektit: %1/%2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Kääntämättä, ja miksi:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>Käännetään %n projektia…</numerusform><numerusform>Käännetään %n projektia…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>Yhdistetty tiedosto ”%1” kirjoitettiin kansioon ”%2”.</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n pala kirjoitettiin kansioon ”%1”.</numerusform><numerusform>%n palaa kirjoitettiin kansioon ”%1”.</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>Kansiossa ovat myös tiedostot, jotka QuickCut säilyttää tätä mediaa varten: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>%1: väri</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>Ei valvonnassa</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Ota käyttöön valvoaksesi tätä kansiota</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Mitään ei liitetty: tekstissä on %1 merkkiä, ja koodieditori ottaa kerralla enintään %2.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Aaltomuoto</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Rivi %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Siirrä rivin %1 alkua</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Siirrä rivin %1 loppua</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Värit ovat pois: yli 1 MiB:n tekstit näytetään ilman syntaksivärejä.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 ”%2”: sisältää arvon, jota tämä versio ei tunne, joten se jätettiin pois.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>Projektin ”%2” %1: sisältää arvon, jota tämä versio ei tunne, joten se jätettiin pois.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Sanakirjan merkintä</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Litterointiajo</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Äänen pätkä</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Mediamuoto</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Keskusteluviesti</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Rooli</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Vientipohja</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Keskustelukanava</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Yhteys kielimalliin</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Tallennettu haku</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Kumoamisvaihe</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Luku</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Tekstipaketti</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>Valvottu kansio</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>Tiedostoa ei löydy: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>Välimuistikansiota ei ole: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>Ei kansio: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>Istuntokansio on välimuistikansion ulkopuolella: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Virheellinen aikaväli: lopetusajan on oltava aloitusajan jälkeen</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Virheellinen aikaväli: aloitus- ja lopetusaika ovat samat</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[peruttu]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>Tiedostossa ei ole äänikanavaa</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Tuntematon virhe (ei paluukoodia)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Tuntematon ffmpeg-virhe</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Ääniraitoja ei löytynyt</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Äänipuskuria ei voi luoda</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Raidan indeksi on alueen ulkopuolella</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>lukeminen peruttiin</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>tiedosto ei vastannut %1 sekunnissa</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>FFmpeg-kirjastoja ei voitu ladata: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>ei tavallinen tiedosto</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>mediaa ei voi avata: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>ääntä ei voi purkaa</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>ääntä ei voi muuntaa</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>äänelle ei ole purkajaa</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>purkajaa ei voi avata</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>mediaa ei voi lukea</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>osassa ei ole kuvaa</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>tiedostoa ei voi luoda</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>kuvaa ei voi kuvata</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>parametrijoukkojen suodatinta ei voi luoda</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>ääntä ei voi kuvata</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>lukuja ei voi kopioida</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>tiedostoa ei voi kirjoittaa</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>kuvan parametrijoukkoja ei voi välittää</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>kohdetta %1 ei voi lukea</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>osan avainkuvaa ei löytynyt</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>osien yksiköt eroavat</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>lähteessä ei voi siirtyä</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>ääntä ei voi lukea</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>ei mitään yhdistettävää</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>äänitiedostoa ei voi luoda</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>virran kuvausta ei voi kopioida</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>äänitiedostoa ei voi kirjoittaa</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>äänitiedostoa ei voi aloittaa</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>lähdettä ei voi lukea</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>ääntä ei voi kirjoittaa</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>äänitiedostoa ei voi viimeistellä</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 ei ole asennettu</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>kooderia ei voi luoda</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>reunaosan tiedostoa ei voi luoda</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>kooderi hylkäsi reunaosan asetukset</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>reunaosan virtaa ei voi luoda</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>reunaosan virtaa ei voi kuvata</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>reunaosan tiedostoa ei voi kirjoittaa</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>reunaosan tiedostoa ei voi aloittaa</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>reunaosan kooderi hylkäsi kuvan</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>reunaosan kooderi epäonnistui lopussa</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>reunaosan kooderi epäonnistui</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>reunaosaa ei voi kirjoittaa</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>reunaosan tiedostoa ei voi viimeistellä</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>lähteen kuvalle ei ole purkajaa</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>purkajaa ei voi luoda</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>avainkuvaan ei voi siirtyä</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>lähdettä ei voi purkaa</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>avainkuvaa ei löytynyt</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>koodatussa osassa ei ole kuvaa</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>virran tunnus %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>profiili %1, taso %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>kooderin osa eroaa: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>sen reunaosaa ei koodattu</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg epäonnistui</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>kohtaustunnistuksen kynnys ei ole luku väliltä 0–1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>ei virtoja</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpegiä ei käynnistetty</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>kansiota %1 ei voi luoda</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>tiedostonimessä on rivinvaihto</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>Puheella ei ole näytteenottotaajuutta.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>Puhetta ei voitu uudelleennäytteistää.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Ei mitään luettavaa: valituissa riveissä ei ole tekstiä.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>Puheen tuottaminen puhuu espeak-ng:n kautta, joka ei löytänyt täältä äänidataa. Asenna paketti espeak-ng-data (esimerkiksi: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>puuttuu: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>ei kirjoitettavissa: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>ei 16-bittinen PCM-WAV: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Aaltomuodon tasotiedostoa ei voi lukea: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>Aaltomuodon ääntä ei voi lukea: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>Aaltomuodon ääni ei ole luettava WAV-tiedosto: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>Aaltomuodon ääni on katkennut: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>Aaltomuodon ääntä ei voitu analysoida.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>tiedosto on katkennut tai vioittunut</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>Aaltomuodon kuvaa ei voitu piirtää.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>Aaltomuoto peruttiin.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpegiä ei voitu käynnistää: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg ei voinut purkaa aaltomuodon ääntä (koodi %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Tiedoston nimeä ei voi lukea (ei kelvollista UTF-8:aa): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Ei oikeutta avata kansiota, jossa on: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>Ei tavallinen tiedosto: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Tiedostoon ei pääse: %1 (ei lukuoikeutta)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>Tiedosto on tyhjä: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>Ei mediatiedosto, tai tiedosto on vioittunut: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>Tiedostosta ei löytynyt ääniraitaa: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>Media päättyy liian aikaisin, vain %1 s / %2 s voitiin lukea; tiedosto on vioittunut tai keskeneräinen: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>Tiedosto ei vastannut ajoissa: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Ei lukuoikeutta: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Tulostekansiota ei löydy: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Tulostetiedostoa ei voitu luoda: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Pala %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Leikkauskohta %1 kohdassa %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Roolin nimi</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Keskustelun asetukset</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Lukitse malli</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Avaa mallin lukitus</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Lähetettävä viesti</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Soittolistan osoite</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Tuntematon (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Millään asennetulla ohjelmalla ei ole merkintää ”%1”.</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>tiedostossa ei ole raitaa</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>raidalle ei ole muistia</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>tiedostossa ei ole mediaa</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>ei AAC-kooderia</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>ei PCM-kooderia</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>ei pääsilmukkaa</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>ei vastausta ajoissa</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>yhteys torjuttiin</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>äänipalvelin esti pääsyn</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>äänilaitetta ei ole</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>Sähköpostipalvelin hylkäsi käyttäjätunnuksen tai salasanan</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Sähköpostipalvelimeen ei saatu suojattua yhteyttä (TLS)</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>Sähköpostipalvelin hylkäsi viestin, tai yhteys siihen katkesi</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>ei yksityistä väliaikaiskansiota</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>tiedosto on jo olemassa: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>kopiota ei voitu siirtää paikalleen: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>ei videokooderia %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>kuvalle ei ole muistia</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>ei äänikooderia %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>ruutua ei voi skaalata</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>yhdistetyssä tiedostossa on %1 ääniraitaa</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>yhdistetyssä tiedostossa ei ole kuvaa</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>yhdistetty tiedosto kestää %1 s eikä %2 s</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>ei 16-bittinen tai liukuluku-WAV-tiedosto</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Tuntematon sisältötyyppi: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Tuntematon kohdetyyppi: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Virheellinen luettelon arvo.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Funktion nimi puuttuu.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>avainta ei löydy</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>arvoa ei löydy</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>tyyppi ei täsmää</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>tiedot vahingoittuneet</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 kohdassa %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>viesti</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>kohdetta %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>arvo</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>Viesti on suurempi kuin %1 tavua.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>Viesti on sisäkkäinen yli %1 tason syvyydeltä.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>Viesti ei ole kelvollista JSONia.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>Luku ei ole kokonaisluku 64 bitin rajoissa.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Virheelliset base64-koodatut äänitiedot.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>Odotettiin: %1, löytyi: %2.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>Avaimella ”%1” ei ole arvoa.</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Avaimelle ”%1” odotettiin arvoa, löytyi null.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>kokonaisluku</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>luku</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>merkkijono</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>taulukko</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>totuusarvo</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>vastaus ei ole JSONia (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>vastaus ei ole luettelo (%1, koodi -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>vastauksessa ei ole käännöstä</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>vastausta ei voi lukea</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>merkkikiintiö on käytetty (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>vastauksessa ei ole kohtaa ”translations” (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>vastauksen käännöstä ei voi lukea</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>paikallisen palvelimen vastaus ei ole JSONia (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>paikallisen palvelimen vastauksessa ei ole kohtaa ”code”</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>paikallinen palvelin vastasi koodilla %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>paikallisen palvelimen vastauksessa ei ole käännöstä</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>vastaus on tyhjä (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>sivulla ei ole käännöstä (HTTP %1; suostumussivu tai muuttunut asettelu)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>malli ei vastannut mitään</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>pyyntö hylättiin (HTTP 403; tarkista avain ja osoite)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>palvelu hylkäsi pyynnön</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>palvelu hylkäsi pyynnön (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>koodi %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>päätepiste ei ole http- tai https-osoite (%1, koodi -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>avain lähetetään vain https-yhteydellä tai tälle tietokoneelle</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>tunnus lähetetään vain https-yhteydellä tai tälle tietokoneelle</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>osoitetta ei voi muodostaa</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>osoite ei ole http- tai https-osoite</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>valitulle isäntätyypille ei ole asetettu osoitetta</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>palvelun osoitetta ei voi käyttää</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>mallipohjaa ei voi muodostaa: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>ei vastausta</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>palvelin lähetti tyhjän vastauksen (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>palvelimen vastaus ei ole JSONia (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>sivun osoitetta ei voi muodostaa</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>vastauksessa ei ole kohtaa ”translatedText” (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>palvelimen osoitetta ”%1” ei voi käyttää</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Whisper-kontekstia ei voitu alustaa: %1, polku: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Muisti ei riitä Whisper-litterointiin</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Whisper-litterointi epäonnistui</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>ei %1-malli (väärä tunniste)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>otsake on katkennut</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>tensorin otsake on katkennut</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>tensorin otsake on sallitun alueen ulkopuolella</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>tensorilla on tuntematon alkiotyyppi</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>tensorilla on mahdoton muoto</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>tensorin tiedot ovat katkenneet</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>sanasto on katkennut</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>sanasto on sallitun alueen ulkopuolella</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>tiedostoa ei voi avata</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>hyperparametrit ovat sallitun alueen ulkopuolella</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>mel-suodattimet ovat katkenneet</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>mel-suodattimet ovat sallitun alueen ulkopuolella</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>mallitiedosto on liian pieni (%1 tavua), ehkä vahingoittunut</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params ei palauttanut mitään (malli voi olla vahingoittunut tai yhteensopimaton)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Parakeet-mallia ei voitu ladata: %1, polku: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>mel-suodattimet ovat katkenneet tai sallitun alueen ulkopuolella</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>ikkuna on katkennut tai sallitun alueen ulkopuolella</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>kestot ovat katkenneet</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>ei käyttökelpoinen Parakeet-malli (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>kansiossa %1 ei ole laskentataustaa</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>Parakeet-kirjasto hylkäsi mallin</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>Ääni on liian pitkä yhteen Parakeet-ajoon</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Parakeet-tunnistus epäonnistui</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>mallia ei voitu ladata: tässä koontiversiossa ei ole whisper.cpp-moottoria</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>mallia ei voitu ladata: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>QuickCutin esitarkistus epäonnistui: tulostiedosto puuttuu: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>QuickCutin osatiedosto puuttuu: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>kohdetta %1 ei voi lukea</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>ei 16-bittinen PCM-WAV-tiedosto: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>Äänijakson vienti epäonnistui (tila=4, viesti=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>AVAssetExportSessionia ei voitu luoda.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>kansiota %1 ei voi luoda</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>kohdetta %1 ei voi kirjoittaa</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>Äänijakson vienti valmistui, mutta tulostiedosto puuttuu: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>Kohdetta %1 ei voitu poistaa</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Word-asiakirjaa ei voitu luoda: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>arkistoa ei voi lukea takaisin</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Mediatiedostoon ei pääse.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>PDF-asiakirjaa ei voitu luoda.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>Kohdetta %1 ei voi lukea: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON on sisäkkäinen yli %1 tason syvyydeltä</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 on oltava kokonaisluku</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 on oltava kokonaisluku 0 tai suurempi</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 ei ole äärellinen luku</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>hakulauseke on tyhjä</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>hakulauseke on yli %1 merkkiä pitkä</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>virheellinen hakulauseke kohdassa %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>hakulausekkeen sovittaminen kestää liian kauan</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>Palvelu lähetti vastauksen ilman tietoja.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>Palvelu vastasi HTTP-tilalla %1.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>Palvelu vastasi HTTP-tilalla %1: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>Osa suoratoistetusta vastauksesta ei ole UTF-8-tekstiä, ja se hylättiin.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>Vastausta ei voitu lukea: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>Vastausta ei voitu lukea: %1 kohdassa ”%2”.</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>Pyyntöä ei voitu kirjoittaa: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Vastausvirhe (tila %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Purkuvirhe (tila %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Pyyntövirhe: kohteessa ”%1” ei ole palvelimen osoitetta</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Pyyntövirhe: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>kohteen %1 kansiota ei voi luoda</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>kohdetta %1 ei voi poistaa</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>päivityssyötteen osoite puuttuu</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>syöte ei mainitse yhtään versiota</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>sähköposti peruttiin</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>muisti loppui</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>sähköpostiohjelma ei käynnistynyt</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>liitettä %1 ei voi lukea</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>Reaaliaikapalvelun osoite ei ole kelvollinen osoite.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>Reaaliaikapalvelun osoitteen on käytettävä wss://-muotoa (ws:// vain tähän tietokoneeseen), jotta avainta ei koskaan lähetetä salaamattomana.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>Projektikansiota %1 ei voitu luoda.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>uudelleenohjaus osoitteeseen, joka ei ole http tai https, hylättiin</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>ajo peruttiin</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>ajo pysäytettiin</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>komentosarja pysäytettiin: se oli käynnissä yli %1 sekuntia</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>komentosarja pysäytettiin: sen muisti loppui (yli %1 Mt)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>komentosarja pysäytettiin: ajo peruttiin</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>leikepöydälle kirjoittaminen hylättiin: yli %1 kirjoitusta yhdessä ajossa</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>tiedostoon tallentaminen hylättiin: yli %1 tallennusikkunaa yhdessä ajossa</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>vastaus ei ole UTF-8-tekstiä</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>otsakkeen nimen on oltava tunnus eikä arvo saa katkaista riviä; sitä ei tallennettu</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>pyynnölle ei ole verkkoa</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>pyyntö ei voi odottaa säikeessä, joka sen tekee</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>rivi %1, sarake %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>rivi %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 ottaa rivien taulukon</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st ottaa rivin tai null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>Kohdetta %1 ei voitu lukea: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>leveyttä ”*” ei tueta</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>tarkkuutta ”*” ei tueta</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>yli %1 leveyttä ei tueta</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>yli %1 tarkkuutta ei tueta</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>muoto päättyy kesken muunnoksen</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>muunnosta ”%1” ei tueta</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>muodossa voi olla enintään %1 muunnosta</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: enintään %2 merkkiä</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>virheellinen muoto ”%1”: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>lainausmerkki kentässä, joka ei ole lainausmerkeissä, on kahdennettava.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>lainausmerkeissä olevalta kentältä puuttuu loppulainausmerkki.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>lainausmerkeissä olevan kentän jälkeen on tultava erotin tai rivinvaihto.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Rivi %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>malli ei ole käytettävissä</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon toistaa videota</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>ei Deepgram-projektin tunnus: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>kielen %1 puhemallia ei voi ladata</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>tunnistuksen kielioppia ei voi lukea</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>puheen dekooderi ei käynnisty</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>puheen dekooderi ei voi lukea ääntä</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>puheentunnistus tarvitsee 16 kHz:n monoääntä: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>Useimmat Deepgramin litterointivirheet johtuvat kielestä ja mallista, jotka eivät sovi yhteen. Käy osoitteessa %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>Mallin testi peruttiin.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>käyttäjä perui</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>hylätty (koodi %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>ei vastausta %1 sekunnissa</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>vastaus ei ole yksi JSON-objekti</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>vastaus ei ole JSON-objekti</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>vastauksessa ei ole viestiä</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>vastauksen viestillä ei ole sisältöä</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Poistaa täytesanat (&quot;um&quot;, &quot;uh&quot;, ...) jokaiselta riviltä. Rivi, jolla oli pelkkiä
täytesanoja, merkitään korjattavaksi eikä tyhjennetä huomaamatta.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Yhdistää rivit lauseiksi: jokaisen rivin teksti katkaistaan merkkien &quot;.&quot;, &quot;?&quot; ja
&quot;!&quot; jälkeen, ja jokaisesta lauseesta tulee oma rivinsä, jonka ajat otetaan
riveiltä, joista se on peräisin.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Muuttaa puhujan nimen isoiksi kirjaimiksi jokaisella rivillä, jolla nimi on.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>Yhteinen kirjasto, joka suoritetaan ennen jokaista käsittelijää. Sen apufunktiot
käyttävät vain ajoympäristön siltoja (console.log, qnLib, _http) ja
lodash-kirjastoa. Kaikki jaettu esitellään avainsanalla var tai function, jotta
käsittelijät näkevät sen.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Kirjoittaa kaikki argumentit lokiin yhdelle riville, oliot metodilla toString().</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Vie tekstin leikepöydälle.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Tarjoaa tekstin tallennettavaksi ehdotetulla tiedostonimellä.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Sanat, joilla ei ole merkitystä litteraatissa; ne tunnistetaan vain kokonaisina
sanoina kirjainkoosta riippumatta.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>Teksti ilman täytesanoja (ja niiden jälkeistä pilkkua), välilyönnit
siistittyinä.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>Teksti, jonka ensimmäinen kirjain on muutettu isoksi.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Lisää rivin numeron sen tekstin eteen: &quot;1. Hei&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Poistaa rivit, jotka kuvaavat vain ääntä: &quot;[musiikkia]&quot;, &quot;(aplodeja)&quot;, &quot;♪ ...
♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Rivittää pitkät rivit: rivi, joka on pidempi kuin maxLength merkkiä, katkaistaan
viimeisestä välilyönnistä ennen tätä pituutta, ja loput siirtyvät toiselle
tekstiriville.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Yhdistää rivit lauseiksi: rivien tekstit katkaistaan alla lueteltujen
loppumerkkien kohdalta, ja jokaisesta lauseesta tulee oma rivinsä, jonka ajat
otetaan riveiltä, joista se on peräisin.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Korvaa sanoja tai merkkejä kaikkialta: jokainen pari kertoo, mitä etsitään ja
mitä tilalle pannaan.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Poistaa täytesanan rivin alusta (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Aloittaa jokaisen rivin isolla kirjaimella.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Kopioi rivien tekstit leikepöydälle, kunkin omalle tekstirivilleen.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Kääntää jokaisen rivin toisen kielimallipalvelun kautta, joka käyttää yleistä
chat-completions-muotoa. Vaihda ensin osoite, malli ja avain oman palvelusi
tiedoiksi: alla olevat arvot ovat paikkamerkkejä eivätkä tavoita mitään
palvelua.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Merkitsee rivit, joilla kysytään jotain, jotta ne erottuvat taulukossa.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Tallentaa rivit aikoineen tekstitiedostoksi; tallennusikkuna kysyy sijainnin.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Jakaa useita lauseita sisältävät rivit yhdeksi riviksi lausetta kohden; rivin
aika jaetaan lauseiden pituuksien mukaan.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Sekvenssi Premiere Prolle (Final Cut Pro 7:n vaihto-XML): yksi tekstiklippi riviä kohden
yhdellä videoraidalla, projektin kuvataajuudella (25, jos sillä ei ole kuvataajuutta). Ajat
ovat kuvamääriä; 23.98, 29.97 ja 59.94 ovat timebase 24, 30 ja 60 ja ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Tekstitystiedosto Media Composerin SubCap-efektille (Avid DS -muoto), 25 kuvaa sekunnissa.
Aikakoodit lasketaan alkaen 00:00:00:00; jos sekvenssi alkaa kohdasta 10:00:00:00, aseta
start arvoon 900000 (sen kuvamäärä 25 fps:llä), kohdalle 01:00:00:00 arvoon 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Merkit Media Composerin Markers-ikkunaan (Import Markers): yksi merkki riviä kohden raidalla
V1, rivin ensimmäisessä kuvassa sekvenssin alusta laskien, rivin mittaisena, puhuja merkin
käyttäjänä ja teksti sen kommenttina. Kuvat lasketaan projektin kuvataajuudella (25, jos
sillä ei ole kuvataajuutta; 23.98, 29.97 ja 59.94 laskevat 24, 30 ja 60 aikakoodin sekuntia
kohden).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Useita projekteja yhdessä CSV:ssä: ”projects” sisältää jokaisen yhdessä viedyn projektin
(yhden, kun viedään yksi projekti); yksi tiedoston rivi riviä kohden, projektin nimi ensin.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Useita projekteja yhdessä Markdown-tekstissä: ”projects” sisältää jokaisen yhdessä viedyn
projektin (yhden, kun viedään yksi projekti), kukin omine riveineen.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha käännöksen kanssa: jokainen tapahtuma näyttää rivin tekstin ja sen
alla pienemmällä Translation-tyylillä sen käännöksen. Skriptin koko on videon koko
(1920 × 1080, jos projektilla ei ole kokoa).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: skriptin koko on videon koko (1920 × 1080, jos projektilla ei ole
kokoa), puhuja menee Name-kenttään, rivinvaihdoista tulee \N ja rivin kursiivista,
lihavoinnista ja fonttiväreistä ASS-ohituksia.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>Tekstitys-XML Flamelle ja Smokelle: yksi otsikko riviä kohden, projektin kuvataajuudella (25,
jos sillä ei ole kuvataajuutta; 23.98, 29.97 ja 59.94 laskevat 24, 30 ja 60 kuvaa aikakoodin
sekunnissa, non-drop-frame), aikakoodit alkaen 00:00:00:00. Rivinvaihto rivissä kirjoitetaan
muodossa &amp;#13;.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Komentotulkin skripti, joka lähettää jokaisen rivin verkkopalveluun curlilla lomakkeena, jonka
curl URL-koodaa. Jokainen teksti on yksinkertaisissa lainausmerkeissä, ja jokainen sen
heittomerkki kirjoitetaan muodossa &apos;\&apos;&apos;, jotta komentotulkki lukee tekstin sellaisenaan.
Vaihda URL palvelun osoitteeksi.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (ajastetun tekstin muoto, jota verkkosoittimet lukevat).
Ajat ovat median aikoja muodossa tunnit:minuutit:sekunnit.millisekunnit; rivin kursiivi,
lihavointi, alleviivaus ja yliviivaus ovat spaneja (ttml-suodin). Aseta xml:lang kieleksi.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Aikajanan merkit DaVinci Resolveen (Import &gt; Timeline Markers from EDL): yksi merkki riviä
kohden, rivin mittaisena, nimettynä sen puhujan ja tekstin mukaan. Aikakoodit ovat projektin
kuvataajuudella (25, jos sillä ei ole kuvataajuutta; 23.98, 29.97 ja 59.94 laskevat 24, 30 ja
60 kuvaa sekunnissa, non-drop-frame) ja alkavat kohdasta 01:00:00:00, uuden aikajanan alusta;
jos aikajana alkaa kohdasta 00:00:00:00, aseta startHours arvoon 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Puhujasuodin: SRT ilman yhden puhujan rivejä. Kirjoita puhujan nimi lainausmerkkeihin
merkinnän != jälkeen; lisää puhujia varten &quot;and st.speaker != ...&quot; kullekin nimelle. Jäljelle
jäävät rivit numeroidaan 1:stä alkaen.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 23.98 kuvaa sekunnissa (24000/1001). Jokainen aika on kokonainen määrä kuvia,
kirjoitettuna muodossa kuvat × 1001/24000s. Otsikoiden teksti on rivin teksti (esimerkkivalikon
käännösmuodot korvaavat sen käännöksellä tai tekstillä ja käännöksellä).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 24 kuvaa sekunnissa. Jokainen aika on kokonainen määrä kuvia,
kirjoitettuna muodossa kuvat × 1/24s. Otsikoiden teksti on rivin teksti (esimerkkivalikon
käännösmuodot korvaavat sen käännöksellä tai tekstillä ja käännöksellä).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 25 kuvaa sekunnissa. Jokainen aika on kokonainen määrä kuvia,
kirjoitettuna muodossa kuvat × 1/25s. Otsikoiden teksti on rivin teksti (esimerkkivalikon
käännösmuodot korvaavat sen käännöksellä tai tekstillä ja käännöksellä).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 29.97 kuvaa sekunnissa (30000/1001), non-drop-frame-aikakoodi. Jokainen aika on kokonainen määrä kuvia,
kirjoitettuna muodossa kuvat × 1001/30000s. Otsikoiden teksti on rivin teksti (esimerkkivalikon
käännösmuodot korvaavat sen käännöksellä tai tekstillä ja käännöksellä).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 30 kuvaa sekunnissa. Jokainen aika on kokonainen määrä kuvia,
kirjoitettuna muodossa kuvat × 1/30s. Otsikoiden teksti on rivin teksti (esimerkkivalikon
käännösmuodot korvaavat sen käännöksellä tai tekstillä ja käännöksellä).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 50 kuvaa sekunnissa. Jokainen aika on kokonainen määrä kuvia,
kirjoitettuna muodossa kuvat × 1/50s. Otsikoiden teksti on rivin teksti (esimerkkivalikon
käännösmuodot korvaavat sen käännöksellä tai tekstillä ja käännöksellä).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 59.94 kuvaa sekunnissa (60000/1001), non-drop-frame-aikakoodi. Jokainen aika on kokonainen määrä kuvia,
kirjoitettuna muodossa kuvat × 1001/60000s. Otsikoiden teksti on rivin teksti (esimerkkivalikon
käännösmuodot korvaavat sen käännöksellä tai tekstillä ja käännöksellä).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 60 kuvaa sekunnissa. Jokainen aika on kokonainen määrä kuvia,
kirjoitettuna muodossa kuvat × 1/60s. Otsikoiden teksti on rivin teksti (esimerkkivalikon
käännösmuodot korvaavat sen käännöksellä tai tekstillä ja käännöksellä).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Ajat ovat SMPTE-aikakoodeja (tunnit:minuutit:sekunnit:kuvat) projektin
kuvataajuudella, 25, jos sillä ei ole kuvataajuutta; 23.98, 29.97 ja 59.94 kirjoitetaan
arvoina 24, 30 ja 60 kertoimella 1000/1001. Rivin kursiivi, lihavointi, alleviivaus ja
yliviivaus ovat spaneja (ttml-suodin). Aseta xml:lang tekstitysten kieleksi.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: projekti ja yksi objekti riviä kohden, ajat millisekunteina ja tekstinä. Tekstit
koodataan JSON-merkkijonoiksi esc-suotimella, jonka koodaamaa heittomerkkiä JSON ei tarvitse,
joten sen jälkeinen replace kirjoittaa heittomerkin takaisin sellaisenaan.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Sanoitukset: yksi rivi kunkin rivin alkuun, [minuutit:sekunnit.sadasosat], minuuttien
laskenta jatkuu tunnin yli.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown, jossa rivit ovat taulukossa; tekstin pystyviiva koodataan ja rivinvaihdosta
tulee &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: taulu ja yksi INSERT riviä kohden yhdessä transaktiossa. Tekstit ovat standardin SQL:n
merkkijonoliteraaleja, jokainen heittomerkki kahdennettuna (SQLite, PostgreSQL). MySQL:lle
ilman NO_BACKSLASH_ESCAPES-tilaa lisää |replace:&quot;\&quot;,&quot;\\&quot; ennen jokaista |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot;,
jotta kenoviiva pysyy kenoviivana.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>Litteraatti kappaleina: uusi kappale, jonka alussa on puhuja ja aika, kun puhuja vaihtuu;
saman puhujan rivit jatkuvat yhdessä kappaleessa.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Ajat ovat median aikoja muodossa tunnit:minuutit:sekunnit.millisekunnit.
Käännös, jos rivillä on sellainen, on toinen rivi; rivin kursiivi, lihavointi, alleviivaus
ja yliviivaus ovat spaneja (ttml-suodin). Aseta xml:lang kieleksi.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>Rivit uusin ensin: suora litteraatti luetaan ylhäältä.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Jokainen rivi aikoineen ja sen käännös seuraavalla rivillä.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>Tekstiä muutettiin vastauksen ollessa tulossa, joten se säilyttää muutoksesi.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Ei tallennettu: %1. Teksti pysyy tässä ja tallennetaan heti, kun se on mahdollista.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Palauta sisäänrakennettu ”%1”</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Sisäänrakennetun tekstin palauttaminen korvaa editorissa olevan tekstin.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Mitään ei liitetty: rivillä olisi %1 merkkiä, ja tähän kenttään mahtuu enintään %2 merkin rivejä. Teksti on yhä leikepöydällä.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Mitään ei liitetty: leikepöydän %1 merkkiä tekisivät %2 merkin rivin, ja tämä kenttä ottaa enintään %3 merkin rivejä. Teksti on yhä leikepöydällä.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Mitään ei liitetty: %1 valittua merkkiä tekisivät %2 merkin rivin, ja tämä kenttä ottaa enintään %3 merkin rivejä. Ne ovat yhä valittuina paikallaan.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Mitään ei pudotettu: rivillä olisi %1 merkkiä, ja tähän kenttään mahtuu enintään %2 merkin rivejä.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>Tallennustiedosto nimettiin uudelleen nimelle %1 tallennuksen aikana; tallennus jatkui siihen, ja se näkyy luettelossa uudella nimellään.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>Tallennustiedosto siirrettiin roskakoriin tallennuksen aikana; se otettiin pois roskakorista, ja kaikki tallennettu on tiedostossa %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>Tallennustiedosto poistettiin tallennuksen aikana; kaikki tallennettu palautettiin tiedostoon %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>Tallennustiedosto poistettiin tallennuksen aikana, eikä tallennettua voitu palauttaa: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>Tallennustiedosto tyhjennettiin tai katkaistiin ohjelman ulkopuolella tallennuksen aikana, eikä siitä voi enää toistaa mitään; tiedostoa ei säilytetty.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>Tallennustiedosto %1 tyhjennettiin tai katkaistiin ohjelman ulkopuolella tallennuksen aikana: sitä ennen kirjoitettu on menetetty, ja loput toistettavissa oleva säilytettiin.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>Tiedosto %1 tyhjennettiin tai katkaistiin ohjelman ulkopuolella: sen %3 on jäljellä %2, joten sitä ei toisteta, muunneta eikä yhdistetä.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>Tiedostoon %1 purettava ääni tyhjennettiin tai katkaistiin ohjelman ulkopuolella, joten sitä ei säilytetty.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Pysäytetty ennen vuoroaan.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Pysäytetty kääntämisen aikana.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Erän käännös pysäytetty</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Kaikki projektit käännettiin</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Yhtään projektia ei käännetty</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Joitakin projekteja ei käännetty</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Käännetty:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 olisi tyhjä: rivi poistetaan merkinnällään, ei tyhjällä tekstillä.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow palautti %1, joka ei ole rivi, rivien luettelo eikä tyhjä.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>processRow’n palauttaman luettelon kohde %1 on %2, ei rivi: luettelo jätettiin pois.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(rivillä oli yhteensä %1 merkkiä)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>Ensimmäiset %1 riviä epäonnistuivat kaikki, joten enempää rivejä ei lähetetty.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Pysäytetty ennen kuin palvelu vastasi.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>Palvelu lähetti %n vastauksen, jossa ei ollut mitään näytettävää.</numerusform><numerusform>Palvelu lähetti %n vastausta, joissa ei ollut mitään näytettävää.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Erälataus</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>Projektien poisto</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>Projektien palautus</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>Projektien siirto ryhmään</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Aloita uudelleen</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 keskeytyi, kun ohjelma päättyi: %2/%3 projektia valmistui.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Kesken: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>Siirretty ryhmään ”%1”.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Tämän rivin ääntä ei voitu toistaa: sen äänitiedostoa ei voitu lukea.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Tämän rivin ääntä ei voitu toistaa: mikään äänilähtö ei toimi tässä tietokoneessa.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>Ajan siirto vei tämän rivin ennen kohtaa 0:00, ja se katkaistiin siihen.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>Korvataanko muiden valittujen projektien asetukset projektin ”%1” asetuksilla?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>Median tiedot ovat vioittuneet tai muodossa, jota ei voi lukea</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>Media päättyy odotettua aiemmin</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>Asennettu FFmpeg ei osaa käsitellä tätä muotoa tai koodekkia</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>Mediassa ei ole tällaista raitaa</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>Palvelin kieltäytyi mediasta tai ei voinut lähettää sitä</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg pysähtyi virheeseen; ohjelman loki sisältää sen alkuperäisen viestin</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Näytettävät kielet</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Ei äänipalvelinta, josta nauhoittaa</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>Odottaa, ei vielä valmisteltu (%1): %2. Ne valmistellaan heti, kun tilaa on taas.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Tätä kansiota valvotaan jo: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Tämä kansio on jo valvotun kansion sisällä: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Tämä kansio sisältää jo valvotun kansion: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>Valvottu kansio %1 on poissa: sitä valvotaan taas heti, kun se palaa.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>Valvottu kansio %1 on palannut, ja sitä valvotaan taas.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>Mediatiedosto %1 on muuttunut sen äänen purkamisen jälkeen: ääni puretaan uudelleen.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>Tiedostosta %1 purettu ääni puuttuu tai on vioittunut: se puretaan uudelleen mediatiedostosta.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>On jo projekti, ei lisätty uudelleen: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>Nimetty uudelleen valvotussa kansiossa, sen projekti seuraa: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Ei käynnistetty, ei odota suoritusta (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>Kirjoittamaasi ei ole vielä tallennettu</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Ei tallennettu: %1. Se odottaa ja tallennetaan heti kun mahdollista, ellet hylkää sitä.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Ei tallennettu: %1. Lopettaminen nyt hylkää sen; odottamaan jätettynä se tallennetaan heti kun mahdollista.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Jätä odottamaan</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Hylkää ja lopeta</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon ei voinut lukea näitä tiedostoja ja säilytti jokaisen koskemattomana uudella nimellä sen vieressä:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (sitä ei voitu siirtää syrjään, joten se jätettiin ennalleen)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon käynnistyy vakioasetuksillaan; projektisi säilyvät.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Quillonin asetustiedostoa ei löytynyt, joten Quillon käynnistyy vakioasetuksillaan; projektisi säilyvät: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Näitä asetuksia käytti viimeksi Quillonin uudempi versio (koontiversio %1; tämä on koontiversio %2), jonka tietoja tämä versio ei ehkä lue oikein. Mitään ei muutettu. Käynnistä uudempi versio uudelleen tai siirrä asetustiedosto syrjään: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Quillonin asetuksia ei voi tallentaa kohteeseen %1, joten nyt tehdyt muutokset ovat voimassa vain siihen asti, kun Quillon suljetaan.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Joidenkin rivien puhuminen kestää pidempään kuin niiden aika, joten niiden jälkeinen puhe alkaa enintään %1 s riviään myöhemmin.</translation>
    </message>
</context>
</TS>
