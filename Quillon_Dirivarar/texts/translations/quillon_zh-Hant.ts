<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>無法寫入說話者分離用的 WAV：</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>在目前鍵盤焦點所在位置無法執行</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>專案清單會留在主視窗：請選擇專案的分頁，將它移到獨立視窗</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>偏好設定中已關閉專案群組</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>目前顯示此分頁</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>尚未設定產品網頁</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>刪除「%1」？</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>模型下載完成</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>點一下試用簡短示範，耗時</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>多語言</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>翻譯</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>系統錯誤，無法取得系統的應用程式資料夾。</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>測試完成，總耗時：</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>總轉換時間</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>無法存取媒體檔案。</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>從媒體擷取 WAV 失敗。</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>建立時間</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>長度</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>請選擇列。</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>請先選擇處理模式（模型）。</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>專案必須先處理（轉錄）後才能開啟編輯器。</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>已略過部分字典項目：%1。比對耗時過久或取代失敗，因此這些列保持原樣；其他項目已套用。</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>「%1」，共 %2 列</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>「%1」，共 1 列</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>此模式無法編譯（%1），因此這個項目不會取代任何內容。</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>正在套用字典…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>正在轉譯範本…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>未擷取音訊檔案。</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>正在初始化模型</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>前處理</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>未設定</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>音訊聲道</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>已複製</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>區段</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>字幕</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>說話者</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>字幕字型大小</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>正在載入媒體...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>沒有要翻譯的列。</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>未翻譯：%1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>未翻譯的列：%1。這些列保留原本的文字。第一個原因：%2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>未翻譯的列：%1。這些列保留原本的譯文。第一個原因：%2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>未翻譯的列：%1。這些列仍未翻譯。第一個原因：%2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>未翻譯的列：%1。原有譯文的列保留譯文（%2 列），其餘仍未翻譯。第一個原因：%3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>拷貝</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>批次開始</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>本機</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>翻譯</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>外掛</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>需要螢幕錄製權限</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>開始錄音</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Whisper 框架尚未初始化。</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>字幕時間格式錯誤。</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>使用 Space 快速鍵可快速播放或暫停。</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>請先在偏好設定中設定 Google Translate API 金鑰。</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>請選擇語言。</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>編輯器字幕</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>字幕樣式</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>轉錄</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>麥克風</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>合併完成</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>自動捲動</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>錄音需要麥克風權限，請在系統設定中允許。</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>正在合併...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>填補</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>取消匯出</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>匯出已停止。</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>合併音訊檔案失敗。</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>表格中沒有選取的列。</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>列</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>專案</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>匯出所選列的媒體</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>將所選列的範圍剪成新的媒體片段。</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>範圍</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>標記</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>在檔案管理員中顯示媒體檔案</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>請先在偏好設定中設定 Microsoft Translator 訂閱金鑰與端點。</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>字幕音訊片段不存在：</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>下載所選音訊片段</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>多語言</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>串流專案沒有擷取出的音訊檔案。</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>編輯器</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>無法存取專案。</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>為目前專案的字幕建立快照</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>快照名稱</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>快照</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>列的開始與結束時間相差不到 1 毫秒。</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>所選列</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>JavaScript 處理器</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>已變更的列</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>微調</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>全部字幕</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>儲存至檔案</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>合併連續重複</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>將連續列中相同的字幕合併為一列。</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>已合併</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>沒有需要合併的列。</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>在一般視窗與主視窗分頁之間切換</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>分頁式</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>請先設定翻譯引擎偏好設定。</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>重新轉錄</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>回填</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>將目前的轉錄結果回填到來源快照。</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>來源快照為</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>批次匯出</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="textQuickCut">
        <source>QuickCut</source>
        <translation>QuickCut</translation>
    </message>
    <message id="textChunks">
        <source>Chunks</source>
        <translation>片段</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>未勾選任何片段。請先勾選要保留的片段。</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>音軌</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>減少重複</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>請先輸入 Deepgram API 金鑰。</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>遠端 Deepgram API</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>說話者分離</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>翻譯中</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>準確度</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>自動換行</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>全螢幕（或點兩下）</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>正在寄送郵件...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>字幕樣式格式</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>批次修改時間</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>正在製作影片遮罩...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>此專案建立後檔案變大了：專案只包含其中一部分。請重新加入檔案，以建立涵蓋完整內容的專案。</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>專案不存在。</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>已用 pyannote 結果完成取代</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>清除說話者</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>無法取得檔案存取權限。</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>您似乎遇到了檔案存取權限問題。請重新加入媒體檔案，或在檔案存取視窗中修正。</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>符合的關鍵字</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>指示</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>混合語言</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>系統提示詞</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM 執行中</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>主機無效。</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>對白增強</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>電影／動畫</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>字典群組</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>請先安裝語言模型。</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>即時轉錄時，可使用這個空白快照開始逐字稿的新段落，而不必停止錄音。</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>允許在句子結束前部分翻譯。翻譯會更早出現，但可能隨句子進行而改變。</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>將所選行以 SRT 格式匯出到剪貼簿。</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>依句尾標點合併</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>依句尾標點符號自動合併：未結束句子的列會與後續列合併。</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>拷貝 URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>批次選擇串流</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>請輸入用於批次自動選擇下載格式的前綴關鍵字（例如「mp4」或「720p」）。</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>刪除此快照</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>所有列</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>依標點重新排版</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>部分</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>儲存至</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>在小視窗中快速開啟串流專案</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>無法連線到音訊伺服器（PulseAudio 或 PipeWire），因此無法錄製麥克風。請為您的使用者啟動音訊伺服器後再試一次。</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>桌面環境的螢幕擷取服務拒絕分享螢幕，或沒有任何桌面入口回應。請在桌面環境詢問時允許分享，或安裝 xdg-desktop-portal 及適用於您桌面環境的入口。</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>無法存取模型檔案。</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>正在取得模型...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>無法同時測試兩個模型。請稍候，需等上一個測試完成。</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>無法同時下載兩個模型。請等目前的下載完成。</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>文字模式內容</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>新增快照</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>自訂字型</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>專案目前沒有轉錄資料。請先進行轉錄。</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>請選擇語音輸入裝置。</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>CJK 語言選項</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>專案備忘錄：可在此暫時記錄這個專案的資訊。備忘錄會自動儲存。</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>若原文或譯文包含中文、日文或韓文字元，請開啟此選項，讓這些文字正確換行與間距。</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>自動換行</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>無法從文字型專案（SRT 或 FCPXML）擷取的音訊檔案。</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>會議</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>重新轉錄會自動將原始音訊裁切為所選範圍並只轉錄該部分；新的列會取代所選的列。</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>章節</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>只要選取重複句子中的一處，重新轉錄其周圍的範圍即可；模型通常能找回遺漏的語音。</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>若即時轉錄時音訊包含多種語言，請選擇多語言模型並將語言設為自動偵測。</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>連字號自動修正</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>自動將以連字號開頭的轉錄行拆成每位說話者各一行。</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>正在批次對齊字幕，請稍候...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>播放區段</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>迷你</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>單字拼字校正</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>匯出影片或 GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>啟用／停用</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>專案備忘錄</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>請先輸入想提供給 AI 的關鍵資訊。</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>正在進行說話者分離...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>工具組</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>請先建立連線到 LLM 服務的 API 端點。</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>結構化文字檔</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>啟用字典</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>原文 + 譯文</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>時間碼</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>初始化 Ollama 用戶端失敗。</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>模型預設集</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>最新</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>目前專案包含大量列。為錄音的每個新段落建立新快照，可讓編輯器保持流暢。</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>偵測</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>顯示專案群組側邊欄（專案很多時建議開啟）。</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>所有專案</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>字型縮放</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>行距</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>浮動預覽視窗</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>串流</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>即時</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>僅音訊</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>即時轉錄</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>自訂範本</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>模型不存在。</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>在 macOS 26 及更新版本上，可使用內建的裝置端語音模型，不需下載。</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>知道了，不要再顯示此訊息</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>語音合成</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>雲端檔案尚未下載。</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>匯出至 Obsidian...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>匯出至 Obsidian（最新）</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>匯出為音訊 MP4...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>匯出為僅含音訊的 MP4 影片檔，畫面為純黑，字幕為軟字幕軌。</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>匯出為音訊 MP4（最新）</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>更多斷行</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>在狀態列的快速錄音選單中，可選擇只顯示已標記的即時專案。</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>字典設定</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>模型管理</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>在支援的硬體上啟用 Flash Attention 可大幅提升轉錄速度。</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>開啟專案時，將預設編輯器設為大字文字模式。</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>清除縮圖</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>原始影片解析度</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>運作方式是：先由語音活動偵測器檢查音訊樣本中是否有語音，只把含語音的部分送給模型。這可減少靜音段的幻覺。</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>儲存原始的逐字時間戳記 JSON 檔。</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>匯出逐字時間戳記 JSON</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>佇列</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>你是英德翻譯員。請在英文與德文之間翻譯所給的文字：英文譯成德文，德文譯成英文。只回覆譯文，不要加註解或引號。</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>你是英韓翻譯員。請在英文與韓文之間翻譯所給的文字：英文譯成韓文，韓文譯成英文。只回覆譯文，不要加註解或引號。</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>你是英日翻譯員。請在英文與日文之間翻譯所給的文字：英文譯成日文，日文譯成英文。只回覆譯文，不要加註解或引號。</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>多語言翻譯</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>下一則提示詞中 AI 可見的上下文：會與您的下一則提示詞一併傳送給 AI。</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>檔案問題修正</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>下列檔案已無法讀取或寫入。請重新為每一項指定其檔案或資料夾。</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>檔案讀取權限通常受系統變更影響：檔案或資料夾被移動、重新命名或刪除，或其權限已變更。</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>請先修正所有檔案權限。</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>監看資料夾中新增了檔案</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>WAV 自動匯出資料夾</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>移除資料夾連結</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>請使用快速鍵調整字型大小。</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>左側文字字型</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>右側文字字型</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>轉錄文字字型</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>譯文文字字型</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>資料夾寫入權限檢查成功</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>資料夾沒有寫入權限</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>此資料夾中已有與專案同名的檔案</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>可按一下上方的專案名稱進行編輯</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>進入全螢幕</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>淺色／深色主題切換</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>結束會中斷正在執行的 App 工作。</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>檔案仍在寫入：請先停止其錄製。未做任何變更。</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>關閉將停止正在進行的錄製。</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>立即開始錄製。</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>錄製太短，未包含任何聲音；未保留檔案。</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>結束將停止進行中的錄製。</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>要將媒體重設為初始狀態嗎？</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>表情符號</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>表情符號（Space）</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>加入媒體</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>所選專案中沒有等待中或已排隊的專案。批次開始會將等待中的專案加入佇列，並將已排隊的專案移出佇列。</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>即時轉錄錄音需要螢幕錄製權限。若剛剛才允許，請重新啟動 Quillon。</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>在所有專案中搜尋字幕內容</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>顯示版本變更說明、使用指南與說明</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>加入媒體的方式有很多種：將檔案或資料夾拖放到清單上、貼上，或在此選擇。</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>加入 URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>加入 YouTube、Instagram、TikTok 等網站的影片 URL</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>這是第一次關閉主視窗：Quillon 會在狀態列繼續執行。可在偏好設定中變更。</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>URL 專案的媒體尚未下載。</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>目前正在預先編譯 Whisper 模型，請等候完成。</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>您需要先在 Slack 工作區新增 Incoming Webhook，再將其 URL 貼到下方。</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>專案名稱</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>轉錄完成</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>Incoming Webhook URL</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>快速將媒體剪成片段，再快速匯出或轉錄。</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>內嵌預覽</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>字幕編輯器</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>編輯處理結果的字幕行、時間與說話者。</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>內嵌影片播放器，可搭配媒體預覽字幕。</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>即時轉錄</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>錄製麥克風或 App 的音訊並即時轉錄。</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>啟用／停用加入媒體時自動開始轉錄</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>監看資料夾的媒體變化，並自動轉錄新檔案</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>郵件測試</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>郵件設定成功！</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>偵測到專案的新 pyannote 結果檔</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>專案的轉錄任務尚未開始：</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>無法取得 pyannote 結果內容：</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>專案尚未準備好取代 pyannote 說話者；會在轉錄完成時套用。</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>專案包含 pyannote 結果，說話者會自動取代。</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>支援使用 Python pyannote 工具進行說話者分離。</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>設定 Slack 通知後，每當專案完成，Quillon 都會傳送訊息到您的頻道。</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>請先新增 LLM 連線。</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>下一個要處理的專案名稱。可透過專案優先順序調整順序。</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>請先在說話者分離設定頁面設定 pyannote WAV 匯出資料夾。</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>請先在隱私權設定中啟用「允許錯誤回報」選項，才能傳送您的意見回饋。</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>正在送出...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>送出意見回饋</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>您可以用母語提供意見回饋。也可留下電子郵件地址，方便我們回覆您。</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>按 Print Screen 擷取相關畫面，再將圖片上傳到圖床服務並將連結貼到這裡。</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>建議或問題描述</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>感謝您的意見回饋！</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>請勿重複送出相同的意見回饋。</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>問題</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>最近似乎發生過當機。若問題再次發生，請描述當時正在做什麼。</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>找不到串流視窗</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>此桌面環境無法使用全域快速鍵。</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>其他應用程式已使用 %1；請選擇其他快速鍵。</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>此按鍵無法作為全域快速鍵。</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>另一個全域快速鍵已使用 %1。</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>支援</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>目前開啟的視窗分頁數</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>切換側邊欄</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>請先在專案的語言設定中啟用翻譯功能。</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>僅限已標記</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>多種轉錄引擎</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>支援 whisper.cpp、Parakeet、系統語音辨識器與 Deepgram。</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>下載最小的 Whisper 模型以快速上手。</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>略過初始的模型下載畫面，直接進入主視窗。</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>試用示範</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>已拷貝 URL</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>錄音任務已停止並自動儲存。</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>專案完成</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>此專案的引擎 whisper.cpp 需要模型，但尚未下載任何模型。請在 偏好設定 › 模型 中下載。</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>確認刪除轉錄專案</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>無法存取模型</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>已封存</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>此示範至少需要 Base 或更大的模型。請在模型偏好設定中下載。</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>此示範建議使用 Medium 或更大的模型以獲得較佳結果。目前模型：</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>繼續使用</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>目前的專案狀態無法開始。</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>合併報告</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>無法載入來源字幕。是否刪除了來源快照？</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>無法依靜音將媒體音訊分割成片段。</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>請先使用 AI 模型設定中的 QuickCut 剪輯媒體。</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>專案已完成</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>完成時間</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>轉錄已開始</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>檔案加入時間</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>電影</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>確定要刪除所選群組嗎？其中所有專案都會變成未分組。</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>正在下載...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>若無法顯示模型清單，請檢查網路能否連上模型庫，或切換下載伺服器。</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>每個本機 CoreML 模型初次使用時，可能需要額外時間為此裝置編譯；之後執行會很快啟動。</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>音訊編碼器</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>文字解碼器</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>開啟提示詞預填後，會強制將任務語言與任務類型的 Token 放入解碼器的提示詞。</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>提示詞預填</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>開啟快取預填後，解碼器會嘗試使用預先計算的鍵值快取查找表來處理提示詞 Token，而不是重新計算，可加快解碼。</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>快取預填</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>同時執行轉錄的工作程序數量。</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>工作程序</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>控制解碼迴圈的初始隨機性。數值越高輸出越多樣；0 一律選擇最可能的 Token。</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>控制解碼未通過品質檢查時，解碼器退回較高溫度重試的次數。</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>最大退回次數</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>檢查輸出是否過度重複（壓縮檢查）時使用的 Token 數量。</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>檢查 Token</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>每次迴圈產生的最大 Token 數。
