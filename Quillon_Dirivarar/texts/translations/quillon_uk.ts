<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Налаштування</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Не вдалося записати WAV для розпізнавання мовців для:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Неможливо там, де зараз фокус клавіатури</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>Список проєктів лишається в головному вікні: виберіть вкладку проєкту, щоб перенести його в окреме вікно</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Групи проєктів вимкнено в налаштуваннях</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Цю вкладку зараз показано</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Вебсторінку продукту не задано</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>Видалити «%1»?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Завантаження моделі завершено</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Натисніть, щоб випробувати коротке демо; час</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>Багатомовна</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Системна помилка: не вдалося отримати системну теку даних програми.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Тест завершено, загальний час:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Загальний час перетворення</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>Немає доступу до медіафайлу.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>Не вдалося видобути аудіо у WAV.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Створено</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Тривалість</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Виберіть рядки.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Спершу виберіть режим обробки (модель).</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>Проєкт треба спершу обробити (транскрибувати), а потім відкривати його редактор.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Деякі записи словника пропущено: %1. Їх зіставлення тривало задовго або заміна не вдалася, тож ці рядки лишилися як були; інші записи застосовано.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>«%1» у %2 рядках</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>«%1» в 1 рядку</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Цей шаблон не компілюється (%1), тож запис нічого не замінює.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Застосування словника…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Рендеринг шаблону…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>Аудіофайл не видобуто.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Ініціалізація моделі</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Попередня обробка</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Не задано</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Аудіоканал</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Скопійовано</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Сегмент</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Субтитри</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Мовець</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Розмір шрифту субтитрів</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Завантаження медіа...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Зупинення...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Немає рядків для перекладу.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Не перекладено: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Неперекладені рядки: %1. Вони зберігають попередній текст. Перша причина: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Неперекладені рядки: %1. Вони зберігають попередній переклад. Перша причина: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Неперекладені рядки: %1. Вони залишаються неперекладеними. Перша причина: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Неперекладені рядки: %1. Ті, що мали переклад, зберігають його (%2); решта залишаються неперекладеними. Перша причина: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Пакетний запуск</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Локальні</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Завантажені</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Перекласти</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Плагін</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Потрібен дозвіл на запис екрана</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Почати запис</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Середовище Whisper не ініціалізовано.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Помилка формату часу субтитрів.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Натисніть Пробіл, щоб швидко відтворити або призупинити.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Спершу задайте ключ API Google Translate у налаштуваннях.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Виберіть мову.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Субтитри редактора</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Стиль субтитрів</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Транскрибувати</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>Програма</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>Мікрофон</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>Об&apos;єднання завершено</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Об&apos;єднати</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Автопрокручування</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>Для запису потрібен дозвіл на мікрофон. Надайте його в налаштуваннях системи.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Об&apos;єднання...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Доповнення</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Скасувати експорт</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>Експорт зупинено.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Не вдалося об&apos;єднати аудіофайли.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>У таблиці не вибрано рядка.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Рядки</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Проєкти</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Експортувати медіа вибраних рядків</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Вирізати діапазон вибраних рядків у новий медіакліп.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Діапазон</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Позначка</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Проєкт</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Показати медіафайл у файловому менеджері</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Спершу задайте ключ підписки та кінцеву точку Microsoft Translator у налаштуваннях.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>Аудіокліп субтитра не існує:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Завантажити вибрані аудіокліпи</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Багатомовність</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>Потоковий проєкт не має видобутого аудіофайлу.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Проєкт недоступний.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Знімок</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Створити знімок субтитрів поточного проєкту</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Назва знімка</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Знімки</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>Проміжок між початком і кінцем рядка менший за 1 мс.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Вибрані рядки</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>Обробник JavaScript</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Змінені рядки</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Підлаштування</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Усі субтитри</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Зберегти у файл</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Об&apos;єднати послідовні повтори</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Об&apos;єднати однакові субтитри в послідовних рядках в один рядок.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Об&apos;єднано</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Немає рядків для об&apos;єднання.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Перемкнути між звичайним вікном і вкладкою головного вікна</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>У вкладках</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Спершу налаштуйте рушій перекладу.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Транскрибувати знову</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Зворотний запис</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Записати поточний результат транскрипції назад у вихідний знімок.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>Вихідний знімок:</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Пакетний експорт</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>Стандартна</translation>
    </message>
    <message id="textQuickCut">
        <source>QuickCut</source>
        <translation>QuickCut</translation>
    </message>
    <message id="textChunks">
        <source>Chunks</source>
        <translation>Фрагменти</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Не позначено жодного фрагмента. Спершу позначте фрагменти, які слід зберегти.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Доріжки</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Швидка</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Зменшувати повтори</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Спершу введіть ключ API Deepgram.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>Віддалений API Deepgram</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Розпізнавання мовців</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Переклад</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Точність</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Перенесення рядків</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>На весь екран (або подвійне натискання)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>Надсилання листа...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Формат стилю субтитрів</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Пакетна зміна часу</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Створення відеомаски...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>Файл збільшився після створення з нього проєкту: проєкт містить лише його частину. Додайте файл знову, щоб створити проєкт з усього файлу.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>Проєкт не існує.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Заміну результатом pyannote виконано</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Очистити мовців</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Не вдалося отримати дозвіл на доступ до файлу.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Схоже, виникла проблема з дозволом на доступ до файлу. Додайте медіафайл знову або виправте це у вікні доступу до файлів.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Збіг з ключовим словом</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Інструкції</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Змішана мова</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Системний промпт</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM працює</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>Некоректний хост.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Посилення діалогів</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Фільм / аніме</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Група словників</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Спершу встановіть мовну модель.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>Під час транскрипції наживо можна використати цей порожній знімок, щоб почати новий розділ транскрипції, не зупиняючи запис.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Дозволити частковий переклад речення до його завершення. Переклад з&apos;являється раніше, але може змінюватися, поки речення триває.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Експортувати вибрані рядки у форматі SRT до буфера обміну.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Об&apos;єднати за кінцевою пунктуацією</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Автоматично об&apos;єднувати за кінцевими розділовими знаками: рядки, що не завершують речення, з&apos;єднуються з наступними.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>Копіювати URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Пакетний вибір потоку</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Введіть префікс для пакетного автоматичного вибору формату завантаження (наприклад, «mp4» або «720p»).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Видалити цей знімок</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Усі рядки</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Переформатувати за пунктуацією</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Частковий</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Зберегти в</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Швидко відкрити потоковий проєкт у малому вікні</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>Не вдається з&apos;єднатися зі звуковим сервером (PulseAudio або PipeWire), тож записати мікрофон неможливо. Запустіть його для свого користувача й спробуйте знову.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>Служба захоплення екрана робочого середовища відмовилася надати спільний доступ до екрана, або жоден портал робочого середовища не відповідає. Дозвольте спільний доступ, коли робоче середовище запитає, або встановіть xdg-desktop-portal з порталом вашого робочого середовища.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>Немає доступу до файлу моделі.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Отримання моделей...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Неможливо тестувати дві моделі одночасно. Зачекайте, доки завершиться попередній тест.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Неможливо завантажувати дві моделі одночасно. Зачекайте на завершення поточного завантаження.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Вміст текстового режиму</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Новий знімок</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Власний шрифт</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>Проєкт ще не має даних транскрипції. Спершу виконайте транскрипцію.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Виберіть пристрій голосового введення.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>Параметри мов CJK</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Нотатки проєкту: тимчасово записуйте сюди відомості про цей проєкт. Нотатки зберігаються автоматично.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Якщо оригінальний або перекладений текст містить китайські, японські чи корейські символи, увімкніть це, щоб рядки для них правильно переносилися й розміщувалися.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Переносити рядки</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>Аудіофайли, які неможливо видобути з текстових проєктів (SRT або FCPXML).</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Нарада</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>Повторна транскрипція автоматично обріже оригінальне аудіо до вибраного діапазону й транскрибує лише цю частину; нові рядки замінять вибрані.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Розділи</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Достатньо вибрати один випадок повторюваного речення й повторно транскрибувати діапазон навколо нього; модель зазвичай відновлює пропущене мовлення.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Якщо під час транскрипції наживо аудіо містить кілька мов, виберіть багатомовну модель і встановіть автоматичне визначення мови.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Автовиправлення дефісів</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Автоматично розбиває рядки транскрипції, що починаються з дефіса, на окремий рядок для кожного мовця.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Триває пакетне вирівнювання субтитрів, зачекайте...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Відтворити сегмент</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Міні</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Виправлення правопису слів</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Експортувати відео або GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Увімкнути / вимкнути</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Нотатка проєкту</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Спершу введіть ключову інформацію, яку хочете надати ШІ.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Триває розпізнавання мовців...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Набори</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Спершу створіть кінцеву точку API для підключення до служби LLM.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>Структуровані текстові файли</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Оригінал</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Увімкнути словник</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Оригінал + переклад</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Таймкод</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Не вдалося ініціалізувати клієнт Ollama.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Пресет моделі</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Останній</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>Поточний проєкт містить багато рядків. Новий знімок для кожної нової частини запису зберігає швидкодію редактора.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Визначити</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Показувати бічну панель груп проєктів (рекомендовано, коли працюєте з багатьма проєктами).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Усі проєкти</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Масштаб шрифту</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Міжрядковий інтервал</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Плаваюче вікно перегляду</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>Потік</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>Наживо</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>Лише аудіо</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Транскрипція наживо</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Власний шаблон</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>Модель не існує.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>У macOS 26 і новіших можна використовувати вбудовані моделі мовлення на пристрої, які не потребують завантаження.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Зрозуміло, більше не показувати</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Синтез мовлення</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>Хмарний файл не завантажено.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Експортувати в Obsidian...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Експортувати в Obsidian (останній)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Експортувати в аудіо-MP4...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Експортувати як MP4 лише з аудіо, суцільним чорним зображенням і субтитрами як окремою доріжкою.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Експортувати в аудіо-MP4 (останній)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Більше розривів</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>У меню швидкого запису в рядку стану можна показувати лише позначені проєкти наживо.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Налаштування словника</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Керування моделями</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Увімкнення Flash Attention може значно пришвидшити транскрипцію на підтримуваному обладнанні.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Встановити для редактора режим великого тексту за замовчуванням під час відкриття проєкту.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Очистити мініатюри</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Оригінальна роздільність відео</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Працює це так: спершу детектор голосової активності перевіряє аудіо на наявність мовлення, і до моделі надходять лише частини з мовленням. Це зменшує галюцинації в тихих місцях.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Зберегти оригінальний JSON-файл із часовими мітками слів.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Експортувати JSON із часовими мітками слів</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Черга</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Ти перекладач з англійської та німецької. Перекладай поданий текст між англійською та німецькою: англійську німецькою, німецьку англійською. Відповідай лише перекладом, без приміток і лапок.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Ти перекладач з англійської та корейської. Перекладай поданий текст між англійською та корейською: англійську корейською, корейську англійською. Відповідай лише перекладом, без приміток і лапок.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Ти перекладач з англійської та японської. Перекладай поданий текст між англійською та японською: англійську японською, японську англійською. Відповідай лише перекладом, без приміток і лапок.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Багатомовний переклад</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Контекст, видимий ШІ в наступному промпті: надсилається ШІ разом із вашим наступним промптом.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Виправлення проблем із файлами</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>Наведені нижче файли більше не вдається прочитати чи записати. Вкажіть знову кожен файл або теку.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>Дозволи на читання файлів зазвичай змінюються через зміни в системі: файл чи теку перемістили, перейменували чи видалили або змінили їхні дозволи.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Спершу виправте всі дозволи файлів.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>У відстежуваній теці додано файл</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>Тека автоекспорту WAV</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Прибрати прив&apos;язку теки</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Змінюйте розмір шрифту гарячими клавішами.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Шрифт лівого тексту</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Шрифт правого тексту</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Шрифт тексту транскрипції</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Шрифт тексту перекладу</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Перевірку дозволу на запис у теку пройдено</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>Тека не має дозволу на запис</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>У цій теці вже є файл із такою самою назвою, як у проєкту</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Натисніть назву проєкту вище, щоб змінити її</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>На весь екран</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Вийти з повноекранного режиму</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Перемкнути світлу / темну тему</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Вихід перерве запущені завдання програми.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>Файл ще записується: спершу зупиніть його запис. Нічого не змінено.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Закриття зупинить поточний запис.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Одразу починає запис.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>Запис був закороткий, щоб містити звук; файл не збережено.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Вихід зупинить поточний запис.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>Повернути медіа до початкового стану?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Емодзі</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Емодзі (Пробіл)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Додати медіа</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Жоден із вибраних проєктів не очікує і не стоїть у черзі. Пакетний запуск ставить проєкти, що очікують, у чергу і знімає з черги ті, що вже в ній.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>Запис у транскрипції наживо потребує дозволу на запис екрана. Якщо ви щойно його надали, перезапустіть Quillon.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Шукати в субтитрах усіх проєктів</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Показати зміни версій, посібник і довідку</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Медіа можна додати кількома способами: перетягніть файли чи теки в список, вставте їх або виберіть тут.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>Додати URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Додати URL відео з YouTube, Instagram, TikTok та інших</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>Головне вікно закрито вперше: Quillon і далі працює в рядку стану. Це можна змінити в налаштуваннях.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>Медіа URL-проєкту ще не завантажено.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>Триває попередня компіляція моделі Whisper, зачекайте на її завершення.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Спершу додайте Incoming Webhook до свого робочого простору Slack, потім вставте його URL нижче.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Назва проєкту</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Транскрипцію завершено</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>URL Incoming Webhook</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Швидко розріжте медіа на фрагменти, а потім швидко експортуйте чи транскрибуйте їх.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Вбудований перегляд</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Редактор субтитрів</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Редагуйте рядки субтитрів, час і мовців із результату обробки.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Вбудований відеопрогравач для перегляду субтитрів разом із медіа.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Транскрипція наживо</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Записуйте аудіо з мікрофона чи програм і транскрибуйте його в реальному часі.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Увімкнути / вимкнути автоматичну транскрипцію після додавання медіа</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Відстежувати зміни медіа в теці й автоматично транскрибувати нові файли</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>Тест пошти</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>Налаштування пошти працюють!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Виявлено новий файл результату pyannote для проєкту</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>Завдання транскрипції проєкту ще не почалося:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Не вдалося прочитати результат pyannote:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>Проєкт ще не готовий до заміни мовців із pyannote; їх буде застосовано після завершення транскрипції.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>Проєкт містить результат pyannote, мовців буде замінено автоматично.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Підтримка інструмента pyannote на Python для розпізнавання мовців.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Якщо налаштовано сповіщення Slack, Quillon надсилає повідомлення у ваш канал щоразу, коли проєкт завершується.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Спершу додайте підключення LLM.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Назва наступного проєкту до обробки. Порядок можна змінити пріоритетом проєкту.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Спершу задайте каталог експорту WAV для pyannote на сторінці налаштувань розпізнавання мовців.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Спершу увімкніть параметр «Дозволити звіти про помилки» в налаштуваннях приватності, щоб ваш відгук можна було надіслати.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Надсилання...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Відгук можна написати рідною мовою. За бажання залиште адресу електронної пошти, щоб ми могли відповісти.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Натисніть Print Screen, щоб зняти потрібний екран, потім завантажте зображення на фотохостинг і вставте сюди посилання.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Пропозиція або опис проблеми</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Дякуємо за відгук!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Не надсилайте той самий відгук повторно.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Проблема</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Схоже, нещодавно стався збій. Якщо проблема повториться, опишіть, що ви робили, коли вона сталася.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Вікно потоку не знайдено</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Глобальні гарячі клавіші недоступні в цьому робочому середовищі.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Інша програма вже використовує %1; виберіть інше сполучення.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Цю клавішу не можна використати як глобальне сполучення.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>Інше глобальне сполучення вже використовує %1.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Підтримує</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Кількість відкритих вкладок вікон</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Перемкнути бічну панель</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Спершу увімкніть функцію перекладу в мовних налаштуваннях проєкту.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Лише позначені</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Кілька рушіїв транскрипції</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Підтримує whisper.cpp, Parakeet, системний розпізнавач мовлення та Deepgram.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Завантажте найменшу модель Whisper, щоб швидко почати.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Пропустити початковий екран завантаження моделі й перейти одразу до головного вікна.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Спробувати демо</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL скопійовано</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>Завдання запису зупинено й автоматично збережено.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Завершення проєкту</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>Рушію цього проєкту, whisper.cpp, потрібна модель, а жодної ще не завантажено. Завантажте її в Налаштування › Моделі.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Підтвердьте видалення проєктів транскрипції</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Немає доступу до моделі</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Архівовані</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Це демо потребує щонайменше моделі Base або більшої. Завантажте її в налаштуваннях моделей.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>Для кращих результатів цього демо радимо модель Medium або більшу. Поточна модель:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Продовжити</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>Проєкт у поточному стані не можна запустити.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Звіт про об&apos;єднання</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Не вдається завантажити вихідні субтитри. Можливо, вихідний знімок видалено?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Не вдалося розділити аудіо на фрагменти за тишею.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Спершу розріжте медіа за допомогою QuickCut у налаштуваннях моделей ШІ.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Проєкт завершено</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Завершено о</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Транскрипцію розпочато</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Час додавання файлу</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Фільм</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Справді видалити вибрану групу? Усі її проєкти стануть незгрупованими.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Якщо список моделей не відображається, перевірте, чи мережа має доступ до сховища моделей, або змініть сервер завантаження.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>Перше використання кожної локальної моделі CoreML може тривати довше, бо її компілюють для цього пристрою; наступні запуски швидкі.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Аудіокодер</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Текстовий декодер</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>Коли попереднє заповнення промпту ввімкнено, токени мови та типу завдання примусово додаються до промпту декодера.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Попереднє заповнення промпту</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Коли попереднє заповнення кешу ввімкнено, декодер намагається використати таблицю попередньо обчислених кешів ключ-значення для токенів промпту замість їх обчислення, що пришвидшує декодування.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Попереднє заповнення кешу</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Скільки обробників виконують транскрипцію паралельно.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Обробники</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Визначає початкову випадковість циклу декодування. Вищі значення дають різноманітніший результат; 0 завжди вибирає найімовірніший токен.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Визначає, скільки разів декодер переходить на вищу температуру, коли декодування не проходить перевірок якості.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Макс. повернень</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Кількість токенів для перевірки, чи не надто повторюваний результат (перевірка стиснення).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Токени перевірки</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Максимальна кількість токенів, що генеруються за цикл.
