<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Impossible d’écrire le WAV de diarisation de :</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Impossible là où se trouve le focus clavier</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>La liste des projets reste dans la fenêtre principale : choisissez l’onglet d’un projet pour le déplacer dans sa propre fenêtre</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Les groupes de projets sont désactivés dans les préférences</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Cet onglet est affiché</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Aucune page web du produit n’est définie</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Téléchargement du modèle terminé</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Touchez pour tester une courte démo, durée</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>État</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Erreur système : impossible d’obtenir le dossier de support du système.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Test terminé, durée totale :</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Durée totale de conversion</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>Impossible d’accéder au fichier média.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>L’extraction du média en WAV a échoué.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Créé le</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Veuillez sélectionner des lignes.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Veuillez d’abord choisir le mode de traitement (modèle).</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>Le traitement (transcription) du projet doit avoir commencé avant de pouvoir ouvrir son éditeur.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Certaines entrées du dictionnaire ont été ignorées : %1. Leur correspondance a pris trop de temps ou leur remplacement a échoué, ces lignes sont donc restées inchangées ; les autres entrées ont été appliquées.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>« %1 » sur %2 lignes</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>« %1 » sur 1 ligne</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Ce motif ne se compile pas (%1), l’entrée ne remplace donc rien.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Application du dictionnaire…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Rendu du gabarit…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>Fichier audio non extrait.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Initialisation du modèle</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Prétraitement</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Non défini</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Canal audio</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Copié</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Sous-titre</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Locuteur</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Taille des sous-titres</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Chargement du média…</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Arrêt…</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Aucune ligne à traduire.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Non traduit : %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Lignes non traduites : %1. Elles gardent leur texte précédent. Première raison : %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Lignes non traduites : %1. Elles gardent leur traduction précédente. Première raison : %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Lignes non traduites : %1. Elles restent non traduites. Première raison : %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Lignes non traduites : %1. Celles qui avaient une traduction la gardent (%2) ; les autres restent non traduites. Première raison : %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Lancer le lot</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Module</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Autorisation d’enregistrement de l’écran requise</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Framework Whisper non initialisé.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Erreur de format de temps du sous-titre.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Utilisez la barre d’espace pour lire ou mettre en pause.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Veuillez d’abord définir la clé API Google Traduction dans les préférences.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Veuillez choisir une langue.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Sous-titre de l’éditeur</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Style des sous-titres</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>Micro</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>Fusion terminée</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Défilement auto</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>L’enregistrement nécessite l’accès au micro. Autorisez-le dans les paramètres du système.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Fusion…</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Marge</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Annuler l’export</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>L’export a été arrêté.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>La fusion des fichiers audio a échoué.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>Aucune ligne sélectionnée dans le tableau.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Exporter le média des lignes sélectionnées</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Couper la plage des lignes sélectionnées en un nouveau clip.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Marquer</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Afficher le fichier média dans le gestionnaire de fichiers</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Veuillez d’abord définir la clé d’abonnement et le point de terminaison de Microsoft Translator dans les préférences.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>Le clip audio du sous-titre n’existe pas :</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Télécharger les clips audio sélectionnés</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Multilingue</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>Le projet de flux n’a pas de fichier audio extrait.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Projet inaccessible.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Créer un instantané des sous-titres du projet actuel</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Nom de l’instantané</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>L’écart entre le début et la fin de la ligne est inférieur à 1 ms.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Lignes sélectionnées</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>Processeur JavaScript</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Lignes modifiées</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Ajuster</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Tous les sous-titres</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Fusionner les répétitions</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Fusionner en une ligne les sous-titres identiques de lignes consécutives.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Fusionné</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Aucune ligne à fusionner.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Basculer entre fenêtre normale et onglet de la fenêtre principale</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>En onglet</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Veuillez d’abord configurer le moteur de traduction dans les préférences.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Retranscrire</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Reporter</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Reporter le résultat de transcription actuel dans l’instantané source.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>L’instantané source est</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Export par lot</translation>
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
        <translation>Segments de découpe</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Aucun segment coché. Cochez d’abord les segments à garder.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Équilibré</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Réduire les répétitions</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Veuillez d’abord saisir la clé API Deepgram.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>API Deepgram distante</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Diarisation</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Traduction en cours</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Plein écran (ou double toucher)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>Envoi du courriel…</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Format du style des sous-titres</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Modifier les temps par lot</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Création du masque vidéo…</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>Le fichier a grandi après la création de ce projet : le projet n’en contient qu’une partie. Ajoutez à nouveau le fichier pour un projet complet.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>Le projet n’existe pas.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Résultat pyannote remplacé</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Effacer les locuteurs</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Impossible d’obtenir l’autorisation d’accès au fichier.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Il semble que vous rencontriez un problème d’autorisation d’accès aux fichiers. Ajoutez à nouveau le fichier média ou corrigez-le dans la fenêtre d’accès aux fichiers.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Mot-clé trouvé</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Langues mélangées</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Invite système</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM en cours</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>L’hôte n’est pas valide.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Renforcer les dialogues</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Film / anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Groupe de dictionnaires</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Veuillez d’abord installer un modèle de langue.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>En transcription en temps réel, cet instantané vide permet de commencer une nouvelle partie de la transcription sans arrêter l’enregistrement.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Autoriser la traduction partielle d’une phrase avant qu’elle soit terminée. La traduction apparaît plus tôt mais peut changer au fil de la phrase.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Exporter les lignes sélectionnées au format SRT dans le presse-papiers.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Fusionner selon la ponctuation finale</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Fusionner automatiquement selon la ponctuation finale : les lignes qui ne terminent pas une phrase sont jointes aux suivantes.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>Copier l’URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Sélection de flux par lot</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Saisissez le mot-clé préfixe pour la sélection automatique du format de téléchargement par lot (par exemple « mp4 » ou « 720p »).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Supprimer cet instantané</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Toutes les lignes</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Reformater selon la ponctuation</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Partiel</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Ouvrir rapidement le projet de flux dans une petite fenêtre</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>Le serveur de son (PulseAudio ou PipeWire) est injoignable, aucun micro ne peut donc être enregistré. Démarrez-le pour votre utilisateur, puis réessayez.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>Le service de capture d’écran du bureau a refusé de partager l’écran, ou aucun portail de bureau ne répond. Autorisez le partage lorsque le bureau le demande, ou installez xdg-desktop-portal avec le portail de votre bureau.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>Impossible d’accéder au fichier du modèle.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Récupération des modèles…</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Impossible de tester deux modèles en même temps. Attendez la fin du test précédent.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Impossible de télécharger deux modèles en même temps. Attendez la fin du téléchargement en cours.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Contenu en mode texte</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Nouvel instantané</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Police personnalisée</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>Le projet n’a pas encore de données de transcription. Transcrivez-le d’abord.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Veuillez choisir un périphérique d’entrée audio.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>Options des langues CJK</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Notes du projet : notez ici temporairement des informations sur ce projet. Les notes sont enregistrées automatiquement.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Si votre texte original ou votre traduction contient des caractères chinois, japonais ou coréens, activez ceci pour que les lignes soient coupées et espacées correctement.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Renvoyer à la ligne</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>Fichiers audio impossibles à extraire des projets texte (SRT ou FCPXML).</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>La retranscription découpe automatiquement l’audio original à la plage sélectionnée et ne transcrit que cette partie ; les nouvelles lignes remplacent les lignes sélectionnées.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Il suffit de sélectionner une occurrence d’une phrase répétée et de retranscrire la plage autour ; le modèle retrouve généralement la parole manquante.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Si l’audio contient plusieurs langues en transcription en temps réel, choisissez un modèle multilingue et réglez la langue sur la détection automatique.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Correction auto des tirets</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Sépare automatiquement les lignes de transcription commençant par un tiret en une ligne par locuteur.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Alignement des sous-titres par lot, veuillez patienter…</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Lire le segment</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Correction orthographique</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Exporter en vidéo ou GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Activer / désactiver</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Mémo du projet</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Veuillez d’abord saisir les informations clés à fournir à l’IA.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Diarisation en cours…</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Outils</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Veuillez d’abord créer un point de terminaison API pour se connecter au service LLM.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>Fichiers texte structurés</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Activer le dictionnaire</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Original + traduction</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Timecode</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Impossible d’initialiser le client Ollama.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Préréglage de modèle</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Dernier</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>Le projet actuel contient beaucoup de lignes. Un nouvel instantané pour chaque nouvelle partie de l’enregistrement garde l’éditeur rapide.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Détecter</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Afficher la barre latérale des groupes de projets (recommandé avec de nombreux projets).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Tous les projets</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Échelle de police</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Interligne</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Fenêtre d’aperçu flottante</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>Flux</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>Audio seul</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Transcription en direct</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Gabarit personnalisé</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>Le modèle n’existe pas.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>Sous macOS 26 et versions ultérieures, vous pouvez utiliser les modèles vocaux intégrés sur l’appareil, sans téléchargement.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Compris, ne plus afficher ce message</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Synthèse vocale</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>Fichier cloud non téléchargé.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Exporter vers Obsidian…</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Exporter vers Obsidian (dernier)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Exporter en MP4 audio…</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Exporter en fichier vidéo MP4 audio seul, avec une image noire et les sous-titres en piste séparée.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Exporter en MP4 audio (dernier)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Plus de sauts de ligne</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>Dans le menu d’enregistrement rapide de la barre d’état, vous pouvez n’afficher que les projets en direct marqués.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Réglages du dictionnaire</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Gestion des modèles</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Activer Flash Attention peut accélérer nettement la transcription sur le matériel compatible.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Ouvrir l’éditeur en mode grand texte par défaut à l’ouverture d’un projet.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Effacer les vignettes</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Résolution vidéo originale</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Principe : un détecteur d’activité vocale vérifie d’abord la présence de parole dans les échantillons audio, et seules les parties parlées sont envoyées au modèle. Cela réduit les hallucinations dans les silences.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Enregistrer le fichier JSON original des horodatages par mot.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Exporter les horodatages par mot en JSON</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>File d’attente</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Tu es un traducteur anglais-allemand. Traduis le texte donné entre l’anglais et l’allemand : l’anglais en allemand, l’allemand en anglais. Réponds uniquement par la traduction, sans notes ni guillemets.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Tu es un traducteur anglais-coréen. Traduis le texte donné entre l’anglais et le coréen : l’anglais en coréen, le coréen en anglais. Réponds uniquement par la traduction, sans notes ni guillemets.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Tu es un traducteur anglais-japonais. Traduis le texte donné entre l’anglais et le japonais : l’anglais en japonais, le japonais en anglais. Réponds uniquement par la traduction, sans notes ni guillemets.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Traduction multilingue</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Contexte visible par l’IA pour la prochaine invite : envoyé à l’IA avec votre prochaine invite.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Réparer les fichiers</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>Les fichiers ci-dessous ne peuvent plus être lus ni écrits. Indiquez à nouveau le fichier ou le dossier de chacun.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>Les autorisations de lecture sont généralement affectées par des changements du système : un fichier ou dossier a été déplacé, renommé ou supprimé, ou ses autorisations ont changé.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Veuillez d’abord corriger toutes les autorisations de fichiers.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>Fichier ajouté au dossier surveillé</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>Dossier d’export WAV automatique</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Retirer le lien du dossier</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Utilisez les raccourcis clavier pour régler la taille de police.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Police du texte de gauche</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Police du texte de droite</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Police de la transcription</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Police de la traduction</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Autorisation d’écriture du dossier vérifiée</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>Le dossier n’a pas d’autorisation d’écriture</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>Un fichier portant le nom du projet existe déjà dans ce dossier</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Cliquez sur le nom du projet ci-dessus pour le modifier</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Thème clair / sombre</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Quitter interrompra les tâches en cours de l’application.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>Le fichier est encore en cours d’écriture : arrêtez d’abord son enregistrement. Rien n’a été modifié.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Fermer arrêtera l’enregistrement en cours.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Lance l’enregistrement aussitôt.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>L’enregistrement était trop court pour contenir du son ; aucun fichier n’a été conservé.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Quitter arrêtera l’enregistrement en cours.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>Réinitialiser le média à son état initial ?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (Espace)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Ajouter un média</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Aucun des projets sélectionnés n’est en attente ni dans la file. Le lancement par lot met en file les projets en attente et retire de la file ceux qui y sont.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>L’enregistrement en transcription en temps réel nécessite l’autorisation d’enregistrer l’écran. Si vous venez de l’accorder, redémarrez Quillon.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Rechercher dans les sous-titres de tous les projets</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Afficher les nouveautés, le guide d’utilisation et l’aide</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Il existe plusieurs façons d’ajouter des médias : glisser-déposer des fichiers ou dossiers sur la liste, les coller ou les choisir ici.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>Ajouter une URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Ajouter l’URL d’une vidéo YouTube, Instagram, TikTok et plus</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>Première fermeture de la fenêtre principale : Quillon continue de fonctionner dans la barre d’état. Vous pouvez changer cela dans les préférences.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>Le média du projet URL n’est pas encore téléchargé.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>Un modèle Whisper est en cours de précompilation, veuillez attendre la fin.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Ajoutez d’abord un Incoming Webhook à votre espace de travail Slack, puis collez son URL ci-dessous.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Nom du projet</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Transcription terminée</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>URL de l’Incoming Webhook</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Découper rapidement un média en segments, puis les exporter ou les transcrire rapidement.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Aperçu intégré</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Éditeur de sous-titres</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Modifier les lignes de sous-titres, les temps et les locuteurs du résultat.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Intégrer un lecteur vidéo pour prévisualiser les sous-titres avec le média.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Transcription en temps réel</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Enregistrer l’audio du micro ou des applications et le transcrire en temps réel.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Activer / désactiver la transcription automatique à l’ajout d’un média</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Surveiller les médias d’un dossier et transcrire automatiquement les nouveaux fichiers</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>Test de courriel</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>Réglages de courriel réussis !</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Nouveau fichier de résultat pyannote détecté pour le projet</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>La transcription du projet n’a pas encore commencé :</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Impossible de lire le contenu du résultat pyannote :</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>Le projet n’est pas encore prêt pour remplacer les locuteurs pyannote ; ils seront appliqués à la fin de la transcription.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>Le projet contient un résultat pyannote, les locuteurs sont remplacés automatiquement.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Prise en charge de l’outil Python pyannote pour la diarisation.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Quand la notification Slack est configurée, Quillon envoie un message à votre canal à chaque fin de projet.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Veuillez d’abord ajouter une connexion LLM.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Nom du prochain projet à traiter. Vous pouvez changer l’ordre avec la priorité du projet.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Veuillez d’abord définir le dossier d’export WAV pyannote dans la page de réglages de la diarisation.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Veuillez d’abord activer l’option Autoriser les rapports d’erreurs dans les réglages de confidentialité, afin que vos commentaires puissent être envoyés.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Envoi…</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Vous pouvez écrire dans votre langue. Laissez éventuellement une adresse e-mail pour que nous puissions vous répondre.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Appuyez sur Impr. écran pour capturer l’écran concerné, puis envoyez l’image sur un service d’hébergement d’images et collez son lien ici.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Suggestion ou description du problème</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Merci pour votre commentaire !</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Veuillez ne pas envoyer plusieurs fois le même commentaire.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Problème</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Un plantage semble s’être produit récemment. Si le problème se reproduit, décrivez ce que vous faisiez à ce moment-là.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Aucune fenêtre de flux trouvée</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Les raccourcis globaux ne sont pas disponibles sur ce bureau.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Une autre application utilise déjà %1 ; choisissez un autre raccourci.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Cette touche ne peut pas servir de raccourci global.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>L’autre raccourci global utilise déjà %1.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Prise en charge</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Nombre d’onglets de fenêtre ouverts</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Afficher / masquer la barre latérale</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Veuillez d’abord activer la traduction dans les réglages de langue du projet.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Marqués uniquement</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Plusieurs moteurs de transcription</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Prend en charge whisper.cpp, Parakeet, la reconnaissance vocale du système et Deepgram.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Téléchargez le plus petit modèle Whisper pour démarrer rapidement.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Passer l’écran de téléchargement initial et aller directement à la fenêtre principale.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Essayer la démo</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL copiées</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>L’enregistrement a été arrêté et sauvegardé automatiquement.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Projet terminé</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>Le moteur de ce projet, whisper.cpp, a besoin d’un modèle, et aucun n’est encore téléchargé. Téléchargez-en un dans Préférences › Modèles.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Confirmer la suppression des projets de transcription</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Impossible d’accéder au modèle</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Pour cette démo, utilisez au moins le modèle Base ou plus grand. Téléchargez-en un dans les préférences des modèles.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>Pour cette démo, Medium ou un modèle plus grand est conseillé pour de meilleurs résultats. Modèle actuel :</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Continuer ainsi</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>Le projet ne peut pas être lancé dans son état actuel.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Rapport de fusion</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Impossible de charger les sous-titres source. Avez-vous supprimé l’instantané source ?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Impossible de découper l’audio du média en segments selon les silences.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Veuillez d’abord découper le média avec QuickCut dans les réglages du modèle d’IA.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Projet terminé</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Terminé à</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Transcription commencée</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Fichier ajouté à</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Voulez-vous vraiment supprimer le groupe sélectionné ? Tous ses projets deviendront sans groupe.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>Téléchargement…</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Si la liste des modèles ne s’affiche pas, vérifiez que votre réseau atteint le hub des modèles, ou changez de serveur de téléchargement.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>La première utilisation de chaque modèle CoreML local peut prendre du temps pour le compiler pour cet appareil ; les suivantes démarrent vite.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Encodeur audio</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Décodeur de texte</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>Avec le préremplissage de l’invite, les jetons de langue et de type de tâche sont imposés dans l’invite du décodeur.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Préremplissage de l’invite</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Avec le préremplissage du cache, le décodeur tente d’utiliser une table de caches clé-valeur précalculés pour les jetons de l’invite au lieu de les calculer, ce qui accélère le décodage.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Préremplissage du cache</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Nombre de workers qui transcrivent en parallèle.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Workers</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Règle l’aléa initial de la boucle de décodage. Des valeurs plus hautes donnent une sortie plus variée ; 0 choisit toujours le jeton le plus probable.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Règle combien de fois le décodeur repasse à une température plus élevée quand un décodage échoue aux contrôles de qualité.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Replis max.</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Nombre de jetons utilisés pour vérifier si la sortie est trop répétitive (contrôle de compression).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Jetons de contrôle</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Nombre maximal de jetons générés par boucle.