可調低以阻止失控的重複。</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>最大 Token 數</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>僅支援英文</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Parakeet 模式下無法使用表格檢視</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>英文，延遲 10 秒</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>採用 Token Duration Transducer 解碼的 Parakeet TDT 0.6B 模型：快速且準確地轉錄英文與 25 種歐洲語言。</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>此字幕的開始時間比上一則字幕的結束時間晚 3 秒以上。</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>歐洲語言（25）</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>WhisperKit 引擎模型</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>FluidAudio 引擎模型</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>已微調</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>移除結尾逗號</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>移除結尾句號</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>只有已下載的模型會出現在轉錄模型選擇器中。</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>無法將回應剖析為 JSON 物件</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>轉錄失敗</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>按一下以開啟或關閉即時轉錄的更多斷行模式：</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>可在範本設定中建立名為「Obsidian」的範本，自訂匯出的筆記。</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>清除列的字幕</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>清除</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>刪除列</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>目前為編輯模式</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>目前為檢視模式</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>所選字幕列的內容可在此分割、合併、修改與重新計時。將游標移到控制項上可查看提示。</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>快速備份成功</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>剪貼簿沒有內容</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>剪貼簿內容不是有效的 SRT 格式</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>貼上 SRT 內容會取代目前的字幕內容，並保留目前字幕的快照。要繼續嗎？</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>將游標移到上方可查看提示</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>剪貼簿內容為 pyannote 格式。要將其中的說話者指派給目前字幕嗎？</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>每行字元數</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>建議先備份目前的字幕資料。</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>移除斷行</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>請選擇連續的行範圍以重新轉錄。</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>重新轉錄前，請等候目前任務完成。</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>找不到包含多位說話者標記（例如「- 嗨 - 你好」）的行。</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>選取一則或多則連續字幕後，可在此編輯其文字與時間。</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>在下方分頁面板按右鍵，選擇要顯示的面板。</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>無法偵測有效的時間碼格式</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>貼上內容</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>已清除的字幕列</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>此列目前為編輯模式，點一下結束編輯。</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>清除所有編輯標記</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>標記此列。之後可按一下標記篩選器，只顯示已標記的列。</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>設為可編輯</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>基於效能考量，列預設為唯讀；請將所選列設為可編輯以修改文字。</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>翻譯所選列</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>清除字幕</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>清除譯文</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>移除說話者</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>此列為重複列</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>將所選列合併為一列</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>依換行分割內容；每行建立一列，時間依文字長度分配。</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>這是分割出的列。按一下即可清除標記。</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>這是合併後的列。按一下即可清除標記。</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>此列有部分字詞已被字典取代。按一下即可清除標記。</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>清除標記</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>清除所選列的所有分割、重複、警告等標記。</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>已標記為需手動修正的列</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>已標記為經批次處理變更</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>微調功能可在同一個視窗中分割、合併、修改與重新計時所選列。</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>由指令碼加入</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>在所選列下方新增一列</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>復原文字變更</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>使用預設文字欄位編輯文字時，可用此功能復原所選列的變更。</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>回填字幕列</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>請輸入 Webhook URL</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>指令碼設定</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>此行標示重複句子的開始</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>重複句子</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>分享文字</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>匯出影片，可選擇將字幕燒入為硬字幕或內嵌為軟字幕軌，也可匯出為 GIF。</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>插入／移除章節</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>劃掉</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>時間戳記</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>按一下以篩選並只顯示與此片段相關的字幕內容。</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>產生字幕縮圖</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>輸入時搜尋</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>在搜尋欄位輸入時顯示搜尋結果</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>顯示說話者</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>顯示翻譯控制項</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>翻譯偏好設定</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>左／右預覽版面</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>上／下預覽版面</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>編輯模式</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>現在所有字幕都可編輯；為了效能，在非常長的專案中請關閉編輯模式。</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>目前：編輯模式。點一下列的文字即可編輯。</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>快速定位到上次選取的列</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>檢視模式：無法直接編輯字幕。點一下切換到編輯模式。</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>已找到</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>在預覽上顯示標記</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>在媒體預覽滑桿上顯示標記旗標</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>設定尋找與取代</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>重設關鍵字</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>重設搜尋關鍵字與取代文字</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>尋找重複</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Whisper AI 模型有時會把同一句話寫很多次；找出重複的句子。</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>自訂匯出範本</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>已知問題：表格介面有時會保留過時的選取；可在此清除。</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>重複的句子</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>快速為目前編輯器的字幕建立快照</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>快速備份</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>說話者分離</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>在滑桿下方顯示波形</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>以「#」字元開頭的關鍵字會在譯文中搜尋。</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>常取代或搜尋的字詞可儲存在搜尋設定中，並從選單選取。</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>關鍵字支援 OR 條件：在關鍵字中以「|」分隔字詞。</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>在編輯的字幕文字中輸入斷行</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>匯出 SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>匯出至 Final Cut Pro（30 FPS）</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>將焦點移到搜尋關鍵字欄位</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>將媒體預覽切換為全螢幕</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>合併所選列</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>合併所選列（也支援單鍵 G）</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>分割所選列（也支援單鍵 P）</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>微調所選的多列（也支援單鍵 T）</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>在分割或微調視窗中快速送出（儲存）</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>復原或重做所選字幕的修改</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>刪除目前所選的列</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>將所選列設為可編輯</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>選取列後再試</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>選取編輯器的所有列</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>批次更新所有列的時間範圍（平移或伸縮）</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>影片播放器快速跳轉：向後或向前跳 5 秒或 30 秒（搭配 ⇧）</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>顯示語音</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>移除重複列計數提示</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>前往下一組重複句子</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>以字典取代符合的列</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>以字典取代所有列</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>變更播放速度</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>快速空白備份</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>可將 SRT 檔拖放到這裡，以快照形式匯入。</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>剪貼簿 SRT 作為快照</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>可使用 GPT 優化 SRT 格式的結果，再拷貝並在此匯入為新快照。</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>按一下以在小型彈出視窗顯示所選列</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>只顯示前 5 列</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>剪貼簿 SRT 取代列</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>由於大型語言模型的文字長度限制，可分批傳送列，再將每次回傳的 SRT 貼到這裡取代對應的列。</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>同步選取預覽中正在播放的字幕</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>使用預設快照</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>自動開啟 FCPXML</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>匯出 FCPXML 檔後，直接在 Final Cut Pro 中開啟。</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>預覽字幕字型大小</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>切換文字檢視或表格檢視</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>波形編輯器</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>載入波形資料失敗</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>正在產生波形...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>正在分析關鍵影格以找出場景邊界...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>正在產生縮圖</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>在波形中顯示</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>在字幕列中顯示</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>精簡工具列</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>將目前開啟的分頁設為預設面板；之後所有專案都會以它開啟。</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>設目前為預設</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>匯入 SRT 字幕</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>只顯示字幕文字，隱藏時間碼與標記</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>選取列時，按下對應的數字鍵即可快速套用設定。</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>在此欄按 Enter 只會顯示該說話者的列（清空搜尋框即可再看到所有列）；「取代」會在所有列中把左邊的說話者改為右邊的名稱。快速按鈕的名稱以這個工具列的第一個按鈕設定。</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>設定常用的說話者名稱以便快速選擇，以「;」分隔。</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>篩選</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>重新產生</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>開啟縮圖資料夾</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>顯示縮圖編輯工具列</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>說話者切換</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>為所有字幕行產生縮圖</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>使用此功能前，請先執行說話者分析（說話者分離），以得知說話者切換點。</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>匯出 HTML 範例</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>產生縮圖後，可在匯出範本中透過每列的縮圖路徑引用。</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>擷取縮圖寬度</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>縮圖檢視大小</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>縮圖位置</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL 免費類型必須輸入 API 金鑰。</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL 自訂類型必須輸入 API 金鑰。</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL 本機類型必須輸入主機位址。</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>正在執行佇列中等候，執行中的專案完成後會自動開始。</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>退出執行佇列</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>開始執行 AI 轉換處理</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>前處理媒體音訊（媒體較大時需要一些時間）</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>預覽轉換結果或編輯字幕</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>錄音</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>已使用 CoreML 模組</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>大型媒體檔需要一些時間載入模型與處理，請稍候。</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>音訊檔</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>儲存擷取出的音訊檔</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>備忘錄已自動儲存</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>處理總耗時</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>剩餘 %1</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>語音片段狀態</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>目前語音片段的轉錄進度</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>優先順序高者先處理</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>正在上傳音訊</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>等待結果</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>只複製專案檔，不含轉錄結果</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>郵件寄送失敗</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Pyannote Shell</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>拷貝所選專案的 Python pyannote 命令列</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>Pyannote WAV</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>手動將專案 WAV 檔匯出到 pyannote WAV 資料夾</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>降噪</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>字幕</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>按一下此圖示切換是否在欄中顯示時間。</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>匯入的影片含有字幕檔，已擷取為字幕任務。按一下即可開啟。</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>附註</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>講座</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>訪談</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName 是會自動擷取所錄製 App 視窗標題的變數。</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>正在執行 VAD 偵測</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>檔案超過 20 分鐘。切換到 VAD 模式可減少長時間靜音段的幻覺。</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>專案開始轉錄後就無法變更此選項。</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>按住此圖示，將所選列拖到群組側邊欄。</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>刪除群組</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>編輯群組名稱</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>沒有專案群組</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>新增專案群組</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>顯示所有專案</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>在清單中選取專案後，按住拖曳圖示並放到群組上，即可移入該群組。</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>可在偏好設定視窗的「外掛」中完全停用側邊欄功能。</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>點兩下群組名稱以重新命名</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>未分組</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>新群組</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>顯示群組預設集</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>浮動</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>設定新即時轉錄專案的預設命名格式。</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>自動命名</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>使用專案中目前語言的翻譯設定翻譯匯入的字幕。</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>拷貝檔案到剪貼簿失敗</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>檔案已成功拷貝到剪貼簿。</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>正在取得</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>啟用 VAD（語音活動偵測）模式</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>模型初次編譯完成，耗時：</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>裁切音訊失敗。</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>建立暫存合併檔失敗：</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>裁切專案音訊</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>媒體資訊</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>正在擷取內嵌字幕...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>產生縮圖失敗。</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>產生 SRT 檔失敗。</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>有尚未完成的匯出任務，請等候完成。</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>正在匯出...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>未知的編解碼器：</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>插入章節失敗。</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>長時間警告</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>第一次使用 CoreML 模型時，需要很長時間（數分鐘）為此裝置編譯。之後執行會很快啟動。</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>好，我會等候</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>取消（可關閉 CoreML）</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>目前有下載任務在執行，請等候完成。</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>已下載的 CoreML 模型尚未編譯，會在第一次使用時編譯。</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>CoreML 模組通常在模型第一次使用時編譯。</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>修正 CoreML 狀態會強制將模型狀態設為已編譯。</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>CoreML 狀態修正</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>設為已編譯狀態</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>修正失敗，請移除已下載的模型並重新下載。</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>抑制前置靜音</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>抑制提前轉錄可避免文字在語音開始前就出現。</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>已微調</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>抑制標點</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>抑制輸出中產生標點（及其他非語音 Token）。</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram 擅長英文轉錄並支援說話者分離；其他語言由其 Whisper 方案支援。</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Deepgram API 轉錄功能會將音訊上傳到 Deepgram 服務；需要您自己的 API 金鑰。</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>執行緒</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>若想在轉錄時仍能順暢使用電腦，請減少執行緒。</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>下載的檔案大小有誤，請重試或切換下載伺服器。</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>額外</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>請試著在偏好設定中切換模型下載伺服器。</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Whisper.cpp 額外選項</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>WhisperKit 額外選項</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>若要最高轉錄準確度，請使用 Large。</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>如何選擇引擎</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>轉錄引擎</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>沒有目標語言設定。</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>不允許在主執行緒執行翻譯。</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>未選取任何列。要翻譯所有列嗎？</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Apple 翻譯錯誤</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>此處不支援將 Apple 翻譯引擎作為快速翻譯引擎；請選擇其他引擎。</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>主機不能空白</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>請檢查您的 AI 服務設定（主機、API 金鑰與模型）。</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>訊息為空</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>沒有 choices 回應</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>訊息範本結果為空。</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>內容超過使用者輸入的大小上限。</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>仍有未完成的 LLM 批次動作，請等候完成。</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>回傳的 SRT 行數與傳送的字幕列數不符：</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>無法將回傳內容剖析為有效的 SRT 文件。</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>此時建議使用 SRT-C 模式，以結果建立全新的字幕。</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>翻譯列</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>你是英韓翻譯專家。請將使用者傳來的每一行譯成韓文，保留原意與語氣。只回覆譯好的行，每傳來一行就回覆一行。</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>每行一個 AI。請編輯提示詞以指定所需的目標語言。</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>摘要（文字模式）</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>請清楚簡潔地摘要下列文字，保留重點、名稱與數字。以文字本身的語言回覆。</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>摘要長篇文章的內容</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>摘要（表格檢視）</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>能否為所給的文字提供摘要，包含主要主題、重點與結論？以文字本身的語言回覆。</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>摘要內容，結果會儲存到專案備忘錄。</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>易讀</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>請在適當位置插入斷行，以提升下列文字的可讀性。不要變更、增加或刪除任何字詞。</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>提升大段文字的可讀性。</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>你是英文專家。請修正下列這一行的拼字與文法錯誤，不要改變原意。只回覆修正後的那一行。</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>讓 AI 只回傳修正後的行，可避免拼字修正以外的任何改動。</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>句子重新排版（SRT）</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>你是字幕編輯助理。請檢查下列 SRT 字幕並重新排版，使每則字幕包含完整句子或自然的片語，並相應調整時間碼。只回覆有效的 SRT。</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>以 SRT 格式傳送完整字幕內容，由 AI 重新排版句子；會以結果建立新快照。</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>一次翻譯多行（SRT）</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>我會提供標準 SRT 格式的字幕內容。請將每則字幕的文字譯成韓文，序號與時間碼保持不變，字幕數量也要相同。只回覆有效的 SRT。</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>以 SRT 格式傳送所選字幕行，由 AI 結合上下文翻譯；譯文會逐列寫回。</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>說話者分離（SRT）</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>請閱讀下列 SRT 格式的字幕文字，並依上下文辨識說話者。每則字幕的文字開頭加上說話者名稱與冒號，序號與時間碼保持不變。只回覆有效的 SRT。</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>以 SRT 格式傳送內容，由 AI 依對話上下文自動指派說話者。</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>翻譯（文字模式）</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>翻譯文字並填入右側面板。</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>你是英日翻譯專家。請將下列文字譯成日文，保留段落。只回覆譯文。</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>使用者輸入範例</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>這是從影片逐字稿匯出的一段類似字幕的文字。請依照下方使用者的要求處理。</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>執行此角色前，可手動輸入要處理的文字，例如關鍵字、名稱或額外指示。</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>初始化 AI 設定失敗</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>裝置不符合資格</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>未啟用 Apple Intelligence</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>模型尚未就緒</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>未知原因</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>錄製螢幕與 App 音訊需要螢幕錄製權限。要開啟系統設定以允許嗎？</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>好，前往設定</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>無法取得螢幕的可用內容。請檢查螢幕錄製權限。</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>無法新增音訊寫入器</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>無法開始寫入 AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>編輯模式下不支援錄音；已關閉編輯模式。</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Deepgram 剩餘額度</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>無法取得 Deepgram 專案，請檢查您的 API 金鑰。</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Deepgram 串流轉錄必須先設定 Deepgram API 金鑰。</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>無法新增影片寫入器</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>選擇要錄製的 App 主影片視窗</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>若 App 有多個視窗，請選擇其中一個：</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>重新整理 App 的可用視窗</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>錄製螢幕時請選擇螢幕。</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>請先使用設定按鈕啟用 OpenAI Realtime API。</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>即時服務的上次測試失敗：%1
請在現在開啟的測試視窗中檢查其位址和金鑰，並在那裡連線一次，然後重新開始。</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>串流正在停止，請稍候</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>處理</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>顯示器</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>所有 App</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>App 未執行，按一下即可啟動</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>無法啟動程式：%1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>找不到麥克風輸入裝置。</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>無法設定麥克風單元</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>無法初始化轉換器</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>請在編輯器中選取一列進行測試。</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>請選擇通知類型。</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>請先輸入要測試的關鍵字。</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>沒有符合的關鍵字</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>請輸入收件者信箱</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>模型初始化失敗</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>文件</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>OpenAI Realtime API 測試</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>連線成功，現在可以開始對話</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>使用中的伺服器</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>要將目前的系統提示詞換成預設提示詞嗎？</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>目前的 OpenAI Realtime API 為預覽版，隨時可能變更；依傳送與接收的音訊計費。</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>傳送文字</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>傳送語音示範 A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>傳送語音示範 B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>靜音偵測</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>請先選擇要監看的資料夾。</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>格式範例</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>將 pyannote 結果貼到下方文字框，再套用以指派說話者。</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>放好 pyannote.py 後，編輯它以設定您的 Hugging Face 存取權杖。</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>為每個專案啟用自動匯出 WAV 後，指令碼將結果寫入資料夾時就會自動取用。</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>在資料夾中手動執行下列指令</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>專案清單的右鍵選單也支援為所選專案匯出 WAV 檔並拷貝此指令。</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>說話者</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>將 pyannote.py 指令碼下載到資料夾</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>pyannote 需要特定的音訊格式（16 kHz 單聲道 WAV）；Quillon 會將其匯出到下列資料夾。</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>自動匯出 WAV 資料夾</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>pyannote 整合指南</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio 是以 Python 撰寫的說話者分離工具組，可偵測誰在何時說話。</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>第一次使用需要幾個步驟，約需數分鐘。</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>WAV 匯出策略</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>每個專案</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>依需要選擇：若只有部分專案需要說話者，請選擇手動，並從專案清單的右鍵選單匯出。</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>可從命令列輸出拷貝 pyannote 的結果，貼到編輯器中以指派說話者。</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>門檻越低越接近完全靜音，因為只有更安靜的部分才算靜音；錄音嘈雜時請調高。</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>靜音需持續多久才會在偵測中視為靜音。</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>辨識完成。請使用說話者批次重新命名，為他們填上真實姓名。</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>降噪</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>波形可拖曳</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>自動將字幕的最佳開始與結束位置對齊到波形中的語音。</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>要依波形自動估算每則字幕的開始與結束時間嗎？請先備份；所有列的時間都會改變。</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>依波形對齊</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>不屬於字幕區域</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>自動批次對齊完成</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>延伸至上一則</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>延伸至下一則</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>場景切換偵測</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>前進 0.1 秒</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>後退 0.1 秒</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>門檻越高，只有畫面明顯變化時才會被偵測為場景切換。</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>自動對齊</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>偵測不到背景噪音基準，已略過處理。</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>移除背景音訊能量</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>影片含有持續的背景音樂時，其能量會在波形中遮蓋語音；移除後可更清楚看到語音。</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>重新載入波形資料</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>還原原始音訊能量資料</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>按一下波形上的字幕區塊即可選取；拖曳其邊緣可變更開始與結束時間。</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>使用快速鍵在字幕區塊之間切換：⌥← 與 ⌥→。</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>使用快速鍵切換波形縮放等級：− 與 =。</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>若音訊含有持續的背景噪音，可移除背景音訊能量以更清楚看到語音。</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>調整滑鼠滾輪的水平捲動速度</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>水平捲動</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>測試結果</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>匯出範本設定</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>multiple 標籤必須以數字參數呼叫。</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>媒體長度（毫秒）</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>媒體長度（秒）</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>產生 32 個隨機字元</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>變數</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>函式</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>字幕物件「st」必須放在字幕迴圈內。</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>譯文</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>範圍開始（毫秒）</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>範圍開始（秒）</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>範圍結束（毫秒），或以秒（t1s）及含小數的秒（t1ss）表示</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>範圍長度（毫秒）；tds 為秒（&gt;=0），tds1 為秒（&gt;=1），tdss 為含小數的秒</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>從 0 開始的索引編號，或從 1 開始（idx1）</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>右鍵選單名稱</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>測試匯出至檔案</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>儲存範本</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>已儲存</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>目前分頁會顯示範本的測試結果</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>msFormat 參數必須是類似「%02d:%02d:%02d,%03d」的字串。</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>將毫秒格式化為自訂字串：時、分、秒與毫秒（msFormat2 為影格）。</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a 必須以 &quot;&quot; 包住，表示依指定的群組長度產生大寫／小寫字母與數字。</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>測試匯出至剪貼簿</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>這是示範；並不代表指令碼一定會在所選列上執行。</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>影片影格率</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>載入範例會取代目前的範本文字。要繼續嗎？</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>好，載入範例</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>使用 URL 安全編碼字串，用於跳脫網址中的文字</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>部分範本的值以雙引號包住（CSV、JSON、XML）；請跳脫文字，讓引號與特殊字元保持有效。</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>範例</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>批次列處理器</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>載入範例會取代目前的指令碼文字。要繼續嗎？</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>批次處理器除了目前字幕外，至少需要一個快照；請先建立快照。</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>要用目前這段 JavaScript 處理字幕列嗎？</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>回呼函式</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>會將每一列字幕完整、逐一傳送給此函式</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>所有列處理完成後，呼叫此函式一次</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>字幕時間範圍開始／結束</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>列的轉錄內容字串</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>將備忘錄寫回字幕編輯器的備忘錄欄</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>字幕字詞字串陣列</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>字幕句子字串陣列</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>設為 true 時，會在列上顯示需修正標記</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>設為 true 時，會在列上顯示已變更標記</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>預設包含 lodash.js 程式庫；詳情請見 lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>指令碼處理是外掛功能；請在「偏好設定 &gt; 外掛」中開啟。</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>執行指令碼會變更字幕。請先建立快照（「快照」按鈕）：執行需要一個可以返回的快照。</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>新增的列</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>顯示／隱藏指令碼編輯器提示</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>匯出至 FCPXML 範本需要知道影格率；使用前請檢查範本的 fps。</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>所選字幕</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>依長度換行</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>加入行號</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>先修剪</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>拷貝到剪貼簿</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>標記含關鍵字的列</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>取代字串以修正句子，未提供取代內容時則移除</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>處理實際資料</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>實際處理編輯器中目前列的字幕；會先建立快照。</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>依自然語言分割</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>所有處理器都可呼叫的共用程式庫函式</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>後綴</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>選單名稱</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>儲存測試結果</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>JavaScript 處理器結果</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>字幕首字大寫</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>以 HTTP 連線其他 LLM 服務</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>刪除音效列</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>刪除列</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>取代特殊字串</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>將斷行取代為 
，用於單行格式的斷行跳脫</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>除以 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1：無條件捨去為整數，0：無條件進位，&gt;0：四捨五入到該小數位數</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>範圍開始（含小數的秒）</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>標籤以 {% keyword %} 包住</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>使用最後一個區段的 SRT 結束時間作為長度</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>依指定影格率將影格轉換為時間範圍</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>在 processFinish 函式之前以所有列呼叫</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>在標點後合併列</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 為譯文內容；textWithTranslate 為以斷行連接的原文與譯文。</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>僅譯文</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>原文 + 譯文</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>預設檔名</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>自訂預設匯出檔名</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>若留空，預設會使用專案名稱，例如</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>若選單名稱為空，就不會列在匯出選單中。</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>僅透過內建範本支援匯出 PDF 與 DOCX 格式的檔案。</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>請先產生縮圖，再建立縮圖頁面。</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>作為譯文</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>快速加入</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>正規表示式</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>區分大小寫</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>取代為</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>套用字典前，請先用快照功能備份轉錄結果，以便比較或還原。</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>預設群組無法變更名稱</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>設定目前群組名稱</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>從 TSV 檔匯入字典到目前的字典群組（也接受 CSV 檔）。</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>將目前篩選的字典匯出為 TSV 檔。若只想匯出部分項目，請選取後使用右鍵選單。</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>新增列</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>搜尋字典</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>使用字典取代關鍵字</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>僅限完整單字</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>每次成功取代後，列上會顯示書籤標記；按一下即可查看取代了什麼。</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>英文取代建議選擇完整單字選項，以免取代到較長單字的一部分。</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>字典群組可自訂名稱：先切換到該群組，再從群組選單選擇重新命名。</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>呼叫方式</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>在專案的自動化模式中啟用自動翻譯，翻譯字典就會套用到每一列譯文。</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>在專案的自動化模式中啟用字典功能，字典就會套用到每一列轉錄結果。</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>轉錄後，可從字幕編輯器的右鍵選單或以快速鍵 ⌘Y 使用字典功能。</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>轉錄文字校正</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>若轉錄常把某些字詞辨識錯誤，請將它們連同正確寫法加入字典。</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>影集中常出現的角色、技能或地點名稱，很適合加入字典。</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>作為翻譯字典使用</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>常用的翻譯可作為譯文加入字典；符合的列不需呼叫翻譯引擎即可取得譯文。</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>在編輯器中選取列並選擇「快速加入」，即可快速將譯文加入字典。</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>匯出所選項目</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>將所選列移至</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>可以詢問 ChatGPT 如何撰寫所需的取代用正規表示式。</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>使用 ⌘Y 將預設字典套用到所選列，或用 ⌘⇧Y 套用到所有列。</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>字典編輯器的右鍵選單提供所選項目的複製、匯出與移動指令。</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>匯入與匯出</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>可用匯入與匯出功能備份字典或與他人分享。</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>可用匯出的 TSV 檔在試算表中編輯字典項目，再重新匯入。</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>在試算表中編輯時，只需填寫關鍵字與取代欄；其他欄可留空。</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>快速將目前所選列加入字典</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>顯示譯文</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>在已標記的字幕中搜尋</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>關鍵字</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>清除關鍵字記錄</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>搜尋關鍵字記錄</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>在編輯器中開啟</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>下載音訊片段</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>若選取多列，音訊片段會合併成一個檔案。</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>搜尋設定</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>設定常用的搜尋與取代關鍵字，每行一個。</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>尋找格式：xxxx|yyyy；取代格式：xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>關鍵字 OR 條件規則：以「|」分隔字詞。</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>僅限目前所選群組</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>媒體剪輯</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>匯出前可微調每個片段的剪輯範圍。</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>範圍格式錯誤，請檢查開始與結束時間。</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>正在初始化媒體...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>正在產生音訊波形</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>正在擷取媒體音訊</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>您尚未設定輸出資料夾。請先選擇一個。</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>開啟輸出資料夾</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>顯示 QuickCut 手動選項</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>請先設定 QuickCut 輸出資料夾。</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>最後一個切點是媒體結尾的虛擬點，無法變更。</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>開啟要處理的媒體檔</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>在檔案管理員中顯示來源媒體</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>在目前位置插入分割切點</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>在區段邊緣之間切換</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>在輸出資料夾中開啟此媒體的資料夾</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>專案已有處理過的片段；無法變更其切點。</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>將片段設定儲存到專案；專案再次轉錄時只使用勾選的片段。</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>儲存片段策略</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>未勾選的片段在匯出或轉錄時會被忽略。</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>全部勾選</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>全部取消勾選</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>立即匯出片段</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>立即匯出片段音訊</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>立即將片段傳送去轉錄</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>在目前影格剪切</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>釋放所選片段</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>選取或取消選取目前影格</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>將所選切點移到目前位置</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>快速切換波形縮放 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>切換波形縮放等級</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>依縮放等級重繪波形</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>移動 0.1 秒</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>移動 5 秒</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>將所選切點移動 0.1 或 5 秒</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>跳到上一個或下一個區段</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>復原切點變更</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>重做切點變更</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>刪除所選切點</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>切換片段</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>切換是否勾選</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>播放或停止媒體播放器</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>開啟新的媒體檔</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>以靜音偵測面板自動剪切</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>清除所有切點</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>顯示此鍵盤說明</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>切點可拖曳旗標移動</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>影片編解碼器</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>音訊編解碼器</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>清除所有切點</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>以目前縮放等級重繪波形</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>條紋樣式</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>波形</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>QuickCut 指南</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>請先設定輸出資料夾。</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>所有分割出的媒體檔都會儲存到輸出資料夾。</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>人聲與背景聲區段由靜音偵測找出；請依需要調整切點。</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>取消勾選歡迎頁面選項後，下次會直接開啟媒體檔選擇器。</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>請建立一個新資料夾作為輸出資料夾。</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>若希望 QuickCut 功能更強大，歡迎寄電子郵件告訴我們您的想法。</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>錄製長時間音訊時，QuickCut 會在靜音處將其剪成片段。</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>不需要的區段片段可取消勾選並略過。</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>也可用來快速剪出影片的重點片段。</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>顯示歡迎頁面</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>直接彈出媒體檔選擇器</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>輸出片段</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>只輸出勾選的剪切片段</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>輸出片段並合併</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>輸出勾選的片段，再合併成一個檔案</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>將勾選的傳送去轉錄</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>將勾選的片段剪成媒體片段檔，並加入為新專案</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>送至 Whisper 的片段策略</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>將完整媒體以片段策略作為一個專案送至 Whisper</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>無法在輸出資料夾中建立媒體的資料夾</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>以 VAD 自動剪切區段</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>目前狀態下無法編輯影片切點。</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>影片匯出</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>外框</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>匯出短片測試</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>完整長度</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>可將字幕顯示在影片上方、譯文在下方，或反過來。</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>上／下</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>使用上／下版面時，請選擇同時顯示原文與譯文的版面。</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>要取代目前的 ASS 格式文字嗎？</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>SRT 樣式格式錯誤</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>此樣式行的欄位太少，無法在此編輯，將保持原樣。請在文字框中修正（需要到 MarginV 為止的欄位）。</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>CJK 每行最多字元數</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>以 CJK 語言（中文、日文、韓文）使用 ASS 字幕時，不會在空格處換行；請設定每行最多字元數，讓長行能斷開。</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>燒入含 CJK 字元的 SRT 字幕時，請選擇包含這些字元的字型，否則會顯示為方框。</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>內嵌檔案</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>硬字幕</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>內嵌的字幕檔需使用支援字幕軌的媒體播放器（例如 VLC 或 IINA）並開啟該字幕軌。</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>若專案有章節清單，將章節資訊內嵌到輸出影片。</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>不含字幕</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>進階模式</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>字型樣式</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>邊框樣式</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>外框 + 陰影</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>不透明方框</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>外框</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>主要顏色</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>垂直邊界</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>以 ASS 格式燒入字幕時，最終的字型、顏色與位置來自 ASS 樣式；請用樣式按鈕編輯。</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>這是播放器字幕軌選單中顯示的語言名稱。</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>SRT 字幕的樣式由播放器控制；若要完全控制字型與顏色，請使用 ASS。</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>調整影片音量，可增可減；1.0 表示維持原始音量。</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>字型縮放是影片預覽的參數，會依影片大小縮放字幕字型。</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>從下載佇列移除</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>暫停下載檔案</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>無法取得播放清單 ID</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>自動選擇前綴</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>為播放清單中的每部影片自動選擇符合此前綴關鍵字的格式（例如「mp4」或「720p」）。</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>下載所選項目</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>中繼資料</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>取得</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>擷取音訊</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>拷貝標題</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>拷貝中繼資料</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>展開／收合</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>影片說明最多只顯示幾行；展開即可閱讀全文。</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>開啟 URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>快速翻譯設定</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>播放清單檢視器</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>不同的專案群組可設定各自的第一層下載資料夾。</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>建立快照</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>合併重複</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>指令碼</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>開始時寄信</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>專案開始轉錄時也寄信</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>資料夾監看</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>監看資料夾中的新檔案，自動建立專案並轉錄。</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>監看同步資料夾，以加入其他裝置的檔案，例如手機的語音備忘錄。</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>搭配自動化，在轉錄完成時寄送結果郵件。</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>加入檔案時會顯示通知。</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>自動偵測同一句話重複多次（模型幻覺）的情況，並重新轉錄該範圍。</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>若自動重新轉錄任務中斷，可從編輯器再次執行。</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>可監看 Obsidian 目錄，並以預先定義的範本將逐字稿以筆記形式匯出回去。</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>新增監看資料夾</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>預設集輸出</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>檔案位置</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>匯出的檔案會以相同名稱產生在媒體檔所在的位置。</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>轉錄完成後，App 會依序自動執行在此開啟的步驟。</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>輸入收件者的電子郵件地址；多個地址以「,」分隔。</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>可依需要修改對應的提示詞，但請保留其輸出格式，以便使用結果。</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>拷貝擷取出的音訊</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>將轉錄所用的音訊檔拷貝到匯出資料夾。</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>關於自動化</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>仍有進行中的 TTS 任務，請稍後再試。</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>建議</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>從所選行產生語音檔。目前英文語音效果最好；產生的語音可取代專案的音訊。</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>語音產生模型（Kokoro）尚未下載。請先在模型偏好設定中下載。</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>將所選字幕合成為一個連續的語音檔。</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>讓音訊區段對齊原始字幕時間，並以靜音填補。</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>先以填補策略產生語音，再用它取代媒體檔的音訊。</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>簡易</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>正在修剪...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>取代媒體檔中的音訊失敗</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>修剪媒體檔失敗</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>取代修剪後媒體檔中的音訊失敗</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>快照名稱不能空白</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>目前使用</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>編輯快照名稱</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>編輯完成</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>匯入 SRT 為快照</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>快照建立自</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>建立空白快照</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>建立空白快照，並在其中重新開始即時專案的轉錄。</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>延長毫秒</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>重新排版完成</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>通常是指將區段文字重新排版為每行一句。</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>在字幕編輯器中章節開始的列上使用右鍵選單，即可插入或移除章節。</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>加入示範章節</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>按一下下方按鈕，試著加入隨機的章節清單。</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>自動儲存模式</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>選取單行時，輸入的變更會自動儲存。</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>含譯文的區段</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>逐字稿</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>反向區段</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>以下是文字模式目前使用的轉譯範本。</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>確認後會以轉錄內容覆寫目前的文字。要繼續嗎？</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>自訂文字模式範本</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>預設文字模式</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>變更音訊聲道</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>字幕延遲</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>無延遲</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>隱藏說話者名稱</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>ASS 字幕格式可輕鬆以各自的樣式顯示原文與譯文。</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>為僅音訊的專案加上純黑影片背景，以便在上面預覽字幕。</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>此選項控制預覽使用的字幕格式：SRT 依播放器預設，ASS 使用此處設定的樣式。</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>自訂版面</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>原文在譯文上方</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>譯文在原文上方</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>大多數情況下建議譯文在原文上方的版面，因為觀眾會先讀譯文。</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>行距只影響影片預覽中的顯示，不影響匯出的檔案。</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>在獨立浮動視窗中顯示影片預覽</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>最大視窗大小（點兩下）</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>離開浮動視窗</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>迷你預覽</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>若想全螢幕預覽，只要點兩下影片即可。</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>本機主機類型：以 JSON POST 傳送到主機，例如：</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>傳回</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>免費 DeepL API 金鑰</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>可在 DeepL 網站取得免費 DeepL API 金鑰；每月可翻譯最多 500,000 個字元。</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>API 並行數</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>間隔</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>執行緒越多速度越快，但免費 API 可能拒絕過多的同時請求。</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>測試 DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>回應結果為空</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>測試完成</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>隱藏來源列只會隱藏編輯器中的欄；文字仍會保留。</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>翻譯為</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>免費</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>執行緒越多翻譯越快，但可能觸及服務的速率限制。</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>測試 Google Translate</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>測試 Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>端點</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>訂閱金鑰</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>訂閱區域</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>篩選未翻譯或已翻譯的列</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>變更影片預覽的字幕順序：譯文在前或原文在前</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>付費</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>付費 DeepL API 金鑰</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>翻譯說明可在線上說明中找到：</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>沒有最近的專案</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>最近的專案沒有轉錄列</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>組織</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>範本轉譯結果為空</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>程式碼片段</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>完整字幕</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>你是英韓翻譯員。請將使用者的這一行譯成韓文。只回覆譯文。</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>你是英韓翻譯專家。請將下列每一行譯成韓文，並依相同順序、每行恰好回覆一行譯文：</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>需要翻譯的內容：</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>ChatGPT 官方主機，使用預設 OpenAI 服務時不需要。</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>若您的 LLM 服務不需要金鑰，可留空。</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>可留空；會顯示在字幕編輯器的引擎選擇器中。</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>較高的值（如 0.8）會讓輸出更隨機，較低的值（如 0.2）則更集中、更具確定性。</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>批次傳送查詢之間的間隔時間（秒）</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>將 LLM 服務的回應內容儲存到此欄</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>指示轉譯</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>請依服務供應商的文件填入正確的模型字串。</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>使用翻譯 API 時優先檢查翻譯字典；符合的列會採用字典中的譯文。</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>請將 macOS 系統升級至 15.0 或更新版本。</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>不支援翻譯</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>支援翻譯但尚未安裝</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>已安裝翻譯</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>安裝翻譯</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>來源語言</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>目標語言</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>測試文字</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>測試 Apple 翻譯</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>每寫入一行轉錄就立即翻譯。</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>譯文欄位</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>建議使用 Apple 內建的多語言翻譯，在裝置上執行且不需金鑰。</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>對調原文／譯文</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>部分相容 ChatGPT API 的 AI 服務供應商，其主機沒有 /v1 路徑；開啟此選項即可移除。</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>範例提供常見服務的基本連線參數；之後請填入您自己的金鑰。</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>再允許一次</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>依您所選的 GPT 翻譯引擎設定，此專案視窗只會傳送一次指示。</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>指示只傳送一次</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>每次開啟專案視窗時，指示只隨第一個請求傳送，可節省 Token。</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>多數情況下不需要啟用此選項。它適用於會在請求之間保留對話上下文的服務。</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>使用大型語言模型（LLM）翻譯時，指示會告訴模型其角色與目標語言；指示會以範本轉譯。</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>原文欄位</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>若要從回覆中移除思考相關內容（例如以 &lt;think&gt; 標籤包住的段落），請一併開啟此選項。</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>若使用本機 Ollama 模型，名稱必須以模型系列開頭，例如「llama3.3」。</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>翻譯表格所有列</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>翻譯表格所選列</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>翻譯來源</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>效能更快，並支援雙向翻譯。</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>翻譯設定</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>翻譯引擎</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>停用翻譯</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>快速翻譯設定獨立於專案的翻譯設定。</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>LLM 聊天</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>輸入框大小</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>最大傳送 Token 數</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>匯出角色</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>編輯目前角色的詳細資訊</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>GitHub 上的 LLM 設定指南：</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>LLM 連線</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>AI 角色可從字幕編輯器的動作中，以所選列或整個專案呼叫。</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>例：摘要所選列的內容</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>聊天測試</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>以彈出視窗顯示結果</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>將文字模式的全部內容以文字模式範本作為資訊傳送給 AI。</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>文字模式摘要</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>將 AI 結果儲存到文字模式的譯文文字框。</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>多數時候不需修改範本內容；通常指示就已足夠。</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>設定動作清單使用的 AI 設定；角色會以此連線與模型執行。</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>在一般編輯器中開啟此專案</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>匯入的範本（例如多語言翻譯用）可在指示中調整為您使用的語言。</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>若開啟的專案尚未指派說話者，可寫入範例說話者來試用範本。</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>若您已微調範本，請按一下此鎖頭，以免被取代。</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>從檔案匯入</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>重新排版文字模式內容</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>摘要表格檢視內容</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>翻譯表格列</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>翻譯文字檢視內容</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>編輯來源轉錄文字會自動變更列；請先建立快照。</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>寫入範例說話者</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>若在指示中指定 AI 回傳 SRT，結果即可寫回列中。</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>SRT 與 SRT1 的差別在於結果是取代原文（SRT）還是譯文（SRT1）。</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>附加到專案備忘錄</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>啟用後，此動作會出現在檢閱器的動作清單中。</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>若 SRT 檔中每個區段都以「說話者：」之類的格式開頭，就會從中取得說話者。</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>會依回傳的 SRT 建立全新的字幕，作為新快照。</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>所有列逐一處理</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>所有列以 SRT 處理</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>所選列逐一處理</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>所選列以 SRT 處理</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>句子重新排版</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>一次翻譯多行</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>依上下文的說話者分離</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>已鎖定</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>此範本的關鍵參數已鎖定。若要變更，請先複製一份角色。</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>將結果儲存到專案備忘錄</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>使用者輸入</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>支援相容 ChatGPT 協定的 AI 服務、Ollama 與裝置端模型。</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>結果會顯示在彈出視窗中</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>使用目前設定測試</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>LLM 模式下每個請求沒有 Token 限制，內容會整批傳送；長專案可能超出模型的上下文長度。</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>原型</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>設定擷取音訊的系統權限</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>多個關鍵字以「;」分隔。</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>縮小錄製的螢幕尺寸以節省磁碟空間與 CPU。</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>基於效能考量，預覽以低影格率顯示。</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>高畫質需要更多磁碟空間</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>正在連線 Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>可透過接續互通功能將 iPhone 當作錄音裝置擷取音訊。</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>鎖定寬度</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>在窄視窗中使用時，鎖定屬性面板目前的寬度。</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>要擷取系統音訊（例如視訊會議 App 的聲音），需要螢幕錄製權限。</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>macOS 存取麥克風輸入需要權限；請在隱私權設定中允許。</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>預設麥克風</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>僅 App 音訊模式使用另一項系統權限，在不錄製螢幕的情況下擷取 App 的音訊。</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>同時轉錄 App 與本機麥克風的音訊。</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>錄製螢幕時，游標與點按動作會被隱藏。</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>隱藏游標</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>即時轉錄引擎</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>錄製螢幕</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>監看關鍵字</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>沒有 OpenGL 就無法顯示影片。</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>影片品質</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>要監看的文字來源</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>測試監看</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>轉錄</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>測試此功能前，請先進入專案的完整即時轉錄編輯器。</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>設定關鍵字後，在目前的編輯器中選取一行，測試是否符合。</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>關於麥克風輸入</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>關於僅音訊模式</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>此專案原本指定錄製的 App 無法使用：</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>隱藏視窗陰影</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>保持在最上層</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>將所選音訊（2 個以上）合併為一個檔案</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>刪除檔案</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>讓串流專案視窗保持在其他視窗上方</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>錄音中</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>取得音訊檔長度時發生錯誤</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>切換到小視窗</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>只錄音，不轉錄</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>顯示／隱藏串流選項側邊欄</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>浮動視窗</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>透明度百分比</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>只顯示譯文</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>自訂背景</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>譯文文字顏色</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>要合併的檔案必須全部是影片或全部是音訊。</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>最新轉錄的文字顯示在最上方</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>譯文字型大小</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>柔和米色</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>金色夜晚（深色）</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>陰影光暈（深色）</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>打字機</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>水下（深色）</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>打字機（深色）</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>深色雅致</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>夜間簡約</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>明亮清晰</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>柔和中性</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>粉彩和諧</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>溫和雅致</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>柔和簡約</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>細緻簡約</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>無法開啟目前的狀態檔</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>轉換為專案</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>檢視文字</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>若要自訂匯出的文字格式，請編輯專案的文字模式範本。</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>檢視字幕</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>自動捲動至頂端</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>預設會自動捲動並將最新一行置中；開啟此選項可讓最新一行保持在頂端。</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>目前視窗為焦點時，可按 Space 鍵暫停或繼續自動捲動。</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>自動捲動目前已停用，按一下即可重新啟用</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>暫時停靠在選單列並在那裡顯示最新一行。</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>CoreML 模組提示</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>初次編譯</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>使用中</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>若已下載，移除下載的模型檔案</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>CoreML 模組</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>啟用 Whisper 內建的翻譯成英文</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>提示詞是可提供給模型的額外參數：轉錄應遵循的字詞、名稱與風格。</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>修正</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>若遇到編譯問題，請按一下「修正」重設 CoreML 狀態。</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Beam 大小</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>若您自行訓練或微調過 Whisper 模型，請在此加入其檔案。</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>篩選／重新載入</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>在對話場景中，可試著設定這樣的提示詞，讓每位說話者的台詞以連字號開頭：</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>若發現輸出為繁體中文，可以像這樣設定簡體中文的提示詞：</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>在提示詞中提到 Zerthimon、Vlaakith、Mordenkainen 等 NPC 名稱，讓模型正確拼寫：</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Whisper 模型參數：最大上下文</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Whisper 模型參數：Beam 大小</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Whisper 模型參數：熵門檻</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Whisper 模型參數：溫度</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>常見的轉錄錯誤（例如人名、地名與術語）可用字典修正。</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>轉錄為英文</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>此功能利用 Whisper 模型的內建能力，在轉錄的同時將語音翻譯成英文。</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>社群在 Hugging Face 上針對特定語言或領域微調的 Whisper 模型。</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>大多數專案建議使用標準模型。</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>顯示偵測到的語言</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>使用 whisper.cpp 引擎並自動偵測語言時，顯示每行偵測到的語言。</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>熵</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>語言設定</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>啟用翻譯</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Apple 模型</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Whisper.cpp 引擎模型</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>播放已前處理（降噪或選擇音軌）的音訊檔。</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>轉錄前，音訊會轉換為 16 kHz 單聲道 WAV；前處理也可以降噪，或選擇並合併音軌。</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>關於前處理</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>合併音軌</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>啟用第二語言</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>只支援同時包含英文與所選語言的語音。</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>為了更可靠的結果與更好的效能，建議明確選擇說話的語言。</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>請注意：不要在僅英文的模型上啟用自動語言偵測。</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>大型模型在即時轉錄時可能耗用大量資源；若字幕延遲，請選擇 Small 或 Base 模型。</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>即時轉錄建議明確選擇語言，而非自動偵測。</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>偵測中</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>立即偵測</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>此選項與自動模式的差異：此選項在轉錄前偵測一次語言，自動模式則為每個片段偵測。</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>多語言</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>音訊包含多種語言時，建議搭配多語言模型使用此選項。</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>音訊內容包含多種語言時，每一行會以其所說的語言轉錄。</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>選擇串流模型</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>選擇串流語言</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>自動偵測語言</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>語言切換時斷行</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>使用 whisper.cpp 或 Apple 即時轉錄並自動偵測語言時，語言切換即另起新行。</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>未解碼</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>請輸入數字。</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>Beam 大小為 -1 表示貪婪解碼，否則至少為 1。</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>上下文為 0 個或更多 Token。</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>GPU 加速</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Apple 晶片裝置建議啟用 GPU 加速，速度快得多。</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>若發現輸出為簡體中文，可以像這樣設定繁體中文的提示詞：</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>啟用 VAD 可在大多數含長時間靜音或背景噪音的錄音中減少模型幻覺。</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>這是舊版功能。從 v1.1 起，whisper.cpp 會自行以語音活動偵測分割音訊。</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Whisper AI 參數範本：預設參數適用於大多數專案；其他範本會依其用途調整解碼。</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>斷行</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>新區段</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>不換行</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>BBC 字幕格式：每行限制 37 個字元。</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>設定每列字幕的最大字元數；較長的列會依換行模式換行。</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>字元</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>自動換行功能不適用於 CJK 字元</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>另存為新預設集</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>將目前的面板設定存為預設集，以便快速套用到其他專案。</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>預設集名稱</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>將預設集套用到專案</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>將目前專案的模型設定存到預設集以便重複使用。</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>覆寫預設集</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>以此專案最新的模型設定覆寫目前的預設集。</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>系統類型的預設集無法刪除</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>建議在熟悉模型設定後再使用預設集功能。</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>若只使用單一語言與固定參數，請在預設的預設集中設定一次，新專案就會沿用。</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>解除預設集連結</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>切換語言需要重新啟動。要立即重新啟動 Quillon 嗎？</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>介面語言</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>狀態列圖示</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>淺色模式</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>預設為深色模式</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>播放音效</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>批次轉錄完成時播放音效</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>設定編輯器影片預覽的字幕樣式</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>狀態列圖示可顯示錄音狀態，並可快速進入即時轉錄。</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>隱藏主工具列標籤</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>只顯示動作圖示，隱藏主工具列的標籤。</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>保持執行</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>關閉主視窗後讓 Quillon 繼續在背景執行</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>登入時啟動</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>使用保持執行選項時必須顯示狀態列圖示，否則將無法開啟 App。</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>防止螢幕保護程式</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>轉錄時防止螢幕保護程式或睡眠。</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>請造訪郵件服務供應商的網站，查詢其 SMTP 伺服器與連接埠。</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>有些郵件伺服器也會以郵件地址作為帳號</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>寄件者名稱</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>寄件者信箱</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>寄件信箱的電子郵件地址；未設定收件者時也會寄到這個地址。</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>SMTP 設定</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>請勿在此使用您的郵件主密碼；請建立 App 專用密碼或獨立信箱。</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>已成功寄送至</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Gmail SMTP 伺服器設定範例</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>使用 App 專用密碼</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>預覽字幕使用的格式</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>原文的 ASS 樣式鍵使用「Style: ORI」，譯文使用「Style: TRA」。</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>可停用這些選項，停止傳送任何使用或當機資料。</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. 分析功能會記錄匿名的使用事件（例如使用了哪些功能），以改善 App。</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>分析使用 Mixpanel SDK，當機報告使用 Sentry SDK；在此系統上兩者都只保存在本機記錄中。</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>變更隱私權設定需要重新啟動才會生效。</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>新執行模式</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>從 v6.5 起，新的執行緒模式可能提升推論速度；若遇到問題請關閉。</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>字型大小用於同步 SRT 字型大小，會影響預覽與燒入字幕的影片。</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>文字模式</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>用於轉錄</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>用於翻譯</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>專案群組</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>行為</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>最常用</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>所有語言</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>亞洲</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>歐洲</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>中東</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>指定轉錄與翻譯時，語言選擇器中可選的語言。</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>測試 URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>自行撰寫 JavaScript 批次處理字幕列。</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>每次開始即時轉錄時自動建立新快照，讓每個工作階段保有自己的列。</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>顯示大量資料列可能造成延遲，為每個工作階段建立新快照可讓編輯器保持流暢。</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>全域快速鍵</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>若即時轉錄視窗目前未開啟，快速鍵會先開啟預設串流專案的視窗。</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>預設串流專案</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>開啟小視窗</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>視窗模式切換</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>開始或停止錄音</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>自動建立新快照</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>在即時轉錄引擎選擇器中啟用 OpenAI Realtime 選項。</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>隱藏引擎選擇器</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>下載器</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>翻譯選擇器預覽</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>支援常用的翻譯引擎，以及大型語言模型與裝置端翻譯。</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>若只使用單一翻譯引擎，可啟用此選項以隱藏翻譯元件中的引擎選擇器。</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>字幕編輯器中翻譯元件的預覽</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>開啟外掛前最好先熟悉基本功能；每個外掛都會為 App 加入自己的選項。</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>即使 Quillon 在背景，也能以全域快速鍵快速開啟即時轉錄視窗。</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>在轉錄引擎選擇器中啟用 Deepgram 引擎選項。</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>轉錄模型</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon 支援多種熱門轉錄引擎：whisper.cpp、Parakeet、系統語音辨識器與 Deepgram。</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>螢幕與系統音訊錄製</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>僅錄製系統音訊</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>即時轉錄需要 macOS 13 或更新版本，以及擷取螢幕與 App 音訊的螢幕錄製權限。</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>在 macOS 14.2 或更新版本上，可單獨啟用系統音訊錄製權限，不錄螢幕即可擷取 App 的音訊。</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>在 App 模式下，可將麥克風的音訊與 App 的音訊一起錄製並轉錄。</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>狀態列</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>需要重新啟動</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>取得影片資訊</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>瞭解更多</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>拖曳以變更匯出順序，合併的檔案會依此順序。</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>範本必須有選單名稱才會列在這裡。</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>合併為一個檔案會自動變更字幕時間，讓每個專案接在前一個的結尾之後。</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>匯出格式</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>批次設定</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>批次變更所選專案</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>批次增加或減少列的時間範圍（毫秒）：正值往後移，負值往前移。</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>可先用影片預覽的字幕延遲找出正確的偏移量。</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>專案陣列策略只能搭配範本使用；請選擇範本。</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>範本編輯器需要先有專案；請開啟專案並在那裡編輯範本。</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>一個專案一個檔案</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>將各專案的字幕合併為一個檔案</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>範本使用專案陣列</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>範本使用專案陣列策略：範本會在「projects」中一次取得所有專案。</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>將譯文合併到原文</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>將譯文與原文合併，建議用於在同一行顯示兩者的匯出。</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>分割原文</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>分割同時含有原文與譯文的行，將第二行移到譯文欄位。</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>移到最上方</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>依常見的句尾標點分割與合併列，讓每一列都包含完整句子。</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>依字元數換行</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>依指定的每行最多字元數調整字幕內的斷行。</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>最多字元數</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>譯文欄位換行</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>移到最下方</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>貼上格式化文字</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>將從其他 App 拷貝的三欄格式化文字（時間、說話者、文字）貼上為列。</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>依說話者關鍵字重新排版</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>將每列開頭以「Sxxx:」起始的說話者標籤擷取到說話者欄。</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>清除音樂字幕</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>掃描所有欄位，若某欄位整行符合音樂標記（例如「♪」或「[Music]」），就清除該列。</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>批次專案參數設定完成</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>批次翻譯</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>依連續說話者合併</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>將同一位說話者的連續區段彼此合併。</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>以斷行分隔</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>多語言，77.7 MB。最快但準確度最低的模型，適合快速測試。</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>首次使用前需編譯一次 15 MB 的 CoreML 編碼器，需要一點時間。</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>多語言，148 MB。速度快，清晰語音的準確度尚可。</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>首次使用前需編譯一次 38 MB 的 CoreML 編碼器，需要一點時間。</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>多語言，488 MB。速度與準確度兼顧。</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>首次使用前需編譯一次 168 MB 的 CoreML 編碼器，可能需要幾分鐘。</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>多語言，1.53 GB。準確度高，但較慢且需要更多記憶體。</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>首次使用前需編譯一次 569 MB 的 CoreML 編碼器，可能需要幾分鐘。</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>多語言，3.09 GB。第一代大型模型：準確度高、速度慢。</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>首次使用前需編譯一次 1.18 GB 的 CoreML 編碼器，可能需要很長時間。</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>多語言，3.09 GB。改良的大型模型，各語言的準確度更好。</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>首次使用前需編譯一次 1.18 GB 的 CoreML 編碼器，可能需要很長時間。</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>多語言，3.10 GB。最準確的模型，也最慢、最吃資源。</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>首次使用前需編譯一次 CoreML 編碼器，可能需要很長時間。</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>多語言，1.62 GB。準確度接近 Large v3，速度快上數倍。</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>首次使用前需編譯一次 1.18 GB 的 CoreML 編碼器，可能需要很長時間。</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny（英文）</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>僅英文，77.7 MB。最快的英文模型。</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>首次使用前需編譯一次 15 MB 的 CoreML 編碼器，需要一點時間。</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base（英文）</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>僅英文，148 MB。速度快，英文準確度高於多語言 Base。</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>首次使用前需編譯一次 38 MB 的 CoreML 編碼器，需要一點時間。</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small（英文）</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>僅英文，488 MB。英文的速度與準確度兼顧。</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>首次使用前需編譯一次 163 MB 的 CoreML 編碼器，可能需要幾分鐘。</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium（英文）</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>僅英文，1.53 GB。英文準確度高，但較慢。</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>首次使用前需編譯一次 567 MB 的 CoreML 編碼器，可能需要幾分鐘。</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>這些資料上次由較新版本的 Quillon 使用，此版本可能無法正確讀取。未做任何變更。請重新啟動較新的版本，或將資料移到別處：%1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>資料庫檔案已損毀，已保持原樣：%1

