<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Não foi possível escrever o WAV da diarização de:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Não é possível onde o foco do teclado está agora</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>A lista de projetos fica na janela principal: escolha o separador de um projeto para o mover para uma janela própria</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Os grupos de projetos estão desativados nas preferências</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Este separador está agora visível</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Não está definida nenhuma página web do produto</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>Eliminar «%1»?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Transferência do modelo concluída</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Toque para testar uma demonstração curta, tempo usado</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>Tam.</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Erro do sistema: não é possível obter a pasta de suporte do sistema.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Teste concluído, tempo total usado:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Tempo total de conversão</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>Não é possível aceder ao ficheiro multimédia.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>Falha ao extrair o WAV do ficheiro multimédia.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Criado em</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Selecione linhas.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Selecione primeiro o modo de processamento (modelo).</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>O projeto tem de ser processado (transcrito) antes de o editor poder ser aberto.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Algumas entradas do dicionário foram ignoradas: %1. A correspondência demorou demasiado ou a substituição falhou, por isso deixaram essas linhas como estavam; as outras entradas foram aplicadas.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>&quot;%1&quot; em %2 linhas</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>&quot;%1&quot; em 1 linha</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Este padrão não compila (%1), por isso a entrada não substitui nada.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>A aplicar o dicionário…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>A processar o template…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>Ficheiro de áudio não extraído.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>A inicializar o modelo</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Pré-processamento</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Não definido</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Canal de áudio</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Cópia concluída</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Legenda</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Orador</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Tamanho da letra das legendas</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>A carregar o multimédia...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>A parar...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Não há linhas para traduzir.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Não traduzido: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Linhas não traduzidas: %1. Mantêm o texto anterior. O primeiro motivo: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Linhas não traduzidas: %1. Mantêm a tradução anterior. O primeiro motivo: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Linhas não traduzidas: %1. Continuam por traduzir. O primeiro motivo: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Linhas não traduzidas: %1. As que tinham uma tradução mantêm-na (%2); as restantes continuam por traduzir. O primeiro motivo: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Iniciar em lote</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Transferido</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>É necessária a permissão de gravação do ecrã</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Framework Whisper não inicializada.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Erro no formato da hora da legenda.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Use o atalho Espaço para reproduzir ou pausar rapidamente.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Configure primeiro a chave API do Google Translate nas Preferências.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Selecione o idioma.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Legenda do editor</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Estilo das legendas</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Transcrever</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>Microfone</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>União concluída</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Unir</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Deslocamento automático</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>É necessária a permissão do microfone para gravar. Permita-a nas definições do sistema.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>A unir...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Margem</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Cancelar exportação</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>A exportação foi interrompida.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Falha ao unir os ficheiros de áudio.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>Nenhuma linha selecionada na tabela.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Exportar multimédia das linhas selecionadas</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Cortar o intervalo das linhas selecionadas para um novo clip.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Mostrar o ficheiro multimédia no gestor de ficheiros</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Configure primeiro a chave de subscrição e o endpoint do Microsoft Translator nas Preferências.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>O clip de áudio da legenda não existe:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Transferir clips de áudio selecionados</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Multilingue</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>O projeto de stream não tem ficheiro de áudio extraído.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Projeto inacessível.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Instantâneo</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Criar um instantâneo das legendas do projeto atual</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Nome do instantâneo</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Instantâneos</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>A duração entre o início e o fim da linha é inferior a 1 ms.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Linhas selecionadas</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>Processador JavaScript</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Linhas alteradas</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Afinar</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Todas as legendas</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Guardar em ficheiro</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Unir repetições consecutivas</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Une numa só linha as legendas iguais em linhas consecutivas.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Unidas</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Não há linhas para unir.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Alternar entre janela normal e separador da janela principal</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>Em separadores</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Configure primeiro as preferências do motor de tradução.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Retranscrever</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Repor</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Repor o resultado da transcrição atual no instantâneo de origem.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>O instantâneo de origem é</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Exportação em lote</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message id="textQuickCut">
        <source>QuickCut</source>
        <translation>QuickCut</translation>
    </message>
    <message id="textChunks">
        <source>Chunks</source>
        <translation>Fragmentos</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Nenhum fragmento assinalado. Assinale primeiro os fragmentos a manter.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Faixas</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Equilibrado</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Reduzir repetições</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Introduza primeiro a chave API do Deepgram.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>API Deepgram remota</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Diarização</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>A traduzir</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Precisão</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Quebra de linha</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Ecrã inteiro (ou toque duplo)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>A enviar e-mail...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Formato do estilo das legendas</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Alterar tempos em lote</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>A criar a máscara de vídeo...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>O ficheiro cresceu depois de este projeto ter sido criado a partir dele: o projeto contém apenas uma parte. Adicione o ficheiro novamente para um projeto completo.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>O projeto não existe.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Substituição pelo resultado do Pyannote concluída</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Limpar oradores</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Não é possível obter a permissão de acesso ao ficheiro.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Parece que existe um problema de permissão de acesso ao ficheiro. Adicione novamente o ficheiro multimédia ou corrija-o na janela de acesso a ficheiros.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Palavra-chave encontrada</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Idioma misto</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Prompt de sistema</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM em execução</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>O anfitrião é inválido.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Melhorar diálogos</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Filme / Anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Grupo de dicionários</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Instale primeiro o modelo de linguagem.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>Na transcrição em tempo real pode usar este instantâneo vazio para iniciar uma nova secção da transcrição sem parar a gravação.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Permitir a tradução parcial de uma frase antes de terminar. A tradução aparece mais cedo, mas pode mudar à medida que a frase continua.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Exportar as linhas selecionadas em formato SRT para a área de transferência.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Unir pela pontuação final</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Une automaticamente com base na pontuação final: as linhas que não terminam uma frase são unidas às linhas seguintes.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Selecionar streams em lote</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Introduza a palavra-chave inicial para selecionar automaticamente em lote o formato de transferência (por exemplo &quot;mp4&quot; ou &quot;720p&quot;).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Eliminar este instantâneo</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Todas as linhas</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Reformatar com base na pontuação</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Guardar em</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Abrir rapidamente o projeto de stream na minijanela</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>Não é possível contactar o servidor de som (PulseAudio ou PipeWire), pelo que não é possível gravar nenhum microfone. Inicie-o para o seu utilizador e tente novamente.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>O serviço de captura de ecrã do ambiente de trabalho recusou partilhar o ecrã, ou nenhum portal do ambiente de trabalho responde. Permita a partilha quando o ambiente de trabalho perguntar, ou instale o xdg-desktop-portal com o portal do seu ambiente de trabalho.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>Não é possível aceder ao ficheiro do modelo.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>A obter modelos...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Não é possível testar dois modelos ao mesmo tempo. Aguarde que o teste anterior termine.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Não é possível transferir dois modelos ao mesmo tempo. Aguarde que a transferência atual termine.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Conteúdo do modo de texto</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Novo instantâneo</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Tipo de letra personalizado</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>O projeto ainda não tem dados de transcrição. Transcreva-o primeiro.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Selecione um dispositivo de entrada de voz.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>Opções de idiomas CJK</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Notas do projeto: registe aqui temporariamente alguma informação sobre este projeto. As notas são guardadas automaticamente.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Se o texto original ou a tradução contiver caracteres chineses, japoneses ou coreanos, ative esta opção para que as linhas sejam quebradas e espaçadas corretamente.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Quebrar linhas</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>Ficheiros de áudio que não podem ser extraídos de projetos baseados em texto (SRT ou FCPXML).</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>A retranscrição corta automaticamente o áudio original ao intervalo selecionado e transcreve apenas essa parte; as novas linhas substituem as selecionadas.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Basta selecionar uma ocorrência de uma frase repetida e retranscrever o intervalo à volta; normalmente o modelo recupera a fala em falta.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Se o áudio tiver vários idiomas durante a transcrição em tempo real, escolha um modelo multilingue e defina o idioma como deteção automática.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Correção automática de hífenes</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Divide automaticamente as linhas de transcrição que começam com um hífen numa linha por orador.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>A alinhar as legendas em lote, aguarde...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Reproduzir segmento</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Correção ortográfica</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Exportar vídeo ou GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Ativar / Desativar</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Nota do projeto</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Introduza primeiro as informações principais que pretende fornecer à IA.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Diarização em curso...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Kits</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Crie primeiro um endpoint API para ligar ao serviço LLM.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>Ficheiros de texto estruturado</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Ativar dicionário</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Original + tradução</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Código de tempo</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Falha ao inicializar o cliente Ollama.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Predefinição do modelo</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Mais recente</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>O projeto atual tem muitas linhas. Criar um novo instantâneo para cada nova parte da gravação mantém o editor rápido.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Detetar</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Mostrar a barra lateral de grupos de projetos (recomendado quando trabalha com muitos projetos).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Todos os projetos</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Escala da letra</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Espaçamento entre linhas</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Janela de pré-visualização flutuante</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>Em direto</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>Apenas áudio</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Transcrição em direto</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Template personalizado</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>O modelo não existe.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>No macOS 26 e posterior pode usar os modelos de voz integrados no dispositivo, que não precisam de transferência.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Entendido, não mostrar esta mensagem novamente</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Síntese de voz</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>Ficheiro na nuvem não transferido.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Exportar para o Obsidian...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Exportar para o Obsidian (mais recente)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Exportar para MP4 de áudio...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Exportar como ficheiro de vídeo MP4 só de áudio com imagem preta e as legendas como faixa soft.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Exportar para MP4 de áudio (mais recente)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Mais quebras</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>No menu de gravação rápida da barra de estado pode escolher mostrar apenas os projetos em direto marcados.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Definições do dicionário</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Gestão de modelos</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Ativar o Flash Attention pode melhorar significativamente a velocidade da transcrição em hardware suportado.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Definir o editor predefinido no modo de texto grande ao abrir um projeto.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Limpar miniaturas</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Resolução de vídeo original</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Funciona assim: primeiro um detetor de atividade de voz verifica as amostras de áudio à procura de fala, e só as partes com fala são enviadas para o modelo. Isto reduz as alucinações nas partes silenciosas.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Guardar o ficheiro JSON original dos carimbos de tempo ao nível da palavra.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Exportar JSON dos carimbos de tempo das palavras</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>É um tradutor de inglês-alemão. Traduza o texto fornecido entre inglês e alemão: de inglês para alemão, de alemão para inglês. Responda apenas com a tradução, sem notas nem aspas.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>É um tradutor de inglês-coreano. Traduza o texto fornecido entre inglês e coreano: de inglês para coreano, de coreano para inglês. Responda apenas com a tradução, sem notas nem aspas.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>É um tradutor de inglês-japonês. Traduza o texto fornecido entre inglês e japonês: de inglês para japonês, de japonês para inglês. Responda apenas com a tradução, sem notas nem aspas.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Tradução multilingue</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Contexto visível para a IA no próximo prompt: enviado à IA com o seu próximo prompt.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Correção de problemas de ficheiros</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>Os ficheiros abaixo já não podem ser lidos nem escritos. Indique novamente o ficheiro ou a pasta de cada um.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>As permissões de leitura de ficheiros são normalmente afetadas por alterações no sistema: um ficheiro ou pasta foi movido, renomeado ou eliminado, ou as suas permissões mudaram.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Corrija primeiro todas as permissões de ficheiros.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>Ficheiro adicionado à pasta monitorizada</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>Pasta de exportação automática de WAV</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Remover a ligação da pasta</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Use as teclas de atalho para ajustar o tamanho da letra.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Letra do texto à esquerda</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Letra do texto à direita</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Letra do texto da transcrição</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Letra do texto traduzido</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Verificação da permissão de escrita na pasta bem-sucedida</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>A pasta não tem permissão de escrita</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>Já existe nesta pasta um ficheiro com o mesmo nome do projeto</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Pode clicar no nome do projeto acima para o editar</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Entrar em ecrã inteiro</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Sair do ecrã inteiro</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Alternar tema claro / escuro</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Sair interromperá as tarefas em execução da aplicação.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>O ficheiro ainda está a ser escrito: pare primeiro a sua gravação. Nada foi alterado.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Fechar irá parar a gravação em curso.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Começa a gravar de imediato.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>A gravação foi demasiado curta para conter som; nenhum ficheiro foi mantido.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Sair irá parar a gravação em curso.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>Repor o multimédia no estado inicial?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (Espaço)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Adicionar multimédia</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Nenhum dos projetos selecionados está em espera ou na fila. O início em lote coloca na fila os projetos em espera e retira da fila os que lá estão.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>A gravação na transcrição em tempo real precisa da permissão de gravação do ecrã. Se acabou de a permitir, reinicie o Quillon.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Pesquisar no conteúdo das legendas de todos os projetos</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Mostrar as novidades da versão, o guia de utilização e a ajuda</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Há várias formas de adicionar multimédia: arraste ficheiros ou pastas para a lista, cole-os ou escolha-os aqui.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>Adicionar URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Adicionar o URL de um vídeo do YouTube, Instagram, TikTok e outros</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>É a primeira vez que fecha a janela principal: o Quillon continua em execução na barra de estado. Pode alterar isto nas Preferências.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>O multimédia do projeto de URL ainda não foi transferido.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>Está a ser pré-compilado um modelo Whisper, aguarde até terminar.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Adicione primeiro um Incoming Webhook ao seu espaço de trabalho do Slack e depois cole o URL abaixo.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Nome do projeto</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Transcrição concluída</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>URL do Incoming Webhook</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Corte rapidamente o multimédia em fragmentos e depois exporte-os ou transcreva-os rapidamente.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Pré-visualização integrada</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Editor de legendas</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Editar as linhas, os tempos e os oradores das legendas.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Leitor integrado para pré-visualizar legendas com o vídeo.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Transcrição em tempo real</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Grava e transcreve em tempo real o microfone ou aplicações.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Ativar / desativar o início automático da transcrição ao adicionar multimédia</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Monitorizar alterações de multimédia na pasta e transcrever automaticamente os novos ficheiros</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>Teste de e-mail</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>Definições de e-mail bem-sucedidas!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Detetado um novo ficheiro de resultado do pyannote para o projeto</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>A tarefa de transcrição do projeto ainda não começou:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Não é possível obter o conteúdo do resultado do pyannote:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>O projeto ainda não está pronto para substituir os oradores do pyannote; são aplicados quando a transcrição terminar.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>O projeto contém um resultado do pyannote, os oradores são substituídos automaticamente.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Usa a ferramenta Python pyannote para a diarização.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Quando as notificações do Slack estão configuradas, o Quillon envia uma mensagem para o seu canal sempre que um projeto termina.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Adicione primeiro uma ligação LLM.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Nome do próximo projeto a processar. Pode alterar a ordem com a prioridade do projeto.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Defina primeiro a pasta de exportação de WAV do pyannote na página de definições da diarização.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Ative primeiro a opção Permitir relatórios de erros nas definições de privacidade, para que o seu feedback possa ser enviado.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>A submeter...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Enviar feedback</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Pode dar o seu feedback na sua língua materna. Opcionalmente, deixe um endereço de e-mail para lhe podermos responder.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Prima Print Screen para capturar o ecrã em causa, depois carregue a imagem num serviço de alojamento de imagens e cole aqui a ligação.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Sugestão ou descrição do problema</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Obrigado pelo seu feedback!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Não submeta o mesmo feedback.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Problema</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Parece que ocorreu recentemente uma falha. Se o problema voltar a acontecer, descreva o que estava a fazer nesse momento.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Nenhuma janela de stream encontrada</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Os atalhos globais não estão disponíveis neste ambiente de trabalho.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Outra aplicação já usa %1; escolha outro atalho.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Esta tecla não pode ser usada como atalho global.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>O outro atalho global já usa %1.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Suporta</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Número de separadores de janela abertos</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Mostrar/ocultar barra lateral</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Ative primeiro a função de tradução nas definições de idioma do projeto.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Só marcados</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Vários motores de transcrição</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Suporta whisper.cpp, Parakeet, o reconhecedor de voz do sistema e Deepgram.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Transfira o modelo Whisper mais pequeno e comece já.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Saltar o ecrã inicial de transferência do modelo e ir diretamente para a janela principal.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Experimentar demonstração</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URLs copiados</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>A tarefa de gravação foi parada e guardada automaticamente.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Fim do projeto</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>O motor deste projeto, whisper.cpp, precisa de um modelo e ainda não foi transferido nenhum. Transfira um em Preferências › Modelos.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Confirme a eliminação dos projetos de transcrição</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Não é possível aceder ao modelo</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Arquivado</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Esta demonstração precisa pelo menos do modelo Base ou maior. Transfira um nas preferências de modelos.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>Para esta demonstração recomenda-se o modelo Medium ou maior, para melhores resultados. Modelo atual:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Continuar a usar</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>O estado atual do projeto não permite iniciá-lo.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Relatório de união</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Não é possível carregar as legendas de origem. Eliminou o instantâneo de origem?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Falha ao dividir o áudio do multimédia em fragmentos com base nos silêncios.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Use primeiro o QuickCut nas definições do modelo de IA para cortar o multimédia.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Projeto concluído</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Concluído às</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Transcrição iniciada</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Ficheiro adicionado às</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Filme</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Tem a certeza de que pretende eliminar o grupo selecionado? Todos os seus projetos ficam sem grupo.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>A transferir...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Se a lista de modelos não for apresentada, verifique se a sua rede chega ao hub de modelos ou mude de servidor de transferência.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>A primeira utilização de cada modelo CoreML local pode demorar mais tempo a compilá-lo para este dispositivo; as execuções seguintes arrancam rapidamente.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Codificador de áudio</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Descodificador de texto</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>Com o preenchimento do prompt ativo, os tokens do idioma e do tipo de tarefa são forçados no prompt do descodificador.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Preenchimento do prompt</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Com o preenchimento da cache ativo, o descodificador tenta usar uma tabela de caches chave-valor pré-calculadas para os tokens do prompt em vez de as calcular, o que acelera a descodificação.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Preenchimento da cache</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Quantos workers executam a transcrição em simultâneo.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Workers</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Controla a aleatoriedade inicial do ciclo de descodificação. Valores mais altos dão resultados mais variados; 0 escolhe sempre o token mais provável.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Controla quantas vezes o descodificador recorre a uma temperatura mais alta quando uma descodificação falha as verificações de qualidade.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Máximo de recurso</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Número de tokens a usar para verificar se o resultado é demasiado repetitivo (verificação de compressão).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Tokens de verificação</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Número máximo de tokens a gerar por ciclo.