Le réduire peut stopper les répétitions incontrôlées.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Jetons max.</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Seul l’anglais est pris en charge</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>La vue tableau n’est pas disponible en mode Parakeet</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Anglais, délai de 10 secondes</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Modèle Parakeet TDT 0.6B avec décodage Token Duration Transducer : transcription rapide et précise de l’anglais et de 25 langues européennes.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>Le début de ce sous-titre est plus de 3 secondes après la fin du précédent.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Langues européennes (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>Modèles du moteur WhisperKit</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>Modèles du moteur FluidAudio</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Optimisé</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Retirer la virgule finale</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Retirer le point final</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>Seuls les modèles téléchargés apparaissent dans le sélecteur de modèle de transcription.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Impossible de lire la réponse comme objet JSON</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Échec de la transcription</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Cliquez pour activer ou désactiver le mode Plus de sauts de ligne de la transcription en direct :</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>Vous pouvez créer un gabarit nommé « Obsidian » dans les réglages des gabarits pour personnaliser la note exportée.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Effacer les sous-titres des lignes</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Effacer</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Supprimer les lignes</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Mode édition</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Mode lecture</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Le contenu des lignes sélectionnées peut être scindé, fusionné, modifié et recalé ici. Survolez les contrôles pour voir les astuces.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Sauvegarde rapide réussie</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Le presse-papiers est vide</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>Le contenu du presse-papiers n’est pas au format SRT</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>Coller du SRT remplacera les sous-titres actuels. Un instantané des sous-titres actuels est conservé. Continuer ?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Survoler pour voir les astuces</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>Le contenu du presse-papiers est au format pyannote. Voulez-vous attribuer ses locuteurs aux sous-titres actuels ?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Caractères par ligne</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Il est conseillé de sauvegarder d’abord les sous-titres actuels.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Retirer les sauts de ligne</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Veuillez sélectionner une plage continue de lignes à retranscrire.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Veuillez attendre la fin de la tâche en cours avant de retranscrire.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Aucune ligne contenant plusieurs marques de locuteur (p. ex. « - Salut - Bonjour ») n’a été trouvée.</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Après avoir sélectionné un ou plusieurs sous-titres consécutifs, vous pouvez modifier ici leur texte et leurs temps.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Faites un clic droit sur le panneau d’onglets ci-dessous pour choisir les panneaux affichés.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Aucun format de timecode valide détecté</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Coller le contenu</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Lignes de sous-titres effacées</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Ligne en cours d’édition, touchez pour terminer.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Effacer toutes les marques d’édition</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Marquer la ligne. Vous pourrez ensuite cliquer sur le filtre des marques pour n’afficher que les lignes marquées.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Rendre modifiable</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Pour les performances, les lignes sont en lecture seule par défaut ; rendez les lignes sélectionnées modifiables pour changer leur texte.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Traduire les lignes sélectionnées</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Effacer le sous-titre</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Effacer la traduction</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Retirer le locuteur</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Cette ligne est un doublon</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Fusionner les lignes sélectionnées en une seule</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Scinder</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Scinder le contenu aux sauts de ligne ; chaque ligne de texte devient une ligne, le temps étant réparti selon la longueur du texte.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Ligne scindée. Cliquez une fois pour effacer la marque.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Ligne fusionnée. Cliquez une fois pour effacer la marque.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>Le dictionnaire a remplacé des mots dans cette ligne. Cliquez une fois pour effacer la marque.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Effacer les marques</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Effacer toutes les marques (scission, doublon, avertissement, etc.) des lignes sélectionnées.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Marquée comme à corriger à la main</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Marquée comme modifiée par traitement par lot</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>L’ajustement permet de scinder, fusionner, modifier et recaler les lignes sélectionnées dans une seule fenêtre.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Ajouté par script</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Ajouter une ligne sous la ligne sélectionnée</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Annuler la modification du texte</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Quand vous modifiez le texte dans le champ par défaut, annulez ainsi les modifications de la ligne sélectionnée.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Reporter la ligne de sous-titre</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Veuillez saisir l’URL du webhook</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Configuration du script</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Cette ligne marque le début de phrases répétées</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Phrases répétées</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Partager le texte</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Exporter la vidéo avec les sous-titres incrustés ou intégrés en piste séparée, ou en GIF.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Insérer / retirer un chapitre</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Barrer</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Cliquez pour filtrer et n’afficher que les sous-titres liés à ce segment.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Générer la vignette du sous-titre</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Rechercher en tapant</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Afficher les résultats pendant la saisie dans le champ de recherche</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Afficher le locuteur</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Afficher le contrôle de traduction</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Préférences de traduction</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Aperçu gauche / droite</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Aperçu haut / bas</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Mode édition</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Tous les sous-titres sont modifiables ; pour les performances, désactivez le mode édition sur les très longs projets.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Actuellement : mode édition. Touchez le texte d’une ligne pour le modifier.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Aller à la dernière ligne sélectionnée</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Mode lecture : impossible de modifier directement les sous-titres. Touchez pour passer en mode édition.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Trouvé</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Marques dans l’aperçu</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Afficher les marques sur le curseur de l’aperçu</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Configurer Rechercher et remplacer</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Réinitialiser les mots-clés</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Réinitialiser le texte recherché et le texte de remplacement</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Trouver les doublons</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Le modèle Whisper écrit parfois la même phrase plusieurs fois ; trouvez les phrases en double.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Gabarits d’export personnalisés</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Problème connu : le tableau garde parfois une sélection périmée ; effacez-la ici.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Phrases en double</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Créer rapidement un instantané des sous-titres de l’éditeur</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Sauvegarde rapide</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Diarisation</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Forme d’onde sous le curseur</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Un mot-clé commençant par « # » cherche dans le texte traduit.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Les mots souvent remplacés ou recherchés peuvent être enregistrés dans la configuration de recherche et choisis dans le menu.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Les mots-clés acceptent la condition OU : séparez les mots par « | ».</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Insérer un saut de ligne dans le sous-titre en cours d’édition</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>Exporter en SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Exporter pour Final Cut Pro (30 i/s)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Activer le champ de recherche</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Aperçu média en plein écran</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Fusionner les lignes sélectionnées</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Fusionner les lignes sélectionnées (aussi la touche seule G)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Scinder la ligne sélectionnée (aussi la touche seule P)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Ajuster plusieurs lignes sélectionnées (aussi la touche seule T)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Valider (enregistrer) rapidement dans la fenêtre de scission ou d’ajustement</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Annuler ou rétablir les modifications des sous-titres sélectionnés</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Supprimer les lignes sélectionnées</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Rendre la ligne sélectionnée modifiable</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Sélectionnez des lignes puis réessayez</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Sélectionner toutes les lignes de l’éditeur</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Modifier par lot la plage de temps de toutes les lignes (décaler ou étirer)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Déplacement rapide du lecteur : 5 ou 30 secondes (avec ⇧) en arrière ou en avant</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Afficher la parole</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Retirer les indications de comptage des lignes répétées</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Aller aux phrases répétées suivantes</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Remplacer les lignes correspondantes avec le dictionnaire</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Remplacer toutes les lignes avec le dictionnaire</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Changer la vitesse de lecture</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Sauvegarde rapide vide</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Vous pouvez glisser-déposer un fichier SRT ici pour l’importer comme instantané.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT du presse-papiers en instantané</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Vous pouvez améliorer les résultats SRT avec GPT, puis les copier et les importer ici comme nouvel instantané.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Cliquez pour afficher les lignes sélectionnées dans une petite fenêtre</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>N’afficher que les 5 premières lignes</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>Remplacer les lignes par le SRT du presse-papiers</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>En raison des limites de taille de texte des grands modèles de langue, vous pouvez envoyer les lignes en plusieurs parties, puis coller ici chaque partie SRT renvoyée pour remplacer les lignes correspondantes.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Sélectionner le sous-titre lu dans l’aperçu</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Instantané par défaut utilisé</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>Ouvrir le FCPXML automatiquement</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Après l’export du fichier FCPXML, l’ouvrir directement dans Final Cut Pro.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Taille des sous-titres dans l’aperçu</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Basculer entre vue texte et vue tableau</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Éditeur de forme d’onde</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Échec du chargement de la forme d’onde</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Génération de la forme d’onde…</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Analyse des images clés pour trouver les changements de plan…</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Génération de la vignette</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Afficher dans la forme d’onde</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Afficher dans la ligne de sous-titre</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Barre d’outils compacte</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Définir l’onglet ouvert comme panneau par défaut ; tous les futurs projets s’ouvriront avec lui.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Définir comme défaut</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>Importer un sous-titre SRT</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>N’afficher que le texte des sous-titres, sans timecodes ni marques</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Vous pouvez appliquer rapidement le réglage en appuyant sur la touche numérique correspondante quand des lignes sont sélectionnées.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Entrée dans ce champ n’affiche que les lignes de ce locuteur (videz le champ de recherche pour revoir toutes les lignes) ; Remplacer donne, dans toutes les lignes, le nom de droite au locuteur de gauche. Les noms des boutons rapides se définissent avec le premier bouton de cette barre.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Définissez les noms de locuteurs courants pour une sélection rapide, séparés par « ; ».</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Filtrage</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Régénérer</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Ouvrir le dossier des vignettes</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Barre d’édition des vignettes</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Changement de locuteur</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Générer les vignettes de toutes les lignes</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Avant d’utiliser cette fonction, lancez l’analyse des locuteurs (diarisation) pour connaître les changements de locuteur.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>Exporter l’exemple HTML</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Une fois les vignettes générées, vous pouvez y faire référence dans les gabarits d’export via le chemin de vignette de chaque ligne.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Largeur d’extraction des vignettes</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Taille d’affichage des vignettes</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Position des vignettes</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL Free exige une clé API.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL personnalisé exige une clé API.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL local exige une adresse d’hôte.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>En file d’attente, démarrera automatiquement à la fin du projet en cours.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Retirer de la file d’attente</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>Lancer le traitement par IA</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Prétraiter l’audio du média (peut prendre du temps pour un gros média)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Voir le résultat ou modifier les sous-titres</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Module CoreML utilisé</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>Un gros fichier média demande du temps pour charger le modèle et le traiter, veuillez patienter.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>Fichier audio</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Enregistrer le fichier audio extrait</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Mémo enregistré automatiquement</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Durée totale du traitement</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>%1 restantes</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>État des segments vocaux</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Progression de la transcription du segment vocal en cours</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>Une priorité élevée est traitée en premier</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Envoi de l’audio</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>En attente du résultat</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Dupliquer uniquement le fichier du projet, sans ses résultats de transcription</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>Échec du courriel</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Commande pyannote</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Copier les lignes de commande Python pyannote des projets sélectionnés</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>WAV pyannote</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Exporter manuellement le WAV du projet dans le dossier WAV pyannote</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Débruitage</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>ST</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Cliquez sur cette icône pour afficher ou masquer le temps dans la colonne.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>La vidéo importée contient des fichiers de sous-titres, extraits en tâche de sous-titres. Cliquez pour les ouvrir.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Cours</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName est une variable qui reprend automatiquement le titre de la fenêtre de l’application enregistrée.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>Détection VAD en cours</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>Le fichier dépasse 20 minutes. Passez en mode VAD pour réduire les hallucinations dans les longs silences.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Cette option ne peut plus être changée une fois la transcription du projet commencée.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Maintenez cette icône et faites glisser les lignes sélectionnées vers la barre des groupes.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Aucun groupe de projets</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Ajouter un groupe de projets</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Afficher tous les projets</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Après avoir sélectionné un projet dans la liste, maintenez l’icône de glissement et déposez-le sur un groupe pour l’y déplacer.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Vous pouvez désactiver complètement la barre latérale dans Modules de la fenêtre Préférences.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Double-cliquez sur le nom du groupe pour le renommer</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Sans groupe</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Afficher le préréglage du groupe</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Flottant</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Définir le format de nom par défaut des nouveaux projets de transcription en temps réel.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Nom automatique</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>Utiliser les réglages de langue et de traduction du projet pour traduire les sous-titres importés.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Échec de la copie des fichiers dans le presse-papiers</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>Le fichier a été copié dans le presse-papiers.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Récupération</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Initialisation</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>Activer le mode VAD (détection d’activité vocale)</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Première compilation du modèle terminée, durée :</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Échec de la découpe audio.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Échec de la création du fichier de fusion temporaire :</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Découper l’audio du projet</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Infos média</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Extraction des sous-titres intégrés…</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Échec de la génération de la vignette.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>Échec de la génération du fichier SRT.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>Un export est en cours. Veuillez attendre qu’il se termine.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Export…</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Codec inconnu :</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Échec de l’insertion des chapitres.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Attente longue</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>À la première utilisation d’un modèle CoreML, sa compilation pour cet appareil prend longtemps (plusieurs minutes). Les suivantes démarrent vite.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>OK, j’attends</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Annuler (CoreML peut être désactivé)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>Un téléchargement est en cours, veuillez attendre qu’il se termine.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>Le modèle CoreML téléchargé n’est pas encore compilé. Il le sera à sa première utilisation.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>Le module CoreML est généralement compilé à la première utilisation du modèle.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>La correction de l’état CoreML force l’état du modèle à « compilé ».</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>Corriger l’état CoreML</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Marquer comme compilé</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>Échec de la correction, supprimez le modèle téléchargé et téléchargez-le à nouveau.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Supprimer le silence initial</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>Supprimer le début évite que du texte apparaisse avant le début de la parole.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Affiné</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Supprimer la ponctuation</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Supprimer la génération de ponctuation (et d’autres jetons non vocaux) dans la sortie.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram est performant en anglais et prend en charge la diarisation ; les autres langues passent par son offre Whisper.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>La transcription par l’API Deepgram envoie l’audio au service Deepgram ; il vous faut votre propre clé API.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Utilisez moins de threads pour garder l’ordinateur fluide pendant la transcription.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>La taille du fichier téléchargé est incorrecte, réessayez ou changez de serveur de téléchargement.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Essayez de changer le serveur de téléchargement des modèles dans les préférences.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Options supplémentaires de Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>Options supplémentaires de WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Pour une précision maximale, utilisez Large.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Comment choisir le moteur</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Moteur de transcription</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Aucune langue cible configurée.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>La traduction dans le thread principal n’est pas autorisée.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Aucune ligne sélectionnée. Traduire toutes les lignes ?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Erreur de traduction Apple</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Le moteur de traduction d’Apple n’est pas pris en charge ici comme moteur de traduction rapide ; choisissez-en un autre.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>L’hôte ne peut pas être vide</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Vérifiez la configuration de votre service d’IA (hôte, clé API et modèle).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>Les messages sont vides</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>Aucun choix de réponse</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>Le résultat du gabarit de message est vide.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>Le contenu dépasse la taille maximale de saisie.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>Des actions LLM par lot sont encore en cours, veuillez attendre leur fin.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>Le nombre de lignes SRT renvoyées ne correspond pas aux lignes de sous-titres envoyées :</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>Le contenu renvoyé n’a pas pu être lu comme un document SRT valide.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>Dans ce cas, il est conseillé d’utiliser le mode SRT-C pour créer un sous-titre entièrement nouveau à partir du résultat.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Traduire les lignes</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Tu es un expert de la traduction de l’anglais vers le coréen. Traduis en coréen chaque ligne envoyée par l’utilisateur, en gardant le sens et le ton. Réponds uniquement par les lignes traduites, une ligne pour chaque ligne envoyée.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Une requête d’IA par ligne. Modifiez l’invite pour indiquer la langue cible voulue.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Résumé (mode texte)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Résume le texte suivant de façon claire et concise, en gardant les points clés, les noms et les chiffres. Réponds dans la langue du texte.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Résumer le contenu d’un long article</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Résumé (vue tableau)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Fais un résumé du texte donné, avec ses principaux sujets, ses points clés et ses conclusions. Réponds dans la langue du texte.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>Résumer le contenu, le résultat est enregistré dans le mémo du projet.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Lecture facile</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Insère des sauts de ligne aux endroits appropriés pour améliorer la lisibilité du texte suivant. Ne modifie, n’ajoute ni ne supprime aucun mot.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Améliorer la lisibilité d’un gros bloc de texte.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Tu es un expert de la langue anglaise. Corrige les fautes d’orthographe et de grammaire de la ligne suivante sans en changer le sens. Réponds uniquement par la ligne corrigée.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Faire renvoyer à l’IA la seule ligne corrigée évite toute modification au-delà de l’orthographe.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Reformulation des phrases (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Tu es un assistant d’édition de sous-titres. Relis les sous-titres SRT suivants et reformate-les pour que chaque sous-titre contienne des phrases complètes ou des expressions naturelles, en ajustant les timecodes. Réponds uniquement par du SRT valide.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Envoyer tout le contenu des sous-titres au format SRT et laisser l’IA reformater les phrases ; un nouvel instantané est créé à partir du résultat.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Traduire plusieurs lignes à la fois (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Je vais fournir des sous-titres au format SRT standard. Traduis le texte de chaque sous-titre en coréen, en gardant inchangés les numéros, les timecodes et le nombre de sous-titres. Réponds uniquement par du SRT valide.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Envoyer les lignes sélectionnées au format SRT pour que l’IA les traduise avec leur contexte ; les traductions sont reportées ligne par ligne.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Diarisation (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Lis le texte de sous-titres au format SRT suivant et identifie les locuteurs d’après le contexte. Commence le texte de chaque sous-titre par le nom de son locuteur suivi de deux-points, en gardant inchangés les numéros et les timecodes. Réponds uniquement par du SRT valide.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>Envoyer le contenu au format SRT et laisser l’IA attribuer automatiquement les locuteurs d’après le contexte de la conversation.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Traducteur (mode texte)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Traduire le texte et le placer dans le panneau de droite.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Tu es un expert de la traduction de l’anglais vers le japonais. Traduis le texte suivant en japonais en gardant ses paragraphes. Réponds uniquement par la traduction.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Exemple de saisie utilisateur</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Voici un extrait de texte de type sous-titre exporté d’une transcription vidéo. Traite-le comme l’utilisateur le demande ci-dessous.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Vous pouvez saisir à la main du texte à traiter, comme des mots-clés, des noms ou des instructions supplémentaires, avant de lancer ce rôle.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Échec de l’initialisation de la configuration IA</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Appareil non compatible</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence non activé</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Modèle pas prêt</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Raison inconnue</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Enregistrer l’écran et l’audio des applications nécessite l’autorisation d’enregistrement de l’écran. Ouvrir les paramètres du système pour l’accorder ?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>OK, ouvrir les paramètres</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Impossible d’obtenir le contenu disponible de l’écran. Vérifiez l’autorisation d’enregistrement de l’écran.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Impossible d’ajouter l’écriture audio</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>Impossible de démarrer l’écriture vers AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>L’enregistrement n’est pas pris en charge en mode édition ; le mode édition a été désactivé.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Solde Deepgram</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Impossible d’obtenir le projet Deepgram, vérifiez votre clé API.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>La transcription en flux Deepgram nécessite d’abord la clé API Deepgram.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Impossible d’ajouter l’écriture vidéo</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Choisir la fenêtre principale de l’application à enregistrer</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Choisissez une fenêtre si l’application en a plusieurs :</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Actualiser les fenêtres disponibles des applications</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Choisissez un écran pour l’enregistrement de l’écran.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Activez d’abord OpenAI Realtime API avec le bouton des réglages.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>Le dernier test du service en temps réel a échoué : %1
Vérifiez son adresse et sa clé dans la fenêtre de test qui s’ouvre maintenant et connectez-vous-y une fois ; puis démarrez à nouveau.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>Arrêt du flux, veuillez patienter</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Traiter</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Toutes les apps</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>L’application n’est pas lancée, cliquez pour la lancer</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Impossible de démarrer le programme : %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Aucun micro trouvé.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Impossible de régler l’unité micro</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Impossible d’initialiser le convertisseur</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Sélectionnez une ligne dans l’éditeur pour tester.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Veuillez choisir un type de notification.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Saisissez d’abord des mots-clés à tester.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Aucun mot-clé correspondant</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Veuillez saisir une adresse de destination</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Échec de l’initialisation du modèle</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>Test d’OpenAI Realtime API</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Connexion réussie, vous pouvez discuter</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Serveur actif</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Remplacer l’invite système actuelle par l’invite par défaut ?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>L’OpenAI Realtime API actuelle est une préversion susceptible de changer à tout moment ; elle est facturée selon l’audio envoyé et reçu.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Envoyer le texte</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Envoyer la démo vocale A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Envoyer la démo vocale B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Détection du silence</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Veuillez d’abord choisir un dossier à surveiller.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Exemple de format</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Collez le résultat pyannote dans la zone ci-dessous, puis appliquez-le pour attribuer les locuteurs.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>Après avoir placé pyannote.py, modifiez-le pour définir votre jeton d’accès Hugging Face.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Si vous activez l’export WAV automatique pour chaque projet, les résultats sont repris automatiquement dès que le script les écrit dans le dossier.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Exécuter à la main la commande ci-dessous dans le dossier</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>Le menu contextuel de la liste des projets permet aussi d’exporter les WAV et de copier cette commande pour les projets sélectionnés.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Locuteurs</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Télécharger le script pyannote.py dans le dossier</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote a besoin d’un format audio particulier (WAV mono 16 kHz) ; Quillon l’exporte dans le dossier ci-dessous.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Dossier d’export WAV automatique</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Guide d’intégration de pyannote</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio est une boîte à outils de diarisation écrite en Python ; elle détecte qui parle et quand.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>La première utilisation demande quelques étapes de quelques minutes.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>Stratégie d’export WAV</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Chaque projet</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Choisissez selon vos besoins : si seuls certains projets ont besoin des locuteurs, choisissez manuel et exportez-les depuis le menu contextuel de la liste des projets.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Vous pouvez copier les résultats de pyannote depuis la sortie de la ligne de commande et les coller dans l’éditeur pour attribuer les locuteurs.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Des seuils plus bas se rapprochent du silence complet, car seules les parties plus calmes comptent comme silence ; augmentez-le pour les enregistrements bruyants.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Durée minimale d’un silence pour que la détection le compte comme silence.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Reconnaissance terminée. Utilisez le renommage par lot des locuteurs pour leur donner leurs vrais noms.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Débruiter</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Forme d’onde déplaçable</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Aligner automatiquement le début et la fin optimaux du sous-titre sur la parole dans la forme d’onde.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Estimer automatiquement le début et la fin de chaque sous-titre d’après la forme d’onde ? Faites d’abord une sauvegarde ; les temps de toutes les lignes changent.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Aligner sur la forme d’onde</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Hors de la zone des sous-titres</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Alignement automatique par lot terminé</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Étendre au précédent</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Étendre au suivant</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Détection des changements de plan</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>Avancer de 0,1 seconde</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>Reculer de 0,1 seconde</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Un seuil plus élevé signifie que seuls les changements d’image importants sont détectés comme changements de plan.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Alignement auto</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Aucun niveau de bruit de fond mesurable, traitement ignoré.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Retirer l’énergie du fond sonore</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Quand une vidéo contient une musique de fond continue, son énergie masque la parole dans la forme d’onde ; retirez-la pour mieux voir la parole.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Recharger la forme d’onde</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Restaurer les données d’énergie audio originales</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Cliquez sur un bloc de sous-titre dans la forme d’onde pour le sélectionner ; faites glisser ses bords pour changer ses temps de début et de fin.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Passez d’un bloc de sous-titre à l’autre avec les raccourcis : ⌥← et ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Changez le niveau de zoom de la forme d’onde avec les raccourcis : − et =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Si l’audio contient un bruit de fond continu, vous pouvez retirer l’énergie du fond sonore pour mieux voir la parole.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Régler la vitesse du défilement horizontal à la molette</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Défilement horizontal</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Résultat du test</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Configuration du gabarit d’export</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>La balise multiple doit être appelée avec un argument numérique.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Durée du média en millisecondes</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Durée du média en secondes</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>Générer 32 caractères aléatoires</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Variables</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Fonctions</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>L’objet sous-titre « st » doit se trouver dans une boucle sur les sous-titres.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Texte traduit</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Début de plage en millisecondes</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Début de plage en secondes</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Fin de plage en millisecondes, ou en secondes (t1s) et en secondes décimales (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Durée de plage en millisecondes ; tds en secondes (&gt;=0), tds1 en secondes (&gt;=1), tdss en secondes décimales</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Numéro d’index à partir de 0, ou de 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Nom dans le menu contextuel</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Test d’export vers un fichier</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Enregistrer le gabarit</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Enregistré</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>L’onglet actuel affichera le résultat du test du gabarit</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>L’argument de msFormat doit être une chaîne comme « %02d:%02d:%02d,%03d ».</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Formater des millisecondes en chaîne personnalisée : heures, minutes, secondes et millisecondes (images pour msFormat2).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a doit être entouré de &quot;&quot; ; il génère des lettres majuscules / minuscules et des chiffres selon les longueurs de groupe données.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Test d’export vers le presse-papiers</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Ceci est une démo ; le script ne s’exécute pas forcément toujours sur les lignes sélectionnées.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Fréquence d’images de la vidéo</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Charger l’exemple remplacera le texte actuel du gabarit. Continuer ?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>OK, charger l’exemple</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>Utiliser un encodage compatible URL pour échapper le texte dans les adresses web</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Dans certains gabarits, les valeurs sont entre guillemets doubles (CSV, JSON, XML) ; échappez le texte pour que guillemets et caractères spéciaux restent valides.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Traitement des lignes par lot</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Charger l’exemple remplacera le texte actuel du script. Continuer ?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>Le traitement par lot nécessite au moins un instantané en plus des sous-titres actuels ; créez d’abord un instantané.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>Traiter les lignes de sous-titres avec ce JavaScript ?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Fonctions de rappel</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Envoie chaque ligne de sous-titre complète à cette fonction, une par une</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Appelée une fois quand toutes les lignes sont traitées</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Début / fin de la plage de temps du sous-titre</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Chaîne du contenu de la ligne transcrite</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Réécrire le mémo dans la colonne mémo de l’éditeur</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Tableau de chaînes des mots du sous-titre</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Tableau de chaînes des phrases du sous-titre</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Si true, affiche une marque « à corriger » sur la ligne</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Si true, affiche une marque « modifiée » sur la ligne</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Inclut par défaut la bibliothèque lodash.js ; plus d’infos sur lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>Le traitement par script est un module ; activez-le dans Préférences &gt; Module.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>Une exécution de script modifie les sous-titres. Créez d’abord un instantané (bouton Instantané) : une exécution en a besoin pour pouvoir revenir en arrière.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Lignes ajoutées</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Afficher / masquer les astuces de l’éditeur de script</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>L’export avec un gabarit FCPXML doit connaître la fréquence d’images ; vérifiez le fps du gabarit avant usage.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Sous-titres sélectionnés</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Coupure par longueur</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Ajouter le n° de ligne</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Rogner d’abord</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Marquer les lignes à mot-clé</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Remplacer une chaîne pour corriger les phrases, ou la retirer si aucun remplacement n’est donné</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Traiter les vraies données</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Traiter réellement les lignes de sous-titres de l’éditeur ; un instantané est créé d’abord.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Scinder selon la langue naturelle</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Fonctions de bibliothèque communes à tous les traitements</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Nom du menu</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Enregistrer le résultat du test</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>Résultat du processeur JavaScript</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Majuscule en début de sous-titre</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>Connexion HTTP à un autre service LLM</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Supprimer les lignes d’effets sonores</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Remplacer une chaîne spéciale</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Remplacer le saut de ligne par 
, échappement pour les formats sur une ligne</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Diviser par 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1 : arrondi à l’entier inférieur, 0 : arrondi supérieur, &gt;0 : arrondi à ce nombre de décimales</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Début de plage en secondes décimales</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>Les balises s’écrivent {% mot-clé %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Utiliser la fin du dernier segment SRT comme durée</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Convertir des images en plage de temps avec la fréquence d’images donnée</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Appelée avant la fonction processFinish, avec toutes les lignes</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Fusionner la ligne après la ponctuation</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 est le contenu traduit ; textWithTranslate est l’original et la traduction joints par un saut de ligne.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Traduction seule</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Original + traduction</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Nom de fichier par défaut</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Nom par défaut personnalisé du fichier exporté</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Si vide, le nom du projet est utilisé par défaut, par exemple</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Si le nom du menu est vide, le gabarit n’apparaît pas dans les menus d’export.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>L’export en PDF et DOCX n’est possible qu’avec les gabarits intégrés.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Générez d’abord les vignettes, puis créez la page de vignettes.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Comme traduction</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Ajout rapide</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Remplacer par</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Sauvegardez les résultats de transcription avec un instantané avant d’appliquer un dictionnaire, pour pouvoir comparer ou restaurer.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>Le groupe par défaut ne peut pas être renommé</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Définir le nom du groupe actuel</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Importer un dictionnaire depuis un fichier TSV dans le groupe actuel (les fichiers CSV sont acceptés aussi).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Exporter le dictionnaire filtré en fichier TSV. Pour n’exporter que certaines entrées, sélectionnez-les et utilisez le menu contextuel.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Rechercher dans le dictionnaire</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Remplacer un mot-clé par le dictionnaire</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Mot entier uniquement</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Après chaque remplacement réussi, un signet apparaît sur la ligne ; cliquez dessus pour voir ce qui a été remplacé.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>Pour les remplacements en anglais, choisissez l’option mot entier pour ne pas remplacer des parties de mots plus longs.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Les groupes de dictionnaires peuvent être renommés : passez d’abord au groupe, puis choisissez Renommer dans son menu.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Mode d’appel</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Activez la traduction automatique dans le mode automatisation du projet ; le dictionnaire de traduction s’applique à chaque ligne traduite.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Activez le dictionnaire dans le mode automatisation du projet ; il s’applique à chaque ligne transcrite.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Après la transcription, utilisez le dictionnaire depuis le menu contextuel de l’éditeur de sous-titres ou avec le raccourci ⌘Y.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Correction du texte transcrit</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Si la transcription reconnaît souvent mal certains mots, ajoutez-les au dictionnaire avec leur bonne orthographe.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Les noms de personnages, de compétences ou de lieux récurrents dans une série sont de bonnes entrées de dictionnaire.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Utiliser comme dictionnaire de traduction</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Les traductions fréquentes peuvent être ajoutées au dictionnaire comme traductions ; les lignes correspondantes les reçoivent sans appeler de moteur de traduction.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Vous pouvez ajouter rapidement des traductions au dictionnaire en sélectionnant des lignes dans l’éditeur puis Ajout rapide.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Exporter la sélection</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Déplacer les lignes sélectionnées vers</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Vous pouvez demander à ChatGPT comment écrire les expressions régulières de remplacement nécessaires.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Utilisez ⌘Y pour appliquer le dictionnaire par défaut aux lignes sélectionnées, ou ⌘⇧Y à toutes les lignes.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>Le menu contextuel de l’éditeur de dictionnaire propose la duplication, l’export et le déplacement des entrées sélectionnées.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Import et export</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>L’import et l’export servent à sauvegarder vos dictionnaires ou à les partager.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Vous pouvez modifier les entrées dans un tableur à partir du fichier TSV exporté, puis le réimporter.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>Dans un tableur, il suffit de remplir les colonnes mot-clé et remplacement ; les autres peuvent rester vides.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Ajouter rapidement les lignes sélectionnées au dictionnaire</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Afficher la traduction</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>Rechercher dans les sous-titres marqués</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Effacer l’historique des mots-clés</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Historique de recherche</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Ouvrir dans l’éditeur</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Télécharger le clip audio</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Si vous sélectionnez plusieurs lignes, les clips audio sont joints en un seul fichier.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Configuration de recherche</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Configurer les mots-clés de recherche et de remplacement fréquents, un par ligne.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Format de recherche : xxxx|yyyy ; format de remplacement : xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Règle de la condition OU : séparez les mots par « | ».</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Groupe sélectionné uniquement</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Découpe de média</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Vous pouvez affiner la plage de découpe de chaque clip avant de l’exporter.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>Format de plage incorrect, vérifiez les temps de début et de fin.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Initialisation du média…</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Génération de la forme d’onde audio</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Extraction de l’audio du média</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Vous n’avez pas encore défini de dossier de sortie. Choisissez-en un d’abord.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Afficher les options manuelles de QuickCut</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Veuillez d’abord définir le dossier de sortie de QuickCut.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>Le dernier point de coupe est un point virtuel à la fin du média ; il ne peut pas être modifié.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Ouvrir le fichier média à traiter</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Afficher le média source dans le gestionnaire de fichiers</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Insérer un point de coupe à la position actuelle</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Passer d’un bord de segment à l’autre</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Ouvrir le dossier de ce média dans le dossier de sortie</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>Le projet a des segments déjà traités ; ses points de coupe ne peuvent pas changer.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Enregistrer la configuration des segments dans le projet ; si le projet est retranscrit, seuls les segments cochés sont utilisés.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Enregistrer la stratégie de segments</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Les segments non cochés sont ignorés à l’export ou à la transcription.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Tout cocher</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Tout décocher</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Exporter le segment</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Exporter l’audio du segment</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Envoyer le segment à la transcription</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Couper à l’image actuelle</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Libérer le segment sélectionné</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Sélectionner ou désélectionner l’image actuelle</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Déplacer le point de coupe sélectionné à la position actuelle</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Changer rapidement le zoom de l’onde 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Changer le zoom de l’onde</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Redessiner la forme d’onde au niveau de zoom</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>Déplacer de 0,1 seconde</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>Déplacer de 5 secondes</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Déplacer le point de coupe sélectionné de 0,1 ou 5 secondes</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Aller au segment précédent ou suivant</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Annuler la modification du point de coupe</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Rétablir la modification du point de coupe</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Supprimer le point de coupe sélectionné</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Changer de segment</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Cocher ou décocher</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Lire ou arrêter le lecteur</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Ouvrir un nouveau fichier média</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Découpe auto par le panneau de détection du silence</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Effacer tous les points de coupe</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Afficher cette aide clavier</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>Le point de coupe se déplace en faisant glisser son drapeau</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Codec audio</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Fréquence d’échantillonnage</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Effacer tous les points de coupe</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Redessiner la forme d’onde avec le zoom actuel</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Rayé</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Onde</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>Guide de QuickCut</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Définissez d’abord le dossier de sortie.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Tous les fichiers découpés sont enregistrés dans le dossier de sortie.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>Les segments de voix et de fond sonore sont trouvés par détection du silence ; ajustez les points de coupe selon vos besoins.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Si l’option page d’accueil est décochée, le sélecteur de fichier média s’ouvrira directement la prochaine fois.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Veuillez créer un nouveau dossier comme dossier de sortie.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Si vous voulez un QuickCut plus puissant, envoyez-nous vos idées par courriel.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Quand vous enregistrez un long audio, QuickCut le découpe en segments aux silences.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Les segments inutiles peuvent être décochés et ignorés.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Il sert aussi à extraire rapidement les passages clés d’une vidéo.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Afficher la page d’accueil</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Ouvrir directement le sélecteur de fichier média</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Segments en sortie</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Découper et sortir seulement les segments cochés</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Sortir et fusionner les segments</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Sortir les segments cochés, puis les fusionner en un seul fichier</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Envoyer les cochés à la transcription</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Découper les segments cochés en fichiers et les ajouter comme nouveaux projets</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Stratégie de segments vers Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Envoyer tout le média à Whisper comme un seul projet avec la stratégie de segments</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>Impossible de créer le dossier du média dans le dossier de sortie</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Découpe auto des segments par VAD</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>Les points de coupe de la vidéo ne peuvent pas être modifiés dans l’état actuel.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Export vidéo</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Cadre extérieur</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Test sur un court extrait</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Durée complète</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>Les sous-titres peuvent être affichés en haut de la vidéo et la traduction en bas, ou l’inverse.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Haut / bas</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Avec la disposition haut / bas, choisissez une disposition qui affiche l’original et la traduction.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Remplacer le texte ASS actuel ?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>Erreur de format du style SRT</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Cette ligne de style a trop peu de champs pour être modifiée ici ; elle reste telle quelle. Corrigez-la dans la zone de texte (les champs jusqu’à MarginV sont nécessaires).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>Car. max par ligne CJK</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>Avec des sous-titres ASS en langues CJK (chinois, japonais, coréen), les lignes ne sont pas coupées aux espaces ; définissez le nombre maximal de caractères par ligne pour couper les longues lignes.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>Pour incruster des sous-titres SRT contenant des caractères CJK, choisissez une police qui les contient, sinon ils s’affichent en carrés.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Intégrer le fichier</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Incruster</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>Pour les sous-titres intégrés, il faut un lecteur qui gère les pistes de sous-titres (par exemple VLC ou IINA) et activer la piste.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Intégrer les chapitres dans la vidéo de sortie, si le projet a une liste de chapitres.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Sans sous-titres</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Style de police</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Style de bordure</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Contour + ombre</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Boîte opaque</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Couleur principale</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Marge verticale</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Pour l’incrustation au format ASS, les polices, couleurs et positions finales viennent des styles ASS ; modifiez-les avec le bouton de style.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>C’est le nom de langue affiché dans le menu des pistes de sous-titres du lecteur.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>L’apparence des sous-titres SRT dépend du lecteur ; utilisez ASS pour maîtriser entièrement polices et couleurs.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Augmenter ou baisser le volume de la vidéo ; 1.0 garde le volume d’origine.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>L’échelle de police est un paramètre de l’aperçu vidéo qui adapte la police des sous-titres à la taille de la vidéo.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Retirer de la file de téléchargement</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Mettre en pause le téléchargement</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Impossible d’obtenir l’identifiant de la playlist</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Préfixe de sélection auto</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Sélectionner automatiquement le format correspondant à ce mot-clé préfixe pour chaque vidéo de la playlist (par exemple « mp4 » ou « 720p »).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Télécharger la sélection</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Récupérer</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Extraire l’audio</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Copier le titre</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Copier les métadonnées</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Déplier / replier</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>La description de la vidéo est limitée à quelques lignes ; dépliez-la pour tout lire.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>Ouvrir l’URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Réglages de traduction rapide</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Visionneuse de playlist</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Chaque groupe de projets peut avoir ses propres dossiers de téléchargement de premier niveau.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Créer un instantané</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Fusionner les répétitions</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>Courriel au démarrage</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Envoyer aussi un courriel quand la transcription d’un projet commence</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Surveillance de dossier</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Surveiller les nouveaux fichiers d’un dossier, puis créer automatiquement un projet et le transcrire.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Surveiller un dossier synchronisé pour ajouter les fichiers d’autres appareils, comme les mémos vocaux d’un téléphone.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Combiner avec l’automatisation pour envoyer par courriel les résultats de transcription terminés.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Une notification s’affiche quand un fichier est ajouté.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Détecter automatiquement quand la même phrase est répétée de nombreuses fois (hallucination du modèle) et retranscrire cette plage.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Si la retranscription automatique est interrompue, vous pouvez la relancer depuis l’éditeur.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Vous pouvez surveiller un dossier Obsidian et y réexporter les transcriptions en notes avec un gabarit prédéfini.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Ajouter un dossier à surveiller</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Sortie prédéfinie</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Emplacement du fichier</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>Les fichiers exportés sont créés au même endroit que le fichier média, avec le même nom.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Une fois la transcription terminée, l’application exécute automatiquement, dans l’ordre, les étapes activées ici.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Saisissez les adresses e-mail de destination ; séparez-les par « , ».</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Vous pouvez adapter l’invite correspondante, mais gardez son format de sortie pour que les résultats restent utilisables.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Copier l’audio extrait</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Copier le fichier audio utilisé pour la transcription dans le dossier d’export.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>À propos de l’automatisation</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Des tâches TTS sont encore en cours, réessayez plus tard.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Générer des fichiers vocaux à partir des lignes sélectionnées. Les voix anglaises donnent actuellement les meilleurs résultats ; la voix peut remplacer l’audio du projet.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>Le modèle de génération vocale (Kokoro) n’est pas encore téléchargé. Téléchargez-le d’abord dans les préférences des modèles.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Combiner les sous-titres sélectionnés en un seul fichier vocal continu.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Caler les segments audio sur le minutage des sous-titres originaux, en complétant chacun par du silence.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Générer d’abord la voix avec une stratégie de remplissage, puis remplacer l’audio du fichier média par celle-ci.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Rognage…</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Échec du remplacement de l’audio du fichier média</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Échec du rognage du fichier média</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Échec du remplacement de l’audio du fichier rogné</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>Le nom de l’instantané ne peut pas être vide</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>Utilisé actuellement</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Renommer les instantanés</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Modification terminée</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>Importer un SRT comme instantané</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Instantané créé à partir de</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Créer un instantané vide</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Créer un instantané vide et y recommencer la transcription d’un projet en direct.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Prolonger en millisecondes</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Reformatage terminé</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Il s’agit généralement de reformater le texte d’un segment en une phrase par ligne.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Utilisez le menu contextuel de l’éditeur de sous-titres sur la ligne où commence un chapitre pour insérer ou retirer un chapitre.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Ajouter des chapitres de démo</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Cliquez sur le bouton ci-dessous pour essayer d’ajouter une liste de chapitres aléatoire.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Enregistrement auto</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Quand une seule ligne est sélectionnée, les modifications sont enregistrées automatiquement pendant la saisie.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Segment avec traduction</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Segment inversé</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Voici le gabarit de rendu actuellement utilisé pour le mode texte.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Confirmer remplacera le texte actuel par la transcription. Continuer ?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Gabarit personnalisé du mode texte</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Mode texte par défaut</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Changer de canal audio</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Décalage des sous-titres</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Aucun décalage</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Masquer le nom du locuteur</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>Le format de sous-titres ASS permet d’afficher facilement l’original et la traduction avec leurs propres styles.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Ajouter un fond vidéo noir aux projets audio seul pour y prévisualiser les sous-titres.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Cette option choisit le format de sous-titres de l’aperçu : SRT suit les réglages du lecteur, ASS utilise les styles définis ici.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Disposition personnalisée</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Original au-dessus de la traduction</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Traduction au-dessus de l’original</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>Le plus souvent, la traduction au-dessus de l’original est conseillée, car le public lit d’abord la traduction.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>L’interligne n’agit que sur l’aperçu vidéo, pas sur les fichiers exportés.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Afficher l’aperçu vidéo dans une fenêtre flottante séparée</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Taille de fenêtre maximale (double-clic)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Quitter la fenêtre flottante</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Mini-aperçu</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Pour un aperçu en plein écran, double-cliquez simplement sur la vidéo.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Type hôte local : envoi en JSON POST à l’hôte, par exemple :</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Clé API DeepL gratuite</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Vous pouvez obtenir une clé API DeepL gratuite sur le site de DeepL ; elle traduit jusqu’à 500 000 caractères par mois.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Requêtes API simultanées</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Pause</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Plus de threads augmentent la vitesse, mais l’API gratuite peut refuser trop de requêtes simultanées.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>Tester DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>La réponse est vide</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Test terminé</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Masquer la ligne source ne masque que la colonne dans l’éditeur ; le texte est conservé.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Traduire vers</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Gratuit</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Plus de threads accélèrent la traduction, mais peuvent atteindre la limite de débit du service.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Tester Google Traduction</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Tester Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Point de terminaison</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Clé d’abonnement</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Région d’abonnement</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Filtrer les lignes traduites ou non traduites</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Changer l’ordre des sous-titres de l’aperçu : traduction ou original en premier</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>Payant</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Clé API DeepL payante</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>Le guide de traduction se trouve dans l’aide en ligne :</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Aucun projet récent</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>Le projet récent n’a pas de lignes transcrites</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>Le rendu du gabarit est vide</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Extraits</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Sous-titres complets</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Tu es un traducteur anglais-coréen. Traduis la ligne de l’utilisateur en coréen. Réponds uniquement par la traduction.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Tu es un expert de la traduction de l’anglais vers le coréen. Traduis chacune des lignes suivantes en coréen et réponds par exactement une ligne traduite par ligne, dans le même ordre :</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>Le contenu à traduire :</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>Hôte officiel de ChatGPT, inutile avec le service OpenAI par défaut.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Peut rester vide si votre service LLM ne demande pas de clé.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Peut rester vide ; apparaît dans le sélecteur de moteur de l’éditeur de sous-titres.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Des valeurs élevées comme 0,8 rendent la sortie plus aléatoire, des valeurs basses comme 0,2 la rendent plus ciblée et déterministe.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Pause entre les requêtes par lot, en secondes</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>Enregistrer la réponse du service LLM dans cette colonne</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Rendu des instructions</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Saisissez le nom de modèle exact selon la documentation de votre fournisseur.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Avec l’API de traduction, consulter d’abord le dictionnaire de traduction ; les lignes correspondantes reçoivent sa traduction.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Veuillez mettre à jour macOS vers la version 15.0 ou ultérieure.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>Traduction non prise en charge</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>Traduction prise en charge mais non installée</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>La traduction est installée</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Installer la traduction</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Langue source</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Langue cible</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Texte de test</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Tester la traduction Apple</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Traduire dès que chaque ligne de transcription est écrite.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Champ de traduction</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Nous conseillons la traduction multilingue intégrée d’Apple, qui fonctionne sur l’appareil sans clé.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Inverser source / traduction</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>Chez certains services d’IA compatibles avec l’API ChatGPT, l’hôte n’a pas de chemin /v1 ; activez ceci pour le retirer.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Les exemples donnent les paramètres de connexion de base des services courants ; saisissez ensuite votre propre clé.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Autoriser encore une fois</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Selon les réglages du moteur de traduction GPT choisi, les instructions ne sont envoyées qu’une fois pour cette fenêtre de projet.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Envoyer les instructions une seule fois</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>À chaque ouverture d’une fenêtre de projet, les instructions ne sont envoyées qu’avec la première requête, ce qui économise des jetons.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>Dans la plupart des cas, cette option est inutile. Elle sert aux services qui gardent le contexte de conversation entre les requêtes.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Pour traduire avec de grands modèles de langue (LLM), les instructions donnent au modèle son rôle et la langue cible ; elles sont rendues comme un gabarit.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Champ original</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Pour retirer de la réponse le contenu de réflexion, comme les passages entre balises &lt;think&gt;, activez aussi ceci.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Avec un modèle Ollama local, son nom doit commencer par la famille du modèle, par exemple « llama3.3 ».</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Traduire toutes les lignes du tableau</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Traduire les lignes sélectionnées du tableau</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Traduire depuis</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Plus rapide, avec traduction dans les deux sens.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Réglages de traduction</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Moteur de traduction</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Désactiver la traduction</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>Les réglages de traduction rapide sont indépendants de ceux du projet.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>Discussion LLM</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Taille de la zone de saisie</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Jetons envoyés max.</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Exporter le rôle</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Modifier le rôle actuel</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>Guide de configuration LLM sur GitHub :</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>Connexions LLM</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>Un rôle d’IA s’appelle depuis les actions de l’éditeur de sous-titres, avec les lignes sélectionnées ou tout le projet.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>ex. : résumer le contenu des lignes sélectionnées</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Test de discussion</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Afficher le résultat dans une fenêtre</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Envoyer tout le contenu du mode texte à l’IA comme information, avec le gabarit du mode texte.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Résumé du mode texte</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Enregistrer le résultat de l’IA dans la zone de traduction du mode texte.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Le plus souvent, inutile de modifier le contenu du gabarit ; les instructions suffisent.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>Définir la configuration d’IA de la liste d’actions ; les rôles s’exécutent avec cette connexion et ce modèle.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Ouvrir ce projet dans l’éditeur standard</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>Les gabarits importés, comme ceux de traduction multilingue, peuvent être adaptés à vos langues dans les instructions.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Si le projet ouvert n’a pas de locuteurs, vous pouvez écrire des locuteurs d’exemple pour essayer le gabarit.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Si vous avez affiné le gabarit, cliquez sur ce cadenas pour éviter qu’il soit remplacé.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Importer depuis un fichier</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Reformater le contenu du mode texte</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Résumé du contenu de la vue tableau</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Traduire les lignes du tableau</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Traduire le contenu de la vue texte</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Modifier le texte de transcription source change automatiquement les lignes ; créez d’abord un instantané.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Écrire des locuteurs d’exemple</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Si les instructions demandent à l’IA de renvoyer du SRT, le résultat peut être réécrit dans les lignes.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>La différence entre SRT et SRT1 : le résultat remplace soit le texte original (SRT), soit la traduction (SRT1).</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Ajouter au mémo du projet</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Une fois activée, l’action apparaît dans la liste d’actions de l’inspecteur.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Si chaque segment du fichier SRT commence par une forme comme « Locuteur : », les locuteurs en sont tirés.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>Un sous-titre entièrement nouveau sera créé à partir du SRT renvoyé, comme nouvel instantané.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Toutes les lignes une par une</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Toutes les lignes en SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Lignes sélectionnées une par une</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Lignes sélectionnées en SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Reformulation des phrases</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Traduire plusieurs lignes à la fois</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Diarisation selon le contexte</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>Les paramètres clés de ce gabarit sont verrouillés. Pour les changer, dupliquez d’abord le rôle.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Enregistrer le résultat dans le mémo du projet</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Saisie utilisateur</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Prend en charge les services d’IA compatibles avec le protocole ChatGPT, Ollama et le modèle sur l’appareil.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>Le résultat s’affichera dans une fenêtre surgissante</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Tester avec la configuration actuelle</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>En mode LLM, il n’y a pas de limite de jetons par requête et le contenu est envoyé en entier ; les longs projets peuvent dépasser le contexte du modèle.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Prototype</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Régler l’autorisation système de capture audio</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Plusieurs mots-clés se séparent par « ; ».</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Réduire la taille de l’enregistrement d’écran pour économiser le disque et le processeur.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Pour les performances, l’aperçu s’affiche à une faible fréquence d’images.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>La haute qualité demande plus d’espace disque</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Connexion à Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Vous pouvez utiliser votre iPhone comme appareil d’enregistrement audio via Continuité.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Verrouiller la largeur</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Verrouiller la largeur du panneau des propriétés dans une fenêtre étroite.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>Pour capturer l’audio du système, comme celui des applications de visioconférence, l’autorisation d’enregistrement de l’écran est nécessaire.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>L’accès au micro nécessite une autorisation de macOS ; accordez-la dans les réglages de confidentialité.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Micro par défaut</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>L’audio d’application seul utilise une autre autorisation système pour capturer l’audio des applications sans l’écran.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Transcrire ensemble l’audio de l’application et du micro local.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Pendant l’enregistrement de l’écran, le pointeur et les clics sont masqués.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Masquer le pointeur</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Moteur de transcription en temps réel</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Enregistrer l’écran</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Surveiller des mots-clés</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>La vidéo ne peut pas s’afficher sans OpenGL.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Source de texte à surveiller</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Tester la surveillance</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Avant de tester cette fonction, ouvrez l’éditeur complet de transcription en temps réel du projet.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Après avoir défini les mots-clés, sélectionnez une ligne dans l’éditeur et testez si elle correspond.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>À propos de l’entrée micro</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>À propos du mode audio seul</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>L’application prévue à l’origine pour l’enregistrement de ce projet n’est pas disponible :</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Masquer les ombres des fenêtres</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Fusionner les audios sélectionnés (2+) en un fichier</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Garder la fenêtre du projet de flux au-dessus des autres fenêtres</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Erreur de lecture de la durée du fichier audio</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Passer en petite fenêtre</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Enregistrer l’audio seul, transcription désactivée</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Afficher / masquer la barre des options de flux</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Fenêtre flottante</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Transparence en pourcentage</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Traduction seule</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Fond personnalisé</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Couleur du texte traduit</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>Les fichiers à fusionner doivent être tous des vidéos ou tous des audios.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>Le dernier texte transcrit s’affiche en haut</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Taille de la traduction</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Beige doux</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Nuit dorée (sombre)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Lueur d’ombre (sombre)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Machine à écrire</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Sous l’eau (sombre)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Machine à écrire (sombre)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Élégance sombre</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Nuit épurée</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Clarté lumineuse</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Neutre doux</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Harmonie pastel</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Élégance douce</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Simplicité douce</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Simplicité discrète</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>Impossible d’ouvrir le fichier d’état actuel</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Convertir en projet</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Voir le texte</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Pour personnaliser le format texte exporté, modifiez le gabarit du mode texte du projet.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Voir les sous-titres</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Défilement auto en haut</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Par défaut, la vue défile automatiquement et centre la dernière ligne ; activez ceci pour garder la dernière ligne en haut.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Quand la fenêtre a le focus, la barre d’espace met en pause ou reprend le défilement automatique.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>Le défilement automatique est désactivé, cliquez pour le réactiver</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>S’ancre temporairement dans la barre de menus et y affiche la dernière ligne.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>Astuces du module CoreML</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Première compilation</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>Supprimer les fichiers du modèle s’il a été téléchargé</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>Module CoreML</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Activer la traduction intégrée de Whisper vers l’anglais</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>L’invite est un paramètre supplémentaire du modèle : mots, noms et style que la transcription doit suivre.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Corriger</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>En cas de problème de compilation, cliquez sur Corriger pour réinitialiser l’état CoreML.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Taille du faisceau</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Si vous avez entraîné ou affiné vous-même un modèle Whisper, ajoutez son fichier ici.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Filtrer / recharger</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>Pour les dialogues, essayez une invite comme celle-ci, afin que la réplique de chaque locuteur commence par un tiret :</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Si la sortie est en chinois traditionnel, vous pouvez définir une invite en chinois simplifié comme celle-ci :</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Citez dans l’invite les noms de PNJ comme Zerthimon, Vlaakith et Mordenkainen, pour que le modèle les écrive correctement :</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Paramètres du modèle Whisper : contexte max.</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Paramètres du modèle Whisper : taille du faisceau</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Paramètres du modèle Whisper : seuil d’entropie</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Paramètres du modèle Whisper : température</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Les erreurs de transcription courantes, comme les noms, lieux et termes, se corrigent avec le dictionnaire.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Transcrire en anglais</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Cette fonction utilise la capacité intégrée du modèle Whisper à traduire la parole en anglais pendant la transcription.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Modèles Whisper affinés par la communauté sur Hugging Face, pour certaines langues ou certains domaines.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>Pour la plupart des projets, le modèle standard est conseillé.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Afficher la langue détectée</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>Avec le moteur whisper.cpp et la détection automatique de la langue, afficher la langue détectée de chaque ligne.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropie</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Réglages de langue</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Activer la traduction</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Modèles Apple</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Modèles du moteur Whisper.cpp</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Lire les fichiers audio déjà prétraités (débruités ou avec piste choisie).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Avant la transcription, l’audio est converti en WAV mono 16 kHz ; le prétraitement peut aussi le débruiter ou choisir et fusionner des pistes.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>À propos du prétraitement</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Fusionner les pistes</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Activer une langue secondaire</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Ne prend en charge que la parole mêlant l’anglais et la langue choisie.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>Pour des résultats plus fiables et de meilleures performances, choisissez explicitement la langue parlée.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Attention : n’activez pas la détection automatique de la langue avec les modèles anglais seul.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Les grands modèles peuvent être gourmands en temps réel ; choisissez un modèle Small ou Base si les sous-titres prennent du retard.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>En transcription en temps réel, il est conseillé de choisir la langue plutôt que la détection automatique.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Détection</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Détecter maintenant</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>Différence avec le mode auto : cette option détecte la langue une fois avant la transcription, le mode auto la détecte pour chaque segment.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Multilingue</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Si l’audio contient plusieurs langues, utilisez cette option avec un modèle multilingue.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Si l’audio contient plusieurs langues, chaque ligne est transcrite dans la langue parlée.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Choisir un modèle de streaming</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Choisir une langue de streaming</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Détection auto de la langue</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Saut de ligne au changement de langue</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Avec whisper.cpp ou la transcription en temps réel d’Apple en langue automatique, commencer une nouvelle ligne quand la langue change.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Non décodé</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Saisissez un nombre.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>La taille du faisceau vaut -1 pour un décodage glouton, ou au moins 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>Le contexte compte 0 jeton ou plus.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>Accélération GPU</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Sur les appareils Apple silicon, l’accélération GPU est conseillée ; elle est bien plus rapide.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Si la sortie est en chinois simplifié, vous pouvez définir une invite en chinois traditionnel comme celle-ci :</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>Activer la VAD réduit les hallucinations du modèle dans la plupart des enregistrements avec de longs silences ou du bruit de fond.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>Fonction héritée. Depuis la v1.1, whisper.cpp découpe lui-même l’audio par détection d’activité vocale.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Gabarit de paramètres Whisper : les paramètres par défaut conviennent à la plupart des projets ; les autres gabarits règlent le décodage pour leur usage.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Coupure</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Nouveau segment</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Sans retour à la ligne</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>Format de sous-titres BBC : 37 caractères au plus par ligne.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Définir le nombre maximal de caractères d’une ligne ; les lignes plus longues sont coupées selon le mode de coupure.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>caractères</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>Le retour à la ligne ne fonctionne pas avec les caractères CJK</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Enregistrer comme nouveau préréglage</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Enregistrer les réglages du panneau comme préréglage, pour les appliquer vite à d’autres projets.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Nom du préréglage</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Appliquer le préréglage au projet</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Enregistrer les réglages de modèle du projet comme préréglage réutilisable.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Écraser le préréglage</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Écraser le préréglage actuel avec les derniers réglages de modèle de ce projet.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>Les préréglages système ne peuvent pas être supprimés</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Nous conseillons les préréglages une fois les réglages de modèle bien maîtrisés.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Si vous n’utilisez qu’une langue et des paramètres fixes, réglez-les une fois dans le préréglage par défaut ; les nouveaux projets le suivront.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Détacher le préréglage</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Changer de langue nécessite un redémarrage. Redémarrer Quillon maintenant ?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Icône de la barre d’état</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Mode clair</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>Le mode sombre est le défaut</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Jouer un son</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Jouer un son à la fin de la transcription par lot</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Configurer le style des sous-titres de l’aperçu vidéo de l’éditeur</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>L’icône de la barre d’état peut afficher l’état d’enregistrement et donne un accès rapide à la transcription en direct.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Masquer les libellés de la barre d’outils</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>N’afficher que les icônes d’action, sans les libellés de la barre d’outils principale.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Rester actif</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Garder Quillon en arrière-plan quand la fenêtre principale est fermée</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Avec l’option Rester actif, l’icône de la barre d’état doit être affichée, sinon l’application est inaccessible.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Empêcher l’écran de veille</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Empêcher l’écran de veille ou la mise en veille pendant la transcription.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Consultez le site de votre fournisseur de messagerie pour trouver son serveur SMTP et son port.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Certains serveurs de messagerie utilisent aussi une adresse e-mail comme compte</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Nom de l’expéditeur</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>Adresse de l’expéditeur</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>Adresse de la boîte d’envoi ; les courriels lui sont aussi envoyés quand aucun destinataire n’est défini.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>Réglages SMTP</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>N’utilisez pas ici le mot de passe principal de votre messagerie ; créez un mot de passe d’application ou une boîte séparée.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Envoyé avec succès à</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Exemple de réglages du serveur SMTP de Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>Utiliser un mot de passe d’application</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Format des sous-titres de l’aperçu</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>La clé de style ASS du texte original est « Style: ORI », celle de la traduction « Style: TRA ».</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Vous pouvez désactiver ces options pour ne plus envoyer de données d’utilisation ni de plantage.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. La fonction d’analyse enregistre des événements d’utilisation anonymes, comme les fonctions utilisées, pour améliorer l’application.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>L’analyse utilise le SDK Mixpanel et les rapports de plantage le SDK Sentry ; sur ce système, les deux restent dans le journal local uniquement.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Les changements de confidentialité prennent effet après un redémarrage.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Nouveau mode d’exécution</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>Depuis la v6.5, le nouveau mode de threads peut accélérer l’inférence ; désactivez-le en cas de problème.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>La taille de police synchronise celle du SRT et s’applique à l’aperçu et à la vidéo incrustée.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Mode texte</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Utiliser pour la transcription</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Utiliser pour la traduction</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Groupe de projets</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Réglages généraux</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Les plus utilisées</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Toutes les langues</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>Asie</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>Afrique</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>Moyen-Orient</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Choisir les langues proposées dans les sélecteurs de langue de transcription et de traduction.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>Tester l’URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Écrire votre propre JavaScript pour traiter les lignes de sous-titres par lot.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Créer automatiquement un nouvel instantané à chaque démarrage d’une transcription en direct, pour que chaque séance garde ses lignes.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Afficher un grand nombre de lignes peut ralentir ; un nouvel instantané par séance garde l’éditeur rapide.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Si la fenêtre de transcription en temps réel n’est pas ouverte, le raccourci ouvre d’abord celle du projet de flux par défaut.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Projet de flux par défaut</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Ouvrir la petite fenêtre</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Changer de mode de fenêtre</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Démarrer ou arrêter l’enregistrement</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Nouvel instantané auto</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Activer l’option OpenAI Realtime dans le sélecteur de moteur de transcription en temps réel.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Masquer le sélecteur de moteur</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Téléchargeur</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Aperçu du sélecteur de traduction</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Prend en charge les moteurs de traduction courants ainsi que les grands modèles de langue et la traduction sur l’appareil.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Si vous n’utilisez qu’un moteur de traduction, activez ceci pour masquer le sélecteur de moteur du widget de traduction.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Aperçu du widget de traduction de l’éditeur de sous-titres</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>Mieux vaut maîtriser les fonctions de base avant d’activer des modules ; chacun ajoute ses propres options.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Ouvrir rapidement la fenêtre de transcription en direct avec un raccourci global, même quand Quillon est en arrière-plan.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Activer l’option Deepgram dans le sélecteur de moteur de transcription.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Modèles de transcription</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon prend en charge plusieurs moteurs de transcription répandus : whisper.cpp, Parakeet, la reconnaissance vocale du système et Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Enregistrement de l’écran et de l’audio système</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Audio système uniquement</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>La transcription en temps réel nécessite macOS 13 ou ultérieur et l’autorisation d’enregistrement de l’écran pour capturer l’écran et l’audio des applications.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>Sous macOS 14.2 ou ultérieur, vous pouvez activer seulement l’autorisation audio système, pour capturer l’audio des applications sans l’écran.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>En mode application, vous pouvez enregistrer et transcrire l’audio du micro avec celui de l’application.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Barre d’état</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Infos de la vidéo</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Faites glisser pour changer l’ordre d’export ; les fichiers combinés suivent cet ordre.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>Le gabarit doit avoir un nom de menu pour apparaître ici.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Combiner en un seul modifie automatiquement les temps, pour que chaque projet suive la fin du précédent.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Format d’export</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Réglage par lot</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Modifier par lot les projets sélectionnés</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Début</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Fin</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Ajouter ou retirer par lot du temps aux lignes, en millisecondes : valeurs positives plus tard, négatives plus tôt.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Vous pouvez d’abord trouver le bon décalage avec le décalage des sous-titres de l’aperçu vidéo.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>La stratégie tableau de projets ne s’utilise qu’avec un gabarit ; choisissez un gabarit.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>L’éditeur de gabarit a besoin d’un projet ; ouvrez un projet et modifiez-y le gabarit.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Un projet, un fichier</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Combiner les sous-titres des projets en un fichier</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Gabarit avec tableau de projets</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Stratégie tableau de projets : le gabarit reçoit tous les projets à la fois, dans « projects ».</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Fusionner la traduction à l’original</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Fusionner le texte traduit avec l’original, conseillé pour les exports qui affichent les deux sur une ligne.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Scinder l’original</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Scinder les lignes contenant original et traduction, en déplaçant la seconde ligne dans le champ de traduction.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Monter en haut</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>Scinder et fusionner les lignes selon la ponctuation de fin de phrase, pour que chaque ligne contienne des phrases entières.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Renvoi à la ligne par caractères</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Ajuste les sauts de ligne d’un sous-titre selon le nombre maximal de caractères par ligne indiqué.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Caractères max.</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Renvoyer à la ligne le champ de traduction</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Descendre en bas</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Coller du texte formaté</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Coller comme lignes du texte à 3 colonnes copié d’autres applications (temps, locuteur, texte).</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Reformater selon les mots-clés de locuteur</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Extraire dans la colonne locuteur les balises « Sxxx: » en début de ligne.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Effacer les sous-titres de musique</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Parcourir tous les champs et, si une ligne entière correspond aux marques de musique (comme « ♪ » ou « [Music] »), effacer la ligne.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Réglage par lot des paramètres des projets terminé</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Traduction par lot</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Fusionner par locuteurs consécutifs</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Fusionner entre eux les segments consécutifs d’un même locuteur.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Séparés par des sauts de ligne</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Multilingue, 77,7 Mo. Le modèle le plus rapide et le moins précis ; idéal pour des tests rapides.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compiler une fois l’encodeur CoreML de 15 Mo avant la première utilisation ; cela prend un instant.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Multilingue, 148 Mo. Rapide, précision correcte sur une parole claire.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compiler une fois l’encodeur CoreML de 38 Mo avant la première utilisation ; cela prend un instant.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Multilingue, 488 Mo. Un bon équilibre entre vitesse et précision.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Compiler une fois l’encodeur CoreML de 168 Mo avant la première utilisation ; cela peut prendre quelques minutes.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Multilingue, 1,53 Go. Grande précision, plus lent, demande plus de mémoire.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Compiler une fois l’encodeur CoreML de 569 Mo avant la première utilisation ; cela peut prendre plusieurs minutes.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Multilingue, 3,09 Go. Le premier grand modèle : grande précision, lent.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compiler une fois l’encodeur CoreML de 1,18 Go avant la première utilisation ; cela peut être long.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Multilingue, 3,09 Go. Le grand modèle amélioré, plus précis dans toutes les langues.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compiler une fois l’encodeur CoreML de 1,18 Go avant la première utilisation ; cela peut être long.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Multilingue, 3,10 Go. Le plus précis, mais aussi le plus lent et le plus exigeant.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compiler une fois l’encodeur CoreML avant la première utilisation ; cela peut être long.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Multilingue, 1,62 Go. Presque la précision de Large v3, plusieurs fois plus vite.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compiler une fois l’encodeur CoreML de 1,18 Go avant la première utilisation ; cela peut être long.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (anglais)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Anglais seul, 77,7 Mo. Le modèle anglais le plus rapide.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compiler une fois l’encodeur CoreML de 15 Mo avant la première utilisation ; cela prend un instant.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (anglais)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Anglais seul, 148 Mo. Rapide, et plus précis en anglais que le Base multilingue.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compiler une fois l’encodeur CoreML de 38 Mo avant la première utilisation ; cela prend un instant.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (anglais)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Anglais seul, 488 Mo. Un bon équilibre vitesse-précision pour l’anglais.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Compiler une fois l’encodeur CoreML de 163 Mo avant la première utilisation ; cela peut prendre quelques minutes.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (anglais)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Anglais seul, 1,53 Go. Grande précision en anglais, plus lent.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Compiler une fois l’encodeur CoreML de 567 Mo avant la première utilisation ; cela peut prendre plusieurs minutes.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Ces données ont été utilisées en dernier par une version plus récente de Quillon, que cette version pourrait mal lire. Rien n’a été modifié. Relancez la version plus récente, ou mettez les données de côté : %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>Le fichier de base de données est endommagé et a été laissé tel quel : %1

Restaurez-le depuis une sauvegarde ou déplacez-le, puis relancez Quillon.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillon n&apos;a pas pu démarrer.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillon n&apos;a pas pu démarrer : %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>La modification n&apos;a pas été enregistrée : %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>le disque qui contient les données de Quillon est plein</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>le dossier de données de Quillon n&apos;est pas accessible en écriture</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>le disque qui contient les données de Quillon n&apos;a pas pu lire ou écrire</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>les données de Quillon n&apos;ont pas pu être écrites</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>la base de données de Quillon « %1 » a été remplacée par un autre fichier pendant que Quillon tournait</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>la base de données de Quillon « %1 » a été déplacée ou supprimée pendant que Quillon tournait</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>le dossier de données de Quillon « %1 » a été remplacé par un autre dossier pendant que Quillon tournait</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>le dossier de données de Quillon « %1 » a été déplacé ou supprimé pendant que Quillon tournait</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>la base de données de Quillon « %1 » a été déplacée vers « %2 » pendant que Quillon tournait</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>le dossier de données de Quillon « %1 » a été déplacé vers « %2 » pendant que Quillon tournait</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, donc rien n’a été écrit dans ce qui s’y trouve maintenant. Ce que Quillon avait est conservé dans « %2 ». Quittez Quillon et relancez-le pour continuer</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, donc rien n’a été écrit dans ce qui s’y trouve maintenant. Quittez Quillon et relancez-le pour continuer</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon n’enregistre plus les modifications : %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Le dossier de données de Quillon n&apos;est pas accessible en écriture : aucune modification ne sera conservée : %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Un autre Quillon utilise ces données et ne répond pas ; celui-ci n&apos;a donc pas démarré : %1

Quittez l&apos;autre ou attendez qu&apos;il ait démarré, puis réessayez.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>Le fichier de base de données était vide : les projets précédents n&apos;ont pas été trouvés et Quillon a démarré comme au premier lancement : %1

Si vous avez une sauvegarde du fichier, quittez Quillon et remettez-la en place.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>Le fichier média « %1 » a changé depuis la création de son projet : il dure maintenant %2, contre %3 auparavant. Les lignes qui se terminent après %2 sont marquées.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>Le fichier média « %1 » n&apos;est plus celui à partir duquel son projet a été créé : il fait maintenant %2, contre %3 auparavant, et sa durée ne peut pas être lue.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Cette ligne se termine après la fin du média, qui dure maintenant %1.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>La lecture de ce fichier a été interrompue à la fermeture du programme. Cliquez sur « Relire le fichier » pour le relire depuis le début.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Ce projet attendait dans la file d&apos;exécution à la fermeture du programme. Démarrez-le pour l&apos;exécuter.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Relire le fichier</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Le trousseau n&apos;a pas conservé la clé : elle est utilisée jusqu&apos;à la fermeture de Quillon et sera redemandée au prochain démarrage.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Le trousseau n&apos;a pas conservé le mot de passe : il est utilisé jusqu&apos;à la fermeture de Quillon et sera redemandé au prochain démarrage.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>Le service en temps réel entend le son des applications et de l&apos;écran, pas le microphone : choisissez une application ou l&apos;écran comme source, ou un autre moteur pour le microphone.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>L&apos;enregistrement s&apos;est arrêté : le service en temps réel a coupé la connexion deux fois de suite. Relancez-le quand le service répondra.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>Le fichier de base de données ne peut pas être ouvert et a été laissé tel quel : %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Échec de l’extraction audio</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>En traitement</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>Le lecteur n’a pas pu appliquer un réglage : %1 (code %2, option « %3 »).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>L’écran ne peut pas rester allumé pendant la lecture vidéo (code %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>L’intervalle est trop court pour donner au moins 1 ms à chaque partie. Rien n’a été modifié.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Déplacer dans une nouvelle fenêtre</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Fermer les autres onglets</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Fermer tous les onglets</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Déplacer dans la fenêtre principale</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>L’éditeur de ce projet s’ouvre ici.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Vous êtes à jour.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Partager par courriel</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Autoriser l’analyse d’utilisation</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Autoriser les rapports d’erreurs</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Tenir un journal local</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>La fin se situe avant le début.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Saisissez une plage sous la forme « 00:00:01,500 - 00:00:03,000 ».</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Les adresses web ne peuvent pas encore être ajoutées : le téléchargement de médias depuis le web est en construction. Téléchargez le fichier vous-même, puis ajoutez-le ici.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>La recherche de mises à jour nécessite l’adresse d’un flux de mises à jour, et aucune n’est définie.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Vos commentaires restent sur cet ordinateur, dans le fichier ci-dessous. Rien n’est envoyé et personne ne répondra ; joignez le fichier à votre propre rapport si vous voulez qu’il soit lu.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Enregistrer le commentaire</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Enregistrement…</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Enregistré sur cet ordinateur</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>La diarisation n’a attribué de locuteur à aucune ligne ; la liste des locuteurs est inchangée.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Adresse du flux de mises à jour</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>Le flux de mises à jour nécessite une adresse https://.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Seules les adresses https et de messagerie sont ouvertes.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>Le port SMTP doit être compris entre 1 et 65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>Le trousseau n’a pas gardé le mot de passe.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Rechercher les mises à jour à chaque lancement de l’application.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Obtenir les infos de débogage de yt-dlp</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Vérifier l’environnement</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Pour la plupart des vidéos, la version complète a besoin de FFmpeg pour combiner vidéo et audio. Installez le paquet ffmpeg avec le gestionnaire de paquets de votre système.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Copier la commande d’installation</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Les programmes ffmpeg, ffprobe et deno doivent se trouver dans le même dossier : c’est ce dossier qui est donné à yt-dlp. deno est facultatif.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Il est conseillé de fournir les cookies par un fichier de cookies, car lire les cookies d’un navigateur peut échouer pendant qu’il tourne et demander le mot de passe du trousseau.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube renouvelle souvent les cookies de compte dans les onglets ouverts : exportez-les depuis une fenêtre privée, puis fermez cette fenêtre.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp n’est pas installé</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Installez-le avec votre gestionnaire de paquets ou indiquez le chemin de votre propre yt-dlp en mode Personnalisé (par exemple : sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>yt-dlp ne peut pas être lancé : le fichier n’est pas exécutable</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp n’a pas répondu à temps</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Seules les adresses http et https peuvent être téléchargées</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Indiquez l’URL de la vidéo à télécharger</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Téléchargement déjà lancé</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg n’est pas installé ; l’installer permet des formats avancés comme la fusion vidéo et audio et la conversion en MP4.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Affiche les informations de débogage des échanges HTTP, surtout pour vérifier l’envoi des cookies. Les valeurs des cookies et d’autorisation sont masquées.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Convertir en MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Formats disponibles</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Non disponible sur ce système.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>La traduction sur l’appareil n’est pas disponible sur cet ordinateur. Choisissez un autre moteur de traduction pour ce projet.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>Le bureau demande l’accord au début de l’enregistrement</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>La transcription en direct d’autres applications enregistre l’écran et leur son. Sous X11, l’écran peut être enregistré sans demande ; sous Wayland, le bureau demande votre accord à chaque début d’enregistrement.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>La transcription en direct peut aussi enregistrer seulement le son d’autres applications, sans l’écran. Détecter vérifie que le serveur de son le fournit.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Ouvrir avec l’application par défaut</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Seuls les premiers %1 du fichier sont affichés.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Un sous-titre a été ignoré car sa ligne de temps est illisible (ligne %1). Les autres sous-titres ont été importés.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Les réglages des sous-titres (position, taille, alignement) ont été laissés de côté, car les lignes n’en gardent aucun : %1 (lignes %2). Le texte et les temps des sous-titres ont été importés.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Sous-titres ignorés car leurs lignes de temps sont illisibles : %1 (lignes %2). Les autres sous-titres ont été importés.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Reconnaissance du système (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Modèles de la reconnaissance du système</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Aucun modèle de la reconnaissance du système n’est installé pour %1. Installez le paquet Debian %2 pour l’ajouter.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>La reconnaissance du système n’a pas de modèle pour %1 ; seules les langues dont le modèle est installé sont utilisables.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Aucun réseau nécessaire : la reconnaissance du système (pocketsphinx) et son modèle anglais sont installés.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Utiliser la reconnaissance du système</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Pour ajouter un fichier de modèle whisper.cpp (.bin) que vous avez déjà : Préférences › Modèles › WhisperCPP › Local › Ajouter (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Points de coupe</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>le fichier terminé est illisible (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>le fichier terminé dure %1 au lieu de %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>L’export ne peut pas écraser le média dont il provient (« %1 »). Choisissez un autre nom.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Ce bureau n’a pas de menu de partage pour le texte : copiez les lignes (Ctrl+C) et collez-les là où elles doivent aller.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>La transcription en direct avec %1 n’est pas disponible sur cet ordinateur.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Le modèle en direct n’a pas pu être chargé : %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>Le fichier de modèle %1 dans %2 est manquant ou endommagé.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>L’enregistrement n’a pas pu démarrer : %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>L’enregistrement s’est arrêté : %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Aucun serveur de son n’a répondu : %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>Le serveur de son ne répond plus.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>Le périphérique d’entrée %1 n’est pas connecté.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>Le périphérique d’entrée %1 a disparu.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Impossible d’écrire le fichier d’enregistrement : %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>Le disque est plein, l&apos;enregistrement s&apos;est donc arrêté. Ce qui a été enregistré jusque-là est conservé dans %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Un enregistrement a été interrompu lors de la dernière fermeture du programme. Ce qu&apos;il avait enregistré a été récupéré et conservé : %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>Le service en temps réel n’a pas été prêt à temps, l’enregistrement a donc été arrêté.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>Le service en temps réel a fermé la connexion.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>Les lignes ont été modifiées hors de l’éditeur ; son historique d’annulation repart donc d’ici.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Chaque sous-titre va à la ligne qui a son heure de début et de fin :</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Chaque sous-titre va à la ligne de son numéro, comptée depuis le haut du tableau :</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Ligne %1 (%2) : « %3 » devient « %4 »</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>Le sous-titre %1 (%2) n’a les heures d’aucune ligne et est laissé de côté.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>Le sous-titre %1 (%2) n’a pas de ligne à son numéro et est laissé de côté.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Il n’y a encore rien à annuler.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>Impossible de transmettre l’invite système au service en temps réel, l’enregistrement a donc été arrêté : %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 ne diffuse aucun son : tous les programmes sont enregistrés.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>Le programme %1 n’est pas lancé.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>Le programme %1 s’est fermé.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>Impossible d’envoyer le courriel d’alerte de mot-clé : %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Cette adresse e-mail n’est pas utilisable : %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>La fenêtre enregistrée a été fermée.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>La fenêtre enregistrée a changé de taille.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>Le partage d’écran s’est terminé : %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>L’écran partagé n’envoie aucune image.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>Le partage d’écran a été décliné.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>Le partage d’écran a été refusé : %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Aucun service de partage d’écran ne répond sur ce bureau.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>Le service de partage d’écran n’a pas répondu à temps.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>Le service de partage d’écran n’a accordé aucun écran.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Choisir à nouveau</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Dernier partage : un écran entier</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Dernier partage : une fenêtre</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>Le bureau demande quoi partager au démarrage.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>L’écran enregistré n’est plus connecté.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>La fenêtre à enregistrer n’a pas de taille.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>La fenêtre à enregistrer se trouve en dehors de l’écran.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Impossible d’enregistrer l’écran : %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>Impossible de mixer les pistes audio, l’enregistrement les garde donc séparées : %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Veuillez saisir la clé du service en temps réel.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>Le service en temps réel n’a pas été prêt à temps.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Ce moteur de traduction ne peut pas fonctionner ici. Choisissez un autre moteur de traduction pour ce projet.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>Le serveur de son fournit le son des autres applications : la transcription en direct peut l’enregistrer.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Lu en %1 : le fichier n’indique pas son encodage.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Aucun jeu de caractères ne lit tous les octets de ce fichier : son texte est inconnu.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Certains caractères n’ont pas de place en %1 : le fichier a été enregistré en UTF-8.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>Aucun format de sous-titres pour l’extension de fichier « %1 »</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>Le numéro du sous-titre n’est pas un entier à la ligne %1</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Ligne de temps illisible à la ligne %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Ligne de temps illisible à la fin du fichier</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>Le sous-titre finit avant de commencer, à la ligne %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>Le sous-titre finit avant de commencer, à la fin du fichier</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Sous-titre sans temps ni texte à la ligne %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Sous-titre sans temps ni texte à la fin du fichier</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Sous-titre sans texte à la position %1</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>Ce n’est pas un fichier de sous-titres de ce format</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Ce fichier .sub contient des images de sous-titres (VobSub), pas du texte ; seuls les sous-titres texte peuvent être lus</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>Le fichier de sous-titres se termine au milieu d’un sous-titre</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>Le texte n’est pas valide dans l’encodage choisi</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Ce format de sous-titres n’a pas de forme texte</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Ce format de sous-titres peut seulement être lu</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>Modèle SRT</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Texte avec locuteurs</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Taille d’origine</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>La transcription en direct avec %1 n’a pas encore de modèle. Choisissez-en un sous « %2 » dans la section « %3 » des options en direct.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>La transcription en direct avec %1 n’a pas encore de langue. Choisissez-en une sous « %2 » dans la section « %3 » des options en direct.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>Le trousseau de clés ne répond pas : les clés enregistrées (des services de traduction, de transcription, d’e-mail et LLM) ne peuvent être ni lues ni enregistrées pour l’instant. S’il demande son mot de passe, saisissez-le ; sinon redémarrez le trousseau ou reconnectez-vous. Il sera de nouveau interrogé dans quelques secondes.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>Le service en temps réel a refusé la clé (%1). Vérifiez la clé dans les réglages du temps réel.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>Le service en temps réel a fermé la connexion : %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>Le service en temps réel a refusé la connexion (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>Le service en temps réel a fermé la connexion avant son ouverture. Vérifiez la clé et l’adresse dans les réglages du temps réel.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>La connexion au service en temps réel a échoué : %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>Le service en temps réel a envoyé un message qui n’est pas du texte.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>La connexion au service en temps réel a été perdue.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>Le service en temps réel a envoyé un message illisible : %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>La connexion au service en temps réel est terminée.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>L’événement n’a pas pu être écrit : %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>La connexion au service en temps réel n’est pas ouverte.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>Les fenêtres de 200 pixels de haut ou moins ne sont pas listées (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>Aucune fenêtre de %1 ne peut être enregistrée : les fenêtres de 200 pixels de haut ou moins sont écartées. Agrandissez-en une ou enregistrez plutôt un écran.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>Le programme %1 n’affiche aucune fenêtre à enregistrer. Ouvrez-en une ou enregistrez plutôt un écran.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>L’export automatique de « %1 » n’a pas eu lieu : choisissez un dossier d’export dans ses réglages d’automatisation.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>L’export automatique de « %1 » n’a pas eu lieu : son dossier d’export %2 est inaccessible.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>L’export automatique de « %1 » n’a pas eu lieu : choisissez quoi exporter dans ses réglages d’automatisation.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Standard</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>compilation</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>En espérant améliorer votre productivité.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Supprimer les mots de remplissage</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Fusionner les lignes en phrases</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Noms des intervenants en majuscules</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Lignes non traduites</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Traduire toutes les lignes</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Scène précédente</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Scène suivante</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Afficher la traduction</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Réglages de la forme d’onde</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Aperçu à gauche du tableau</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Aperçu à droite du tableau</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Lien symbolique</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Regarder dans :</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Nom de fichier :</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Fichiers de type :</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Vue détaillée</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Emplacements récents</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Afficher les fichiers cachés</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Chaque segment contient exactement les images de sa plage : seules les images d’une coupe jusqu’à l’image clé suivante, et quelques-unes avant sa fin, sont encodées ; le reste est copié tel quel (un média qui ne peut pas être copié ainsi est encodé en entier).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>L’image a été encodée en %1 : aucun encodeur n’est installé pour l’image de la source.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>Le fichier pèse maintenant %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>Le fichier dure maintenant %1 et pèse %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Le fichier a changé après la création de ce projet : le projet contient ce que le fichier contenait avant. Ajoutez à nouveau le fichier pour un projet du fichier tel qu’il est maintenant.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Le fichier a raccourci après la création de ce projet : le projet contient ce que le fichier contenait avant. Ajoutez à nouveau le fichier pour un projet du fichier tel qu’il est maintenant.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon est en train de quitter, rien n’a donc été ouvert. Relancez-le une fois qu’il s’est fermé.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>Le trousseau n’a pas gardé la clé : elle n’est pas enregistrée.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>C’est le fichier à partir duquel le projet « %1 » a été créé.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>« %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>Ces fichiers existent déjà :
%1
Voulez-vous les remplacer ?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (ne lit pas ce fichier)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Lu en %1, modifié</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Relire</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>Les lignes de %1 ont été modifiées après la lecture du fichier. Le relire en %2 refait ses lignes ; les lignes modifiées restent dans la version « %3 ».</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>%1 ne peut pas être lu en %2 : certains de ses octets n’y sont pas du texte.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Lu en %1, comme choisi.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Lu en %1 : le fichier n’indique pas son encodage. « Rouvrir avec l’encodage » dans le menu du projet le lit dans un autre.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Rouvrir avec l’encodage…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Rien n’a été remplacé : aucune ligne affichée ne contient « %1 ».</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>Le fichier est vide : il ne contient aucun sous-titre.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Aucun sous-titre n’a pu être lu dans le fichier : il ne contient aucun sous-titre minuté.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Non ajouté, car un projet ne se crée qu’à partir de fichiers audio et vidéo et de fichiers de sous-titres SRT et FCPXML :</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>le dossier « %1 » n’est pas accessible en écriture (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>Le clip n’a pas pu être créé.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>Le lecteur ne peut pas afficher les sous-titres : leur fichier n’a pas pu être écrit. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>La dernière exécution a été interrompue à la fermeture du programme. Lancez-la pour l’exécuter à nouveau.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>La dernière exécution a été interrompue à la fermeture du programme ; les lignes qu’elle avait enregistrées sont conservées. Lancez-la pour reprendre là où elle s’est arrêtée.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>L’instantané n’a pas été créé : %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>Votre modification n’a pas été enregistrée : %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Ce fichier a été ajouté comme projet et attend cela : %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>Ces fichiers ont été ajoutés comme projets et attendent cela : %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>Le fichier ne peut pas être enregistré à la place du média du projet « %2 » (« %1 »). Choisissez un autre nom.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>Le serveur de l’adresse a refusé la connexion.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>Le nom du serveur de l’adresse est inconnu : vérifiez l’adresse et le réseau.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>Le serveur n’a pas répondu à temps.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>La page de l’adresse n’existe pas (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>Le serveur ne permet pas de lire cette page.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>Le téléchargeur ne trouve aucun média à cette adresse.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>Le téléchargeur n’a pas pu récupérer le média à cette adresse ; sa réponse figure dans le journal des téléchargements.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>Le téléchargeur s’est terminé sans le fichier qu’il indiquait : %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Accès aux tableaux et aux chaînes (first, last, count, par indice)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>Le caractère de contrôle « + » conserve les espaces qui précèdent.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>Le caractère de contrôle « - » supprime les espaces qui suivent.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>L’expression where écarte les éléments pour lesquels elle est fausse.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>Le bloc for définit quelques variables utilisables dans la boucle.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>vrai au premier passage dans la boucle</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>vrai au dernier passage dans la boucle</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>le passage en cours dans la boucle (compté à partir de 1)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>le passage en cours dans la boucle (compté à partir de 0)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>le nombre total de passages dans la boucle</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if ou ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>pour des commentaires absents de la sortie du modèle</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>Les vignettes doivent d’abord être créées dans l’éditeur de sous-titres</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Modèle %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>Format SRT</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n projet</numerusform><numerusform>%n projets</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>Ouvrir %n éditeur ?</numerusform><numerusform>Ouvrir %n éditeurs ?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n ligne</numerusform><numerusform>%n lignes</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n segment</numerusform><numerusform>%n segments</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n élément</numerusform><numerusform>%n éléments</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n modèle</numerusform><numerusform>%n modèles</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Aller à la dernière ligne</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Afficher ou masquer les commandes de lecture</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Téléchargement depuis %1 refusé : seules les adresses https sont autorisées.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Impossible d’écrire le fichier du modèle : %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>Le fichier téléchargé est trop petit (%1 octets) pour être un modèle.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Impossible de lire le fichier du modèle : %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>Le fichier téléchargé est endommagé : sa somme de contrôle ne correspond pas à celle publiée. Rien n’a été remplacé.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>Le fichier téléchargé n’est pas un modèle utilisable : %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Impossible de mettre le fichier du modèle à sa place : %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>Le téléchargement du modèle s’est interrompu.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>Le serveur du modèle a répondu %1 pour %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>Le serveur du modèle a renvoyé le téléchargement vers une autre adresse (%1), ce qui n’est pas autorisé.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Le téléchargement du modèle est incomplet : %1 octets sur %2 sont arrivés.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>Le nom de fichier du modèle « %1 » n’est pas autorisé.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>Aucune somme de contrôle n’est connue pour %1 : il ne peut pas être téléchargé en toute sécurité.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>fichier du modèle introuvable</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>pas un fichier de modèle (un dossier ou un fichier spécial)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>le fichier du modèle est vide (0 octet)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>fichier du modèle illisible (permission refusée)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>pas un fichier de modèle GGUF</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>La requête n’a reçu aucune donnée pendant %1 secondes et a été arrêtée.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>Le rôle « %1 » n’a obtenu aucune réponse pour %2 sur %n requête : %3</numerusform><numerusform>Le rôle « %1 » n’a obtenu aucune réponse pour %2 sur %n requêtes : %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>le service a répondu par un texte vide</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>la réponse du service fait %1 caractères, pour un texte de %2 caractères</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>Le mémo ferait %1 caractères, plus que les %2 qu’un mémo peut contenir ; il a été laissé tel quel.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>La réponse au test n’est pas une traduction : %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Cette vidéo doit être entièrement réencodée (%1) : comptez %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>vidéo %1</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>groupes d’images ouverts (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>une image pivotée</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>une image entrelacée</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>un format d’image peu courant</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>un profil peu courant</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>conteneur %1</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>sortie dans un autre type de fichier</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>l’image n’est pas le premier flux</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>environ %n min</numerusform><numerusform>environ %n min</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>environ %n s</numerusform><numerusform>environ %n s</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>Le catalogue de modèles en ligne n’a pas pu être récupéré : %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>Le catalogue de modèles en ligne n’a pas pu être lu.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Le service Deepgram a répondu HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Aucune réponse inscrite : %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>La transcription de « %1 » s&apos;est arrêtée : %2. Les lignes déjà écrites sont conservées et elle peut être relancée.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Suppression des projets…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Réinitialisation des projets…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>ce n&apos;est pas une base de données que cette version de Quillon peut lire</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Déplacement des projets…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Mise en file d&apos;attente des projets…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Ajout des projets…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>Le dossier « %1 » est en lecture seule : rien ne peut y être écrit.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon n’a pas le droit d’écrire dans le dossier « %1 ».</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>« %1 » est un fichier, pas un dossier.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>Le dossier « %1 » n’a pas pu être créé.</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Choisissez un dossier dans lequel QuickCut peut écrire.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Le préréglage « %1 » désigne un moteur que cette version ne connaît pas ; il a été laissé de côté.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>Le préréglage « %1 » contient un réglage que cette version ne connaît pas ; il a été laissé de côté.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Le projet « %1 » désigne un moteur que cette version ne connaît pas ; il a été laissé de côté.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>Le projet « %1 » contient une valeur que cette version ne connaît pas ; il a été laissé de côté.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>En attente, pas encore ajoutés (%1) : %2. Ils seront ajoutés dès que les modifications pourront de nouveau être enregistrées.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>Une ligne du projet « %1 » contient une valeur que cette version ne connaît pas ; elle a été laissée de côté dans son éditeur.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Segment %1, de %2 à %3 :</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>La vidéo fusionnée « %1 » n’a pas pu être créée.</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>L’audio fusionné « %1 » n’a pas pu être créé.</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Ces segments ont été réencodés, dans une qualité inférieure à une copie de la source, car leur découpe aux images clés a échoué :</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Cette vidéo doit être entièrement réencodée (%1) : encore %2.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Cette vidéo doit être entièrement réencodée (%1) : encore %2. C’est plus lent que prévu au départ (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Cette vidéo doit être entièrement réencodée (%1) : encore %2. C’est plus rapide que prévu au départ (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>ex. :</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>nom du locuteur</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Voici le premier locuteur.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – traduction (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Segments (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Transcription (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown &amp; vignette</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML &amp; vignette</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>Filtre de locuteurs</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Liste de projets (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Liste de projets (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>À lire</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>peut
 peut--&gt; ne peut pas</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Choisissez d’abord un gabarit : le format d’export est « Gabarit » et aucun gabarit n’est choisi.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>Le gabarit « %1 » écrit les lignes d’un seul projet et ne parcourt pas « projects » : la stratégie « %2 » n’écrirait aucun projet. Choisissez un gabarit qui parcourt « projects » (comme « Project Array Markdown ») ou une autre stratégie.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>%n fichier écrit.</numerusform><numerusform>%n fichiers écrits.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n projet n’a pas de transcription et a été ignoré : %1.</numerusform><numerusform>%n projets n’ont pas de transcription et ont été ignorés : %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n ligne effacée a été laissée hors du SRT.</numerusform><numerusform>%n lignes effacées ont été laissées hors du SRT.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n dossier surveillé</numerusform><numerusform>%n dossiers surveillés</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n groupe de projets</numerusform><numerusform>%n groupes de projets</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>Le préréglage « %1 » est supprimé. Ce qui l’utilisait prend désormais les réglages par défaut : %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Cette ligne commence avant la fin de la ligne du dessus.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n ligne passerait avant 0:00 et y serait coupée.</numerusform><numerusform>%n lignes passeraient avant 0:00 et y seraient coupées.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n ligne n’aurait plus de durée.</numerusform><numerusform>%n lignes n’auraient plus de durée.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n ligne commencerait avant la fin de celle du dessus.</numerusform><numerusform>%n lignes commenceraient avant la fin de celle du dessus.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>Décaler les lignes quand même ? Ces lignes seront marquées dans le tableau.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Ce média n’a pas de son : il n’y a donc pas de forme d’onde.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>Le projet « %1 » n’a pas de média à partir duquel lire cette ligne.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>la transcription du service fait %1 caractères, pour %2 secondes de parole</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n résultat en direct n’a pas été écrit : %1</numerusform><numerusform>%n résultats en direct n’ont pas été écrits : %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n projet a repris les réglages de « %1 ».</numerusform><numerusform>%n projets ont repris les réglages de « %1 ».</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n projet a pris le format de téléchargement contenant « %1 ».</numerusform><numerusform>%n projets ont pris le format de téléchargement contenant « %1 ».</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n projet n’a aucun format contenant « %1 » et est resté tel quel : %2.</numerusform><numerusform>%n projets n’ont aucun format contenant « %1 » et sont restés tels quels : %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n projet a pris les langues de sous-titres « %1 ».</numerusform><numerusform>%n projets ont pris les langues de sous-titres « %1 ».</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n projet va être téléchargé.</numerusform><numerusform>%n projets vont être téléchargés.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n projet était déjà téléchargé et a été ignoré : %1.</numerusform><numerusform>%n projets étaient déjà téléchargés et ont été ignorés : %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>%n projet a été refusé par le téléchargeur : %1.</numerusform><numerusform>%n projets ont été refusés par le téléchargeur : %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n projet a quitté la file d’attente.</numerusform><numerusform>%n projets ont quitté la file d’attente.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Aucun mot-clé n’est défini : aucun projet n’a été modifié.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>Le son de ce média n’est pas encore décodé, il n’y a donc pas de forme d’onde : il est décodé lors de la transcription du média.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Ligne %1 (%2) : %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>« %1 » prend un texte, pas %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>« %1 » prend une durée en millisecondes, 0 ou plus, pas %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>« %1 » prend un nombre, pas %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>« %1 » prend true ou false, pas %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>« %1 » prend une liste de textes, pas %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>La ligne finirait (%1) avant de commencer (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>« %1 » ferait %2 caractères ; une ligne peut en contenir au plus %3 ici.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n ligne est restée telle quelle : le script lui a donné des valeurs qu’elle ne peut pas contenir.</numerusform><numerusform>%n lignes sont restées telles quelles : le script leur a donné des valeurs qu’elles ne peuvent pas contenir.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>Les phrases de processAllRows n’ont pas été écrites ; sa %n ligne reste telle quelle.</numerusform><numerusform>Les phrases de processAllRows n’ont pas été écrites ; ses %n lignes restent telles quelles.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… %n autre ligne du journal a été omise.</numerusform><numerusform>… %n autres lignes du journal ont été omises.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>En attente de la réponse du service… %1 s</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>Ses lignes sont déjà en %1 : choisissez une autre langue de traduction.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… et %n autre.</numerusform><numerusform>… et %n autres.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Projets traduits : %1 sur %2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Non traduits, et pourquoi :</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>Traduction de %n projet…</numerusform><numerusform>Traduction de %n projets…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>Le fichier fusionné « %1 » a été écrit dans le dossier « %2 ».</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n segment a été écrit dans le dossier « %1 ».</numerusform><numerusform>%n segments ont été écrits dans le dossier « %1 ».</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>Également dans le dossier, les fichiers que QuickCut conserve pour ce média : %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>Couleur : %1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>Non surveillé</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Activer pour surveiller ce dossier</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Rien n’a été collé : le texte compte %1 caractères, et l’éditeur de code en accepte au plus %2 à la fois.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Forme d’onde</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Déplacer le début de la ligne %1</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Déplacer la fin de la ligne %1</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Couleurs désactivées : les textes de plus de 1 Mio sont affichés sans coloration syntaxique.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 « %2 » : contient une valeur que cette version ne connaît pas ; laissé de côté.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 du projet « %2 » : contient une valeur que cette version ne connaît pas ; laissé de côté.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Entrée du dictionnaire</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Transcription</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Segment audio</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Format de média</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Message de discussion</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Modèle d&apos;export</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Canal de discussion</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Connexion à un modèle de langage</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Recherche enregistrée</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Étape d&apos;annulation</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Chapitre</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Kit de texte</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>Dossier surveillé</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>Le dossier de cache n’existe pas : %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>Ce n’est pas un dossier : %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>Le dossier de session se trouve hors du dossier de cache : %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Plage de temps non valide : la fin doit être postérieure au début</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Plage de temps non valide : le début est égal à la fin</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[annulé]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>Le fichier n’a aucun canal audio</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Erreur inconnue (aucun code de retour)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Erreur ffmpeg inconnue</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Aucune piste audio trouvée</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Impossible de créer le tampon audio</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Indice de piste hors limites</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>la lecture a été annulée</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>aucune réponse du fichier en %1 s</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>les bibliothèques FFmpeg n’ont pas pu être chargées : %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>impossible d’ouvrir le média : %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>impossible de décoder le son</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>impossible de convertir le son</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>aucun décodeur pour le son</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>impossible d’ouvrir le décodeur</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>impossible de lire le média</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>une partie n’a pas d’image</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>impossible de créer le fichier</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>impossible de décrire l’image</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>impossible de créer le filtre des jeux de paramètres</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>impossible de décrire le son</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>impossible de copier les chapitres</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>impossible d’écrire le fichier</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>impossible de transmettre les jeux de paramètres de l’image</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>l’image clé d’une partie est introuvable</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>les unités des parties diffèrent</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>impossible de se déplacer dans la source</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>impossible de lire le son</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>rien à joindre</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>impossible de créer le fichier du son</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>impossible de copier la description d’un flux</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>impossible d’écrire le fichier du son</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>impossible de commencer le fichier du son</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>impossible de lire la source</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>impossible d’écrire le son</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>impossible de terminer le fichier du son</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 n’est pas installé</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>impossible de créer un encodeur</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>impossible de créer le fichier du bord</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>l’encodeur a refusé les réglages du bord</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>impossible de créer le flux du bord</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>impossible de décrire le flux du bord</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>impossible d’écrire le fichier du bord</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>impossible de commencer le fichier du bord</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>l’encodeur du bord a refusé une image</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>l’encodeur du bord a échoué à sa fin</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>l’encodeur du bord a échoué</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>impossible d’écrire le bord</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>impossible de terminer le fichier du bord</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>aucun décodeur pour l’image de la source</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>impossible de créer un décodeur</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>impossible d’aller à l’image clé</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>impossible de décoder la source</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>l’image clé est introuvable</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>la partie encodée n’a pas d’image</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>identifiant de flux %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>profil %1, niveau %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>la partie de l’encodeur diffère : %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>son bord n’a pas été encodé</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg a échoué</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>le seuil de détection des scènes n’est pas un nombre de 0 à 1 : %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>aucun flux</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg n’a pas été lancé</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>un nom de fichier contient un saut de ligne</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>La voix n’a pas de fréquence d’échantillonnage.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>La voix n’a pas pu être rééchantillonnée.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Rien à dire : les lignes sélectionnées ne contiennent aucun texte.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>La synthèse vocale parle au moyen d’espeak-ng, qui n’a trouvé ici aucune donnée de voix. Installez le paquet espeak-ng-data (par exemple : sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>manquant : %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>non accessible en écriture : %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>pas un WAV PCM 16 bits : %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Impossible de lire le fichier de niveaux de la forme d’onde : %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>Impossible de lire le son de la forme d’onde : %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>Le son de la forme d’onde n’est pas un fichier WAV lisible : %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>Le son de la forme d’onde est tronqué : %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>Le son de la forme d’onde n’a pas pu être analysé.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>le fichier est tronqué ou endommagé</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>L’image de la forme d’onde n’a pas pu être dessinée.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>La forme d’onde a été annulée.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg n’a pas pu être lancé : %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg n’a pas pu décoder le son de la forme d’onde (code %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Le nom du fichier est illisible (UTF-8 non valide) : %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Pas l’autorisation d’ouvrir le dossier de : %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>Ce n’est pas un fichier ordinaire : %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Impossible d’accéder au fichier : %1 (pas l’autorisation de le lire)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>Le fichier est vide : %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>Ce n’est pas un fichier multimédia, ou le fichier est endommagé : %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>Aucune piste audio détectée dans le fichier : %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>Le média s’arrête trop tôt, seules %1 s sur %2 s ont pu être lues ; le fichier est endommagé ou incomplet : %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>Le fichier n’a pas répondu à temps : %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Pas l’autorisation de lire : %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Dossier de sortie introuvable : %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Le fichier de sortie n’a pas pu être créé : %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Segment de découpe %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Point de coupe %1 à %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Nom du rôle</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Options de la discussion</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Verrouiller le modèle</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Déverrouiller le modèle</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Message à envoyer</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Adresse de la playlist</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Aucun programme installé n’a l’entrée « %1 ».</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>le fichier ne contient aucune piste</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>pas de mémoire pour une piste</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>le fichier ne contient aucun média</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>aucun encodeur AAC</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>aucun encodeur PCM</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>aucune boucle principale</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>aucune réponse à temps</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>la connexion a été refusée</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>le serveur de son a refusé l’accès</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>le périphérique audio est absent</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>Le serveur de courriel a refusé le nom d’utilisateur ou le mot de passe</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Aucune connexion sécurisée (TLS) n’a pu être établie avec le serveur de courriel</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>Le serveur de courriel a refusé le message, ou la connexion avec lui a été coupée</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>aucun dossier temporaire privé</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>le fichier existe déjà : %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>la copie n’a pas pu être mise en place : %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>aucun encodeur vidéo %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>pas de mémoire pour l’image</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>aucun encodeur audio %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>l’image ne peut pas être mise à l’échelle</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>le fichier mixé contient %1 pistes son</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>le fichier mixé n’a pas d’image</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>le fichier mixé dure %1 s au lieu de %2 s</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>pas un fichier WAV 16 bits ou à virgule flottante</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Type de contenu inconnu : %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Type d’élément inconnu : %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Valeur non valide pour l’énumération.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Nom de fonction manquant.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>clé introuvable</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>valeur introuvable</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>type inadapté</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>données endommagées</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 à %2 : %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>le message</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>la valeur</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>Le message dépasse %1 octets.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>Le message s’imbrique sur plus de %1 niveaux.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>Le message n’est pas du JSON valide.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>Le nombre n’est pas une valeur entière sur 64 bits.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Données audio encodées en base64 non valides.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>%1 attendu, mais %2 trouvé.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>Aucune valeur associée à la clé « %1 ».</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Une valeur était attendue pour la clé « %1 », mais null a été trouvé.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>un entier</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>une chaîne</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>un booléen</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>la réponse n’est pas du JSON (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>la réponse n’est pas une liste (%1, code -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>la réponse ne contient aucune traduction</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>la réponse ne peut pas être lue</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>le quota de caractères est épuisé (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>la réponse n’a pas de « translations » (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>une traduction de la réponse ne peut pas être lue</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>la réponse du serveur local n’est pas du JSON (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>la réponse du serveur local n’a pas de « code »</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>le serveur local a répondu le code %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>la réponse du serveur local ne contient aucune traduction</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>la réponse est vide (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>la page ne contient aucune traduction (HTTP %1 ; une page de consentement ou une mise en page modifiée)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>le modèle n’a rien répondu</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>la demande a été refusée (HTTP 403 ; vérifiez la clé et l’adresse)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>le service a refusé la demande</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>le service a refusé la demande (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>code %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>le point d’accès n’est pas une adresse http ou https (%1, code -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>la clé n’est envoyée que par https ou à cet ordinateur</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>le jeton n’est envoyé que par https ou à cet ordinateur</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>l’adresse ne peut pas être construite</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>l’adresse n’est pas une adresse http ou https</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>aucune adresse n’est définie pour le type d’hôte choisi</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>l’adresse du service ne peut pas être utilisée</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>le modèle ne peut pas être rendu : %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>aucune réponse</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>le serveur a envoyé une réponse vide (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>la réponse du serveur n’est pas du JSON (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>l’adresse de la page ne peut pas être construite</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>la réponse n’a pas de « translatedText » (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>l’adresse de serveur « %1 » ne peut pas être utilisée</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Impossible d’initialiser le contexte Whisper : %1, chemin : %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Mémoire insuffisante pour la transcription Whisper</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>La transcription Whisper a échoué</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>pas un modèle %1 (signature incorrecte)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>l’en-tête est tronqué</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>l’en-tête d’un tenseur est tronqué</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>l’en-tête d’un tenseur est hors limites</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>un tenseur a un type d’élément inconnu</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>un tenseur a une forme impossible</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>les données du tenseur sont tronquées</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>le vocabulaire est tronqué</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>le vocabulaire est hors limites</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>le fichier ne peut pas être ouvert</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>les hyperparamètres sont hors limites</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>les filtres mel sont tronqués</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>les filtres mel sont hors limites</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>fichier du modèle trop petit (%1 octets), peut-être endommagé</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params n’a rien renvoyé (le modèle est peut-être endommagé ou incompatible)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Impossible de charger le modèle Parakeet : %1, chemin : %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>les filtres mel sont tronqués ou hors limites</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>la fenêtre est tronquée ou hors limites</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>les durées sont tronquées</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>pas un modèle Parakeet utilisable (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>aucun moteur de calcul dans %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>la bibliothèque Parakeet a refusé le modèle</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>L’audio est trop long pour une seule passe Parakeet</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>La reconnaissance Parakeet a échoué</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>impossible de charger le modèle : aucun moteur whisper.cpp dans cette version</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>impossible de charger le modèle : %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>La vérification préalable de QuickCut a échoué : fichier de sortie manquant : %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>Fichier de segment QuickCut manquant : %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>pas un fichier WAV PCM 16 bits : %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>L’export du segment audio a échoué (état=4, message=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>Impossible de créer AVAssetExportSession.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>impossible d’écrire %1</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>L’export du segment audio est terminé, mais le fichier de sortie manque : %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Impossible de créer le document Word : %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>impossible de relire l’archive</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Impossible d’accéder au fichier média.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>Impossible de créer le document PDF.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON imbriqué sur plus de %1 niveaux</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 doit être un nombre entier</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 doit être un nombre entier supérieur ou égal à 0</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 n’est pas un nombre fini</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>le motif est vide</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>le motif dépasse %1 caractères</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>motif non valide à la position %1 : %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>le motif met trop de temps à trouver des correspondances</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>Le service a envoyé une réponse sans aucune donnée.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>Le service a répondu avec le statut HTTP %1.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>Le service a répondu avec le statut HTTP %1 : %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>Une partie de la réponse diffusée n’est pas du texte UTF-8 et a été ignorée.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>La réponse n’a pas pu être lue : %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>La réponse n’a pas pu être lue : %1 à « %2 ».</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>La requête n’a pas pu être écrite : %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Erreur de réponse (statut %1) : %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Erreur de décodage (statut %1) : %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Erreur de requête : aucune adresse de serveur dans « %1 »</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Erreur de requête : %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>impossible de créer le dossier de %1</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>impossible de supprimer %1</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>aucune adresse de flux de mises à jour</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>le flux n’indique aucune version</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>le courriel a été annulé</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>le client de messagerie n’a pas pu démarrer</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>impossible de lire la pièce jointe %1</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>L’adresse du service en temps réel n’est pas une adresse valide.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>L’adresse du service en temps réel doit utiliser wss:// (ws:// uniquement vers cet ordinateur), afin que la clé ne soit jamais envoyée en clair.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>Le dossier du projet %1 n’a pas pu être créé.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>une redirection vers une adresse qui n’est ni http ni https a été refusée</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>l’exécution a été annulée</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>l’exécution a été arrêtée</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>le script a été arrêté : il a tourné plus de %1 secondes</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>le script a été arrêté : il a manqué de mémoire (plus de %1 Mo)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>le script a été arrêté : l’exécution a été annulée</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>écriture dans le presse-papiers refusée : plus de %1 écritures en une exécution</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>enregistrement dans un fichier refusé : plus de %1 fenêtres d’enregistrement en une exécution</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>la réponse n’est pas du texte UTF-8</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>un nom d’en-tête doit être un jeton et une valeur ne doit pas couper la ligne ; il n’a pas été enregistré</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>pas de réseau pour la requête</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>une requête ne peut pas attendre sur le fil qui la fait</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 prend un tableau de lignes</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st prend une ligne ou null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>une largeur « * » n’est pas prise en charge</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>une précision « * » n’est pas prise en charge</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>une largeur supérieure à %1 n’est pas prise en charge</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>une précision supérieure à %1 n’est pas prise en charge</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>le format se termine au milieu d’une conversion</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>la conversion « %1 » n’est pas prise en charge</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>un format compte au plus %1 conversions</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1 : au plus %2 caractères</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>format non valide « %1 » : %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>un guillemet double dans un champ sans guillemets doit être doublé.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>il manque le guillemet double fermant d’un champ entre guillemets.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>un champ entre guillemets doit être suivi d’un séparateur ou d’un saut de ligne.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>modèle indisponible</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon lit une vidéo</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>ce n’est pas un identifiant de projet Deepgram : %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>impossible de charger le modèle vocal de %1</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>la grammaire de reconnaissance ne peut pas être lue</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>le décodeur vocal ne peut pas démarrer</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>le décodeur vocal ne peut pas lire le son</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>la reconnaissance vocale demande un audio mono à 16 kHz : %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>La plupart des erreurs de transcription Deepgram viennent d’une langue et d’un modèle qui ne correspondent pas. Consultez %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>Le test du modèle a été annulé.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>annulé par l’utilisateur</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>refusé (code %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>aucune réponse en %1 s</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>la réponse n’est pas un seul objet JSON</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>la réponse n’est pas un objet JSON</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>la réponse ne contient aucun message</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>le message de la réponse n’a aucun contenu</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Supprime les mots de remplissage (&quot;um&quot;, &quot;uh&quot;, ...) de chaque ligne. Une ligne
qui n’était que remplissage est marquée à corriger, et non vidée en silence.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Fusionne les lignes en phrases : le texte de chaque ligne est coupé après &quot;.&quot;,
&quot;?&quot; et &quot;!&quot;, et chaque phrase devient une ligne à part entière, minutée d’après
les lignes dont elle provient.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Met en majuscules le nom du locuteur de chaque ligne qui en a un.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>La bibliothèque commune, évaluée avant chaque traitement. Ses fonctions
utilitaires n’emploient que les passerelles de l’environnement d’exécution
(console.log, qnLib, _http) et lodash. Tout ce qui est partagé est déclaré avec
var ou function, pour que les traitements le voient.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Écrit tous les arguments sur une seule ligne du journal, les objets par leur
toString().</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Place un texte dans le presse-papiers.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Propose d’enregistrer un texte sous le nom de fichier suggéré.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Mots qui ne portent aucun sens dans une transcription, reconnus en entier et
quelle que soit la casse.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>Le texte sans les mots de remplissage (ni la virgule qui les suit), espaces
remis en ordre.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>Le texte avec sa première lettre en majuscule.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Place le numéro de la ligne devant son texte : &quot;1. Bonjour&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Supprime les lignes qui ne décrivent qu’un son : &quot;[musique]&quot;,
&quot;(applaudissements)&quot;, &quot;♪ ... ♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Coupe les lignes longues : une ligne de plus de maxLength caractères est coupée
au dernier espace avant cette longueur, et la suite passe sur une seconde ligne
de texte.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Fusionne les lignes en phrases : les textes des lignes sont coupés aux signes de
fin ci-dessous, et chaque phrase devient une ligne à part entière, minutée
d’après les lignes dont elle provient.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Remplace des mots ou des signes partout : chaque paire indique ce qu’il faut
chercher et ce qu’il faut mettre à la place.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Supprime un mot de remplissage au début d’une ligne (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Commence chaque ligne par une majuscule.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Copie les textes des lignes dans le presse-papiers, un par ligne.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Traduit chaque ligne par un autre service de modèle de langage qui parle le
format chat-completions courant. Remplacez d’abord l’adresse, le modèle et la
clé par ceux de votre service : les valeurs ci-dessous sont fictives et
n’atteignent aucun service.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Marque les lignes qui posent une question, pour qu’elles ressortent dans le
tableau.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Enregistre les lignes avec leurs temps dans un fichier texte ; une fenêtre
d’enregistrement demande où.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Scinde les lignes qui contiennent plusieurs phrases en une ligne par phrase ; le
temps de la ligne est réparti selon la longueur des phrases.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Une séquence pour Premiere Pro (XML d’échange de Final Cut Pro 7) : un clip de texte par
ligne sur une piste vidéo, à la fréquence d’images du projet (25 s’il n’en a pas). Les temps
sont des nombres d’images ; 23.98, 29.97 et 59.94 sont les timebase 24, 30 et 60 avec ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Un fichier de sous-titres pour l’effet SubCap de Media Composer (la forme Avid DS), à
25 images par seconde. Les timecodes comptent depuis 00:00:00:00 ; pour une séquence qui
commence à 10:00:00:00, réglez start sur 900000 (son nombre d’images à 25 fps), pour
01:00:00:00 sur 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Des marqueurs pour la fenêtre Markers de Media Composer (Import Markers) : un marqueur par
ligne sur la piste V1, à sa première image comptée depuis le début de la séquence, sur toute
la durée de la ligne, avec le locuteur comme utilisateur du marqueur et le texte comme son
commentaire. Les images suivent la fréquence d’images du projet (25 s’il n’en a pas ; 23.98,
29.97 et 59.94 comptent 24, 30 et 60 images par seconde de timecode).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Plusieurs projets dans un seul CSV : « projects » contient chaque projet exporté ensemble
(un seul quand un seul projet est exporté) ; une ligne par ligne de sous-titre, le nom du
projet en premier.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Plusieurs projets dans un seul texte Markdown : « projects » contient chaque projet exporté
ensemble (un seul quand un seul projet est exporté), chacun avec ses propres lignes.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha avec la traduction : chaque événement affiche le texte de la ligne
et, en dessous, dans le style Translation plus petit, sa traduction. La taille du script est
celle de la vidéo (1920 × 1080 quand le projet n’en a pas).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha : la taille du script est celle de la vidéo (1920 × 1080 quand le
projet n’en a pas), le locuteur va dans le champ Name, les retours à la ligne deviennent \N et
l’italique, le gras et les couleurs de police de la ligne des overrides ASS.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>XML de sous-titres pour Flame et Smoke : un titre par ligne, à la fréquence d’images du
projet (25 s’il n’en a pas ; 23.98, 29.97 et 59.94 comptent 24, 30 et 60 images par seconde
de timecode, non-drop-frame), timecodes depuis 00:00:00:00. Un retour à la ligne dans une
ligne s’écrit &amp;#13;.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Un script shell qui envoie chaque ligne à un service web avec curl, sous forme d’un
formulaire que curl encode pour l’URL. Chaque texte est entre apostrophes simples, chaque
apostrophe qu’il contient écrite &apos;\&apos;&apos; pour que le shell lise le texte tel quel. Remplacez
URL par l’adresse du service.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (la forme de texte minuté que lisent les lecteurs web).
Les temps sont des temps média en heures:minutes:secondes.millisecondes ; l’italique, le gras,
le souligné et le barré de la ligne sont des spans (le filtre ttml). Réglez xml:lang sur la langue.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Des marqueurs de timeline pour DaVinci Resolve (Import &gt; Timeline Markers from EDL) : un
marqueur par ligne, aussi long que la ligne, nommé d’après son locuteur et son texte. Les
timecodes suivent la fréquence d’images du projet (25 s’il n’en a pas ; 23.98, 29.97 et 59.94
comptent 24, 30 et 60 images par seconde, non-drop-frame) et commencent à 01:00:00:00, le
début d’une nouvelle timeline ; pour une timeline qui commence à 00:00:00:00, réglez startHours sur 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Filtre de locuteur : un SRT sans les lignes d’un locuteur. Mettez le nom de ce locuteur entre
les guillemets après != ; pour d’autres locuteurs, ajoutez &quot;and st.speaker != ...&quot; avec chaque
nom. Les lignes restantes sont numérotées à partir de 1.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro à 23.98 images par seconde (24000/1001). Chaque temps est un nombre entier d’images,
écrit images × 1001/24000s. Le texte des titres est le texte de la ligne (les formes avec
traduction du menu des exemples le remplacent par la traduction, ou par le texte et la
traduction).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro à 24 images par seconde. Chaque temps est un nombre entier d’images,
écrit images × 1/24s. Le texte des titres est le texte de la ligne (les formes avec
traduction du menu des exemples le remplacent par la traduction, ou par le texte et la
traduction).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro à 25 images par seconde. Chaque temps est un nombre entier d’images,
écrit images × 1/25s. Le texte des titres est le texte de la ligne (les formes avec
traduction du menu des exemples le remplacent par la traduction, ou par le texte et la
traduction).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro à 29.97 images par seconde (30000/1001), timecode non-drop-frame. Chaque temps est un nombre entier d’images,
écrit images × 1001/30000s. Le texte des titres est le texte de la ligne (les formes avec
traduction du menu des exemples le remplacent par la traduction, ou par le texte et la
traduction).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro à 30 images par seconde. Chaque temps est un nombre entier d’images,
écrit images × 1/30s. Le texte des titres est le texte de la ligne (les formes avec
traduction du menu des exemples le remplacent par la traduction, ou par le texte et la
traduction).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro à 50 images par seconde. Chaque temps est un nombre entier d’images,
écrit images × 1/50s. Le texte des titres est le texte de la ligne (les formes avec
traduction du menu des exemples le remplacent par la traduction, ou par le texte et la
traduction).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro à 59.94 images par seconde (60000/1001), timecode non-drop-frame. Chaque temps est un nombre entier d’images,
écrit images × 1001/60000s. Le texte des titres est le texte de la ligne (les formes avec
traduction du menu des exemples le remplacent par la traduction, ou par le texte et la
traduction).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro à 60 images par seconde. Chaque temps est un nombre entier d’images,
écrit images × 1/60s. Le texte des titres est le texte de la ligne (les formes avec
traduction du menu des exemples le remplacent par la traduction, ou par le texte et la
traduction).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Les temps sont des timecodes SMPTE (heures:minutes:secondes:images) à la
fréquence d’images du projet, 25 s’il n’en a pas ; 23.98, 29.97 et 59.94 s’écrivent 24, 30 et
60 avec le multiplicateur 1000/1001. L’italique, le gras, le souligné et le barré de la ligne
sont des spans (le filtre ttml). Réglez xml:lang sur la langue des sous-titres.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON : le projet et un objet par ligne, les temps en millisecondes et en texte. Les textes
sont échappés pour les chaînes JSON avec esc, dont JSON n’a pas besoin de l’apostrophe
échappée ; le replace qui suit réécrit donc l’apostrophe telle quelle.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Paroles : une ligne par ligne de sous-titre à son début, [minutes:secondes.centièmes], les
minutes continuant au-delà de l’heure.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown avec les lignes dans un tableau ; une barre verticale dans un texte est échappée et
un retour à la ligne devient &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL : une table et un INSERT par ligne, dans une seule transaction. Les textes sont cités
comme des littéraux de chaîne SQL standard, chaque apostrophe doublée (SQLite, PostgreSQL).
Pour MySQL sans NO_BACKSLASH_ESCAPES, ajoutez |replace:&quot;\&quot;,&quot;\\&quot; avant chaque
|replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; pour qu’une barre oblique inverse reste une barre oblique inverse.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>Une transcription en paragraphes : un nouveau paragraphe, précédé du locuteur et du temps,
là où le locuteur change ; les lignes d’un même locuteur se suivent dans un paragraphe.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Les temps sont des temps média en heures:minutes:secondes.millisecondes.
Une traduction, quand la ligne en a une, est une deuxième ligne ; l’italique, le gras, le
souligné et le barré de la ligne sont des spans (le filtre ttml). Réglez xml:lang sur la langue.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>Les lignes, les plus récentes en premier : une transcription en direct se lit depuis le haut.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Chaque ligne avec son temps, puis sa traduction sur la ligne suivante.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>Le texte a été modifié pendant que la réponse était en route ; il garde votre modification.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Non enregistré : %1. Le texte reste ici et sera enregistré dès que possible.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Rétablir l’original intégré « %1 »</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Rétablir le texte intégré remplace le texte de l’éditeur.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Rien n’a été collé : la ligne aurait %1 caractères, et ce champ accepte des lignes de %2 au plus. Le texte est toujours dans le presse-papiers.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Rien n’a été collé : les %1 caractères du presse-papiers feraient une ligne de %2, et ce champ accepte des lignes de %3 au plus. Le texte est toujours dans le presse-papiers.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Rien n’a été collé : les %1 caractères sélectionnés feraient une ligne de %2, et ce champ accepte des lignes de %3 au plus. Ils sont toujours sélectionnés là où ils étaient.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Rien n’a été déposé : la ligne aurait %1 caractères, et ce champ accepte des lignes de %2 au plus.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>Le fichier d’enregistrement a été renommé en %1 pendant l’enregistrement ; l’enregistrement s’y est poursuivi et il est listé sous son nouveau nom.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>Le fichier d’enregistrement a été mis à la corbeille pendant l’enregistrement ; il a été sorti de la corbeille, et tout ce qui a été enregistré est dans %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>Le fichier d’enregistrement a été supprimé pendant l’enregistrement ; tout ce qui a été enregistré a été remis dans %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>Le fichier d’enregistrement a été supprimé pendant l’enregistrement, et ce qui a été enregistré n’a pas pu être remis : %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>Le fichier d’enregistrement a été vidé ou tronqué hors du programme pendant l’enregistrement, et plus rien n’en est lisible ; aucun fichier n’a été conservé.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>Le fichier d’enregistrement %1 a été vidé ou tronqué hors du programme pendant l’enregistrement : ce qui était écrit avant est perdu, et ce qui reste lisible est conservé.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>Le fichier %1 a été vidé ou tronqué hors du programme : il en reste %2 sur %3, il n’est donc ni lu, ni converti, ni fusionné.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>L’audio en cours d’extraction vers %1 a été vidé ou tronqué hors du programme ; il n’a donc pas été conservé.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Arrêté avant son tour.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Arrêté pendant sa traduction.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Traduction par lot arrêtée</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Tous les projets ont été traduits</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Aucun projet n’a été traduit</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Certains projets n’ont pas été traduits</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Traduits :</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 serait vide : une ligne se supprime par sa marque, non par un texte vide.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow a renvoyé %1, qui n’est ni une ligne, ni une liste de lignes, ni rien.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>L’élément %1 de la liste renvoyée par processRow est %2, pas une ligne : la liste a été laissée de côté.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(la ligne comptait %1 caractères en tout)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>Les %1 premières lignes ont toutes échoué : aucune autre ligne n’a été envoyée.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Arrêté avant la réponse du service.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>Le service a envoyé %n réponse sans rien à afficher.</numerusform><numerusform>Le service a envoyé %n réponses sans rien à afficher.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Téléchargement par lot</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>La suppression des projets</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>La réinitialisation des projets</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>Le déplacement des projets vers un groupe</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Recommencer</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 a été interrompu à la fermeture du programme : %2 projets sur %3 étaient terminés.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Non terminés : %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>Déplacé dans le groupe « %1 ».</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Le son de cette ligne n’a pas pu être lu : son fichier audio est illisible.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Le son de cette ligne n’a pas pu être lu : aucune sortie audio ne fonctionne sur cet ordinateur.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>Un décalage des temps a placé cette ligne avant 0:00 ; elle y a été coupée.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>Remplacer les réglages des autres projets sélectionnés par ceux de « %1 » ?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>Les données du média sont endommagées ou dans une forme illisible</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>Le média se termine plus tôt que prévu</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>Le FFmpeg installé ne prend pas en charge ce format ou ce codec</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>Le média ne contient pas cette piste</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>Le serveur a refusé le média ou n’a pas pu l’envoyer</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg s’est arrêté sur une erreur ; le journal du programme contient son message d’origine</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Langues affichées</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Aucun serveur de son pour enregistrer</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>En attente, pas encore préparés (%1) : %2. Ils seront préparés dès qu’il y aura de la place.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Ce dossier est déjà surveillé : %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Ce dossier se trouve dans un dossier déjà surveillé : %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Ce dossier contient un dossier déjà surveillé : %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>Le dossier surveillé %1 a disparu : il sera de nouveau surveillé dès son retour.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>Le dossier surveillé %1 est de retour et de nouveau surveillé.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>Le média %1 a changé depuis l’extraction de son audio : son audio est extrait de nouveau.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>L’audio extrait de %1 est absent ou endommagé : il est extrait de nouveau du média.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>Déjà un projet, pas ajouté à nouveau : %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>Renommé dans un dossier surveillé, son projet le suit : %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Non démarrés, n’attendent pas d’être lancés (%1) : %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>Ce que vous avez saisi n’est pas encore enregistré</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Non enregistré : %1. Le texte attend et sera enregistré dès que possible, sauf si vous l’abandonnez.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Non enregistré : %1. Quitter maintenant l’abandonne ; s’il reste en attente, il sera enregistré dès que possible.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Laisser en attente</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Abandonner et quitter</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon n&apos;a pas pu lire ces fichiers et a conservé chacun d&apos;eux, intact, sous un nouveau nom à côté :</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (il n&apos;a pas pu être mis de côté et a été laissé tel quel)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon démarre avec ses préférences par défaut ; vos projets sont conservés.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Le fichier de préférences de Quillon est introuvable : Quillon démarre avec ses préférences par défaut ; vos projets sont conservés : %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Ces préférences ont été utilisées en dernier par une version plus récente de Quillon (build %1 ; celle-ci est le build %2), dont cette version risque de mal lire les données. Rien n&apos;a été modifié. Relancez la version plus récente ou mettez le fichier de préférences de côté : %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Les préférences de Quillon ne peuvent pas être enregistrées dans %1 : les modifications faites maintenant ne valent que jusqu&apos;à la fermeture de Quillon.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Certaines lignes durent plus longtemps à dire que leur temps : la parole qui suit commence jusqu&apos;à %1 s après ses lignes.</translation>
    </message>
</context>
</TS>