請從備份還原它或將其移到別處，然後再次啟動 Quillon。</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillon 無法啟動。</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillon 無法啟動：%1。</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>變更未儲存：%1。</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>存放 Quillon 資料的磁碟已滿</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>無法寫入 Quillon 的資料檔案夾</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>存放 Quillon 資料的磁碟讀寫失敗</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>無法寫入 Quillon 的資料</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>Quillon 執行期間，Quillon 的資料庫「%1」被另一個檔案取代了</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillon 執行期間，Quillon 的資料庫「%1」被移動或刪除了</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>Quillon 執行期間，Quillon 的資料檔案夾「%1」被另一個檔案夾取代了</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillon 執行期間，Quillon 的資料檔案夾「%1」被移動或刪除了</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillon 執行期間，Quillon 的資料庫「%1」被移動到了「%2」</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillon 執行期間，Quillon 的資料檔案夾「%1」被移動到了「%2」</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1，因此沒有寫入任何內容到現在位於那裡的東西。Quillon 原有的內容保存在「%2」中。請結束 Quillon 並重新啟動以繼續</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1，因此沒有寫入任何內容到現在位於那裡的東西。請結束 Quillon 並重新啟動以繼續</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon 已停止儲存變更：%1。</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>無法寫入 Quillon 的資料檔案夾，因此不會儲存任何變更：%1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>另一個 Quillon 正在使用這些資料且沒有回應，因此此 Quillon 未啟動：%1

