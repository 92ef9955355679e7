<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>No se pudo escribir el WAV de diarización de:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>No es posible donde está ahora el foco del teclado</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>La lista de proyectos permanece en la ventana principal: elige la pestaña de un proyecto para moverlo a su propia ventana</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Los grupos de proyectos están desactivados en las preferencias</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Esta pestaña se muestra ahora</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>No hay ninguna página web del producto configurada</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Descarga del modelo completada</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Toca para probar una demo corta, tiempo</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Error del sistema: no se puede obtener la carpeta de soporte del sistema.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Prueba completada, tiempo total:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Tiempo total de conversión</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>No se puede acceder al archivo multimedia.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>Error al extraer el medio a WAV.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Creado el</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Selecciona filas.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Elige primero el modo de procesamiento (modelo).</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>El proyecto debe empezar a procesarse (transcribirse) antes de poder abrir su editor.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Se omitieron algunas entradas del diccionario: %1. Su coincidencia tardó demasiado o su reemplazo falló, así que esas filas quedaron como estaban; las demás entradas se aplicaron.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>«%1» en %2 filas</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>«%1» en 1 fila</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Este patrón no se puede compilar (%1), así que la entrada no reemplaza nada.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Aplicando el diccionario…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Procesando la plantilla…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>Archivo de audio no extraído.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Inicializando modelo</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Preprocesamiento</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Sin definir</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Canal de audio</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Copiado</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Subtítulo</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Hablante</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Tamaño de los subtítulos</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Cargando medio…</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Deteniendo…</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>No hay filas que traducir.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Sin traducir: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Filas sin traducir: %1. Conservan su texto anterior. El primer motivo: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Filas sin traducir: %1. Conservan su traducción anterior. El primer motivo: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Filas sin traducir: %1. Siguen sin traducir. El primer motivo: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Filas sin traducir: %1. Las que tenían una traducción la conservan (%2); las demás siguen sin traducir. El primer motivo: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Iniciar lote</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Complemento</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Se necesita permiso de grabación de pantalla</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Grabar</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Framework de Whisper no inicializado.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Error en el formato de tiempo del subtítulo.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Usa la barra espaciadora para reproducir o pausar rápidamente.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Configura primero la clave API de Google Translate en Preferencias.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Selecciona un idioma.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Subtítulo del editor</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Estilo de subtítulos</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Transcribir</translation>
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
        <translation>Combinación terminada</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Desplazamiento automático</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>Se necesita permiso del micrófono para grabar. Permítelo en la configuración del sistema.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Combinando…</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Relleno</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Cancelar exportación</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>La exportación se detuvo.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Error al combinar los archivos de audio.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>No hay ninguna fila seleccionada en la tabla.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Exportar el medio de las filas seleccionadas</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Cortar el rango de las filas seleccionadas en un nuevo clip.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Mostrar el archivo multimedia en el gestor de archivos</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Configura primero la clave de suscripción y el punto de conexión de Microsoft Translator en Preferencias.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>El clip de audio del subtítulo no existe:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Descargar los clips de audio seleccionados</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Multilingüe</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>El proyecto de stream no tiene archivo de audio extraído.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>No se puede acceder al proyecto.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Crear una instantánea de los subtítulos del proyecto actual</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Nombre de la instantánea</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Instantáneas</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>La diferencia entre el inicio y el fin de la fila es menor de 1 ms.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Filas seleccionadas</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>Procesador JavaScript</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Filas cambiadas</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Ajustar</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Todos los subtítulos</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Combinar repeticiones seguidas</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Combinar en una fila los subtítulos iguales de filas consecutivas.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Combinado</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>No hay filas que combinar.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Cambiar entre ventana normal o pestaña de la ventana principal</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>En pestaña</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Configura primero las preferencias del motor de traducción.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Volver a transcribir</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Devolver</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Devolver el resultado de transcripción actual a la instantánea de origen.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>La instantánea de origen es</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Exportación por lotes</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>Estándar</translation>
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
        <translation>No hay ningún fragmento marcado. Marca primero los fragmentos que quieres conservar.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Resolución</translation>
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
        <translation>Reducir repeticiones</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Introduce primero la clave API de Deepgram.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>API remota de Deepgram</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Diarización</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Traduciendo</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Pantalla completa (o doble toque)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>Enviando correo…</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Formato del estilo de subtítulos</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Modificar tiempos por lotes</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Creando máscara de vídeo…</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>El archivo creció después de crear este proyecto: el proyecto solo contiene una parte. Vuelve a añadir el archivo para tener un proyecto completo.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>El proyecto no existe.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Resultado de pyannote reemplazado</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Quitar hablantes</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>No se puede obtener el permiso de acceso al archivo.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Parece que hay un problema de permisos de acceso a archivos. Vuelve a añadir el archivo multimedia o corrígelo en la ventana de acceso a archivos.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Palabra clave encontrada</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Idiomas mezclados</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Prompt del sistema</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM en ejecución</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>El host no es válido.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Realzar diálogos</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Película / anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Grupo de diccionarios</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Instala primero un modelo de lenguaje.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>En la transcripción en tiempo real puedes usar esta instantánea vacía para empezar una nueva sección de la transcripción sin detener la grabación.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Permitir la traducción parcial de una frase antes de que termine. La traducción aparece antes, pero puede cambiar según avanza la frase.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Exportar las líneas seleccionadas en formato SRT al portapapeles.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Combinar por puntuación final</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Combinar automáticamente según la puntuación final: las filas que no terminan una frase se unen a las siguientes.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Selección de stream por lotes</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Introduce la palabra clave de prefijo para elegir automáticamente el formato de descarga por lotes (por ejemplo, «mp4» o «720p»).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Eliminar esta instantánea</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Todas las filas</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Reformatear según la puntuación</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Abrir rápido el proyecto de stream en una ventana pequeña</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>No se puede contactar con el servidor de sonido (PulseAudio o PipeWire), así que no se puede grabar ningún micrófono. Inícialo para tu usuario y vuelve a intentarlo.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>El servicio de captura de pantalla del escritorio se ha negado a compartir la pantalla, o no responde ningún portal del escritorio. Permite compartir cuando el escritorio lo pregunte, o instala xdg-desktop-portal con el portal de tu escritorio.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>No se puede acceder al archivo del modelo.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Obteniendo modelos…</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>No se pueden probar dos modelos a la vez. Espera a que termine la prueba anterior.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>No se pueden descargar dos modelos a la vez. Espera a que termine la descarga actual.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Contenido del modo texto</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Nueva instantánea</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Fuente personalizada</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>El proyecto aún no tiene datos de transcripción. Transcríbelo primero.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Selecciona un dispositivo de entrada de voz.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>Opciones de idiomas CJK</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Notas del proyecto: apunta aquí temporalmente información sobre este proyecto. Las notas se guardan automáticamente.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Si tu texto original o la traducción contiene caracteres chinos, japoneses o coreanos, activa esto para que las líneas se corten y espacien correctamente.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Ajustar líneas</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>Archivos de audio que no se pueden extraer de proyectos de texto (SRT o FCPXML).</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>La nueva transcripción recorta automáticamente el audio original al rango seleccionado y transcribe solo esa parte; las filas nuevas reemplazan a las seleccionadas.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Basta con seleccionar una aparición de una frase repetida y volver a transcribir el rango que la rodea; el modelo suele recuperar el habla perdida.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Si el audio contiene varios idiomas durante la transcripción en tiempo real, elige un modelo multilingüe y pon el idioma en detección automática.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Corrección de guiones</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Divide automáticamente las líneas de transcripción que empiezan con guion en una línea por hablante.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Alineando subtítulos por lotes, espera…</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Reproducir segmento</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Corrección ortográfica</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Exportar vídeo o GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Activar / desactivar</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Nota del proyecto</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Introduce primero la información clave que quieres dar a la IA.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Diarización en curso…</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Herramientas</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Crea primero un punto de conexión API para conectar con el servicio LLM.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>Archivos de texto estructurado</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Activar diccionario</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Original + traducción</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Código de tiempo</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>No se pudo inicializar el cliente de Ollama.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Preajuste de modelo</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Último</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>El proyecto actual tiene muchas filas. Crear una instantánea nueva para cada parte nueva de la grabación mantiene el editor rápido.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Mostrar la barra lateral de grupos de proyectos (recomendado si trabajas con muchos proyectos).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Todos los proyectos</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Escala de fuente</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Interlineado</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Ventana de vista previa flotante</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>Solo audio</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Transcripción en directo</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Plantilla personalizada</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>El modelo no existe.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>En macOS 26 y posteriores puedes usar los modelos de voz integrados en el dispositivo, que no requieren descarga.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Entendido, no volver a mostrar</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Síntesis de voz</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>Archivo en la nube no descargado.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Exportar a Obsidian…</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Exportar a Obsidian (último)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Exportar a MP4 de audio…</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Exportar como archivo de vídeo MP4 solo de audio, con imagen negra y los subtítulos como pista aparte.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Exportar a MP4 de audio (último)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Más saltos de línea</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>En el menú de grabación rápida de la barra de estado puedes mostrar solo los proyectos en directo marcados.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Ajustes del diccionario</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Gestión de modelos</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Activar Flash Attention puede acelerar mucho la transcripción en hardware compatible.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Abrir el editor en modo de texto grande por defecto al abrir un proyecto.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Borrar miniaturas</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Resolución de vídeo original</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Funciona así: primero un detector de actividad de voz comprueba si hay habla en las muestras de audio, y solo las partes con habla se envían al modelo. Así se reducen las alucinaciones en los silencios.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Guardar el archivo JSON original con marcas de tiempo por palabra.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Exportar marcas de tiempo por palabra en JSON</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Eres un traductor inglés-alemán. Traduce el texto dado entre inglés y alemán: del inglés al alemán y del alemán al inglés. Responde solo con la traducción, sin notas ni comillas.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Eres un traductor inglés-coreano. Traduce el texto dado entre inglés y coreano: del inglés al coreano y del coreano al inglés. Responde solo con la traducción, sin notas ni comillas.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Eres un traductor inglés-japonés. Traduce el texto dado entre inglés y japonés: del inglés al japonés y del japonés al inglés. Responde solo con la traducción, sin notas ni comillas.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Traducción multilingüe</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Contexto visible para la IA en el próximo prompt: se envía a la IA con tu próximo prompt.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Reparar archivos</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>Los archivos de abajo ya no se pueden leer ni escribir. Vuelve a indicar el archivo o la carpeta de cada uno.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>Los permisos de lectura suelen verse afectados por cambios del sistema: un archivo o carpeta se movió, renombró o eliminó, o cambiaron sus permisos.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Corrige primero todos los permisos de archivos.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>Archivo añadido a la carpeta vigilada</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>Carpeta de exportación automática de WAV</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Quitar el vínculo de la carpeta</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Usa los atajos de teclado para ajustar el tamaño de fuente.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Fuente del texto izquierdo</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Fuente del texto derecho</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Fuente de la transcripción</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Fuente de la traducción</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Permiso de escritura de la carpeta comprobado</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>La carpeta no tiene permiso de escritura</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>Ya existe en esta carpeta un archivo con el nombre del proyecto</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Puedes hacer clic en el nombre del proyecto de arriba para editarlo</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Tema claro / oscuro</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Salir interrumpirá las tareas en curso de la app.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>El archivo aún se está escribiendo: detenga primero su grabación. No se ha cambiado nada.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Cerrar detendrá la grabación en curso.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Empieza a grabar de inmediato.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>La grabación fue demasiado corta para contener sonido; no se ha guardado ningún archivo.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Salir detendrá la grabación en curso.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>¿Restablecer el medio a su estado inicial?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (Espacio)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Añadir medio</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Ninguno de los proyectos seleccionados está en espera ni en cola. El inicio por lotes pone en cola los proyectos en espera y saca de la cola los que ya están en ella.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>Grabar en la transcripción en tiempo real necesita el permiso de grabación de pantalla. Si acabas de concederlo, reinicia Quillon.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Buscar en los subtítulos de todos los proyectos</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Mostrar novedades, guía de uso y ayuda</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Hay varias formas de añadir medios: arrastrar archivos o carpetas a la lista, pegarlos o elegirlos aquí.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>Añadir URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Añadir la URL de un vídeo de YouTube, Instagram, TikTok y más</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>Es la primera vez que cierras la ventana principal: Quillon sigue funcionando en la barra de estado. Puedes cambiarlo en Preferencias.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>El medio del proyecto URL aún no se ha descargado.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>Se está precompilando un modelo Whisper, espera a que termine.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Primero añade un Incoming Webhook a tu espacio de trabajo de Slack y luego pega su URL abajo.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Transcripción completa</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>URL del Incoming Webhook</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Cortar rápido un medio en fragmentos y luego exportarlos o transcribirlos rápidamente.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Vista previa integrada</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Editor de subtítulos</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Editar las líneas de subtítulo, los tiempos y los hablantes del resultado.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Integrar un reproductor de vídeo para previsualizar los subtítulos con el medio.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Transcripción en tiempo real</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Grabar audio del micrófono o de apps y transcribirlo en tiempo real.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Activar / desactivar la transcripción automática al añadir medios</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Vigilar los cambios de medios de una carpeta y transcribir automáticamente los archivos nuevos</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>Prueba de correo</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>¡Ajustes de correo correctos!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Se detectó un nuevo archivo de resultado de pyannote para el proyecto</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>La tarea de transcripción del proyecto aún no ha empezado:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>No se puede obtener el contenido del resultado de pyannote:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>El proyecto aún no está listo para reemplazar los hablantes de pyannote; se aplicarán cuando termine la transcripción.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>El proyecto contiene un resultado de pyannote; los hablantes se reemplazan automáticamente.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Admite la herramienta Python pyannote para la diarización.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Con la notificación de Slack configurada, Quillon envía un mensaje a tu canal cada vez que termina un proyecto.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Añade primero una conexión LLM.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Nombre del próximo proyecto que se procesará. Puedes cambiar el orden con la prioridad del proyecto.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Configura primero la carpeta de exportación WAV de pyannote en la página de ajustes de diarización.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Activa primero la opción Permitir informes de errores en los ajustes de privacidad, para que tus comentarios puedan enviarse.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Enviando…</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Puedes escribir en tu idioma. Si quieres, deja una dirección de correo para que podamos responderte.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Pulsa Impr Pant para capturar la pantalla correspondiente, sube la imagen a un servicio de alojamiento de imágenes y pega aquí su enlace.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Sugerencia o descripción del problema</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>¡Gracias por tus comentarios!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>No envíes el mismo comentario varias veces.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Problema</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Parece que hace poco hubo un cierre inesperado. Si vuelve a pasar, describe qué estabas haciendo en ese momento.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>No se encontró ninguna ventana de stream</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Los atajos globales no están disponibles en este escritorio.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Otra aplicación ya usa %1; elige otro atajo.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Esta tecla no se puede usar como atajo global.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>El otro atajo global ya usa %1.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Admite</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Número de pestañas de ventana abiertas</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Mostrar / ocultar barra lateral</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Activa primero la traducción en los ajustes de idioma del proyecto.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Solo marcados</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Varios motores de transcripción</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Admite whisper.cpp, Parakeet, el reconocedor de voz del sistema y Deepgram.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Descarga el modelo Whisper más pequeño para empezar rápido.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Saltar la pantalla inicial de descarga del modelo e ir directamente a la ventana principal.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Probar la demo</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL copiadas</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>La grabación se detuvo y se guardó automáticamente.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Proyecto terminado</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>El motor de este proyecto, whisper.cpp, necesita un modelo y todavía no hay ninguno descargado. Descarga uno en Preferencias › Modelos.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Confirmar la eliminación de los proyectos de transcripción</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>No se puede acceder al modelo</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Esta demo necesita al menos el modelo Base o uno mayor. Descarga uno en las preferencias de modelos.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>Para esta demo se recomienda Medium o un modelo mayor para obtener mejores resultados. Modelo actual:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Seguir usando</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>El proyecto no se puede iniciar en su estado actual.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Informe de combinación</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>No se pueden cargar los subtítulos de origen. ¿Eliminaste la instantánea de origen?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>No se pudo dividir el audio del medio en fragmentos según los silencios.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Usa primero QuickCut en los ajustes del modelo de IA para cortar el medio.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Proyecto terminado</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Terminado a las</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Transcripción iniciada</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Archivo añadido a las</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>¿Seguro que quieres eliminar el grupo seleccionado? Todos sus proyectos quedarán sin grupo.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>Descargando…</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Si la lista de modelos no aparece, comprueba que tu red llega al hub de modelos o cambia de servidor de descarga.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>El primer uso de cada modelo CoreML local puede tardar más en compilarlo para este dispositivo; los siguientes inicios son rápidos.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Codificador de audio</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Decodificador de texto</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>Con el prerrelleno del prompt activado, se fuerzan los tokens de idioma y tipo de tarea en el prompt del decodificador.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Prerrelleno del prompt</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Con el prerrelleno de caché activado, el decodificador intenta usar una tabla de cachés clave-valor precalculadas para los tokens del prompt en lugar de calcularlos, lo que acelera la decodificación.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Prerrelleno de caché</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Cuántos workers transcriben en paralelo.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Workers</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Controla la aleatoriedad inicial del bucle de decodificación. Valores más altos dan resultados más variados; 0 elige siempre el token más probable.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Controla cuántas veces el decodificador recurre a una temperatura más alta cuando una decodificación no supera los controles de calidad.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Reintentos máx.</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Cantidad de tokens usados para comprobar si la salida es demasiado repetitiva (control de compresión).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Tokens de control</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Número máximo de tokens generados por bucle.