Можна зменшити, щоб зупинити безконечні повтори.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Макс. токенів</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Підтримується лише англійська</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Перегляд таблиці недоступний у режимі Parakeet</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Англійська, затримка 10 секунд</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Модель Parakeet TDT 0.6B з декодуванням Token Duration Transducer: швидка й точна транскрипція англійської та 25 європейських мов.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>Початок цього субтитра настає більш ніж через 3 секунди після кінця попереднього.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Європейські мови (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>Моделі рушія WhisperKit</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>Моделі рушія FluidAudio</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Доналаштовані</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Прибрати кому в кінці</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Прибрати крапку в кінці</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>У виборі моделі транскрипції з&apos;являться лише завантажені моделі.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Не вдалося розібрати відповідь як об&apos;єкт JSON</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Транскрипція не вдалася</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Натисніть, щоб увімкнути чи вимкнути режим частіших розривів рядків для транскрипції наживо:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>У налаштуваннях шаблонів можна створити шаблон із назвою «Obsidian», щоб налаштувати експортовану нотатку.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Очистити субтитри рядків</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Очистити</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Видалити рядки</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Зараз режим редагування</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Зараз режим перегляду</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Тут можна розділяти, об&apos;єднувати, змінювати й перераховувати час вибраних рядків субтитрів. Наведіть на елементи керування, щоб побачити підказки.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Швидку резервну копію створено</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Буфер обміну порожній</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>Вміст буфера обміну не є коректним SRT</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>Вставлення SRT замінить поточні субтитри. Знімок поточних субтитрів буде збережено. Продовжити?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Наведіть, щоб побачити підказки</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>Вміст буфера обміну має формат pyannote. Призначити його мовців поточним субтитрам?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Символів у рядку</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Радимо спершу створити резервну копію поточних субтитрів.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Прибрати розриви рядків</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Виберіть неперервний діапазон рядків для повторної транскрипції.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Перед повторною транскрипцією зачекайте на завершення поточного завдання.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Не знайдено рядків із кількома позначками мовців (напр., «- Привіт - Вітаю»).</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Вибравши один або кілька послідовних субтитрів, тут можна редагувати їхній текст і час.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Клацніть правою кнопкою на панелі вкладок нижче, щоб вибрати, які панелі показувати.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Не вдалося визначити коректний формат таймкоду</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Вставити вміст</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Стерті рядки субтитрів</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Рядок у режимі редагування, натисніть, щоб завершити редагування.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Очистити всі позначки редагування</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Позначити рядок. Пізніше можна натиснути фільтр позначок, щоб показати лише позначені рядки.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Дозволити редагування</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>З міркувань швидкодії рядки за замовчуванням лише для читання; дозвольте редагування вибраних рядків, щоб змінити їхній текст.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Перекласти вибрані рядки</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Очистити субтитри</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Очистити переклад</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Прибрати мовця</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Цей рядок — дублікат</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Об&apos;єднати вибрані рядки в один рядок</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Розділити</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Розділяє вміст за новими рядками; створює рядок для кожного рядка тексту, розподіляючи час за довжиною тексту.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Це розділений рядок. Натисніть один раз, щоб зняти позначку.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Це об&apos;єднаний рядок. Натисніть один раз, щоб зняти позначку.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>У цьому рядку словник замінив деякі слова. Натисніть один раз, щоб зняти позначку.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Очистити позначки</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Очистити всі позначки розділення, дублювання, попередження та інші у вибраних рядках.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Позначено як рядок для ручного виправлення</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Позначено як змінений пакетною обробкою</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>Функція підлаштування дозволяє в одному вікні розділяти, об&apos;єднувати, змінювати й перераховувати час вибраних рядків.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Додано скриптом</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Додати новий рядок під вибраним</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Скасувати зміну тексту</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Коли редагуєте текст у стандартному текстовому полі, використовуйте це, щоб скасувати зміни вибраного рядка.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Зворотний запис рядка субтитрів</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Введіть URL вебхука</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Налаштування скрипту</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Цей рядок позначає початок повторюваних речень</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Повторювані речення</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Поділитися текстом</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Експортувати відео з вшитими субтитрами чи субтитрами, вбудованими як окрема доріжка, або як GIF.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Вставити / прибрати розділ</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Стерти</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Часова мітка</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Натисніть, щоб відфільтрувати й показати лише субтитри, пов&apos;язані з цим фрагментом.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Створити мініатюру субтитра</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Шукати під час введення</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Показувати результати пошуку під час введення в поле пошуку</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Показувати мовця</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Показувати керування перекладом</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Налаштування перекладу</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Макет перегляду ліворуч / праворуч</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Макет перегляду вгорі / внизу</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Режим редагування</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Усі субтитри тепер можна редагувати; для швидкодії вимикайте режим редагування в дуже довгих проєктах.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Поточний: режим редагування. Просто натисніть текст рядка, щоб редагувати його.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Швидко перейти до останнього вибраного рядка</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Режим перегляду: субтитри не можна редагувати безпосередньо. Натисніть, щоб перейти в режим редагування.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Знайдено</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Показувати позначки в перегляді</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Показувати позначки на повзунку перегляду медіа</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Налаштування пошуку й заміни</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Скинути ключові слова</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Скинути текст пошуку й текст заміни</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Знайти дублікати</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Модель Whisper AI іноді пише те саме речення багато разів; знайдіть повторені речення.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Власні шаблони експорту</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Відома проблема: таблиця іноді зберігає застаріле виділення; очистіть його тут.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Повторені речення</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Швидко створити знімок субтитрів поточного редактора</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Швидка резервна копія</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Розпізнавання мовців</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Показувати форму хвилі під повзунком</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Ключове слово, що починається із символу «#», шукається в тексті перекладу.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Слова, які часто замінюєте чи шукаєте, можна зберегти в налаштуваннях пошуку й вибирати з меню.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Ключове слово підтримує умову АБО: розділяйте слова символом «|».</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Вставити розрив рядка в редагованому тексті субтитра</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>Експортувати SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Експортувати у Final Cut Pro (30 кадр/с)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Перейти до поля пошуку</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Перемкнути перегляд медіа на весь екран</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Об&apos;єднати вибрані рядки</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Об&apos;єднати вибрані рядки (також працює окрема клавіша G)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Розділити вибраний рядок (також працює окрема клавіша P)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Підлаштувати кілька вибраних рядків (також працює окрема клавіша T)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Швидко підтвердити (зберегти) у вікні розділення чи підлаштування</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Скасувати або повторити зміни вибраних субтитрів</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Видалити поточні вибрані рядки</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Дозволити редагування вибраного рядка</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Виберіть рядки й спробуйте</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Вибрати всі рядки редактора</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Пакетно змінити часовий діапазон усіх рядків (зсув або розтягування)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Швидке перемотування відеопрогравача: перехід на 5 або 30 секунд (з ⇧) назад чи вперед</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Показати мовлення</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Прибрати підказки підрахунку повторених рядків</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Перейти до наступних повторюваних речень</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Застосувати словник до відповідних рядків</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Застосувати словник до всіх рядків</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Змінити швидкість відтворення</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Швидка порожня резервна копія</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Сюди можна перетягнути файл SRT, щоб імпортувати його як знімок.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT з буфера обміну як знімок</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Можна покращити результати у форматі SRT за допомогою GPT, потім скопіювати їх та імпортувати сюди як новий знімок.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Натисніть, щоб показати вибрані рядки в короткому спливному вікні</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Показати лише перші 5 рядків</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>SRT з буфера обміну замінює рядки</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>Через обмеження обсягу тексту у великих мовних моделях можна надсилати рядки частинами, а потім вставляти сюди кожну повернуту частину SRT, щоб замінити відповідні рядки.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Синхронізувати вибір із субтитром, що відтворюється в перегляді</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Використовується знімок за замовчуванням</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>Автовідкриття FCPXML</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Після експорту файлу FCPXML одразу відкривати його у Final Cut Pro.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Розмір шрифту субтитрів у перегляді</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Перемкнути перегляд тексту чи таблиці</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Редактор форми хвилі</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Не вдалося завантажити дані форми хвилі</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Створення форми хвилі...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Аналіз ключових кадрів для пошуку меж сцен...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Створення мініатюри</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Показати на формі хвилі</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Показати в рядку субтитрів</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Компактна панель інструментів</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Зробити відкриту вкладку панеллю за замовчуванням; усі майбутні проєкти відкриватимуться з нею.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Зробити поточну типовою</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>Імпортувати субтитри SRT</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Показувати лише текст субтитрів, приховуючи таймкоди й позначки</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Параметр можна швидко застосувати, натиснувши відповідну цифрову клавішу, коли вибрано рядки.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Enter у цьому полі показує лише рядки цього мовця (очистьте поле пошуку, щоб знову бачити всі рядки); «Замінити» дає у всіх рядках мовцеві ліворуч ім&apos;я праворуч. Імена швидких кнопок задаються першою кнопкою цієї панелі.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Задайте часто вживані імена мовців для швидкого вибору, розділені символом «;».</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Фільтрування</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Створити знову</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Відкрити теку мініатюр</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Показати панель редагування мініатюр</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Зміна мовця</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Створити мініатюри для всіх рядків субтитрів</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Перед використанням цієї функції виконайте аналіз мовців (розпізнавання мовців), щоб були відомі зміни мовців.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>Експортувати приклад HTML</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Після створення мініатюр на них можна посилатися в шаблонах експорту через шлях мініатюри кожного рядка.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Ширина видобутої мініатюри</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Розмір перегляду мініатюр</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Розташування мініатюри</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>Безкоштовний тип DeepL потребує ключа API.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>Власний тип DeepL потребує ключа API.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>Локальний тип DeepL потребує адреси хоста.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>У черзі очікування; запуститься автоматично після завершення поточного проєкту.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Вийти з черги</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>Почати обробку ШІ</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Попередня обробка аудіо (для великих медіа це займає час)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Переглянути результат перетворення або редагувати субтитри</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Запис</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Підказки</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Використано модуль CoreML</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>Великому медіафайлу потрібен час на завантаження моделі й обробку, зачекайте.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>Аудіофайл</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Зберегти видобутий аудіофайл</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Нотатку збережено автоматично</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Загальний час обробки</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>залишилося %1</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Стан голосових фрагментів</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Поступ транскрипції поточного голосового фрагмента</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>Високий пріоритет обробляється першим</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Вивантаження аудіо</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>Очікування результату</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Дублювати лише файл проєкту, без результатів транскрипції</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>Не вдалося надіслати лист</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Оболонка pyannote</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Копіювати команди pyannote на Python для вибраних проєктів</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>WAV для pyannote</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Вручну експортувати WAV-файл проєкту в теку WAV для pyannote</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Шумозаглушення</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>Суб.</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Натисніть цей значок, щоб перемкнути показ часу в стовпці.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>Імпортоване відео містить файли субтитрів, їх видобуто як завдання субтитрів. Натисніть, щоб відкрити їх.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Примітка</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Лекція</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Інтерв&apos;ю</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName — змінна, що автоматично отримує заголовок вікна записуваної програми.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>Виконується визначення VAD</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>Файл довший за 20 хвилин. Перейдіть у режим VAD, щоб зменшити галюцинації в довгих тихих частинах.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Цей параметр не можна змінити після початку транскрипції проєкту.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Утримуйте цей значок і перетягніть вибрані рядки на бічну панель груп.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Додати групу</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Видалити групу</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Змінити назву групи</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Немає груп проєктів</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Додати групу проєктів</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Показати всі проєкти</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Вибравши проєкт у списку, утримуйте значок перетягування й відпустіть його на групі, щоб перенести туди.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Бічну панель можна повністю вимкнути в розділі «Плагіни» вікна налаштувань.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Двічі клацніть назву групи, щоб перейменувати</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Без групи</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Нова група</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Показати пресет групи</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Плаваюче</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Задайте формат назв за замовчуванням для нових проєктів транскрипції наживо.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Автоназва</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>Використати поточні налаштування перекладу мови в проєкті для перекладу імпортованих субтитрів.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Не вдалося скопіювати файли до буфера обміну</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>Файл успішно скопійовано до буфера обміну.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Отримання</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Ініціалізація</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>Увімкнути режим VAD (визначення голосової активності)</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Першу компіляцію моделі завершено, час:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Не вдалося вирізати аудіо.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Не вдалося створити тимчасовий файл об&apos;єднання:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Вирізати аудіо проєкту</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Відомості про медіа</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Видобування вбудованих субтитрів...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Не вдалося створити мініатюру.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>Не вдалося створити файл SRT.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>Триває незавершене завдання експорту. Зачекайте на його завершення.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Експортування...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Невідомий кодек:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Аудіодоріжка</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Не вдалося вставити розділи.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Попередження про тривалий час</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>Під час першого використання моделі CoreML її компіляція для цього пристрою триває довго (кілька хвилин). Наступні запуски швидкі.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>Гаразд, зачекаю</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Скасувати (CoreML можна вимкнути)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>Триває завдання завантаження, зачекайте на його завершення.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>Завантажену модель CoreML ще не скомпільовано. Її буде скомпільовано під час першого використання.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>Компіляція модуля CoreML зазвичай відбувається під час першого використання моделі.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>Виправлення стану CoreML примусово встановить для моделі стан «скомпільовано».</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>Виправлення стану CoreML</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Встановити стан «скомпільовано»</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>Виправлення не вдалося, видаліть завантажену модель і завантажте її знову.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Пригнічувати тишу на початку</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>Пригнічення випереджальної транскрипції запобігає появі тексту до початку мовлення.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Доналаштована</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Пригнічувати пунктуацію</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Пригнічує генерування пунктуації (та інших немовленнєвих токенів) у результаті.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram добре транскрибує англійську й підтримує розпізнавання мовців; інші мови підтримує його рівень Whisper.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Транскрипція через API Deepgram вивантажує аудіо до служби Deepgram; потрібен власний ключ API.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Потоки</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Використовуйте менше потоків, якщо хочете плавно працювати з комп&apos;ютером під час транскрипції.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>Неправильний розмір завантаженого файлу, спробуйте знову або змініть сервер завантаження.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Додатково</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Спробуйте змінити сервер завантаження моделей у налаштуваннях.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Додаткові параметри Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>Додаткові параметри WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Для максимальної точності транскрипції використовуйте Large.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Як вибрати рушій</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Рушій транскрипції</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Не налаштовано цільову мову.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>Переклад у головному потоці заборонено.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Рядки не вибрано. Перекласти всі рядки?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Помилка перекладу Apple</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Рушій перекладу Apple тут не підтримується як рушій швидкого перекладу; виберіть інший рушій.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>Хост не може бути порожнім</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Перевірте налаштування служби ШІ (хост, ключ API і модель).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>Немає повідомлень</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>Немає відповіді в choices</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>Результат шаблону повідомлення порожній.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>Вміст перевищує максимальний обсяг введення користувача.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>Ще є незавершені пакетні дії LLM, зачекайте на їх завершення.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>Кількість повернутих рядків SRT не збігається з надісланими рядками субтитрів:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>Повернутий вміст не вдалося розібрати як коректний документ SRT.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>У такому разі радимо використати режим SRT-C, щоб створити з результату цілком нові субтитри.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Перекласти рядки</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Ти експерт з перекладу з англійської корейською. Перекладай корейською кожен рядок, який надсилає користувач, зберігаючи зміст і тон. Відповідай лише перекладеними рядками, по одному рядку на кожен надісланий рядок.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Один ШІ на рядок. Відредагуйте промпт, щоб вказати потрібну цільову мову.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Підсумок (текстовий режим)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Підсумуй наведений текст чітко й стисло, зберігаючи головні думки, імена та числа. Відповідай мовою тексту.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Підсумувати вміст довгої статті</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Підсумок (перегляд таблиці)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Чи можеш ти підсумувати поданий текст, включно з його основними темами, головними думками та висновками? Відповідай мовою тексту.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>Підсумувати вміст; результат збережеться в нотатці проєкту.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Легке читання</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Встав розриви рядків у доречних місцях, щоб поліпшити читабельність наведеного тексту. Не змінюй, не додавай і не вилучай жодних слів.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Поліпшити читабельність великого блоку тексту.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Ти експерт з англійської мови. Виправ усі орфографічні та граматичні помилки в наведеному рядку, не змінюючи його змісту. Відповідай лише виправленим рядком.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Коли ШІ повертає лише виправлений рядок, він не вносить змін понад виправлення правопису.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Переформатування речень (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Ти помічник із редагування субтитрів. Переглянь наведені субтитри SRT і переформатуй їх так, щоб кожен субтитр містив повні речення або природні фрази, відповідно скоригувавши таймкоди. Відповідай лише коректним SRT.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Надішліть увесь вміст субтитрів у форматі SRT, і ШІ переформатує речення; з результату буде створено новий знімок.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Перекласти кілька рядків одночасно (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Я надам вміст субтитрів у стандартному форматі SRT. Переклади текст кожного субтитра корейською, не змінюючи номери й таймкоди та зберігаючи ту саму кількість субтитрів. Відповідай лише коректним SRT.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Надішліть вибрані рядки субтитрів у форматі SRT, щоб ШІ переклав їх з урахуванням контексту; переклади буде записано назад рядок за рядком.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Розпізнавання мовців (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Прочитай наведені субтитри у форматі SRT і визнач мовців за контекстом. Почни текст кожного субтитра з імені мовця та двокрапки, не змінюючи номери й таймкоди. Відповідай лише коректним SRT.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>Надішліть вміст у форматі SRT, і ШІ автоматично призначить мовців за контекстом розмови.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Перекладач (текстовий режим)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Перекласти текст і вставити його на праву панель.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Ти експерт з перекладу з англійської японською. Переклади наведений текст японською, зберігаючи абзаци. Відповідай лише перекладом.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Приклад введення користувача</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Це фрагмент тексту у вигляді субтитрів, експортований з транскрипції відео. Обробь його так, як просить користувач нижче.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Перед запуском цієї ролі можна вручну ввести текст для обробки, наприклад ключові слова, імена чи додаткові інструкції.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Не вдалося ініціалізувати налаштування ШІ</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Пристрій не відповідає вимогам</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence не ввімкнено</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Модель не готова</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Невідома причина</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Для запису екрана й аудіо програм потрібен дозвіл на запис екрана. Відкрити налаштування системи, щоб надати його?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>Гаразд, до налаштувань</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Не вдалося отримати доступний вміст екрана. Перевірте дозвіл на запис екрана.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Не вдалося додати запис аудіо</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>Не вдалося почати запис в AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>Запис не підтримується в режимі редагування; режим редагування вимкнено.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Залишок Deepgram</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Не вдалося отримати проєкт Deepgram, перевірте ключ API.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Потокова транскрипція Deepgram потребує спершу задати ключ API Deepgram.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Не вдалося додати запис відео</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Виберіть основне відеовікно програми для запису</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Якщо програма має кілька вікон, виберіть одне з них:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Оновити доступні вікна програм</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Під час запису екрана виберіть екран.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Спершу активуйте OpenAI Realtime API кнопкою налаштувань.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>Останній тест служби реального часу не вдався: %1
Перевірте її адресу та ключ у вікні тесту, яке зараз відкриється, і під&apos;єднайтеся там один раз; потім почніть знову.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>Потік зупиняється, зачекайте</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Обробка</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Пристрій</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Усі програми</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>Програма не запущена, натисніть, щоб запустити її</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Не вдалося запустити програму: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Не знайдено пристрою введення мікрофона.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Не вдалося налаштувати модуль мікрофона</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Не вдалося ініціалізувати перетворювач</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Виберіть у редакторі один рядок для тесту.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Виберіть тип сповіщення.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Спершу введіть ключові слова для тесту.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Немає збігів із ключовими словами</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Введіть адресу одержувача</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Не вдалося ініціалізувати модель</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>Тест OpenAI Realtime API</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Підключено, можна спілкуватися</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Активний сервер</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Замінити поточний системний промпт промптом за замовчуванням?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>Поточний OpenAI Realtime API — попередня версія, яка може змінитися будь-коли; оплата стягується за надіслане й отримане аудіо.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Надіслати текст</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Надіслати демо мовлення A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Надіслати демо мовлення B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Визначення тиші</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Спершу виберіть теку для відстеження.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Приклад формату</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Вставте результат pyannote в текстове поле нижче, потім застосуйте його, щоб призначити мовців.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>Розмістивши pyannote.py, відредагуйте його, щоб задати свій токен доступу Hugging Face.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Якщо ввімкнути автоекспорт WAV для кожного проєкту, результати підхоплюються автоматично, щойно скрипт запише їх у теку.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Вручну виконайте наведену нижче команду в теці</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>Контекстне меню списку проєктів також дає змогу експортувати файли WAV і копіювати цю команду для вибраних проєктів.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Мовці</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Завантажити скрипт pyannote.py у теку</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote потребує особливого формату аудіо (WAV 16 кГц моно); Quillon експортує його в теку нижче.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Тека автоекспорту WAV</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Посібник з інтеграції pyannote</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio — набір інструментів для розпізнавання мовців, написаний на Python; він визначає, хто й коли говорить.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>Перше використання потребує кількох кроків, що займають кілька хвилин.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>Стратегія експорту WAV</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Кожен проєкт</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Вибирайте за потребою: якщо мовці потрібні лише деяким проєктам, виберіть ручний режим і експортуйте їх із контекстного меню списку проєктів.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Результати pyannote можна скопіювати з виводу командного рядка й вставити в редактор, щоб призначити мовців.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Нижчі пороги ближчі до повної тиші, бо тишею вважаються лише тихіші частини; для шумних записів підвищте поріг.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Скільки має тривати тиша, щоб визначення вважало її тишею.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Розпізнавання завершено. Скористайтеся пакетним перейменуванням мовців, щоб дати їм справжні імена.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Шумозаглушення</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Перетягування на формі хвилі</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Автоматично вирівняти оптимальні початок і кінець субтитра за мовленням на формі хвилі.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Автоматично оцінити початок і кінець кожного субтитра за формою хвилі? Спершу створіть резервну копію; час усіх рядків зміниться.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Вирівняти за формою хвилі</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Поза областю субтитрів</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Автоматичне пакетне вирівнювання завершено</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Подовжити до попереднього</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Подовжити до наступного</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Визначення змін сцен</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>Вперед на 0,1 секунди</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>Назад на 0,1 секунди</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Вищий поріг означає, що зміною сцени вважаються лише суттєві зміни зображення.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Автовирівнювання</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Не виявлено базового рівня фонового шуму, обробку пропущено.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Прибрати енергію фонового звуку</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Коли відео містить безперервну фонову музику, її енергія приховує мовлення на формі хвилі; приберіть її, щоб чіткіше бачити мовлення.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Перезавантажити дані форми хвилі</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Відновити початкові дані енергії звуку</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Натисніть блок субтитра на формі хвилі, щоб вибрати його; перетягуйте його краї, щоб змінити початок і кінець.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Перемикайтеся між блоками субтитрів гарячими клавішами: ⌥← і ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Перемикайте масштаб форми хвилі гарячими клавішами: − і =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Якщо аудіо містить безперервний фоновий шум, можна прибрати енергію фонового звуку, щоб чіткіше бачити мовлення.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Повільно</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Налаштувати швидкість горизонтального прокручування коліщатком миші</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Горизонтальне прокручування</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Результат тесту</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Налаштування шаблону експорту</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>Тег multiple треба викликати з числовим аргументом.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Тривалість медіа в мілісекундах</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Тривалість медіа в секундах</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>Створити 32 випадкові символи</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Змінні</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Функції</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>Об&apos;єкт субтитра «st» має бути всередині циклу по субтитрах.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Перекладений текст</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Початок діапазону в мілісекундах</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Початок діапазону в секундах</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Кінець діапазону в мілісекундах або в секундах (t1s) і секундах із дробовою частиною (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Тривалість діапазону в мілісекундах; tds у секундах (&gt;=0), tds1 у секундах (&gt;=1), tdss у секундах із дробовою частиною</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Номер індексу від 0 або від 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Назва в контекстному меню</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Тестовий експорт у файл</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Зберегти шаблон</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Збережено</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>Поточна вкладка покаже результат тесту шаблону</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>Аргумент msFormat має бути рядком на зразок «%02d:%02d:%02d,%03d».</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Форматувати мілісекунди у власний рядок: години, хвилини, секунди й мілісекунди (кадри для msFormat2).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a треба взяти в &quot;&quot;, це означає створення великих / малих літер і цифр у заданих довжинах груп.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Тестовий експорт до буфера обміну</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Субтитри</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Це демо; воно не означає, що скрипт завжди працює з вибраними рядками.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Частота кадрів відео</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Завантаження прикладу замінить поточний текст шаблону. Продовжити?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>Гаразд, завантажити приклад</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>Кодувати рядок безпечно для URL, щоб екранувати текст у вебадресах</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Значення деяких шаблонів беруться в подвійні лапки (CSV, JSON, XML); екрануйте текст, щоб лапки й спеціальні символи лишалися коректними.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Приклади</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Пакетний обробник рядків</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Завантаження прикладу замінить поточний текст скрипту. Продовжити?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>Пакетному обробнику потрібен щонайменше один знімок, окрім поточних субтитрів; спершу створіть знімок.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>Обробити рядки субтитрів поточним скриптом JavaScript?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Функції зворотного виклику</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Кожен рядок субтитрів передаватиметься до цієї функції повністю, один за одним</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Після обробки всіх рядків цю функцію буде викликано один раз</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Властивості</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Початок / кінець часового діапазону субтитра</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Рядок із вмістом транскрипції рядка</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Записати нотатку назад у стовпець нотаток редактора субтитрів</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Масив рядків зі словами субтитра</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Масив рядків із реченнями субтитра</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Якщо встановлено true, біля рядка з&apos;явиться позначка «потребує виправлення»</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Якщо встановлено true, біля рядка з&apos;явиться позначка «змінено»</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>За замовчуванням підключено бібліотеку lodash.js; докладніше на lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>Обробка скриптами — функція плагіна; увімкніть її в «Налаштування &gt; Плагін».</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>Запуск скрипта змінює субтитри. Спершу створіть знімок (кнопка «Знімок»): запуску потрібен знімок, щоб можна було повернутися.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Додані рядки</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Показати / сховати підказки редактора скриптів</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>Експорт у шаблон FCPXML потребує частоти кадрів; перед використанням перевірте fps шаблону.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Вибрані субтитри</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Перенесення за довжиною</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Додати № рядка</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Спершу обрізати</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Копіювати до буфера обміну</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Позначити рядок із ключовим словом</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Замінити рядок, щоб виправити речення, або видалити його, якщо заміну не задано</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Обробити реальні дані</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Справді обробити субтитри поточного рядка в редакторі; спершу створюється знімок.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Розділення за природною мовою</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Спільні бібліотечні функції, доступні всім обробникам</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Суфікс</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Назва меню</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Зберегти результат тесту</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>Результат обробника JavaScript</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Велика літера в субтитрах</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>HTTP-підключення до іншої служби LLM</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Видалити рядки зі звуковими ефектами</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Видалити рядок</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Замінити спеціальний рядок</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Замінити розрив рядка на 
, екранування розривів для однорядкових форматів</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Поділити на 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: округлити вниз до цілого, 0: округлити вгору, &gt;0: округлити до стількох знаків після коми</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Початок діапазону в секундах із дробовою частиною</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>Тег береться в {% keyword %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Використати час кінця останнього сегмента SRT як тривалість</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Перетворити кадри на часовий діапазон за заданою частотою кадрів</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Викликається перед функцією processFinish, з усіма рядками</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Об&apos;єднати рядок після пунктуації</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 — перекладений вміст; textWithTranslate — оригінал і переклад, з&apos;єднані розривом рядка.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Лише переклад</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Оригінал + переклад</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Назва файлу за замовчуванням</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Власна назва файлу експорту за замовчуванням</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Якщо залишити порожнім, за замовчуванням буде використано назву проєкту, наприклад</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Якщо назва меню порожня, шаблон не з&apos;явиться в меню експорту.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>Експорт файлів у форматах PDF і DOCX підтримується лише через вбудовані шаблони.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Спершу створіть мініатюри, а потім сторінку мініатюр.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Як переклад</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Швидке додавання</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Регулярний вираз</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>З урахуванням регістру</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Замінити на</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Перед застосуванням словника збережіть результати транскрипції функцією знімків, щоб мати змогу порівняти або відновити їх.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>Групу за замовчуванням не можна перейменувати</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Задати назву поточної групи</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Імпортувати словник із файлу TSV до поточної групи словників (приймаються й файли CSV).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Експортувати поточний відфільтрований словник у файл TSV. Щоб експортувати лише деякі записи, виберіть їх і скористайтеся контекстним меню.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Додати рядок</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Пошук у словнику</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Замінити ключове слово за словником</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Лише ціле слово</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Після кожної успішної заміни біля рядка з&apos;являється закладка; натисніть її, щоб побачити, що замінено.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>Для англійських замін вибирайте параметр цілого слова, щоб не замінювати частини довших слів.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Групи словників можуть мати власні назви: спершу перейдіть до групи, потім виберіть перейменування в меню групи.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Спосіб виклику</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Увімкніть автоматичний переклад у режимі автоматизації проєкту, і словник перекладів застосовуватиметься до кожного перекладеного рядка.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Увімкніть функцію словника в режимі автоматизації проєкту, і словник застосовуватиметься до кожного транскрибованого рядка.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Після транскрипції скористайтеся функцією словника в контекстному меню редактора субтитрів або сполученням ⌘Y.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Виправлення тексту транскрипції</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Якщо транскрипція часто неправильно розпізнає певні слова, додайте їх до словника з правильним написанням.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Імена персонажів, назви навичок чи місць, що часто трапляються в серіалі, — добрі записи для словника.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Використовувати як словник перекладів</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Часто вживані переклади можна додати до словника як переклади; відповідні рядки отримають переклад без виклику рушія перекладу.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Переклади можна швидко додати до словника, вибравши рядки в редакторі й обравши «Швидке додавання».</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Експортувати вибране</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Перемістити вибрані рядки до</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Можна запитати ChatGPT, як написати потрібні регулярні вирази для заміни.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Натисніть ⌘Y, щоб застосувати словник за замовчуванням до вибраних рядків, або ⌘⇧Y — до всіх рядків.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>Контекстне меню редактора словника містить команди дублювання, експорту й переміщення вибраних записів.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Імпорт і експорт</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>Імпорт і експорт можна використовувати для резервного копіювання словників або щоб ними поділитися.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Записи словника можна редагувати в електронній таблиці за допомогою експортованого файлу TSV, а потім імпортувати його знову.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>Редагуючи в електронній таблиці, достатньо заповнити стовпці ключового слова й заміни; інші стовпці можуть лишатися порожніми.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Швидко додати вибрані рядки до словника</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Показати переклад</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>Шукати в позначених субтитрах</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Ключові слова</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Очистити історію ключових слів</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Історія пошукових слів</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Відкрити в редакторі</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Завантажити аудіокліп</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Якщо вибрати кілька рядків, аудіокліпи буде об&apos;єднано в один файл.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Налаштування пошуку</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Налаштуйте часто вживані слова для пошуку й заміни, по одному в рядку.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Формат пошуку: xxxx|yyyy; формат заміни: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Правило умови АБО для ключових слів: розділяйте слова символом «|».</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Лише поточна вибрана група</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Нарізка медіа</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Довжина</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Перед експортом можна точно налаштувати діапазон вирізання кожного кліпу.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>Неправильний формат діапазону, перевірте час початку й кінця.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Ініціалізація медіа...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Створення форми хвилі аудіо</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Видобування аудіо з медіа</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Ви ще не задали теку виводу. Спершу виберіть її.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Відкрити теку виводу</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Показати ручні параметри QuickCut</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Спершу вкажіть теку виводу QuickCut.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>Остання точка розрізу — віртуальна точка в кінці медіа; її не можна змінити.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Відкрити медіафайл для обробки</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Показати вихідне медіа у файловому менеджері</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Вставити точку розрізу в поточній позиції</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Перемикатися між краями сегментів</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Відкрити теку цього медіа в теці виводу</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>Проєкт має оброблені фрагменти; його точки розрізу не можна змінити.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Зберегти налаштування фрагментів у проєкті; під час повторної транскрипції використовуватимуться лише позначені фрагменти.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Зберегти стратегію фрагментів</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Непозначений фрагмент буде пропущено під час експорту чи транскрипції.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Позначити всі</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Зняти позначку з усіх</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Експортувати фрагмент зараз</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Експортувати аудіо фрагмента зараз</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Надіслати фрагмент на транскрипцію зараз</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Розрізати на поточному кадрі</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Звільнити вибраний фрагмент</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Вибрати чи зняти вибір з поточного кадру</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Перемістити вибрану точку розрізу в поточну позицію</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Швидке перемикання масштабу хвилі 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Перемкнути масштаб хвилі</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Перемалювати форму хвилі за масштабом</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>Перемістити на 0,1 секунди</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>Перемістити на 5 секунд</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Перемістити вибрану точку розрізу на 0,1 або 5 секунд</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Перейти до попереднього або наступного сегмента</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Скасувати зміну точки розрізу</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Повторити зміну точки розрізу</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Видалити вибрану точку розрізу</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Перемкнути фрагмент</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Перемкнути позначку</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Відтворити або зупинити медіапрогравач</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Відкрити новий медіафайл</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Автонарізка панеллю визначення тиші</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Стерти всі точки розрізу</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Показати цю довідку з клавіатури</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>Точку розрізу можна перетягувати за прапорець</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Відеокодек</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Аудіокодек</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Частота дискретизації</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Очистити всі точки розрізу</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Перемалювати форму хвилі з поточним масштабом</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Смугастий стиль</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Хвиля</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>Посібник QuickCut</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Спершу задайте теку виводу.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Усі розділені медіафайли буде збережено в теку виводу.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>Сегменти голосу й фонового звуку знаходяться визначенням тиші; коригуйте точки розрізу за потребою.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Якщо зняти позначку з параметра вітальної сторінки, наступного разу одразу відкриється вибір медіафайлу.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Створіть нову теку як теку виводу.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Якщо хочете, щоб QuickCut мав більше можливостей, надішліть нам листа зі своїми ідеями.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Коли записуєте довге аудіо, QuickCut розрізає його на фрагменти в місцях тиші.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Непотрібні фрагменти сегментів можна зняти з позначки й пропустити.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Його також можна використовувати, щоб швидко вирізати ключові частини відео.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Показувати вітальну сторінку</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Одразу відкривати вибір медіафайлу</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Вивести фрагменти</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Вивести лише позначені вирізані фрагменти</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Вивести фрагменти й об&apos;єднати</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Вивести позначені фрагменти, потім об&apos;єднати їх в один файл</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Надіслати позначені на транскрипцію</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Вирізати позначені фрагменти у медіафайли й додати їх як нові проєкти</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Стратегія фрагментів для Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Надіслати все медіа у Whisper як один проєкт зі стратегією фрагментів</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>Не вдалося створити теку медіа в теці виводу</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Автонарізка сегментів за VAD</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>У поточному стані точки розрізу відео не можна редагувати.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Експорт відео</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Зовнішня рамка</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Жирний</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Тест короткого кліпу</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Уся тривалість</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>Субтитри можна показувати вгорі відео, а переклад унизу, або навпаки.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Вгорі / внизу</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Для макета «вгорі / внизу» виберіть макет, що показує і оригінал, і переклад.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Замінити поточний текст у форматі ASS?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>Помилка формату стилю SRT</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Цей рядок стилю має замало полів для редагування тут; він лишається як є. Виправте його в текстовому полі (потрібні поля до MarginV включно).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>Макс. символів у рядку CJK</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>У субтитрах ASS мовами CJK (китайська, японська, корейська) рядки не переносяться за пробілами; задайте максимальну кількість символів у рядку, щоб довгі рядки розбивалися.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>Вшиваючи субтитри SRT із символами CJK, виберіть шрифт, що містить ці символи, інакше вони відображатимуться квадратиками.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Вбудувати файл</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Вшиті</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>Для вбудованих файлів субтитрів потрібен медіапрогравач, що підтримує доріжки субтитрів (наприклад, VLC або IINA), і ввімкнена доріжка.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Вбудувати відомості про розділи у вихідне відео, якщо проєкт має список розділів.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Без субтитрів</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Розширений режим</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Стиль шрифту</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Підкреслення</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Стиль рамки</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Контур + тінь</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Непрозорий фон</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Контур</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Основний колір</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Вертикальний відступ</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Якщо вшивати субтитри у форматі ASS, остаточні шрифти, кольори й розташування беруться зі стилів ASS; редагуйте їх кнопкою стилю.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>Це назва мови, що показується в меню доріжок субтитрів програвача.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>Стилем субтитрів SRT керує програвач; для повного контролю шрифтів і кольорів використовуйте ASS.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Налаштуйте гучність відео, збільшивши чи зменшивши її; 1.0 зберігає оригінальну гучність.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>Масштаб шрифту — параметр відеоперегляду, що масштабує шрифт субтитрів відносно розміру відео.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Прибрати з черги завантаження</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Призупинити завантаження файлу</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Не вдалося отримати ID списку відтворення</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Префікс автовибору</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Автоматично вибирати відповідний формат за цим префіксом для кожного відео списку відтворення (наприклад, «mp4» або «720p»).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Завантажити вибране</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Метадані</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Отримати</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Видобути аудіо</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Копіювати назву</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Копіювати метадані</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Розгорнути / згорнути</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>Опис відео показується щонайбільше в кілька рядків; розгорніть його, щоб прочитати повністю.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>Відкрити URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Налаштування швидкого перекладу</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Перегляд списку відтворення</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Різні групи проєктів можуть мати власні теки завантаження першого рівня.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Створити знімок</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Об&apos;єднати повтори</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>Лист під час запуску</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Також надсилати лист, коли проєкт починає транскрипцію</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Відстеження теки</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Відстежувати нові файли в теці, потім автоматично створювати проєкт і транскрибувати його.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Відстежуйте синхронізовану теку, щоб додавати файли з інших пристроїв, наприклад голосові нотатки з телефона.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Поєднайте з автоматизацією, щоб надсилати результати транскрипції листом, коли вони готові.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Після додавання файлу з&apos;явиться сповіщення.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Автоматично визначати, коли те саме речення повторюється багато разів (галюцинація моделі), і повторно транскрибувати цей діапазон.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Якщо автоматичну повторну транскрипцію перервано, її можна запустити знову з редактора.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Можна відстежувати каталог Obsidian і за допомогою готового шаблону експортувати в нього транскрипції як нотатки.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Додати нову відстежувану теку</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Вивід пресету</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Розташування файлу</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>Експортовані файли буде створено там само, де медіафайл, і з тією самою назвою.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Після завершення транскрипції програма автоматично виконає по черзі ввімкнені тут кроки.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Введіть адреси електронної пошти одержувачів; кілька адрес розділяйте символом «,».</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Відповідний промпт можна змінити за потребою, але збережіть його формат виводу, щоб результатами можна було скористатися.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Копіювати видобуте аудіо</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Копіювати аудіофайл, використаний для транскрипції, у теку експорту.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>Про автоматизацію</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Ще тривають завдання TTS, спробуйте пізніше.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Рекомендовано</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Створити файли мовлення з вибраних рядків. Наразі найкраще працюють англійські голоси; мовлення може замінити аудіо проєкту.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>Модель синтезу мовлення (Kokoro) ще не завантажено. Спершу завантажте її в налаштуваннях моделей.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Об&apos;єднати вибрані субтитри в один безперервний файл мовлення.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Припасувати аудіосегменти до оригінального часу субтитрів, доповнюючи кожен тишею.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Спершу створіть мовлення зі стратегією доповнення, потім замініть ним аудіо медіафайлу.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Простий</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Обрізання...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Не вдалося замінити аудіо в медіафайлі</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Не вдалося обрізати медіафайл</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Не вдалося замінити аудіо в обрізаному медіафайлі</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>Назва знімка не може бути порожньою</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>Зараз використовується</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Змінити назви знімків</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Завершити редагування</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>Імпортувати SRT як знімок</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Знімок створено з</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Створити порожній знімок</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Створити порожній знімок і почати в ньому транскрипцію проєкту наживо заново.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Подовжити на мілісекунди</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Переформатовано</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Зазвичай це означає переформатування тексту сегмента на одне речення в рядку.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Кінець</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Щоб вставити або прибрати розділ, скористайтеся контекстним меню редактора субтитрів на рядку, з якого починається розділ.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Додати демо-розділи</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Натисніть кнопку нижче, щоб спробувати додати випадковий список розділів.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Режим автозбереження</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Коли вибрано один рядок, зміни зберігаються автоматично під час введення.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Сегмент із перекладом</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Транскрипція</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Сегмент навпаки</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Нижче — шаблон рендерингу, що зараз використовується для текстового режиму.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Підтвердження перезапише поточний текст транскрипцією. Продовжити?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Власний шаблон текстового режиму</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Текстовий режим за замовчуванням</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Змінити аудіоканал</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Затримка субтитрів</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Без затримки</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Сховати ім&apos;я мовця</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>Формат субтитрів ASS дає змогу легко показувати оригінал і переклад власними стилями.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Додати суцільне чорне відеотло до проєктів лише з аудіо, щоб на ньому можна було переглядати субтитри.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Цей параметр визначає формат субтитрів у перегляді: SRT використовує типові налаштування програвача, ASS — задані тут стилі.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Власний макет</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Оригінал над перекладом</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Переклад над оригіналом</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>Здебільшого радимо макет із перекладом над оригіналом, бо глядачі спершу читають переклад.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>Міжрядковий інтервал впливає лише на показ у відеоперегляді, а не на експортовані файли.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Показувати відеоперегляд в окремому плаваючому вікні</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Максимальний розмір вікна (подвійне натискання)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Вийти з плаваючого вікна</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Міні-перегляд</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Щоб переглядати на весь екран, просто двічі клацніть відео.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Тип локального хоста: надсилання JSON методом POST на хост, наприклад:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Повернення</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Безкоштовний ключ API DeepL</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Безкоштовний ключ API DeepL можна отримати на сайті DeepL; він перекладає до 500 000 символів на місяць.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Паралельність API</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Пауза</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Більше потоків збільшує швидкість, але безкоштовний API може відхиляти забагато одночасних запитів.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>Тест DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>Результат відповіді порожній</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Тест завершено</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Приховування вихідного рядка лише ховає стовпець у редакторі; текст зберігається.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Перекласти на</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Безкоштовно</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Більше потоків пришвидшує переклад, але може перевищити обмеження частоти запитів служби.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Тест Google Translate</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Тест Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Кінцева точка</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Ключ підписки</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Регіон підписки</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Фільтрувати неперекладені чи перекладені рядки</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Змінити порядок субтитрів у відеоперегляді: спершу переклад чи спершу оригінал</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>Платно</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Платний ключ API DeepL</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>Посібник з перекладу є в онлайн-довідці:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Немає останнього проєкту</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>Останній проєкт не має транскрибованих рядків</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Організація</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>Результат рендерингу шаблону порожній</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Фрагменти коду</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Повні субтитри</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Ти перекладач з англійської та корейської. Переклади рядок користувача корейською. Відповідай лише перекладом.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Ти експерт з перекладу з англійської корейською. Переклади кожен із наведених рядків корейською й відповідай рівно одним перекладеним рядком на кожен рядок у тому самому порядку:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>Вміст, який треба перекласти:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>Офіційний хост ChatGPT, не потрібен зі службою OpenAI за замовчуванням.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Може бути порожнім, якщо ваша служба LLM не потребує ключа.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Може бути порожнім; показується у виборі рушія в редакторі субтитрів.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Вищі значення, як-от 0.8, роблять результат випадковішим, а нижчі, як-от 0.2, — зосередженішим і детермінованішим.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Пауза між пакетними запитами, у секундах</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>Зберігати вміст відповіді служби LLM у цей стовпець</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Рендеринг інструкцій</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Вкажіть правильний рядок моделі згідно з документацією вашого постачальника послуг.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Під час використання API перекладу спершу перевіряти словник перекладів; відповідні рядки отримують переклад зі словника.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Оновіть macOS до версії 15.0 або новішої.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>Переклад не підтримується</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>Переклад підтримується, але не встановлений</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>Переклад встановлено</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Встановити переклад</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Мова оригіналу</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Цільова мова</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Тестовий текст</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Тест Apple Translate</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Перекладати одразу після запису кожного рядка транскрипції.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Поле перекладу</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Радимо вбудований багатомовний переклад Apple, що працює на пристрої й не потребує ключа.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Поміняти оригінал / переклад</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>У деяких постачальників ШІ, сумісних з API ChatGPT, хост не має шляху /v1; увімкніть це, щоб прибрати його.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Приклади містять базові параметри підключення поширених служб; потім введіть власний ключ.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Дозволити ще раз</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Згідно з налаштуваннями вибраного рушія перекладу GPT інструкції надсилаються лише раз для цього вікна проєкту.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Надсилати інструкції лише раз</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Щоразу, коли відкривається вікно проєкту, інструкції надсилаються лише з першим запитом, що заощаджує токени.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>Здебільшого цей параметр вмикати не потрібно. Він призначений для служб, які зберігають контекст розмови між запитами.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Під час перекладу великими мовними моделями (LLM) інструкції повідомляють моделі її роль і цільову мову; вони рендеряться як шаблон.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Поле оригіналу</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Щоб прибрати з відповіді вміст міркувань, наприклад фрагменти в тегах &lt;think&gt;, увімкніть також це.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Якщо ви використовуєте локальну модель Ollama, її назва має починатися з сімейства моделі, наприклад «llama3.3».</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Перекласти всі рядки таблиці</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Перекласти вибрані рядки таблиці</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Перекласти з</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Вища швидкодія з підтримкою перекладу в обидва боки.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Налаштування перекладу</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Рушій перекладу</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Вимкнути переклад</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>Налаштування швидкого перекладу не залежать від налаштувань перекладу проєкту.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>Чат LLM</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Розмір поля введення</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Макс. токенів для надсилання</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Експортувати роль</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Редагувати подробиці поточної ролі</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>Посібник з налаштування LLM на GitHub:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>Підключення LLM</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>Ролі ШІ викликаються з дій редактора субтитрів для вибраних рядків або всього проєкту.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>напр.: Підсумувати вміст вибраних рядків</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Тест чату</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Показати результат у спливному вікні</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Надіслати ШІ весь вміст текстового режиму як інформацію з шаблоном текстового режиму.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Підсумок текстового режиму</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Зберегти результат ШІ в текстове поле перекладу в текстовому режимі.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Здебільшого вміст шаблону змінювати не потрібно; зазвичай достатньо інструкцій.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>Задайте налаштування ШІ для списку дій; ролі працюють із цим підключенням і моделлю.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Відкрити цей проєкт у звичайному редакторі</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>Імпортовані шаблони, наприклад для багатомовного перекладу, можна пристосувати до своїх мов в інструкціях.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Якщо у відкритому проєкті не призначено мовців, можна записати зразкових мовців, щоб випробувати шаблон.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Якщо ви доопрацювали шаблон, натисніть цей замок, щоб його не було замінено.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Імпортувати з файлу</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Переформатувати вміст текстового режиму</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Підсумувати вміст перегляду таблиці</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Перекласти рядки таблиці</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Перекласти вміст перегляду тексту</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Редагування вихідного тексту транскрипції автоматично змінить рядки; спершу створіть знімок.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Записати зразкових мовців</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Якщо в інструкціях вказати, що ШІ має повертати SRT, результат можна записати назад у рядки.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>Різниця між SRT і SRT1 у тому, чи результат замінює оригінальний текст (SRT), чи переклад (SRT1).</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Додати до нотатки проєкту</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Після ввімкнення дія з&apos;явиться в списку дій інспектора.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Якщо кожен сегмент файлу SRT починається з формату на зразок «Мовець:», мовців буде взято з нього.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>На основі повернутого SRT буде створено цілком нові субтитри як новий знімок.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Усі рядки по одному</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Усі рядки як SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Вибрані рядки по одному</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Вибрані рядки як SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Переформатування речень</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Перекласти кілька рядків одночасно</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Розпізнавання мовців за контекстом</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Заблоковано</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>Ключові параметри цього шаблону заблоковано. Щоб змінити їх, спершу продублюйте роль.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Зберегти результат у нотатці проєкту</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Введення користувача</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Підтримує служби ШІ, сумісні з протоколом ChatGPT, Ollama та модель на пристрої.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>Результат буде показано в спливному вікні</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Тестувати з поточними налаштуваннями</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>У режимі LLM немає обмеження токенів на запит, і вміст надсилається цілком; довгі проєкти можуть перевищити контекст моделі.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Прототип</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Налаштувати системні дозволи на захоплення аудіо</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Кілька ключових слів розділяються символом «;».</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Зменшіть розмір записуваного екрана, щоб заощадити місце на диску й ресурс ЦП.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>З міркувань швидкодії перегляд показується з низькою частотою кадрів.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>Висока якість потребує більше місця на диску</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Підключення до Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Можна використовувати iPhone як пристрій запису, щоб захоплювати аудіо через Continuity.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Зафіксувати ширину</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Фіксувати поточну ширину панелі властивостей у вузькому вікні.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>Щоб захоплювати системний звук, наприклад з програм для конференцій, потрібен дозвіл на запис екрана.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>Доступ до мікрофона в macOS потребує дозволу; надайте його в налаштуваннях приватності.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Мікрофон за замовчуванням</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>Режим лише аудіо програм використовує інший системний дозвіл, щоб захоплювати звук програм без екрана.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Транскрибувати аудіо з програми й локального мікрофона разом.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Під час запису екрана курсор і клацання приховуються.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Сховати курсор</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Рушій транскрипції наживо</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Записувати екран</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Ключові слова для відстеження</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>Відео неможливо показати без OpenGL.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Якість відео</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Джерело тексту для відстеження</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Тест відстеження</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Транскрипція</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Перед тестуванням цієї функції відкрийте повний редактор транскрипції наживо проєкту.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Задавши ключові слова, виберіть рядок у поточному редакторі й перевірте, чи він відповідає.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>Про введення з мікрофона</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>Про режим лише аудіо</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>Програма, початково вказана для запису в цьому проєкті, недоступна:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Сховати тіні вікон</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Поверх інших вікон</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Об&apos;єднати вибрані аудіо (2+) в один файл</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Видалити файл</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Тримати вікно потокового проєкту поверх інших вікон</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Помилка отримання тривалості аудіофайлу</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Перейти до малого вікна</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Записувати лише аудіо, транскрипцію вимкнено</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Показати / сховати бічну панель параметрів потоку</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Плаваюче вікно</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Прозорість (%)</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Показувати лише переклад</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Власне тло</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Колір тексту перекладу</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>Об&apos;єднувані файли мають бути або всі відео, або всі аудіо.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>Останній транскрибований текст показується вгорі</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Розмір шрифту перекладу</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>М&apos;який беж</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Золота ніч (темна)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Сяйво тіні (темна)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Друкарська машинка</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Під водою (темна)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Друкарська машинка (темна)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Темна елегантність</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Нічна простота</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Світла ясність</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>М&apos;яка нейтральність</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Пастельна гармонія</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Лагідна елегантність</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>М&apos;яка простота</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Витончена простота</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>Не вдалося відкрити поточний файл стану</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Перетворити на проєкт</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Переглянути текст</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Щоб налаштувати формат експортованого тексту, відредагуйте шаблон текстового режиму проєкту.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Переглянути субтитри</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Автопрокручування вгору</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>За замовчуванням перегляд автоматично прокручується й центрує останній рядок; увімкніть це, щоб останній рядок був угорі.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Коли поточне вікно у фокусі, натисніть Пробіл, щоб призупинити або відновити автопрокручування.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>Автопрокручування вимкнено, натисніть, щоб увімкнути знову</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Тимчасово закріплюється на панелі меню й показує там останній рядок.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>Підказки щодо модуля CoreML</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Перша компіляція</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Активний</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>Видалити завантажені файли моделі, якщо її завантажено</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>Модуль CoreML</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Увімкнути вбудований у Whisper переклад англійською</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>Промпт — це додатковий параметр для моделі: слова, імена та стиль, яких має дотримуватися транскрипція.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Виправити</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Якщо виникла проблема з компіляцією, натисніть «Виправити», щоб скинути стан CoreML.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Розмір променя</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Якщо ви самі навчили чи доналаштували модель Whisper, додайте тут її файл.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Фільтрувати / перезавантажити</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>Для діалогів спробуйте задати такий промпт, щоб репліка кожного мовця починалася з дефіса:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Якщо результат виходить традиційною китайською, можна задати такий промпт спрощеною китайською:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Згадайте в промпті імена NPC, як-от Zerthimon, Vlaakith і Mordenkainen, щоб модель писала їх правильно:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Параметри моделі Whisper: макс. контекст</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Параметри моделі Whisper: розмір променя</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Параметри моделі Whisper: поріг ентропії</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Параметри моделі Whisper: температура</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Типові помилки транскрипції, як-от в іменах, назвах місць і термінах, виправляє словник.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Транскрибувати англійською</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Ця функція використовує вбудовану здатність моделі Whisper перекладати мовлення англійською під час транскрипції.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Доналаштовані спільнотою моделі Whisper з Hugging Face для певних мов або галузей.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>Для більшості проєктів радимо стандартну модель.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Показувати визначену мову</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>З рушієм whisper.cpp та автоматичним визначенням мови показувати визначену мову кожного рядка.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Ентропія</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Налаштування мови</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Увімкнути переклад</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Моделі Apple</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Моделі рушія Whisper.cpp</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Відтворювати аудіофайли, що вже пройшли попередню обробку (шумозаглушення чи вибір доріжки).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Перед транскрипцією аудіо буде перетворено на WAV 16 кГц моно; попередня обробка може також прибрати шум або вибрати й об&apos;єднати доріжки.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>Про попередню обробку</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Об&apos;єднати доріжки</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Увімкнути додаткову мову</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Підтримує лише мовлення, що містить і англійську, і вибрану мову.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>Для надійніших результатів і кращої швидкодії радимо явно вибирати мову мовлення.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Зауважте: не вмикайте автоматичне визначення мови з моделями лише для англійської.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Великі моделі можуть бути надто ресурсоємними для транскрипції наживо; якщо субтитри запізнюються, виберіть модель Small або Base.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>Для транскрипції наживо радимо явно вибирати мову замість автоматичного визначення.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Визначення</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Визначити зараз</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>Різниця між цим параметром і автоматичним режимом: цей визначає мову один раз перед транскрипцією, автоматичний — для кожного фрагмента.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Багатомовний</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Коли аудіо містить кілька мов, радимо використовувати цей параметр із багатомовною моделлю.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Коли аудіо містить кілька мов, кожен рядок транскрибується мовою, якою його сказано.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Вибір потокової моделі</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Вибір потокової мови</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Автоматично визначати мову</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Розрив рядка при зміні мови</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Під час транскрипції наживо whisper.cpp або Apple з автоматичною мовою починати новий рядок, коли змінюється мова.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Не декодовано</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Введіть число.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>Розмір променя дорівнює -1 для жадібного декодування або щонайменше 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>Контекст — 0 або більше токенів.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>Прискорення GPU</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>На пристроях з Apple silicon радимо ввімкнути прискорення GPU; так набагато швидше.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Якщо результат виходить спрощеною китайською, можна задати такий промпт традиційною китайською:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>Увімкнення VAD зменшує галюцинації моделі в більшості записів із довгою тишею чи фоновим шумом.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>Це застаріла функція. Починаючи з v1.1, whisper.cpp сам розділяє аудіо за голосовою активністю.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Шаблон параметрів Whisper AI: параметри за замовчуванням підходять більшості проєктів; інші шаблони налаштовують декодування під своє призначення.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Розрив</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Новий сегмент</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Без перенесення</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>Формат субтитрів BBC: рядок обмежено 37 символами.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Задайте максимальну кількість символів субтитра в рядку; довші рядки переносяться згідно з режимом перенесення.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>символів</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>Перенесення рядків не працює із символами CJK</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Зберегти як новий пресет</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Зберегти поточні налаштування панелі як пресет, щоб швидко застосовувати їх до інших проєктів.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Назва пресету</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Застосувати пресет до проєкту</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Зберегти поточні налаштування моделі проєкту в пресет для повторного використання.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Перезаписати пресет</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Перезаписати поточний пресет найновішими налаштуваннями моделі цього проєкту.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>Системні пресети не можна видалити</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Радимо користуватися пресетами, коли вже знаєте налаштування моделі.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Якщо ви використовуєте лише одну мову й сталі параметри, задайте їх раз у пресеті за замовчуванням, і нові проєкти його наслідуватимуть.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Від&apos;єднати пресет</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Зміна мови потребує перезапуску. Перезапустити Quillon зараз?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Значок у рядку стану</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Світлий режим</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>За замовчуванням темний режим</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Відтворювати звук</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Відтворювати звук після завершення пакетної транскрипції</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Налаштувати стиль субтитрів у відеоперегляді редактора</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>Значок у рядку стану показує стан запису й дає швидкий доступ до транскрипції наживо.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Сховати підписи головної панелі інструментів</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Показувати лише значки дій, ховати підписи головної панелі інструментів.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Працювати у фоні</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Залишати Quillon працювати у фоні після закриття головного вікна</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>З параметром роботи у фоні значок у рядку стану має бути показаний, інакше до програми не дістатися.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Блокувати заставку</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Не допускати заставки чи сну під час транскрипції.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Знайдіть SMTP-сервер і порт на сайті свого поштового провайдера.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Деякі поштові сервери використовують поштову адресу і як обліковий запис</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Ім&apos;я відправника</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>Адреса відправника</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>Адреса поштової скриньки відправника; якщо одержувача не задано, листи надсилаються й на неї.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>Налаштування SMTP</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>Не використовуйте тут основний пароль пошти; створіть пароль для програми або окрему скриньку.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Успішно надіслано до</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Приклад налаштувань SMTP-сервера Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>Використовувати пароль для програми</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Формат субтитрів у перегляді</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>Ключ стилю ASS для оригінального тексту — «Style: ORI», для перекладу — «Style: TRA».</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Ці параметри можна вимкнути, щоб не надсилати жодних даних про використання чи збої.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. Аналітика записує анонімні події використання, наприклад які функції використовуються, щоб покращувати програму.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>Аналітика використовує Mixpanel SDK, а звіти про збої — Sentry SDK; у цій системі обидва зберігаються лише в локальному журналі.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Зміна налаштувань приватності набуде чинності після перезапуску.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Новий режим роботи</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>Починаючи з v6.5, новий режим потоків може пришвидшити виведення; вимкніть його, якщо виникнуть проблеми.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>Розмір шрифту синхронізує розмір шрифту SRT і впливає на перегляд і відео з вшитими субтитрами.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Текстовий режим</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Використовувати для транскрипції</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Використовувати для перекладу</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Група проєктів</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Загальні налаштування</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Поведінка</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Найуживаніші</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Усі мови</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>Азія</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>Європа</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>Близький Схід</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Укажіть, які мови можна вибирати для транскрипції й перекладу в списках вибору мови.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>Тест URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Напишіть власний JavaScript для пакетної обробки рядків субтитрів.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Автоматично створювати новий знімок щоразу, коли починаєте транскрипцію наживо, щоб кожен сеанс мав власні рядки.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Показ великої кількості рядків даних може гальмувати роботу, а новий знімок для кожного сеансу зберігає швидкодію редактора.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Глобальні гарячі клавіші</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Якщо вікно транскрипції наживо зараз не відкрите, сполучення спершу відкриває вікно потокового проєкту за замовчуванням.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Потоковий проєкт за замовчуванням</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Відкрити мале вікно</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Перемикання режиму вікна</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Почати або зупинити запис</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Автоматичний новий знімок</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Увімкнути параметр OpenAI Realtime у виборі рушія транскрипції наживо.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Сховати вибір рушія</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Завантажувач</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Перегляд вибору перекладу</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Підтримує поширені рушії перекладу, а також великі мовні моделі й переклад на пристрої.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Якщо ви використовуєте лише один рушій перекладу, увімкніть це, щоб сховати вибір рушія у віджеті перекладу.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Перегляд віджета перекладу в редакторі субтитрів</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>Краще спершу освоїти базові функції, а потім вмикати плагіни; кожен додає до програми власні параметри.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Швидко відкривайте вікно транскрипції наживо глобальним сполученням клавіш, навіть коли Quillon у фоні.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Увімкнути параметр рушія Deepgram у виборі рушія транскрипції.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Моделі транскрипції</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon підтримує кілька популярних рушіїв транскрипції: whisper.cpp, Parakeet, системний розпізнавач мовлення та Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Запис екрана й системного звуку</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Лише запис системного звуку</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>Транскрипція наживо потребує macOS 13 або новішої та дозволу на запис екрана, щоб захоплювати екран і звук програм.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>У macOS 14.2 або новішій можна ввімкнути лише дозвіл на запис системного звуку, щоб захоплювати звук програм без екрана.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>У режимі програми можна записувати й транскрибувати звук із мікрофона разом зі звуком програми.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Рядок стану</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Потрібен перезапуск</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Отримати відомості про відео</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Докладніше</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Перетягніть, щоб змінити порядок експорту; об&apos;єднані файли йдуть у цьому порядку.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>Щоб шаблон з&apos;явився тут, він має мати назву меню.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Об&apos;єднання в один файл автоматично змінить час субтитрів, щоб кожен проєкт ішов після кінця попереднього.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Формат експорту</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Пакетне налаштування</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Пакетна зміна вибраних проєктів</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Час початку</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Час кінця</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Пакетно збільшити або зменшити часовий діапазон рядків, у мілісекундах: додатні значення зсувають пізніше, від&apos;ємні — раніше.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Потрібний зсув можна спершу знайти затримкою субтитрів у відеоперегляді.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>Стратегія масиву проєктів працює лише із шаблоном; виберіть шаблон.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>Редактору шаблонів спершу потрібен проєкт; відкрийте проєкт і редагуйте шаблон там.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Один проєкт — один файл</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Об&apos;єднати субтитри проєктів в один файл</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Шаблон із масивом проєктів</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Стратегія масиву проєктів: шаблон отримує всі проєкти одразу, у «projects».</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Об&apos;єднати переклад з оригіналом</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Об&apos;єднати перекладений текст з оригінальним, радимо для експорту, що показує обидва в одному рядку.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Розділити оригінал</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Розділяти рядки з оригінальним і перекладеним текстом, переносячи другий рядок у поле перекладу.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Введення</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>За поширеними кінцевими розділовими знаками розділяти й об&apos;єднувати рядки так, щоб кожен містив цілі речення.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Перенесення за символами</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Коригує розриви рядків у субтитрі за заданою максимальною кількістю символів у рядку.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Макс. символів</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Переносити поле перекладу</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Перемістити вниз</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Вставити форматований текст</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Вставити як рядки форматований 3-стовпцевий текст, скопійований з інших програм (час, мовець, текст).</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Переформатувати за ключовими словами мовців</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Перенести позначки мовців, що починаються з «Sxxx:», з початку кожного рядка в стовпець мовця.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Стерти музичні субтитри</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Переглянути всі поля, і якщо весь рядок поля відповідає музичним позначкам (як-от «♪» або «[Music]»), стерти рядок.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Пакетне налаштування параметрів проєктів завершено</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Пакетний переклад</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Об&apos;єднати за послідовними мовцями</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Об&apos;єднує між собою послідовні сегменти одного мовця.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Розділені розривами рядків</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Багатомовна, 77,7 МБ. Найшвидша модель із найнижчою точністю; підходить для швидких тестів.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Один раз скомпілюйте кодер CoreML 15 МБ перед першим використанням; це займе трохи часу.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Багатомовна, 148 МБ. Швидка, з прийнятною точністю на чіткому мовленні.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Один раз скомпілюйте кодер CoreML 38 МБ перед першим використанням; це займе трохи часу.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Багатомовна, 488 МБ. Добрий баланс швидкості й точності.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Один раз скомпілюйте кодер CoreML 168 МБ перед першим використанням; це може тривати кілька хвилин.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Багатомовна, 1,53 ГБ. Висока точність, повільніша й потребує більше пам&apos;яті.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Один раз скомпілюйте кодер CoreML 569 МБ перед першим використанням; це може тривати кілька хвилин.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Багатомовна, 3,09 ГБ. Перша велика модель: висока точність, повільна.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Один раз скомпілюйте кодер CoreML 1,18 ГБ перед першим використанням; це може тривати довго.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Багатомовна, 3,09 ГБ. Покращена велика модель із кращою точністю для різних мов.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Один раз скомпілюйте кодер CoreML 1,18 ГБ перед першим використанням; це може тривати довго.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Багатомовна, 3,10 ГБ. Найточніша модель, а також найповільніша й найвимогливіша.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Один раз скомпілюйте кодер CoreML перед першим використанням; це може тривати довго.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Багатомовна, 1,62 ГБ. Майже точність Large v3 за кількаразово вищої швидкості.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Один раз скомпілюйте кодер CoreML 1,18 ГБ перед першим використанням; це може тривати довго.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (англійська)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Лише англійська, 77,7 МБ. Найшвидша англійська модель.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Один раз скомпілюйте кодер CoreML 15 МБ перед першим використанням; це займе трохи часу.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (англійська)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Лише англійська, 148 МБ. Швидка й точніша для англійської, ніж багатомовна Base.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Один раз скомпілюйте кодер CoreML 38 МБ перед першим використанням; це займе трохи часу.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (англійська)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Лише англійська, 488 МБ. Добрий баланс швидкості й точності для англійської.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Один раз скомпілюйте кодер CoreML 163 МБ перед першим використанням; це може тривати кілька хвилин.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (англійська)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Лише англійська, 1,53 ГБ. Висока точність для англійської, повільніша.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Один раз скомпілюйте кодер CoreML 567 МБ перед першим використанням; це може тривати кілька хвилин.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Ці дані востаннє використовувала новіша версія Quillon, і ця версія може прочитати їх неправильно. Нічого не змінено. Запустіть знову новішу версію або перемістіть дані в інше місце: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>Файл бази даних пошкоджено, його залишено без змін: %1

Відновіть його з резервної копії або перемістіть в інше місце, а потім знову запустіть Quillon.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Не вдалося запустити Quillon.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Не вдалося запустити Quillon: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>Зміну не збережено: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>диск із даними Quillon заповнено</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>неможливо записувати в теку даних Quillon</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>диск із даними Quillon не зміг прочитати або записати дані</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>не вдалося записати дані Quillon</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>базу даних Quillon «%1» було замінено іншим файлом, поки Quillon працював</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>базу даних Quillon «%1» було переміщено або вилучено, поки Quillon працював</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>теку даних Quillon «%1» було замінено іншою текою, поки Quillon працював</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>теку даних Quillon «%1» було переміщено або вилучено, поки Quillon працював</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>базу даних Quillon «%1» було переміщено до «%2», поки Quillon працював</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>теку даних Quillon «%1» було переміщено до «%2», поки Quillon працював</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, тож у те, що там тепер, нічого не записано. Те, що мав Quillon, збережено в «%2». Вийдіть із Quillon і запустіть його знову, щоб продовжити</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, тож у те, що там тепер, нічого не записано. Вийдіть із Quillon і запустіть його знову, щоб продовжити</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon більше не зберігає зміни: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Неможливо записувати в теку даних Quillon, тож жодну зміну не буде збережено: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Інший Quillon використовує ці дані й не відповідає, тому цей не запущено: %1

Закрийте інший або зачекайте, доки він запуститься, і спробуйте ще раз.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>Файл бази даних був порожній, тому попередні проєкти не знайдено; Quillon запустився як уперше: %1

Якщо у вас є резервна копія файлу, закрийте Quillon і поверніть її.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>Медіафайл «%1» змінився після створення проєкту: тепер він триває %2, раніше %3. Рядки, що закінчуються після %2, позначено.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>Медіафайл «%1» не той, з якого створено проєкт: тепер він має %2, раніше %3, і його тривалість не вдається прочитати.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Цей рядок закінчується після кінця медіа, яке тепер триває %1.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>Читання цього файлу перервалося, коли програма завершилася. Натисніть «Прочитати файл знову», щоб прочитати його з початку.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Цей проєкт чекав у черзі, коли програма завершилася. Запустіть його, щоб виконати.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Прочитати файл знову</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Сховище ключів не зберегло ключ: він використовується, доки Quillon не завершить роботу, і буде запитаний знову під час наступного запуску.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Сховище ключів не зберегло пароль: він використовується, доки Quillon не завершить роботу, і буде запитаний знову під час наступного запуску.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>Служба реального часу чує звук програм і екрана, а не мікрофон: виберіть джерелом програму або екран чи інший рушій для мікрофона.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>Запис зупинено: служба реального часу двічі поспіль розірвала з&apos;єднання. Почніть знову, коли служба відповідатиме.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>Не вдалося відкрити файл бази даних, його залишено як є: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Новий</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>Очікує</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>Виконується</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Не вдалося видобути аудіо</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>Триває</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Немає&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>Програвач не зміг застосувати налаштування: %1 (код %2, параметр «%3»).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>Під час відтворення відео не вдається запобігти вимкненню екрана (код %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>Проміжок часу закороткий, щоб кожна частина мала щонайменше 1 мс. Нічого не змінено.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Перенести в нове вікно</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Закрити інші вкладки</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Закрити всі вкладки</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Перенести в головне вікно</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>Тут відкривається редактор цього проєкту.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Відкрити сторінку завантаження</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>У вас найновіша версія.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Поділитися поштою</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Відгук</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Дозволити аналітику використання</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Дозволити звіти про помилки</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Вести локальний журнал</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>Час кінця раніший за час початку.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Введіть діапазон у вигляді «00:00:01,500 - 00:00:03,000».</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Вебадреси поки не можна додавати: завантаження медіа з мережі ще в розробці. Завантажте файл самостійно, а потім додайте його тут.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>Для перевірки оновлень потрібна адреса каналу оновлень, а її не задано.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Ваш відгук зберігається на цьому комп&apos;ютері, у файлі нижче. Нічого нікуди не надсилається, і ніхто не відповість; додайте файл до власного звіту, якщо хочете, щоб хтось його прочитав.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Зберегти відгук</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Збереження...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Збережено на цьому комп&apos;ютері</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>Результат розпізнавання мовців не призначив мовця жодному рядку; список мовців не змінено.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Адреса каналу оновлень</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>Канал оновлень потребує адреси https://.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Не вдалося перевірити оновлення</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Відкриваються лише адреси https і поштові адреси.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>Порт SMTP має бути від 1 до 65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>Зв&apos;язка ключів не зберегла пароль.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Автоматично перевіряти оновлення</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Перевіряти доступні оновлення під час кожного запуску програми.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Отримати діагностичні дані yt-dlp</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Перевірити середовище</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Для більшості відео повна версія потребує FFmpeg, щоб поєднати відео й аудіо. Встановіть пакет ffmpeg менеджером пакетів системи.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Копіювати команду встановлення</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Виконувані файли ffmpeg, ffprobe і deno мають бути в одній теці: yt-dlp отримує цю теку. deno необов&apos;язковий.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Радимо задавати cookie через файл cookie, бо читання cookie браузера може не вдатися, поки браузер працює, і може запитати пароль зв&apos;язки ключів.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube часто змінює cookie облікового запису у відкритих вкладках браузера: експортуйте їх із приватного вікна й потім закрийте це вікно.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp не встановлено</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Встановіть його менеджером пакетів або задайте шлях до власного yt-dlp у режимі «Власний» (наприклад: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>Не вдається запустити yt-dlp: файл не виконуваний</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp не відповів вчасно</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Завантажувати можна лише адреси http і https</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Вкажіть URL відео, яке хочете завантажити</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Завдання завантаження вже розпочато</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg не встановлено; його встановлення відкриє розширені формати, як-от об&apos;єднане відео з аудіо й перетворення в MP4.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Показує діагностичні дані HTTP-обміну, насамперед щоб перевірити, чи надсилаються cookie. Значення cookie й авторизації приховано.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Перетворити в MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Доступні формати</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Недоступно в цій системі.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>Переклад на пристрої недоступний на цьому комп&apos;ютері. Виберіть інший рушій перекладу для цього проєкту.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>Робоче середовище питає на початку запису</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>Транскрипція наживо інших програм записує екран і їхній звук. В X11 екран можна записувати без запиту; у Wayland робоче середовище щоразу питає згоди, коли починається запис.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>Транскрипція наживо може також записувати лише звук інших програм, без екрана. «Визначити» перевіряє, чи звуковий сервер його передає.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Відкрити в програмі за замовчуванням</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Показано лише перші %1 файлу.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Один субтитр пропущено, бо його рядок часу не вдалося прочитати (рядок %1). Інші субтитри імпортовано.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Налаштування субтитрів (положення, розмір, вирівнювання) пропущено, бо рядки їх не зберігають: %1 (рядки %2). Текст і час субтитрів імпортовано.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Субтитри пропущено, бо їхні рядки часу не вдалося прочитати: %1 (рядки %2). Інші субтитри імпортовано.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Системний розпізнавач (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Моделі системного розпізнавача</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Модель системного розпізнавача для %1 не встановлено. Встановіть пакет Debian %2, щоб додати її.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>Системний розпізнавач не має моделі для %1; можна використовувати лише мови зі встановленою моделлю.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Мережа не потрібна: системний розпізнавач (pocketsphinx) і його англійську модель встановлено.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Використати системний розпізнавач</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Щоб додати наявний файл моделі whisper.cpp (.bin): Налаштування › Моделі › WhisperCPP › Локальні › Додати (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Спробувати знову</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Точки розрізу</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>готовий файл не вдається прочитати (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>готовий файл триває %1 замість %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>Експорт не можна зберегти поверх медіа, з якого його створено («%1»). Виберіть іншу назву.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Це робоче середовище не має меню поширення тексту: скопіюйте рядки (Ctrl+C) і вставте їх туди, куди потрібно.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>Транскрипція наживо з %1 недоступна на цьому комп&apos;ютері.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Не вдалося завантажити модель наживо: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>Файл моделі %1 у %2 відсутній або пошкоджений.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>Не вдалося почати запис: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>Запис зупинився: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Жоден звуковий сервер не відповів: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>Звуковий сервер перестав відповідати.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>Пристрій введення %1 не під&apos;єднано.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>Пристрій введення %1 зник.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Не вдалося зберегти файл запису: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>Диск заповнений, тому запис зупинено. Те, що було записано до того часу, збережено в %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Запис було перервано, коли програма востаннє завершила роботу. Записане відновлено й збережено: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>Служба реального часу не підготувалася вчасно, тому запис зупинено.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>Служба реального часу закрила з’єднання.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>Рядки змінено поза редактором, тож його історія скасування починається знову звідси.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Кожен субтитр потрапляє в рядок із тим самим часом початку й кінця:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Кожен субтитр потрапляє в рядок зі своїм номером, рахуючи від верху таблиці:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Рядок %1 (%2): «%3» стає «%4»</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>Субтитр %1 (%2) не має часу жодного рядка, тож його пропущено.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>Для субтитра %1 (%2) немає рядка з його номером, тож його пропущено.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… і ще %1</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Поки що немає чого скасовувати.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>Не вдалося передати системний промпт службі реального часу, тому запис зупинено: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 не відтворює звук: записуються всі програми.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>Програма %1 не запущена.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>Програма %1 завершила роботу.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>Не вдалося надіслати лист-сповіщення про ключове слово: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Ця адреса електронної пошти непридатна: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>Записуване вікно закрито.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>Записуване вікно змінило розмір.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>Спільний доступ до екрана завершено: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>Спільний екран не передає зображення.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>Спільний доступ до екрана відхилено.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>У спільному доступі до екрана відмовлено: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>У цьому робочому середовищі не відповідає жодна служба спільного доступу до екрана.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>Служба спільного доступу до екрана не відповіла вчасно.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>Служба спільного доступу до екрана не надала жодного екрана.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Вибрати знову</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Останній спільний доступ: увесь екран</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Останній спільний доступ: вікно</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>Робоче середовище питає на початку, чим поділитися.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>Записуваний дисплей більше не під&apos;єднано.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>Вікно для запису не має розміру.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>Вікно для запису розташоване поза екраном.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Не вдається записати екран: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>Не вдалося змікшувати аудіодоріжки, тому в записі вони залишаються окремими: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Введіть ключ служби реального часу.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>Служба реального часу не підготувалася вчасно.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Цей рушій перекладу не може працювати тут. Виберіть інший рушій перекладу для цього проєкту.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>Звуковий сервер передає звук інших програм: транскрипція наживо може його записувати.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Прочитано як %1: файл не вказує свого кодування.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Жоден набір символів не читає кожен байт цього файлу, тому його текст невідомий.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Деяким символам немає місця в %1, тому файл збережено як UTF-8.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>Немає формату субтитрів для розширення файлу «%1»</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>Номер субтитра в рядку %1 не є цілим числом</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Нечитабельний рядок часу в рядку %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Нечитабельний рядок часу в кінці файлу</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>Субтитр закінчується раніше, ніж починається, у рядку %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>Субтитр закінчується раніше, ніж починається, у кінці файлу</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Субтитр без часу чи тексту в рядку %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Субтитр без часу чи тексту в кінці файлу</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Субтитр без тексту на позиції %1</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>Це не файл субтитрів цього формату</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Цей файл .sub містить зображення субтитрів (VobSub), а не текст; можна прочитати лише текстові субтитри</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>Файл субтитрів закінчується посеред субтитра</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>Текст недійсний у вибраному кодуванні</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Цей формат субтитрів не має текстової форми</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Цей формат субтитрів можна лише читати</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>Шаблон SRT</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Текст із мовцями</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Початковий розмір</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Транскрипція наживо з %1 ще не має моделі. Виберіть її в полі «%2» розділу «%3» параметрів наживо.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Транскрипція наживо з %1 ще не має мови. Виберіть її в полі «%2» розділу «%3» параметрів наживо.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>Сховище ключів не відповідає: збережені ключі (служб перекладу, транскрибування, пошти та LLM) зараз не можна ні прочитати, ні зберегти. Якщо воно просить свій пароль, введіть його; інакше перезапустіть сховище ключів або увійдіть знову. За кілька секунд його буде запитано знову.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>Служба реального часу відхилила ключ (%1). Перевірте ключ у налаштуваннях реального часу.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>Служба реального часу закрила з’єднання: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>Служба реального часу відхилила з’єднання (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>Служба реального часу закрила з’єднання, перш ніж воно відкрилося. Перевірте ключ і адресу в налаштуваннях реального часу.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>Не вдалося з’єднатися зі службою реального часу: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>Служба реального часу надіслала повідомлення, яке не є текстом.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>З’єднання зі службою реального часу втрачено.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>Служба реального часу надіслала повідомлення, яке не вдалося прочитати: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>З’єднання зі службою реального часу завершено.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>Не вдалося записати подію: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>З’єднання зі службою реального часу не відкрите.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>Вікна заввишки 200 пікселів або менше не показано в списку (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>Жодне вікно %1 не можна записати: вікна заввишки 200 пікселів або менше пропускаються. Збільште одне або запишіть екран.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>Програма %1 не показує вікна для запису. Відкрийте вікно або запишіть екран.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>Автоматичний експорт «%1» не виконано: виберіть теку експорту в налаштуваннях автоматизації.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>Автоматичний експорт «%1» не виконано: тека експорту %2 недоступна.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>Автоматичний експорт «%1» не виконано: виберіть, що експортувати, у налаштуваннях автоматизації.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Стандартна</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>збірка</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Сподіваємося підвищити вашу продуктивність.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Прибрати слова-паразити</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Об’єднати рядки в речення</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Імена мовців великими літерами</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Стовпці</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Неперекладені рядки</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Перекласти всі рядки</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Попередня сцена</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Наступна сцена</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Показати переклад</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Налаштування хвилі</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Перегляд ліворуч від таблиці</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Перегляд праворуч від таблиці</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Символьне посилання</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Шукати в:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Назва файлу:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Файли типу:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Батьківська тека</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Створити нову теку</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Нова тека</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Перегляд списком</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Докладний перегляд</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Дата зміни</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Комп’ютер</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Вибрати</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Тека:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Нещодавні місця</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Показати приховані файли</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Відкинути</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Кожен фрагмент містить точно кадри свого проміжку: кодуються лише кадри від розрізу до наступного ключового кадру та кілька перед його кінцем, решта копіюється без змін (медіа, які так скопіювати не можна, кодуються повністю).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>Зображення закодовано як %1: кодувальник для зображення джерела не встановлено.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>Тепер файл має розмір %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>Тепер файл триває %1 і має розмір %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Файл змінився після створення з нього проєкту: проєкт містить те, що файл містив раніше. Додайте файл знову, щоб створити проєкт із файлу в теперішньому вигляді.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Файл став коротшим після створення з нього проєкту: проєкт містить те, що файл містив раніше. Додайте файл знову, щоб створити проєкт із файлу в теперішньому вигляді.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon завершує роботу, тому нічого не відкрито. Запустіть його знову, коли він завершиться.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>Зв&apos;язка ключів не зберегла ключ, тож його не збережено.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>Це файл, з якого створено проєкт «%1».</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» уже існує. Замінити його?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>Ці файли вже існують:
%1
Замінити їх?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (не читає цей файл)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Прочитано як %1, змінено</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Прочитати знову</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>Рядки %1 змінено після того, як файл було прочитано. Повторне читання як %2 створить рядки заново; змінені рядки залишаться як версія «%3».</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>%1 не можна прочитати як %2: деякі його байти не є текстом у цьому кодуванні.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Прочитано як %1, як вибрано.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Прочитано як %1: файл не вказує свого кодування. «Відкрити знову з кодуванням» у меню проєкту прочитає його в іншому.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Відкрити знову з кодуванням…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Нічого не замінено: жоден показаний рядок не містить «%1».</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>Файл порожній: у ньому немає субтитрів.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Не вдалося прочитати з файлу жодного субтитру: у ньому немає субтитрів із часом.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Не додано, бо проєкт створюється лише з аудіо- та відеофайлів і з файлів субтитрів SRT та FCPXML:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>у теку «%1» неможливо записати (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>Не вдалося створити кліп.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>Програвач не може показати субтитри: не вдалося записати їхній файл. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>Останній запуск було перервано, коли програма завершила роботу. Запустіть його, щоб виконати знову.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>Останній запуск було перервано, коли програма завершила роботу; рядки, які він уже зберіг, залишилися. Запустіть його, щоб продовжити з місця зупинки.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>Знімок не створено: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>Вашу зміну не збережено: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Цей файл додано як проєкт, і він на це чекає: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>Ці файли додано як проєкти, і вони чекають на це: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>Файл не можна зберегти поверх медіа проєкту «%2» («%1»). Виберіть іншу назву.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>Сервер за цією адресою відхилив з’єднання.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>Ім’я сервера в адресі невідоме: перевірте адресу й мережу.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>Сервер не відповів вчасно.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>Сторінки за цією адресою немає (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>Сервер не дозволяє читати цю сторінку.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>Завантажувач не знаходить медіа за цією адресою.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>Завантажувач не зміг отримати медіа за цією адресою; його відповідь є в журналі завантажень.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>Завантажувач завершив роботу без названого файлу: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Звернення до масивів і рядків (first, last, count, за індексом)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>Керівний символ «+» зберігає пропуски перед ним.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>Керівний символ «-» прибирає пропуски після нього.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>Вираз where відкидає елементи, для яких він хибний.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>Блок for задає кілька змінних, доступних у циклі.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>істина на першому проході циклу</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>істина на останньому проході циклу</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>поточний прохід циклу (лік від 1)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>поточний прохід циклу (лік від 0)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>загальна кількість проходів циклу</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if або ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>для коментарів, що не потрапляють у результат шаблону</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>Мініатюри спершу треба створити в редакторі субтитрів</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Шаблон %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Середня</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>Формат SRT</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n проєкт</numerusform><numerusform>%n проєкти</numerusform><numerusform>%n проєктів</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>Відкрити %n редактор?</numerusform><numerusform>Відкрити %n редактори?</numerusform><numerusform>Відкрити %n редакторів?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n рядок</numerusform><numerusform>%n рядки</numerusform><numerusform>%n рядків</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n фрагмент</numerusform><numerusform>%n фрагменти</numerusform><numerusform>%n фрагментів</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n елемент</numerusform><numerusform>%n елементи</numerusform><numerusform>%n елементів</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n модель</numerusform><numerusform>%n моделі</numerusform><numerusform>%n моделей</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Прокрутити до останнього рядка</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Зменшити</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Збільшити</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Показати або сховати керування відтворенням</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Завантаження з %1 відхилено: дозволено лише адреси https.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Не вдається записати файл моделі: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>Завантажений файл замалий (%1 байтів), щоб бути моделлю.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Не вдається прочитати файл моделі: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>Завантажений файл пошкоджено: його контрольна сума не збігається з опублікованою. Нічого не замінено.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>Завантажений файл не є придатною моделлю: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Не вдається перемістити файл моделі на місце: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>Завантаження моделі обірвалося.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>Сервер моделі відповів %1 на %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>Сервер моделі переспрямував завантаження на іншу адресу (%1), що не дозволено.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Завантаження моделі неповне: надійшло %1 з %2 байтів.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>Назва файлу моделі «%1» не дозволена.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>Для %1 не відома контрольна сума, тож його не можна безпечно завантажити.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>файл моделі не знайдено</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>не файл моделі (тека або спеціальний файл)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>файл моделі порожній (0 байтів)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>файл моделі не читається (доступ заборонено)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>не файл моделі GGUF</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>Запит не отримував даних %1 с і був завершений.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>Роль «%1» не отримала відповіді на %2 з %n запиту: %3</numerusform><numerusform>Роль «%1» не отримала відповіді на %2 з %n запитів: %3</numerusform><numerusform>Роль «%1» не отримала відповіді на %2 з %n запитів: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>служба відповіла порожнім текстом</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>відповідь служби має %1 символів для тексту з %2 символів</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>Нотатка мала б %1 символів, більше за %2, які вміщує нотатка; її залишено без змін.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>Відповідь на тест не є перекладом: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Це відео треба повністю перекодувати (%1): це займе %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>відео %1</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>відкриті групи кадрів (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>повернуте зображення</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>черезрядкове зображення</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>незвичний формат зображення</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>незвичний профіль</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>контейнер %1</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>збереження в іншому типі файлу</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>зображення не є першим потоком</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>близько %n хв</numerusform><numerusform>близько %n хв</numerusform><numerusform>близько %n хв</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>близько %n с</numerusform><numerusform>близько %n с</numerusform><numerusform>близько %n с</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>Не вдалося отримати онлайн-каталог моделей: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>Не вдалося прочитати онлайн-каталог моделей.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Служба Deepgram відповіла HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Відповідь не записано: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>Транскрипцію «%1» зупинено: %2. Уже записані рядки збережено, і її можна запустити знову.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Видалення проєктів…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Скидання проєктів…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>це не база даних, яку може прочитати ця версія Quillon</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Переміщення проєктів…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Додавання проєктів до черги…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Додавання проєктів…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>Тека «%1» лише для читання: у неї нічого не можна записати.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon не має права записувати в теку «%1».</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>«%1» — це файл, а не тека.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>Не вдалося створити теку «%1».</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Виберіть теку, у яку QuickCut може записувати.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Набір налаштувань «%1» називає рушій, якого ця версія не знає; його пропущено.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>Набір налаштувань «%1» містить налаштування, якого ця версія не знає; його пропущено.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Проєкт «%1» називає рушій, якого ця версія не знає; його пропущено.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>Проєкт «%1» містить значення, якого ця версія не знає; його пропущено.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>Очікують, ще не додані (%1): %2. Їх буде додано, щойно зміни знову можна буде зберегти.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>Рядок проєкту «%1» містить значення, якого ця версія не знає; його пропущено в редакторі.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Фрагмент %1, від %2 до %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>Не вдалося створити об’єднане відео «%1».</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>Не вдалося створити об’єднане аудіо «%1».</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Ці фрагменти перекодовано з нижчою якістю, ніж копія джерела, бо їх не вдалося вирізати за ключовими кадрами:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Це відео треба перекодувати повністю (%1): лишилося %2.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Це відео треба перекодувати повністю (%1): лишилося %2. Робота йде повільніше, ніж очікувалося спочатку (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Це відео треба перекодувати повністю (%1): лишилося %2. Робота йде швидше, ніж очікувалося спочатку (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>напр.:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>або</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>ім’я мовця</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Гість</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Це перший мовець.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – переклад (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Сегменти (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Транскрипція (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown &amp; мініатюра</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML &amp; мініатюра</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>Фільтр мовців</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Список проєктів (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Список проєктів (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Прочитайте</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>може
 може--&gt; не може</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>ШІ</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Спершу виберіть шаблон: формат експорту — «Шаблон», але шаблон не вибрано.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>Шаблон «%1» записує рядки одного проєкту й не проходить «projects», тож стратегія «%2» не записала б жодного проєкту. Виберіть шаблон, що проходить «projects» (наприклад, «Project Array Markdown»), або іншу стратегію.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>Записано %n файл.</numerusform><numerusform>Записано %n файли.</numerusform><numerusform>Записано %n файлів.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n проєкт не має транскрипції й пропущений: %1.</numerusform><numerusform>%n проєкти не мають транскрипції й пропущені: %1.</numerusform><numerusform>%n проєктів не мають транскрипції й пропущені: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n стертий рядок не ввійшов у SRT.</numerusform><numerusform>%n стерті рядки не ввійшли в SRT.</numerusform><numerusform>%n стертих рядків не ввійшли в SRT.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n відстежувана тека</numerusform><numerusform>%n відстежувані теки</numerusform><numerusform>%n відстежуваних тек</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n група проєктів</numerusform><numerusform>%n групи проєктів</numerusform><numerusform>%n груп проєктів</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>Пресет «%1» видалено. Те, що ним користувалося, відтепер бере типові налаштування: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Цей рядок починається раніше, ніж закінчується рядок над ним.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n рядок зсунувся б раніше 0:00 і був би там обрізаний.</numerusform><numerusform>%n рядки зсунулися б раніше 0:00 і були б там обрізані.</numerusform><numerusform>%n рядків зсунулися б раніше 0:00 і були б там обрізані.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n рядок лишився б без тривалості.</numerusform><numerusform>%n рядки лишилися б без тривалості.</numerusform><numerusform>%n рядків лишилися б без тривалості.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n рядок почався б раніше, ніж закінчиться рядок над ним.</numerusform><numerusform>%n рядки почалися б раніше, ніж закінчиться рядок над ними.</numerusform><numerusform>%n рядків почалися б раніше, ніж закінчиться рядок над ними.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>Усе одно зсунути рядки? Ці рядки буде позначено в таблиці.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>У цьому медіа немає звуку, тож хвилеформи немає.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>Проєкт «%1» не має медіа, з якого можна відтворити цей рядок.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>розшифровка служби має %1 символів на %2 секунд мовлення</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n результат наживо не записано: %1</numerusform><numerusform>%n результати наживо не записано: %1</numerusform><numerusform>%n результатів наживо не записано: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n проєкт отримав налаштування «%1».</numerusform><numerusform>%n проєкти отримали налаштування «%1».</numerusform><numerusform>%n проєктів отримали налаштування «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n проєкт отримав формат завантаження з «%1».</numerusform><numerusform>%n проєкти отримали формат завантаження з «%1».</numerusform><numerusform>%n проєктів отримали формат завантаження з «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n проєкт не має формату з «%1» і залишився як був: %2.</numerusform><numerusform>%n проєкти не мають формату з «%1» і залишилися як були: %2.</numerusform><numerusform>%n проєктів не мають формату з «%1» і залишилися як були: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n проєкт отримав мови субтитрів «%1».</numerusform><numerusform>%n проєкти отримали мови субтитрів «%1».</numerusform><numerusform>%n проєктів отримали мови субтитрів «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n проєкт буде завантажено.</numerusform><numerusform>%n проєкти буде завантажено.</numerusform><numerusform>%n проєктів буде завантажено.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n проєкт уже завантажено, його пропущено: %1.</numerusform><numerusform>%n проєкти вже завантажено, їх пропущено: %1.</numerusform><numerusform>%n проєктів уже завантажено, їх пропущено: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>Завантажувач відхилив %n проєкт: %1.</numerusform><numerusform>Завантажувач відхилив %n проєкти: %1.</numerusform><numerusform>Завантажувач відхилив %n проєктів: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n проєкт вийшов із черги.</numerusform><numerusform>%n проєкти вийшли з черги.</numerusform><numerusform>%n проєктів вийшли з черги.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Ключове слово не задано, тому жоден проєкт не змінено.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>Звук цього медіафайлу ще не декодовано, тому хвилеформи немає: його буде декодовано під час транскрибування.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Рядок %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>«%1» приймає текст, а не %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>«%1» приймає час у мілісекундах, 0 або більше, а не %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>«%1» приймає число, а не %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>«%1» приймає true або false, а не %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>«%1» приймає список текстів, а не %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>Рядок закінчився б (%1) раніше, ніж почався (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>«%1» мав би довжину %2 символів; рядок тут може містити щонайбільше %3.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>об’єкт</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>список</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n рядок залишився без змін: скрипт дав йому значення, яких він не може містити.</numerusform><numerusform>%n рядки залишилися без змін: скрипт дав їм значення, яких вони не можуть містити.</numerusform><numerusform>%n рядків залишилися без змін: скрипт дав їм значення, яких вони не можуть містити.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>Речення processAllRows не записано; його %n рядок залишається без змін.</numerusform><numerusform>Речення processAllRows не записано; його %n рядки залишаються без змін.</numerusform><numerusform>Речення processAllRows не записано; його %n рядків залишаються без змін.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… пропущено ще %n рядок журналу.</numerusform><numerusform>… пропущено ще %n рядки журналу.</numerusform><numerusform>… пропущено ще %n рядків журналу.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>Очікування відповіді сервісу… %1 с</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>Його рядки вже мовою %1: виберіть іншу мову перекладу.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… і ще %n.</numerusform><numerusform>… і ще %n.</numerusform><numerusform>… і ще %n.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Перекладено проєктів: %1 з %2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Не перекладено, і чому:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>Перекладається %n проєкт…</numerusform><numerusform>Перекладаються %n проєкти…</numerusform><numerusform>Перекладається %n проєктів…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>Об’єднаний файл «%1» записано в теку «%2».</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n фрагмент записано в теку «%1».</numerusform><numerusform>%n фрагменти записано в теку «%1».</numerusform><numerusform>%n фрагментів записано в теку «%1».</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>Також у теці — файли, які QuickCut зберігає для цього медіа: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>Колір: %1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>Не відстежується</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Увімкніть, щоб відстежувати цю теку</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Нічого не вставлено: текст має %1 символів, а редактор коду приймає щонайбільше %2 за раз.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Форма хвилі</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Перемістити початок рядка %1</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Перемістити кінець рядка %1</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Кольори вимкнено: тексти понад 1 МіБ показано без підсвічування синтаксису.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 «%2»: містить значення, якого ця версія не знає, тому його пропущено.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 проєкту «%2»: містить значення, якого ця версія не знає, тому його пропущено.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Запис словника</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Запуск транскрибування</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Фрагмент аудіо</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Формат медіа</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Повідомлення чату</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Роль</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Шаблон експорту</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Канал чату</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>З&apos;єднання з мовною моделлю</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Збережений пошук</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Крок скасування</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Розділ</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Набір текстів</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>Відстежувана тека</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>Файл не знайдено: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>Теки кешу не існує: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>Не тека: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>Тека сеансу лежить поза текою кешу: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Недійсний проміжок часу: кінець має бути пізніше за початок</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Недійсний проміжок часу: початок дорівнює кінцю</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[скасовано]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>Файл не має звукового каналу</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Невідома помилка (немає коду завершення)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Невідома помилка ffmpeg</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Звукових доріжок не знайдено</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Не вдалося створити звуковий буфер</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Індекс доріжки поза межами</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>читання скасовано</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>файл не відповів протягом %1 с</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>не вдалося завантажити бібліотеки FFmpeg: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>не вдається відкрити медіа: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>не вдається декодувати звук</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>не вдається перетворити звук</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>немає декодера для звуку</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>не вдається відкрити декодер</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>не вдається прочитати медіа</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>одна з частин не має зображення</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>не вдається створити файл</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>не вдається описати зображення</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>не вдається створити фільтр наборів параметрів</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>не вдається описати звук</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>не вдається скопіювати розділи</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>не вдається записати файл</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>не вдається передати набори параметрів зображення</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>не вдається прочитати %1</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>ключовий кадр частини не знайдено</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>одиниці частин різняться</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>не вдається перейти в джерелі</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>не вдається прочитати звук</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>немає чого об’єднувати</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>не вдається створити файл звуку</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>не вдається скопіювати опис потоку</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>не вдається записати файл звуку</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>не вдається почати файл звуку</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>не вдається прочитати джерело</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>не вдається записати звук</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>не вдається завершити файл звуку</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 не встановлено</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>не вдається створити кодер</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>не вдається створити файл краю</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>кодер відхилив налаштування краю</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>не вдається створити потік краю</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>не вдається описати потік краю</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>не вдається записати файл краю</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>не вдається почати файл краю</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>кодер краю відхилив кадр</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>кодер краю зазнав невдачі в кінці</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>кодер краю зазнав невдачі</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>не вдається записати край</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>не вдається завершити файл краю</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>немає декодера для зображення джерела</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>не вдається створити декодер</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>не вдається перейти до ключового кадру</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>не вдається декодувати джерело</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>ключовий кадр не знайдено</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>закодована частина не має зображення</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>ідентифікатор потоку %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>профіль %1, рівень %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>частина кодера відрізняється: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>її край не закодовано</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg зазнав невдачі</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>поріг виявлення сцен не є числом від 0 до 1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>немає потоків</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg не запущено</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>назва файлу містить розрив рядка</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>Мовлення не має частоти дискретизації.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>Не вдалося передискретизувати мовлення.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Нічого озвучувати: вибрані рядки не містять тексту.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>Генерування мовлення говорить через espeak-ng, який не знайшов тут голосових даних. Установіть пакет espeak-ng-data (наприклад: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>відсутня: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>немає дозволу на запис: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>це не 16-бітний WAV PCM: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Не вдається прочитати файл рівнів форми хвилі: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>Не вдається прочитати звук форми хвилі: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>Звук форми хвилі не є придатним для читання файлом WAV: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>Звук форми хвилі обрізано: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>Не вдалося проаналізувати звук форми хвилі.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>файл обрізаний або пошкоджений</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>Не вдалося намалювати зображення форми хвилі.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>Форму хвилі скасовано.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>Не вдалося запустити ffmpeg: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg не зміг декодувати звук для форми хвилі (код %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Не вдається прочитати назву файлу (недійсний UTF-8): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Немає дозволу відкрити теку файлу: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>Це не звичайний файл: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Немає доступу до файлу: %1 (немає дозволу на читання)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>Файл порожній: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>Це не медіафайл, або файл пошкоджено: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>У файлі не виявлено аудіодоріжки: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>Медіа закінчується зарано, прочитано лише %1 с із %2 с; файл пошкоджено або він неповний: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>Файл не відповів вчасно: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Немає дозволу на читання: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Теку виводу не знайдено: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Не вдалося створити вихідний файл: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Фрагмент %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Точка розрізу %1 на %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Назва ролі</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Параметри чату</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Заблокувати шаблон</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Розблокувати шаблон</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Повідомлення для надсилання</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Адреса списку відтворення</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Невідомо (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Жодна встановлена програма не має запису «%1».</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>файл не містить доріжки</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>немає пам’яті для доріжки</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>файл не містить медіа</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>немає кодувальника AAC</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>немає кодувальника PCM</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>немає головного циклу</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>немає відповіді вчасно</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>з’єднання відхилено</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>звуковий сервер відмовив у доступі</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>звукового пристрою немає</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>Поштовий сервер відхилив ім’я користувача або пароль</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Не вдалося встановити захищене з’єднання (TLS) з поштовим сервером</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>Поштовий сервер відхилив повідомлення, або з’єднання з ним обірвалося</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>немає приватної тимчасової теки</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>файл уже існує: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>копію не вдалося покласти на місце: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>немає відеокодувальника %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>немає пам’яті для зображення</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>немає аудіокодувальника %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>кадр не можна масштабувати</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>змішаний файл містить звукові доріжки: %1</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>змішаний файл не має зображення</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>змішаний файл триває %1 с замість %2 с</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>не 16-бітний і не з рухомою комою файл WAV</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Невідомий тип вмісту: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Невідомий тип елемента: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Неприпустиме значення переліку.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Немає назви функції.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>ключ не знайдено</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>значення не знайдено</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>невідповідність типу</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>дані пошкоджено</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 у %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>повідомлення</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>значення</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>Повідомлення більше за %1 байтів.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>Повідомлення вкладене глибше ніж на %1 рівнів.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>Повідомлення не є коректним JSON.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>Число не є цілим значенням у межах 64 бітів.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Неприпустимі аудіодані в кодуванні base64.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>Очікувалося: %1, знайдено: %2.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>Немає значення для ключа «%1».</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Для ключа «%1» очікувалося значення, знайдено null.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>ціле число</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>рядок</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>масив</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>логічне значення</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>відповідь не є JSON (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>відповідь не є списком (%1, код -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>відповідь не містить перекладу</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>відповідь не вдається прочитати</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>квоту символів вичерпано (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>відповідь не має «translations» (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>переклад у відповіді не вдається прочитати</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>відповідь локального сервера не є JSON (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>відповідь локального сервера не має «code»</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>локальний сервер відповів кодом %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>відповідь локального сервера не містить перекладу</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>відповідь порожня (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>сторінка не містить перекладу (HTTP %1; сторінка згоди або змінений макет)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>модель нічого не відповіла</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>запит відхилено (HTTP 403; перевірте ключ і адресу)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>служба відхилила запит</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>служба відхилила запит (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>код %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>кінцева точка не є адресою http або https (%1, код -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>ключ надсилається лише через https або на цей комп’ютер</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>токен надсилається лише через https або на цей комп’ютер</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>адресу не вдається скласти</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>адреса не є адресою http або https</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>для вибраного типу вузла адресу не задано</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>адресу служби не можна використати</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>шаблон не вдається відтворити: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>немає відповіді</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>сервер надіслав порожню відповідь (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>відповідь сервера не є JSON (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>адресу сторінки не вдається скласти</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>відповідь не має «translatedText» (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>адресу сервера «%1» не можна використати</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Не вдалося ініціалізувати контекст Whisper: %1, шлях: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Недостатньо пам’яті для транскрипції Whisper</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Транскрипція Whisper не вдалася</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>не модель %1 (неправильна сигнатура)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>заголовок обрізано</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>заголовок тензора обрізано</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>заголовок тензора поза межами</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>тензор має невідомий тип елемента</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>тензор має неможливу форму</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>дані тензора обрізано</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>словник обрізано</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>словник поза межами</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>файл не вдається відкрити</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>гіперпараметри поза межами</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>мел-фільтри обрізано</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>мел-фільтри поза межами</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>файл моделі замалий (%1 байтів), можливо, пошкоджений</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params нічого не повернула (модель може бути пошкодженою або несумісною)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Не вдалося завантажити модель Parakeet: %1, шлях: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>мел-фільтри обрізано або вони поза межами</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>вікно обрізано або воно поза межами</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>тривалості обрізано</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>не придатна модель Parakeet (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>немає обчислювального рушія в %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>бібліотека Parakeet відхилила модель</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>Аудіо задовге для одного проходу Parakeet</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Розпізнавання Parakeet не вдалося</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>не вдалося завантажити модель: у цій збірці немає рушія whisper.cpp</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>не вдалося завантажити модель: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>Попередня перевірка QuickCut не вдалася: немає вихідного файлу: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>Немає файлу фрагмента QuickCut: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>не вдається прочитати %1</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>не файл WAV PCM 16 біт: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>Експорт звукового фрагмента не вдався (стан=4, повідомлення=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>Не вдалося створити AVAssetExportSession.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>не вдається записати %1</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>Експорт звукового фрагмента завершено, але вихідного файлу немає: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>Не вдалося вилучити %1</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Не вдалося створити документ Word: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>архів не вдається прочитати назад</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Немає доступу до медіафайлу.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>Не вдалося створити документ PDF.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>Не вдається прочитати %1: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON вкладений глибше ніж на %1 рівнів</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 має бути цілим числом</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 має бути цілим числом від 0</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 не є скінченним числом</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>шаблон пошуку порожній</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>шаблон пошуку довший за %1 символів</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>неправильний шаблон пошуку в позиції %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>зіставлення шаблону пошуку триває надто довго</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>Служба надіслала відповідь без жодних даних.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>Служба відповіла зі станом HTTP %1.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>Служба відповіла зі станом HTTP %1: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>Частина потокової відповіді не є текстом UTF-8, її відкинуто.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>Не вдалося прочитати відповідь: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>Не вдалося прочитати відповідь: %1 у «%2».</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>Не вдалося записати запит: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Помилка відповіді (стан %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Помилка декодування (стан %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Помилка запиту: у «%1» немає адреси сервера</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Помилка запиту: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>не вдається створити теку для %1</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>не вдається вилучити %1</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>немає адреси каналу оновлень</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>канал не називає жодної версії</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>надсилання листа скасовано</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>бракує пам’яті</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>не вдалося запустити поштовий клієнт</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>не вдається прочитати вкладення %1</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>Адреса служби реального часу не є правильною адресою.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>Адреса служби реального часу має використовувати wss:// (ws:// лише до цього комп’ютера), щоб ключ ніколи не надсилався незашифрованим.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>Не вдалося створити теку проєкту %1.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>переспрямування на адресу, що не є http чи https, відхилено</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>виконання скасовано</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>виконання зупинено</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>скрипт зупинено: він виконувався довше ніж %1 с</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>скрипт зупинено: йому забракло пам’яті (понад %1 МБ)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>скрипт зупинено: виконання скасовано</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>запис у буфер обміну відхилено: понад %1 записів за одне виконання</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>збереження у файл відхилено: понад %1 вікон збереження за одне виконання</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>відповідь не є текстом UTF-8</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>назва заголовка має бути токеном, а значення не може розривати рядок; його не збережено</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>немає мережі для запиту</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>запит не може чекати в потоці, який його робить</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>рядок %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 приймає масив рядків</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st приймає рядок або null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>Не вдалося прочитати %1: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>ширина «*» не підтримується</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>точність «*» не підтримується</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>ширина понад %1 не підтримується</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>точність понад %1 не підтримується</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>формат закінчується посеред перетворення</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>перетворення «%1» не підтримується</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>формат містить щонайбільше %1 перетворень</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: щонайбільше %2 символів</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>неправильний формат «%1»: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>подвійну лапку в полі без лапок треба подвоїти.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>у полі в лапках бракує закривної подвійної лапки.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>після поля в лапках має йти роздільник або розрив рядка.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>модель недоступна</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon відтворює відео</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>це не ідентифікатор проєкту Deepgram: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>не вдається завантажити мовну модель для %1</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>не вдається прочитати граматику розпізнавання</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>не вдається запустити декодер мовлення</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>декодер мовлення не може прочитати звук</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>розпізнавачу потрібне моноаудіо 16 кГц: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>Більшість помилок транскрипції Deepgram виникає через мову й модель, які не відповідають одна одній. Відвідайте %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>Перевірку моделі скасовано.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>скасовано користувачем</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>відмовлено (код %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>немає відповіді протягом %1 с</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>відповідь не є одним об’єктом JSON</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>відповідь не є об’єктом JSON</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>у відповіді немає повідомлення</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>повідомлення відповіді не має вмісту</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Прибирає слова-паразити (&quot;um&quot;, &quot;uh&quot;, ...) з кожного рядка. Рядок, що складався
лише зі слів-паразитів, позначається для виправлення, а не мовчки спорожнюється.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Об’єднує рядки в речення: текст кожного рядка розрізається після &quot;.&quot;, &quot;?&quot; і &quot;!&quot;,
і кожне речення стає окремим рядком із часом, узятим із рядків, з яких воно
походить.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Переводить у великі літери ім’я мовця в кожному рядку, де воно є.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>Спільна бібліотека, яка виконується перед кожним обробником. Її допоміжні
функції користуються лише мостами середовища виконання (console.log, qnLib,
_http) і lodash. Усе спільне оголошено через var або function, щоб обробники це
бачили.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Записує всі аргументи в журнал одним рядком, об’єкти — через їхній toString().</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Поміщає текст у буфер обміну.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Пропонує зберегти текст під запропонованою назвою файлу.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Слова, що не несуть змісту в транскрипції; збігаються лише цілими словами й без
урахування регістру.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>Текст без слів-паразитів (і коми після них), з упорядкованими пробілами.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>Текст із першою літерою, переведеною у велику.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Ставить номер рядка перед його текстом: &quot;1. Привіт&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Видаляє рядки, що лише описують звук: &quot;[музика]&quot;, &quot;(оплески)&quot;, &quot;♪ ... ♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Переносить довгі рядки: рядок, довший за maxLength символів, розрізається на
останньому пробілі перед цією довжиною, а решта переходить на другий рядок
тексту.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Об’єднує рядки в речення: тексти рядків розрізаються на наведених нижче знаках
кінця речення, і кожне речення стає окремим рядком із часом, узятим із рядків, з
яких воно походить.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Замінює слова або знаки скрізь: кожна пара вказує, що шукати і що поставити
натомість.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Прибирає слово-паразит на початку рядка (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Починає кожен рядок із великої літери.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Копіює тексти рядків у буфер обміну, по одному в рядку тексту.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Перекладає кожен рядок через іншу службу мовної моделі, що підтримує поширений
формат chat-completions. Спершу замініть адресу, модель і ключ на дані своєї
служби: значення нижче — лише заповнювачі й не звертаються до жодної служби.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Позначає рядки, що ставлять запитання, щоб вони виділялися в таблиці.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Зберігає рядки з їхнім часом як текстовий файл; панель збереження запитує, куди.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Розділяє рядки з кількома реченнями на окремий рядок для кожного речення; час
рядка розподіляється за довжиною речень.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Послідовність для Premiere Pro (XML обміну Final Cut Pro 7): один текстовий кліп на рядок
на одній відеодоріжці, з частотою кадрів проєкту (25, якщо її немає). Час — це кількість
кадрів; 23.98, 29.97 і 59.94 — це timebase 24, 30 і 60 з ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Файл субтитрів для ефекту SubCap у Media Composer (форма Avid DS), 25 кадрів за секунду.
Таймкоди відлічуються від 00:00:00:00; для послідовності, що починається з 10:00:00:00,
задайте start 900000 (її кількість кадрів при 25 fps), для 01:00:00:00 — 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Маркери для вікна Markers у Media Composer (Import Markers): один маркер на рядок на доріжці
V1, на його першому кадрі від початку послідовності, завдовжки з рядок, з мовцем як
користувачем маркера і текстом як його коментарем. Кадри рахуються з частотою кадрів проєкту
(25, якщо її немає; 23.98, 29.97 і 59.94 рахують 24, 30 і 60 на секунду таймкоду).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Кілька проєктів в одному CSV: «projects» містить кожен проєкт, експортований разом (один, коли
експортується один проєкт); один рядок файлу на рядок, спершу назва проєкту.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Кілька проєктів в одному тексті Markdown: «projects» містить кожен проєкт, експортований
разом (один, коли експортується один проєкт), кожен зі своїми рядками.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha з перекладом: кожна подія показує текст рядка, а під ним, меншим
стилем Translation, його переклад. Розмір скрипту — розмір відео (1920 × 1080, якщо в проєкті
його немає).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: розмір скрипту — розмір відео (1920 × 1080, якщо в проєкті його
немає), мовець іде в поле Name, розриви рядків стають \N, а курсив, жирний шрифт і кольори
шрифту рядка — перевизначеннями ASS.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>XML субтитрів для Flame і Smoke: один титр на рядок, з частотою кадрів проєкту (25, якщо її
немає; 23.98, 29.97 і 59.94 рахують 24, 30 і 60 кадрів на секунду таймкоду, non-drop-frame),
таймкоди від 00:00:00:00. Розрив рядка в рядку записується як &amp;#13;.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Скрипт оболонки, що надсилає кожен рядок до вебсервісу через curl як форму, яку curl кодує
для URL. Кожен текст стоїть в одинарних лапках, кожен апостроф у ньому записано як &apos;\&apos;&apos;, щоб
оболонка прочитала текст таким, як він є. Замініть URL на адресу сервісу.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (форма синхронізованого тексту, яку читають вебплеєри).
Час — це час медіа у форматі години:хвилини:секунди.мілісекунди; курсив, жирний,
підкреслений і закреслений текст рядка — це span (фільтр ttml). Задайте мову в xml:lang.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Маркери таймлайну для DaVinci Resolve (Import &gt; Timeline Markers from EDL): один маркер на
рядок, завдовжки з рядок, названий його мовцем і текстом. Таймкоди йдуть з частотою кадрів
проєкту (25, якщо її немає; 23.98, 29.97 і 59.94 рахують 24, 30 і 60 кадрів на секунду,
non-drop-frame) і починаються з 01:00:00:00, початку нового таймлайну; для таймлайну, що
починається з 00:00:00:00, задайте startHours 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Фільтр мовця: SRT без рядків одного мовця. Впишіть ім&apos;я цього мовця в лапки після !=; для
інших мовців додайте &quot;and st.speaker != ...&quot; з кожним ім&apos;ям. Решта рядків нумерується від 1.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro з частотою 23.98 кадрів за секунду (24000/1001). Кожен час — ціла кількість кадрів,
записана як кадри × 1001/24000s. Текст титрів — це текст рядка (форми з перекладом у меню
прикладів замінюють його перекладом або текстом і перекладом).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro з частотою 24 кадрів за секунду. Кожен час — ціла кількість кадрів,
записана як кадри × 1/24s. Текст титрів — це текст рядка (форми з перекладом у меню
прикладів замінюють його перекладом або текстом і перекладом).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro з частотою 25 кадрів за секунду. Кожен час — ціла кількість кадрів,
записана як кадри × 1/25s. Текст титрів — це текст рядка (форми з перекладом у меню
прикладів замінюють його перекладом або текстом і перекладом).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro з частотою 29.97 кадрів за секунду (30000/1001), таймкод non-drop-frame. Кожен час — ціла кількість кадрів,
записана як кадри × 1001/30000s. Текст титрів — це текст рядка (форми з перекладом у меню
прикладів замінюють його перекладом або текстом і перекладом).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro з частотою 30 кадрів за секунду. Кожен час — ціла кількість кадрів,
записана як кадри × 1/30s. Текст титрів — це текст рядка (форми з перекладом у меню
прикладів замінюють його перекладом або текстом і перекладом).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro з частотою 50 кадрів за секунду. Кожен час — ціла кількість кадрів,
записана як кадри × 1/50s. Текст титрів — це текст рядка (форми з перекладом у меню
прикладів замінюють його перекладом або текстом і перекладом).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro з частотою 59.94 кадрів за секунду (60000/1001), таймкод non-drop-frame. Кожен час — ціла кількість кадрів,
записана як кадри × 1001/60000s. Текст титрів — це текст рядка (форми з перекладом у меню
прикладів замінюють його перекладом або текстом і перекладом).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro з частотою 60 кадрів за секунду. Кожен час — ціла кількість кадрів,
записана як кадри × 1/60s. Текст титрів — це текст рядка (форми з перекладом у меню
прикладів замінюють його перекладом або текстом і перекладом).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Час — це таймкоди SMPTE (години:хвилини:секунди:кадри) з частотою кадрів
проєкту, 25, якщо її немає; 23.98, 29.97 і 59.94 записуються як 24, 30 і 60 з множником
1000/1001. Курсив, жирний, підкреслений і закреслений текст рядка — це span (фільтр ttml).
Задайте в xml:lang мову субтитрів.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: проєкт і один об&apos;єкт на рядок, час у мілісекундах і як текст. Тексти екрануються для
рядків JSON фільтром esc, чий екранований апостроф JSON не потрібен, тож replace після нього
записує апостроф назад таким, як він є.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Текст пісні: один рядок на кожен рядок на його початку, [хвилини:секунди.соті], хвилини
рахуються й далі після години.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown із рядками в таблиці; вертикальна риска в тексті екранується, а розрив рядка
стає &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: таблиця і один INSERT на рядок, в одній транзакції. Тексти взято в лапки як стандартні
рядкові літерали SQL, кожен апостроф подвоєно (SQLite, PostgreSQL). Для MySQL без
NO_BACKSLASH_ESCAPES додайте |replace:&quot;\&quot;,&quot;\\&quot; перед кожним |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot;, щоб зворотна
скісна риска лишалася зворотною скісною рискою.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>Транскрипція абзацами: новий абзац із мовцем і часом на початку там, де змінюється мовець;
рядки одного мовця тривають в одному абзаці.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Час — це час медіа у форматі години:хвилини:секунди.мілісекунди.
Переклад, якщо рядок його має, — це другий рядок; курсив, жирний, підкреслений і закреслений
текст рядка — це span (фільтр ttml). Задайте мову в xml:lang.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>Рядки від найновішого: транскрипцію наживо читають згори.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Кожен рядок зі своїм часом, а в наступному рядку його переклад.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>Текст змінено, поки відповідь була в дорозі, тому він зберігає вашу зміну.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Не збережено: %1. Текст лишається тут і буде збережений, щойно це стане можливим.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Відновити вбудований «%1»</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Відновлення вбудованого тексту замінить текст у редакторі.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Нічого не вставлено: рядок мав би %1 символів, а це поле приймає рядки щонайбільше з %2. Текст досі в буфері обміну.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Нічого не вставлено: %1 символів із буфера обміну дали б рядок довжиною %2, а це поле приймає рядки до %3. Текст досі в буфері обміну.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Нічого не вставлено: %1 виділених символів дали б рядок довжиною %2, а це поле приймає рядки до %3. Вони досі виділені там, де були.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Нічого не перетягнуто: рядок мав би %1 символів, а це поле приймає рядки щонайбільше з %2.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>Файл запису перейменовано на %1 під час запису; запис тривав у ньому, і його показано під новою назвою.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>Файл запису переміщено до смітника під час запису; його вийнято зі смітника, і все записане є в %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>Файл запису вилучено під час запису; усе записане повернуто в %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>Файл запису вилучено під час запису, і записане не вдалося повернути: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>Файл запису спорожнено або обрізано поза програмою під час запису, і з нього вже нічого не відтворюється; жодного файлу не збережено.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>Файл запису %1 спорожнено або обрізано поза програмою під час запису: записане до того втрачено, а те, що відтворюється з решти, збережено.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>Файл %1 спорожнено або обрізано поза програмою: з його %3 лишилося %2, тож його не відтворено, не перетворено і не об’єднано.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>Звук, що видобувався в %1, спорожнено або обрізано поза програмою, тож його не збережено.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Зупинено до його черги.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Зупинено під час перекладу.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Пакетний переклад зупинено</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Усі проєкти перекладено</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Жоден проєкт не перекладено</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Деякі проєкти не перекладено</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Перекладено:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 був би порожнім: рядок видаляють його позначкою, а не порожнім текстом.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow повернув %1, що не є рядком, списком рядків чи нічим.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>Елемент %1 списку, який повернув processRow, — це %2, а не рядок: список пропущено.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(рядок мав загалом %1 символів)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>Перші рядки (%1) не вдалися, тож інші рядки не надсилалися.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Зупинено до відповіді сервісу.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>Сервіс надіслав %n відповідь без вмісту для показу.</numerusform><numerusform>Сервіс надіслав %n відповіді без вмісту для показу.</numerusform><numerusform>Сервіс надіслав %n відповідей без вмісту для показу.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Пакетне завантаження</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>Видалення проєктів</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>Скидання проєктів</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>Переміщення проєктів до групи</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Почати знову</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 перервано, коли програма завершилася: виконано %2 з %3 проєктів.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Не виконано: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>Перенесено до групи «%1».</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Не вдалося відтворити звук цього рядка: його аудіофайл не читається.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Не вдалося відтворити звук цього рядка: на цьому комп’ютері не працює жоден звуковий вихід.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>Зсув часу переніс цей рядок раніше за 0:00, і його там обрізано.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>Замінити налаштування інших вибраних проєктів налаштуваннями «%1»?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>Дані медіафайлу пошкоджені або мають форму, яку неможливо прочитати</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>Медіафайл закінчується раніше, ніж очікувалося</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>Встановлений FFmpeg не підтримує цей формат або кодек</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>У медіафайлі немає такої доріжки</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>Сервер відхилив медіафайл або не зміг його надіслати</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg зупинився з помилкою; журнал програми містить його власне повідомлення</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Показані мови</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Немає звукового сервера для запису</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>Очікують, ще не підготовлені (%1): %2. Їх буде підготовлено, щойно з’явиться місце.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Ця папка вже відстежується: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Ця тека лежить у теці, яка вже відстежується: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Ця тека містить теку, яка вже відстежується: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>Відстежувана тека %1 зникла: її знову відстежуватимуть, щойно вона повернеться.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>Відстежувана тека %1 повернулася й знову відстежується.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>Медіафайл %1 змінився після видобування його звуку: звук видобувається знову.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>Звук, видобутий із %1, відсутній або пошкоджений: його знову видобувають із медіафайлу.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>Це вже проєкт, повторно не додано: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>Перейменовано у відстежуваній папці, проєкт іде за ним: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Не запущено, не очікують запуску (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>Те, що ви ввели, ще не збережено</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Не збережено: %1. Текст чекає і буде збережений, щойно це стане можливим, якщо ви його не відкинете.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Не збережено: %1. Вихід зараз його відкине; якщо він чекатиме, його буде збережено, щойно це стане можливим.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Нехай чекає</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Відкинути й вийти</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon не зміг прочитати ці файли й зберіг кожен із них недоторканим під новою назвою поруч:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (його не вдалося відкласти вбік, тож його залишено як є)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon запускається зі стандартними налаштуваннями; ваші проєкти збережено.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Файл налаштувань Quillon не знайдено, тож Quillon запускається зі стандартними налаштуваннями; ваші проєкти збережено: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Ці налаштування востаннє використовувала новіша версія Quillon (збірка %1; це збірка %2), дані якої ця версія може прочитати неправильно. Нічого не змінено. Знову запустіть новішу версію або перемістіть файл налаштувань: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Налаштування Quillon неможливо зберегти в %1, тож зроблені зараз зміни діятимуть лише до виходу з Quillon.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Деякі рядки промовляються довше, ніж їхній час, тож мовлення після них починається до %1 с пізніше за свої рядки.</translation>
    </message>
</context>
</TS>