請結束另一個，或等它啟動完成後再試一次。</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>資料庫檔案是空的，因此找不到先前的專案；Quillon 已依首次啟動的方式啟動：%1

如果您有該檔案的備份，請結束 Quillon 並將其放回。</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>媒體檔案「%1」在其專案建立後已變更：現在長度為 %2，原為 %3。在 %2 之後結束的列已標記。</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>媒體檔案「%1」已不是建立專案時的檔案：現在大小為 %2，原為 %3，且無法讀取其長度。</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>此列在媒體結束之後才結束，媒體現在長度為 %1。</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>程式結束時，此檔案的讀取被中斷。按「重新讀取檔案」可從頭讀取。</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>程式結束時此專案正在執行佇列中等待。啟動它即可執行。</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>重新讀取檔案</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>鑰匙圈沒有保存該金鑰：它會一直使用到 Quillon 結束，下次啟動時會再次詢問。</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>鑰匙圈沒有保存該密碼：它會一直使用到 Quillon 結束，下次啟動時會再次詢問。</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>即時服務只接收應用程式和螢幕的聲音，不接收麥克風：請選擇應用程式或螢幕作為來源，或為麥克風選擇其他引擎。</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>錄製已停止：即時服務連續兩次中斷了連線。請在服務恢復回應後重新開始。</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>無法開啟資料庫檔案，已保持原樣：%1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>音訊擷取失敗</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>處理中</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>播放器無法套用設定：%1（代碼 %2，選項「%3」）。</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>播放影片時無法讓螢幕保持喚醒（代碼 %1）。</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>時間範圍太短，無法讓每個部分至少有 1 毫秒。未做任何變更。</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>移到新視窗</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>關閉其他分頁</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>關閉所有分頁</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>移到主視窗</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>此專案的編輯器會在這裡開啟。</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>有可用的更新</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>開啟下載頁面</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>您使用的是最新版本。</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>以郵件分享</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>允許使用情況分析</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>允許錯誤回報</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>保留本機記錄</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>結束時間早於開始時間。</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>請以「00:00:01,500 - 00:00:03,000」的格式輸入範圍。</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>目前還無法加入網址：從網路下載媒體的功能仍在開發中。請自行下載檔案，再加入這裡。</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>檢查更新需要更新來源位址，但尚未設定。</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>您的意見回饋保存在這台電腦的下列檔案中。不會傳送到任何地方，也不會有人回覆；若希望有人閱讀，請將此檔案附加到您自己的回報中。</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>儲存意見回饋</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>正在儲存...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>已儲存在這台電腦</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>說話者分離結果沒有為任何列指定說話者；說話者清單未變更。</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>更新來源位址</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>更新來源需要 https:// 位址。</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>只會開啟 https 與電子郵件位址。</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>SMTP 連接埠必須介於 1 到 65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>鑰匙圈未保存密碼。</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>自動檢查更新</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>每次啟動 App 時檢查是否有可用更新。</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>取得 yt-dlp 除錯資訊</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>檢查環境</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>大多數影片的完整版本需要 FFmpeg 來合併影像與音訊。請用系統的套件管理員安裝 ffmpeg 套件。</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>拷貝安裝指令</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>ffmpeg、ffprobe 與 deno 執行檔必須放在同一個資料夾：yt-dlp 會取得該資料夾。deno 為選用。</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>建議使用 Cookie 檔案設定 Cookie，因為瀏覽器執行時讀取其 Cookie 可能失敗，也可能要求輸入鑰匙圈密碼。</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube 會頻繁輪換已開啟瀏覽器分頁中的帳號 Cookie：請從無痕視窗匯出，之後關閉該視窗。</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>未安裝 yt-dlp</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>請用套件管理員安裝，或在自訂模式中設定您自己的 yt-dlp 路徑（例如：sudo apt install yt-dlp）。</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>無法執行 yt-dlp：檔案不是可執行檔</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp 未及時回應</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>只能下載 http 與 https 位址</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>請提供要下載的影片 URL</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>下載任務已開始</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>未安裝 FFmpeg；安裝後可使用進階格式，例如合併影像與音訊、轉換為 MP4。</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>顯示 HTTP 互動的除錯資訊，主要用於確認 Cookie 是否有送出。Cookie 與授權值會被隱藏。</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>轉換為 MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>可用格式</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>此系統上無法使用。</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>這台電腦無法使用裝置端翻譯。請為此專案選擇其他翻譯引擎。</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>開始錄音時桌面環境會詢問</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>其他應用程式的即時轉錄會錄製螢幕與其聲音。在 X11 上可直接錄製螢幕；在 Wayland 上，每次開始錄音時桌面環境都會徵求您的同意。</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>即時轉錄也能只錄製其他應用程式的聲音，不錄螢幕。「偵測」會檢查音訊伺服器是否交出聲音。</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>以預設應用程式開啟</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>只顯示檔案的前 %1。</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>有一則字幕因無法讀取其時間行而略過（第 %1 行）。其他字幕已匯入。</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>列不保存字幕設定（位置、大小、對齊），因此已略去：%1（第 %2 行）。字幕的文字與時間已匯入。</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>因無法讀取時間行而略過的字幕：%1（第 %2 行）。其他字幕已匯入。</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>系統辨識器（pocketsphinx）</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>系統辨識器模型</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>系統辨識器未安裝 %1 的模型。請安裝 Debian 套件 %2 以加入。</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>系統辨識器沒有 %1 的模型；只能使用已安裝模型的語言。</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>不需要網路：系統辨識器（pocketsphinx）及其英文模型已安裝。</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>使用系統辨識器</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>若要加入您已有的 whisper.cpp 模型檔（.bin）：偏好設定 › 模型 › WhisperCPP › 本機 › 加入（.bin）。</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>再試一次</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>切點</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>無法讀取完成的檔案（%1）</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>完成的檔案長度為 %1，而非 %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>匯出無法覆蓋其來源媒體（「%1」）。請選擇其他名稱。</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>此桌面環境沒有文字分享選單：請拷貝列（Ctrl+C），再貼到要放的地方。</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>這台電腦無法使用 %1 進行即時轉錄。</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>無法載入即時模型：%1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>%2 中的模型檔案 %1 遺失或已損毀。</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>無法開始錄音：%1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>錄音已停止：%1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>沒有任何音訊伺服器回應：%1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>音訊伺服器已停止回應。</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>輸入裝置 %1 未連接。</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>輸入裝置 %1 已無法使用。</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>無法寫入錄音檔案：%1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>磁碟已滿，錄音已停止。此前錄製的內容保存在 %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>上次程式結束時有一段錄音被中斷。已錄製的內容已復原並保留：%1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>即時服務未能及時就緒，因此已停止錄音。</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>即時服務已關閉連線。</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>這些列在編輯器之外被更改，因此復原記錄從這裡重新開始。</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>每則字幕寫入開始與結束時間相同的列：</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>每則字幕依其編號寫入表格中由上往下數的對應列：</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>第 %1 列（%2）：「%3」變為「%4」</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>字幕 %1（%2）的時間與任何列都不符，已略過。</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>字幕 %1（%2）沒有對應編號的列，已略過。</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>……另有 %1 則</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>目前還沒有可復原的操作。</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>無法將系統提示詞提供給即時服務，因此已停止錄音：%1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 未在播放聲音：將錄製所有程式。</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>程式 %1 未執行。</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>程式 %1 已結束。</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>無法寄送關鍵字提醒郵件：%1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>這不是可用的電子郵件地址：%1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>正在錄製的視窗已關閉。</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>正在錄製的視窗大小已改變。</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>螢幕分享已結束：%1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>分享的螢幕沒有傳送畫面。</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>已拒絕螢幕分享。</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>螢幕分享遭拒：%1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>此桌面環境沒有任何螢幕分享服務回應。</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>螢幕分享服務未及時回應。</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>螢幕分享服務未授予任何螢幕。</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>重新選擇</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>上次分享：整個螢幕</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>上次分享：一個視窗</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>開始時桌面環境會詢問要分享的內容。</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>正在錄製的顯示器已中斷連線。</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>要錄製的視窗沒有尺寸。</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>要錄製的視窗位於螢幕之外。</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>無法錄製螢幕：%1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>無法混合音軌，因此錄音會讓各音軌保持分開：%1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>請輸入即時服務的金鑰。</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>即時服務未能及時就緒。</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>此翻譯引擎無法在這裡執行。請為此專案選擇其他翻譯引擎。</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>音訊伺服器交出其他應用程式的聲音：即時轉錄可以錄製。</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>已按 %1 讀取：檔案未註明其編碼。</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>沒有任何字元集能讀取此檔案的每個位元組，因此無法得知其文字。</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>有些字元在 %1 中沒有對應，因此檔案已儲存為 UTF-8。</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>沒有適用於副檔名「%1」的字幕格式</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>第 %1 行的字幕序號不是整數</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>第 %1 行的時間行無法讀取</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>檔案結尾的時間行無法讀取</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>第 %1 行的字幕結束早於開始</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>檔案結尾的字幕結束早於開始</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>第 %1 行的字幕沒有時間或文字</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>檔案結尾的字幕沒有時間或文字</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>第 %1 條字幕沒有文字</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>不是此格式的字幕檔</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>此 .sub 檔包含字幕圖像（VobSub），而不是文字；只能讀取文字字幕</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>字幕檔在一條字幕中間結束</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>該文字在所選的文字編碼中無效</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>此字幕格式沒有文字形式</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>此字幕格式只能讀取</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>SRT 範本</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>含說話者的文字</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>原始尺寸</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>使用 %1 的即時轉錄還沒有模型。請在即時選項的「%3」部分的「%2」中選擇一個。</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>使用 %1 的即時轉錄還沒有語言。請在即時選項的「%3」部分的「%2」中選擇一種。</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>鑰匙圈沒有回應：目前無法讀取或儲存已儲存的金鑰（翻譯、轉錄、電子郵件和 LLM 服務的金鑰）。如果它要求輸入密碼，請輸入；否則請重新啟動鑰匙圈或重新登入。幾秒後會再次詢問。</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>即時服務拒絕了金鑰（%1）。請在即時設定中檢查金鑰。</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>即時服務已關閉連線：%1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>即時服務拒絕了連線（%1）。</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>即時服務在連線開啟前就將其關閉。請在即時設定中檢查金鑰與位址。</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>連線至即時服務失敗：%1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>即時服務傳送了一則不是文字的訊息。</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>與即時服務的連線已中斷。</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>即時服務傳送了一則無法讀取的訊息：%1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>與即時服務的連線已結束。</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>無法寫入事件：%1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>與即時服務的連線未開啟。</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>高度不超過 200 像素的視窗未列出（%1）。</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>%1 沒有可錄製的視窗：高度不超過 200 像素的視窗會被略過。請將視窗調高，或改為錄製螢幕。</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>程式 %1 沒有可錄製的視窗。請開啟一個視窗，或改為錄製螢幕。</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>「%1」的自動匯出未執行：請在其自動化設定中選擇匯出資料夾。</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>「%1」的自動匯出未執行：無法存取其匯出資料夾 %2。</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>「%1」的自動匯出未執行：請在其自動化設定中選擇要匯出的內容。</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>標準</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>組建</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>希望能提升您的工作效率。</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>刪除贅詞</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>將列合併為句子</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>說話者名稱改為大寫</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>未翻譯的列</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>翻譯所有列</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>上一個場景</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>下一個場景</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>顯示翻譯</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>波形設定</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>預覽位於表格左側</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>預覽位於表格右側</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>符號連結</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>查詢範圍：</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>檔案類型：</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>往前</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>上層資料夾</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>新資料夾</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>清單檢視</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>詳細資料檢視</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>資料夾：</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>最近的位置</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>顯示隱藏檔案</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>每個片段正好包含其範圍內的影格：只編碼從剪切點到下一個關鍵影格的影格以及結尾前的少數幾格，其餘部分原樣複製（無法這樣複製的媒體將整段編碼）。</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>畫面已編碼為 %1：未安裝來源畫面的編碼器。</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>檔案現在大小為 %1。</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>檔案現在長度為 %1，大小為 %2。</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>此專案建立後檔案有所變更：專案包含的是檔案之前的內容。請重新加入檔案，以建立依檔案目前內容的專案。</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>此專案建立後檔案變短了：專案包含的是檔案之前的內容。請重新加入檔案，以建立依檔案目前內容的專案。</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon 正在結束，因此未開啟任何內容。請在其結束後重新啟動。</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>鑰匙圈未保存該金鑰，因此金鑰沒有儲存。</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>這是專案「%1」的來源檔案。</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>「%1」已存在。要取代它嗎？</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>以下檔案已存在：
%1
要取代它們嗎？</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1（無法讀取此檔案）</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>按 %1 讀取，已編輯</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>重新讀取</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>讀取檔案後，%1 的列已被修改。按 %2 重新讀取會重新產生這些列；修改過的列會保留為版本「%3」。</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>無法按 %2 讀取 %1：其中有些位元組在該編碼中不是文字。</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>已按所選的 %1 讀取。</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>已按 %1 讀取：檔案未註明其編碼。專案選單中的「以指定編碼重新開啟」可按其他編碼讀取。</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>以指定編碼重新開啟…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>未取代任何內容：顯示的列中沒有包含「%1」的列。</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>檔案是空的：其中沒有字幕。</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>無法從檔案讀取字幕：其中沒有帶時間的字幕。</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>未加入：專案只能由音訊與影片檔，以及 SRT 與 FCPXML 字幕檔建立：</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>無法寫入資料夾「%1」（%2）</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>無法製作片段。</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>播放器無法顯示字幕：無法寫入字幕檔。%1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>上次程式結束時執行被中斷。請重新開始以再次執行。</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>上次執行在程式結束時被中斷；已儲存的列仍然保留。開始即可從停下的地方繼續。</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>未能建立快照：%1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>您的變更未儲存：%1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>此檔案已作為專案加入，正在等待：%1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>這些檔案已加入為專案，正在等待此項：%1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>無法將檔案儲存並覆蓋專案「%2」的媒體（「%1」）。請選擇其他名稱。</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>該位址的伺服器拒絕了連線。</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>無法識別該位址的伺服器名稱：請檢查位址和網路。</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>伺服器未及時回應。</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>該位址的頁面不存在（HTTP 404）。</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>伺服器不允許讀取此頁面。</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>下載器在此位址找不到媒體。</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>下載器無法取得此位址的媒體；它的回覆記錄在下載日誌中。</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>下載器已結束，但沒有它所說的檔案：%1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>陣列與字串查詢（first、last、count、依索引）</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>使用控制字元「+」保留前面的空白。</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>使用控制字元「-」去除後面的空白。</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>where 運算式會濾掉使運算式為假的元素。</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>for 區塊會設定幾個可在迴圈內使用的變數。</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>第一次迴圈時為真</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>最後一次迴圈時為真</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>目前迴圈次數（從 1 開始）</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>目前迴圈次數（從 0 開始）</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>迴圈的總次數</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if 或 ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>用於不寫入範本輸出的註解</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>需要先在字幕編輯器中產生縮圖</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>範本 %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>SRT 格式</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n 個專案</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>要開啟 %n 個編輯器嗎?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n 列</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n 個片段</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n 項</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n 個模型</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>捲動到最後一列</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>減小</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>增大</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>顯示或隱藏播放控制項</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>已拒絕從 %1 下載：只允許 https 位址。</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>無法寫入模型檔案：%1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>下載的檔案太小（%1 位元組），不可能是模型。</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>無法讀取模型檔案：%1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>下載的檔案已損毀：其總和檢查碼與公布的不符。未取代任何內容。</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>下載的檔案不是可用的模型：%1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>無法將模型檔案移到定位：%1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>模型下載中斷了。</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>模型伺服器對 %2 的回應是 %1。</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>模型伺服器把下載轉到了另一個位址（%1），這是不允許的。</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>模型下載不完整：%2 位元組中只收到 %1 位元組。</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>模型的檔名「%1」不被允許。</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>%1 沒有已知的總和檢查碼，因此無法安全下載。</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>找不到模型檔案</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>不是模型檔案（是資料夾或特殊檔案）</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>模型檔案是空的（0 位元組）</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>無法讀取模型檔案（權限遭拒）</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>不是 GGUF 模型檔案</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>請求在 %1 秒內沒有收到資料，已結束。</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>角色「%1」的 %n 個請求中有 %2 個沒有得到回應：%3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>服務回傳了空白文字</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>對於 %2 個字元的文字，服務的回答長達 %1 個字元</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>備忘錄將達到 %1 個字元，超過備忘錄可容納的 %2 個字元；備忘錄維持原樣。</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>測試的回答不是譯文：%1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>此影片必須整段重新編碼（%1）：預計需要%2。</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>%1 影片</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>開放式 GOP</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>畫面已旋轉</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>交錯式畫面</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>不常見的像素格式</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>不常見的編碼設定檔</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>%1 容器</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>輸出為其他檔案類型</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>畫面不是第一個串流</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>約 %n 分鐘</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>約 %n 秒</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>無法取得線上模型目錄：%1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>無法讀取線上模型目錄。</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Deepgram 服務回傳了 HTTP %1。</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>未寫入回答：%1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>「%1」的轉錄已停止：%2。已寫入的列均已保留，可以重新開始。</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>正在刪除專案…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>正在重設專案…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>它不是此版本 Quillon 能讀取的資料庫</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>正在移動專案…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>正在將專案加入佇列…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>正在新增專案…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>資料夾「%1」為唯讀：無法在其中寫入任何內容。</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon 無權寫入資料夾「%1」。</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>「%1」是檔案，不是資料夾。</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>無法建立資料夾「%1」。</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>請選擇 QuickCut 可以寫入的資料夾。</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>預設「%1」指定了此版本不認識的引擎，已被略過。</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>預設「%1」包含此版本不認識的設定，已被略過。</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>專案「%1」指定了此版本不認識的引擎，已被略過。</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>專案「%1」包含此版本不認識的值，已被略過。</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>正在等待，尚未加入（%1）：%2。一旦可以再次儲存變更，就會加入它們。</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>專案「%1」的一列包含此版本不認識的值，已從其編輯器中略過。</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>片段 %1，%2 至 %3：</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>無法製作合併的影片「%1」。</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>無法製作合併的音訊「%1」。</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>以下片段在關鍵影格處剪切失敗，因此以低於原始副本的畫質重新編碼：</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>此影片必須整體重新編碼（%1）：還剩%2。</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>此影片必須整體重新編碼（%1）：還剩%2。比最初預計（%3）慢。</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>此影片必須整體重新編碼（%1）：還剩%2。比最初預計（%3）快。</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>例：</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>或</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>說話者名稱</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>來賓</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>這是第一位說話者。</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation 翻譯 (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>分段 (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>逐字稿 (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown + 縮圖</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML + 縮圖</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>說話者篩選</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>專案列表 (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>專案列表 (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>說明</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>能
 能--&gt; 不能</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>請先選擇範本：匯出格式為「範本」，但尚未選擇範本。</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>範本「%1」只寫出一個專案的列，不走訪「projects」，因此「%2」策略不會寫出任何專案。請選擇走訪「projects」的範本（如「Project Array Markdown」）或其他策略。</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>已寫出 %n 個檔案。</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n 個專案沒有轉寫，已略過：%1。</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n 列已擦除的列未寫入 SRT。</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n 個監看資料夾</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n 個專案群組</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>預設集「%1」已刪除。原先使用它的項目今後改用預設值：%2。</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>此列在上一列結束之前就開始了。</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n 列會被移到 0:00 之前並在那裡截斷。</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n 列將沒有時長。</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n 列會在上一列結束前開始。</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>仍要移動這些列嗎？這些列會在表格中標出。</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>此媒體沒有聲音，因此沒有波形。</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>專案「%1」沒有可用來播放此列的媒體。</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>對於 %2 秒的語音，服務的轉寫有 %1 個字元</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n 個即時結果未寫入：%1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n 個專案採用了「%1」的設定。</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n 個專案採用了包含「%1」的下載格式。</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n 個專案沒有包含「%1」的格式，維持不變：%2。</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n 個專案採用了字幕語言「%1」。</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>將下載 %n 個專案。</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n 個專案已下載過，已略過：%1。</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>下載器拒絕了 %n 個專案：%1。</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n 個專案已退出執行佇列。</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>未設定關鍵字，因此沒有變更任何專案。</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>此媒體的聲音尚未解碼，因此沒有波形：聲音會在轉寫媒體時解碼。</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>第 %1 列（%2）：%3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>「%1」只接受文字，不接受 %2。</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>「%1」只接受以毫秒為單位、不小於 0 的時間，不接受 %2。</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>「%1」只接受數字，不接受 %2。</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>「%1」只接受 true 或 false，不接受 %2。</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>「%1」只接受文字清單，不接受 %2。</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>此列將在開始（%2）之前結束（%1）。</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>「%1」將有 %2 個字元；此處一列最多只能容納 %3 個。</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>一個物件</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>一個清單</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n 列保持原樣：指令碼給了它們無法容納的值。</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>processAllRows 產生的句子未寫入；其 %n 列保持原樣。</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>……另有 %n 行記錄被略去。</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>正在等待服務的回覆… %1 秒</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>其列已經是%1：請選擇另一種目標語言。</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>……另有 %n 項。</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>已翻譯的專案：%1 / %2。</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>未翻譯的專案及原因：</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>正在翻譯 %n 個專案…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>合併後的檔案「%1」已寫入資料夾「%2」。</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n 個片段已寫入資料夾「%1」。</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>資料夾中還有 QuickCut 為此媒體保留的檔案：%1。</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>%1顏色</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>未監視</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>開啟以監視此資料夾</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>未貼上任何內容：該文字有 %1 個字元，而程式碼編輯器一次最多接受 %2 個。</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>移動第 %1 列的開頭</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>移動第 %1 列的結尾</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>顏色已關閉：超過 1 MiB 的文字不顯示語法顏色。</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1「%2」：包含此版本無法識別的值，因此已略過。</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>專案「%2」的%1：包含此版本無法識別的值，因此已略過。</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>字典項目</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>轉寫執行</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>音訊片段</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>媒體格式</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>聊天訊息</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>匯出範本</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>聊天頻道</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>語言模型連線</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>已儲存的搜尋</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>復原步驟</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>章節</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>文字工具組</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>監看資料夾</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>找不到檔案：%1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>快取資料夾不存在：%1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>不是資料夾：%1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>工作階段資料夾位於快取資料夾之外：%1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>時間範圍無效：結束時間必須晚於開始時間</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>時間範圍無效：開始時間等於結束時間</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[已取消]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>檔案沒有音訊聲道</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>未知錯誤（無傳回碼）</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>未知的 ffmpeg 錯誤</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>找不到音軌</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>無法建立音訊緩衝區</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>音軌索引超出範圍</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>讀取已取消</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>檔案在 %1 秒內沒有回應</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>無法載入 FFmpeg 程式庫：%1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>無法開啟媒體：%1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>無法解碼音訊</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>無法轉換音訊</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>沒有音訊的解碼器</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>無法開啟解碼器</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>無法讀取媒體</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>有一個部分沒有畫面</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>無法建立檔案</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>無法描述畫面</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>無法建立參數集的濾鏡</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>無法描述聲音</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>無法複製章節</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>無法寫入檔案</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>無法傳遞畫面的參數集</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>找不到某個部分的關鍵影格</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>各部分的單位不同</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>無法在來源中定位</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>無法讀取聲音</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>沒有可合併的內容</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>無法建立聲音檔案</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>無法複製串流的描述</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>無法寫入聲音檔案</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>無法開始聲音檔案</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>無法讀取來源</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>無法寫入聲音</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>無法完成聲音檔案</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 未安裝</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>無法建立編碼器</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>無法建立邊緣片段的檔案</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>編碼器拒絕了邊緣片段的設定</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>無法建立邊緣片段的串流</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>無法描述邊緣片段的串流</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>無法寫入邊緣片段的檔案</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>無法開始邊緣片段的檔案</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>邊緣片段的編碼器拒絕了一個影格</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>邊緣片段的編碼器在結尾處失敗</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>邊緣片段的編碼器失敗</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>無法寫入邊緣片段</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>無法完成邊緣片段的檔案</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>沒有來源畫面的解碼器</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>無法建立解碼器</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>無法定位到關鍵影格</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>無法解碼來源</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>找不到關鍵影格</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>編碼後的部分沒有畫面</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>串流 ID %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>設定檔 %1，層級 %2，%3x%4，%5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>編碼器的部分不同：%1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>其邊緣片段未編碼</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg 失敗</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>場景偵測閾值不是 0 到 1 之間的數字：%1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>沒有串流</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg 未啟動</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>檔名中含有換行字元</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>語音沒有取樣率。</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>無法對語音重新取樣。</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>沒有可朗讀的內容：所選的列不含文字。</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>語音產生透過 espeak-ng 朗讀，但 espeak-ng 在此找不到語音資料。請安裝 espeak-ng-data 套件（例如：sudo apt install espeak-ng-data）。</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>缺少：%1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>無法寫入：%1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>不是 16 位元 PCM WAV：%1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>無法讀取波形的電平檔案：%1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>無法讀取波形的音訊：%1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>波形的音訊不是可讀取的 WAV 檔案：%1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>波形的音訊被截斷：%1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>無法分析波形的音訊。</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>檔案被截斷或已損壞</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>無法繪製波形影像。</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>波形已取消。</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>無法啟動 ffmpeg：%1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg 無法為波形解碼音訊（代碼 %1）</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>無法讀取檔案名稱（不是有效的 UTF-8）：%1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>沒有權限開啟以下檔案所在的資料夾：%1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>不是一般檔案：%1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>無法存取檔案：%1（沒有讀取權限）</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>檔案是空的：%1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>不是媒體檔案，或檔案已損毀：%1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>檔案中未偵測到音軌：%1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>媒體提前結束，%2 秒中只能讀取 %1 秒；檔案已損毀或不完整：%3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>檔案未能及時回應：%1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>沒有讀取權限：%1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>找不到輸出資料夾：%1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>無法建立輸出檔案：%1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>片段 %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>切點 %1（%2）</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>角色名稱</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>聊天選項</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>鎖定範本</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>解鎖範本</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>要傳送的訊息</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>播放清單位址</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>未知 (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>沒有已安裝的程式具有項目「%1」。</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>檔案不含任何軌道</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>沒有記憶體可用於軌道</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>檔案不含任何媒體</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>沒有 AAC 編碼器</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>沒有 PCM 編碼器</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>沒有主迴圈</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>未能及時回應</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>連線遭到拒絕</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>音訊伺服器拒絕了存取</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>音訊裝置不存在</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>郵件伺服器拒絕了使用者名稱或密碼</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>無法與郵件伺服器建立安全連線（TLS）</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>郵件伺服器拒絕了該郵件，或與它的連線已中斷</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>沒有專用暫存資料夾</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>檔案已存在：%1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>無法將副本放到位：%1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>沒有視訊編碼器 %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>沒有記憶體可用於畫面</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>沒有音訊編碼器 %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>無法縮放該影格</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>混合後的檔案含有 %1 條音軌</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>混合後的檔案沒有畫面</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>混合後的檔案長度為 %1 秒，而不是 %2 秒</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>不是 16 位元或浮點 WAV 檔案</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>未知的內容類型：%1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>未知的項目類型：%1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>列舉值無效。</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>缺少函式名稱。</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>找不到鍵</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>找不到值</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>類型不符</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>資料已損毀</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1，位於 %2：%3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>訊息</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>值</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>訊息大於 %1 位元組。</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>訊息巢狀超過 %1 層。</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>訊息不是有效的 JSON。</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>該數字不是 64 位元以內的整數值。</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>base64 編碼的音訊資料無效。</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>應為%1，但找到的是%2。</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>鍵「%1」沒有關聯的值。</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>鍵「%1」應有值，但找到的是 null。</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>整數</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>數字</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>字串</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>陣列</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>布林值</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>回覆不是 JSON（HTTP %1）</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>回覆不是清單（%1，代碼 -2）</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>回覆中沒有譯文</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>無法讀取回覆</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>字元配額已用完（HTTP 456）</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>回覆中沒有「translations」（HTTP %1）</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>無法讀取回覆中的某條譯文</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>本機伺服器的回覆不是 JSON（HTTP %1）</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>本機伺服器的回覆中沒有「code」</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>本機伺服器回傳代碼 %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>本機伺服器的回覆中沒有譯文</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>回覆為空（HTTP %1）</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>頁面中沒有譯文（HTTP %1；可能是同意頁面或版面已變更）</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>模型沒有回答任何內容</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>請求遭拒（HTTP 403；請檢查金鑰和位址）</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>服務拒絕了請求</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>服務拒絕了請求（HTTP %1）</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>代碼 %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>端點不是 http 或 https 位址（%1，代碼 -1）</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>金鑰只透過 https 傳送或傳送到本機</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>權杖只透過 https 傳送或傳送到本機</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>無法建構位址</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>位址不是 http 或 https 位址</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>所選主機類型未設定位址</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>無法使用服務位址</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>無法轉譯範本：%1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>沒有回覆</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>伺服器傳送了空回覆（HTTP %1）</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>伺服器的回覆不是 JSON（HTTP %1）</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>無法建構頁面位址</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>回覆中沒有「translatedText」（HTTP %1）</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>無法使用伺服器位址「%1」</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>無法初始化 Whisper 內容：%1，路徑：%2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>記憶體不足，無法進行 Whisper 轉錄</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Whisper 轉錄失敗</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>不是 %1 模型（識別碼錯誤）</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>檔頭被截斷</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>某個張量的檔頭被截斷</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>某個張量的檔頭超出範圍</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>某個張量的元素類型不明</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>某個張量的形狀不可能</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>張量資料被截斷</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>詞彙表被截斷</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>詞彙表超出範圍</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>超參數超出範圍</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>梅爾濾波器被截斷</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>梅爾濾波器超出範圍</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>模型檔案太小（%1 位元組），可能已損毀</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params 未傳回任何內容（模型可能已損毀或不相容）</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>無法載入 Parakeet 模型：%1，路徑：%2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>梅爾濾波器被截斷或超出範圍</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>視窗被截斷或超出範圍</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>時長表被截斷</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>不是可用的 Parakeet 模型（%1）</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>%1 中沒有計算後端</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>Parakeet 程式庫拒絕了該模型</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>音訊太長，無法在一次 Parakeet 執行中處理</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Parakeet 辨識失敗</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>無法載入模型：此版本沒有 whisper.cpp 引擎</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>無法載入模型：%1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>QuickCut 預檢失敗：缺少輸出檔案：%1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>缺少 QuickCut 分段檔案：%1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>不是 16 位元 PCM WAV 檔案：%1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>音訊片段匯出失敗（狀態=4，訊息=%1）。</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>無法建立 AVAssetExportSession。</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>音訊片段匯出已完成，但缺少輸出檔案：%1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>無法移除 %1</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>無法產生 Word 文件：%1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>無法讀回封存檔</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>無法存取媒體檔案。</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>無法產生 PDF 文件。</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON 巢狀超過 %1 層</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 必須是整數</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 必須是 0 或更大的整數</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 不是有限數</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>搜尋模式為空</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>搜尋模式超過 %1 個字元</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>位置 %1 的搜尋模式無效：%2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>搜尋模式比對耗時過長</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>服務傳回的回覆不含任何資料。</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>服務以 HTTP 狀態 %1 回應。</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>服務以 HTTP 狀態 %1 回應：%2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>串流回覆中有一部分不是 UTF-8 文字，已捨棄。</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>無法讀取回覆：%1。</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>無法讀取回覆：%1，位於「%2」。</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>無法寫入請求：%1。</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>回應錯誤（狀態 %1）：%2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>解碼錯誤（狀態 %1）：%2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>請求錯誤：「%1」中沒有伺服器位址</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>請求錯誤：%1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>無法建立 %1 所在的資料夾</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>無法移除 %1</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>沒有更新來源位址</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>更新來源中沒有任何版本</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>郵件已取消</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>郵件用戶端無法啟動</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>無法讀取附件 %1</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>即時服務位址不是有效的位址。</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>即時服務位址必須使用 wss://（ws:// 僅限連到這台電腦），以免金鑰以明文傳送。</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>無法建立專案資料夾 %1。</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>已拒絕重新導向到非 http 或 https 的位址</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>執行已取消</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>執行已停止</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>指令碼已停止：執行超過 %1 秒</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>指令碼已停止：記憶體不足（超過 %1 MB）</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>指令碼已停止：執行已取消</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>已拒絕寫入剪貼簿：一次執行中寫入超過 %1 次</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>已拒絕儲存至檔案：一次執行中儲存面板超過 %1 個</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>回答不是 UTF-8 文字</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>標頭名稱必須是權杖，值不能斷行；未儲存</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>請求沒有可用網路</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>請求不能在發出它的執行緒上等待</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>第 %1 行，第 %2 欄</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 接受列的陣列</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st 接受一列或 null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>不支援寬度「*」</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>不支援精確度「*」</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>不支援超過 %1 的寬度</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>不支援超過 %1 的精確度</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>格式在轉換規格中途結束</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>不支援轉換規格「%1」</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>一個格式最多含 %1 個轉換規格</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1：最多 %2 個字元</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>格式「%1」無效：%2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>未加引號的欄位中的雙引號必須寫兩次。</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>加引號的欄位缺少結尾的雙引號。</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>加引號的欄位後面必須是分隔符號或換行。</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>模型無法使用</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon 正在播放影片</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>不是 Deepgram 專案 ID：%1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>無法載入 %1 的語音模型</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>無法讀取辨識文法</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>語音解碼器無法啟動</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>語音解碼器無法讀取聲音</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>辨識器需要 16 kHz 單聲道音訊：%1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>Deepgram 的轉錄錯誤大多源於語言與模型不相符。請造訪 %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>模型測試已取消。</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>已由使用者取消</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>已拒絕（代碼 %1）</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>%1 秒內沒有回應</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>回覆不是單一 JSON 物件</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>回覆不是 JSON 物件</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>回覆中沒有訊息</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>回覆的訊息沒有內容</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>刪除每一列中的贅詞（&quot;um&quot;、&quot;uh&quot; 等）。只有贅詞的列會標記為待修正，
而不是悄悄清空。</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>將列合併為句子：每一列的文字在 &quot;.&quot;、&quot;?&quot; 和 &quot;!&quot; 之後切開，
每個句子成為獨立的一列，時間取自它所來自的列。</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>將每個有說話者名稱的列，其說話者名稱改為大寫。</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>共用程式庫，在每個處理器之前求值。其輔助函式只使用執行環境的橋接
（console.log、qnLib、_http）和 lodash。所有共用的內容都以 var 或
function 宣告，讓處理器能夠存取。</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>將所有引數記錄在同一行日誌中，物件則透過其 toString() 輸出。</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>將文字放到剪貼簿。</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>提示以建議的檔名儲存文字。</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>在逐字稿中不具意義的詞，只比對完整的詞，不分大小寫。</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>去除贅詞（及其後的逗號）並整理空格後的文字。</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>第一個字母改為大寫的文字。</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>在列的文字前加上列號：&quot;1. 你好&quot;。</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>刪除只描述聲音的列：&quot;[音樂]&quot;、&quot;(掌聲)&quot;、&quot;♪ ... ♪&quot;。</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>為過長的列換行：超過 maxLength 個字元的列會在該長度之前的最後一個空格處切開，
其餘部分移到第二行。</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>將列合併為句子：各列文字在下方列出的句末符號處切開，
每個句子成為獨立的一列，時間取自它所來自的列。</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>全面取代詞語或符號：每一組表示要尋找的內容與替換成的內容。</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>刪除列首的一個贅詞（&quot;So, &quot;、&quot;Well &quot;、&quot;Um, &quot;）。</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>讓每一列以大寫字母開頭。</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>將各列的文字複製到剪貼簿，每行一筆。</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>透過另一個支援常見 chat-completions 格式的語言模型服務翻譯每一列。
請先將位址、模型和金鑰改為您的服務的值：下方的值只是預留位置，
不會連線到任何服務。</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>標記提出問題的列，讓它們在表格中醒目。</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>將列連同時間儲存為文字檔；儲存面板會詢問儲存位置。</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>將包含多個句子的列拆分為每句一列；列的時間依句子長度分配。</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Premiere Pro 的序列（Final Cut Pro 7 交換 XML）：每列一個文字片段，放在一條視訊軌上，
使用專案的影格速率（沒有時為 25）。時間為影格數；23.98、29.97 和 59.94 即 ntsc TRUE 的
timebase 24、30 和 60。</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>用於 Media Composer SubCap 效果的字幕檔案（Avid DS 格式），每秒 25 格。時間碼從
00:00:00:00 起算；序列從 10:00:00:00 開始時，請將 start 設為 900000（25 fps 下的影格數），
從 01:00:00:00 開始時設為 90000。</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>用於 Media Composer Markers 視窗的標記（Import Markers）：每列一個標記，位於軌道 V1，
在該列從序列開頭算起的第一格，長度與該列相同，說話者作為標記的使用者，文字作為其註解。
影格依專案的影格速率計算（沒有時為 25；23.98、29.97 和 59.94 依時間碼每秒 24、30 和 60 計）。</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>一個 CSV 中的多個專案：「projects」包含一起匯出的每個專案（只匯出一個專案時為一個）；
每列一行，專案名稱在前。</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>一個 Markdown 文字中的多個專案：「projects」包含一起匯出的每個專案（只匯出一個專案時為
一個），各帶自己的列。</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>含翻譯的 Advanced SubStation Alpha：每個事件顯示該列的文字，並在其下以較小的 Translation
樣式顯示其翻譯。腳本尺寸為影片尺寸（專案沒有時為 1920 × 1080）。</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha：腳本尺寸為影片尺寸（專案沒有時為 1920 × 1080），說話者寫入
Name 欄位，換行變為 \N，該列的斜體、粗體和字型顏色變為 ASS 覆寫標籤。</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>用於 Flame 和 Smoke 的字幕 XML：每列一個標題，使用專案的影格速率（沒有時為 25；23.98、29.97
和 59.94 依時間碼每秒 24、30 和 60 格計，non-drop-frame），時間碼從 00:00:00:00 起。
列內的換行寫作 &amp;#13;。</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>以 curl 把每列傳送到 Web 服務的 shell 腳本，以 curl 進行 URL 編碼的表單傳送。每段文字都放在
單引號中，其中的每個撇號寫作 &apos;\&apos;&apos;，讓 shell 照原樣讀取文字。請把 URL 改為服務的位址。</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile（Web 播放器讀取的定時文字格式）。時間為
時:分:秒.毫秒形式的媒體時間；該列的斜體、粗體、底線和刪除線為 span（ttml 篩選器）。
請將 xml:lang 設為該語言。</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>用於 DaVinci Resolve 的時間軸標記（Import &gt; Timeline Markers from EDL）：每列一個標記，長度
與該列相同，以其說話者和文字命名。時間碼使用專案的影格速率（沒有時為 25；23.98、29.97 和
59.94 依每秒 24、30 和 60 格計，non-drop-frame），從新時間軸的開頭 01:00:00:00 開始；時間軸
從 00:00:00:00 開始時，請將 startHours 設為 0。</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>說話者篩選：去掉某位說話者各列的 SRT。請把該說話者的名字填入 != 後的引號中；要去掉更多
說話者，為每個名字加上 &quot;and st.speaker != ...&quot;。剩下的列從 1 開始編號。</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 23.98 格的 Final Cut Pro（24000/1001）。每個時間都是整數格，寫作 格數 × 1001/24000s。
標題的文字為該列的文字（範例選單中的翻譯形式會將其換成翻譯，或文字加翻譯）。</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 24 格的 Final Cut Pro。每個時間都是整數格，寫作 格數 × 1/24s。
標題的文字為該列的文字（範例選單中的翻譯形式會將其換成翻譯，或文字加翻譯）。</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 25 格的 Final Cut Pro。每個時間都是整數格，寫作 格數 × 1/25s。
標題的文字為該列的文字（範例選單中的翻譯形式會將其換成翻譯，或文字加翻譯）。</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 29.97 格的 Final Cut Pro（30000/1001，non-drop-frame 時間碼）。每個時間都是整數格，寫作 格數 × 1001/30000s。
標題的文字為該列的文字（範例選單中的翻譯形式會將其換成翻譯，或文字加翻譯）。</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 30 格的 Final Cut Pro。每個時間都是整數格，寫作 格數 × 1/30s。
標題的文字為該列的文字（範例選單中的翻譯形式會將其換成翻譯，或文字加翻譯）。</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 50 格的 Final Cut Pro。每個時間都是整數格，寫作 格數 × 1/50s。
標題的文字為該列的文字（範例選單中的翻譯形式會將其換成翻譯，或文字加翻譯）。</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 59.94 格的 Final Cut Pro（60000/1001，non-drop-frame 時間碼）。每個時間都是整數格，寫作 格數 × 1001/60000s。
標題的文字為該列的文字（範例選單中的翻譯形式會將其換成翻譯，或文字加翻譯）。</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 60 格的 Final Cut Pro。每個時間都是整數格，寫作 格數 × 1/60s。
標題的文字為該列的文字（範例選單中的翻譯形式會將其換成翻譯，或文字加翻譯）。</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text。時間為使用專案影格速率的 SMPTE 時間碼（時:分:秒:格），沒有時為 25；
23.98、29.97 和 59.94 寫作 24、30 和 60，並帶 1000/1001 乘數。該列的斜體、粗體、底線和
刪除線為 span（ttml 篩選器）。請將 xml:lang 設為字幕的語言。</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON：專案和每列一個物件，時間以毫秒和文字表示。文字以 esc 跳脫為 JSON 字串，而 JSON
不需要 esc 跳脫的撇號，因此其後的 replace 把撇號照原樣寫回。</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>歌詞：每列在其開始處一行，[分:秒.百分秒]，分鐘數超過一小時後繼續累加。</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>把各列放在表格中的 Markdown；文字中的豎線會被跳脫，換行變為 &lt;br&gt;。</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL：在一個交易中，一張資料表和每列一條 INSERT。文字依標準 SQL 字串常值加引號，每個撇號
重複一次（SQLite、PostgreSQL）。對於沒有 NO_BACKSLASH_ESCAPES 的 MySQL，請在每個
|replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; 之前加上 |replace:&quot;\&quot;,&quot;\\&quot;，讓反斜線仍是反斜線。</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>分段的逐字稿：在說話者改變處開始新段落，以說話者和時間開頭；同一說話者的各列在一個段落中
連續排列。</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language。時間為時:分:秒.毫秒形式的媒體時間。該列有翻譯時，翻譯為
第二行；該列的斜體、粗體、底線和刪除線為 span（ttml 篩選器）。請將 xml:lang 設為該語言。</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>最新的列在前：即時逐字稿由上往下讀。</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>每列及其時間，下一行是其翻譯。</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>在等待回答期間文字已被修改，因此保留您的修改。</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>未儲存：%1。文字仍保留在這裡，一旦可以就會儲存。</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>還原內建的「%1」</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>還原內建文字會取代編輯器中的文字。</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>未貼上任何內容：該行將有 %1 個字元，而此框接受的行最多 %2 個字元。文字仍在剪貼簿上。</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>未貼上任何內容：剪貼簿中的 %1 個字元會使一行達到 %2 個字元，而此框每行最多 %3 個字元。文字仍在剪貼簿中。</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>未貼上任何內容：所選的 %1 個字元會使一行達到 %2 個字元，而此框每行最多 %3 個字元。它們仍在原處處於選取狀態。</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>未放入任何內容：該行將有 %1 個字元，而此框接受的行最多 %2 個字元。</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>錄製期間錄製檔案被重新命名為 %1；錄製在其中繼續進行，並以新名稱列出。</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>錄製期間錄製檔案被移到垃圾桶；已將其從垃圾桶取出，所有錄製內容都在 %1。</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>錄製期間錄製檔案被刪除；所有錄製內容已還原到 %1。</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>錄製期間錄製檔案被刪除，錄製內容無法還原：%1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>錄製期間錄製檔案在程式之外被清空或截斷，已沒有任何可播放的內容；未保留任何檔案。</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>錄製期間錄製檔案 %1 在程式之外被清空或截斷：此前寫入的內容已遺失，其餘可播放的部分已保留。</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>檔案 %1 在程式之外被清空或截斷：其 %3 中只剩 %2，因此不會播放、轉換或合併。</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>正在擷取到 %1 的音訊在程式之外被清空或截斷，因此未保留。</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>輪到它之前已停止。</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>翻譯過程中已停止。</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>批次翻譯已停止</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>所有專案均已翻譯</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>沒有專案被翻譯</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>部分專案未翻譯</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>已翻譯：</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 將為空：列應透過刪除標記刪除，而不是透過空白文字。</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow 傳回了 %1，它既不是列、列清單，也不是空值。</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>processRow 傳回的清單第 %1 項是 %2，不是列：該清單已被略過。</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>（該行共有 %1 個字元）</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>前 %1 列全部失敗，因此未再傳送其餘列。</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>在服務回答之前已停止。</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>服務傳送了 %n 則沒有可顯示內容的回答。</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>批次下載</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>刪除專案</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>重設專案</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>將專案移到群組</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>重新開始</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>程式結束時 %1 被中斷：%3 個專案中已完成 %2 個。</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>未完成：%1。</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>已移入群組「%1」。</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>無法播放這一列的聲音：無法讀取其音訊檔案。</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>無法播放這一列的聲音：這台電腦上沒有可用的聲音輸出。</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>時間平移把這一列移到了 0:00 之前，並在那裡截斷。</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>要用「%1」的設定取代其他所選專案的設定嗎？</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>媒體資料已損壞或格式無法讀取</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>媒體比預期提前結束</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>已安裝的 FFmpeg 無法處理此格式或編解碼器</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>媒體中沒有這樣的軌道</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>伺服器拒絕了該媒體或無法傳送</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg 因錯誤而停止；原始訊息見程式記錄</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>顯示的語言</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>沒有可錄音的聲音伺服器</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>正在等待，尚未準備（%1）：%2。一旦有空間，就會準備它們。</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>此資料夾已在監視中：%1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>此資料夾位於已在監視中的資料夾內：%1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>此資料夾包含已在監視中的資料夾：%1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>監視的資料夾 %1 已不在：它一回來就會重新監視。</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>監視的資料夾 %1 已回來，正在重新監視。</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>媒體 %1 在擷取音訊後已變更：正在重新擷取其音訊。</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>從 %1 擷取的音訊遺失或已損壞：正在從媒體重新擷取。</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>已是專案，未再次加入：%1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>在監視的資料夾中被重新命名，其專案隨之更新：%1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>未開始，並未等待執行（%1）：%2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>您輸入的內容尚未儲存</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>未儲存：%1。除非您捨棄，它會等候，一旦可以就會儲存。</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>未儲存：%1。現在結束會捨棄它；繼續等候，一旦可以就會儲存。</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>繼續等候</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>捨棄並結束</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon 無法讀取以下檔案，已將每個檔案原封不動地以新名稱保存在其旁邊：</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1（無法移開，已保持原樣）</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon 將以標準設定啟動；你的專案均已保留。</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>找不到 Quillon 的設定檔案，因此 Quillon 將以標準設定啟動；你的專案均已保留：%1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>這些設定上次由較新版本的 Quillon 使用（版本號 %1；目前為版本號 %2），此版本可能無法正確讀取其資料。未做任何變更。請重新啟動較新版本，或將設定檔案移開：%3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>無法將 Quillon 的設定儲存到 %1，因此現在所做的變更僅在 Quillon 結束前有效。</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>有些行朗讀所需的時間比其時長更長，因此之後的語音最多比對應的行晚 %1 秒開始。</translation>
    </message>
</context>
</TS>