Bajarlo puede frenar repeticiones descontroladas.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Tokens máx.</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Solo se admite inglés</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>La vista de tabla no está disponible en modo Parakeet</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Inglés, 10 segundos de retardo</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Modelo Parakeet TDT 0.6B con decodificación Token Duration Transducer: transcripción rápida y precisa de inglés y 25 idiomas europeos.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>El inicio de este subtítulo está más de 3 segundos después del fin del anterior.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Idiomas europeos (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>Modelos del motor WhisperKit</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>Modelos del motor FluidAudio</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Ajustado</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Quitar la coma final</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Quitar el punto final</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>Solo los modelos descargados aparecen en el selector de modelos de transcripción.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>No se puede interpretar la respuesta como objeto JSON</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>La transcripción falló</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Haz clic para activar o desactivar el modo Más saltos de línea de la transcripción en directo:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>Puedes crear una plantilla llamada «Obsidian» en los ajustes de plantillas para personalizar la nota exportada.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Borrar los subtítulos de las filas</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Borrar</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Eliminar las filas</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Modo edición</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Modo vista</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Aquí se puede dividir, combinar, modificar y reajustar el contenido de las filas seleccionadas. Pasa el puntero por los controles para ver consejos.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Copia rápida correcta</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>No hay contenido en el portapapeles</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>El contenido del portapapeles no está en formato SRT válido</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>Pegar contenido SRT reemplazará los subtítulos actuales. Se guarda una instantánea de los subtítulos actuales. ¿Continuar?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Pasa el puntero para ver consejos</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>El contenido del portapapeles está en formato pyannote. ¿Quieres asignar sus hablantes a los subtítulos actuales?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Caracteres por línea</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Se recomienda hacer primero una copia de los subtítulos actuales.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Quitar saltos de línea</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Selecciona un rango continuo de líneas para volver a transcribir.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Espera a que termine la tarea actual antes de volver a transcribir.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>No se encontraron líneas con varios identificadores de hablante (p. ej., «- Hola - Buenas»).</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Tras seleccionar uno o más subtítulos consecutivos, puedes editar aquí su texto y sus tiempos.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Haz clic derecho en el panel de pestañas de abajo para elegir qué paneles se muestran.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>No se detectó un formato de código de tiempo válido</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Pegar contenido</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Filas de subtítulos borradas</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Fila en modo edición, toca para terminar.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Quitar todas las marcas de edición</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Marcar la fila. Después puedes pulsar el filtro de marcas para ver solo las filas marcadas.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Hacer editable</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Por rendimiento, las filas son de solo lectura por defecto; haz editables las filas seleccionadas para cambiar su texto.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Traducir las filas seleccionadas</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Borrar subtítulo</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Borrar traducción</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Quitar hablante</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Esta fila es un duplicado</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Combinar las filas seleccionadas en una</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Dividir el contenido por saltos de línea; cada línea crea una fila y el tiempo se reparte según la longitud del texto.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Esta es una fila dividida. Haz clic para quitar la marca.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Esta es una fila combinada. Haz clic para quitar la marca.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>El diccionario reemplazó palabras en esta fila. Haz clic para quitar la marca.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Quitar marcas</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Quitar todas las marcas de división, duplicado, aviso y demás de las filas seleccionadas.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Marcada para corregir a mano</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Marcada como cambiada por proceso por lotes</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>El ajuste permite dividir, combinar, modificar y reajustar las filas seleccionadas en una sola ventana.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Añadida por script</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Añadir una fila nueva bajo la seleccionada</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Deshacer cambio de texto</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Cuando editas texto en el campo por defecto, usa esto para deshacer los cambios de la fila seleccionada.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Devolver la fila de subtítulo</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Introduce la URL del webhook</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Configuración del script</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Esta línea marca el inicio de frases repetidas</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Frases repetidas</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Compartir texto</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Exportar el vídeo con los subtítulos incrustados o integrados como pista aparte, o como GIF.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Insertar / quitar capítulo</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Tachar</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Haz clic para filtrar y mostrar solo los subtítulos de este fragmento.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Generar miniatura del subtítulo</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Buscar al escribir</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Mostrar resultados al escribir en el campo de búsqueda</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Mostrar hablante</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Mostrar control de traducción</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Preferencias de traducción</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Vista previa izquierda / derecha</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Vista previa arriba / abajo</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Modo edición</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Todos los subtítulos son editables; por rendimiento, desactiva el modo edición en proyectos muy largos.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Actual: modo edición. Toca el texto de una fila para editarlo.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Ir a la última fila seleccionada</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Modo vista: no se pueden editar los subtítulos directamente. Toca para pasar al modo edición.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Encontrado</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Marcas en la vista previa</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Mostrar marcas en el control deslizante de la vista previa</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Configurar Buscar y reemplazar</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Restablecer palabras clave</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Restablecer el texto de búsqueda y el de reemplazo</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>El modelo Whisper a veces escribe la misma frase muchas veces; encuentra las frases duplicadas.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Plantillas de exportación personalizadas</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Problema conocido: la tabla a veces conserva una selección antigua; bórrala aquí.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Frases duplicadas</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Crear rápido una instantánea de los subtítulos del editor</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Copia rápida</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Diarización</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Forma de onda bajo el control</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Una palabra clave que empieza por «#» busca en el texto traducido.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Las palabras que reemplazas o buscas a menudo se pueden guardar en la configuración de búsqueda y elegir desde el menú.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Las palabras clave admiten la condición O: separa las palabras con «|».</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Insertar salto de línea al editar el subtítulo</translation>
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
        <translation>Ir al campo de búsqueda</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Vista previa del medio a pantalla completa</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Combinar las filas seleccionadas</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Combinar las filas seleccionadas (también la tecla G sola)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Dividir la fila seleccionada (también la tecla P sola)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Ajustar varias filas seleccionadas (también la tecla T sola)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Confirmar (guardar) rápido en la ventana de división o ajuste</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Deshacer o rehacer los cambios de los subtítulos seleccionados</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Eliminar las filas seleccionadas</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Hacer editable la fila seleccionada</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Selecciona filas y vuelve a intentarlo</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Seleccionar todas las filas del editor</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Modificar por lotes el rango de tiempo de todas las filas (desplazar o estirar)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Avance rápido del reproductor: 5 o 30 segundos (con ⇧) atrás o adelante</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Mostrar habla</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Quitar los avisos de recuento de filas repetidas</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Ir a las siguientes frases repetidas</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Reemplazar con el diccionario en las filas coincidentes</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Reemplazar con el diccionario en todas las filas</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Cambiar la velocidad de reproducción</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Copia rápida vacía</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Puedes arrastrar aquí un archivo SRT para importarlo como instantánea.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT del portapapeles como instantánea</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Puedes mejorar los resultados SRT con GPT, copiarlos e importarlos aquí como nueva instantánea.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Haz clic para ver las filas seleccionadas en una ventana pequeña</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Mostrar solo las 5 primeras filas</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>Reemplazar filas con el SRT del portapapeles</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>Por los límites de tamaño de texto de los grandes modelos de lenguaje, puedes enviar las filas por partes y pegar aquí cada parte SRT devuelta para reemplazar las filas correspondientes.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Seleccionar el subtítulo que se reproduce en la vista previa</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Usando la instantánea por defecto</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>Abrir FCPXML automáticamente</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Tras exportar el archivo FCPXML, abrirlo directamente en Final Cut Pro.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Tamaño de subtítulos en la vista previa</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Cambiar entre vista de texto y vista de tabla</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Editor de forma de onda</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Error al cargar la forma de onda</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Generando forma de onda…</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Analizando fotogramas clave para hallar cambios de escena…</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Generando miniatura</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Mostrar en la forma de onda</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Mostrar en la fila de subtítulo</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Barra de herramientas compacta</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Establecer la pestaña abierta como panel por defecto; todos los proyectos futuros se abrirán con ella.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Usar como predeterminado</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>Importar subtítulo SRT</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Mostrar solo el texto de los subtítulos, sin códigos de tiempo ni marcas</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Puedes aplicar el ajuste rápidamente pulsando la tecla numérica correspondiente con filas seleccionadas.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Intro en este campo muestra solo las filas de ese hablante (vacía el cuadro de búsqueda para volver a ver todas las filas); Reemplazar cambia en todas las filas el hablante de la izquierda por el nombre de la derecha. Los nombres de los botones rápidos se definen con el primer botón de esta barra.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Define los nombres de hablante habituales para elegirlos rápido, separados por «;».</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Filtrado</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Regenerar</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Abrir la carpeta de miniaturas</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Barra de edición de miniaturas</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Cambio de hablante</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Generar miniaturas para todas las filas</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Antes de usar esta función, ejecuta el análisis de hablantes (diarización) para conocer los cambios de hablante.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>Exportar ejemplo HTML</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Tras generar las miniaturas, puedes referenciarlas en las plantillas de exportación mediante la ruta de miniatura de cada fila.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Ancho de extracción de miniaturas</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Tamaño de vista de miniaturas</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Posición de las miniaturas</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL Free requiere una clave API.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL personalizado requiere una clave API.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL local requiere una dirección de host.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>En la cola de ejecución; empezará automáticamente cuando termine el proyecto en curso.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Salir de la cola de ejecución</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>Iniciar el procesamiento con IA</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Preprocesar el audio del medio (con medios grandes tarda un poco)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Ver el resultado o editar los subtítulos</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Módulo CoreML usado</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>Los archivos grandes necesitan tiempo para cargar el modelo y procesarse, espera.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>Archivo de audio</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Guardar el archivo de audio extraído</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Nota guardada automáticamente</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Tiempo total de proceso</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Estado de los fragmentos de voz</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Progreso de transcripción del fragmento de voz actual</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>La prioridad alta se procesa primero</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Subiendo audio</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>Esperando resultado</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Duplicar solo el archivo del proyecto, sin sus resultados de transcripción</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>Error de correo</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Comando pyannote</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Copiar las líneas de comando Python pyannote de los proyectos seleccionados</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>WAV de pyannote</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Exportar a mano el WAV del proyecto a la carpeta WAV de pyannote</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>Sub</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Haz clic en este icono para mostrar u ocultar el tiempo en la columna.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>El vídeo importado incluye archivos de subtítulos, que se han extraído como tarea de subtítulos. Haz clic para abrirlos.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Clase</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName es una variable que toma automáticamente el título de la ventana de la app grabada.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>Ejecutando detección VAD</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>El archivo supera los 20 minutos. Cambia al modo VAD para reducir las alucinaciones en silencios largos.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Esta opción no se puede cambiar una vez iniciada la transcripción del proyecto.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Mantén pulsado este icono y arrastra las filas seleccionadas a la barra de grupos.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>No hay grupos de proyectos</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Añadir grupo de proyectos</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Mostrar todos los proyectos</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Tras seleccionar un proyecto en la lista, mantén pulsado el icono de arrastre y suéltalo sobre un grupo para moverlo allí.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Puedes desactivar por completo la barra lateral en Complementos, en la ventana de Preferencias.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Doble clic en el nombre del grupo para renombrarlo</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Sin grupo</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Mostrar preajuste del grupo</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Flotante</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Define el formato de nombre por defecto de los nuevos proyectos de transcripción en tiempo real.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Nombre automático</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>Usar los ajustes actuales de idioma y traducción del proyecto para traducir los subtítulos importados.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Error al copiar los archivos al portapapeles</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>El archivo se copió al portapapeles.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Obteniendo</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>Activar el modo VAD (detección de actividad de voz)</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Primera compilación del modelo terminada, tiempo:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Error al cortar el audio.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Error al crear el archivo temporal de combinación:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Cortar el audio del proyecto</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Información del medio</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Extrayendo subtítulos incrustados…</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Error al generar la miniatura.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>Error al generar el archivo SRT.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>Hay una exportación sin terminar. Espera a que acabe.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Exportando…</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Códec desconocido:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Error al insertar los capítulos.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Aviso de espera larga</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>La primera vez que se usa un modelo CoreML, compilarlo para este dispositivo tarda mucho (varios minutos). Los siguientes inicios son rápidos.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>Vale, esperaré</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Cancelar (CoreML se puede desactivar)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>Hay una descarga en curso, espera a que termine.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>El modelo CoreML descargado aún no está compilado. Se compilará en su primer uso.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>El módulo CoreML suele compilarse en el primer uso del modelo.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>Corregir el estado CoreML fuerza el estado del modelo a compilado.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>Corregir estado CoreML</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Marcar como compilado</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>La corrección falló; elimina el modelo descargado y descárgalo de nuevo.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Suprimir silencio inicial</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>La supresión inicial evita que aparezca texto antes de que empiece el habla.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Afinado</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Suprimir puntuación</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Suprimir la generación de puntuación (y otros tokens que no son habla) en la salida.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram destaca en la transcripción en inglés y admite diarización; los demás idiomas se admiten con su nivel Whisper.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>La transcripción con la API de Deepgram sube el audio al servicio de Deepgram; necesitas tu propia clave API.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Hilos</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Usa menos hilos si quieres seguir usando el ordenador con fluidez mientras transcribe.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>El tamaño del archivo descargado no es correcto; inténtalo de nuevo o cambia de servidor de descarga.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Prueba a cambiar el servidor de descarga de modelos en Preferencias.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Opciones extra de Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>Opciones extra de WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Para la máxima precisión de transcripción, usa Large.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Cómo elegir el motor</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Motor de transcripción</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>No hay idioma de destino configurado.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>No se permite traducir en el hilo principal.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>No hay filas seleccionadas. ¿Traducir todas las filas?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Error de traducción de Apple</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>El motor de traducción de Apple no se admite aquí como motor de traducción rápida; elige otro motor.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>El host no puede estar vacío</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Revisa la configuración de tu servicio de IA (host, clave API y modelo).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>Los mensajes están vacíos</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>No hay opción de respuesta</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>El resultado de la plantilla de mensaje está vacío.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>El contenido supera el tamaño máximo de entrada.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>Aún hay acciones LLM por lotes sin terminar; espera a que acaben.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>El número de líneas SRT devueltas no coincide con las filas de subtítulos enviadas:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>El contenido devuelto no se pudo interpretar como un documento SRT válido.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>En ese caso se recomienda el modo SRT-C para crear un subtítulo totalmente nuevo a partir del resultado.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Traducir filas</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Eres un experto en traducción del inglés al coreano. Traduce al coreano cada línea que envíe el usuario, manteniendo el sentido y el tono. Responde solo con las líneas traducidas, una línea por cada línea enviada.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Una petición a la IA por línea. Edita el prompt para indicar el idioma de destino que necesitas.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Resumen (modo texto)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Resume el texto siguiente de forma clara y concisa, conservando los puntos clave, los nombres y las cifras. Responde en el idioma del texto.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Resumir el contenido de un artículo largo</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Resumen (vista de tabla)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Haz un resumen del texto dado, con sus temas principales, puntos clave y conclusiones. Responde en el idioma del texto.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>Resumir el contenido; el resultado se guarda en la nota del proyecto.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Lectura fácil</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Inserta saltos de línea en los lugares adecuados para mejorar la legibilidad del texto siguiente. No cambies, añadas ni quites ninguna palabra.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Mejorar la legibilidad de un bloque de texto grande.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Eres un experto en lengua inglesa. Corrige los errores de ortografía y gramática de la línea siguiente sin cambiar su sentido. Responde solo con la línea corregida.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Hacer que la IA devuelva solo la línea corregida evita cualquier cambio más allá de la ortografía.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Reformular frases (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Eres un asistente de edición de subtítulos. Revisa los siguientes subtítulos SRT y reformátalos para que cada subtítulo contenga frases completas o expresiones naturales, ajustando los códigos de tiempo. Responde solo con SRT válido.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Enviar todo el contenido de los subtítulos en SRT y dejar que la IA reformule las frases; con el resultado se crea una nueva instantánea.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Traducir varias líneas a la vez (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Te daré subtítulos en formato SRT estándar. Traduce al coreano el texto de cada subtítulo, sin cambiar los números, los códigos de tiempo ni el número de subtítulos. Responde solo con SRT válido.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Enviar las líneas seleccionadas en SRT para que la IA las traduzca con su contexto; las traducciones se devuelven fila por fila.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Diarización (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Lee el siguiente texto de subtítulos en formato SRT e identifica a los hablantes por el contexto. Empieza el texto de cada subtítulo con el nombre de su hablante seguido de dos puntos, sin cambiar los números ni los códigos de tiempo. Responde solo con SRT válido.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>Enviar el contenido en SRT y dejar que la IA asigne automáticamente los hablantes según el contexto de la conversación.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Traductor (modo texto)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Traducir el texto y ponerlo en el panel derecho.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Eres un experto en traducción del inglés al japonés. Traduce el texto siguiente al japonés conservando sus párrafos. Responde solo con la traducción.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Ejemplo de entrada del usuario</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Este es un fragmento de texto tipo subtítulo exportado de la transcripción de un vídeo. Procésalo como pide el usuario a continuación.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Puedes escribir a mano texto para procesar, como palabras clave, nombres o instrucciones extra, antes de ejecutar este rol.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Error al inicializar la configuración de IA</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Dispositivo no apto</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence no activado</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Modelo no preparado</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Motivo desconocido</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Grabar la pantalla y el audio de las apps requiere el permiso de grabación de pantalla. ¿Abrir la configuración del sistema para permitirlo?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>Vale, ir a la configuración</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>No se puede obtener el contenido disponible de la pantalla. Revisa el permiso de grabación de pantalla.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>No se puede añadir el escritor de audio</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>No se pudo empezar a escribir en AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>La grabación no se admite en modo edición; el modo edición se ha desactivado.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Saldo de Deepgram</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>No se puede obtener el proyecto de Deepgram; revisa tu clave API.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>La transcripción en stream de Deepgram requiere antes la clave API de Deepgram.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>No se puede añadir el escritor de vídeo</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Elegir la ventana principal de la app que se grabará</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Elige una ventana si la app tiene varias:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Actualizar las ventanas disponibles de las apps</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Elige una pantalla al grabar la pantalla.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Activa primero OpenAI Realtime API con el botón de ajustes.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>La última prueba del servicio en tiempo real falló: %1
Revisa su dirección y su clave en la ventana de prueba que se abre ahora y conéctate allí una vez; después vuelve a empezar.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>Deteniendo el stream, espera</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Procesar</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Todas las apps</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>La app no se está ejecutando; haz clic para abrirla</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>No se pudo iniciar el programa: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>No se encontró ningún micrófono.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>No se puede configurar la unidad de micrófono</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>No se puede inicializar el conversor</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Selecciona una fila en el editor para probar.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Elige un tipo de notificación.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Introduce primero palabras clave para probar.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Ninguna palabra clave coincide</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Introduce una dirección de destino</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Error al inicializar el modelo</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>Prueba de OpenAI Realtime API</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Conexión correcta, ya puedes chatear</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Servidor activo</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>¿Reemplazar el prompt del sistema actual por el prompt por defecto?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>La OpenAI Realtime API actual es una versión preliminar y puede cambiar en cualquier momento; se factura según el audio enviado y recibido.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Enviar texto</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Enviar demo de voz A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Enviar demo de voz B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Detección de silencio</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Elige primero una carpeta para vigilar.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Formato de ejemplo</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Pega el resultado de pyannote en el cuadro de texto de abajo y aplícalo para asignar los hablantes.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>Tras colocar pyannote.py, edítalo para poner tu token de acceso de Hugging Face.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Si activas la exportación automática de WAV para todos los proyectos, los resultados se recogen automáticamente en cuanto el script los escribe en la carpeta.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Ejecuta a mano en la carpeta el comando de abajo</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>El menú contextual de la lista de proyectos también permite exportar los WAV y copiar este comando para los proyectos seleccionados.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Hablantes</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Descargar el script pyannote.py en la carpeta</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote necesita un formato de audio propio (WAV mono de 16 kHz); Quillon lo exporta a la carpeta de abajo.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Carpeta de exportación automática de WAV</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Guía de integración de pyannote</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio es un kit de diarización escrito en Python; detecta quién habla y cuándo.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>El primer uso requiere algunos pasos que llevan unos minutos.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>Estrategia de exportación WAV</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Cada proyecto</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Elige según lo que necesites: si solo algunos proyectos necesitan hablantes, elige manual y expórtalos desde el menú contextual de la lista de proyectos.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Puedes copiar los resultados de pyannote de la salida de la línea de comandos y pegarlos en el editor para asignar los hablantes.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Los umbrales más bajos se acercan al silencio total, ya que solo las partes más bajas cuentan como silencio; súbelo en grabaciones ruidosas.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Cuánto debe durar un silencio para que la detección lo considere silencio.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Reconocimiento completado. Usa el renombrado de hablantes por lotes para darles sus nombres reales.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Reducir ruido</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Forma de onda arrastrable</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Alinear automáticamente el inicio y el fin óptimos del subtítulo con el habla de la forma de onda.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>¿Estimar automáticamente el inicio y el fin de cada subtítulo a partir de la forma de onda? Haz antes una copia; los tiempos de todas las filas cambian.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Alinear con la forma de onda</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Fuera del área de subtítulos</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Alineación automática por lotes completada</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Extender al anterior</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Extender al siguiente</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Detección de cambios de escena</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>Avanzar 0,1 segundos</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>Retroceder 0,1 segundos</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Un umbral más alto hace que solo los cambios de imagen importantes se detecten como cambios de escena.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Alineación automática</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>No hay un nivel de ruido de fondo detectable; se omitió el proceso.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Quitar la energía del sonido de fondo</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Si un vídeo tiene música de fondo continua, su energía oculta el habla en la forma de onda; quítala para ver el habla con más claridad.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Recargar la forma de onda</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Restaurar los datos de energía de audio originales</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Haz clic en un bloque de subtítulo de la forma de onda para seleccionarlo; arrastra sus bordes para cambiar sus tiempos de inicio y fin.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Cambia entre bloques de subtítulo con los atajos: ⌥← y ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Cambia el nivel de zoom de la forma de onda con los atajos: − y =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Si el audio tiene ruido de fondo continuo, puedes quitar la energía del sonido de fondo para ver el habla con más claridad.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Ajustar la velocidad del desplazamiento horizontal con la rueda del ratón</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Desplazamiento horizontal</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Resultado de la prueba</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Configuración de la plantilla de exportación</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>La etiqueta multiple debe llamarse con un argumento numérico.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Duración del medio en milisegundos</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Duración del medio en segundos</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>Generar 32 caracteres aleatorios</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Variables</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Funciones</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>El objeto de subtítulo «st» debe estar dentro de un bucle sobre los subtítulos.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Texto traducido</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Inicio del rango en milisegundos</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Inicio del rango en segundos</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Fin del rango en milisegundos, o en segundos (t1s) y segundos con decimales (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Duración del rango en milisegundos; tds en segundos (&gt;=0), tds1 en segundos (&gt;=1), tdss en segundos con decimales</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Número de índice desde 0, o desde 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Nombre en el menú contextual</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Prueba de exportación a archivo</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Guardado</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>La pestaña actual mostrará el resultado de prueba de la plantilla</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>El argumento de msFormat debe ser una cadena como «%02d:%02d:%02d,%03d».</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Formatear milisegundos como cadena propia: horas, minutos, segundos y milisegundos (fotogramas en msFormat2).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a debe ir entre &quot;&quot;; genera letras mayúsculas / minúsculas y dígitos en los grupos de la longitud indicada.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Prueba de exportación al portapapeles</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Esto es una demo; no significa que el script se ejecute siempre sobre las filas seleccionadas.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Fotogramas por segundo del vídeo</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Cargar el ejemplo reemplazará el texto actual de la plantilla. ¿Continuar?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>Vale, cargar ejemplo</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>Usar codificación segura para URL, para escapar texto en direcciones web</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Algunas plantillas ponen los valores entre comillas dobles (CSV, JSON, XML); escapa el texto para que las comillas y los caracteres especiales sigan siendo válidos.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Procesador de filas por lotes</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Cargar el ejemplo reemplazará el texto actual del script. ¿Continuar?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>El procesador por lotes necesita al menos una instantánea además de los subtítulos actuales; crea primero una instantánea.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>¿Procesar las filas de subtítulos con este JavaScript?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Funciones de retorno</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Envía cada fila de subtítulo completa a esta función, una a una</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Se llama una vez cuando se han procesado todas las filas</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Inicio / fin del rango de tiempo del subtítulo</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Cadena con el contenido de la fila transcrita</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Volver a escribir la nota en la columna de notas del editor de subtítulos</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Array de cadenas con las palabras del subtítulo</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Array de cadenas con las frases del subtítulo</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Con true, se muestra una marca de corrección en la fila</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Con true, se muestra una marca de cambio en la fila</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Incluye por defecto la biblioteca lodash.js; más información en lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>El procesamiento por script es un complemento; actívalo en Preferencias &gt; Complemento.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>Ejecutar un script cambia los subtítulos. Crea antes una instantánea (botón Instantánea): una ejecución necesita una para poder volver atrás.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Filas añadidas</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Mostrar / ocultar consejos del editor de scripts</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>Exportar con una plantilla FCPXML requiere la velocidad de fotogramas; revisa los fps de la plantilla antes de usarla.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Subtítulos seleccionados</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Ajuste por longitud</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Añadir n.º de línea</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Recortar primero</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Marcar filas con palabra clave</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Reemplazar una cadena para corregir frases, o quitarla si no se da reemplazo</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Procesar datos reales</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Procesar de verdad las filas de subtítulos del editor; antes se crea una instantánea.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Dividir por lenguaje natural</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Funciones de biblioteca comunes que todos los procesadores pueden llamar</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Nombre del menú</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Guardar resultado de la prueba</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>Resultado del procesador JavaScript</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Mayúscula inicial en el subtítulo</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>Conexión HTTP con otro servicio LLM</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Eliminar filas de efectos de sonido</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Eliminar fila</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Reemplazar cadena especial</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Reemplazar el salto de línea por 
, escape de saltos para formatos de una línea</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Dividir entre 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: redondear hacia abajo a entero, 0: redondear hacia arriba, &gt;0: redondear a ese número de decimales</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Inicio del rango en segundos con decimales</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>Las etiquetas se escriben entre {% palabra clave %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Usar el fin del último segmento SRT como duración</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Convertir fotogramas en rango de tiempo con la velocidad de fotogramas dada</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Se llama antes de la función processFinish, con todas las filas</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Combinar fila tras la puntuación</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 es el contenido traducido; textWithTranslate es el original y la traducción unidos por un salto de línea.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Solo traducción</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Original + traducción</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Nombre de archivo por defecto</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Nombre por defecto personalizado del archivo exportado</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Si se deja vacío, se usa por defecto el nombre del proyecto, por ejemplo</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Si el nombre del menú está vacío, la plantilla no aparecerá en los menús de exportación.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>La exportación a PDF y DOCX solo es posible con las plantillas integradas.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Genera primero las miniaturas y después crea la página de miniaturas.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Como traducción</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Añadir rápido</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Reemplazar por</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Usa una instantánea para hacer copia de los resultados de transcripción antes de aplicar un diccionario, para poder compararlos o restaurarlos.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>El grupo por defecto no se puede renombrar</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Definir el nombre del grupo actual</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Importar un diccionario desde un archivo TSV al grupo actual (también se aceptan archivos CSV).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Exportar el diccionario filtrado a un archivo TSV. Para exportar solo algunas entradas, selecciónalas y usa el menú contextual.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Añadir fila</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Buscar en el diccionario</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Reemplazar palabra clave con el diccionario</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Solo palabra completa</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Tras cada reemplazo correcto aparece un marcador en la fila; haz clic en él para ver qué se reemplazó.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>Para reemplazos en inglés conviene elegir la opción de palabra completa, para no reemplazar partes de palabras más largas.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Los grupos de diccionarios pueden tener nombres propios: cambia primero al grupo y luego elige Renombrar en su menú.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Forma de uso</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Activa la traducción automática en el modo de automatización del proyecto; el diccionario de traducción se aplica a cada fila traducida.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Activa el diccionario en el modo de automatización del proyecto; el diccionario se aplica a cada fila transcrita.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Tras la transcripción, usa el diccionario desde el menú contextual del editor de subtítulos o con el atajo ⌘Y.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Corrección del texto transcrito</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Si la transcripción reconoce mal ciertas palabras a menudo, añádelas al diccionario con su ortografía correcta.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Los nombres de personajes, habilidades o lugares frecuentes en una serie son buenas entradas de diccionario.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Usar como diccionario de traducción</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Las traducciones frecuentes se pueden añadir al diccionario como traducciones; las filas coincidentes las reciben sin llamar a un motor de traducción.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Puedes añadir traducciones rápido al diccionario seleccionando filas en el editor y eligiendo Añadir rápido.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Exportar selección</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Mover las filas seleccionadas a</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Puedes preguntar a ChatGPT cómo escribir las expresiones regulares de reemplazo necesarias.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Usa ⌘Y para aplicar el diccionario por defecto a las filas seleccionadas, o ⌘⇧Y a todas las filas.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>El menú contextual del editor de diccionarios ofrece duplicar, exportar y mover las entradas seleccionadas.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Importar y exportar</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>Puedes usar la importación y la exportación para hacer copia de tus diccionarios o compartirlos.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Puedes editar las entradas en una hoja de cálculo con el archivo TSV exportado y luego volver a importarlo.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>En una hoja de cálculo solo hace falta rellenar las columnas de palabra clave y reemplazo; las demás pueden quedar vacías.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Añadir rápido al diccionario las filas seleccionadas</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Mostrar traducción</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>Buscar en los subtítulos marcados</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Borrar el historial de palabras clave</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Historial de búsqueda</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Abrir en el editor</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Descargar clip de audio</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Si seleccionas varias filas, los clips de audio se unen en un solo archivo.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Configuración de búsqueda</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Configura las palabras clave de búsqueda y reemplazo habituales, una por línea.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Formato de búsqueda: xxxx|yyyy; formato de reemplazo: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Regla de la condición O: separa las palabras con «|».</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Solo el grupo seleccionado</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Corte de medios</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Puedes afinar el rango de corte de cada clip antes de exportarlo.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>El formato del rango es incorrecto; revisa los tiempos de inicio y fin.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Inicializando medio…</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Generando forma de onda del audio</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Extrayendo el audio del medio</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Aún no has configurado una carpeta de salida. Elige una primero.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Abrir carpeta de salida</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Mostrar opciones manuales de QuickCut</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Configura primero la carpeta de salida de QuickCut.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>El último punto de corte es un punto virtual al final del medio; no se puede cambiar.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Abrir el archivo multimedia que se va a procesar</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Mostrar el medio de origen en el gestor de archivos</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Insertar punto de corte en la posición actual</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Cambiar entre bordes de segmento</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Abrir la carpeta de este medio en la carpeta de salida</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>El proyecto tiene fragmentos ya procesados; sus puntos de corte no se pueden cambiar.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Guardar la configuración de fragmentos en el proyecto; si se vuelve a transcribir, solo se usan los fragmentos marcados.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Guardar estrategia de fragmentos</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Los fragmentos sin marcar se ignoran al exportar o transcribir.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Marcar todos</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Exportar fragmento ya</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Exportar audio del fragmento ya</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Enviar fragmento a transcripción ahora</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Cortar en el fotograma actual</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Liberar el fragmento seleccionado</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Seleccionar o deseleccionar el fotograma actual</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Mover el punto de corte seleccionado a la posición actual</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Cambiar rápido el zoom de la onda 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Cambiar el zoom de la onda</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Redibujar la forma de onda con el nivel de zoom</translation>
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
        <translation>Mover el punto de corte seleccionado 0,1 o 5 segundos</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Ir al segmento anterior o siguiente</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Deshacer cambio del punto de corte</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Rehacer cambio del punto de corte</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Eliminar el punto de corte seleccionado</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Cambiar de fragmento</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Marcar o desmarcar</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Reproducir o detener el reproductor</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Abrir un archivo multimedia nuevo</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Corte automático con el panel de detección de silencio</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Borrar todos los puntos de corte</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Mostrar esta ayuda de teclado</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>El punto de corte se arrastra desde su bandera</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Códec de vídeo</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Códec de audio</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Quitar todos los puntos de corte</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Redibujar la forma de onda con el zoom actual</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Rayado</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>Guía de QuickCut</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Configura primero la carpeta de salida.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Todos los archivos divididos se guardarán en la carpeta de salida.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>Los segmentos de voz y de fondo se encuentran por detección de silencio; ajusta los puntos de corte según necesites.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Si desmarcas la página de bienvenida, la próxima vez se abrirá directamente el selector de archivos.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Crea una carpeta nueva como carpeta de salida.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Si quieres un QuickCut más potente, envíanos tus ideas por correo.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Cuando grabas un audio largo, QuickCut lo corta en fragmentos en los silencios.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Los fragmentos que no necesites se pueden desmarcar y omitir.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>También sirve para recortar rápido las partes clave de un vídeo.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Mostrar página de bienvenida</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Abrir directamente el selector de archivos</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Sacar fragmentos</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Cortar y sacar solo los fragmentos marcados</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Sacar y combinar fragmentos</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Sacar los fragmentos marcados y combinarlos en un archivo</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Enviar marcados a transcripción</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Cortar los fragmentos marcados en archivos y añadirlos como proyectos nuevos</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Estrategia de fragmentos a Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Enviar el medio completo a Whisper como un proyecto con la estrategia de fragmentos</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>No se pudo crear la carpeta del medio en la carpeta de salida</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Corte automático de segmentos por VAD</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>Los puntos de corte del vídeo no se pueden editar en el estado actual.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Exportación de vídeo</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Caja exterior</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Probar con un clip corto</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Duración completa</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>Los subtítulos pueden mostrarse arriba del vídeo y la traducción abajo, o al revés.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Arriba / abajo</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Con la disposición arriba / abajo, elige una disposición que muestre el original y la traducción.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>¿Reemplazar el texto ASS actual?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>Error en el formato de estilo SRT</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Esta línea de estilo tiene muy pocos campos para editarla aquí; se deja tal cual. Corrígela en el cuadro de texto (se necesitan los campos hasta MarginV).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>Máx. caracteres por línea CJK</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>Con subtítulos ASS en idiomas CJK (chino, japonés, coreano), las líneas no se cortan en los espacios; define el máximo de caracteres por línea para que las líneas largas se corten.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>Al incrustar subtítulos SRT con caracteres CJK, elige una fuente que los contenga o se verán como cuadros.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Integrar archivo</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Incrustar</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>Para los subtítulos integrados necesitas un reproductor que admita pistas de subtítulos (por ejemplo VLC o IINA) y activar la pista.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Integrar los capítulos en el vídeo de salida, si el proyecto tiene una lista de capítulos.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Sin subtítulos</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Estilo de fuente</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Estilo de borde</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Contorno + sombra</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Caja opaca</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Color principal</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Margen vertical</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Al incrustar en formato ASS, las fuentes, colores y posiciones finales salen de los estilos ASS; edítalos con el botón de estilo.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>Es el nombre de idioma que muestra el menú de pistas de subtítulos del reproductor.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>El aspecto de los subtítulos SRT depende del reproductor; usa ASS para controlar por completo fuentes y colores.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Subir o bajar el volumen del vídeo; 1.0 mantiene el volumen original.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>La escala de fuente es un parámetro de la vista previa que escala la fuente de los subtítulos según el tamaño del vídeo.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Quitar de la cola de descargas</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Pausar la descarga</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>No se puede obtener el ID de la lista de reproducción</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Prefijo de selección automática</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Elegir automáticamente el formato que corresponda a esta palabra clave de prefijo para cada vídeo de la lista (por ejemplo, «mp4» o «720p»).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Descargar selección</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Obtener</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Extraer audio</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Copiar título</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Copiar metadatos</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Expandir / contraer</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>La descripción del vídeo se muestra en unas pocas líneas como máximo; expándela para leerla entera.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>Abrir URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Ajustes de traducción rápida</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Visor de listas de reproducción</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Cada grupo de proyectos puede tener sus propias carpetas de descarga de primer nivel.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Crear instantánea</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Combinar repeticiones</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>Correo al empezar</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Enviar también un correo cuando empiece la transcripción de un proyecto</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Vigilancia de carpetas</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Vigilar los archivos nuevos de una carpeta y crear automáticamente un proyecto y transcribirlo.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Vigilar una carpeta sincronizada para añadir archivos de otros dispositivos, como notas de voz del móvil.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Combinar con la automatización para enviar por correo los resultados de transcripción terminados.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Al añadir un archivo se mostrará una notificación.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Detectar automáticamente cuándo se repite muchas veces la misma frase (una alucinación del modelo) y volver a transcribir ese rango.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Si la nueva transcripción automática se interrumpe, puedes volver a ejecutarla desde el editor.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Puedes vigilar una carpeta de Obsidian y exportar allí las transcripciones como notas con una plantilla predefinida.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Añadir una carpeta vigilada</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Salida predefinida</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Ubicación del archivo</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>Los archivos exportados se crean en la misma ubicación que el archivo multimedia, con el mismo nombre.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Cuando termina la transcripción, la app ejecuta automáticamente, en orden, los pasos activados aquí.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Introduce las direcciones de correo de destino; separa varias con «,».</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Puedes modificar el prompt correspondiente, pero mantén su formato de salida para poder usar los resultados.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Copiar el audio extraído</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Copiar el archivo de audio usado para la transcripción a la carpeta de exportación.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>Acerca de la automatización</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Aún hay tareas TTS en curso; inténtalo más tarde.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Generar archivos de voz de las líneas seleccionadas. Por ahora las voces en inglés funcionan mejor; la voz puede reemplazar el audio del proyecto.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>El modelo de generación de voz (Kokoro) aún no se ha descargado. Descárgalo primero en las preferencias de modelos.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Unir los subtítulos seleccionados en un único archivo de voz continuo.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Ajustar los segmentos de audio a los tiempos de los subtítulos originales, rellenando cada uno con silencio.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Generar primero la voz con una estrategia de relleno y luego reemplazar con ella el audio del archivo multimedia.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Sencillo</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Recortando…</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Error al reemplazar el audio del archivo multimedia</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Error al recortar el archivo multimedia</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Error al reemplazar el audio del archivo recortado</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>El nombre de la instantánea no puede estar vacío</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>En uso</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Renombrar instantáneas</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Edición terminada</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>Importar SRT como instantánea</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Instantánea creada a partir de</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Crear instantánea vacía</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Crear una instantánea vacía y reiniciar en ella la transcripción de un proyecto en directo.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Alargar en milisegundos</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Reformateo terminado</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Normalmente se refiere a reformatear el texto de un segmento en una frase por línea.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Usa el menú contextual del editor de subtítulos en la fila donde empieza un capítulo para insertarlo o quitarlo.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Añadir capítulos de demo</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Haz clic en el botón de abajo para probar a añadir una lista de capítulos al azar.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Guardado automático</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Con una sola línea seleccionada, los cambios se guardan automáticamente mientras escribes.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Segmento con traducción</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Segmento invertido</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Abajo está la plantilla de renderizado que usa ahora el modo texto.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Al confirmar, la transcripción sobrescribirá el texto actual. ¿Continuar?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Plantilla personalizada del modo texto</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Modo texto por defecto</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Cambiar canal de audio</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Retardo de subtítulos</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Sin retardo</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Ocultar el nombre del hablante</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>El formato de subtítulos ASS permite mostrar fácilmente el original y la traducción con sus propios estilos.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Añadir un fondo de vídeo negro a los proyectos solo de audio, para previsualizar los subtítulos sobre él.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Esta opción decide el formato de subtítulos de la vista previa: SRT sigue los valores del reproductor, ASS usa los estilos definidos aquí.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Disposición personalizada</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Original sobre la traducción</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Traducción sobre el original</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>En la mayoría de los casos se recomienda la traducción sobre el original, porque el público lee primero la traducción.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>El interlineado solo afecta a la vista previa del vídeo, no a los archivos exportados.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Mostrar la vista previa del vídeo en una ventana flotante aparte</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Tamaño máximo de ventana (doble clic)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Salir de la ventana flotante</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Minivista previa</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Para previsualizar a pantalla completa, haz doble clic en el vídeo.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Tipo host local: se envía como JSON POST al host, por ejemplo:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Devuelve</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Clave API gratuita de DeepL</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Puedes conseguir una clave API gratuita en la web de DeepL; traduce hasta 500.000 caracteres al mes.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Peticiones API simultáneas</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Pausa</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Más hilos aumentan la velocidad, pero la API gratuita puede rechazar demasiadas peticiones a la vez.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>Probar DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>La respuesta está vacía</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Prueba completada</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Ocultar la fila de origen solo oculta la columna en el editor; el texto se conserva.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Traducir a</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Más hilos aceleran la traducción, pero pueden alcanzar el límite de peticiones del servicio.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Probar Google Translate</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Probar Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Punto de conexión</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Clave de suscripción</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Región de suscripción</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Filtrar filas traducidas o sin traducir</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Cambiar el orden de los subtítulos de la vista previa: traducción u original primero</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>De pago</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Clave API de pago de DeepL</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>La guía de traducción está en la ayuda en línea:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>No hay proyecto reciente</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>El proyecto reciente no tiene filas transcritas</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Organización</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>El resultado de la plantilla está vacío</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Fragmentos de código</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Subtítulos completos</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Eres un traductor inglés-coreano. Traduce al coreano la línea del usuario. Responde solo con la traducción.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Eres un experto en traducción del inglés al coreano. Traduce al coreano cada una de las líneas siguientes y responde con exactamente una línea traducida por cada línea, en el mismo orden:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>El contenido que hay que traducir:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>Host oficial de ChatGPT; no hace falta con el servicio de OpenAI por defecto.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Puede quedar vacío si tu servicio LLM no necesita clave.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Puede quedar vacío; aparece en el selector de motor del editor de subtítulos.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Valores altos como 0,8 hacen la salida más aleatoria, y valores bajos como 0,2 la hacen más centrada y determinista.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Pausa entre peticiones por lotes, en segundos</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>Guardar la respuesta del servicio LLM en esta columna</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Renderizado de instrucciones</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Escribe el nombre de modelo correcto según la documentación de tu proveedor.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Al usar la API de traducción, mirar primero el diccionario de traducción; las filas coincidentes reciben la traducción del diccionario.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Actualiza macOS a la versión 15.0 o posterior.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>La traducción no está disponible</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>La traducción es compatible, pero no está instalada</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>La traducción está instalada</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Instalar traducción</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Idioma de origen</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Idioma de destino</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Texto de prueba</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Probar la traducción de Apple</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Traducir en cuanto se escriba cada línea de transcripción.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Campo de traducción</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Se recomienda la traducción multilingüe integrada de Apple, que funciona en el dispositivo y no necesita clave.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Invertir origen / traducción</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>En algunos servicios de IA compatibles con la API de ChatGPT, el host no tiene la ruta /v1; activa esto para quitarla.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Los ejemplos dan los parámetros básicos de conexión de servicios comunes; después añade tu propia clave.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Permitir otra vez</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Según los ajustes del motor de traducción GPT elegido, las instrucciones se envían una sola vez para esta ventana de proyecto.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Enviar las instrucciones una sola vez</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Cada vez que se abre una ventana de proyecto, las instrucciones solo van con la primera petición, lo que ahorra tokens.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>En la mayoría de los casos no hace falta activar esta opción. Es para servicios que conservan el contexto de la conversación entre peticiones.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Al traducir con grandes modelos de lenguaje (LLM), las instrucciones indican al modelo su papel y el idioma de destino; se procesan como plantilla.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Campo original</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Para quitar de la respuesta el contenido de razonamiento, como los tramos entre etiquetas &lt;think&gt;, activa también esto.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Si usas un modelo local de Ollama, su nombre debe empezar por la familia del modelo, por ejemplo «llama3.3».</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Traducir todas las filas de la tabla</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Traducir las filas seleccionadas de la tabla</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Traducir desde</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Más rápido, con traducción en ambos sentidos.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Ajustes de traducción</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Motor de traducción</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Desactivar traducción</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>Los ajustes de traducción rápida son independientes de los del proyecto.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>Chat LLM</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Tamaño del cuadro de entrada</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Máx. tokens enviados</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Exportar rol</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Editar los detalles del rol actual</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>Guía de configuración LLM en GitHub:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>Conexiones LLM</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>Un rol de IA se invoca desde las acciones del editor de subtítulos, con las filas seleccionadas o con todo el proyecto.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>p. ej., resumir el contenido de las filas seleccionadas</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Prueba de chat</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Mostrar el resultado en una ventana emergente</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Enviar a la IA todo el contenido del modo texto como información, con la plantilla del modo texto.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Resumen del modo texto</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Guardar el resultado de la IA en el cuadro de traducción del modo texto.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Casi nunca hace falta cambiar el contenido de la plantilla; las instrucciones suelen bastar.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>Define la configuración de IA de la lista de acciones; los roles se ejecutan con esta conexión y este modelo.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Abrir este proyecto en el editor normal</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>Las plantillas importadas, como las de traducción multilingüe, se pueden adaptar a tus idiomas en las instrucciones.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Si el proyecto abierto no tiene hablantes asignados, puedes escribir hablantes de ejemplo para probar la plantilla.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Si has afinado la plantilla, pulsa este candado para que no se reemplace.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Importar desde archivo</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Reformatear el contenido del modo texto</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Resumen del contenido de la vista de tabla</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Traducir filas de la tabla</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Traducir el contenido de la vista de texto</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Editar el texto de la transcripción de origen cambia las filas automáticamente; crea primero una instantánea.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Escribir hablantes de ejemplo</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Si indicas en las instrucciones que la IA devuelva SRT, el resultado se puede volver a escribir en las filas.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>La diferencia entre SRT y SRT1: el resultado reemplaza el texto original (SRT) o la traducción (SRT1).</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Añadir a la nota del proyecto</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Una vez activada, la acción aparece en la lista de acciones del inspector.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Si cada segmento del archivo SRT empieza con un formato como «Hablante:», los hablantes se toman de ahí.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>Se creará un subtítulo totalmente nuevo a partir del SRT devuelto, como nueva instantánea.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Todas las filas una a una</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Todas las filas como SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Filas seleccionadas una a una</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Filas seleccionadas como SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Reformular frases</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Traducir varias líneas a la vez</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Diarización según el contexto</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>Los parámetros clave de esta plantilla están bloqueados. Si quieres cambiarlos, duplica antes el rol.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Guardar el resultado en la nota del proyecto</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Entrada del usuario</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Admite servicios de IA compatibles con el protocolo de ChatGPT, Ollama y el modelo del dispositivo.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>El resultado se mostrará en una ventana emergente</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Probar con la configuración actual</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>En modo LLM no hay límite de tokens por petición y el contenido se envía entero; los proyectos largos pueden superar el contexto del modelo.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Prototipo</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Configurar el permiso del sistema para capturar audio</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Las palabras clave se separan con «;».</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Reducir el tamaño de la grabación de pantalla para ahorrar disco y CPU.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Por rendimiento, la vista previa se muestra con pocos fotogramas por segundo.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>La alta calidad necesita más espacio en disco</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Conectando con Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Puedes usar tu iPhone como dispositivo de grabación para captar audio mediante Continuidad.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Bloquear ancho</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Bloquear el ancho actual del panel de propiedades en una ventana estrecha.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>Para captar el audio del sistema, como el de apps de videollamada, se necesita el permiso de grabación de pantalla.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>Para acceder al micrófono, macOS pide permiso; concédelo en los ajustes de privacidad.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Micrófono por defecto</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>Solo audio de app usa otro permiso del sistema para captar el audio de las apps sin la pantalla.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Transcribir juntos el audio de la app y el del micrófono local.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Al grabar la pantalla, se ocultan el cursor y los clics.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Ocultar cursor</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Motor de transcripción en tiempo real</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Grabar pantalla</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Vigilar palabras clave</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>No se puede mostrar vídeo sin OpenGL.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Calidad de vídeo</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Fuente de texto a vigilar</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Probar la vigilancia</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Transcripción</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Antes de probar esta función, abre el editor completo de transcripción en tiempo real del proyecto.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Tras definir las palabras clave, selecciona una línea en el editor y prueba si coincide.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>Acerca de la entrada del micrófono</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>Acerca del modo solo audio</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>La app indicada originalmente para grabar en este proyecto no está disponible:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Ocultar sombras de ventana</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Combinar los audios seleccionados (2+) en un archivo</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Mantener la ventana del proyecto de stream sobre las demás ventanas</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Error al obtener la duración del archivo de audio</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Cambiar a ventana pequeña</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Grabar solo audio, sin transcripción</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Mostrar / ocultar la barra de opciones de stream</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Ventana flotante</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Porcentaje de transparencia</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Solo traducción</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Fondo personalizado</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Color del texto traducido</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>Los archivos que se combinan deben ser todos vídeos o todos audios.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>El último texto transcrito se muestra arriba</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Tamaño de la traducción</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Beis suave</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Noche dorada (oscuro)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Brillo en sombra (oscuro)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Máquina de escribir</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Bajo el agua (oscuro)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Máquina de escribir (oscuro)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Elegancia oscura</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Noche sencilla</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Claridad luminosa</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Neutro suave</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Armonía pastel</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Elegancia suave</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Sencillez suave</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Sencillez discreta</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>No se puede abrir el archivo de estado actual</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Convertir en proyecto</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Ver texto</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Para personalizar el formato del texto exportado, edita la plantilla del modo texto del proyecto.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Ver subtítulos</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Desplazamiento automático arriba</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Por defecto, la vista se desplaza sola y centra la última línea; activa esto para mantener la última línea arriba.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Con la ventana activa, puedes pulsar la barra espaciadora para pausar o reanudar el desplazamiento automático.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>El desplazamiento automático está desactivado; haz clic para reactivarlo</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Se acopla temporalmente a la barra de menús y muestra allí la última línea.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>Consejos del módulo CoreML</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Primera compilación</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>Eliminar los archivos del modelo descargado, si se ha descargado</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>Módulo CoreML</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Activar la traducción integrada de Whisper al inglés</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>El prompt es un parámetro extra para el modelo: palabras, nombres y estilo que debe seguir la transcripción.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Corregir</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Si hay un problema de compilación, pulsa Corregir para restablecer el estado de CoreML.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Tamaño del haz</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Si has entrenado o afinado un modelo Whisper, añade aquí su archivo.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Filtrar / recargar</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>En escenas de diálogo, prueba un prompt como este para que la frase de cada hablante empiece con guion:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Si la salida sale en chino tradicional, puedes poner un prompt en chino simplificado como este:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Menciona en el prompt nombres de PNJ como Zerthimon, Vlaakith y Mordenkainen para que el modelo los escriba bien:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Parámetros del modelo Whisper: contexto máximo</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Parámetros del modelo Whisper: tamaño del haz</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Parámetros del modelo Whisper: umbral de entropía</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Parámetros del modelo Whisper: temperatura</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Los errores habituales de transcripción, como nombres, lugares y términos, se corrigen con el diccionario.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Transcribir a inglés</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Esta función aprovecha la capacidad integrada del modelo Whisper de traducir el habla al inglés mientras transcribe.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Modelos Whisper afinados por la comunidad en Hugging Face, para idiomas o ámbitos concretos.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>Para la mayoría de los proyectos se recomienda el modelo estándar.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Mostrar idioma detectado</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>Con el motor whisper.cpp y la detección automática de idioma, mostrar el idioma detectado de cada línea.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropía</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Ajustes de idioma</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Activar traducción</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Modelos de Apple</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Modelos del motor Whisper.cpp</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Reproducir archivos de audio ya preprocesados (sin ruido o con pista elegida).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Antes de transcribir, el audio se convierte a WAV mono de 16 kHz; el preprocesamiento también puede quitar ruido o elegir y combinar pistas.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>Acerca del preprocesamiento</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Combinar pistas</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Activar idioma secundario</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Solo admite habla que contenga inglés y el idioma elegido.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>Para obtener resultados más fiables y mejor rendimiento, se recomienda elegir expresamente el idioma hablado.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Atención: no actives la detección automática de idioma con modelos solo en inglés.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Los modelos grandes pueden consumir muchos recursos en tiempo real; elige un modelo Small o Base si los subtítulos se retrasan.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>En la transcripción en tiempo real se recomienda elegir el idioma en lugar de la detección automática.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Detectando</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Detectar ahora</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>La diferencia con el modo automático: esta opción detecta el idioma una vez antes de transcribir, el modo automático lo detecta en cada fragmento.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Multilingüe</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Si el audio contiene varios idiomas, se recomienda esta opción con un modelo multilingüe.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Si el audio contiene varios idiomas, cada línea se transcribe en el idioma hablado.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Elegir un modelo de streaming</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Elegir un idioma de streaming</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Detectar idioma automáticamente</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Salto de línea al cambiar de idioma</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Con whisper.cpp o la transcripción en tiempo real de Apple en idioma automático, empezar una línea nueva cuando cambia el idioma.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>No decodificado</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Introduce un número.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>El tamaño del haz es -1 para decodificación voraz, o al menos 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>El contexto es de 0 o más tokens.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>Aceleración por GPU</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>En dispositivos con Apple silicon se recomienda activar la aceleración por GPU; es mucho más rápida.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Si la salida sale en chino simplificado, puedes poner un prompt en chino tradicional como este:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>Activar VAD reduce las alucinaciones del modelo en la mayoría de las grabaciones con silencios largos o ruido de fondo.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>Es una función heredada. Desde la v1.1, whisper.cpp divide el audio por detección de actividad de voz por sí mismo.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Plantilla de parámetros de Whisper: los parámetros por defecto sirven para la mayoría de los proyectos; las demás plantillas ajustan la decodificación a su fin.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Corte</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Nuevo segmento</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Sin ajuste</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>Formato de subtítulos de la BBC: 37 caracteres como máximo por línea.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Define la longitud máxima en caracteres de la fila; las filas más largas se ajustan según el modo de ajuste.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>caracteres</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>El ajuste de línea no funciona con caracteres CJK</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Guardar como nuevo preajuste</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Guardar los ajustes del panel como preajuste, para aplicarlos rápido a otros proyectos.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Nombre del preajuste</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Aplicar preajuste al proyecto</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Guardar los ajustes de modelo del proyecto como preajuste reutilizable.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Sobrescribir preajuste</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Sobrescribir el preajuste actual con los últimos ajustes de modelo de este proyecto.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>Los preajustes del sistema no se pueden eliminar</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Recomendamos usar los preajustes cuando ya conozcas los ajustes del modelo.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Si solo usas un idioma y parámetros fijos, ponlos una vez en el preajuste por defecto y los proyectos nuevos lo seguirán.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Desvincular preajuste</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Cambiar de idioma requiere reiniciar. ¿Reiniciar Quillon ahora?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Icono de la barra de estado</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>El modo oscuro es el predeterminado</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Reproducir sonido</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Reproducir un sonido al terminar la transcripción por lotes</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Configurar el estilo de subtítulos de la vista previa del editor</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>El icono de la barra de estado puede mostrar el estado de grabación y da acceso rápido a la transcripción en directo.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Ocultar etiquetas de la barra principal</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Mostrar solo los iconos de acción y ocultar las etiquetas de la barra de herramientas principal.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Seguir activo</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Mantener Quillon en segundo plano al cerrar la ventana principal</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Con la opción Seguir activo, el icono de la barra de estado debe mostrarse; si no, no se puede acceder a la app.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Evitar el salvapantallas</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Evitar el salvapantallas o la suspensión mientras se transcribe.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Consulta la web de tu proveedor de correo para conocer su servidor SMTP y su puerto.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Algunos servidores de correo también usan una dirección de correo como cuenta</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Nombre del remitente</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>Correo del remitente</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>Dirección del buzón de envío; si no hay destinatario, los correos también se envían a ella.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>Ajustes SMTP</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>No uses aquí la contraseña principal de tu correo; crea una contraseña de aplicación o un buzón aparte.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Enviado correctamente a</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Ejemplo de ajustes del servidor SMTP de Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>Usar contraseña de aplicación</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Formato de subtítulos de la vista previa</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>La clave de estilo ASS del texto original es «Style: ORI», la de la traducción «Style: TRA».</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Puedes desactivar estas opciones para dejar de enviar datos de uso o de cierres inesperados.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. La analítica registra eventos de uso anónimos, como qué funciones se usan, para mejorar la app.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>La analítica usa el SDK de Mixpanel y los informes de fallos el SDK de Sentry; en este sistema ambos quedan solo en el registro local.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Los cambios de privacidad se aplican tras reiniciar.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Nuevo modo de ejecución</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>Desde la v6.5, el nuevo modo de hilos puede acelerar la inferencia; desactívalo si tienes problemas.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>El tamaño de fuente sincroniza el del SRT y afecta a la vista previa y al vídeo con subtítulos incrustados.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Modo texto</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Usar para transcripción</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Usar para traducción</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Grupo de proyectos</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Comportamiento</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Más usados</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Todos los idiomas</translation>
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
        <translation>África</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>Oriente Medio</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Indica qué idiomas se pueden elegir en los selectores de idioma de transcripción y traducción.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>Probar URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Escribe tu propio JavaScript para procesar las filas de subtítulos por lotes.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Crear automáticamente una instantánea nueva cada vez que empiezas una transcripción en directo, para que cada sesión conserve sus filas.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Mostrar muchas filas puede ralentizar; una instantánea nueva por sesión mantiene el editor rápido.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Atajos globales</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Si la ventana de transcripción en tiempo real no está abierta, el atajo abre primero la del proyecto de stream por defecto.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Proyecto de stream por defecto</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Abrir ventana pequeña</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Cambiar modo de ventana</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Iniciar o detener la grabación</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Nueva instantánea automática</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Activar la opción OpenAI Realtime en el selector de motor de transcripción en tiempo real.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Ocultar selector de motor</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Descargador</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Vista previa del selector de traducción</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Admite los motores de traducción más usados, además de grandes modelos de lenguaje y traducción en el dispositivo.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Si solo usas un motor de traducción, activa esto para ocultar el selector de motor del widget de traducción.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Vista previa del widget de traducción del editor de subtítulos</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>Conviene dominar las funciones básicas antes de activar complementos; cada uno añade sus propias opciones.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Abrir rápido la ventana de transcripción en directo con un atajo global, incluso con Quillon en segundo plano.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Activar el motor Deepgram en el selector de motor de transcripción.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Modelos de transcripción</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon admite varios motores de transcripción populares: whisper.cpp, Parakeet, el reconocedor de voz del sistema y Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Grabación de pantalla y audio del sistema</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Solo audio del sistema</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>La transcripción en tiempo real requiere macOS 13 o posterior y el permiso de grabación de pantalla para captar la pantalla y el audio de las apps.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>En macOS 14.2 o posterior puedes activar solo el permiso de audio del sistema, para captar el audio de las apps sin la pantalla.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>En modo app puedes grabar y transcribir el audio del micrófono junto con el de la app.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Hay que reiniciar</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Obtener info del vídeo</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Arrastra para cambiar el orden de exportación; los archivos combinados siguen este orden.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>La plantilla necesita un nombre de menú para aparecer aquí.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Combinar en uno cambia automáticamente los tiempos, para que cada proyecto siga al final del anterior.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Formato de exportación</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Ajuste por lotes</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Cambiar por lotes los proyectos seleccionados</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Inicio</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Fin</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Sumar o restar por lotes tiempo a las filas, en milisegundos: los valores positivos retrasan y los negativos adelantan.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Puedes buscar antes el desfase correcto con el retardo de subtítulos de la vista previa.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>La estrategia de array de proyectos solo se usa con una plantilla; elige una plantilla.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>El editor de plantillas necesita un proyecto; abre un proyecto y edita allí la plantilla.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Un proyecto, un archivo</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Combinar los subtítulos de los proyectos en un archivo</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Plantilla con array de proyectos</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Estrategia de array de proyectos: la plantilla recibe todos los proyectos a la vez, en «projects».</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Combinar la traducción con el original</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Combinar el texto traducido con el original; recomendado para exportaciones que muestran ambos en una línea.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Dividir el original</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Dividir las líneas con original y traducción, pasando la segunda línea al campo de traducción.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Mover arriba del todo</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>Dividir y combinar las filas según la puntuación habitual de fin de frase, para que cada fila contenga frases completas.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Ajustar por caracteres</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Ajusta los saltos de línea de un subtítulo según el máximo de caracteres por línea indicado.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Máx. caracteres</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Ajustar el campo de traducción</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Mover abajo del todo</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Pegar texto con formato</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Pegar como filas el texto de 3 columnas copiado de otras apps (tiempo, hablante, texto).</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Reformatear por palabras clave de hablante</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Extraer a la columna de hablante las etiquetas «Sxxx:» del inicio de cada fila.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Borrar subtítulos de música</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Revisar todos los campos y, si una línea entera coincide con las marcas de música (como «♪» o «[Music]»), borrar la fila.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Configuración por lotes de los proyectos completada</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Traducción por lotes</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Combinar por hablantes consecutivos</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Combinar entre sí los segmentos consecutivos de un mismo hablante.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Separados por saltos de línea</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Multilingüe, 77,7 MB. El modelo más rápido y el menos preciso; bueno para pruebas rápidas.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compilar una vez el codificador CoreML de 15 MB antes del primer uso; tarda un momento.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Multilingüe, 148 MB. Rápido, con precisión aceptable en habla clara.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compilar una vez el codificador CoreML de 38 MB antes del primer uso; tarda un momento.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Multilingüe, 488 MB. Buen equilibrio entre velocidad y precisión.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Compilar una vez el codificador CoreML de 168 MB antes del primer uso; puede tardar unos minutos.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Multilingüe, 1,53 GB. Gran precisión, más lento y necesita más memoria.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Compilar una vez el codificador CoreML de 569 MB antes del primer uso; puede tardar varios minutos.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Multilingüe, 3,09 GB. El primer modelo grande: gran precisión, lento.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compilar una vez el codificador CoreML de 1,18 GB antes del primer uso; puede tardar bastante.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Multilingüe, 3,09 GB. El modelo grande mejorado, más preciso en todos los idiomas.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compilar una vez el codificador CoreML de 1,18 GB antes del primer uso; puede tardar bastante.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Multilingüe, 3,10 GB. El más preciso, y también el más lento y exigente.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compilar una vez el codificador CoreML antes del primer uso; puede tardar bastante.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Multilingüe, 1,62 GB. Casi la precisión de Large v3 a varias veces su velocidad.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compilar una vez el codificador CoreML de 1,18 GB antes del primer uso; puede tardar bastante.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (inglés)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Solo inglés, 77,7 MB. El modelo inglés más rápido.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compilar una vez el codificador CoreML de 15 MB antes del primer uso; tarda un momento.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (inglés)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Solo inglés, 148 MB. Rápido y más preciso en inglés que el Base multilingüe.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compilar una vez el codificador CoreML de 38 MB antes del primer uso; tarda un momento.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (inglés)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Solo inglés, 488 MB. Buen equilibrio entre velocidad y precisión para inglés.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Compilar una vez el codificador CoreML de 163 MB antes del primer uso; puede tardar unos minutos.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (inglés)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Solo inglés, 1,53 GB. Gran precisión en inglés, más lento.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Compilar una vez el codificador CoreML de 567 MB antes del primer uso; puede tardar varios minutos.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Estos datos los usó por última vez una versión más reciente de Quillon, que esta versión quizá no lea bien. No se ha cambiado nada. Vuelve a abrir la versión más reciente o aparta los datos: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>El archivo de la base de datos está dañado y se ha dejado como estaba: %1

Restáurelo desde una copia de seguridad o muévalo a otro lugar y vuelva a iniciar Quillon.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillon no se ha podido iniciar.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillon no se ha podido iniciar: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>El cambio no se ha guardado: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>el disco que contiene los datos de Quillon está lleno</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>no se puede escribir en la carpeta de datos de Quillon</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>el disco que contiene los datos de Quillon no ha podido leer o escribir</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>no se han podido escribir los datos de Quillon</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>la base de datos de Quillon «%1» se sustituyó por otro archivo mientras Quillon se ejecutaba</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>la base de datos de Quillon «%1» se movió o se eliminó mientras Quillon se ejecutaba</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>la carpeta de datos de Quillon «%1» se sustituyó por otra carpeta mientras Quillon se ejecutaba</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>la carpeta de datos de Quillon «%1» se movió o se eliminó mientras Quillon se ejecutaba</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>la base de datos de Quillon «%1» se movió a «%2» mientras Quillon se ejecutaba</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>la carpeta de datos de Quillon «%1» se movió a «%2» mientras Quillon se ejecutaba</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, así que no se escribió nada en lo que hay ahora allí. Lo que Quillon tenía se guarda en «%2». Salga de Quillon y vuelva a abrirlo para continuar</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, así que no se escribió nada en lo que hay ahora allí. Salga de Quillon y vuelva a abrirlo para continuar</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon ha dejado de guardar los cambios: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>No se puede escribir en la carpeta de datos de Quillon, así que no se guardará ningún cambio: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Otro Quillon está usando estos datos y no responde, así que este no se ha iniciado: %1

Cierre el otro o espere a que termine de iniciarse y vuelva a intentarlo.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>El archivo de la base de datos estaba vacío, así que no se encontraron los proyectos anteriores; Quillon se ha iniciado como la primera vez: %1

Si tiene una copia de seguridad del archivo, cierre Quillon y vuelva a ponerla.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>El archivo multimedia «%1» ha cambiado desde que se creó su proyecto: ahora dura %2, antes duraba %3. Las filas que terminan después de %2 están marcadas.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>El archivo multimedia «%1» no es el que se usó para crear su proyecto: ahora ocupa %2, antes %3, y no se puede leer su duración.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Esta fila termina después del final del archivo, que ahora dura %1.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>La lectura de este archivo se interrumpió cuando se cerró el programa. Pulse «Volver a leer el archivo» para leerlo desde el principio.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Este proyecto esperaba en la cola de ejecución cuando se cerró el programa. Inícielo para ejecutarlo.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Volver a leer el archivo</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>El llavero no guardó la clave: se usa hasta que se cierre Quillon y se volverá a pedir en el próximo inicio.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>El llavero no guardó la contraseña: se usa hasta que se cierre Quillon y se volverá a pedir en el próximo inicio.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>El servicio en tiempo real oye el sonido de las aplicaciones y de la pantalla, no el micrófono: elija una aplicación o la pantalla como fuente, u otro motor para el micrófono.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>La grabación se detuvo: el servicio en tiempo real cortó la conexión dos veces seguidas. Vuelva a iniciarla cuando el servicio responda.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>El archivo de base de datos no se puede abrir y se ha dejado como estaba: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Error al extraer el audio</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>Procesando</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>El reproductor no pudo aplicar un ajuste: %1 (código %2, opción «%3»).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>No se puede mantener la pantalla encendida mientras se reproduce vídeo (código %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>El intervalo es demasiado corto para dar al menos 1 ms a cada parte. No se ha cambiado nada.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Mover a una ventana nueva</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Cerrar las demás pestañas</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Cerrar todas las pestañas</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Mover a la ventana principal</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>El editor de este proyecto se abre aquí.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Abrir la página de descarga</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Tienes la última versión.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Compartir por correo</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Permitir analítica de uso</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Permitir informes de errores</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Guardar un registro local</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>El fin está antes del inicio.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Escribe un rango como «00:00:01,500 - 00:00:03,000».</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Aún no se pueden añadir direcciones web: la descarga de medios desde la web está en desarrollo. Descarga tú el archivo y añádelo aquí.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>Buscar actualizaciones requiere la dirección de un canal de actualizaciones, y no hay ninguna configurada.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Tus comentarios se guardan en este ordenador, en el archivo de abajo. No se envía nada y nadie responderá; adjunta el archivo a tu propio informe si quieres que alguien lo lea.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Guardar comentarios</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Guardando…</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Guardado en este ordenador</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>La diarización no asignó hablante a ninguna fila; la lista de hablantes no cambia.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Dirección del canal de actualizaciones</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>El canal de actualizaciones necesita una dirección https://.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Solo se abren direcciones https y de correo.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>El puerto SMTP debe estar entre 1 y 65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>El llavero no guardó la contraseña.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Buscar actualizaciones cada vez que se abre la app.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Obtener información de depuración de yt-dlp</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Comprobar el entorno</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Para la mayoría de los vídeos, la versión completa necesita FFmpeg para combinar vídeo y audio. Instala el paquete ffmpeg con el gestor de paquetes de tu sistema.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Copiar el comando de instalación</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Los programas ffmpeg, ffprobe y deno deben estar en la misma carpeta: esa carpeta se le pasa a yt-dlp. deno es opcional.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Se recomienda indicar las cookies con un archivo de cookies, porque leer las cookies de un navegador puede fallar mientras está abierto y pedir la contraseña del llavero.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube renueva a menudo las cookies de la cuenta en las pestañas abiertas: expórtalas desde una ventana privada y ciérrala después.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp no está instalado</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Instálalo con tu gestor de paquetes o indica la ruta de tu propio yt-dlp en el modo Personalizado (por ejemplo: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>No se puede ejecutar yt-dlp: el archivo no es ejecutable</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp no respondió a tiempo</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Solo se pueden descargar direcciones http y https</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Indica la URL del vídeo que quieres descargar</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>La descarga ya ha empezado</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg no está instalado; con él se habilitan formatos avanzados como vídeo y audio combinados y la conversión a MP4.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Muestra información de depuración del intercambio HTTP, sobre todo para comprobar que se envían las cookies. Los valores de cookies y autorización se ocultan.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Convertir a MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Formatos disponibles</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>No disponible en este sistema.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>La traducción en el dispositivo no está disponible en este ordenador. Elige otro motor de traducción para este proyecto.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>El escritorio pregunta al empezar la grabación</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>La transcripción en directo de otras aplicaciones graba la pantalla y su sonido. En X11 la pantalla se puede grabar sin preguntar; en Wayland el escritorio pide tu consentimiento cada vez que empieza una grabación.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>La transcripción en directo también puede grabar solo el sonido de otras aplicaciones, sin la pantalla. Detectar comprueba que el servidor de sonido lo entrega.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Solo se muestran los primeros %1 del archivo.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Se omitió un subtítulo porque no se pudo leer su línea de tiempo (línea %1). Los demás subtítulos se importaron.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Se omitieron los ajustes de los subtítulos (posición, tamaño, alineación), porque las filas no los guardan: %1 (líneas %2). El texto y los tiempos de los subtítulos se importaron.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Subtítulos omitidos porque no se pudieron leer sus líneas de tiempo: %1 (líneas %2). Los demás subtítulos se importaron.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Reconocedor del sistema (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Modelos del reconocedor del sistema</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>No hay ningún modelo del reconocedor del sistema instalado para %1. Instala el paquete de Debian %2 para añadirlo.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>El reconocedor del sistema no tiene modelo para %1; solo se pueden usar los idiomas con modelo instalado.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>No hace falta red: el reconocedor del sistema (pocketsphinx) y su modelo en inglés están instalados.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Usar el reconocedor del sistema</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Para añadir un archivo de modelo whisper.cpp (.bin) que ya tengas: Preferencias › Modelos › WhisperCPP › Local › Añadir (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Puntos de corte</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>el archivo terminado no se puede leer (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>el archivo terminado dura %1 en lugar de %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>La exportación no se puede guardar sobre el medio del que sale («%1»). Elige otro nombre.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Este escritorio no tiene menú para compartir texto: copia las filas (Control+C) y pégalas donde deban ir.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>La transcripción en directo con %1 no está disponible en este ordenador.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>No se pudo cargar el modelo en directo: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>El archivo de modelo %1 en %2 falta o está dañado.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>No se pudo iniciar la grabación: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>La grabación se detuvo: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Ningún servidor de sonido ha respondido: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>El servidor de sonido ha dejado de responder.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>El dispositivo de entrada %1 no está conectado.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>El dispositivo de entrada %1 ha desaparecido.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>No se pudo escribir el archivo de grabación: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>El disco está lleno, así que la grabación se detuvo. Lo grabado hasta entonces se conserva en %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Una grabación se cortó cuando el programa terminó la última vez. Lo que grabó se recuperó y se conserva: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>El servicio en tiempo real no estuvo listo a tiempo, así que se detuvo la grabación.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>El servicio en tiempo real cerró la conexión.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>Las filas se cambiaron fuera del editor, así que su historial de deshacer empieza de nuevo desde aquí.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Cada subtítulo va a la fila con su hora de inicio y de fin:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Cada subtítulo va a la fila de su número, contando desde arriba en la tabla:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Fila %1 (%2): «%3» pasa a ser «%4»</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>El subtítulo %1 (%2) no tiene las horas de ninguna fila y se omite.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>El subtítulo %1 (%2) no tiene una fila con su número y se omite.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Todavía no hay nada que deshacer.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>No se pudo pasar el prompt del sistema al servicio en tiempo real, así que se detuvo la grabación: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 no está reproduciendo sonido: se graban todos los programas.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>El programa %1 no se está ejecutando.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>El programa %1 se ha cerrado.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>No se pudo enviar el correo de aviso de palabra clave: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Esta dirección de correo no se puede usar: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>Se ha cerrado la ventana que se estaba grabando.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>La ventana que se está grabando ha cambiado de tamaño.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>El uso compartido de pantalla ha terminado: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>La pantalla compartida no envía imagen.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>Se ha rechazado compartir la pantalla.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>Se ha denegado compartir la pantalla: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Ningún servicio para compartir pantalla responde en este escritorio.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>El servicio para compartir pantalla no ha respondido a tiempo.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>El servicio para compartir pantalla no ha concedido ninguna pantalla.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Volver a elegir</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Último compartido: una pantalla completa</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Último compartido: una ventana</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>El escritorio pregunta qué compartir al empezar.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>La pantalla que se está grabando ya no está conectada.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>La ventana que se va a grabar no tiene tamaño.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>La ventana que se va a grabar está fuera de la pantalla.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>No se puede grabar la pantalla: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>No se pudieron mezclar las pistas de audio, así que la grabación las mantiene separadas: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Introduce la clave del servicio en tiempo real.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>El servicio en tiempo real no estuvo listo a tiempo.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Este motor de traducción no puede funcionar aquí. Elige otro motor de traducción para este proyecto.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>El servidor de sonido entrega el sonido de otras aplicaciones: la transcripción en directo puede grabarlo.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Leído como %1: el archivo no indica su codificación.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Ningún juego de caracteres lee todos los bytes de este archivo, así que su texto no se conoce.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Algunos caracteres no caben en %1, así que el archivo se guardó como UTF-8.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>No hay formato de subtítulos para la extensión de archivo «%1»</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>El número del subtítulo no es un entero en la línea %1</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Línea de tiempo ilegible en la línea %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Línea de tiempo ilegible al final del archivo</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>El subtítulo termina antes de empezar en la línea %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>El subtítulo termina antes de empezar al final del archivo</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Subtítulo sin tiempo ni texto en la línea %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Subtítulo sin tiempo ni texto al final del archivo</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Subtítulo sin texto en la posición %1</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>No es un archivo de subtítulos de este formato</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Este archivo .sub contiene imágenes de subtítulos (VobSub), no texto; solo se pueden leer subtítulos de texto</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>El archivo de subtítulos termina en medio de un subtítulo</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>El texto no es válido en la codificación elegida</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Este formato de subtítulos no tiene forma de texto</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Este formato de subtítulos solo se puede leer</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>Plantilla SRT</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Texto con hablantes</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Tamaño original</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>La transcripción en directo con %1 aún no tiene modelo. Elija uno en «%2», en la sección «%3» de las opciones en directo.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>La transcripción en directo con %1 aún no tiene idioma. Elija uno en «%2», en la sección «%3» de las opciones en directo.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>El llavero no responde: las claves guardadas (de los servicios de traducción, transcripción, correo y LLM) no se pueden leer ni guardar ahora. Si pide su contraseña, escríbela; si no, reinicia el llavero o vuelve a iniciar sesión. Se le preguntará de nuevo en unos segundos.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>El servicio en tiempo real rechazó la clave (%1). Revise la clave en los ajustes de tiempo real.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>El servicio en tiempo real cerró la conexión: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>El servicio en tiempo real rechazó la conexión (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>El servicio en tiempo real cerró la conexión antes de abrirla. Revise la clave y la dirección en los ajustes de tiempo real.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>La conexión con el servicio en tiempo real falló: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>El servicio en tiempo real envió un mensaje que no es texto.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>Se perdió la conexión con el servicio en tiempo real.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>El servicio en tiempo real envió un mensaje que no se pudo leer: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>La conexión con el servicio en tiempo real ha terminado.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>No se pudo escribir el evento: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>La conexión con el servicio en tiempo real no está abierta.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>No se muestran las ventanas de 200 píxeles de alto o menos (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>No se puede grabar ninguna ventana de %1: se omiten las ventanas de 200 píxeles de alto o menos. Haga una más alta o grabe una pantalla.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>El programa %1 no muestra ninguna ventana que grabar. Abra una o grabe una pantalla.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>La exportación automática de «%1» no se ejecutó: elija una carpeta de exportación en sus ajustes de automatización.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>La exportación automática de «%1» no se ejecutó: no se puede acceder a su carpeta de exportación %2.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>La exportación automática de «%1» no se ejecutó: elija qué exportar en sus ajustes de automatización.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Estándar</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>compilación</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Esperamos mejorar su productividad.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Quitar muletillas</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Unir filas en frases</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Nombres de hablantes en mayúsculas</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Filas sin traducir</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Traducir todas las filas</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Escena anterior</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Escena siguiente</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Mostrar traducción</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Ajustes de la forma de onda</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Vista previa a la izquierda de la tabla</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Vista previa a la derecha de la tabla</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Enlace simbólico</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Archivos de tipo:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Carpeta superior</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Crear carpeta nueva</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Carpeta nueva</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Vista de detalles</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Lugares recientes</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Mostrar archivos ocultos</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Cada fragmento contiene exactamente los fotogramas de su intervalo: solo se codifican los fotogramas desde un corte hasta el siguiente fotograma clave y unos pocos antes de su final; el resto se copia tal cual (los medios que no se pueden copiar así se codifican enteros).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>La imagen se ha codificado como %1: no hay instalado ningún codificador para la imagen de origen.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>El archivo ocupa ahora %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>El archivo dura ahora %1 y ocupa %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>El archivo cambió después de crear este proyecto: el proyecto contiene lo que el archivo tenía antes. Vuelve a añadir el archivo para tener un proyecto del archivo tal como es ahora.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>El archivo se acortó después de crear este proyecto: el proyecto contiene lo que el archivo tenía antes. Vuelve a añadir el archivo para tener un proyecto del archivo tal como es ahora.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon se está cerrando, así que no se abrió nada. Vuelva a iniciarlo cuando haya terminado.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>El llavero no guardó la clave, así que no está almacenada.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>Este es el archivo a partir del cual se creó el proyecto «%1».</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>Estos archivos ya existen:
%1
¿Quieres reemplazarlos?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (no lee este archivo)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Leído como %1, editado</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Leer de nuevo</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>Las filas de %1 se cambiaron después de leer el archivo. Leerlo de nuevo como %2 crea sus filas de nuevo; las filas cambiadas se conservan como la versión «%3».</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>%1 no se puede leer como %2: algunos de sus bytes no son texto en esa codificación.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Leído como %1, según lo elegido.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Leído como %1: el archivo no indica su codificación. «Reabrir con codificación» en el menú del proyecto lo lee en otra.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Reabrir con codificación…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>No se reemplazó nada: ninguna fila mostrada contiene «%1».</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>El archivo está vacío: no contiene subtítulos.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>No se pudo leer ningún subtítulo del archivo: no contiene subtítulos con tiempos.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>No se añadieron, ya que un proyecto solo se crea a partir de archivos de audio y vídeo y de archivos de subtítulos SRT y FCPXML:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>no se puede escribir en la carpeta «%1» (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>No se pudo crear el clip.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>El reproductor no puede mostrar los subtítulos: no se pudo escribir su archivo. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>La última ejecución se interrumpió al cerrarse el programa. Iníciala para ejecutarla de nuevo.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>La última ejecución se interrumpió al cerrarse el programa; las filas que había guardado se conservan. Iníciela para continuar desde donde se detuvo.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>No se creó la instantánea: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>Tu cambio no se guardó: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Este archivo se ha añadido como proyecto y espera a ello: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>Estos archivos se añadieron como proyectos y esperan a ello: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>El archivo no se puede guardar sobre el medio del proyecto «%2» («%1»). Elija otro nombre.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>El servidor de la dirección rechazó la conexión.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>No se conoce el nombre del servidor de la dirección: compruebe la dirección y la red.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>La página de la dirección no existe (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>El servidor no permite leer esta página.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>El descargador no encuentra ningún medio en esta dirección.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>El descargador no pudo obtener el contenido multimedia de esta dirección; su respuesta está en el registro de descargas.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>El descargador terminó sin el archivo que indicó: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Acceso a listas y cadenas (first, last, count, por índice)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>El carácter de control «+» conserva los espacios anteriores.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>El carácter de control «-» elimina los espacios posteriores.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>La expresión where descarta los elementos para los que resulta falsa.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>El bloque for define algunas variables disponibles dentro del bucle.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>verdadero en la primera vuelta del bucle</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>verdadero en la última vuelta del bucle</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>la vuelta actual del bucle (contando desde 1)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>la vuelta actual del bucle (contando desde 0)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>el número total de vueltas del bucle</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if o ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>para comentarios que no aparecen en la salida de la plantilla</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>Primero hay que crear las miniaturas en el editor de subtítulos</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Plantilla %1</translation>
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
        <translation><numerusform>%n proyecto</numerusform><numerusform>%n proyectos</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>¿Abrir %n editor?</numerusform><numerusform>¿Abrir %n editores?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n fila</numerusform><numerusform>%n filas</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n fragmento</numerusform><numerusform>%n fragmentos</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n elemento</numerusform><numerusform>%n elementos</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n modelo</numerusform><numerusform>%n modelos</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Ir a la última fila</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Mostrar u ocultar los controles de reproducción</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Se rechazó la descarga desde %1: solo se permiten direcciones https.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>No se puede escribir el archivo del modelo: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>El archivo descargado es demasiado pequeño (%1 bytes) para ser un modelo.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>No se puede leer el archivo del modelo: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>El archivo descargado está dañado: su suma de comprobación no coincide con la publicada. No se reemplazó nada.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>El archivo descargado no es un modelo utilizable: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>No se puede mover el archivo del modelo a su sitio: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>La descarga del modelo se interrumpió.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>El servidor del modelo respondió %1 para %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>El servidor del modelo redirigió la descarga a otra dirección (%1), lo cual no está permitido.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>La descarga del modelo está incompleta: llegaron %1 de %2 bytes.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>El nombre de archivo del modelo «%1» no está permitido.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>No se conoce ninguna suma de comprobación para %1, así que no se puede descargar con seguridad.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>no se encuentra el archivo del modelo</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>no es un archivo de modelo (es una carpeta o un archivo especial)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>el archivo del modelo está vacío (0 bytes)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>no se puede leer el archivo del modelo (permiso denegado)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>no es un archivo de modelo GGUF</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>La solicitud no recibió datos durante %1 segundos y se terminó.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>El rol «%1» no obtuvo respuesta en %2 de %n solicitud: %3</numerusform><numerusform>El rol «%1» no obtuvo respuesta en %2 de %n solicitudes: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>el servicio respondió con un texto vacío</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>la respuesta del servicio tiene %1 caracteres, para un texto de %2 caracteres</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>La nota tendría %1 caracteres, más que los %2 que admite una nota; se dejó como estaba.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>La respuesta de la prueba no es una traducción: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Este vídeo debe codificarse entero de nuevo (%1): tardará %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>vídeo %1</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>grupos de imágenes abiertos (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>una imagen girada</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>una imagen entrelazada</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>un formato de imagen poco común</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>un perfil poco común</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>contenedor %1</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>salida en otro tipo de archivo</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>la imagen no es la primera pista</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>unos %n min</numerusform><numerusform>unos %n min</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>unos %n s</numerusform><numerusform>unos %n s</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>No se pudo obtener el catálogo de modelos en línea: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>No se pudo leer el catálogo de modelos en línea.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>El servicio de Deepgram respondió HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>No se escribió ninguna respuesta: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>La transcripción de «%1» se ha detenido: %2. Las filas ya escritas se conservan y puede volver a iniciarse.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Eliminando proyectos…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Restableciendo proyectos…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>no es una base de datos que esta versión de Quillon pueda leer</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Moviendo proyectos…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Añadiendo proyectos a la cola…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Añadiendo proyectos…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>La carpeta «%1» es de solo lectura: no se puede escribir nada en ella.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon no tiene permiso para escribir en la carpeta «%1».</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>«%1» es un archivo, no una carpeta.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>No se pudo crear la carpeta «%1».</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Elija una carpeta en la que QuickCut pueda escribir.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>El preajuste «%1» indica un motor que esta versión no conoce; se ha omitido.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>El preajuste «%1» contiene un ajuste que esta versión no conoce; se ha omitido.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>El proyecto «%1» indica un motor que esta versión no conoce; se ha omitido.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>El proyecto «%1» contiene un valor que esta versión no conoce; se ha omitido.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>En espera, aún no añadidos (%1): %2. Se añadirán en cuanto se puedan volver a guardar los cambios.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>Una fila del proyecto «%1» contiene un valor que esta versión no conoce; se ha dejado fuera de su editor.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Fragmento %1, de %2 a %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>No se pudo crear el vídeo combinado «%1».</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>No se pudo crear el audio combinado «%1».</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Estos fragmentos se codificaron de nuevo, con menor calidad que una copia del original, porque falló su corte en fotogramas clave:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Este vídeo debe codificarse entero (%1): quedan %2.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Este vídeo debe codificarse entero (%1): quedan %2. Va más lento de lo previsto al principio (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Este vídeo debe codificarse entero (%1): quedan %2. Va más rápido de lo previsto al principio (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>ej.:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>o</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>nombre del hablante</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Este es el primer hablante.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – traducción (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Segmentos (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Transcripción (.txt)</translation>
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
        <translation>Filtro de hablantes</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Lista de proyectos (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Lista de proyectos (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Léame</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>puede
 puede--&gt; no puede</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Elige primero una plantilla: el formato de exportación es «Plantilla» y no hay ninguna plantilla elegida.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>La plantilla «%1» escribe las filas de un proyecto y no recorre «projects», así que la estrategia «%2» no escribiría ningún proyecto. Elige una plantilla que recorra «projects» (como «Project Array Markdown») u otra estrategia.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>%n archivo escrito.</numerusform><numerusform>%n archivos escritos.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n proyecto no tiene transcripción y se omitió: %1.</numerusform><numerusform>%n proyectos no tienen transcripción y se omitieron: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n fila borrada se dejó fuera del SRT.</numerusform><numerusform>%n filas borradas se dejaron fuera del SRT.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n carpeta vigilada</numerusform><numerusform>%n carpetas vigiladas</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n grupo de proyectos</numerusform><numerusform>%n grupos de proyectos</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>El preajuste «%1» se ha eliminado. Lo que lo usaba toma desde ahora los ajustes predeterminados: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Esta fila empieza antes de que termine la fila de arriba.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n fila se movería antes de 0:00 y se cortaría ahí.</numerusform><numerusform>%n filas se moverían antes de 0:00 y se cortarían ahí.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n fila quedaría sin duración.</numerusform><numerusform>%n filas quedarían sin duración.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n fila empezaría antes de que termine la de arriba.</numerusform><numerusform>%n filas empezarían antes de que termine la de arriba.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>¿Mover las filas de todos modos? Esas filas quedarán marcadas en la tabla.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Este medio no tiene sonido, así que no hay forma de onda.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>El proyecto «%1» no tiene ningún medio desde el que reproducir esta fila.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>la transcripción del servicio tiene %1 caracteres, para %2 segundos de habla</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n resultado en directo no se escribió: %1</numerusform><numerusform>%n resultados en directo no se escribieron: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n proyecto tomó los ajustes de «%1».</numerusform><numerusform>%n proyectos tomaron los ajustes de «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n proyecto tomó el formato de descarga que contiene «%1».</numerusform><numerusform>%n proyectos tomaron el formato de descarga que contiene «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n proyecto no tiene ningún formato que contenga «%1» y quedó como estaba: %2.</numerusform><numerusform>%n proyectos no tienen ningún formato que contenga «%1» y quedaron como estaban: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n proyecto tomó los idiomas de subtítulos «%1».</numerusform><numerusform>%n proyectos tomaron los idiomas de subtítulos «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>Se descargará %n proyecto.</numerusform><numerusform>Se descargarán %n proyectos.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n proyecto ya estaba descargado y se omitió: %1.</numerusform><numerusform>%n proyectos ya estaban descargados y se omitieron: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>El descargador rechazó %n proyecto: %1.</numerusform><numerusform>El descargador rechazó %n proyectos: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n proyecto salió de la cola de ejecución.</numerusform><numerusform>%n proyectos salieron de la cola de ejecución.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>No hay ninguna palabra clave, así que no se cambió ningún proyecto.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>El sonido de este medio aún no está decodificado, así que no hay forma de onda: se decodifica al transcribir el medio.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Fila %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>«%1» admite un texto, no %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>«%1» admite un tiempo en milisegundos, 0 o más, no %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>«%1» admite un número, no %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>«%1» admite true o false, no %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>«%1» admite una lista de textos, no %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>La fila terminaría (%1) antes de empezar (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>«%1» tendría %2 caracteres; aquí una fila admite como máximo %3.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n fila se quedó como estaba: el script le dio valores que no admite.</numerusform><numerusform>%n filas se quedaron como estaban: el script les dio valores que no admiten.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>Las frases de processAllRows no se escribieron; su %n fila se queda como estaba.</numerusform><numerusform>Las frases de processAllRows no se escribieron; sus %n filas se quedan como estaban.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… se omitió %n línea más del registro.</numerusform><numerusform>… se omitieron %n líneas más del registro.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>Esperando la respuesta del servicio… %1 s</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>Sus filas ya están en %1: elija otro idioma al que traducir.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… y %n más.</numerusform><numerusform>… y %n más.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Proyectos traducidos: %1 de %2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Sin traducir, y por qué:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>Traduciendo %n proyecto…</numerusform><numerusform>Traduciendo %n proyectos…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>El archivo combinado «%1» se escribió en la carpeta «%2».</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n fragmento se escribió en la carpeta «%1».</numerusform><numerusform>%n fragmentos se escribieron en la carpeta «%1».</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>También en la carpeta, los archivos que QuickCut guarda para este medio: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>Color de %1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>No vigilada</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Actívalo para vigilar esta carpeta</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>No se pegó nada: el texto tiene %1 caracteres, y el editor de código acepta como máximo %2 a la vez.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Mover el inicio de la fila %1</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Mover el final de la fila %1</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Colores desactivados: los textos de más de 1 MiB se muestran sin colores de sintaxis.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 «%2»: contiene un valor que esta versión no conoce, así que se ha omitido.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 del proyecto «%2»: contiene un valor que esta versión no conoce, así que se ha omitido.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Entrada del diccionario</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Ejecución de transcripción</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Fragmento de audio</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Formato multimedia</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Mensaje de chat</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Plantilla de exportación</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Canal de chat</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Conexión con un modelo de lenguaje</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Búsqueda guardada</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Paso para deshacer</translation>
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
        <translation>Carpeta vigilada</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>No se encuentra el archivo: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>La carpeta de caché no existe: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>No es una carpeta: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>La carpeta de la sesión está fuera de la carpeta de caché: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Intervalo de tiempo no válido: el final debe ser posterior al inicio</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Intervalo de tiempo no válido: el inicio es igual al final</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[cancelado]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>El archivo no tiene canal de audio</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Error desconocido (sin código de retorno)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Error de ffmpeg desconocido</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>No se encontraron pistas de audio</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>No se puede crear el búfer de audio</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Índice de pista fuera de rango</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>la lectura se canceló</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>el archivo no respondió en %1 s</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>no se pudieron cargar las bibliotecas de FFmpeg: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>no se puede abrir el medio: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>no se puede decodificar el audio</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>no se puede convertir el audio</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>no hay decodificador para el audio</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>no se puede abrir el decodificador</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>no se puede leer el medio</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>una parte no tiene imagen</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>no se puede crear el archivo</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>no se puede describir la imagen</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>no se puede crear el filtro de los conjuntos de parámetros</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>no se puede describir el sonido</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>no se pueden copiar los capítulos</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>no se puede escribir el archivo</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>no se pueden pasar los conjuntos de parámetros de la imagen</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>no se encontró el fotograma clave de una parte</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>las unidades de las partes difieren</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>no se puede buscar en el origen</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>no se puede leer el sonido</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>nada que unir</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>no se puede crear el archivo del sonido</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>no se puede copiar la descripción de un flujo</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>no se puede escribir el archivo del sonido</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>no se puede empezar el archivo del sonido</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>no se puede leer el origen</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>no se puede escribir el sonido</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>no se puede completar el archivo del sonido</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 no está instalado</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>no se puede crear un codificador</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>no se puede crear el archivo del borde</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>el codificador rechazó los ajustes del borde</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>no se puede crear el flujo del borde</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>no se puede describir el flujo del borde</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>no se puede escribir el archivo del borde</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>no se puede empezar el archivo del borde</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>el codificador del borde rechazó un fotograma</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>el codificador del borde falló al final</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>el codificador del borde falló</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>no se puede escribir el borde</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>no se puede completar el archivo del borde</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>no hay decodificador para la imagen del origen</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>no se puede crear un decodificador</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>no se puede ir al fotograma clave</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>no se puede decodificar el origen</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>no se encontró el fotograma clave</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>la parte codificada no tiene imagen</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>id. de flujo %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>perfil %1, nivel %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>la parte del codificador difiere: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>su borde no se codificó</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg falló</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>el umbral de detección de escenas no es un número de 0 a 1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>no hay flujos</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg no se inició</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>un nombre de archivo contiene un salto de línea</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>La voz no tiene frecuencia de muestreo.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>No se pudo remuestrear la voz.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Nada que decir: las filas seleccionadas no tienen texto.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>La generación de voz habla mediante espeak-ng, que no encontró datos de voz aquí. Instale el paquete espeak-ng-data (por ejemplo: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>falta: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>sin permiso de escritura: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>no es un WAV PCM de 16 bits: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>No se puede leer el archivo de niveles de la forma de onda: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>No se puede leer el audio de la forma de onda: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>El audio de la forma de onda no es un archivo WAV legible: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>El audio de la forma de onda está cortado: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>No se pudo analizar el audio de la forma de onda.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>el archivo está cortado o dañado</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>No se pudo dibujar la imagen de la forma de onda.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>La forma de onda se canceló.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>No se pudo iniciar ffmpeg: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg no pudo decodificar el audio para la forma de onda (código %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>No se puede leer el nombre del archivo (UTF-8 no válido): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Sin permiso para abrir la carpeta de: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>No es un archivo normal: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>No se puede acceder al archivo: %1 (sin permiso de lectura)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>El archivo está vacío: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>No es un archivo multimedia, o el archivo está dañado: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>No se detectó ninguna pista de audio en el archivo: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>El medio termina antes de tiempo, solo se pudieron leer %1 s de %2 s; el archivo está dañado o incompleto: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>El archivo no respondió a tiempo: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Sin permiso de lectura: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>No se encuentra la carpeta de salida: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>No se pudo crear el archivo de salida: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Fragmento %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Punto de corte %1 en %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Nombre del rol</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Opciones del chat</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Bloquear la plantilla</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Desbloquear la plantilla</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Mensaje para enviar</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Dirección de la lista de reproducción</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Ningún programa instalado tiene la entrada «%1».</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>el archivo no contiene ninguna pista</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>no hay memoria para una pista</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>el archivo no contiene ningún medio</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>no hay codificador AAC</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>no hay codificador PCM</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>no hay bucle principal</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>no hubo respuesta a tiempo</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>se rechazó la conexión</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>el servidor de sonido denegó el acceso</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>el dispositivo de sonido no está</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>El servidor de correo rechazó el nombre de usuario o la contraseña</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>No se pudo establecer una conexión segura (TLS) con el servidor de correo</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>El servidor de correo rechazó el mensaje, o la conexión con él se cortó</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>no hay carpeta temporal privada</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>el archivo ya existe: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>la copia no se pudo poner en su sitio: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>no hay codificador de vídeo %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>no hay memoria para la imagen</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>no hay codificador de audio %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>el fotograma no se puede escalar</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>el archivo mezclado contiene %1 pistas de sonido</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>el archivo mezclado no tiene imagen</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>el archivo mezclado dura %1 s en lugar de %2 s</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>no es un archivo WAV de 16 bits ni de coma flotante</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Tipo de contenido desconocido: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Tipo de elemento desconocido: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Valor no válido para la enumeración.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Falta el nombre de la función.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>clave no encontrada</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>valor no encontrado</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>tipo no coincidente</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>datos dañados</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 en %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>el mensaje</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>el valor</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>El mensaje supera los %1 bytes.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>El mensaje se anida a más de %1 niveles.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>El mensaje no es JSON válido.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>El número no es un valor entero de 64 bits.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Datos de audio en base64 no válidos.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>Se esperaba %1, pero se encontró %2.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>No hay ningún valor asociado a la clave «%1».</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Se esperaba un valor para la clave «%1», pero se encontró null.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>un entero</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>una cadena</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>una lista</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>un booleano</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>la respuesta no es JSON (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>la respuesta no es una lista (%1, código -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>la respuesta no contiene ninguna traducción</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>la respuesta no se puede leer</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>se ha agotado la cuota de caracteres (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>la respuesta no tiene «translations» (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>una traducción de la respuesta no se puede leer</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>la respuesta del servidor local no es JSON (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>la respuesta del servidor local no tiene «code»</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>el servidor local respondió con el código %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>la respuesta del servidor local no contiene ninguna traducción</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>la respuesta está vacía (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>la página no contiene ninguna traducción (HTTP %1; una página de consentimiento o un diseño cambiado)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>el modelo no respondió nada</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>la solicitud fue rechazada (HTTP 403; compruebe la clave y la dirección)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>el servicio rechazó la solicitud</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>el servicio rechazó la solicitud (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>código %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>el punto de acceso no es una dirección http o https (%1, código -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>la clave solo se envía por https o a este equipo</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>el token solo se envía por https o a este equipo</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>no se puede construir la dirección</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>la dirección no es una dirección http o https</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>no hay ninguna dirección para el tipo de host elegido</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>la dirección del servicio no se puede usar</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>la plantilla no se puede generar: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>sin respuesta</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>el servidor envió una respuesta vacía (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>la respuesta del servidor no es JSON (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>no se puede construir la dirección de la página</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>la respuesta no tiene «translatedText» (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>la dirección del servidor «%1» no se puede usar</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>No se pudo inicializar el contexto de Whisper: %1, ruta: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Memoria insuficiente para la transcripción de Whisper</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>La transcripción de Whisper falló</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>no es un modelo %1 (firma incorrecta)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>la cabecera está cortada</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>la cabecera de un tensor está cortada</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>la cabecera de un tensor está fuera de rango</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>un tensor tiene un tipo de elemento desconocido</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>un tensor tiene una forma imposible</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>los datos del tensor están cortados</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>el vocabulario está cortado</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>el vocabulario está fuera de rango</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>el archivo no se puede abrir</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>los hiperparámetros están fuera de rango</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>los filtros mel están cortados</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>los filtros mel están fuera de rango</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>archivo del modelo demasiado pequeño (%1 bytes), posiblemente dañado</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params no devolvió nada (el modelo puede estar dañado o no ser compatible)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>No se pudo cargar el modelo Parakeet: %1, ruta: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>los filtros mel están cortados o fuera de rango</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>la ventana está cortada o fuera de rango</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>las duraciones están cortadas</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>no es un modelo Parakeet utilizable (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>no hay motor de cálculo en %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>la biblioteca Parakeet rechazó el modelo</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>El audio es demasiado largo para una sola pasada de Parakeet</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>El reconocimiento de Parakeet falló</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>no se pudo cargar el modelo: esta compilación no tiene motor whisper.cpp</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>no se pudo cargar el modelo: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>La comprobación previa de QuickCut falló: falta el archivo de salida: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>Falta el archivo de fragmento de QuickCut: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>no es un archivo WAV PCM de 16 bits: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>La exportación del segmento de audio falló (estado=4, mensaje=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>No se pudo crear AVAssetExportSession.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>La exportación del segmento de audio terminó, pero falta el archivo de salida: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>No se pudo eliminar %1</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>No se pudo crear el documento de Word: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>no se puede volver a leer el archivo comprimido</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>No se puede acceder al archivo multimedia.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>No se pudo crear el documento PDF.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON anidado a más de %1 niveles</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 debe ser un número entero</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 debe ser un número entero igual o mayor que 0</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 no es un número finito</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>el patrón está vacío</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>el patrón tiene más de %1 caracteres</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>patrón no válido en la posición %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>el patrón tarda demasiado en encontrar coincidencias</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>El servicio envió una respuesta sin ningún dato.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>El servicio respondió con el estado HTTP %1.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>El servicio respondió con el estado HTTP %1: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>Una parte de la respuesta transmitida no es texto UTF-8 y se descartó.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>No se pudo leer la respuesta: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>No se pudo leer la respuesta: %1 en «%2».</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>No se pudo escribir la solicitud: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Error de respuesta (estado %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Error de descodificación (estado %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Error de solicitud: no hay dirección de servidor en «%1»</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Error de solicitud: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>no se puede crear la carpeta de %1</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>no se puede eliminar %1</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>no hay dirección del canal de actualizaciones</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>el canal no indica ninguna versión</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>se canceló el correo</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>el cliente de correo no pudo iniciarse</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>no se puede leer el adjunto %1</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>La dirección del servicio en tiempo real no es una dirección válida.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>La dirección del servicio en tiempo real debe usar wss:// (ws:// solo hacia este ordenador), para que la clave nunca se envíe sin cifrar.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta del proyecto %1.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>se rechazó una redirección a una dirección que no es http ni https</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>se canceló la ejecución</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>se detuvo la ejecución</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>el script se detuvo: se ejecutó durante más de %1 segundos</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>el script se detuvo: se quedó sin memoria (más de %1 MB)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>el script se detuvo: la ejecución se canceló</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>escritura en el portapapeles rechazada: más de %1 escrituras en una ejecución</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>guardado en archivo rechazado: más de %1 diálogos de guardado en una ejecución</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>la respuesta no es texto UTF-8</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>el nombre de una cabecera debe ser un token y un valor no debe partir la línea; no se guardó</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>no hay red para la solicitud</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>una solicitud no puede esperar en el hilo que la hace</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 toma una lista de filas</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st toma una fila o null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>no se admite un ancho «*»</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>no se admite una precisión «*»</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>no se admite un ancho superior a %1</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>no se admite una precisión superior a %1</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>el formato termina en medio de una conversión</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>no se admite la conversión «%1»</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>un formato admite como máximo %1 conversiones</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: como máximo %2 caracteres</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>formato no válido «%1»: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>una comilla doble dentro de un campo sin comillas debe duplicarse.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>a un campo entre comillas le falta la comilla doble de cierre.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>un campo entre comillas debe ir seguido de un separador o de un salto de línea.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>modelo no disponible</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon está reproduciendo un vídeo</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>no es un identificador de proyecto de Deepgram: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>no se puede cargar el modelo de voz de %1</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>no se puede leer la gramática de reconocimiento</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>el descodificador de voz no puede iniciarse</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>el descodificador de voz no puede leer el sonido</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>el reconocedor necesita audio mono a 16 kHz: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>La mayoría de los errores de transcripción de Deepgram se deben a un idioma y un modelo que no coinciden. Visita %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>Se canceló la prueba del modelo.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>cancelado por el usuario</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>rechazado (código %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>sin respuesta en %1 s</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>la respuesta no es un único objeto JSON</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>la respuesta no es un objeto JSON</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>la respuesta no tiene mensaje</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>el mensaje de la respuesta no tiene contenido</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Quita las muletillas (&quot;um&quot;, &quot;uh&quot;, ...) de cada fila. Una fila que solo tenía
muletillas se marca para corregirla, en lugar de vaciarla sin avisar.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Une filas en frases: el texto de cada fila se corta tras &quot;.&quot;, &quot;?&quot; y &quot;!&quot;, y cada
frase pasa a ser una fila propia, con los tiempos de las filas de las que
procede.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Pone en mayúsculas el nombre del hablante de cada fila que lo tenga.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>La biblioteca común, que se evalúa antes de cada procesador. Sus funciones
auxiliares solo usan los puentes del entorno de ejecución (console.log, qnLib,
_http) y lodash. Todo lo compartido se declara con var o function para que los
procesadores lo vean.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Escribe todos los argumentos en una sola línea del registro, los objetos
mediante su toString().</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Pone un texto en el portapapeles.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Ofrece guardar un texto con el nombre de archivo propuesto.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Palabras que no aportan significado en una transcripción; se reconocen solo como
palabras completas y sin distinguir mayúsculas de minúsculas.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>El texto sin muletillas (ni la coma que las sigue), con los espacios ordenados.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>El texto con la primera letra en mayúscula.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Pone el número de la fila delante de su texto: &quot;1. Hola&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Elimina las filas que solo describen un sonido: &quot;[música]&quot;, &quot;(aplausos)&quot;, &quot;♪ ...
♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Ajusta las filas largas: una fila de más de maxLength caracteres se corta en el
último espacio antes de esa longitud, y el resto pasa a una segunda línea.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Une filas en frases: los textos de las filas se cortan en los signos finales de
abajo, y cada frase pasa a ser una fila propia, con los tiempos de las filas de
las que procede.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Sustituye palabras o signos en todo el texto: cada par indica qué buscar y qué
poner en su lugar.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Quita una muletilla al principio de una fila (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Empieza cada fila con mayúscula.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Copia los textos de las filas en el portapapeles, uno por línea.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Traduce cada fila mediante otro servicio de modelo de lenguaje que use el
formato chat-completions habitual. Cambia primero la dirección, el modelo y la
clave por los de tu servicio: los valores de abajo son de ejemplo y no llegan a
ningún servicio.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Marca las filas que hacen una pregunta para que destaquen en la tabla.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Guarda las filas con sus tiempos como archivo de texto; un panel de guardado
pregunta dónde.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Divide las filas que contienen varias frases en una fila por frase; el tiempo de
la fila se reparte según la longitud de las frases.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Una secuencia para Premiere Pro (XML de intercambio de Final Cut Pro 7): un clip de texto
por fila en una pista de vídeo, a la frecuencia de fotogramas del proyecto (25 si no tiene).
Los tiempos son recuentos de fotogramas; 23.98, 29.97 y 59.94 son timebase 24, 30 y 60 con ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Un archivo de subtítulos para el efecto SubCap de Media Composer (la forma Avid DS), a 25
fotogramas por segundo. Los códigos de tiempo cuentan desde 00:00:00:00; para una secuencia
que empieza en 10:00:00:00, pon start a 900000 (su recuento de fotogramas a 25 fps), para
01:00:00:00 a 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Marcadores para la ventana Markers de Media Composer (Import Markers): un marcador por fila en
la pista V1, en su primer fotograma contado desde el inicio de la secuencia, con la duración de
la fila, con el hablante como usuario del marcador y el texto como su comentario. Los fotogramas
van a la frecuencia del proyecto (25 si no tiene; 23.98, 29.97 y 59.94 cuentan 24, 30 y 60 por
segundo de código de tiempo).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Varios proyectos en un CSV: «projects» contiene cada proyecto exportado a la vez (uno cuando
se exporta un solo proyecto); una línea por fila, primero el nombre del proyecto.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Varios proyectos en un texto Markdown: «projects» contiene cada proyecto exportado a la vez
(uno cuando se exporta un solo proyecto), cada uno con sus propias filas.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha con la traducción: cada evento muestra el texto de la fila y, debajo,
en el estilo Translation más pequeño, su traducción. El tamaño del script es el del vídeo
(1920 × 1080 cuando el proyecto no lo tiene).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: el tamaño del script es el del vídeo (1920 × 1080 cuando el proyecto
no lo tiene), el hablante va en el campo Name, los saltos de línea pasan a \N y la cursiva, la
negrita y los colores de fuente de la fila, a overrides de ASS.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>XML de subtítulos para Flame y Smoke: un título por fila, a la frecuencia de fotogramas del
proyecto (25 si no tiene; 23.98, 29.97 y 59.94 cuentan 24, 30 y 60 fotogramas por segundo de
código de tiempo, non-drop-frame), códigos de tiempo desde 00:00:00:00. Un salto de línea en
una fila se escribe como &amp;#13;.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Un script de shell que envía cada fila a un servicio web con curl, como un formulario que curl
codifica para URL. Cada texto va entre comillas simples, con cada apóstrofo escrito como &apos;\&apos;&apos;
para que el shell lea el texto tal cual. Cambia URL por la dirección del servicio.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (la forma de texto temporizado que leen los reproductores
web). Los tiempos son tiempos de medio en horas:minutos:segundos.milisegundos; la cursiva, la
negrita, el subrayado y el tachado de la fila son spans (el filtro ttml). Pon xml:lang al idioma.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Marcadores de línea de tiempo para DaVinci Resolve (Import &gt; Timeline Markers from EDL): un
marcador por fila, tan largo como la fila, con el nombre de su hablante y su texto. Los códigos
de tiempo van a la frecuencia de fotogramas del proyecto (25 si no tiene; 23.98, 29.97 y 59.94
cuentan 24, 30 y 60 fotogramas por segundo, non-drop-frame) y empiezan en 01:00:00:00, el inicio
de una línea de tiempo nueva; para una que empieza en 00:00:00:00, pon startHours a 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Filtro de hablante: SRT sin las filas de un hablante. Escribe el nombre de ese hablante entre
las comillas tras !=; para más hablantes añade &quot;and st.speaker != ...&quot; con cada nombre. Las filas
que quedan se numeran desde 1.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 23.98 fotogramas por segundo (24000/1001). Cada tiempo es un número entero de
fotogramas, escrito como fotogramas × 1001/24000s. El texto de los títulos es el texto de la fila
(las formas con traducción del menú de ejemplos lo sustituyen por la traducción, o por el
texto y la traducción).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 24 fotogramas por segundo. Cada tiempo es un número entero de
fotogramas, escrito como fotogramas × 1/24s. El texto de los títulos es el texto de la fila
(las formas con traducción del menú de ejemplos lo sustituyen por la traducción, o por el
texto y la traducción).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 25 fotogramas por segundo. Cada tiempo es un número entero de
fotogramas, escrito como fotogramas × 1/25s. El texto de los títulos es el texto de la fila
(las formas con traducción del menú de ejemplos lo sustituyen por la traducción, o por el
texto y la traducción).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 29.97 fotogramas por segundo (30000/1001), código de tiempo non-drop-frame. Cada tiempo es un número entero de
fotogramas, escrito como fotogramas × 1001/30000s. El texto de los títulos es el texto de la fila
(las formas con traducción del menú de ejemplos lo sustituyen por la traducción, o por el
texto y la traducción).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 30 fotogramas por segundo. Cada tiempo es un número entero de
fotogramas, escrito como fotogramas × 1/30s. El texto de los títulos es el texto de la fila
(las formas con traducción del menú de ejemplos lo sustituyen por la traducción, o por el
texto y la traducción).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 50 fotogramas por segundo. Cada tiempo es un número entero de
fotogramas, escrito como fotogramas × 1/50s. El texto de los títulos es el texto de la fila
(las formas con traducción del menú de ejemplos lo sustituyen por la traducción, o por el
texto y la traducción).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 59.94 fotogramas por segundo (60000/1001), código de tiempo non-drop-frame. Cada tiempo es un número entero de
fotogramas, escrito como fotogramas × 1001/60000s. El texto de los títulos es el texto de la fila
(las formas con traducción del menú de ejemplos lo sustituyen por la traducción, o por el
texto y la traducción).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 60 fotogramas por segundo. Cada tiempo es un número entero de
fotogramas, escrito como fotogramas × 1/60s. El texto de los títulos es el texto de la fila
(las formas con traducción del menú de ejemplos lo sustituyen por la traducción, o por el
texto y la traducción).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Los tiempos son códigos de tiempo SMPTE (horas:minutos:segundos:fotogramas)
a la frecuencia de fotogramas del proyecto, 25 si no tiene; 23.98, 29.97 y 59.94 se escriben
como 24, 30 y 60 con el multiplicador 1000/1001. La cursiva, la negrita, el subrayado y el
tachado de la fila son spans (el filtro ttml). Pon xml:lang al idioma de los subtítulos.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: el proyecto y un objeto por fila, los tiempos en milisegundos y como texto. Los textos se
escapan para cadenas JSON con esc, cuyo apóstrofo escapado JSON no necesita, así que el replace
que le sigue vuelve a escribir el apóstrofo tal cual.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Letra: una línea por fila en su inicio, [minutos:segundos.centésimas], con los minutos
contando más allá de la hora.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown con las filas en una tabla; una barra vertical en un texto se escapa y un salto de
línea pasa a &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: una tabla y un INSERT por fila, en una sola transacción. Los textos van como literales de
cadena de SQL estándar, con cada apóstrofo duplicado (SQLite, PostgreSQL). Para MySQL sin
NO_BACKSLASH_ESCAPES, añade |replace:&quot;\&quot;,&quot;\\&quot; antes de cada |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; para que una
barra invertida siga siendo una barra invertida.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>Una transcripción en párrafos: un párrafo nuevo, encabezado por el hablante y el tiempo, donde
cambia el hablante; las filas de un mismo hablante siguen en un párrafo.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Los tiempos son tiempos de medio en horas:minutos:segundos.milisegundos.
Una traducción, cuando la fila tiene una, es una segunda línea; la cursiva, la negrita, el
subrayado y el tachado de la fila son spans (el filtro ttml). Pon xml:lang al idioma.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>Las filas, de la más reciente a la más antigua: una transcripción en directo se lee desde arriba.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Cada fila con su tiempo y, en la línea siguiente, su traducción.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>El texto se cambió mientras la respuesta estaba en camino, así que conserva su cambio.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>No guardado: %1. El texto se queda aquí y se guardará en cuanto sea posible.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Restaurar el original integrado «%1»</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Restaurar el texto integrado reemplaza el texto del editor.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>No se pegó nada: la línea tendría %1 caracteres y este cuadro admite líneas de hasta %2. El texto sigue en el portapapeles.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>No se pegó nada: los %1 caracteres del portapapeles formarían una línea de %2, y este cuadro admite líneas de hasta %3. El texto sigue en el portapapeles.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>No se pegó nada: los %1 caracteres seleccionados formarían una línea de %2, y este cuadro admite líneas de hasta %3. Siguen seleccionados donde estaban.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>No se soltó nada: la línea tendría %1 caracteres y este cuadro admite líneas de hasta %2.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>El archivo de grabación se renombró a %1 durante la grabación; la grabación continuó en él y aparece con su nuevo nombre.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>El archivo de grabación se movió a la papelera durante la grabación; se ha sacado de la papelera y todo lo grabado está en %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>El archivo de grabación se eliminó durante la grabación; todo lo grabado se ha restaurado en %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>El archivo de grabación se eliminó durante la grabación y lo grabado no se pudo restaurar: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>El archivo de grabación se vació o se recortó fuera del programa durante la grabación y ya no se puede reproducir nada de él; no se ha guardado ningún archivo.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>El archivo de grabación %1 se vació o se recortó fuera del programa durante la grabación: lo escrito antes se ha perdido y se conserva lo que se puede reproducir del resto.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>El archivo %1 se vació o se recortó fuera del programa: quedan %2 de sus %3, así que no se reproduce, convierte ni combina.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>El audio que se estaba extrayendo en %1 se vació o se recortó fuera del programa, así que no se ha conservado.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Detenido antes de su turno.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Detenido mientras se traducía.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Traducción por lotes detenida</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Se tradujeron todos los proyectos</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>No se tradujo ningún proyecto</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Algunos proyectos no se tradujeron</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Traducidos:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 quedaría vacío: una fila se elimina con su marca, no con un texto vacío.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow devolvió %1, que no es una fila, una lista de filas ni nada.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>El elemento %1 de la lista que devolvió processRow es %2, no una fila: la lista se omitió.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(la línea tenía %1 caracteres en total)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>Las primeras %1 filas fallaron todas, así que no se enviaron más filas.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Detenido antes de que el servicio respondiera.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>El servicio envió %n respuesta sin nada que mostrar.</numerusform><numerusform>El servicio envió %n respuestas sin nada que mostrar.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Descarga por lotes</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>La eliminación de los proyectos</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>El restablecimiento de los proyectos</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>El traslado de los proyectos a un grupo</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Iniciar de nuevo</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 se interrumpió al cerrarse el programa: se completaron %2 de %3 proyectos.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Sin completar: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>Movido al grupo «%1».</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>No se pudo reproducir el sonido de esta fila: no se pudo leer su archivo de audio.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>No se pudo reproducir el sonido de esta fila: ninguna salida de sonido funciona en este equipo.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>Esta fila se movió antes de 0:00 al desplazar los tiempos y se recortó ahí.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>¿Reemplazar los ajustes de los demás proyectos seleccionados por los de «%1»?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>Los datos del medio están dañados o en un formato que no se puede leer</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>El medio termina antes de lo esperado</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>El FFmpeg instalado no puede procesar este formato o códec</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>El medio no tiene esa pista</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>El servidor rechazó el medio o no pudo enviarlo</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg se detuvo con un error; el registro del programa guarda su mensaje original</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Idiomas mostrados</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>No hay servidor de sonido para grabar</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>En espera, aún no preparados (%1): %2. Se prepararán en cuanto haya espacio.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Esta carpeta ya se vigila: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Esta carpeta está dentro de una carpeta ya vigilada: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Esta carpeta contiene una carpeta ya vigilada: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>La carpeta vigilada %1 ya no está: se vigilará de nuevo en cuanto vuelva.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>La carpeta vigilada %1 ha vuelto y se vigila de nuevo.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>El archivo multimedia %1 ha cambiado desde que se extrajo su audio: su audio se extrae de nuevo.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>El audio extraído de %1 falta o está dañado: se extrae de nuevo del archivo multimedia.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>Ya es un proyecto, no se añade de nuevo: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>Renombrado en una carpeta vigilada, su proyecto lo sigue: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>No iniciados, no esperan para ejecutarse (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>Lo que escribió aún no está guardado</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>No guardado: %1. Queda en espera y se guardará en cuanto sea posible, salvo que lo descarte.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>No guardado: %1. Salir ahora lo descarta; si queda en espera, se guardará en cuanto sea posible.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Dejar en espera</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Descartar y salir</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon no pudo leer estos archivos y conservó cada uno, intacto, con un nombre nuevo a su lado:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (no se pudo apartar y se dejó como estaba)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon se inicia con sus ajustes estándar; sus proyectos se conservan.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>No se encontró el archivo de ajustes de Quillon, así que Quillon se inicia con sus ajustes estándar; sus proyectos se conservan: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Estos ajustes los usó por última vez una versión más reciente de Quillon (compilación %1; esta es la compilación %2), cuyos datos esta versión podría no leer correctamente. No se ha cambiado nada. Vuelva a iniciar la versión más reciente o aparte el archivo de ajustes: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Los ajustes de Quillon no se pueden guardar en %1, así que los cambios que haga ahora solo durarán hasta que salga de Quillon.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Algunas filas tardan más en decirse que su tiempo, así que la voz que sigue empieza hasta %1 s después que sus filas.</translation>
    </message>
</context>
</TS>