Pode ser reduzido para parar repetições descontroladas.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Máximo de tokens</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Só é suportado o inglês</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>A vista de tabela não está disponível no modo Parakeet</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Inglês, atraso de 10 segundos</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Modelo Parakeet TDT 0.6B com descodificação Token Duration Transducer: transcrição rápida e precisa de inglês e 25 idiomas europeus.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>O início desta legenda está mais de 3 segundos depois do fim da anterior.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Idiomas europeus (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>Modelos do motor WhisperKit</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>Modelos do motor FluidAudio</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Afinado</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Remover vírgula final</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Remover ponto final</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>Só os modelos transferidos aparecem no seletor de modelos de transcrição.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Não é possível interpretar a resposta como objeto JSON</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Falha na transcrição</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Clique para ativar ou desativar o modo de mais quebras de linha da transcrição em direto:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>Pode criar um template chamado &quot;Obsidian&quot; nas definições de templates para personalizar a nota exportada.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Limpar as legendas das linhas</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Eliminar as linhas</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Agora em modo de edição</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Agora em modo de visualização</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Aqui pode dividir, unir, alterar e reajustar os tempos do conteúdo das linhas de legendas selecionadas. Passe o cursor sobre os controlos para ver dicas.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Cópia de segurança rápida concluída</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Sem conteúdo na área de transferência</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>O conteúdo da área de transferência não está num formato SRT válido</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>Colar conteúdo SRT substituirá as legendas atuais. É mantido um instantâneo das legendas atuais. Continuar?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Passe o cursor para ver dicas</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>O conteúdo da área de transferência está no formato do pyannote. Pretende atribuir os seus oradores às legendas atuais?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Caracteres por linha</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Recomenda-se fazer primeiro uma cópia de segurança das legendas atuais.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Remover quebras de linha</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Selecione um intervalo contínuo de linhas para retranscrever.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Aguarde que a tarefa atual termine antes de retranscrever.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Não foram encontradas linhas com vários identificadores de orador (p. ex. &quot;- Olá - Bom dia&quot;).</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Depois de selecionar uma ou mais legendas consecutivas, pode editar aqui o texto e os tempos.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Clique com o botão direito no painel de separadores abaixo para escolher os painéis visíveis.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Falha ao detetar um formato de código de tempo válido</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Colar conteúdo</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Linhas de legendas apagadas</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Linha em modo de edição, toque para terminar a edição.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Limpar todas as marcas de edição</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Marcar a linha. Depois pode clicar no filtro de marcas para mostrar apenas as linhas marcadas.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Tornar editável</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Por razões de desempenho, as linhas são só de leitura; torne editáveis as linhas selecionadas para alterar o texto.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Traduzir as linhas selecionadas</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Limpar legenda</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Limpar tradução</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Remover orador</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Esta linha é duplicada</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Unir as linhas selecionadas numa só</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Divide o conteúdo por quebra de linha; cria uma linha por cada linha de texto, com o tempo repartido pelo comprimento do texto.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Esta é uma linha dividida. Um clique para limpar a marca.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Esta é uma linha unida. Um clique para limpar a marca.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>O dicionário substituiu algumas palavras nesta linha. Um clique para limpar a marca.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Limpar marcas</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Limpa todas as marcas de divisão, duplicado, aviso e outras das linhas selecionadas.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Linha marcada para correção manual</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Marcada como alterada pelo processamento em lote</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>A afinação permite dividir, unir, alterar e reajustar os tempos das linhas selecionadas numa só janela.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Adicionada por script</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Acrescentar uma nova linha abaixo da linha selecionada</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Anular alteração de texto</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Ao editar o texto no campo predefinido, use isto para anular as alterações da linha selecionada.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Repor linha de legenda</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Introduza o URL do webhook</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Configuração do script</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Esta linha marca o início de frases repetidas</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Frases repetidas</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Partilhar texto</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Exportar o vídeo com a opção de incrustar as legendas ou incorporá-las como faixa soft, ou como GIF.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Inserir / remover capítulo</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Carimbo de tempo</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Clique para filtrar e mostrar apenas as legendas relacionadas com este fragmento.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Gerar miniatura da legenda</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Pesquisar ao escrever</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Mostrar o resultado da pesquisa enquanto escreve no campo de pesquisa</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Mostrar orador</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Mostrar controlo de tradução</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Preferências de tradução</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Pré-visualização esquerda / direita</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Pré-visualização cima / baixo</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Modo de edição</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Agora todas as legendas são editáveis; por desempenho, desative o modo de edição em projetos muito longos.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Atual: modo de edição. Toque no texto de uma linha para o editar.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Localizar rapidamente a última linha selecionada</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Modo de visualização: não é possível editar diretamente as legendas. Toque para mudar para o modo de edição.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Encontrados</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Mostrar marcas na pré-visualização</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Mostrar as marcas no cursor da pré-visualização</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Configurar Localizar e substituir</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Repor palavras-chave</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Repor o texto das palavras-chave e o texto de substituição</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Localizar duplicados</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>O modelo Whisper por vezes escreve a mesma frase muitas vezes; localize as frases duplicadas.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Templates de exportação personalizados</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Problema conhecido: por vezes a tabela mantém uma seleção desatualizada; limpe-a aqui.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Frases duplicadas</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Criar rapidamente um instantâneo das legendas do editor</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Cópia de segurança rápida</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Diarização de oradores</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Mostrar forma de onda sob o cursor</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Uma palavra-chave que começa por &quot;#&quot; pesquisa no texto da tradução.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>As palavras substituídas ou pesquisadas com frequência podem ser guardadas na configuração de pesquisa e escolhidas no menu.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>As palavras-chave suportam a condição OU: separe as palavras com &quot;|&quot;.</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Inserir quebra de linha no texto da legenda em edição</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>Exportar SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Exportar Final Cut Pro (30 FPS)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Focar o campo de pesquisa</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Passar a pré-visualização para ecrã inteiro</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Unir linhas selecionadas</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Unir linhas selecionadas (também com a tecla G)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Dividir linha selecionada (também com a tecla P)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Afinar várias linhas selecionadas (também com a tecla T)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Submeter rapidamente (guardar) na janela de divisão ou afinação</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Anular ou refazer alterações das legendas selecionadas</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Eliminar as linhas selecionadas</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Tornar editável a linha selecionada</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Selecione linhas e tente novamente</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Selecionar todas as linhas do editor</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Atualizar em lote o intervalo de tempo de todas as linhas (deslocar ou esticar)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Procura rápida no leitor: saltar 5 ou 30 segundos (com ⇧) para trás ou para a frente</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Mostrar fala</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Remover as dicas de contagem de linhas repetidas</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Ir para as frases repetidas seguintes</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Usar o dicionário nas linhas correspondentes</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Usar o dicionário em todas as linhas</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Alterar a velocidade do leitor</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Cópia de segurança rápida vazia</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Pode arrastar para aqui um ficheiro SRT para o importar como instantâneo.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT da área de transferência como instantâneo</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Pode usar o GPT para otimizar o resultado SRT e depois copiá-lo e importá-lo aqui como novo instantâneo.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Clique para mostrar as linhas selecionadas num pequeno popup</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Mostrar apenas as primeiras 5 linhas</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>SRT da área de transferência substitui linhas</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>Devido aos limites de tamanho de texto dos modelos de linguagem, pode enviar as linhas por partes e colar aqui cada parte SRT devolvida para substituir as linhas correspondentes.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Selecionar em sincronia a legenda em reprodução na pré-visualização</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>A usar o instantâneo predefinido</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>Abrir FCPXML automaticamente</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Depois de exportar o ficheiro FCPXML, abri-lo diretamente no Final Cut Pro.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Tamanho da letra das legendas na pré-visualização</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Alternar entre vista de texto e vista de tabela</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Editor de forma de onda</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Falha ao carregar os dados da forma de onda</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>A gerar a forma de onda...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>A analisar fotogramas-chave para mudanças de cena...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>A gerar miniatura</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Mostrar na forma de onda</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Mostrar na linha da legenda</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Barra de ferramentas compacta</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Definir o separador aberto como painel predefinido; todos os projetos futuros abrem com ele.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Definir atual como predefinido</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>Importar legendas SRT</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Mostrar apenas o texto das legendas, ocultando códigos de tempo e marcadores</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Pode aplicar rapidamente a definição premindo a tecla numérica correspondente enquanto as linhas estão selecionadas.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Enter neste campo mostra só as linhas desse orador (esvazie a caixa de pesquisa para voltar a ver todas as linhas); Substituir dá, em todas as linhas, o nome da direita ao orador da esquerda. Os nomes dos botões rápidos definem-se com o primeiro botão desta barra.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Defina nomes de oradores usados frequentemente para seleção rápida, separados por &quot;;&quot;.</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Filtragem</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Regenerar</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Abrir pasta de miniaturas</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Mostrar barra de edição de miniaturas</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Mudança de orador</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Gerar miniaturas para todas as linhas de legendas</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Antes de usar esta função, execute a análise de oradores (diarização) para que as mudanças de orador sejam conhecidas.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>Exemplo de exportação HTML</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Depois de gerar as miniaturas, pode referenciá-las nos templates de exportação através do caminho da miniatura de cada linha.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Largura de extração da miniatura</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Tamanho de visualização da miniatura</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Posição da miniatura</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>O DeepL do tipo gratuito exige uma chave API.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>O DeepL do tipo personalizado exige uma chave API.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>O DeepL do tipo local exige um endereço de anfitrião.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>Na fila de execução; arranca automaticamente quando o projeto em execução terminar.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Sair da fila de execução</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>Iniciar o processo de conversão por IA</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Pré-processar o áudio do multimédia (se for grande, demora algum tempo)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Pré-visualizar o resultado ou editar as legendas</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Dicas</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Módulo CoreML usado</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>Os ficheiros multimédia grandes precisam de tempo para carregar o modelo e processar, aguarde.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Mostrar no gestor de ficheiros</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>Ficheiro de áudio</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Guardar o ficheiro de áudio extraído</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Nota guardada automaticamente</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Tempo total de processamento</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Estado dos fragmentos de voz</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Progresso da transcrição do fragmento de voz atual</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>A prioridade alta é processada primeiro</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>A carregar o áudio</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>A aguardar o resultado</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Duplicar apenas o ficheiro do projeto, não os resultados da transcrição</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>Falha no e-mail</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Shell do pyannote</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Copiar as linhas de comando Python do pyannote dos projetos selecionados</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>WAV do pyannote</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Exportar manualmente o ficheiro WAV do projeto para a pasta WAV do pyannote</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Redução de ruído</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>Leg.</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Clique neste ícone para mostrar ou ocultar a hora na coluna.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>O vídeo importado inclui ficheiros de legendas, extraídos como tarefa de legendas. Clique para os abrir.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Aula</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName é uma variável que capta automaticamente o título da janela da aplicação gravada.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>A executar a deteção VAD</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>O ficheiro tem mais de 20 minutos. Mude para o modo VAD para reduzir as alucinações em partes silenciosas longas.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Esta opção não pode ser alterada depois de iniciada a transcrição do projeto.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Mantenha este ícone premido e arraste as linhas selecionadas para a barra lateral de grupos.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Editar nome do grupo</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Nenhum grupo de projetos</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Adicionar grupo de projetos</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Mostrar todos os projetos</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Depois de selecionar um projeto na lista, mantenha premido o ícone de arrastar e largue-o num grupo para o mover para lá.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Pode desativar completamente a barra lateral em Plugins, na janela Preferências.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Faça duplo clique no nome do grupo para o renomear</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Sem grupo</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Novo grupo</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Mostrar predefinição do grupo</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Flutuante</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Definir o formato de nome predefinido para novos projetos de transcrição em tempo real.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Nome automático</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>Usar as definições de tradução do idioma atual do projeto para traduzir as legendas importadas.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Falha ao copiar os ficheiros para a área de transferência</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>O ficheiro foi copiado para a área de transferência.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>A obter</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>A inicializar</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>Ativar o modo VAD (deteção de atividade de voz)</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Primeira compilação do modelo concluída, tempo usado:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Falha ao cortar o áudio.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Falha ao criar o ficheiro temporário de união:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Cortar o áudio do projeto</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Informações do multimédia</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>A extrair legendas incorporadas...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Falha ao gerar a miniatura.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>Falha ao gerar o ficheiro SRT.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>Existe uma tarefa de exportação em curso ainda não concluída. Aguarde até terminar.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>A exportar...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Codec desconhecido:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Falha ao inserir os capítulos.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Aviso de espera longa</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>Na primeira utilização de um modelo CoreML, a compilação para este dispositivo demora muito tempo (vários minutos). As execuções seguintes arrancam rapidamente.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>OK, vou aguardar</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Cancelar (pode desativar o CoreML)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>Está em curso uma transferência, aguarde até terminar.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>O modelo CoreML transferido ainda não está compilado. É compilado na primeira utilização.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>A compilação do módulo CoreML é normalmente feita na primeira utilização do modelo.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>A correção do estado CoreML força o estado do modelo para compilado.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>Correção do estado CoreML</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Definir como compilado</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>A correção falhou; remova o modelo transferido e transfira-o novamente.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Suprimir texto antecipado</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>Suprimir a transcrição antecipada evita que o texto apareça antes de a fala começar.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Afinado</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Suprimir pontuação</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Suprime a geração de pontuação (e de outros tokens não falados) no resultado.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>O Deepgram é bom na transcrição de inglês e suporta a diarização de oradores; os outros idiomas são suportados pelo seu nível Whisper.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>A transcrição pela API do Deepgram carrega o áudio para o serviço Deepgram; precisa da sua própria chave API.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Use menos threads quando quiser continuar a usar o computador com fluidez durante a transcrição.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>O tamanho do ficheiro transferido está errado; tente novamente ou mude de servidor de transferência.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Experimente mudar o servidor de transferência de modelos nas Preferências.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Opções extra do Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>Opções extra do WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Para a máxima precisão de transcrição, use Large.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Como escolher o motor</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Motor de transcrição</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Sem idioma de destino configurado.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>Não é permitido executar a tradução no thread principal.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Nenhuma linha selecionada. Traduzir todas as linhas?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Erro de tradução da Apple</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>O motor de tradução da Apple não é suportado aqui como motor de tradução rápida; escolha outro motor.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>O anfitrião não pode estar vazio</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Verifique a configuração do seu serviço de IA (anfitrião, chave API e modelo).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>As mensagens estão vazias</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>Nenhuma resposta de escolha</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>O resultado do template da mensagem está vazio.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>O conteúdo excede o tamanho máximo de entrada do utilizador.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>Ainda existem ações LLM em lote por concluir, aguarde até terminarem.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>O número de linhas SRT devolvidas não corresponde às linhas de legendas enviadas:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>O conteúdo devolvido não pôde ser interpretado como documento SRT válido.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>Neste caso recomenda-se usar o modo SRT-C para criar uma legenda completamente nova a partir do resultado.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Traduzir linhas</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>É um especialista em tradução de inglês para coreano. Traduza para coreano cada linha que o utilizador envia, mantendo o sentido e o tom. Responda apenas com as linhas traduzidas, uma linha por cada linha enviada.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Uma IA por linha. Edite o prompt para indicar o idioma de destino de que precisa.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Resumo (modo de texto)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Resuma o texto seguinte de forma clara e concisa, mantendo os pontos principais, os nomes e os números. Responda no idioma do texto.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Resumir o conteúdo do artigo longo</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Resumo (vista de tabela)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Pode fornecer um resumo do texto dado, incluindo os temas principais, os pontos-chave e as conclusões? Responda no idioma do texto.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>Resumir o conteúdo; o resultado é guardado na nota do projeto.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Leitura fácil</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Insira quebras de linha nos locais adequados para melhorar a legibilidade do texto seguinte. Não altere, acrescente nem remova nenhuma palavra.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Melhorar a legibilidade de um grande bloco de texto.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>É um especialista em língua inglesa. Corrija os erros de ortografia e gramática na linha seguinte sem alterar o sentido. Responda apenas com a linha corrigida.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Fazer a IA devolver apenas a linha corrigida evita alterações além das correções ortográficas.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Reformatação de frases (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>É um assistente de edição de legendas. Reveja as legendas SRT seguintes e reformate-as para que cada legenda contenha frases completas ou expressões naturais, ajustando os códigos de tempo em conformidade. Responda apenas com SRT válido.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Enviar o conteúdo completo das legendas em formato SRT e deixar a IA reformatar as frases; é criado um novo instantâneo a partir do resultado.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Traduzir várias linhas de uma vez (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Vou fornecer conteúdo de legendas em formato SRT padrão. Traduza para coreano o texto de cada legenda, mantendo inalterados os números e os códigos de tempo e o mesmo número de legendas. Responda apenas com SRT válido.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Enviar as linhas de legendas selecionadas em formato SRT para que a IA as traduza no seu contexto; as traduções são escritas de volta linha a linha.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Diarização (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Leia as legendas em formato SRT seguintes e identifique os oradores pelo contexto. Comece o texto de cada legenda com o nome do orador seguido de dois pontos, mantendo inalterados os números e os códigos de tempo. Responda apenas com SRT válido.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>Enviar o conteúdo em formato SRT e deixar a IA atribuir automaticamente os oradores pelo contexto da conversa.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Tradutor (modo de texto)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Traduzir o texto e colocá-lo no painel da direita.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>É um especialista em tradução de inglês para japonês. Traduza para japonês o texto seguinte, mantendo os parágrafos. Responda apenas com a tradução.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Exemplo de entrada do utilizador</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Este é um segmento de texto tipo legenda exportado da transcrição de um vídeo. Processe-o conforme o utilizador pede abaixo.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Antes de executar esta função, pode introduzir manualmente algum texto a processar, como palavras-chave, nomes ou instruções adicionais.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Falha ao inicializar a configuração de IA</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Dispositivo não elegível</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence não ativada</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Modelo não pronto</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Motivo desconhecido</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>É necessária a permissão de gravação do ecrã para gravar o ecrã e o áudio das aplicações. Abrir as definições do sistema para a permitir?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>OK, ir para as definições</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Não é possível obter o conteúdo disponível do ecrã. Verifique a permissão de gravação do ecrã.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Não é possível adicionar o escritor de áudio</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>Não foi possível começar a escrever no AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>A gravação não é suportada no modo de edição; o modo de edição foi desativado.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Restante do Deepgram</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Não é possível obter o projeto do Deepgram; verifique a sua chave API.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>A transcrição de stream com o Deepgram exige primeiro a chave API do Deepgram.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Não é possível adicionar o escritor de vídeo</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Selecione a janela de vídeo principal da aplicação a gravar</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Selecione uma janela da aplicação se esta tiver várias janelas:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Atualizar as janelas disponíveis das aplicações</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Selecione o ecrã ao gravar o ecrã.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Ative primeiro a OpenAI Realtime API com o botão de definições.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>O último teste do serviço em tempo real falhou: %1
Verifique o endereço e a chave na janela de teste que se abre agora e ligue-se lá uma vez; depois inicie novamente.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>O stream está a parar, aguarde</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Processar</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Ecrã</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Todas as aplicações</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>A aplicação não está em execução; clique para a iniciar</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Não foi possível iniciar o programa: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Não foi encontrado nenhum dispositivo de entrada de microfone.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Não é possível configurar a unidade do microfone</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Não é possível inicializar o conversor</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Selecione uma linha no editor para testar.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Selecione um tipo de notificação.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Introduza primeiro as palavras-chave a testar.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Nenhuma palavra-chave corresponde</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Introduza um endereço de e-mail de destino</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Falha na inicialização do modelo</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>Teste da OpenAI Realtime API</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Ligação bem-sucedida, já pode conversar</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Servidor ativo</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Substituir o prompt de sistema atual pelo prompt predefinido?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>A atual OpenAI Realtime API é uma versão de pré-visualização e pode mudar a qualquer momento; é cobrada pelo áudio enviado e recebido.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Enviar texto</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Enviar demonstração de áudio de fala A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Enviar demonstração de áudio de fala B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Deteção de silêncio</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Selecione primeiro uma pasta a monitorizar.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Formato de exemplo</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Cole o resultado do pyannote na caixa de texto abaixo e depois aplique-o para atribuir os oradores.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>Depois de colocar o pyannote.py, edite-o para definir o seu token de acesso do Hugging Face.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Quando ativa a exportação automática de WAV para todos os projetos, os resultados são recolhidos automaticamente assim que o script os escreve na pasta.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Execute manualmente na pasta o comando shell abaixo</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>O menu de contexto da lista de projetos também permite exportar os ficheiros WAV e copiar este comando para os projetos selecionados.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Oradores</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Transferir o script shell pyannote.py para a pasta</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>O pyannote precisa de um formato de áudio próprio (WAV mono a 16 kHz); o Quillon exporta-o para a pasta abaixo.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Pasta de exportação automática de WAV</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Guia de integração do Pyannote</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>O pyannote.audio é um conjunto de ferramentas de diarização de oradores escrito em Python; deteta quem fala e quando.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>A primeira utilização exige alguns passos, que demoram alguns minutos.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>Estratégia de exportação de WAV</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Todos os projetos</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Escolha conforme precisar: se só alguns projetos precisam de oradores, escolha manual e exporte-os a partir do menu de contexto da lista de projetos.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Pode copiar os resultados do pyannote da saída da linha de comandos e colá-los no editor para atribuir os oradores.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Limiares mais baixos estão mais próximos do silêncio total, já que só as partes mais silenciosas contam como silêncio; aumente-o para gravações ruidosas.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Quanto tempo tem de durar um silêncio para a deteção o considerar silêncio.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>O reconhecimento está concluído. Use a renomeação em lote dos oradores para lhes dar os nomes reais.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Reduzir ruído</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Forma de onda arrastável</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Alinhar automaticamente as posições ideais de início e fim da legenda com a fala na forma de onda.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Estimar automaticamente o início e o fim de cada legenda a partir da forma de onda? Faça primeiro uma cópia de segurança; os tempos de todas as linhas mudam.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Alinhar pela forma de onda</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Não faz parte da área das legendas</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Alinhamento automático em lote concluído</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Estender ao anterior</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Estender ao seguinte</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Deteção de cortes de cena</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>Avançar 0,1 segundos</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>Recuar 0,1 segundos</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Um limiar mais alto significa que só as mudanças significativas da imagem são detetadas como cortes de cena.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Alinhamento automático</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Sem base de ruído de fundo detetável; processamento ignorado.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Remover a energia do áudio de fundo</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Quando um vídeo tem música de fundo contínua, a sua energia esconde a fala na forma de onda; remova-a para ver a fala com mais clareza.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Recarregar dados da forma de onda</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Restaurar os dados originais de energia do áudio</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Clique num bloco de legenda na forma de onda para o selecionar; arraste as extremidades para alterar o início e o fim.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Use as teclas de atalho para alternar entre blocos de legenda: ⌥← e ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Use as teclas de atalho para alternar o nível de zoom da forma de onda: − e =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Se o áudio tiver ruído de fundo contínuo, pode remover a energia do áudio de fundo para ver a fala com mais clareza.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Ajustar a velocidade de deslocamento horizontal com a roda do rato</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Deslocamento horizontal</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Resultado do teste</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Configuração do template de exportação</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>A etiqueta multiple tem de ser chamada com um argumento numérico.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Duração do multimédia em milissegundos</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Duração do multimédia em segundos</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>Gerar 32 caracteres aleatórios</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Variáveis</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Funções</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>O objeto de legenda &quot;st&quot; tem de ficar dentro de um ciclo sobre as legendas.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Texto traduzido</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Início do intervalo em milissegundos</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Início do intervalo em segundos</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Fim do intervalo em milissegundos, ou em segundos (t1s) e segundos com decimais (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Duração do intervalo em milissegundos; tds em segundos (&gt;=0), tds1 em segundos (&gt;=1), tdss em segundos com decimais</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Número de índice a partir de 0, ou de 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Nome no menu de contexto</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Testar exportação para ficheiro</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Guardar template</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Guardado</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>O separador atual mostrará o resultado do teste do template</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>O argumento de msFormat tem de ser uma cadeia como &quot;%02d:%02d:%02d,%03d&quot;.</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Formatar milissegundos numa cadeia personalizada: horas, minutos, segundos e milissegundos (fotogramas em msFormat2).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a tem de estar entre &quot;&quot;, gera letras maiúsculas / minúsculas e dígitos nos comprimentos de grupo indicados.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Testar exportação para a área de transferência</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Isto é uma demonstração; não significa que o script seja sempre executado nas linhas selecionadas.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Taxa de fotogramas do vídeo</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Carregar o exemplo substituirá o texto do template atual. Continuar?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>OK, carregar exemplo</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>Usar cadeia codificada segura para URL, para escapar texto em endereços web</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Alguns valores dos templates estão entre aspas duplas (CSV, JSON, XML); escape o texto para que aspas e caracteres especiais continuem válidos.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Processador de linhas em lote</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Carregar o exemplo substituirá o texto do script atual. Continuar?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>O processador em lote precisa de pelo menos um instantâneo além das legendas atuais; crie primeiro um instantâneo.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>Processar as linhas de legendas com este JavaScript?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Funções de callback</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Envia cada linha de legenda completa para esta função, uma a uma</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Depois de processar todas as linhas, chama esta função uma vez</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Início / fim do intervalo de tempo da legenda</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Cadeia do conteúdo transcrito da linha</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Reescreve a nota na coluna de notas do editor de legendas</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Matriz de cadeias das palavras da legenda</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Matriz de cadeias das frases da legenda</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Se definido como true, mostra na linha uma marca de correção necessária</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Se definido como true, mostra na linha uma marca de alteração</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Inclui por predefinição a biblioteca lodash.js; mais informações em lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>O processamento por script é uma função de plugin; ative-a em Preferências &gt; Plugin.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>Executar um script altera as legendas. Crie primeiro um instantâneo (botão Instantâneo): uma execução precisa de um para poder voltar atrás.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Linhas adicionadas</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Mostrar / ocultar dicas do editor de scripts</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>A exportação com template FCPXML precisa da taxa de fotogramas; verifique os fps do template antes de usar.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Legendas selecionadas</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Quebra por comprimento</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Adicionar n.º de linha</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Aparar primeiro</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Marcar linhas com palavra-chave</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Substituir a cadeia para corrigir frases, ou removê-la quando não é indicada substituição</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Processar dados reais</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Processar de facto as legendas das linhas no editor; é criado primeiro um instantâneo.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Dividir por linguagem natural</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Funções de biblioteca comuns que podem ser chamadas por todos os processadores</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Sufixo</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Nome no menu</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Guardar resultado do teste</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>Resultado do processador JavaScript</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Maiúscula inicial nas legendas</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>Ligação HTTP a outro serviço LLM</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Eliminar linhas de efeitos sonoros</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Eliminar linha</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Substituir cadeia especial</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Substitui a quebra de linha por 
, escape da quebra de linha para formatos de uma só linha</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Dividir por 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: arredondar para baixo para inteiro, 0: arredondar para cima, &gt;0: arredondar a esse número de casas decimais</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Início do intervalo em segundos com decimais</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>A etiqueta fica entre {% keyword %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Usar como duração o fim SRT do último segmento</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Converter fotogramas num intervalo de tempo com a taxa de fotogramas indicada</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Chamada antes da função processFinish, com todas as linhas</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Unir linha após pontuação</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 é o conteúdo traduzido; textWithTranslate é o original e a tradução unidos por uma quebra de linha.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Só tradução</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Original + tradução</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Nome de ficheiro predefinido</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Nome de ficheiro de exportação predefinido personalizado</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Se ficar vazio, é usado por predefinição o nome do projeto, por exemplo</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Se o nome no menu estiver vazio, não é incluído nos menus de exportação.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>A exportação de ficheiros em PDF e DOCX só é suportada através dos templates integrados.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Gere primeiro as miniaturas e depois crie a página de miniaturas.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Como tradução</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Adição rápida</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Expressão regular</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Maiúsculas/minúsculas</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Substituir por</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Use os instantâneos para fazer uma cópia de segurança dos resultados da transcrição antes de aplicar um dicionário, para os poder comparar ou restaurar.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>O grupo predefinido não pode mudar de nome</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Definir o nome do grupo atual</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Importar um dicionário de um ficheiro TSV para o grupo de dicionários atual (também são aceites ficheiros CSV).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Exportar o dicionário filtrado atual para um ficheiro TSV. Para exportar só algumas entradas, selecione-as e use o menu de contexto.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Adicionar linha</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Pesquisar no dicionário</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Substituir palavras-chave com o dicionário</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Só palavras inteiras</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Após cada substituição bem-sucedida, aparece um marcador na linha; clique nele para ver o que foi substituído.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>Para substituições em inglês deve selecionar a opção de palavra inteira, para que partes de palavras mais longas não sejam substituídas.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Os grupos de dicionários podem ter nomes personalizados: mude primeiro para o grupo e escolha renomear no menu do grupo.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Método de invocação</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Ative a tradução automática no modo de automação do projeto e o dicionário de tradução é aplicado a todas as linhas traduzidas.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Ative a função de dicionário no modo de automação do projeto e o dicionário é aplicado a todas as linhas transcritas.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Depois da transcrição, use a função de dicionário no menu de contexto do editor de legendas ou com o atalho ⌘Y.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Correção do texto da transcrição</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Se a transcrição reconhece mal certas palavras com frequência, adicione-as ao dicionário com a ortografia correta.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Nomes de personagens, habilidades ou lugares que aparecem com frequência numa série são boas entradas para um dicionário.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Usar como dicionário de tradução</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>As traduções usadas com frequência podem ser adicionadas ao dicionário como traduções; as linhas correspondentes recebem a tradução sem chamar um motor de tradução.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Pode adicionar rapidamente traduções ao dicionário selecionando linhas no editor e escolhendo Adição rápida.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Exportar selecionadas</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Mover as linhas selecionadas para</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Pode perguntar ao ChatGPT como escrever as expressões regulares de substituição necessárias.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Use ⌘Y para aplicar o dicionário predefinido às linhas selecionadas, ou ⌘⇧Y a todas as linhas.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>O menu do botão direito no editor de dicionários oferece os comandos duplicar, exportar e mover para as entradas selecionadas.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Importar e exportar</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>Pode usar as funções de importação e exportação como cópia de segurança dos seus dicionários ou para os partilhar.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Pode editar as entradas do dicionário numa folha de cálculo usando o ficheiro TSV exportado e depois importá-lo novamente.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>Ao editar numa folha de cálculo, basta preencher as colunas de palavra-chave e substituição; as outras colunas podem ficar vazias.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Adicionar rapidamente ao dicionário as linhas selecionadas</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Mostrar tradução</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>Pesquisar nas legendas marcadas</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Limpar histórico de palavras-chave</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Histórico de palavras-chave pesquisadas</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Abrir no editor</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Transferir clip de áudio</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Se selecionar várias linhas, os clips de áudio são unidos num só ficheiro.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Configuração de pesquisa</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Configure as palavras-chave de pesquisa e substituição usadas com frequência, uma por linha.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Formato de pesquisa: xxxx|yyyy; formato de substituição: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>As palavras-chave suportam a regra OU: separe as palavras com &quot;|&quot;.</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Só o grupo selecionado atual</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Corte de multimédia</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Pode afinar o intervalo de corte de cada clip antes de o exportar.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>O formato do intervalo está errado; verifique as horas de início e de fim.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>A inicializar o multimédia...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>A gerar a forma de onda do áudio</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>A extrair o áudio do multimédia</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Ainda não definiu uma pasta de saída. Escolha primeiro uma.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Abrir pasta de saída</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Mostrar as opções manuais do QuickCut</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Defina primeiro a pasta de saída do QuickCut.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>O último ponto de corte é um ponto virtual no fim do multimédia; não pode ser alterado.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Abrir o ficheiro multimédia a processar</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Mostrar o multimédia de origem no gestor de ficheiros</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Inserir um ponto de corte na posição atual</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Alternar entre as extremidades dos segmentos</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Abrir a pasta deste ficheiro na pasta de saída</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>O projeto tem fragmentos já processados; os seus pontos de corte não podem ser alterados.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Guardar a configuração dos fragmentos no projeto; se o projeto for transcrito novamente, só são usados os fragmentos assinalados.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Guardar estratégia de fragmentos</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Os fragmentos não assinalados são ignorados ao exportar ou transcrever.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Assinalar todos</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Desassinalar todos</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Exportar fragmento agora</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Exportar áudio do fragmento agora</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Enviar fragmento para transcrição agora</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Cortar no fotograma atual</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Libertar o fragmento selecionado</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Selecionar ou desselecionar o fotograma atual</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Mover o ponto de corte selecionado para a posição atual</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Alternar rapidamente o zoom da forma de onda 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Alternar o zoom da forma de onda</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Redesenhar a forma de onda no nível de zoom</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>Mover 0,1 segundos</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>Mover 5 segundos</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Mover o ponto de corte selecionado 0,1 ou 5 segundos</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Ir para o segmento anterior ou seguinte</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Anular alteração do ponto de corte</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Refazer alteração do ponto de corte</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Eliminar o ponto de corte selecionado</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Mudar de fragmento</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Assinalar ou não</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Reproduzir ou parar o leitor</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Abrir novo ficheiro multimédia</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Corte automático pelo painel de deteção de silêncio</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Apagar todos os pontos de corte</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Mostrar esta ajuda de teclado</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>O ponto de corte pode ser arrastado pela bandeira</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Codec de vídeo</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Codec de áudio</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Limpar todos os pontos de corte</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Usar o nível de zoom atual para redesenhar a forma de onda</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Estilo às riscas</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>Guia do QuickCut</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Defina primeiro a pasta de saída.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Todos os ficheiros multimédia divididos serão guardados na pasta de saída.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>Os segmentos de voz e de som de fundo são encontrados pela deteção de silêncio; ajuste os pontos de corte conforme precisar.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Se desassinalar a opção da página de boas-vindas, da próxima vez abre-se diretamente o seletor de ficheiros.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Crie uma nova pasta como pasta de saída.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Se quiser um QuickCut mais poderoso, envie-nos um e-mail com as suas ideias.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Quando grava áudio longo, o QuickCut corta-o em fragmentos nos silêncios.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Os fragmentos de que não precisa podem ser desassinalados e ignorados.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Também pode ser usado para cortar rapidamente as partes principais de um vídeo.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Mostrar página de boas-vindas</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Abrir diretamente o seletor de ficheiros</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Exportar fragmentos</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Exportar apenas os fragmentos assinalados</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Exportar fragmentos e unir</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Exportar os fragmentos assinalados e depois uni-los num só ficheiro</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Enviar marcados para transcrição</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Cortar os fragmentos assinalados em ficheiros e adicioná-los como novos projetos</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Estratégia de fragmentos para o Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Enviar o multimédia completo para o Whisper como um só projeto com a estratégia de fragmentos</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>Não foi possível criar a pasta do ficheiro na pasta de saída</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Corte automático de segmentos por VAD</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>Os pontos de corte do vídeo não podem ser editados no estado atual.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Exportação de vídeo</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Caixa exterior</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Testar clip curto</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Duração completa</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>As legendas podem ser mostradas no topo do vídeo e a tradução em baixo, ou o contrário.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Cima / baixo</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Com o esquema cima / baixo, selecione um esquema que mostre o original e a tradução.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Substituir o texto atual em formato ASS?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>Erro no formato do estilo SRT</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Esta linha de estilo tem campos a menos para ser editada aqui; fica como está. Corrija-a na caixa de texto (são necessários os campos até MarginV).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>Máx. caracteres por linha CJK</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>Com legendas ASS em idiomas CJK (chinês, japonês, coreano), as linhas não são quebradas nos espaços; defina o máximo de caracteres por linha para que as linhas longas sejam quebradas.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>Ao incrustar legendas SRT com caracteres CJK, escolha um tipo de letra que contenha esses caracteres, senão aparecem como caixas.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Incorporar ficheiro</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Incrustadas</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>Para ficheiros de legendas incorporados precisa de um leitor que suporte faixas de legendas (por exemplo VLC ou IINA) e de ativar a faixa.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Incorporar as informações dos capítulos no vídeo de saída, se o projeto tiver uma lista de capítulos.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Sem legendas</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Modo avançado</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Estilo da letra</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Estilo do contorno</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Contorno + sombra</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Caixa opaca</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Cor principal</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Margem vertical</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Ao usar o formato ASS para incrustar legendas, os tipos de letra, cores e posições finais vêm dos estilos ASS; edite-os com o botão de estilo.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>É o nome do idioma mostrado no menu de faixas de legendas do leitor.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>As legendas SRT dependem do leitor para o estilo; use ASS para controlar totalmente tipos de letra e cores.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Ajustar o volume do vídeo, aumentando-o ou diminuindo-o; 1.0 mantém o volume original.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>A escala da letra é um parâmetro da pré-visualização de vídeo que ajusta a letra das legendas em relação ao tamanho do vídeo.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Remover da fila de transferências</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Pausar a transferência do ficheiro</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Não foi possível obter o ID da lista de reprodução</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Prefixo de seleção automática</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Selecionar automaticamente o formato correspondente com esta palavra-chave inicial para todos os vídeos da lista de reprodução (por exemplo &quot;mp4&quot; ou &quot;720p&quot;).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Transferir selecionados</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Obter</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Extrair áudio</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Copiar título</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Copiar metadados</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Expandir / recolher</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>A descrição do vídeo é mostrada com poucas linhas no máximo; expanda-a para a ler toda.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>Abrir URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Definições de tradução rápida</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Visualizador de listas de reprodução</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Grupos de projetos diferentes podem configurar as suas próprias pastas de transferência de primeiro nível.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Criar instantâneo</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Unir repetições</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>E-mail ao iniciar</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Enviar também e-mail quando o projeto começa a ser transcrito</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Monitorização de pasta</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Monitorizar novos ficheiros na pasta e depois criar automaticamente um projeto e transcrevê-lo.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Monitorizar uma pasta sincronizada para adicionar ficheiros de outros dispositivos, como memorandos de voz de um telemóvel.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Combinar com a automação para enviar por e-mail os resultados da transcrição quando estiverem prontos.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Quando um ficheiro é adicionado, aparece uma notificação.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Detetar automaticamente quando a mesma frase se repete muitas vezes (uma alucinação do modelo) e retranscrever esse intervalo.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Se a retranscrição automática for interrompida, pode executá-la novamente a partir do editor.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Pode monitorizar uma pasta do Obsidian e usar um template predefinido para exportar as transcrições de volta para ela como notas.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Adicionar nova pasta monitorizada</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Saída predefinida</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Localização do ficheiro</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>Os ficheiros exportados serão gerados na mesma localização do ficheiro multimédia, com o mesmo nome.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Depois de concluída a transcrição, a aplicação executa automaticamente, por ordem, os passos aqui ativados.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Introduza os endereços de e-mail de destino; separe vários endereços com &quot;,&quot;.</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Pode alterar o prompt correspondente conforme necessário, mas mantenha o formato de saída para que os resultados possam ser usados.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Copiar áudio extraído</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Copiar o ficheiro de áudio usado na transcrição para a pasta de exportação.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>Acerca da automação</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Ainda há tarefas de síntese de voz em curso; tente novamente mais tarde.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Gerar ficheiros de voz a partir das linhas selecionadas. De momento as vozes inglesas funcionam melhor; a voz pode substituir o áudio do projeto.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>O modelo de síntese de voz (Kokoro) ainda não foi transferido. Transfira-o primeiro nas preferências de modelos.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Combinar as legendas selecionadas num único ficheiro de voz contínuo.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Ajustar os segmentos de áudio aos tempos das legendas originais, preenchendo cada um com silêncio.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Gerar primeiro a voz com uma estratégia de preenchimento e depois substituir com ela o áudio do ficheiro multimédia.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Simples</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>A aparar...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Falha ao substituir o áudio no ficheiro multimédia</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Falha ao aparar o ficheiro multimédia</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Falha ao substituir o áudio no ficheiro multimédia aparado</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>O nome do instantâneo não pode estar vazio</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>Em uso</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Editar nomes dos instantâneos</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Edição concluída</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>Importar SRT como instantâneo</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Instantâneo criado a partir de</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Criar instantâneo vazio</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Criar um instantâneo vazio e reiniciar nele a transcrição de um projeto em direto.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Estender milissegundos</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Reformatação concluída</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Normalmente significa reformatar o texto de um segmento numa frase por linha.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Use o menu do botão direito no editor de legendas, na linha onde começa um capítulo, para inserir ou remover um capítulo.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Adicionar capítulos de demonstração</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Clique no botão abaixo para experimentar adicionar uma lista de capítulos aleatória.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Modo de gravação automática</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Quando está selecionada uma só linha, as alterações são guardadas automaticamente enquanto escreve.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Segmento com tradução</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Segmento invertido</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Abaixo está o template de apresentação usado atualmente no modo de texto.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Confirmar substituirá o texto atual pela transcrição. Continuar?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Template personalizado do modo de texto</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Modo de texto predefinido</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Alterar canal de áudio</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Atraso das legendas</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Sem atraso</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Ocultar nome do orador</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>O formato de legendas ASS permite mostrar facilmente o original e a tradução com estilos próprios.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Adicionar um fundo de vídeo preto aos projetos só de áudio, para poder pré-visualizar as legendas sobre ele.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Esta opção controla o formato de legendas da pré-visualização: SRT segue as predefinições do leitor, ASS usa os estilos aqui definidos.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Esquema personalizado</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Original acima da tradução</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Tradução acima do original</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>Na maioria dos casos recomenda-se a tradução acima do original, já que os espectadores leem primeiro a tradução.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>O espaçamento entre linhas só afeta a apresentação na pré-visualização de vídeo, não os ficheiros exportados.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Mostrar a pré-visualização de vídeo numa janela flutuante separada</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Tamanho máximo da janela (duplo clique)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Sair da janela flutuante</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Mini pré-visualização</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Para pré-visualizar em ecrã inteiro, faça duplo clique no vídeo.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Tipo de anfitrião local: envio por JSON POST para o anfitrião, por exemplo:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Resposta</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Chave API DeepL gratuita</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Pode obter uma chave API DeepL gratuita no site do DeepL; traduz até 500 000 caracteres por mês.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Pedidos API simultâneos</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Pausa</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Mais threads aumentam a velocidade, mas a API gratuita pode recusar demasiados pedidos de uma vez.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>Testar DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>O resultado da resposta está vazio</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Teste concluído</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Ocultar a linha de origem apenas oculta a coluna no editor; o texto mantém-se.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Traduzir para</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Gratuito</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Mais threads aceleram a tradução, mas podem atingir o limite de pedidos do serviço.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Testar Google Translate</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Testar Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Endpoint</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Chave de subscrição</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Região da subscrição</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Filtrar linhas traduzidas ou não traduzidas</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Alterar a ordem das legendas na pré-visualização de vídeo: tradução primeiro ou original primeiro</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>Pago</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Chave API DeepL paga</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>O manual de tradução está na ajuda online:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Nenhum projeto recente</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>O último projeto não tem linhas transcritas</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Organização</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>O resultado da apresentação do template está vazio</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Excertos</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Legendas completas</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>É um tradutor de inglês-coreano. Traduza para coreano a linha do utilizador. Responda apenas com a tradução.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>É um especialista em tradução de inglês para coreano. Traduza para coreano cada uma das linhas seguintes e responda com exatamente uma linha traduzida por cada linha, pela mesma ordem:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>O conteúdo a traduzir:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>Anfitrião oficial do ChatGPT, não necessário quando usa o serviço OpenAI predefinido.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Pode ficar vazio se o seu serviço LLM não precisar de chave.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Pode ficar vazio; aparecerá no seletor de motores do editor de legendas.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Valores mais altos como 0,8 tornam o resultado mais aleatório, enquanto valores mais baixos como 0,2 o tornam mais focado e determinístico.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Tempo de pausa entre envios de pedidos em lote, em segundos</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>Guardar nesta coluna o conteúdo da resposta do serviço LLM</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Apresentação das instruções</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Preencha a cadeia do modelo correta de acordo com a documentação do seu fornecedor de serviços.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Ao usar a API de tradução, verificar primeiro o dicionário de tradução; as linhas correspondentes recebem a tradução do dicionário.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Atualize o seu sistema macOS para a versão 15.0 ou posterior.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>A tradução não é suportada</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>A tradução é suportada mas não está instalada</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>A tradução está instalada</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Instalar tradução</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Idioma de origem</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Idioma de destino</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Texto de teste</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Testar Apple Translate</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Traduzir imediatamente depois de cada linha de transcrição ser escrita.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Campo de tradução</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Recomenda-se usar a tradução multilingue integrada da Apple, que funciona no dispositivo e não precisa de chave.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Trocar origem / tradução</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>Em alguns fornecedores de serviços de IA compatíveis com a API do ChatGPT, o anfitrião não tem caminho /v1; ative esta opção para o remover.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Os exemplos fornecem parâmetros de ligação básicos para serviços comuns; preencha depois a sua própria chave.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Permitir mais uma vez</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Com base nas definições do motor de tradução GPT selecionado, as instruções são enviadas só uma vez para esta janela de projeto.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Enviar instruções só uma vez</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Sempre que uma janela de projeto é aberta, as instruções são enviadas só com o primeiro pedido, o que poupa tokens.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>Na maioria dos casos não precisa de ativar esta opção. Destina-se a serviços que mantêm o contexto da conversa entre pedidos.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Ao usar modelos de linguagem de grande dimensão (LLM) para traduzir, as instruções indicam ao modelo a sua função e o idioma de destino; são apresentadas como template.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Campo original</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Para remover da resposta o conteúdo de raciocínio, como segmentos entre etiquetas &lt;think&gt;, ative também esta opção.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Se usar um modelo Ollama local, o nome tem de começar pela família do modelo, por exemplo &quot;llama3.3&quot;.</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Traduzir todas as linhas da tabela</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Traduzir as linhas selecionadas da tabela</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Traduzir de</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Desempenho mais rápido com suporte para tradução bidirecional.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Definições de tradução</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Motor de tradução</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Desativar tradução</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>As definições de tradução rápida são independentes das definições de tradução do projeto.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>Chat LLM</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Tamanho da caixa de entrada</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Máximo de tokens enviados</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Exportar função</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Editar os detalhes da função atual</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>Guia de configuração LLM no GitHub:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>Ligações LLM</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>As funções de IA são chamadas a partir das ações do editor de legendas, com as linhas selecionadas ou com o projeto inteiro.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>ex.: resumir o conteúdo das linhas selecionadas</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Teste de chat</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Mostrar o resultado numa janela popup</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Enviar à IA todo o conteúdo do modo de texto como informação, com o template do modo de texto.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Resumo do modo de texto</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Guardar o resultado da IA na caixa do texto traduzido no modo de texto.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Na maior parte das vezes não precisa de alterar o conteúdo do template; as instruções costumam bastar.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>Definir a configuração de IA usada na lista de ações; as funções são executadas com esta ligação e este modelo.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Abrir este projeto no editor comum</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>Os templates importados, como os de tradução multilingue, podem ser ajustados aos seus idiomas nas instruções.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Se o projeto aberto não tiver oradores atribuídos, pode escrever oradores de exemplo para experimentar o template.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Se afinou o template, clique neste cadeado para evitar que seja substituído.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Importar de ficheiro</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Reformatar conteúdo do modo de texto</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Resumir conteúdo da vista de tabela</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Traduzir linhas da tabela</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Traduzir conteúdo da vista de texto</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Editar o texto de origem da transcrição altera automaticamente as linhas; crie primeiro um instantâneo.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Escrever oradores de exemplo</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Se indicar nas instruções que a IA deve devolver SRT, o resultado pode ser escrito de volta nas linhas.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>A diferença entre SRT e SRT1 está em o resultado substituir o texto original (SRT) ou a tradução (SRT1).</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Acrescentar à nota do projeto</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Depois de ativada, a ação aparece na lista de ações do inspetor.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Se cada segmento do ficheiro SRT começar com um formato como &quot;Orador:&quot;, os oradores são obtidos daí.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>Será criada uma legenda completamente nova com base no SRT devolvido, como novo instantâneo.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Todas as linhas, uma a uma</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Todas as linhas como SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Linhas selecionadas, uma a uma</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Linhas selecionadas como SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Reformatação de frases</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Traduzir várias linhas de uma vez</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Diarização pelo contexto</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>Os parâmetros principais deste template estão bloqueados. Para os alterar, duplique primeiro a função.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Guardar o resultado na nota do projeto</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Entrada do utilizador</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Suporta serviços de IA compatíveis com o protocolo do ChatGPT, o Ollama e o modelo no dispositivo.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>O resultado será mostrado numa janela popup</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Usar a configuração atual para testar</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>No modo LLM não há limite de tokens por pedido e o conteúdo é enviado de uma vez; projetos longos podem exceder o contexto do modelo.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Protótipo</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Definir as permissões de sistema para captura de áudio</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Várias palavras-chave são separadas por &quot;;&quot;.</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Reduzir o tamanho da gravação do ecrã para poupar espaço em disco e CPU.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Por razões de desempenho, a pré-visualização é mostrada com uma taxa de fotogramas baixa.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>Alta qualidade precisa de mais espaço em disco</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>A ligar à Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Pode usar o seu iPhone como dispositivo de gravação para captar áudio através da Continuidade.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Bloquear largura</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Bloquear a largura atual do painel de propriedades quando usado numa janela estreita.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>Para captar o áudio do sistema, como o de aplicações de videoconferência, é necessária a permissão de gravação do ecrã.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>Para aceder à entrada do microfone, o macOS exige permissão; permita-a nas definições de privacidade.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Microfone predefinido</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>Só áudio de aplicações usa outra permissão do sistema para captar o áudio das aplicações, sem o ecrã.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Transcrever em conjunto o áudio da aplicação e do microfone local.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Ao gravar o ecrã, o cursor e os cliques ficam ocultos.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Ocultar cursor</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Motor de transcrição em tempo real</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Gravar ecrã</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Monitorizar palavras-chave</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>O vídeo não pode ser mostrado sem OpenGL.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Qualidade de vídeo</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Fonte de texto a monitorizar</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Testar monitorização</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Antes de testar esta função, abra o editor completo de transcrição em tempo real do projeto.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Depois de definir as palavras-chave, selecione uma linha no editor atual e teste se corresponde.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>Acerca da entrada de microfone</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>Acerca do modo só de áudio</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>A aplicação indicada originalmente para gravação neste projeto não está disponível:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Ocultar sombras das janelas</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Unir os áudios selecionados (2+) num só ficheiro</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Eliminar ficheiro</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Manter a janela do projeto de stream sobre as outras janelas</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>A gravar</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Erro ao obter a duração do ficheiro de áudio</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Mudar para minijanela</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Gravar só áudio, transcrição desativada</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Mostrar / ocultar a barra lateral de opções do stream</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Janela flutuante</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Percentagem de transparência</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Mostrar só a tradução</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Fundo personalizado</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Cor do texto traduzido</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>Os ficheiros a unir têm de ser todos vídeos ou todos áudios.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>O texto transcrito mais recente é mostrado no topo</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Tamanho da letra da tradução</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Bege suave</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Noite dourada (escuro)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Brilho sombrio (escuro)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Máquina de escrever</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Subaquático (escuro)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Máquina de escrever (escuro)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Elegância escura</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Simplicidade noturna</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Clareza luminosa</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Neutro suave</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Harmonia pastel</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Elegância suave</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Simplicidade suave</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Simplicidade subtil</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>O ficheiro de estado atual não pode ser aberto</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Converter em projeto</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Ver texto</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Para personalizar o formato do texto exportado, edite o template do modo de texto do projeto.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Ver legendas</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Deslocamento automático para o topo</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Por predefinição a vista desloca-se e centra automaticamente a linha mais recente; ative esta opção para manter a linha mais recente no topo.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Quando a janela atual está em foco, pode premir Espaço para pausar ou retomar o deslocamento automático.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>O deslocamento automático está desativado; clique para o reativar</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Fixa-se temporariamente na barra de menus e mostra aí a linha mais recente.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>Dicas do módulo CoreML</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Primeira compilação</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>Remover os ficheiros do modelo transferido, se tiver sido transferido</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>Módulo CoreML</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Ativar a tradução integrada do Whisper para inglês</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>O prompt é um parâmetro extra que pode dar ao modelo: palavras, nomes e estilo que a transcrição deve seguir.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Corrigir</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Se encontrar um problema de compilação, clique em Corrigir para repor o estado CoreML.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Beam size</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Se treinou ou afinou um modelo Whisper, adicione aqui o seu ficheiro.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Filtrar / recarregar</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>Em diálogos, experimente definir um prompt como este, para que a fala de cada orador comece com um hífen:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Se o resultado sair em chinês tradicional, pode definir um prompt em chinês simplificado como este:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Refira no prompt nomes de NPC como Zerthimon, Vlaakith e Mordenkainen, para que o modelo os escreva corretamente:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Parâmetros do modelo Whisper: contexto máximo</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Parâmetros do modelo Whisper: beam size</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Parâmetros do modelo Whisper: limiar de entropia</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Parâmetros do modelo Whisper: temperatura</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Erros comuns de transcrição, como nomes, lugares e termos, são corrigidos com o dicionário.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Transcrever para inglês</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Esta função aproveita a capacidade integrada do modelo Whisper de traduzir a fala para inglês durante a transcrição.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Modelos Whisper afinados pela comunidade no Hugging Face, para idiomas ou domínios específicos.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>Para a maioria dos projetos recomenda-se o modelo padrão.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Mostrar idioma detetado</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>Ao usar o motor whisper.cpp com deteção automática do idioma, mostrar o idioma detetado de cada linha.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropia</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Definições de idioma</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Ativar tradução</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Modelos Apple</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Modelos do motor Whisper.cpp</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Reproduzir ficheiros de áudio já pré-processados (com redução de ruído ou faixas escolhidas).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Antes da transcrição, o áudio é convertido em WAV mono a 16 kHz; o pré-processamento também pode reduzir o ruído ou escolher e unir faixas.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>Acerca do pré-processamento</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Unir faixas</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Ativar idioma secundário</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Só suporta fala que contenha inglês e o idioma escolhido.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>Para resultados mais fiáveis e melhor desempenho, recomenda-se escolher explicitamente o idioma falado.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Atenção: não ative a deteção automática do idioma com modelos só de inglês.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Os modelos grandes podem exigir muitos recursos na transcrição em tempo real; escolha um modelo small ou base se as legendas se atrasarem.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>Na transcrição em tempo real recomenda-se escolher explicitamente o idioma em vez da deteção automática.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>A detetar</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Detetar agora</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>A diferença entre esta opção e o modo automático: esta deteta o idioma uma vez antes de transcrever; o modo automático deteta-o em cada fragmento.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Multilingue</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Quando o áudio tem vários idiomas, recomenda-se usar esta opção com um modelo multilingue.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Quando o conteúdo de áudio tem vários idiomas, cada linha é transcrita no idioma falado.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Escolher um modelo de streaming</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Escolher um idioma de streaming</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Detetar idioma automaticamente</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Quebra de linha ao mudar de idioma</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Ao usar o whisper.cpp ou a transcrição em tempo real da Apple com idioma automático, iniciar uma nova linha quando o idioma muda.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Não descodificado</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Introduza um número.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>O beam size é -1 para descodificação greedy, ou pelo menos 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>O contexto é de 0 ou mais tokens.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>Aceleração por GPU</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Em dispositivos Apple silicon recomenda-se ativar a aceleração por GPU; é muito mais rápida.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Se o resultado sair em chinês simplificado, pode definir um prompt em chinês tradicional como este:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>Ativar o VAD reduz as alucinações do modelo na maioria das gravações com silêncios longos ou ruído de fundo.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>É uma função antiga. A partir da v1.1, o whisper.cpp divide ele próprio o áudio por deteção de atividade de voz.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Template de parâmetros do Whisper AI: os parâmetros predefinidos servem a maioria dos projetos; os outros templates ajustam a descodificação ao seu propósito.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Quebra</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Novo segmento</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Sem quebra</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>Formato de legendas BBC: uma linha limitada a 37 caracteres.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Definir o comprimento máximo em caracteres da legenda da linha; as linhas mais longas são quebradas conforme o modo de quebra.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>caracteres</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>A quebra de linha não funciona com caracteres CJK</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Guardar como nova predefinição</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Guardar as definições atuais do painel como predefinição, para as aplicar rapidamente a outros projetos.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Nome da predefinição</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Aplicar predefinição ao projeto</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Guardar as definições do modelo do projeto atual numa predefinição para reutilizar.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Substituir predefinição</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Substituir a predefinição atual pelas definições de modelo mais recentes deste projeto.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>As predefinições do tipo sistema não podem ser eliminadas</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Recomendamos usar as predefinições depois de se familiarizar com as definições do modelo.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Se usar um só idioma e parâmetros fixos, defina-os uma vez na predefinição padrão e os novos projetos segui-la-ão.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Desligar predefinição</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Mudar o idioma exige um reinício. Reiniciar o Quillon agora?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Ícone da barra de estado</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>A predefinição é o modo escuro</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Reproduzir som</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Reproduzir um som quando a transcrição em lote termina</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Configurar o estilo das legendas da pré-visualização de vídeo do editor</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>O ícone da barra de estado pode mostrar o estado da gravação e dá acesso rápido à transcrição em direto.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Ocultar etiquetas da barra principal</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Mostrar só os ícones das ações, ocultando as etiquetas da barra de ferramentas principal.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Manter ativo</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Manter o Quillon em segundo plano quando a janela principal é fechada</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Iniciar ao entrar na sessão</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Com a opção Manter ativo, o ícone da barra de estado tem de estar visível, senão não é possível aceder à aplicação.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Impedir proteção de ecrã</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Impedir a proteção de ecrã ou a suspensão durante a transcrição.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Visite o site do seu fornecedor de e-mail para saber o servidor SMTP e a porta.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Alguns servidores de e-mail também usam um endereço de e-mail como conta</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Nome do remetente</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>E-mail do remetente</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>Endereço de e-mail da caixa de envio; os e-mails também lhe são enviados quando não há destinatário definido.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>Definições SMTP</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>Não use aqui a palavra-passe principal do seu e-mail; crie uma palavra-passe específica da aplicação ou uma caixa de correio separada.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Enviado com sucesso para</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Exemplo de definições do servidor SMTP do Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>Usar palavra-passe específica da aplicação</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Formato usado pelas legendas da pré-visualização</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>A chave de estilo ASS do texto original usa &quot;Style: ORI&quot; e a da tradução &quot;Style: TRA&quot;.</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Pode desativar estas opções para deixar de enviar quaisquer dados de utilização ou de falhas.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. A função de análise regista eventos de utilização anónimos, como as funções usadas, para melhorar a aplicação.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>A análise usa o SDK Mixpanel e os relatórios de falhas o SDK Sentry; neste sistema ambos ficam só no registo local.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>As alterações de privacidade exigem um reinício para terem efeito.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Novo modo de execução</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>A partir da v6.5, o novo modo de threads pode melhorar a velocidade de inferência; desative-o se tiver problemas.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>O tamanho da letra serve para sincronizar o tamanho da letra SRT e afeta a pré-visualização e o vídeo com legendas incrustadas.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Modo de texto</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Usar na transcrição</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Usar na tradução</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Grupo de projetos</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Definições gerais</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Aspeto</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Mais usados</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Todos os idiomas</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>Médio Oriente</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Indique que idiomas podem ser escolhidos para transcrição e tradução nos seletores de idioma.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>Testar URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Escreva o seu próprio JavaScript para processar as linhas de legendas em lote.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Criar automaticamente um novo instantâneo sempre que inicia uma transcrição em direto, para que cada sessão tenha as suas linhas.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Mostrar um grande número de linhas pode causar lentidão, e um novo instantâneo por sessão mantém o editor rápido.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Atalhos globais</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Se a janela de transcrição em tempo real não estiver aberta, o atalho abre primeiro a janela do projeto de stream predefinido.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Projeto de stream predefinido</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Abrir minijanela</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Alternar modo de janela</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Iniciar ou parar gravação</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Novo instantâneo automático</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Ativar a opção OpenAI Realtime no seletor de motores de transcrição em tempo real.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Ocultar seletor de motor</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Transferidor</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Pré-visualização do seletor de tradução</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Suporta motores de tradução muito usados, bem como modelos de linguagem de grande dimensão e tradução no dispositivo.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Se usar apenas um motor de tradução, pode ativar isto para ocultar o seletor de motores no widget de tradução.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Pré-visualização do widget de tradução no editor de legendas</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>É melhor familiarizar-se com as funções básicas antes de ativar plugins; cada um acrescenta as suas opções à aplicação.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Abrir rapidamente a janela de transcrição em direto com um atalho global, mesmo quando o Quillon está em segundo plano.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Ativar a opção do motor Deepgram no seletor de motores de transcrição.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Modelos de transcrição</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>O Quillon suporta vários motores de transcrição populares: whisper.cpp, Parakeet, o reconhecedor de voz do sistema e Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Gravação do ecrã e do áudio do sistema</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Só gravação do áudio do sistema</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>A transcrição em tempo real exige o macOS 13 ou posterior e a permissão de gravação do ecrã para captar o ecrã e o áudio das aplicações.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>No macOS 14.2 ou posterior pode ativar apenas a permissão de gravação do áudio do sistema, para captar o áudio das aplicações sem o ecrã.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>No modo de aplicação pode gravar e transcrever o áudio do microfone juntamente com o áudio da aplicação.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Reinício necessário</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Obter informações do vídeo</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Saber mais</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Arraste para alterar a ordem de exportação; os ficheiros combinados seguem esta ordem.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>O template tem de ter um nome no menu para aparecer aqui.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Combinar num só altera automaticamente os tempos das legendas, para que cada projeto siga o fim do anterior.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Formato de exportação</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Configuração em lote</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Alterar em lote os projetos selecionados</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Hora de início</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Hora de fim</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Aumentar ou diminuir em lote o intervalo de tempo das linhas, em milissegundos: valores positivos deslocam para mais tarde, negativos para mais cedo.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Pode usar o atraso das legendas da pré-visualização de vídeo para encontrar primeiro o desvio certo.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>A estratégia de matrizes de projetos só se usa com um template; escolha um template.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>O editor de templates precisa primeiro de um projeto; abra um projeto e edite aí o template.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Um projeto, um ficheiro</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Combinar as legendas dos projetos num só ficheiro</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Template com matrizes de projetos</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Estratégia de template com matrizes de projetos: o template recebe todos os projetos de uma vez, em &quot;projects&quot;.</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Unir tradução ao original</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Une o texto traduzido ao texto original; recomendado para exportações que mostram ambos numa linha.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Dividir original</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Divide as linhas com texto original e traduzido, movendo a segunda linha para o campo de tradução.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Mover para o topo</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>Com base nos sinais de pontuação habituais de fim de frase, divide e une as linhas para que cada linha contenha frases inteiras.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Quebra por caracteres</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Ajusta as quebras de linha dentro de uma legenda com base no máximo de caracteres por linha indicado.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Máx. caracteres</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Quebrar campo de tradução</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Mover para o fundo</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Colar texto formatado</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Colar como linhas um texto formatado em 3 colunas copiado de outras aplicações (hora, orador, texto).</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Reformatar com base em palavras-chave de orador</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Extrai para a coluna de oradores as etiquetas de orador que começam por &quot;Sxxx:&quot; no início de cada linha.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Apagar legendas de música</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Analisa todos os campos e, se uma linha inteira de um campo corresponder às marcas de música (como &quot;♪&quot; ou &quot;[Music]&quot;), apaga a linha.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Configuração em lote dos parâmetros dos projetos concluída</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Tradução em lote</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Unir por orador consecutivo</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Une entre si os segmentos consecutivos do mesmo orador.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Separados por quebras de linha</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Multilingue, 77,7 MB. O modelo mais rápido e menos preciso; bom para testes rápidos.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compilar uma vez o codificador CoreML de 15 MB antes da primeira utilização; demora um momento.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Multilingue, 148 MB. Rápido, com precisão razoável em fala clara.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compilar uma vez o codificador CoreML de 38 MB antes da primeira utilização; demora um momento.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Multilingue, 488 MB. Um bom equilíbrio entre velocidade e precisão.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Compilar uma vez o codificador CoreML de 168 MB antes da primeira utilização; pode demorar alguns minutos.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Multilingue, 1,53 GB. Alta precisão, mais lento e precisa de mais memória.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Compilar uma vez o codificador CoreML de 569 MB antes da primeira utilização; pode demorar vários minutos.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Multilingue, 3,09 GB. O primeiro modelo large: alta precisão, lento.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compilar uma vez o codificador CoreML de 1,18 GB antes da primeira utilização; pode demorar muito tempo.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Multilingue, 3,09 GB. O modelo large melhorado, com maior precisão em todos os idiomas.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compilar uma vez o codificador CoreML de 1,18 GB antes da primeira utilização; pode demorar muito tempo.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Multilingue, 3,10 GB. O modelo mais preciso, e também o mais lento e exigente.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compilar uma vez o codificador CoreML antes da primeira utilização; pode demorar muito tempo.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Multilingue, 1,62 GB. Quase a precisão do Large v3, várias vezes mais rápido.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compilar uma vez o codificador CoreML de 1,18 GB antes da primeira utilização; pode demorar muito tempo.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (inglês)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Só inglês, 77,7 MB. O modelo inglês mais rápido.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compilar uma vez o codificador CoreML de 15 MB antes da primeira utilização; demora um momento.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (inglês)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Só inglês, 148 MB. Rápido e mais preciso em inglês do que o Base multilingue.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compilar uma vez o codificador CoreML de 38 MB antes da primeira utilização; demora um momento.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (inglês)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Só inglês, 488 MB. Um bom equilíbrio entre velocidade e precisão para inglês.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Compilar uma vez o codificador CoreML de 163 MB antes da primeira utilização; pode demorar alguns minutos.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (inglês)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Só inglês, 1,53 GB. Alta precisão para inglês, mais lento.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Compilar uma vez o codificador CoreML de 567 MB antes da primeira utilização; pode demorar vários minutos.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Estes dados foram usados pela última vez por uma versão mais recente do Quillon, que esta versão pode não ler corretamente. Nada foi alterado. Inicie novamente a versão mais recente ou mova os dados para outro lado: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>O ficheiro da base de dados está danificado e foi deixado como estava: %1

Restaure-o a partir de uma cópia de segurança ou mova-o para outro lado e inicie novamente o Quillon.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Não foi possível iniciar o Quillon.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Não foi possível iniciar o Quillon: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>A alteração não foi guardada: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>o disco que contém os dados do Quillon está cheio</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>não é possível escrever na pasta de dados do Quillon</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>o disco que contém os dados do Quillon não conseguiu ler ou escrever</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>não foi possível escrever os dados do Quillon</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>a base de dados do Quillon «%1» foi substituída por outro ficheiro enquanto o Quillon estava a ser executado</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>a base de dados do Quillon «%1» foi movida ou removida enquanto o Quillon estava a ser executado</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>a pasta de dados do Quillon «%1» foi substituída por outra pasta enquanto o Quillon estava a ser executado</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>a pasta de dados do Quillon «%1» foi movida ou removida enquanto o Quillon estava a ser executado</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>a base de dados do Quillon «%1» foi movida para «%2» enquanto o Quillon estava a ser executado</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>a pasta de dados do Quillon «%1» foi movida para «%2» enquanto o Quillon estava a ser executado</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, por isso nada foi escrito no que lá está agora. O que o Quillon tinha está guardado em «%2». Saia do Quillon e inicie-o de novo para continuar</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, por isso nada foi escrito no que lá está agora. Saia do Quillon e inicie-o de novo para continuar</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>O Quillon deixou de guardar alterações: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Não é possível escrever na pasta de dados do Quillon, por isso nenhuma alteração será guardada: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Outro Quillon está a usar estes dados e não responde, por isso este não foi iniciado: %1

Feche o outro ou aguarde até que tenha iniciado e tente novamente.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>O ficheiro da base de dados estava vazio, por isso os projetos anteriores não foram encontrados; o Quillon iniciou como no primeiro arranque: %1

Se tiver uma cópia de segurança do ficheiro, feche o Quillon e reponha-a.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>O ficheiro multimédia «%1» mudou desde que o seu projeto foi criado: agora dura %2, antes durava %3. As linhas que terminam depois de %2 estão marcadas.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>O ficheiro multimédia «%1» não é aquele a partir do qual o projeto foi criado: agora tem %2, antes tinha %3, e não é possível ler a sua duração.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Esta linha termina depois do fim do ficheiro, que agora dura %1.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>A leitura deste ficheiro foi interrompida quando o programa terminou. Prima «Ler o ficheiro de novo» para o ler desde o início.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Este projeto estava à espera na fila de execução quando o programa terminou. Inicie-o para o executar.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Ler o ficheiro de novo</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>O porta-chaves não guardou a chave: é usada até o Quillon terminar e será pedida de novo no próximo arranque.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>O porta-chaves não guardou a palavra-passe: é usada até o Quillon terminar e será pedida de novo no próximo arranque.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>O serviço em tempo real ouve o som das aplicações e do ecrã, não o microfone: escolha uma aplicação ou o ecrã como fonte, ou outro motor para o microfone.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>A gravação parou: o serviço em tempo real terminou a ligação duas vezes seguidas. Inicie-a de novo quando o serviço responder.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>O ficheiro da base de dados não pode ser aberto e foi deixado como estava: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>Em espera</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Falha na extração do áudio</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>A trabalhar</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Nenhum&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>O leitor não conseguiu aplicar uma definição: %1 (código %2, opção &quot;%3&quot;).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>O ecrã não pode ser mantido ativo enquanto o vídeo é reproduzido (código %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>O intervalo de tempo é demasiado curto para dar pelo menos 1 ms a cada parte. Nada foi alterado.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Mover para nova janela</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Fechar os outros separadores</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Fechar todos os separadores</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Mover para a janela principal</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>O editor deste projeto abre aqui.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Abrir página de transferência</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Está atualizado.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Partilhar por e-mail</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Permitir análise de utilização</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Permitir relatórios de erros</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Manter um registo local</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>A hora de fim é anterior à hora de início.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Escreva um intervalo como &quot;00:00:01,500 - 00:00:03,000&quot;.</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Ainda não é possível adicionar endereços web: a transferência de multimédia da web ainda está a ser construída. Transfira o ficheiro e depois adicione-o aqui.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>A procura de atualizações precisa do endereço de um feed de atualizações, e nenhum está definido.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>O seu feedback fica guardado neste computador, no ficheiro abaixo. Não é enviado para lado nenhum e ninguém responderá; anexe o ficheiro a um relatório seu se quiser que alguém o leia.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Guardar feedback</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>A guardar...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Guardado neste computador</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>O resultado da diarização não deu orador a nenhuma linha; a lista de oradores não mudou.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Endereço do feed de atualizações</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>O feed de atualizações precisa de um endereço https://.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Falha na procura de atualizações</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Só são abertos endereços https e de e-mail.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>A porta SMTP tem de estar entre 1 e 65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>O porta-chaves não guardou a palavra-passe.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Procurar atualizações disponíveis sempre que a aplicação inicia.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Obter informações de depuração do yt-dlp</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Verificar ambiente</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Para a maioria dos vídeos, a versão completa precisa do FFmpeg para combinar vídeo e áudio. Instale o pacote ffmpeg com o gestor de pacotes do sistema.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Copiar o comando de instalação</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Os binários ffmpeg, ffprobe e deno têm de estar na mesma pasta: essa pasta é indicada ao yt-dlp. O deno é opcional.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Recomenda-se definir os cookies com um ficheiro de cookies, já que ler os cookies de um navegador pode falhar enquanto este está aberto e pode pedir a palavra-passe do porta-chaves.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>O YouTube renova frequentemente os cookies da conta nos separadores abertos do navegador: exporte-os a partir de uma janela privada e feche essa janela depois.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp não instalado</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Instale-o com o gestor de pacotes ou defina o caminho do seu próprio yt-dlp no modo Personalizado (por exemplo: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>O yt-dlp não pode ser executado: o ficheiro não é executável</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>O yt-dlp não respondeu a tempo</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Só podem ser transferidos endereços http e https</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Indique o URL do vídeo que pretende transferir</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Transferência já iniciada</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>O FFmpeg não está instalado; instalá-lo ativa formatos avançados, como vídeo e áudio unidos e a conversão para MP4.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Mostra informações de depuração das interações HTTP, sobretudo para verificar se os cookies são enviados. Os valores de cookies e de autorização ficam ocultos.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Converter para MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Formatos disponíveis</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Não disponível neste sistema.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>A tradução no dispositivo não está disponível neste computador. Escolha outro motor de tradução para este projeto.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>O ambiente de trabalho pergunta quando a gravação começa</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>A transcrição em direto de outras aplicações grava o ecrã e o som delas. No X11 o ecrã pode ser gravado sem perguntar; no Wayland o ambiente de trabalho pede o seu consentimento sempre que uma gravação começa.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>A transcrição em direto também pode gravar só o som de outras aplicações, sem o ecrã. Detetar verifica se o servidor de som o entrega.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Abrir com a aplicação predefinida</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Só são mostrados os primeiros %1 do ficheiro.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Uma legenda foi ignorada porque a sua linha de tempos não pôde ser lida (linha %1). As outras legendas foram importadas.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>As definições das legendas (posição, tamanho, alinhamento) foram deixadas de fora, pois as linhas não as guardam: %1 (linhas %2). O texto e os tempos das legendas foram importados.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Legendas ignoradas porque as suas linhas de tempos não puderam ser lidas: %1 (linhas %2). As outras legendas foram importadas.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Reconhecedor do sistema (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Modelos do reconhecedor do sistema</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Não está instalado nenhum modelo do reconhecedor do sistema para %1. Instale o pacote Debian %2 para o adicionar.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>O reconhecedor do sistema não tem modelo para %1; só podem ser usados os idiomas cujo modelo está instalado.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Sem rede necessária: o reconhecedor do sistema (pocketsphinx) e o seu modelo inglês estão instalados.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Usar o reconhecedor do sistema</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Para adicionar um ficheiro de modelo whisper.cpp (.bin) que já tem: Preferências › Modelos › WhisperCPP › Local › Adicionar (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Pontos de corte</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>o ficheiro final não pode ser lido (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>o ficheiro final dura %1 em vez de %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>A exportação não pode ser guardada sobre o multimédia a partir do qual é feita (&quot;%1&quot;). Escolha outro nome.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Este ambiente de trabalho não tem menu de partilha para texto: copie as linhas (Ctrl+C) e cole-as onde devem ficar.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>A transcrição em direto com %1 não está disponível neste computador.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Não foi possível carregar o modelo em direto: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>O ficheiro de modelo %1 em %2 está em falta ou danificado.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>Não foi possível iniciar a gravação: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>A gravação parou: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Nenhum servidor de som respondeu: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>O servidor de som deixou de responder.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>O dispositivo de entrada %1 não está ligado.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>O dispositivo de entrada %1 deixou de estar disponível.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Não foi possível escrever o ficheiro de gravação: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>O disco está cheio, por isso a gravação parou. O que foi gravado até então está guardado em %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Uma gravação foi interrompida quando o programa terminou da última vez. O que gravou foi recuperado e guardado: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>O serviço em tempo real não ficou pronto a tempo, pelo que a gravação foi parada.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>O serviço em tempo real fechou a ligação.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>As linhas foram alteradas fora do editor, por isso o histórico de anulação recomeça a partir daqui.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Cada legenda vai para a linha com a sua hora de início e de fim:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Cada legenda vai para a linha do seu número, contando a partir do topo da tabela:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Linha %1 (%2): &quot;%3&quot; passa a &quot;%4&quot;</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>A legenda %1 (%2) não tem as horas de nenhuma linha e é deixada de fora.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>A legenda %1 (%2) não tem linha com o seu número e é deixada de fora.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Ainda não há nada para anular.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>Não foi possível passar o prompt de sistema ao serviço em tempo real, pelo que a gravação foi parada: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 não está a reproduzir som: todos os programas são gravados.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>O programa %1 não está em execução.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>O programa %1 terminou.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>Não foi possível enviar o e-mail de alerta de palavra-chave: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Este endereço de e-mail não pode ser utilizado: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>A janela gravada foi fechada.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>A janela gravada mudou de tamanho.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>A partilha de ecrã terminou: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>O ecrã partilhado não envia imagem.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>A partilha de ecrã foi recusada.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>A partilha de ecrã foi negada: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Nenhum serviço de partilha de ecrã responde neste ambiente de trabalho.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>O serviço de partilha de ecrã não respondeu a tempo.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>O serviço de partilha de ecrã não concedeu nenhum ecrã.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Escolher novamente</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Última partilha: um ecrã inteiro</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Última partilha: uma janela</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>O ambiente de trabalho pergunta o que partilhar no início.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>O ecrã gravado já não está ligado.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>A janela a gravar não tem tamanho.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>A janela a gravar está fora do ecrã.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Não é possível gravar o ecrã: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>Não foi possível misturar as faixas de áudio, pelo que a gravação as mantém separadas: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Introduza a chave do serviço em tempo real.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>O serviço em tempo real não ficou pronto a tempo.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Este motor de tradução não pode funcionar aqui. Escolha outro motor de tradução para este projeto.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>O servidor de som entrega o som de outras aplicações: a transcrição em direto pode gravá-lo.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Lido como %1: o ficheiro não indica a sua codificação.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Nenhum conjunto de caracteres lê todos os bytes deste ficheiro, por isso o texto é desconhecido.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Alguns caracteres não cabem em %1, por isso o ficheiro foi guardado como UTF-8.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>Nenhum formato de legendas para a extensão de ficheiro «%1»</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>O número da legenda não é um inteiro na linha %1</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Linha de tempo ilegível na linha %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Linha de tempo ilegível no fim do ficheiro</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>A legenda termina antes de começar na linha %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>A legenda termina antes de começar no fim do ficheiro</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Legenda sem tempo nem texto na linha %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Legenda sem tempo nem texto no fim do ficheiro</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Legenda sem texto na posição %1</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>Não é um ficheiro de legendas deste formato</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Este ficheiro .sub contém imagens de legendas (VobSub), não texto; só se podem ler legendas de texto</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>O ficheiro de legendas termina a meio de uma legenda</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>O texto não é válido na codificação escolhida</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Este formato de legendas não tem forma de texto</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Este formato de legendas só pode ser lido</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>Modelo SRT</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Texto com oradores</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Tamanho original</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>A transcrição em direto com %1 ainda não tem modelo. Escolha um em «%2», na secção «%3» das opções em direto.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>A transcrição em direto com %1 ainda não tem idioma. Escolha um em «%2», na secção «%3» das opções em direto.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>O porta-chaves não responde: as chaves guardadas (dos serviços de tradução, transcrição, e-mail e LLM) não podem ser lidas nem guardadas agora. Se pedir a sua palavra-passe, introduza-a; caso contrário, reinicie o porta-chaves ou volte a iniciar sessão. Será consultado de novo dentro de alguns segundos.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>O serviço em tempo real recusou a chave (%1). Verifique a chave nas definições de tempo real.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>O serviço em tempo real fechou a ligação: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>O serviço em tempo real recusou a ligação (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>O serviço em tempo real fechou a ligação antes de a abrir. Verifique a chave e o endereço nas definições de tempo real.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>A ligação ao serviço em tempo real falhou: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>O serviço em tempo real enviou uma mensagem que não é texto.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>A ligação ao serviço em tempo real perdeu-se.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>O serviço em tempo real enviou uma mensagem que não foi possível ler: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>A ligação ao serviço em tempo real terminou.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>Não foi possível escrever o evento: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>A ligação ao serviço em tempo real não está aberta.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>As janelas com 200 píxeis de altura ou menos não são listadas (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>Nenhuma janela de %1 pode ser gravada: as janelas com 200 píxeis de altura ou menos são excluídas. Aumente uma ou grave um ecrã.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>O programa %1 não mostra nenhuma janela para gravar. Abra uma ou grave um ecrã.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>A exportação automática de «%1» não foi executada: escolha uma pasta de exportação nas definições de automatização.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>A exportação automática de «%1» não foi executada: a pasta de exportação %2 não está acessível.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>A exportação automática de «%1» não foi executada: escolha o que exportar nas definições de automatização.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Padrão</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>compilação</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Esperamos melhorar a sua produtividade.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Remover palavras de preenchimento</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Unir linhas em frases</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Nomes dos oradores em maiúsculas</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Linhas por traduzir</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Traduzir todas as linhas</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Cena anterior</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Cena seguinte</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Mostrar tradução</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Definições da forma de onda</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Pré-visualização à esquerda da tabela</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Pré-visualização à direita da tabela</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Ligação simbólica</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Procurar em:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Nome do ficheiro:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Ficheiros do tipo:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Pasta superior</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Criar nova pasta</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Vista de detalhes</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Pasta:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Locais recentes</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Mostrar ficheiros ocultos</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Cada fragmento contém exatamente os fotogramas do seu intervalo: só são codificados os fotogramas de um corte até ao fotograma-chave seguinte e alguns antes do seu fim; o resto é copiado tal como está (os ficheiros que não podem ser copiados assim são codificados por inteiro).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>A imagem foi codificada como %1: não está instalado nenhum codificador para a imagem de origem.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>O ficheiro tem agora %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>O ficheiro tem agora %1 de duração e %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>O ficheiro mudou depois de este projeto ter sido criado a partir dele: o projeto contém o que o ficheiro continha antes. Adicione o ficheiro novamente para um projeto do ficheiro tal como está agora.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>O ficheiro ficou mais curto depois de este projeto ter sido criado a partir dele: o projeto contém o que o ficheiro continha antes. Adicione o ficheiro novamente para um projeto do ficheiro tal como está agora.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>O Quillon está a sair, por isso nada foi aberto. Inicie-o novamente quando tiver terminado.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>O porta-chaves não guardou a chave, por isso não está armazenada.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>Este é o ficheiro a partir do qual o projeto &quot;%1&quot; foi criado.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; já existe. Pretende substituí-lo?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>Estes ficheiros já existem:
%1
Pretende substituí-los?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (não lê este ficheiro)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Lido como %1, editado</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Ler novamente</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>As linhas de %1 foram alteradas depois de o ficheiro ser lido. Lê-lo novamente como %2 refaz as linhas; as linhas alteradas ficam como a versão «%3».</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>Não é possível ler %1 como %2: alguns dos seus bytes não são texto nessa codificação.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Lido como %1, conforme escolhido.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Lido como %1: o ficheiro não indica a sua codificação. «Reabrir com codificação», no menu do projeto, lê-o noutra.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Reabrir com codificação…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Nada foi substituído: nenhuma linha mostrada contém «%1».</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>O ficheiro está vazio: não contém legendas.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Não foi possível ler nenhuma legenda do ficheiro: não contém legendas com tempos.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Não adicionados, pois um projeto só é criado a partir de ficheiros de áudio e vídeo e de ficheiros de legendas SRT e FCPXML:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>não é possível escrever na pasta «%1» (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>Não foi possível criar o clip.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>O leitor não consegue mostrar as legendas: não foi possível escrever o respetivo ficheiro. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>A última execução foi interrompida quando o programa terminou. Inicie-a para a executar novamente.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>A última execução foi interrompida quando o programa terminou; as linhas que já tinha guardado foram mantidas. Inicie-a para continuar a partir de onde parou.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>O instantâneo não foi criado: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>A sua alteração não foi guardada: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Este ficheiro foi adicionado como projeto e aguarda isso: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>Estes ficheiros foram adicionados como projetos e aguardam isso: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>O ficheiro não pode ser guardado sobre o multimédia do projeto &quot;%2&quot; (&quot;%1&quot;). Escolha outro nome.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>O servidor do endereço recusou a ligação.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>O nome do servidor do endereço não é conhecido: verifique o endereço e a rede.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>A página do endereço não existe (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>O servidor não permite ler esta página.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>O transferidor não encontra multimédia neste endereço.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>O transferidor não conseguiu obter o conteúdo deste endereço; a resposta dele está no registo de transferências.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>O transferidor terminou sem o ficheiro que indicou: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Acesso a listas e cadeias (first, last, count, por índice)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>O carácter de controlo «+» mantém os espaços anteriores.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>O carácter de controlo «-» remove os espaços seguintes.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>A expressão where exclui os elementos para os quais é falsa.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>O bloco for define algumas variáveis disponíveis dentro do ciclo.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>verdadeiro na primeira volta do ciclo</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>verdadeiro na última volta do ciclo</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>a volta atual do ciclo (contada a partir de 1)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>a volta atual do ciclo (contada a partir de 0)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>o número total de voltas do ciclo</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if ou ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>para comentários que não entram na saída do modelo</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>As miniaturas têm de ser criadas primeiro no editor de legendas</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Modelo %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>Formato SRT</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n projeto</numerusform><numerusform>%n projetos</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>Abrir %n editor?</numerusform><numerusform>Abrir %n editores?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n linha</numerusform><numerusform>%n linhas</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n fragmento</numerusform><numerusform>%n fragmentos</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n item</numerusform><numerusform>%n itens</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n modelo</numerusform><numerusform>%n modelos</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Ir para a última linha</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Diminuir</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Mostrar ou ocultar os controlos de reprodução</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Transferência de %1 recusada: só são permitidos endereços https.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Não é possível escrever o ficheiro do modelo: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>O ficheiro transferido é demasiado pequeno (%1 bytes) para ser um modelo.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Não é possível ler o ficheiro do modelo: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>O ficheiro transferido está danificado: a sua soma de verificação não corresponde à publicada. Nada foi substituído.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>O ficheiro transferido não é um modelo utilizável: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Não é possível mover o ficheiro do modelo para o seu lugar: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>A transferência do modelo foi interrompida.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>O servidor do modelo respondeu %1 para %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>O servidor do modelo reencaminhou a transferência para outro endereço (%1), o que não é permitido.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>A transferência do modelo está incompleta: chegaram %1 de %2 bytes.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>O nome de ficheiro do modelo «%1» não é permitido.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>Não se conhece nenhuma soma de verificação para %1, pelo que não pode ser transferido com segurança.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>ficheiro do modelo não encontrado</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>não é um ficheiro de modelo (uma pasta ou um ficheiro especial)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>o ficheiro do modelo está vazio (0 bytes)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>ficheiro do modelo ilegível (permissão negada)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>não é um ficheiro de modelo GGUF</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>O pedido não recebeu dados durante %1 segundos e foi terminado.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>A função «%1» não obteve resposta em %2 de %n pedido: %3</numerusform><numerusform>A função «%1» não obteve resposta em %2 de %n pedidos: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>o serviço respondeu com um texto vazio</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>a resposta do serviço tem %1 caracteres, para um texto de %2 caracteres</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>A nota teria %1 caracteres, mais do que os %2 que uma nota comporta; ficou como estava.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>A resposta ao teste não é uma tradução: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Este vídeo tem de ser codificado de novo na íntegra (%1): demora %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>vídeo %1</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>grupos de imagens abertos (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>uma imagem rodada</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>uma imagem entrelaçada</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>um formato de imagem invulgar</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>um perfil invulgar</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>contentor %1</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>saída noutro tipo de ficheiro</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>a imagem não é o primeiro fluxo</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>cerca de %n min</numerusform><numerusform>cerca de %n min</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>cerca de %n s</numerusform><numerusform>cerca de %n s</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>Não foi possível obter o catálogo de modelos online: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>Não foi possível ler o catálogo de modelos online.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>O serviço Deepgram respondeu HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Nenhuma resposta escrita: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>A transcrição de «%1» parou: %2. As linhas já escritas são mantidas e pode ser iniciada de novo.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>A eliminar projetos…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>A repor projetos…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>não é uma base de dados que esta versão do Quillon consiga ler</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>A mover projetos…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>A colocar projetos na fila…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>A adicionar projetos…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>A pasta «%1» é só de leitura: não é possível escrever nada nela.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>O Quillon não tem permissão para escrever na pasta «%1».</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>«%1» é um ficheiro, não uma pasta.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>Não foi possível criar a pasta «%1».</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Escolha uma pasta em que o QuickCut possa escrever.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>A predefinição &quot;%1&quot; indica um motor que esta versão não conhece; foi deixada de fora.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>A predefinição &quot;%1&quot; contém uma definição que esta versão não conhece; foi deixada de fora.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>O projeto &quot;%1&quot; indica um motor que esta versão não conhece; foi deixado de fora.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>O projeto &quot;%1&quot; contém um valor que esta versão não conhece; foi deixado de fora.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>Em espera, ainda não adicionados (%1): %2. Serão adicionados assim que as alterações puderem voltar a ser guardadas.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>Uma linha do projeto &quot;%1&quot; contém um valor que esta versão não conhece; foi deixada de fora do seu editor.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Segmento %1, de %2 a %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>Não foi possível criar o vídeo unido «%1».</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>Não foi possível criar o áudio unido «%1».</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Estes segmentos foram codificados de novo, com qualidade inferior a uma cópia da origem, porque o corte nos fotogramas-chave falhou:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Este vídeo tem de ser codificado por inteiro (%1): faltam %2.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Este vídeo tem de ser codificado por inteiro (%1): faltam %2. Está mais lento do que o previsto (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Este vídeo tem de ser codificado por inteiro (%1): faltam %2. Está mais rápido do que o previsto (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>p. ex.:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>nome do orador</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Convidado</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Este é o primeiro orador.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – tradução (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Segmentos (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Transcrição (.txt)</translation>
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
        <translation>Filtro de oradores</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Lista de projetos (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Lista de projetos (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Leia-me</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>pode
 pode--&gt; não pode</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Escolha primeiro um template: o formato de exportação é «Template» e não está escolhido nenhum template.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>O template «%1» escreve as linhas de um projeto e não percorre «projects», por isso a estratégia «%2» não escreveria nenhum projeto. Escolha um template que percorra «projects» (como «Project Array Markdown») ou outra estratégia.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>%n ficheiro escrito.</numerusform><numerusform>%n ficheiros escritos.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n projeto não tem transcrição e foi ignorado: %1.</numerusform><numerusform>%n projetos não têm transcrição e foram ignorados: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n linha apagada ficou fora do SRT.</numerusform><numerusform>%n linhas apagadas ficaram fora do SRT.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n pasta vigiada</numerusform><numerusform>%n pastas vigiadas</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n grupo de projetos</numerusform><numerusform>%n grupos de projetos</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>A predefinição «%1» foi eliminada. O que a usava passa a usar as definições padrão: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Esta linha começa antes de a linha acima terminar.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n linha passaria para antes de 0:00 e seria cortada aí.</numerusform><numerusform>%n linhas passariam para antes de 0:00 e seriam cortadas aí.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n linha ficaria sem duração.</numerusform><numerusform>%n linhas ficariam sem duração.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n linha começaria antes de a de cima terminar.</numerusform><numerusform>%n linhas começariam antes de a de cima terminar.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>Deslocar as linhas mesmo assim? Essas linhas ficarão marcadas na tabela.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Este ficheiro não tem som, por isso não há forma de onda.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>O projeto «%1» não tem ficheiro a partir do qual reproduzir esta linha.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>a transcrição do serviço tem %1 caracteres, para %2 segundos de fala</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n resultado em direto não foi escrito: %1</numerusform><numerusform>%n resultados em direto não foram escritos: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n projeto recebeu as definições de «%1».</numerusform><numerusform>%n projetos receberam as definições de «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n projeto recebeu o formato de transferência que contém «%1».</numerusform><numerusform>%n projetos receberam o formato de transferência que contém «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n projeto não tem nenhum formato que contenha «%1» e ficou como estava: %2.</numerusform><numerusform>%n projetos não têm nenhum formato que contenha «%1» e ficaram como estavam: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n projeto recebeu os idiomas de legendas «%1».</numerusform><numerusform>%n projetos receberam os idiomas de legendas «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n projeto vai ser transferido.</numerusform><numerusform>%n projetos vão ser transferidos.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n projeto já estava transferido e foi ignorado: %1.</numerusform><numerusform>%n projetos já estavam transferidos e foram ignorados: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>%n projeto foi recusado pelo transferidor: %1.</numerusform><numerusform>%n projetos foram recusados pelo transferidor: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n projeto saiu da fila de execução.</numerusform><numerusform>%n projetos saíram da fila de execução.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Nenhuma palavra-chave está definida, por isso nenhum projeto foi alterado.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>O som deste ficheiro ainda não foi descodificado, por isso não há forma de onda: é descodificado quando o ficheiro é transcrito.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Linha %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>&quot;%1&quot; aceita um texto, não %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>&quot;%1&quot; aceita um tempo em milissegundos, 0 ou mais, não %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>&quot;%1&quot; aceita um número, não %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>&quot;%1&quot; aceita true ou false, não %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>&quot;%1&quot; aceita uma lista de textos, não %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>A linha terminaria (%1) antes de começar (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>&quot;%1&quot; teria %2 caracteres; aqui uma linha pode ter no máximo %3.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>uma lista</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n linha ficou como estava: o script deu-lhe valores que não pode conter.</numerusform><numerusform>%n linhas ficaram como estavam: o script deu-lhes valores que não podem conter.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>As frases de processAllRows não foram escritas; a sua %n linha fica como estava.</numerusform><numerusform>As frases de processAllRows não foram escritas; as suas %n linhas ficam como estavam.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… foi omitida mais %n linha do registo.</numerusform><numerusform>… foram omitidas mais %n linhas do registo.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>À espera da resposta do serviço… %1 s</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>As suas linhas já estão em %1: escolha outra língua para a tradução.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… e mais %n.</numerusform><numerusform>… e mais %n.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Projetos traduzidos: %1 de %2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Não traduzidos, e porquê:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>A traduzir %n projeto…</numerusform><numerusform>A traduzir %n projetos…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>O ficheiro unido «%1» foi escrito na pasta «%2».</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n fragmento foi escrito na pasta «%1».</numerusform><numerusform>%n fragmentos foram escritos na pasta «%1».</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>Também na pasta, os ficheiros que o QuickCut guarda para este multimédia: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>Cor: %1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>Não vigiada</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Ative para vigiar esta pasta</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Nada foi colado: o texto tem %1 caracteres e o editor de código aceita no máximo %2 de cada vez.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Mover o início da linha %1</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Mover o fim da linha %1</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Cores desligadas: os textos com mais de 1 MiB são mostrados sem cores de sintaxe.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 «%2»: contém um valor que esta versão não conhece, por isso foi omitido.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 do projeto «%2»: contém um valor que esta versão não conhece, por isso foi omitido.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Entrada do dicionário</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Execução da transcrição</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Segmento de áudio</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Formato multimédia</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Mensagem de conversa</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Função</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Modelo de exportação</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Canal de conversa</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Ligação a um modelo de linguagem</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Pesquisa guardada</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Passo de anulação</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Capítulo</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Kit de texto</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>Pasta vigiada</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>Ficheiro não encontrado: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>A pasta de cache não existe: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>Não é uma pasta: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>A pasta da sessão fica fora da pasta de cache: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Intervalo de tempo inválido: o fim tem de ser posterior ao início</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Intervalo de tempo inválido: o início é igual ao fim</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[cancelado]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>O ficheiro não tem canal de áudio</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Erro desconhecido (sem código de retorno)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Erro do ffmpeg desconhecido</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Não foram encontradas faixas de áudio</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Não é possível criar o buffer de áudio</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Índice de faixa fora do intervalo</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>a leitura foi cancelada</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>o ficheiro não respondeu em %1 s</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>não foi possível carregar as bibliotecas FFmpeg: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>não é possível abrir o suporte: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>não é possível descodificar o áudio</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>não é possível converter o áudio</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>sem descodificador para o áudio</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>não é possível abrir o descodificador</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>não é possível ler o suporte</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>uma parte não tem imagem</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>não é possível criar o ficheiro</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>não é possível descrever a imagem</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>não é possível criar o filtro dos conjuntos de parâmetros</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>não é possível descrever o som</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>não é possível copiar os capítulos</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>não é possível escrever o ficheiro</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>não é possível passar os conjuntos de parâmetros da imagem</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>a imagem-chave de uma parte não foi encontrada</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>as unidades das partes diferem</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>não é possível procurar na origem</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>não é possível ler o som</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>nada para juntar</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>não é possível criar o ficheiro do som</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>não é possível copiar a descrição de um fluxo</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>não é possível escrever o ficheiro do som</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>não é possível começar o ficheiro do som</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>não é possível ler a origem</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>não é possível escrever o som</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>não é possível concluir o ficheiro do som</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 não está instalado</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>não é possível criar um codificador</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>não é possível criar o ficheiro da margem</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>o codificador recusou as definições da margem</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>não é possível criar o fluxo da margem</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>não é possível descrever o fluxo da margem</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>não é possível escrever o ficheiro da margem</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>não é possível começar o ficheiro da margem</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>o codificador da margem recusou uma imagem</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>o codificador da margem falhou no fim</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>o codificador da margem falhou</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>não é possível escrever a margem</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>não é possível concluir o ficheiro da margem</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>sem descodificador para a imagem da origem</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>não é possível criar um descodificador</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>não é possível ir para a imagem-chave</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>não é possível descodificar a origem</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>a imagem-chave não foi encontrada</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>a parte codificada não tem imagem</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>ID do fluxo %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>perfil %1, nível %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>a parte do codificador difere: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>a sua margem não foi codificada</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>o ffmpeg falhou</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>o limiar de deteção de cenas não é um número de 0 a 1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>sem fluxos</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>o ffmpeg não foi iniciado</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>um nome de ficheiro contém uma quebra de linha</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>A voz não tem taxa de amostragem.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>Não foi possível reamostrar a voz.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Nada para dizer: as linhas selecionadas não têm texto.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>A geração de voz fala através do espeak-ng, que não encontrou aqui dados de voz. Instale o pacote espeak-ng-data (por exemplo: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>em falta: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>sem permissão de escrita: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>não é um WAV PCM de 16 bits: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Não é possível ler o ficheiro de níveis da forma de onda: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>Não é possível ler o áudio da forma de onda: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>O áudio da forma de onda não é um ficheiro WAV legível: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>O áudio da forma de onda está cortado: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>Não foi possível analisar o áudio da forma de onda.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>o ficheiro está cortado ou danificado</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>Não foi possível desenhar a imagem da forma de onda.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>A forma de onda foi cancelada.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>Não foi possível iniciar o ffmpeg: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>O ffmpeg não conseguiu descodificar o áudio para a forma de onda (código %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Não é possível ler o nome do ficheiro (UTF-8 inválido): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Sem permissão para abrir a pasta de: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>Não é um ficheiro normal: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Não é possível aceder ao ficheiro: %1 (sem permissão de leitura)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>O ficheiro está vazio: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>Não é um ficheiro multimédia, ou o ficheiro está danificado: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>Nenhuma faixa de áudio detetada no ficheiro: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>O multimédia termina cedo, só foi possível ler %1 s de %2 s; o ficheiro está danificado ou incompleto: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>O ficheiro não respondeu a tempo: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Sem permissão de leitura: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Pasta de saída não encontrada: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Não foi possível criar o ficheiro de saída: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Fragmento %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Ponto de corte %1 em %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Nome da função</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Opções da conversa</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Bloquear o modelo</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Desbloquear o modelo</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Mensagem a enviar</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Endereço da lista de reprodução</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Desconhecido (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Nenhum programa instalado tem a entrada «%1».</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>o ficheiro não contém nenhuma faixa</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>sem memória para uma faixa</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>o ficheiro não contém multimédia</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>nenhum codificador AAC</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>nenhum codificador PCM</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>nenhum ciclo principal</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>nenhuma resposta a tempo</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>a ligação foi recusada</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>o servidor de som recusou o acesso</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>o dispositivo de som não existe</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>O servidor de correio recusou o nome de utilizador ou a palavra-passe</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Não foi possível estabelecer uma ligação segura (TLS) com o servidor de correio</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>O servidor de correio recusou a mensagem, ou a ligação a ele foi interrompida</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>nenhuma pasta temporária privada</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>o ficheiro já existe: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>não foi possível pôr a cópia no seu lugar: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>nenhum codificador de vídeo %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>sem memória para a imagem</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>nenhum codificador de áudio %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>não é possível redimensionar a imagem</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>o ficheiro misturado contém %1 faixas de som</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>o ficheiro misturado não tem imagem</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>o ficheiro misturado dura %1 s em vez de %2 s</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>não é um ficheiro WAV de 16 bits nem de vírgula flutuante</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Tipo de conteúdo desconhecido: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Tipo de elemento desconhecido: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Valor inválido para a enumeração.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Falta o nome da função.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>chave não encontrada</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>valor não encontrado</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>tipo não corresponde</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>dados danificados</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 em %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>a mensagem</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>não é possível escrever %1: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>o valor</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>A mensagem tem mais de %1 bytes.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>A mensagem aninha-se a mais de %1 níveis.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>A mensagem não é JSON válido.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>O número não é um valor inteiro dentro de 64 bits.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Dados de áudio em base64 inválidos.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>Esperava-se %1, mas foi encontrado %2.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>Nenhum valor associado à chave «%1».</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Esperava-se um valor para a chave «%1», mas foi encontrado null.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>um inteiro</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>uma cadeia</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>uma lista</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>um booleano</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>a resposta não é JSON (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>a resposta não é uma lista (%1, código -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>a resposta não contém nenhuma tradução</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>não é possível ler a resposta</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>a quota de caracteres esgotou-se (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>a resposta não tem «translations» (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>não é possível ler uma tradução da resposta</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>a resposta do servidor local não é JSON (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>a resposta do servidor local não tem «code»</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>o servidor local respondeu com o código %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>a resposta do servidor local não contém nenhuma tradução</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>a resposta está vazia (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>a página não contém nenhuma tradução (HTTP %1; uma página de consentimento ou um esquema alterado)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>o modelo não respondeu nada</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>o pedido foi recusado (HTTP 403; verifique a chave e o endereço)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>o serviço recusou o pedido</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>o serviço recusou o pedido (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>código %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>o ponto de acesso não é um endereço http ou https (%1, código -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>a chave só é enviada por https ou para este computador</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>o token só é enviado por https ou para este computador</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>não é possível construir o endereço</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>o endereço não é um endereço http ou https</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>nenhum endereço definido para o tipo de anfitrião escolhido</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>não é possível usar o endereço do serviço</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>não é possível gerar o modelo: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>sem resposta</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>o servidor enviou uma resposta vazia (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>a resposta do servidor não é JSON (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>não é possível construir o endereço da página</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>a resposta não tem «translatedText» (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>não é possível usar o endereço do servidor «%1»</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Não foi possível inicializar o contexto do Whisper: %1, caminho: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Memória insuficiente para a transcrição do Whisper</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>A transcrição do Whisper falhou</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>não é um modelo %1 (assinatura errada)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>o cabeçalho está cortado</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>o cabeçalho de um tensor está cortado</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>o cabeçalho de um tensor está fora do intervalo</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>um tensor tem um tipo de elemento desconhecido</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>um tensor tem uma forma impossível</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>os dados do tensor estão cortados</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>o vocabulário está cortado</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>o vocabulário está fora do intervalo</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>não é possível abrir o ficheiro</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>os hiperparâmetros estão fora do intervalo</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>os filtros mel estão cortados</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>os filtros mel estão fora do intervalo</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>ficheiro do modelo demasiado pequeno (%1 bytes), possivelmente danificado</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params não devolveu nada (o modelo pode estar danificado ou ser incompatível)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Não foi possível carregar o modelo Parakeet: %1, caminho: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>os filtros mel estão cortados ou fora do intervalo</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>a janela está cortada ou fora do intervalo</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>as durações estão cortadas</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>não é um modelo Parakeet utilizável (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>nenhum motor de cálculo em %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>a biblioteca Parakeet recusou o modelo</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>O áudio é demasiado longo para uma só execução do Parakeet</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>O reconhecimento do Parakeet falhou</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>não foi possível carregar o modelo: esta versão não tem motor whisper.cpp</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>não foi possível carregar o modelo: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>A verificação prévia do QuickCut falhou: falta o ficheiro de saída: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>Falta o ficheiro de segmento do QuickCut: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>não é um ficheiro WAV PCM de 16 bits: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>A exportação do segmento de áudio falhou (estado=4, mensagem=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>Não foi possível criar AVAssetExportSession.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>não é possível escrever %1</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>A exportação do segmento de áudio terminou, mas falta o ficheiro de saída: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>Não foi possível remover %1</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Não foi possível criar o documento Word: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>não é possível voltar a ler o arquivo</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Não é possível aceder ao ficheiro multimédia.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>Não foi possível criar o documento PDF.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON aninhado a mais de %1 níveis</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 tem de ser um número inteiro</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 tem de ser um número inteiro igual ou superior a 0</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 não é um número finito</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>o padrão está vazio</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>o padrão tem mais de %1 caracteres</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>padrão inválido na posição %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>o padrão demora demasiado a encontrar correspondências</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>O serviço enviou uma resposta sem quaisquer dados.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>O serviço respondeu com o estado HTTP %1.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>O serviço respondeu com o estado HTTP %1: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>Uma parte da resposta transmitida não é texto UTF-8 e foi descartada.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>Não foi possível ler a resposta: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>Não foi possível ler a resposta: %1 em &quot;%2&quot;.</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>Não foi possível escrever o pedido: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Erro de resposta (estado %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Erro de descodificação (estado %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Erro de pedido: nenhum endereço de servidor em &quot;%1&quot;</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Erro de pedido: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>não é possível criar a pasta de %1</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>não é possível remover %1</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>nenhum endereço do canal de atualizações</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>o canal não indica nenhuma versão</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>o e-mail foi cancelado</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>não foi possível iniciar o cliente de e-mail</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>não é possível ler o anexo %1</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>O endereço do serviço em tempo real não é um endereço válido.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>O endereço do serviço em tempo real tem de usar wss:// (ws:// apenas para este computador), para que a chave nunca seja enviada sem cifragem.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>Não foi possível criar a pasta do projeto %1.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>foi recusado um redirecionamento para um endereço que não é http nem https</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>a execução foi cancelada</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>a execução foi interrompida</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>o script foi parado: correu durante mais de %1 segundos</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>o script foi parado: ficou sem memória (mais de %1 MB)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>o script foi parado: a execução foi cancelada</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>escrita na área de transferência recusada: mais de %1 escritas numa execução</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>gravação em ficheiro recusada: mais de %1 janelas de gravação numa execução</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>a resposta não é texto UTF-8</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>o nome de um cabeçalho tem de ser um token e um valor não pode quebrar a linha; não foi guardado</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>sem rede para o pedido</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>um pedido não pode esperar na thread que o faz</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>linha %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 recebe uma lista de linhas</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st recebe uma linha ou null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>uma largura &quot;*&quot; não é suportada</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>uma precisão &quot;*&quot; não é suportada</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>uma largura superior a %1 não é suportada</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>uma precisão superior a %1 não é suportada</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>o formato termina a meio de uma conversão</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>a conversão &quot;%1&quot; não é suportada</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>um formato tem no máximo %1 conversões</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: no máximo %2 caracteres</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>formato inválido &quot;%1&quot;: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>umas aspas duplas num campo sem aspas têm de ser duplicadas.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>falta o fecho das aspas duplas num campo entre aspas.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>um campo entre aspas tem de ser seguido de um separador ou de uma quebra de linha.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>modelo indisponível</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>O Quillon está a reproduzir um vídeo</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>não é um ID de projeto Deepgram: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>não é possível carregar o modelo de voz de %1</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>não é possível ler a gramática de reconhecimento</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>não é possível iniciar o descodificador de voz</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>o descodificador de voz não consegue ler o som</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>o reconhecedor precisa de áudio mono a 16 kHz: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>A maioria dos erros de transcrição do Deepgram deve-se a um idioma e um modelo que não correspondem. Visite %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>O teste do modelo foi cancelado.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>cancelado pelo utilizador</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>recusado (código %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>sem resposta em %1 s</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>a resposta não é um único objeto JSON</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>a resposta não é um objeto JSON</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>a resposta não tem mensagem</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>a mensagem da resposta não tem conteúdo</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Remove as palavras de preenchimento (&quot;um&quot;, &quot;uh&quot;, ...) de cada linha. Uma linha
que só tinha palavras de preenchimento fica marcada para correção, em vez de ser
esvaziada sem aviso.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Une linhas em frases: o texto de cada linha é cortado depois de &quot;.&quot;, &quot;?&quot; e &quot;!&quot;,
e cada frase passa a ser uma linha própria, com os tempos das linhas de onde
veio.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Põe em maiúsculas o nome do orador de cada linha que o tenha.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>A biblioteca comum, avaliada antes de cada processador. As suas funções
auxiliares usam apenas as pontes do ambiente de execução (console.log, qnLib,
_http) e o lodash. Tudo o que é partilhado é declarado com var ou function, para
que os processadores o vejam.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Escreve todos os argumentos numa só linha do registo, os objetos através do seu
toString().</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Coloca um texto na área de transferência.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Propõe guardar um texto com o nome de ficheiro sugerido.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Palavras que não têm significado numa transcrição, reconhecidas apenas como
palavras inteiras e sem distinguir maiúsculas de minúsculas.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>O texto sem palavras de preenchimento (nem a vírgula que se lhes segue), com os
espaços arrumados.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>O texto com a primeira letra em maiúscula.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Coloca o número da linha antes do seu texto: &quot;1. Olá&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Elimina as linhas que só descrevem um som: &quot;[música]&quot;, &quot;(aplausos)&quot;, &quot;♪ ... ♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Quebra as linhas longas: uma linha com mais de maxLength carateres é cortada no
último espaço antes desse comprimento, e o resto passa para uma segunda linha de
texto.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Une linhas em frases: os textos das linhas são cortados nos sinais de fim
indicados abaixo, e cada frase passa a ser uma linha própria, com os tempos das
linhas de onde veio.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Substitui palavras ou sinais em todo o lado: cada par indica o que procurar e o
que colocar em vez disso.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Remove uma palavra de preenchimento no início de uma linha (&quot;So, &quot;, &quot;Well &quot;,
&quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Começa cada linha com letra maiúscula.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Copia os textos das linhas para a área de transferência, um por linha.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Traduz cada linha através de outro serviço de modelo de linguagem que use o
formato chat-completions habitual. Altere primeiro o endereço, o modelo e a
chave para os do seu serviço: os valores abaixo são marcadores de posição e não
chegam a nenhum serviço.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Marca as linhas que fazem uma pergunta, para que se destaquem na tabela.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Guarda as linhas com os seus tempos num ficheiro de texto; um painel de gravação
pergunta onde.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Divide as linhas com várias frases numa linha por frase; o tempo da linha é
repartido pelo comprimento das frases.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Uma sequência para o Premiere Pro (XML de intercâmbio do Final Cut Pro 7): um clip de texto por
linha numa pista de vídeo, à taxa de fotogramas do projeto (25 quando não tem nenhuma). Os tempos
são contagens de fotogramas; 23.98, 29.97 e 59.94 são timebase 24, 30 e 60 com ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Um ficheiro de legendas para o efeito SubCap do Media Composer (a forma Avid DS), a 25
fotogramas por segundo. Os códigos de tempo contam a partir de 00:00:00:00; para uma sequência
que começa em 10:00:00:00, defina start como 900000 (a sua contagem de fotogramas a 25 fps),
para 01:00:00:00 como 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Marcadores para a janela Markers do Media Composer (Import Markers): um marcador por linha na
pista V1, no seu primeiro fotograma contado a partir do início da sequência, com a duração da
linha, com o orador como utilizador do marcador e o texto como o seu comentário. Os fotogramas
seguem a taxa de fotogramas do projeto (25 quando não tem nenhuma; 23.98, 29.97 e 59.94 contam
24, 30 e 60 por segundo de código de tempo).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Vários projetos num só CSV: &quot;projects&quot; contém cada projeto exportado em conjunto (um quando é
exportado um só projeto); uma linha de texto por linha, primeiro o nome do projeto.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Vários projetos num só texto Markdown: &quot;projects&quot; contém cada projeto exportado em conjunto
(um quando é exportado um só projeto), cada um com as suas linhas.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha com a tradução: cada evento mostra o texto da linha e, por baixo, no
estilo Translation mais pequeno, a sua tradução. O tamanho do script é o do vídeo (1920 × 1080
quando o projeto não tem nenhum).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: o tamanho do script é o do vídeo (1920 × 1080 quando o projeto não
tem nenhum), o orador vai no campo Name, as quebras de linha passam a \N e o itálico, o negrito
e as cores de letra da linha passam a overrides ASS.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>XML de legendas para Flame e Smoke: um título por linha, à taxa de fotogramas do projeto (25
quando não tem nenhuma; 23.98, 29.97 e 59.94 contam 24, 30 e 60 fotogramas por segundo de código
de tempo, non-drop-frame), códigos de tempo a partir de 00:00:00:00. Uma quebra de linha numa
linha é escrita como &amp;#13;.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Um script de shell que envia cada linha a um serviço web com o curl, como um formulário que o
curl codifica para URL. Cada texto fica entre plicas, cada apóstrofo nele escrito como &apos;\&apos;&apos;
para que a shell leia o texto tal como está. Altere URL para o endereço do serviço.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (a forma de texto temporizado que os leitores web leem).
Os tempos são tempos de média em horas:minutos:segundos.milissegundos; o itálico, o negrito, o
sublinhado e o rasurado da linha são spans (o filtro ttml). Defina xml:lang como o idioma.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Marcadores de linha temporal para o DaVinci Resolve (Import &gt; Timeline Markers from EDL): um
marcador por linha, tão longo como a linha, com o nome do seu orador e o seu texto. Os códigos de
tempo seguem a taxa de fotogramas do projeto (25 quando não tem nenhuma; 23.98, 29.97 e 59.94
contam 24, 30 e 60 fotogramas por segundo, non-drop-frame) e começam em 01:00:00:00, o início de
uma nova linha temporal; para uma que começa em 00:00:00:00, defina startHours como 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Filtro de orador: SRT sem as linhas de um orador. Escreva o nome desse orador entre as aspas
depois de !=; para mais oradores acrescente &quot;and st.speaker != ...&quot; com cada nome. As linhas que
ficam são numeradas a partir de 1.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 23.98 fotogramas por segundo (24000/1001). Cada tempo é um número inteiro de
fotogramas, escrito como fotogramas × 1001/24000s. O texto dos títulos é o texto da linha
(as formas com tradução do menu de exemplos substituem-no pela tradução, ou pelo texto e
a tradução).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 24 fotogramas por segundo. Cada tempo é um número inteiro de
fotogramas, escrito como fotogramas × 1/24s. O texto dos títulos é o texto da linha
(as formas com tradução do menu de exemplos substituem-no pela tradução, ou pelo texto e
a tradução).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 25 fotogramas por segundo. Cada tempo é um número inteiro de
fotogramas, escrito como fotogramas × 1/25s. O texto dos títulos é o texto da linha
(as formas com tradução do menu de exemplos substituem-no pela tradução, ou pelo texto e
a tradução).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 29.97 fotogramas por segundo (30000/1001), código de tempo non-drop-frame. Cada tempo é um número inteiro de
fotogramas, escrito como fotogramas × 1001/30000s. O texto dos títulos é o texto da linha
(as formas com tradução do menu de exemplos substituem-no pela tradução, ou pelo texto e
a tradução).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 30 fotogramas por segundo. Cada tempo é um número inteiro de
fotogramas, escrito como fotogramas × 1/30s. O texto dos títulos é o texto da linha
(as formas com tradução do menu de exemplos substituem-no pela tradução, ou pelo texto e
a tradução).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 50 fotogramas por segundo. Cada tempo é um número inteiro de
fotogramas, escrito como fotogramas × 1/50s. O texto dos títulos é o texto da linha
(as formas com tradução do menu de exemplos substituem-no pela tradução, ou pelo texto e
a tradução).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 59.94 fotogramas por segundo (60000/1001), código de tempo non-drop-frame. Cada tempo é um número inteiro de
fotogramas, escrito como fotogramas × 1001/60000s. O texto dos títulos é o texto da linha
(as formas com tradução do menu de exemplos substituem-no pela tradução, ou pelo texto e
a tradução).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 60 fotogramas por segundo. Cada tempo é um número inteiro de
fotogramas, escrito como fotogramas × 1/60s. O texto dos títulos é o texto da linha
(as formas com tradução do menu de exemplos substituem-no pela tradução, ou pelo texto e
a tradução).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Os tempos são códigos de tempo SMPTE (horas:minutos:segundos:fotogramas) à
taxa de fotogramas do projeto, 25 quando não tem nenhuma; 23.98, 29.97 e 59.94 são escritos como
24, 30 e 60 com o multiplicador 1000/1001. O itálico, o negrito, o sublinhado e o rasurado da
linha são spans (o filtro ttml). Defina xml:lang como o idioma das legendas.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: o projeto e um objeto por linha, os tempos em milissegundos e como texto. Os textos são
escapados para cadeias JSON com esc, cujo apóstrofo escapado o JSON não precisa, por isso o
replace a seguir volta a escrever o apóstrofo tal como está.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Letra: uma linha de texto por linha no seu início, [minutos:segundos.centésimas], com os
minutos a continuar a contar para lá da hora.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown com as linhas numa tabela; uma barra vertical num texto é escapada e uma quebra de
linha passa a &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: uma tabela e um INSERT por linha, numa só transação. Os textos ficam entre plicas como
literais de cadeia SQL padrão, cada apóstrofo duplicado (SQLite, PostgreSQL). Para MySQL sem
NO_BACKSLASH_ESCAPES, acrescente |replace:&quot;\&quot;,&quot;\\&quot; antes de cada |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; para
que uma barra invertida continue a ser uma barra invertida.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>Uma transcrição em parágrafos: um novo parágrafo, encabeçado pelo orador e pelo tempo, onde o
orador muda; as linhas de um mesmo orador continuam num parágrafo.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Os tempos são tempos de média em horas:minutos:segundos.milissegundos.
Uma tradução, quando a linha tem uma, é uma segunda linha de texto; o itálico, o negrito, o
sublinhado e o rasurado da linha são spans (o filtro ttml). Defina xml:lang como o idioma.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>As linhas da mais recente para a mais antiga: uma transcrição em direto lê-se a partir do topo.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Cada linha com o seu tempo e, na linha seguinte, a sua tradução.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>O texto foi alterado enquanto a resposta estava a caminho, por isso mantém a sua alteração.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Não guardado: %1. O texto fica aqui e será guardado assim que for possível.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Repor o original integrado «%1»</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Repor o texto integrado substitui o texto do editor.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Nada foi colado: a linha teria %1 caracteres e esta caixa aceita linhas de até %2. O texto continua na área de transferência.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Nada foi colado: os %1 carateres da área de transferência fariam uma linha de %2, e esta caixa aceita linhas até %3. O texto continua na área de transferência.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Nada foi colado: os %1 carateres selecionados fariam uma linha de %2, e esta caixa aceita linhas até %3. Continuam selecionados onde estavam.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Nada foi largado: a linha teria %1 caracteres e esta caixa aceita linhas de até %2.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>O ficheiro de gravação foi mudado para %1 durante a gravação; a gravação continuou nele e aparece com o novo nome.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>O ficheiro de gravação foi movido para o lixo durante a gravação; foi retirado do lixo e tudo o que foi gravado está em %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>O ficheiro de gravação foi removido durante a gravação; tudo o que foi gravado foi reposto em %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>O ficheiro de gravação foi removido durante a gravação e o que foi gravado não pôde ser reposto: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>O ficheiro de gravação foi esvaziado ou cortado fora do programa durante a gravação e já nada dele se reproduz; nenhum ficheiro foi mantido.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>O ficheiro de gravação %1 foi esvaziado ou cortado fora do programa durante a gravação: o que estava escrito antes perdeu-se, e o que se reproduz do resto foi mantido.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>O ficheiro %1 foi esvaziado ou cortado fora do programa: restam %2 dos seus %3, por isso não é reproduzido, convertido nem juntado.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>O áudio que estava a ser extraído para %1 foi esvaziado ou cortado fora do programa, por isso não foi mantido.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Parado antes da sua vez.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Parado durante a tradução.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Tradução em lote parada</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Todos os projetos foram traduzidos</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Nenhum projeto foi traduzido</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Alguns projetos não foram traduzidos</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Traduzidos:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 ficaria vazio: uma linha é eliminada pela sua marca, não por um texto vazio.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow devolveu %1, que não é uma linha, uma lista de linhas nem nada.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>O item %1 da lista devolvida por processRow é %2, não uma linha: a lista foi deixada de fora.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(a linha tinha %1 caracteres no total)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>As primeiras %1 linhas falharam todas, por isso não foram enviadas mais linhas.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Parado antes de o serviço responder.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>O serviço enviou %n resposta sem nada para mostrar.</numerusform><numerusform>O serviço enviou %n respostas sem nada para mostrar.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Transferência em lote</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>A eliminação dos projetos</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>A reposição dos projetos</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>A mudança dos projetos para um grupo</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Iniciar novamente</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 foi interrompido quando o programa terminou: %2 de %3 projetos estavam concluídos.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Por concluir: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>Movido para o grupo «%1».</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Não foi possível reproduzir o som desta linha: não foi possível ler o ficheiro de áudio.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Não foi possível reproduzir o som desta linha: nenhuma saída de som funciona neste computador.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>Um deslocamento de tempos moveu esta linha para antes de 0:00 e foi cortada aí.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>Substituir as definições dos outros projetos selecionados pelas de «%1»?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>Os dados do ficheiro multimédia estão danificados ou numa forma que não pode ser lida</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>O ficheiro multimédia termina mais cedo do que o esperado</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>O FFmpeg instalado não consegue processar este formato ou codec</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>O ficheiro multimédia não tem essa faixa</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>O servidor recusou o ficheiro multimédia ou não o conseguiu enviar</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>O FFmpeg parou com um erro; o registo do programa guarda a mensagem original</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Idiomas apresentados</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Não há servidor de som para gravar</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>Em espera, ainda não preparados (%1): %2. Serão preparados assim que houver espaço.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Esta pasta já está a ser vigiada: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Esta pasta está dentro de uma pasta já vigiada: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Esta pasta contém uma pasta já vigiada: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>A pasta vigiada %1 desapareceu: volta a ser vigiada assim que regressar.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>A pasta vigiada %1 regressou e volta a ser vigiada.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>O ficheiro multimédia %1 mudou desde que o seu áudio foi extraído: o áudio é extraído de novo.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>O áudio extraído de %1 está em falta ou danificado: é extraído de novo do ficheiro multimédia.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>Já é um projeto, não foi adicionado de novo: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>Renomeado numa pasta vigiada, o projeto acompanha-o: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Não iniciados, não estão à espera de ser executados (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>O que escreveu ainda não foi guardado</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Não guardado: %1. Fica em espera e será guardado assim que for possível, a menos que o descarte.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Não guardado: %1. Sair agora descarta-o; se ficar em espera, será guardado assim que for possível.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Deixar em espera</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Descartar e sair</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>O Quillon não conseguiu ler estes ficheiros e guardou cada um, intacto, com um novo nome ao lado:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (não foi possível pô-lo de lado e ficou como estava)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>O Quillon inicia com as definições padrão; os seus projetos são mantidos.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>O ficheiro de definições do Quillon não foi encontrado, por isso o Quillon inicia com as definições padrão; os seus projetos são mantidos: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Estas definições foram usadas pela última vez por uma versão mais recente do Quillon (compilação %1; esta é a compilação %2), cujos dados esta versão pode não ler corretamente. Nada foi alterado. Inicie de novo a versão mais recente ou ponha de lado o ficheiro de definições: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Não é possível guardar as definições do Quillon em %1, por isso as alterações feitas agora só valem até sair do Quillon.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Algumas linhas demoram mais a dizer do que o seu tempo, por isso a fala seguinte começa até %1 s depois das suas linhas.</translation>
    </message>
</context>
</TS>
