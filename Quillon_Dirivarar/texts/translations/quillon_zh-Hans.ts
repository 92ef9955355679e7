<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>无法写入说话人分离所需的 WAV 文件：</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>当前键盘焦点所在处无法执行此操作</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>项目列表保留在主窗口中：选择项目的标签页可将其移到单独的窗口</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>项目分组已在偏好设置中关闭</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>正在显示此标签页</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>未设置产品网页</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>删除“%1”？</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>模型下载完成</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>点按以测试一段简短演示，用时</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>多语言</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>系统错误，无法获取系统支持文件夹。</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>测试完成，总用时：</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>总转换时间</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>无法访问媒体文件。</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>提取媒体为 WAV 失败。</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>创建时间</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>请选择行。</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>请先选择处理模式（模型）。</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>项目必须先开始处理（转录），才能打开其编辑器。</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>已跳过部分词典条目：%1。匹配耗时过长或替换失败，相关行保持原样；其他条目已应用。</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>“%1”：%2 行</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>“%1”：1 行</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>此模式无法编译（%1），因此该条目不会替换任何内容。</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>正在应用词典…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>正在渲染模板…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>音频文件未提取。</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>正在初始化模型</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>预处理</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>未设置</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>音频声道</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>已复制</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>分段</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>字幕</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>说话人</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>字幕字号</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>正在载入媒体…</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>正在停止…</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>没有需要翻译的行。</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>未翻译：%1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>未翻译的行：%1。这些行保留原有文本。首个原因：%2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>未翻译的行：%1。这些行保留原有译文。首个原因：%2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>未翻译的行：%1。这些行仍未翻译。首个原因：%2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>未翻译的行：%1。原有译文的行保留译文（%2 行），其余仍未翻译。首个原因：%3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>批量开始</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>插件</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>需要屏幕录制权限</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>开始录制</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Whisper 框架未初始化。</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>字幕时间格式错误。</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>使用空格键快速播放或暂停。</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>请先在偏好设置中设置 Google 翻译 API 密钥。</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>请选择语言。</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>编辑器字幕</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>字幕样式</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>转录</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>麦克风</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>合并完成</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>自动滚动</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>录音需要麦克风权限，请在系统设置中允许。</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>正在合并…</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>填充</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>取消导出</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>导出已停止。</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>合并音频文件失败。</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>表格中没有选中的行。</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>导出所选行的媒体</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>将所选行的范围剪切为新的媒体片段。</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>在文件管理器中显示媒体文件</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>请先在偏好设置中设置 Microsoft Translator 订阅密钥和终结点。</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>字幕音频片段不存在：</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>下载所选音频片段</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>多语言</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>流项目没有已提取的音频文件。</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>无法访问项目。</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>为当前项目的字幕创建快照</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>快照名称</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>快照</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>行的开始时间与结束时间相差不足 1 毫秒。</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>所选行</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>JavaScript 处理器</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>已更改的行</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>微调</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>全部字幕</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>保存到文件</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>合并连续重复</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>将连续行中相同的字幕合并为一行。</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>已合并</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>没有需要合并的行。</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>在独立窗口与主窗口标签页之间切换</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>标签页</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>请先设置翻译引擎偏好设置。</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>重新转录</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>回填</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>将当前转录结果回填到源快照。</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>源快照为</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>批量导出</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>标准</translation>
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
        <translation>未勾选任何片段。请先勾选要保留的片段。</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>轨道</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>均衡</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>减少重复</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>请先输入 Deepgram API 密钥。</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>远程 Deepgram API</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>说话人分离</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>正在翻译</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>准确度</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>换行</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>全屏（或双击）</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>正在发送邮件…</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>字幕样式格式</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>批量修改时间</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>正在制作视频遮罩…</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>此项目创建后文件又变大了：项目只包含其中一部分。请重新添加该文件，以获得包含完整文件的项目。</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>项目不存在。</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>pyannote 结果替换完成</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>清除说话人</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>无法获取文件访问权限。</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>您似乎遇到了文件访问权限问题。请重新添加媒体文件，或在文件访问窗口中修复。</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>匹配的关键词</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>指令</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>混合语言</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>系统提示词</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM 运行中</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>主机无效。</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>对话增强</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>电影 / 动画</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>词典分组</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>请先安装语言模型。</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>在实时转录中，可以使用这个空快照开始转录的新部分，而无需停止录制。</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>允许在句子结束前进行部分翻译。译文会更早出现，但可能随句子的推进而变化。</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>将所选行以 SRT 格式导出到剪贴板。</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>按句末标点合并</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>根据句末标点自动合并：未结束句子的行会与其后的行连接。</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>复制 URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>批量选择流</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>请输入用于批量自动选择下载格式的前缀关键词（例如“mp4”或“720p”）。</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>删除此快照</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>所有行</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>按标点重新整理</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>部分</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>保存到</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>在小窗口中快速打开流项目</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>无法连接声音服务器（PulseAudio 或 PipeWire），因此无法录制麦克风。请为您的用户启动声音服务器，然后重试。</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>桌面的屏幕捕获服务拒绝共享屏幕，或者没有桌面门户响应。请在桌面询问时允许共享，或安装 xdg-desktop-portal 以及适用于您桌面的门户。</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>无法访问模型文件。</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>正在获取模型…</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>无法同时测试两个模型。请等待上一个测试完成。</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>无法同时下载两个模型。请等待当前下载完成。</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>文本模式内容</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>新建快照</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>自定义字体</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>该项目当前没有转录数据。请先进行转录。</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>请选择语音输入设备。</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>中日韩语言选项</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>项目备注：可在此临时记录有关此项目的信息。备注会自动保存。</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>如果原文或译文包含中文、日文或韩文字符，请开启此项，以便正确地为其换行和调整间距。</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>自动换行</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>无法从基于文本的项目（SRT 或 FCPXML）中提取音频文件。</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>会议</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>重新转录会自动将原始音频裁剪到所选范围，只转录该部分；新的行将替换所选的行。</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>章节</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>只需选中重复句子中的一处，重新转录其周围的范围，模型通常就能找回遗漏的语音。</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>如果实时转录时音频包含多种语言，请选择多语言模型，并将语言设为自动检测。</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>连字符自动修复</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>自动将以连字符开头的转录行拆分为每位说话人各一行。</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>正在批量对齐字幕，请稍候…</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>播放分段</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>迷你</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>拼写纠正</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>导出视频或 GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>启用 / 停用</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>项目备注</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>请先输入您想提供给 AI 的关键信息。</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>正在进行说话人分离…</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>工具</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>请先创建用于连接 LLM 服务的 API 端点。</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>结构化文本文件</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>启用词典</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>原文 + 译文</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>时间码</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>无法初始化 Ollama 客户端。</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>模型预设</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>最近</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>当前项目包含大量行。为录制的每个新部分创建新快照，可保持编辑器流畅。</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>检测</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>显示项目分组侧边栏（项目较多时推荐）。</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>全部项目</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>字体缩放</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>行距</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>浮动预览窗口</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>流</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>仅音频</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>实时转录</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>自定义模板</translation>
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
        <translation>在 macOS 26 及更高版本上，可以使用内置的设备端语音模型，无需下载。</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>知道了，不再显示此消息</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>语音合成</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>云端文件未下载。</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>导出到 Obsidian…</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>导出到 Obsidian（上次）</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>导出为音频 MP4…</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>导出为纯音频 MP4 视频文件，画面为纯黑，字幕为软字幕轨道。</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>导出为音频 MP4（上次）</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>更多换行</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>在状态栏的快速录制菜单中，可以选择只显示已标记的实时项目。</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>词典设置</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>模型管理</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>启用 Flash Attention 可以在支持的硬件上显著提升转录速度。</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>打开项目时，将默认编辑器设为大文本模式。</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>清除缩略图</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>原始视频分辨率</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>其工作方式是：先由语音活动检测器检查音频样本中是否有语音，只把有语音的部分发送给模型。这能减少静音部分的幻觉。</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>保存原始的逐词时间戳 JSON 文件。</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>导出逐词时间戳 JSON</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>你是一名英德翻译。请在英语和德语之间翻译给定的文本：英语译成德语，德语译成英语。只回复译文，不要附加说明或引号。</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>你是一名英韩翻译。请在英语和韩语之间翻译给定的文本：英语译成韩语，韩语译成英语。只回复译文，不要附加说明或引号。</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>你是一名英日翻译。请在英语和日语之间翻译给定的文本：英语译成日语，日语译成英语。只回复译文，不要附加说明或引号。</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>多语言翻译</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>下一条提示词的 AI 可见上下文：将随您的下一条提示词发送给 AI。</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>文件问题修复</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>以下文件已无法读取或写入。请为每一项重新指定其文件或文件夹。</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>文件读取权限通常会受到系统变化的影响：文件或文件夹被移动、重命名或删除，或其权限发生了变化。</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>请先修复所有文件权限。</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>监视文件夹中有新文件</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>WAV 自动导出文件夹</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>移除文件夹关联</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>请使用快捷键调整字号。</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>左侧文本字体</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>右侧文本字体</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>转录文本字体</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>译文字体</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>文件夹写入权限检查成功</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>文件夹没有写入权限</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>此文件夹中已存在与项目同名的文件</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>点击上方的项目名称即可编辑</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>进入全屏</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>浅色 / 深色主题切换</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>退出将中断正在运行的应用任务。</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>文件仍在写入：请先停止其录制。未做任何更改。</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>关闭将停止正在进行的录制。</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>立即开始录制。</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>录制太短，未包含任何声音；未保留文件。</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>退出将停止正在进行的录制。</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>将媒体重置为初始状态？</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>表情符号</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>表情符号（空格）</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>添加媒体</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>所选项目中没有等待中或已排队的项目。批量开始会将等待中的项目加入队列，并将已排队的项目移出队列。</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>在实时转录中录制需要屏幕录制权限。如果您刚刚允许，请重新启动 Quillon。</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>在所有项目中搜索字幕内容</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>显示版本更新说明、使用指南和帮助</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>添加媒体有多种方式：将文件或文件夹拖放到列表中、粘贴，或在此处选择。</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>添加 URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>添加 YouTube、Instagram、TikTok 等网站的视频 URL</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>这是第一次关闭主窗口：Quillon 会在状态栏中继续运行。您可以在偏好设置中更改此行为。</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>URL 项目的媒体尚未下载。</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>当前有 Whisper 模型正在预编译，请等待其完成。</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>您需要先在 Slack 工作区中添加一个 Incoming Webhook，然后将其 URL 粘贴到下方。</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>转录完成</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>Incoming Webhook URL</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>将媒体快速切成片段，然后快速导出或转录它们。</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>嵌入式预览</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>字幕编辑器</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>编辑处理结果的字幕行、时间和说话人。</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>嵌入视频播放器，随媒体预览字幕。</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>实时转录</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>录制麦克风或应用的音频，并实时转录。</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>启用 / 停用添加媒体时自动开始转录</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>监视文件夹中的媒体变化，并自动转录新文件</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>邮件测试</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>邮件设置成功！</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>检测到项目的新 pyannote 结果文件</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>项目的转录任务尚未开始：</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>无法获取 pyannote 结果内容：</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>项目尚未准备好替换 pyannote 说话人；将在转录完成时应用。</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>项目包含 pyannote 结果，说话人将自动替换。</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>支持使用 Python pyannote 工具进行说话人分离。</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>配置 Slack 通知后，每当项目完成，Quillon 都会向您的频道发送一条消息。</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>请先添加 LLM 连接。</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>下一个处理的项目名称。可以通过项目的优先级更改顺序。</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>请先在说话人分离设置页面中设置 pyannote WAV 导出目录。</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>请先在隐私设置中启用“允许错误报告”选项，以便发送您的反馈。</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>正在提交…</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>提交反馈</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>您可以用母语提供反馈。也可以留下电子邮件地址（可选），以便我们回复您。</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>按 Print Screen 截取相关屏幕，然后将图片上传到图床服务，并在此处粘贴其链接。</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>建议或问题描述</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>感谢您的反馈！</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>请不要重复提交相同的反馈。</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>问题</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>最近似乎发生过崩溃。如果问题再次出现，请描述当时您正在做什么。</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>未找到流窗口</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>此桌面不支持全局快捷键。</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>另一个应用程序已在使用 %1；请选择其他快捷键。</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>此按键无法用作全局快捷键。</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>另一个全局快捷键已在使用 %1。</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>支持</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>当前打开的窗口标签页数</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>切换侧边栏</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>请先在项目的语言设置中启用翻译功能。</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>仅已标记</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>多种转录引擎</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>支持 whisper.cpp、Parakeet、系统语音识别和 Deepgram。</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>下载最小的 Whisper 模型以快速上手。</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>跳过初始模型下载界面，直接进入主窗口。</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>试用演示</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL 已复制</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>录制任务已停止并自动保存。</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>项目完成</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>此项目的引擎 whisper.cpp 需要一个模型，但还没有下载任何模型。请在 偏好设置 › 模型 中下载。</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>确认删除转录项目</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>无法访问模型</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>已归档</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>此演示至少需要 Base 或更大的模型。请在模型偏好设置中下载一个。</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>此演示建议使用 Medium 或更大的模型以获得更好的效果。当前模型：</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>继续使用</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>项目当前状态无法开始。</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>合并报告</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>无法载入源字幕。您是否删除了源快照？</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>无法按静音将媒体音频切分为片段。</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>请先使用 AI 模型设置中的 QuickCut 切分媒体。</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>项目已完成</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>完成于</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>转录已开始</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>文件添加时间</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>电影</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>确定要删除所选分组吗？其中的所有项目都将变为未分组。</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>正在下载…</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>如果无法显示模型列表，请检查网络能否访问模型中心，或切换下载服务器。</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>每个本地 CoreML 模型首次使用时，可能需要额外时间为此设备编译；之后的运行会很快启动。</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>音频编码器</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>文本解码器</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>神经网络引擎</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>开启提示词预填充后，会将任务语言和任务类型的令牌强制写入解码器的提示词。</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>提示词预填充</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>开启缓存预填充后，解码器会尝试使用预先计算的键值缓存查找表来处理提示词令牌，而不是重新计算，从而加快解码。</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>缓存预填充</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>同时运行转录的工作线程数。</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>工作线程</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>控制解码循环的初始随机性。值越高，输出越多样；0 则总是选择可能性最大的令牌。</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>控制解码未通过质量检查时，解码器回退到更高温度的次数。</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>最大回退次数</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>检查输出是否过于重复时使用的令牌数（压缩检查）。</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>检查令牌</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>每次循环生成的最大令牌数。
降低此值可阻止失控的重复。</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>最大令牌</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>仅支持英语</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Parakeet 模式下不支持表格视图</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>英语，延迟 10 秒</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>采用 Token Duration Transducer 解码的 Parakeet TDT 0.6B 模型：快速而准确地转录英语和 25 种欧洲语言。</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>此字幕的开始时间比上一条字幕的结束时间晚 3 秒以上。</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>欧洲语言（25）</translation>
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
        <translation>已调优</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>移除末尾逗号</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>移除末尾句号</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>只有已下载的模型才会出现在转录模型选择器中。</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>无法将响应解析为 JSON 对象</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>转录失败</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>点击以开启或关闭实时转录的“更多换行”模式：</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>您可以在模板设置中创建名为“Obsidian”的模板，以自定义导出的笔记。</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>清除这些行的字幕</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>清除</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>删除这些行</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>当前为编辑模式</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>当前为查看模式</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>可以在此拆分、合并、修改所选字幕行的内容并重新调整时间。将指针悬停在控件上可查看提示。</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>快速备份成功</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>剪贴板中没有内容</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>剪贴板内容不是有效的 SRT 格式</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>粘贴 SRT 内容将替换当前字幕内容。当前字幕会保留一个快照。是否继续？</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>悬停以查看提示</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>剪贴板中的内容为 pyannote 格式。是否将其中的说话人分配给当前字幕？</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>每行字符数</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>建议先备份当前的字幕数据。</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>移除换行</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>请选择要重新转录的连续行范围。</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>请等待当前任务完成后再重新转录。</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>未找到包含多个说话人标记的行（例如“- 你好 - 您好”）。</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>选中一条或多条连续字幕后，可以在此编辑其文本和时间。</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>右键点击下方的标签面板，可选择要显示哪些面板。</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>未能检测到有效的时间码格式</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>粘贴内容</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>已擦除的字幕行</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>该行正处于编辑模式，点按以结束编辑。</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>清除所有编辑标记</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>标记该行。之后可以点击标记筛选器，只显示已标记的行。</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>设为可编辑</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>出于性能考虑，行默认是只读的；将所选行设为可编辑后即可修改其文本。</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>翻译所选行</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>清除字幕</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>清除译文</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>移除说话人</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>复制一份</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>此行是重复行</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>将所选行合并为一行</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>按换行拆分内容；每行文字生成一行，时间按文本长度分配。</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>这是拆分出的行。单击可清除标记。</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>这是合并后的行。单击可清除标记。</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>此行的部分词语已被词典替换。单击可清除标记。</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>清除标记</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>清除所选行的所有拆分、重复、警告及其他标记。</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>已标记为需要手动修正的行</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>已标记为被批量处理更改</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>微调功能可以在一个窗口中拆分、合并、修改所选行并重新调整时间。</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>由脚本添加</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>在所选行下方追加新行</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>撤销文本更改</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>使用默认文本框编辑文本时，可用此功能撤销所选行的更改。</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>回填字幕行</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>请输入 Webhook URL</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>脚本设置</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>此行标志着重复句子的开始</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>重复的句子</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>分享文本</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>导出视频，可选择将字幕烧录进画面或作为软字幕轨道嵌入，或导出为 GIF。</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>插入 / 移除章节</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>点击以筛选并只显示与此片段相关的字幕内容。</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>生成字幕缩略图</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>输入时搜索</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>在搜索框中输入时显示搜索结果</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>显示说话人</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>显示翻译控件</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>翻译偏好设置</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>左 / 右预览布局</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>上 / 下预览布局</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>编辑模式</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>现在所有字幕均可编辑；对于很长的项目，为了性能请关闭编辑模式。</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>当前：编辑模式。只需点按行的文本即可编辑。</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>快速定位到上次选中的行</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>查看模式：无法直接编辑字幕。点按以切换到编辑模式。</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>已找到</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>在预览上显示标记</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>在媒体预览滑块上显示标记</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>配置搜索与替换</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>重置关键词</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>重置搜索关键词和替换文本</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>查找重复</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Whisper AI 模型有时会把同一句话写很多遍；查找这些重复的句子。</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>自定义导出模板</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>已知问题：表格界面有时会保留过时的选择；可在此清除。</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>重复的句子</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>快速为当前编辑器的字幕创建快照</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>快速备份</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>说话人分离</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>在滑块下方显示波形</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>以“#”开头的关键词会在译文中搜索。</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>经常替换或搜索的词可以保存在搜索配置中，并从菜单中选取。</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>关键词支持“或”条件：在关键词中用“|”分隔各个词。</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>在编辑字幕文本时输入换行</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>导出 SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>导出 Final Cut Pro（30 FPS）</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>聚焦搜索框</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>将媒体预览切换为全屏</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>合并所选行</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>合并所选行（也支持单键 G）</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>拆分所选行（也支持单键 P）</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>微调所选的多行（也支持单键 T）</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>在拆分或微调窗口中快速提交（保存）</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>撤销或重做所选字幕的修改</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>删除当前所选行</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>将所选行设为可编辑</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>请先选择行再试</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>选择编辑器中的所有行</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>批量更新所有行的时间范围（平移或拉伸）</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>快速定位视频播放器：向后或向前跳 5 秒或 30 秒（配合 ⇧）</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>显示语音</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>移除重复行计数提示</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>跳到下一处重复的句子</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>用词典替换匹配的行</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>用词典替换所有行</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>更改播放速度</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>快速空白备份</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>可以将 SRT 文件拖放到此处，作为快照导入。</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>将剪贴板中的 SRT 作为快照</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>可以使用 GPT 优化 SRT 格式的结果，然后复制并在此导入为新快照。</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>点击以在小弹窗中显示所选行</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>只显示前 5 行</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>用剪贴板中的 SRT 替换行</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>由于大语言模型的文本长度限制，可以分批发送这些行，再将每次返回的 SRT 部分粘贴到此处以替换对应的行。</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>同步选中预览中正在播放的字幕</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>正在使用默认快照</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>自动打开 FCPXML</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>导出 FCPXML 文件后，直接在 Final Cut Pro 中打开。</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>预览器字幕字号</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>切换文本视图或表格视图</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>波形编辑器</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>载入波形数据失败</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>正在生成波形…</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>正在分析关键帧以查找场景边界…</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>正在生成缩略图</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>在波形中显示</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>在字幕行中显示</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>紧凑工具栏</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>将当前打开的标签页设为默认面板；之后所有项目都将以它打开。</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>将当前设为默认</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>导入 SRT 字幕</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>只显示字幕文本，隐藏时间码和标记</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>选中行后按下对应的数字键，即可快速应用该设置。</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>在此框中按回车只显示该说话人的行（清空搜索框即可重新看到所有行）；“替换”会在所有行中把左边的说话人改为右边的名称。快捷按钮的名称用此栏的第一个按钮设置。</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>设置常用的说话人名称以便快速选择，用“;”分隔。</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>筛选</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>重新生成</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>打开缩略图文件夹</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>显示缩略图编辑工具栏</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>说话人切换</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>为所有字幕行生成缩略图</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>使用此功能前，请先运行说话人分析（说话人分离），以确定说话人的切换位置。</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>导出 HTML 示例</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>生成缩略图后，可以在导出模板中通过每行的缩略图路径引用它们。</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>缩略图提取宽度</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>缩略图显示大小</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>缩略图位置</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL 免费版必须输入 API 密钥。</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL 自定义类型必须输入 API 密钥。</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL 本地类型必须输入主机地址。</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>正在运行队列中等待，当前运行的项目完成后将自动开始。</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>退出运行队列</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>开始运行 AI 转换处理</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>预处理媒体音频（媒体较大时需要一些时间）</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>预览转换结果或编辑字幕</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>已使用的 CoreML 模块</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>大型媒体文件需要一些时间来载入模型并处理，请稍候。</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>音频文件</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>保存提取的音频文件</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>备注已自动保存</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>处理总用时</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>语音片段状态</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>当前语音片段的转录进度</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>高优先级会先处理</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>正在上传音频</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>正在等待结果</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>只复制项目文件，不复制其转录结果</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>邮件发送失败</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>pyannote 脚本</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>复制所选项目的 Python pyannote 命令行</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>pyannote WAV</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>手动将项目 WAV 文件导出到 pyannote WAV 文件夹</translation>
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
        <translation>点击此图标可切换是否在该列中显示时间。</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>导入的视频包含字幕文件，已作为字幕任务提取。点击即可打开。</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>笔记</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>讲座</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>访谈</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName 是一个变量，会自动获取所录制应用窗口的标题。</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>正在进行 VAD 检测</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>文件超过 20 分钟。请切换到 VAD 模式，以减少长时间静音部分的幻觉。</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>项目转录开始后便无法更改此选项。</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>按住此图标并将所选行拖到分组侧边栏。</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>删除分组</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>编辑分组名称</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>没有项目分组</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>添加项目分组</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>显示全部项目</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>在列表中选择项目后，按住拖动图标并将其放到某个分组上，即可移入该分组。</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>可以在偏好设置窗口的“插件”中完全停用侧边栏功能。</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>双击分组名称可重命名</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>未分组</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>新建分组</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>显示分组预设</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>浮动</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>设置新实时转录项目的默认命名格式。</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>自动命名</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>使用项目中当前的语言翻译设置来翻译导入的字幕。</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>复制文件到剪贴板失败</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>文件已成功复制到剪贴板。</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>正在获取</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>启用 VAD（语音活动检测）模式</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>模型首次编译完成，用时：</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>剪切音频失败。</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>创建临时合并文件失败：</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>剪切项目音频</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>媒体信息</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>正在提取内嵌字幕…</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>生成缩略图失败。</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>生成 SRT 文件失败。</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>有一个导出任务尚未完成。请等待其完成。</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>正在导出…</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>未知编解码器：</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>插入章节失败。</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>长时间等待提示</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>首次使用 CoreML 模型时，需要较长时间（几分钟）为此设备编译。之后的运行会很快启动。</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>好的，我会等待</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>取消（可关闭 CoreML）</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>当前有下载任务正在运行，请等待其完成。</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>已下载的 CoreML 模型尚未编译，将在首次使用时编译。</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>CoreML 模块通常在模型首次使用时编译。</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>修复 CoreML 状态会将模型状态强制设为已编译。</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>CoreML 状态修复</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>设为已编译状态</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>修复失败，请移除已下载的模型并重新下载。</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>抑制开头静音</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>使用开头抑制可以避免文字在语音开始前出现。</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>已微调</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>抑制标点</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>在输出中抑制标点（以及其他非语音令牌）的生成。</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram 擅长英语转录，并支持说话人分离；其他语言由其 Whisper 档位支持。</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Deepgram API 转录功能会将音频上传到 Deepgram 服务；需要您自己的 API 密钥。</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>线程</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>如果希望转录时仍能流畅使用电脑，请减少线程数。</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>下载的文件大小不正确，请重试或切换下载服务器。</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>附加</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>请尝试在偏好设置中切换模型下载服务器。</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Whisper.cpp 附加选项</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>WhisperKit 附加选项</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>要获得最高的转录准确度，请使用 Large。</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>如何选择引擎</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>转录引擎</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>未配置目标语言。</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>不允许在主线程中运行翻译。</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>未选择任何行。是否翻译所有行？</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Apple 翻译错误</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>此处不支持将 Apple 翻译引擎用作快速翻译引擎；请选择其他引擎。</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>主机不能为空</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>请检查 AI 服务配置（主机、API 密钥和模型）。</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>消息为空</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>没有可选的回复</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>消息模板结果为空。</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>内容超过了用户输入的最大长度。</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>仍有未完成的 LLM 批量操作，请等待其完成。</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>返回的 SRT 行数与发送的字幕行数不一致：</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>返回的内容无法解析为有效的 SRT 文档。</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>这种情况下建议使用 SRT-C 模式，根据结果创建全新的字幕。</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>翻译行</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>你是一名英译韩翻译专家。请将用户发送的每一行译成韩语，保留原意和语气。只回复译文，每发送一行就回复一行。</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>每行调用一次 AI。请编辑提示词，指定您需要的目标语言。</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>摘要（文本模式）</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>请清晰、简洁地总结以下文本，保留要点、人名和数字。请使用文本本身的语言回复。</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>总结长文章的内容</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>摘要（表格视图）</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>请为给定文本写一份摘要，包括其主要话题、要点和结论。请使用文本本身的语言回复。</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>总结内容，结果将保存到项目备注中。</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>易读</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>请在合适的位置插入换行，以提高以下文本的可读性。不要更改、添加或删除任何词语。</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>提高大段文本的可读性。</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>你是一名英语语言专家。请纠正下面这一行中的拼写和语法错误，不要改变其含义。只回复纠正后的这一行。</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>让 AI 只返回纠正后的行，可以避免拼写修正之外的任何改动。</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>句子重新整理（SRT）</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>你是一名字幕编辑助手。请检查以下 SRT 字幕并重新整理，使每条字幕包含完整的句子或自然的短语，并相应调整时间码。只回复有效的 SRT。</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>以 SRT 格式发送全部字幕内容，让 AI 重新整理句子；将根据结果创建新快照。</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>一次翻译多行（SRT）</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>我会提供标准 SRT 格式的字幕内容。请将每条字幕的文本译成韩语，保持编号、时间码和字幕条数不变。只回复有效的 SRT。</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>以 SRT 格式发送所选字幕行，让 AI 结合上下文翻译；译文会逐行写回。</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>说话人分离（SRT）</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>请阅读以下 SRT 格式的字幕文本，并根据上下文识别说话人。在每条字幕的文本开头加上说话人姓名和冒号，保持编号和时间码不变。只回复有效的 SRT。</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>以 SRT 格式发送内容，让 AI 根据对话上下文自动分配说话人。</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>翻译（文本模式）</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>翻译文本并填入右侧面板。</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>你是一名英译日翻译专家。请将以下文本译成日语，保留其段落结构。只回复译文。</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>用户输入示例</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>这是从视频转录中导出的一段类似字幕的文本。请按照下方用户的要求处理。</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>运行此角色前，可以手动输入要处理的文本，例如关键词、名称或额外的指令。</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>初始化 AI 配置失败</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>设备不符合条件</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence 未启用</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>模型未就绪</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>未知原因</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>录制屏幕和应用音频需要屏幕录制权限。是否打开系统设置进行授权？</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>好，前往设置</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>无法获取屏幕可用内容。请检查屏幕录制权限。</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>无法添加音频写入器</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>无法开始写入 AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>编辑模式下不支持录制；已关闭编辑模式。</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Deepgram 余额</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>无法获取 Deepgram 项目，请检查您的 API 密钥。</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Deepgram 流式转录必须先设置 Deepgram API 密钥。</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>无法添加视频写入器</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>选择要录制的应用主窗口</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>如果应用有多个窗口，请选择一个应用窗口：</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>刷新应用的可用窗口</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>录制屏幕时请选择屏幕。</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>请先使用设置按钮激活 OpenAI Realtime API。</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>实时服务的上次测试失败：%1
请在现在打开的测试窗口中检查其地址和密钥，并在那里连接一次，然后重新开始。</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>流正在停止，请稍候</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>处理</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>所有应用</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>该应用未运行，点击以启动</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>无法启动程序：%1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>未找到麦克风输入设备。</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>无法设置麦克风单元</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>无法初始化转换器</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>请在编辑器中选择一行进行测试。</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>请选择通知类型。</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>请先输入要测试的关键词。</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>没有匹配的关键词</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>请输入收件地址</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>模型初始化失败</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>OpenAI Realtime API 测试</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>连接成功，现在可以聊天了</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>当前服务器</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>将当前系统提示词替换为默认提示词？</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>当前的 OpenAI Realtime API 为预览版，可能随时变更；按发送和接收的音频计费。</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>发送文本</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>发送语音音频示例 A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>发送语音音频示例 B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>静音检测</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>请先选择要监视的文件夹。</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>格式示例</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>将 pyannote 结果粘贴到下方文本框，然后应用以分配说话人。</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>放好 pyannote.py 后，编辑该文件并设置您的 Hugging Face 访问令牌。</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>为每个项目启用自动导出 WAV 后，脚本将结果写入文件夹时会被自动读取。</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>在文件夹中手动执行以下命令</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>项目列表的右键菜单也支持为所选项目导出 WAV 文件并复制此命令。</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>说话人</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>将 pyannote.py 脚本下载到文件夹</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>pyannote 需要特定的音频格式（16 kHz 单声道 WAV）；Quillon 会将其导出到下方文件夹。</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>WAV 自动导出文件夹</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>pyannote 集成指南</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio 是用 Python 编写的说话人分离工具包；它能检测谁在何时说话。</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>首次使用需要几个步骤，耗时几分钟。</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>WAV 导出策略</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>每个项目</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>按需选择：如果只有部分项目需要说话人，请选择手动，并从项目列表的右键菜单中导出。</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>可以从命令行输出中复制 pyannote 的结果，粘贴到编辑器中以分配说话人。</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>阈值越低越接近完全静音，因为只有更安静的部分才算作静音；嘈杂的录音请调高。</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>检测时，静音持续多久才算作静音。</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>识别完成。请使用说话人批量重命名为他们设置真实姓名。</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>降噪</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>波形可拖动</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>根据波形中的语音，自动对齐字幕的最佳开始和结束位置。</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>是否根据波形自动估算每条字幕的开始和结束时间？请先备份；所有行的时间都会改变。</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>按波形对齐</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>不属于字幕区域</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>自动批量对齐完成</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>延伸到上一条</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>延伸到下一条</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>场景切换检测</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>前进 0.1 秒</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>后退 0.1 秒</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>阈值越高，只有画面的显著变化才会被检测为场景切换。</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>自动对齐</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>没有可检测的背景噪声基线，已跳过处理。</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>移除背景音频能量</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>如果视频中有持续的背景音乐，其能量会掩盖波形中的语音；移除后可以更清楚地看到语音。</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>重新载入波形数据</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>恢复原始音频能量数据</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>点击波形上的字幕块即可选中；拖动其边缘可更改开始和结束时间。</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>使用快捷键在字幕块之间切换：⌥← 和 ⌥→。</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>使用快捷键切换波形的缩放级别：− 和 =。</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>如果音频中有持续的背景噪声，可以移除背景音频能量，以便更清楚地看到语音。</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>调整鼠标滚轮的水平滚动速度</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>水平滚动</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>测试结果</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>导出模板配置</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>multiple 标签必须带一个数字参数调用。</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>媒体时长（毫秒）</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>媒体时长（秒）</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>生成 32 个随机字符</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>变量</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>函数</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>字幕对象“st”必须放在遍历字幕的循环内。</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>译文</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>范围开始（毫秒）</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>范围开始（秒）</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>范围结束（毫秒），或以秒（t1s）及带小数的秒（t1ss）表示</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>范围时长（毫秒）；tds 为秒（&gt;=0），tds1 为秒（&gt;=1），tdss 为带小数的秒</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>从 0 开始的序号，或从 1 开始（idx1）</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>右键菜单名称</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>测试导出到文件</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>保存模板</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>保存完成</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>当前标签页将显示模板的测试结果</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>msFormat 参数必须是类似“%02d:%02d:%02d,%03d”的字符串。</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>将毫秒格式化为自定义字符串：时、分、秒和毫秒（msFormat2 为帧）。</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a 必须用 &quot;&quot; 括起来，表示按给定的分组长度生成大写 / 小写字母和数字。</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>测试导出到剪贴板</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>这只是演示；并不表示脚本总是在所选行上运行。</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>视频帧率</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>载入示例将替换当前模板文本。是否继续？</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>好，载入示例</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>使用 URL 安全编码字符串，用于转义网址中的文本</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>某些模板的值会用双引号括起来（CSV、JSON、XML）；请转义文本，使引号和特殊字符保持有效。</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>示例</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>批量行处理器</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>载入示例将替换当前脚本文本。是否继续？</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>除当前字幕外，批量处理器至少还需要一个快照；请先创建快照。</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>是否使用当前这段 JavaScript 处理字幕行？</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>回调函数</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>将每条字幕行完整地逐一发送给此函数</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>所有行处理完成后，调用此函数一次</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>字幕时间范围的开始 / 结束</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>转录行内容字符串</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>将备注写回字幕编辑器的备注列</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>字幕词语字符串数组</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>字幕句子字符串数组</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>设为 true 时，会在该行显示需要修正的标记</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>设为 true 时，会在该行显示已更改的标记</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>默认包含 lodash.js 库；详情请访问 lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>脚本处理是一项插件功能；请在偏好设置 &gt; 插件中开启。</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>运行脚本会更改字幕。请先创建快照（“快照”按钮）：运行需要一个可以返回的快照。</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>新增的行</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>显示 / 隐藏脚本编辑器提示</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>导出到 FCPXML 模板需要知道帧率；使用前请检查模板的 fps。</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>所选字幕</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>按长度换行</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>添加行号</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>先修剪</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>标记含关键词的行</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>替换字符串以修正句子，未提供替换内容时则删除</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>处理真实数据</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>真正处理编辑器中当前的字幕行；会先创建快照。</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>按自然语言拆分</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>所有处理器均可调用的通用库函数</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>菜单名称</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>保存测试结果</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>JavaScript 处理器结果</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>字幕首字母大写</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>通过 HTTP 连接其他 LLM 服务</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>删除音效行</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>删除行</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>替换特殊字符串</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>将换行替换为 
，用于单行格式的换行转义</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>除以 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1：向下取整，0：向上取整，&gt;0：保留该位数的小数</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>范围开始（带小数的秒）</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>标签用 {% 关键词 %} 括起来</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>使用最后一段 SRT 的结束时间作为时长</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>按给定帧率将帧数转换为时间范围</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>在 processFinish 函数之前，以所有行调用</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>在标点后合并行</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 为译文内容；textWithTranslate 为以换行连接的原文和译文。</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>仅译文</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>原文 + 译文</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>默认文件名</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>自定义默认导出文件名</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>如果留空，默认使用项目名称，例如</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>如果菜单名称为空，则不会出现在导出菜单中。</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>仅支持通过内置模板导出 PDF 和 DOCX 格式的文件。</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>请先生成缩略图，再创建缩略图页面。</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>作为译文</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>快速添加</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>正则表达式</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>替换为</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>应用词典前，请使用快照功能备份转录结果，以便比较或恢复。</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>默认分组不能更改名称</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>设置当前分组名称</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>从 TSV 文件导入词典到当前词典分组（也接受 CSV 文件）。</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>将当前筛选的词典导出为 TSV 文件。如只想导出部分条目，请选中它们并使用右键菜单。</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>添加行</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>搜索词典</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>使用词典替换关键词</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>仅全词匹配</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>每次替换成功后，该行会显示一个书签标记；点击即可查看替换了什么。</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>英语替换应选择全词选项，以免替换较长单词中的一部分。</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>词典分组可以自定义名称：先切换到该分组，再在分组菜单中选择重命名。</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>调用方式</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>在项目的自动化模式中启用自动翻译，翻译词典会应用到每一条翻译的行。</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>在项目的自动化模式中启用词典功能，词典会应用到每一条转录的行。</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>转录完成后，可在字幕编辑器的右键菜单中或通过快捷键 ⌘Y 使用词典功能。</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>转录文本纠正</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>如果转录经常误识别某些词，请将它们及其正确写法添加到词典中。</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>剧集中经常出现的角色名、技能名或地名很适合作为词典条目。</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>用作翻译词典</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>常用的翻译可以作为译文添加到词典中；匹配的行无需调用翻译引擎即可获得译文。</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>在编辑器中选择行并选择“快速添加”，即可快速将译文添加到词典。</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>导出所选</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>将所选行移动到</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>可以询问 ChatGPT 如何编写所需的替换正则表达式。</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>使用 ⌘Y 对所选行应用默认词典，使用 ⌘⇧Y 对所有行应用。</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>词典编辑器的右键菜单为所选条目提供复制、导出和移动命令。</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>导入与导出</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>可以使用导入和导出功能备份词典或分享词典。</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>可以用导出的 TSV 文件在电子表格中编辑词典条目，然后再次导入。</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>在电子表格中编辑时，只需填写关键词和替换列；其他列可以留空。</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>将当前所选行快速添加到词典</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>显示译文</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>在已标记的字幕中搜索</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>关键词</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>清除关键词历史</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>搜索关键词历史</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>在编辑器中打开</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>下载音频片段</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>选择多行时，音频片段会合并为一个文件。</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>搜索配置</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>配置常用的搜索和替换关键词，每行一个。</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>查找格式：xxxx|yyyy；替换格式：xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>关键词“或”条件规则：用“|”分隔各个词。</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>仅当前所选分组</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>媒体剪切</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>导出前可以微调每个片段的剪切范围。</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>范围格式错误，请检查开始和结束时间。</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>正在初始化媒体…</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>正在生成音频波形</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>正在提取媒体音频</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>您尚未设置输出文件夹。请先选择一个。</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>打开输出文件夹</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>显示 QuickCut 手动选项</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>请先设置 QuickCut 输出文件夹。</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>最后一个剪切点是位于媒体末尾的虚拟点，无法更改。</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>打开要处理的媒体文件</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>在文件管理器中显示源媒体</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>在当前位置插入剪切点</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>在分段边缘之间切换</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>在输出文件夹中打开此媒体的文件夹</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>项目已有处理过的片段，其剪切点无法更改。</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>将片段配置保存到项目；如果再次转录该项目，只使用勾选的片段。</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>保存片段策略</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>未勾选的片段在导出或转录时会被忽略。</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>全部勾选</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>全部取消勾选</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>立即导出片段</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>立即导出片段音频</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>立即将片段发送去转录</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>在当前帧剪切</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>释放所选片段</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>选中或取消选中当前帧</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>将所选剪切点移到当前位置</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>快速切换波形缩放级别 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>切换波形缩放级别</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>按缩放级别重绘波形</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>移动 0.1 秒</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>移动 5 秒</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>将所选剪切点移动 0.1 秒或 5 秒</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>跳到上一个或下一个分段</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>撤销剪切点更改</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>重做剪切点更改</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>删除所选剪切点</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>切换片段</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>切换是否勾选</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>播放或停止媒体播放器</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>打开新的媒体文件</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>通过静音检测面板自动剪切</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>擦除所有剪切点</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>显示此键盘帮助信息</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>可以拖动旗标来移动剪切点</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>视频编解码器</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>音频编解码器</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>采样率</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>清除所有剪切点</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>使用当前缩放级别重绘波形</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>条纹样式</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>波形</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>QuickCut 使用说明</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>请先设置输出文件夹。</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>所有切分出的媒体文件都会保存到输出文件夹。</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>人声和背景声的分段通过静音检测找出；请按需调整剪切点。</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>取消勾选欢迎页选项后，下次将直接打开媒体文件选择器。</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>请新建一个文件夹作为输出文件夹。</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>如果希望 QuickCut 功能更强大，请通过电子邮件将您的想法发送给我们。</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>录制长时间音频时，QuickCut 会在静音处将其切成片段。</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>不需要的分段片段可以取消勾选并跳过。</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>它也可以用来快速剪出视频的关键部分。</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>显示欢迎页</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>直接弹出媒体文件选择器</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>输出片段</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>只输出剪切后勾选的片段</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>输出片段并合并</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>输出勾选的片段，然后合并为一个文件</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>将勾选的发送去转录</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>将勾选的片段剪切为媒体片段文件，并作为新项目添加</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>按片段策略发送给 Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>将完整媒体连同片段策略作为一个项目发送给 Whisper</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>无法在输出文件夹中创建媒体的文件夹</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>通过 VAD 自动剪切分段</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>当前状态下无法编辑视频剪切点。</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>视频导出</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>外框</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>导出短片测试</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>完整时长</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>字幕可以显示在视频顶部、译文在底部，也可以反过来。</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>上 / 下</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>使用上 / 下布局时，请选择同时显示原文和译文的布局。</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>是否替换当前的 ASS 格式文本？</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>SRT 样式格式错误</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>此样式行的字段太少，无法在此编辑；已保持原样。请在文本框中修正（需要 MarginV 及之前的字段）。</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>中日韩每行最大字符数</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>在中日韩语言（中文、日文、韩文）中使用 ASS 字幕时，不会在空格处换行；请设置每行最大字符数，以便拆分长行。</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>烧录包含中日韩字符的 SRT 字幕时，请选择包含这些字符的字体，否则它们会显示为方框。</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>嵌入文件</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>硬字幕</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>对于嵌入的字幕文件，需要使用支持字幕轨道的媒体播放器（例如 VLC 或 IINA）并开启该轨道。</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>如果项目有章节列表，则将章节信息嵌入输出视频。</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>不含字幕</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>高级模式</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>字体样式</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>边框样式</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>描边 + 阴影</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>不透明背景框</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>描边</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>主颜色</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>垂直边距</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>使用 ASS 格式烧录字幕时，最终的字体、颜色和位置取决于 ASS 样式；请通过样式按钮编辑。</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>这是播放器字幕轨道菜单中显示的语言名称。</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>SRT 字幕的样式由播放器控制；如需完全控制字体和颜色，请使用 ASS。</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>调整视频的音量，可增大或减小；1.0 保持原始音量。</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>字体缩放是视频预览器的参数，用于按视频尺寸缩放字幕字体。</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>从下载队列中移除</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>暂停下载文件</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>无法获取播放列表 ID</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>自动选择前缀</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>为播放列表中的每个视频，根据此前缀关键词自动选择对应格式（例如“mp4”或“720p”）。</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>下载所选</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>获取</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>提取音频</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>复制标题</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>复制元数据</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>展开 / 收起</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>视频简介最多只显示几行；展开即可阅读全文。</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>打开 URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>快速翻译设置</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>播放列表查看器</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>不同的项目分组可以配置各自的一级下载文件夹。</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>创建快照</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>合并重复</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>开始时发送邮件</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>项目开始转录时也发送邮件</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>文件夹监视</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>监视文件夹中的新文件，然后自动创建项目并转录。</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>监视一个同步文件夹，以添加来自其他设备的文件，例如手机上的语音备忘录。</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>结合自动化功能，在转录完成后通过邮件发送结果。</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>添加文件时将显示通知。</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>自动检测同一句话被重复多次的情况（模型幻觉），并重新转录该范围。</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>如果自动重新转录任务被中断，可以在编辑器中重新运行。</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>可以监视一个 Obsidian 目录，并使用预定义的模板将转录内容以笔记形式导出回该目录。</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>添加新的监视文件夹</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>预设输出</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>文件位置</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>导出的文件会生成在媒体文件所在的位置，并使用相同的名称。</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>转录完成后，应用会按顺序自动运行此处开启的步骤。</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>请输入目标电子邮件地址；多个地址用“,”分隔。</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>可以根据需要修改相应的提示词，但请保留其输出格式，以便使用结果。</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>复制提取的音频</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>将用于转录的音频文件复制到导出文件夹。</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>关于自动化</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>仍有正在进行的 TTS 任务，请稍后再试。</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>根据所选行生成语音文件。目前英语语音效果最好；生成的语音可以替换项目的音频。</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>语音生成模型（Kokoro）尚未下载。请先在模型偏好设置中下载。</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>将所选字幕合成为一个连续的语音文件。</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>将音频分段与原字幕时间对齐，并用静音填充每一段。</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>先使用填充策略生成语音，再用它替换媒体文件的音频。</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>简单</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>正在修剪…</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>替换媒体文件中的音频失败</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>修剪媒体文件失败</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>替换修剪后媒体文件中的音频失败</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>快照名称不能为空</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>当前使用</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>编辑快照名称</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>编辑完成</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>将 SRT 导入为快照</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>快照创建自</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>创建空快照</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>创建一个空快照，并在其中重新开始实时项目的转录。</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>延长毫秒</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>重新整理完成</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>通常指将一个分段的文本重新整理为每行一句。</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>在字幕编辑器中章节开始的那一行上使用右键菜单，即可插入或移除章节。</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>添加示例章节</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>点击下方按钮，试着添加一个随机的章节列表。</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>自动保存模式</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>选中单行时，输入的更改会自动保存。</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>带译文的分段</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>转录文本</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>分段（倒序）</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>以下是文本模式当前使用的渲染模板。</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>确认后将用转录内容覆盖当前文本。是否继续？</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>自定义文本模式模板</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>默认文本模式</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>更改音频声道</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>字幕延迟</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>无延迟</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>隐藏说话人名称</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>ASS 字幕格式可以方便地用各自的样式显示原文和译文。</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>为纯音频项目添加纯黑视频背景，以便在其上预览字幕。</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>此选项控制预览器使用的字幕格式：SRT 遵循播放器的默认设置，ASS 使用此处设置的样式。</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>自定义布局</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>原文在译文上方</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>译文在原文上方</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>大多数情况下推荐译文在原文上方的布局，因为观众会先读译文。</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>行距只影响视频预览器中的显示，不影响导出的文件。</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>在单独的浮动窗口中显示视频预览</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>最大窗口尺寸（双击）</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>退出浮动窗口</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>迷你预览</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>如果想全屏预览，只需双击视频。</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>本地主机类型：以 JSON POST 方式发送到主机，例如：</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>免费 DeepL API 密钥</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>可以在 DeepL 网站上获取免费的 DeepL API 密钥；每月最多翻译 500,000 个字符。</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>API 并发数</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>间隔</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>更多线程可以提高速度，但免费 API 可能会拒绝过多的同时请求。</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>测试 DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>响应结果为空</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>测试完成</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>隐藏源行时，只会隐藏编辑器中的该列；文本仍会保留。</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>翻译为</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>免费</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>更多线程可以加快翻译速度，但可能触及服务的速率限制。</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>测试 Google 翻译</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>测试 Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>终结点</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>订阅密钥</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>订阅区域</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>筛选未翻译或已翻译的行</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>更改视频预览字幕的顺序：译文在前或原文在前</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>付费</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>付费 DeepL API 密钥</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>翻译使用说明可在在线帮助中找到：</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>没有最近的项目</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>最近的项目没有转录行</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>模板渲染结果为空</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>代码片段</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>完整字幕</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>你是一名英韩翻译。请将用户的这一行译成韩语。只回复译文。</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>你是一名英译韩翻译专家。请将以下每一行译成韩语，并按相同顺序为每一行恰好回复一行译文：</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>需要翻译的内容：</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>ChatGPT 官方主机，使用默认的 OpenAI 服务时无需填写。</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>如果您的 LLM 服务不需要密钥，可以留空。</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>可以留空；它会显示在字幕编辑器的引擎选择器中。</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>较高的值（如 0.8）会使输出更随机，较低的值（如 0.2）会使输出更集中、更确定。</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>批量发送请求之间的间隔时间（秒）</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>将 LLM 服务的响应内容保存到此列</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>指令渲染</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>请根据服务提供商的文档填写正确的模型名称。</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>使用翻译 API 时，优先检查翻译词典；匹配的行采用词典中的译文。</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>请将 macOS 系统升级到 15.0 或更高版本。</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>不支持翻译</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>支持翻译，但尚未安装</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>翻译已安装</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>安装翻译</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>源语言</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>目标语言</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>测试文本</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>测试 Apple 翻译</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>每写入一行转录就立即翻译。</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>翻译字段</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>建议使用 Apple 内置的多语言翻译，它在设备上运行，无需密钥。</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>互换原文 / 译文</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>部分兼容 ChatGPT API 的 AI 服务商，其主机没有 /v1 路径；开启此项可将其移除。</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>示例提供了常用服务的基本连接参数；之后请填入您自己的密钥。</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>再次允许</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>根据您所选的 GPT 翻译引擎设置，此项目窗口的指令只发送一次。</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>指令只发送一次</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>每次打开项目窗口时，指令只随第一个请求发送，可以节省令牌。</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>大多数情况下无需启用此选项。它适用于在请求之间保留对话上下文的服务。</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>使用大语言模型（LLM）翻译时，指令会告诉模型其角色和目标语言；指令会作为模板渲染。</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>原文字段</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>如需从回复中移除思考相关的内容（例如包在 &lt;think&gt; 标签中的部分），也请开启此项。</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>如果使用本地 Ollama 模型，其名称必须以模型系列开头，例如“llama3.3”。</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>翻译表格的所有行</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>翻译表格的所选行</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>翻译自</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>性能更快，支持双向翻译。</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>翻译设置</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>翻译引擎</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>停用翻译</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>快速翻译设置独立于项目的翻译设置。</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>LLM 聊天</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>输入框大小</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>最大发送令牌数</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>导出角色</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>编辑当前角色详情</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>GitHub 上的 LLM 配置指南：</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>LLM 连接</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>AI 角色可从字幕编辑器的操作中针对所选行或整个项目调用。</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>例如：总结所选行的内容</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>聊天测试</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>在弹窗中显示结果</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>以文本模式模板，将文本模式下的全部内容作为信息发送给 AI。</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>文本模式摘要</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>在文本模式下将 AI 结果保存到译文文本框。</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>大多数情况下无需修改模板内容；通常指令就足够了。</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>设置操作列表所用的 AI 配置；角色会使用此连接和模型运行。</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>在普通编辑器中打开此项目</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>导入的模板（例如多语言翻译模板）可以在指令中根据您的语言进行调整。</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>如果打开的项目没有分配说话人，可以写入示例说话人来试用模板。</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>如果您已微调过该模板，请点击此锁以防止其被替换。</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>从文件导入</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>重新整理文本模式内容</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>总结表格视图内容</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>翻译表格行</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>翻译文本视图内容</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>编辑源转录文本会自动更改行；请先创建快照。</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>写入示例说话人</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>如果在指令中指定 AI 返回 SRT，结果就可以写回到行中。</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>SRT 与 SRT1 的区别在于结果替换的是原文（SRT）还是译文（SRT1）。</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>追加到项目备注</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>启用后，该操作会出现在检查器的操作列表中。</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>如果 SRT 文件中每个分段都以“说话人：”这样的格式开头，将从中获取说话人。</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>将根据返回的 SRT 创建一条全新的字幕，作为新快照。</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>所有行逐行</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>所有行作为 SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>所选行逐行</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>所选行作为 SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>句子重新整理</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>一次翻译多行</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>上下文感知的说话人分离</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>此模板的关键参数已锁定。如需更改，请先复制该角色。</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>将结果保存到项目备注</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>用户输入</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>支持兼容 ChatGPT 协议的 AI 服务、Ollama 和设备端模型。</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>结果将显示在弹出窗口中</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>使用当前配置测试</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>LLM 模式下每个请求没有令牌限制，内容会整体发送；较长的项目可能超出模型的上下文长度。</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>原型</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>设置音频捕获的系统权限</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>多个关键词用“;”分隔。</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>缩小录屏尺寸，以节省磁盘空间和 CPU。</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>出于性能考虑，预览以较低帧率显示。</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>高质量需要更多磁盘空间</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>正在连接 Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>可以通过连续互通功能将 iPhone 用作录音设备来采集音频。</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>锁定宽度</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>在窄窗口中使用时，锁定属性面板的当前宽度。</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>要采集系统音频（例如会议应用的音频），需要屏幕录制权限。</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>访问麦克风输入需要 macOS 授权；请在隐私设置中允许。</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>默认麦克风</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>仅应用音频使用另一种系统权限来采集应用的音频，无需录制屏幕。</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>同时转录应用音频和本地麦克风音频。</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>录制屏幕时，隐藏光标和点击动作。</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>隐藏光标</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>实时转录引擎</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>录制屏幕</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>监视关键词</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>没有 OpenGL 无法显示视频。</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>视频质量</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>要监视的文本来源</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>测试监视</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>转录</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>测试此功能前，请先进入项目的完整实时转录编辑器。</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>设置关键词后，在当前编辑器中选择一行，测试其是否匹配。</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>关于麦克风输入</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>关于仅音频模式</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>此项目原先指定用于录制的应用不可用：</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>隐藏窗口阴影</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>置顶</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>将所选音频（2 个及以上）合并为一个文件</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>删除文件</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>让流项目窗口始终位于其他窗口之上</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>正在录制</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>获取音频文件时长出错</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>切换到小窗口</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>只录制音频，关闭转录</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>显示 / 隐藏流选项侧边栏</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>浮动窗口</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>透明度百分比</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>仅显示译文</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>自定义背景</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>译文颜色</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>要合并的文件必须全部是视频或全部是音频。</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>最新转录的文本显示在顶部</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>译文字号</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>柔和米色</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>金色之夜（深色）</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>暗影微光（深色）</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>打字机</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>水下（深色）</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>打字机（深色）</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>暗夜优雅</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>夜色简约</translation>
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
        <translation>粉彩和谐</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>温和优雅</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>柔和简约</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>淡雅简约</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>无法打开当前状态文件</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>转换为项目</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>查看文本</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>如果想自定义导出的文本格式，请编辑项目的文本模式模板。</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>查看字幕</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>自动滚动到顶部</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>默认情况下视图会自动滚动并将最新一行居中；开启此项可将最新一行保持在顶部。</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>当前窗口处于焦点时，可以按空格键暂停或恢复自动滚动。</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>自动滚动当前已停用，点击以重新启用</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>临时停靠在菜单栏，并在那里显示最新一行。</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>CoreML 模块提示</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>首次编译</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>如果已下载，则移除已下载的模型文件</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>CoreML 模块</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>启用 Whisper 内置的英语翻译</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>提示词是可以提供给模型的额外参数：转录应遵循的词语、名称和风格。</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>修复</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>如果遇到编译问题，请点击“修复”以重置 CoreML 状态。</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>束搜索宽度</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>如果您自己训练或微调了 Whisper 模型，请在此添加其文件。</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>筛选 / 重新载入</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>在对话场景中，可以尝试设置类似下面的提示词，让每位说话人的台词以连字符开头：</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>如果发现输出是繁体中文，可以像这样设置一段简体中文的提示词：</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>在提示词中列出 Zerthimon、Vlaakith 和 Mordenkainen 等 NPC 名称，让模型拼写正确：</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Whisper 模型参数：最大上下文</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Whisper 模型参数：束搜索宽度</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Whisper 模型参数：熵阈值</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Whisper 模型参数：温度</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>常见的转录错误，例如人名、地名和术语，可以用词典修正。</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>转录为英语</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>此功能利用 Whisper 模型的内置能力，在转录的同时将语音翻译为英语。</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>来自 Hugging Face 的社区微调 Whisper 模型，适用于特定语言或领域。</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>大多数项目推荐使用标准模型。</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>显示检测到的语言</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>使用 whisper.cpp 引擎并自动检测语言时，显示每一行检测到的语言。</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>熵</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>语言设置</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>启用翻译</translation>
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
        <translation>播放已预处理（降噪或已选轨道）的音频文件。</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>转录前，音频会转换为 16 kHz 单声道 WAV；预处理还可以降噪，或选择并合并轨道。</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>关于预处理</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>合并轨道</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>启用第二语言</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>只支持同时包含英语和所选语言的语音。</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>为获得更可靠的结果和更好的性能，建议明确选择所说的语言。</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>请注意：不要对纯英语模型启用自动语言检测。</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>大模型用于实时转录可能占用大量资源；如果字幕滞后，请选择 Small 或 Base 模型。</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>实时转录时，建议明确选择语言，而不是自动检测。</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>正在检测</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>立即检测</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>此选项与自动模式的区别：此选项在转录前检测一次语言，自动模式则对每个片段都检测。</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>多语言</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>当音频包含多种语言时，建议将此选项与多语言模型一起使用。</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>当音频内容包含多种语言时，每一行都会以所说的语言转录。</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>选择流式模型</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>选择流式语言</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>自动检测语言</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>语言切换时换行</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>使用 whisper.cpp 或 Apple 实时转录并自动识别语言时，在语言切换时另起一行。</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>未解码</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>请输入一个数字。</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>束搜索宽度为 -1 表示贪婪解码，否则至少为 1。</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>上下文为 0 个或更多令牌。</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>GPU 加速</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>对于 Apple 芯片设备，建议启用 GPU 加速；速度会快很多。</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>如果发现输出是简体中文，可以像这样设置一段繁体中文的提示词：</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>启用 VAD 可以在大多数带有长时间静音或背景噪声的录音中减少模型幻觉。</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>这是一项旧功能。从 v1.1 开始，whisper.cpp 会自行通过语音活动检测切分音频。</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Whisper AI 参数模板：默认参数适合大多数项目；其他模板会针对各自用途调整解码。</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>断行</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>新分段</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>不换行</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>BBC 字幕格式：每行限制为 37 个字符。</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>设置字幕行的最大字符数；更长的行按换行模式换行。</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>个字符</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>换行功能不适用于中日韩字符</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>保存为新预设</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>将当前面板设置保存为预设，以便快速应用到其他项目。</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>预设名称</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>将预设应用到项目</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>将当前项目的模型设置保存为预设以便复用。</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>覆盖预设</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>用此项目最新的模型设置覆盖当前预设。</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>系统类型的预设无法删除</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>建议在熟悉模型设置后再使用预设功能。</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>如果只使用一种语言和固定参数，请在默认预设中设置一次，新项目都会沿用。</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>取消关联预设</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>切换语言需要重新启动。现在重新启动 Quillon 吗？</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>界面语言</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>状态栏图标</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>浅色模式</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>默认为深色模式</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>播放提示音</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>批量转录完成时播放提示音</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>配置编辑器视频预览的字幕样式</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>状态栏图标可以显示录制状态，并可快速进入实时转录。</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>隐藏主工具栏标签</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>只显示操作图标，隐藏主工具栏的标签。</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>常驻</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>关闭主窗口后让 Quillon 在后台继续运行</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>使用常驻选项时必须显示状态栏图标，否则无法访问应用。</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>阻止屏幕保护程序</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>转录时阻止屏幕保护程序或睡眠。</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>请访问邮件服务商的网站，查找其 SMTP 服务器和端口。</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>某些邮件服务器也可能使用邮件地址作为账户</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>发件人名称</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>发件邮箱</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>发件邮箱地址；未设置收件人时，邮件也会发送到该地址。</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>SMTP 设置</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>请不要在此使用您的主邮箱密码；请创建应用专用密码或单独的邮箱。</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>已成功发送至</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Gmail SMTP 服务器设置示例</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>使用应用专用密码</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>预览器字幕使用的格式</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>ASS 样式键：原文使用“Style: ORI”，译文使用“Style: TRA”。</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>可以停用这些选项，不再发送任何使用或崩溃数据。</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. 分析功能会记录匿名的使用事件（例如使用了哪些功能），以改进应用。</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>分析使用 Mixpanel SDK，崩溃报告使用 Sentry SDK；在此系统上两者都只保存在本地日志中。</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>更改隐私设置需要重新启动才能生效。</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>新运行模式</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>从 v6.5 起，新的线程运行模式可能提高推理速度；如遇问题请关闭。</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>字号用于同步 SRT 字号，会影响预览器和烧录的视频。</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>文本模式</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>用于转录</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>用于翻译</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>项目分组</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>通用设置</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>行为</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>最常用</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>所有语言</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>中东</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>指定在转录和翻译的语言选择器中可以选择哪些语言。</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>测试 URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>编写您自己的 JavaScript 来批量处理字幕行。</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>每次开始实时转录时自动创建新快照进行记录，使每次会话各自保留自己的行。</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>显示大量数据行可能导致卡顿，为每次会话创建新快照可保持编辑器流畅。</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>全局快捷键</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>如果实时转录窗口当前未打开，快捷键会先打开默认流项目的窗口。</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>默认流项目</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>打开小窗口</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>窗口模式切换</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>开始或停止录制</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>自动新建快照</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>在实时转录引擎选择器中启用 OpenAI Realtime 选项。</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>隐藏引擎选择器</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>下载器</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>翻译选择器预览</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>支持常用的翻译引擎，以及大语言模型和设备端翻译。</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>如果只使用一种翻译引擎，可以启用此项，隐藏翻译控件中的引擎选择器。</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>字幕编辑器中翻译控件的预览</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>建议先熟悉基本功能再开启插件；每个插件都会为应用添加各自的选项。</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>即使 Quillon 在后台，也可以通过全局快捷键快速打开实时转录窗口。</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>在转录引擎选择器中启用 Deepgram 引擎选项。</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>转录模型</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon 支持多种常用转录引擎：whisper.cpp、Parakeet、系统语音识别和 Deepgram。</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>屏幕与系统音频录制</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>仅系统音频录制</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>实时转录需要 macOS 13 或更高版本，以及用于采集屏幕和应用音频的屏幕录制权限。</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>在 macOS 14.2 或更高版本上，可以只启用系统音频录制权限，在不录制屏幕的情况下采集应用音频。</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>在应用模式下，可以将麦克风音频与应用音频一起录制并转录。</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>状态栏</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>需要重新启动</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>获取视频信息</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>了解更多</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>拖动以更改导出顺序，合并的文件将遵循此顺序。</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>模板必须有菜单名称才能列在此处。</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>合并为一个时会自动更改字幕时间，使每个项目接在前一个项目结束之后。</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>导出格式</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>批量设置</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>批量更改所选项目</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>以毫秒为单位批量增减行的时间范围：正值向后移，负值向前移。</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>可以先用视频预览器的字幕延迟找到合适的偏移量。</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>项目数组策略只能与模板一起使用；请选择一个模板。</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>模板编辑器需要先有项目；请打开一个项目并在那里编辑模板。</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>一个项目一个文件</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>将各项目的字幕合并为一个文件</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>模板使用项目数组</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>模板使用项目数组策略：模板会在“projects”中一次获得所有项目。</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>将译文合并到原文</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>将译文与原文合并，建议用于在同一行显示两者的导出。</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>拆分原文</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>拆分同时包含原文和译文的行，将第二行移到译文字段。</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>移到顶部</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>根据常见的句末标点拆分和合并行，使每行包含完整的句子。</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>按字符数换行</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>根据指定的每行最大字符数调整字幕内的换行。</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>最大字符数</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>译文字段换行</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>移到底部</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>粘贴格式化文本</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>将从其他应用复制的三列格式文本（时间、说话人、文本）粘贴为行。</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>按说话人关键词重新整理</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>将每行开头“Sxxx:”形式的说话人标签提取到说话人列。</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>擦除音乐字幕</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>扫描所有字段，如果某字段的整行与音乐标记（如“♪”或“[Music]”）匹配，则擦除该行。</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>项目参数批量配置完成</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>批量翻译</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>按连续说话人合并</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>将同一说话人的连续分段彼此合并。</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>以换行分隔</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>多语言，77.7 MB。速度最快、准确度最低的模型；适合快速测试。</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>首次使用前需编译一次 15 MB 的 CoreML 编码器；需要片刻。</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>多语言，148 MB。速度快，清晰语音的准确度尚可。</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>首次使用前需编译一次 38 MB 的 CoreML 编码器；需要片刻。</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>多语言，488 MB。速度与准确度兼顾。</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>首次使用前需编译一次 168 MB 的 CoreML 编码器；可能需要几分钟。</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>多语言，1.53 GB。准确度高，速度较慢，需要更多内存。</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>首次使用前需编译一次 569 MB 的 CoreML 编码器；可能需要数分钟。</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>多语言，3.09 GB。第一代大模型：准确度高，速度慢。</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>首次使用前需编译一次 1.18 GB 的 CoreML 编码器；可能需要较长时间。</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>多语言，3.09 GB。改进后的大模型，各语言的准确度更高。</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>首次使用前需编译一次 1.18 GB 的 CoreML 编码器；可能需要较长时间。</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>多语言，3.10 GB。准确度最高的模型，也是最慢、要求最高的。</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>首次使用前需编译一次 CoreML 编码器；可能需要较长时间。</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>多语言，1.62 GB。准确度接近 Large v3，速度是其数倍。</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>首次使用前需编译一次 1.18 GB 的 CoreML 编码器；可能需要较长时间。</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny（英语）</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>仅英语，77.7 MB。最快的英语模型。</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>首次使用前需编译一次 15 MB 的 CoreML 编码器；需要片刻。</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base（英语）</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>仅英语，148 MB。速度快，英语准确度高于多语言版 Base。</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>首次使用前需编译一次 38 MB 的 CoreML 编码器；需要片刻。</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small（英语）</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>仅英语，488 MB。英语的速度与准确度兼顾。</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>首次使用前需编译一次 163 MB 的 CoreML 编码器；可能需要几分钟。</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium（英语）</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>仅英语，1.53 GB。英语准确度高，速度较慢。</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>首次使用前需编译一次 567 MB 的 CoreML 编码器；可能需要数分钟。</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>这些数据上次由更新版本的 Quillon 使用，此版本可能无法正确读取。未做任何更改。请重新启动新版本，或将数据移到别处：%1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>数据库文件已损坏，已保持原样：%1

请从备份恢复它或将其移到别处，然后再次启动 Quillon。</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillon 无法启动。</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillon 无法启动：%1。</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>更改未保存：%1。</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>存放 Quillon 数据的磁盘已满</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>无法写入 Quillon 的数据文件夹</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>存放 Quillon 数据的磁盘读写失败</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>无法写入 Quillon 的数据</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>Quillon 运行期间，Quillon 的数据库“%1”被另一个文件替换了</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillon 运行期间，Quillon 的数据库“%1”被移动或删除了</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>Quillon 运行期间，Quillon 的数据文件夹“%1”被另一个文件夹替换了</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillon 运行期间，Quillon 的数据文件夹“%1”被移动或删除了</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillon 运行期间，Quillon 的数据库“%1”被移动到了“%2”</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillon 运行期间，Quillon 的数据文件夹“%1”被移动到了“%2”</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1，因此没有向现在位于那里的内容写入任何东西。Quillon 原有的内容保存在“%2”中。请退出 Quillon 并重新启动以继续</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1，因此没有向现在位于那里的内容写入任何东西。请退出 Quillon 并重新启动以继续</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon 已停止保存更改：%1。</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>无法写入 Quillon 的数据文件夹，因此不会保存任何更改：%1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>另一个 Quillon 正在使用这些数据且没有响应，因此此 Quillon 未启动：%1

请退出另一个，或等它启动完成后再试一次。</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>数据库文件为空，因此未找到以前的项目；Quillon 已按首次启动的方式启动：%1

如果您有该文件的备份，请退出 Quillon 并将其放回。</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>媒体文件“%1”在其项目创建后已更改：现在时长为 %2，原为 %3。在 %2 之后结束的行已标记。</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>媒体文件“%1”已不是创建项目时的文件：现在大小为 %2，原为 %3，且无法读取其时长。</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>此行在媒体结束之后才结束，媒体现在时长为 %1。</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>程序结束时，此文件的读取被中断。按“重新读取文件”可从头读取。</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>程序结束时此项目正在运行队列中等待。启动它即可运行。</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>重新读取文件</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>钥匙串没有保存该密钥：它会一直使用到 Quillon 退出，下次启动时会再次询问。</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>钥匙串没有保存该密码：它会一直使用到 Quillon 退出，下次启动时会再次询问。</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>实时服务只接收应用程序和屏幕的声音，不接收麦克风：请选择应用程序或屏幕作为来源，或为麦克风选择其他引擎。</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>录制已停止：实时服务连续两次断开了连接。请在服务恢复响应后重新开始。</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>无法打开数据库文件，已保持原样：%1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>音频提取失败</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>处理中</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;无&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>播放器无法应用设置：%1（代码 %2，选项“%3”）。</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>视频播放时无法保持显示器唤醒（代码 %1）。</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>时间跨度太短，无法为每个部分分配至少 1 毫秒。未做任何更改。</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>移到新窗口</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>关闭其他标签页</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>关闭所有标签页</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>移到主窗口</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>此项目的编辑器在此处打开。</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>打开下载页面</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>已是最新版本。</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>通过邮件分享</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>允许使用情况分析</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>允许错误报告</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>保留本地日志</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>结束时间早于开始时间。</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>请以“00:00:01,500 - 00:00:03,000”的格式输入范围。</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>暂时无法添加网址：从网络下载媒体的功能仍在开发中。请自行下载文件，然后在此添加。</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>检查更新需要更新源地址，但尚未设置。</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>您的反馈保存在这台电脑上的下方文件中。不会发送到任何地方，也不会有人回复；如果希望有人阅读，请将该文件附在您自己的报告中。</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>保存反馈</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>正在保存…</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>已保存在这台电脑上</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>说话人分离结果没有为任何行分配说话人；说话人列表未改变。</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>更新源地址</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>更新源需要 https:// 地址。</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>只会打开 https 和邮件地址。</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>SMTP 端口必须在 1 到 65535 之间</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>钥匙串未保存密码。</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>自动检查更新</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>每次启动应用时检查可用更新。</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>获取 yt-dlp 调试信息</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>检查环境</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>对于大多数视频，完整版需要 FFmpeg 来合并视频和音频。请使用系统的软件包管理器安装 ffmpeg 软件包。</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>复制安装命令</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>ffmpeg、ffprobe 和 deno 程序必须位于同一文件夹中：yt-dlp 会获得该文件夹。deno 为可选项。</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>建议使用 Cookie 文件设置 Cookie，因为在浏览器运行时读取浏览器 Cookie 可能失败，并可能要求输入密钥环密码。</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube 会频繁轮换打开的浏览器标签页中的账户 Cookie：请从隐私窗口中导出，之后关闭该窗口。</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>未安装 yt-dlp</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>请使用软件包管理器安装，或在自定义模式中设置您自己的 yt-dlp 路径（例如：sudo apt install yt-dlp）。</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>无法运行 yt-dlp：该文件不可执行</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp 未及时响应</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>只能下载 http 和 https 地址</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>请提供您要下载的视频 URL</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>下载任务已开始</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>未安装 FFmpeg；安装后可使用合并视频和音频、转换为 MP4 等高级格式。</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>显示 HTTP 交互调试信息，主要用于检查是否发送了 Cookie。Cookie 和授权值会被隐藏。</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>转换为 MP4</translation>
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
        <translation>此系统上不可用。</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>这台电脑上不支持设备端翻译。请为此项目选择其他翻译引擎。</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>开始录制时桌面会询问</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>对其他应用程序进行实时转录会录制屏幕及其声音。在 X11 上可以无需询问直接录制屏幕；在 Wayland 上，每次开始录制时桌面都会征求您的同意。</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>实时转录也可以只录制其他应用程序的声音，而不录制屏幕。“检测”会检查声音服务器是否提供该声音。</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>用默认应用程序打开</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>仅显示文件的前 %1。</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>有一条字幕因其时间行无法读取而被跳过（第 %1 行）。其他字幕已导入。</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>行不保存字幕设置（位置、大小、对齐），因此已略去：%1（第 %2 行）。字幕的文本和时间已导入。</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>以下字幕因时间行无法读取而被跳过：%1（第 %2 行）。其他字幕已导入。</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>系统语音识别（pocketsphinx）</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>系统语音识别模型</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>未安装适用于 %1 的系统语音识别模型。请安装 Debian 软件包 %2 来添加。</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>系统语音识别没有 %1 的模型；只能使用已安装模型的语言。</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>无需网络：系统语音识别（pocketsphinx）及其英语模型已安装。</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>使用系统语音识别</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>要添加已有的 whisper.cpp 模型文件（.bin）：偏好设置 › 模型 › WhisperCPP › 本地 › 添加（.bin）。</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>剪切点</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>无法读取生成的文件（%1）</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>生成的文件时长为 %1，而不是 %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>导出的文件不能覆盖其来源媒体（“%1”）。请选择其他名称。</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>此桌面没有用于文本的分享菜单：请复制这些行（Ctrl+C），然后粘贴到需要的地方。</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>这台电脑上无法使用 %1 进行实时转录。</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>无法载入实时模型：%1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>%2 中的模型文件 %1 缺失或已损坏。</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>无法开始录制：%1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>录制已停止：%1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>没有声音服务器响应：%1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>声音服务器已停止响应。</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>输入设备 %1 未连接。</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>输入设备 %1 已不可用。</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>无法写入录制文件：%1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>磁盘已满，录音已停止。此前录制的内容保存在 %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>上次程序结束时有一段录音被中断。已录制的内容已恢复并保留：%1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>实时服务未能及时就绪，因此录制已停止。</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>实时服务关闭了连接。</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>这些行在编辑器之外被更改，因此撤销历史从这里重新开始。</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>每条字幕写入开始和结束时间相同的行：</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>每条字幕按其编号写入表格中从上往下数的对应行：</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>第 %1 行（%2）：“%3”变为“%4”</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>字幕 %1（%2）的时间与任何行都不符，已略过。</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>字幕 %1（%2）没有对应编号的行，已略过。</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>……另有 %1 条</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>目前还没有可撤销的操作。</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>无法向实时服务提供系统提示词，因此录制已停止：%1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 未在播放声音：将录制所有程序。</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>程序 %1 未运行。</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>程序 %1 已退出。</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>无法发送关键词提醒邮件：%1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>这不是可用的电子邮件地址：%1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>正在录制的窗口已关闭。</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>正在录制的窗口大小已改变。</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>屏幕共享已结束：%1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>共享的屏幕没有发送画面。</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>已拒绝屏幕共享。</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>屏幕共享被拒绝：%1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>此桌面上没有屏幕共享服务响应。</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>屏幕共享服务未及时响应。</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>屏幕共享服务未授予任何屏幕。</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>重新选择</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>上次共享：整个屏幕</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>上次共享：一个窗口</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>开始时桌面会询问要共享的内容。</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>正在录制的显示器已断开连接。</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>要录制的窗口没有尺寸。</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>要录制的窗口位于屏幕之外。</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>无法录制屏幕：%1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>无法混合音轨，因此录制会让各音轨保持分开：%1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>请输入实时服务的密钥。</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>实时服务未能及时就绪。</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>此翻译引擎无法在这里运行。请为此项目选择其他翻译引擎。</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>声音服务器提供其他应用程序的声音：实时转录可以录制它。</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>已按 %1 读取：文件未注明其编码。</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>没有任何字符集能读取此文件的每个字节，因此无法得知其文本。</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>有些字符在 %1 中没有对应，因此文件已保存为 UTF-8。</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>没有适用于扩展名“%1”的字幕格式</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>第 %1 行的字幕序号不是整数</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>第 %1 行的时间行无法读取</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>文件末尾的时间行无法读取</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>第 %1 行的字幕结束早于开始</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>文件末尾的字幕结束早于开始</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>第 %1 行的字幕没有时间或文本</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>文件末尾的字幕没有时间或文本</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>第 %1 条字幕没有文本</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>不是此格式的字幕文件</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>此 .sub 文件包含字幕图像（VobSub），而不是文本；只能读取文本字幕</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>字幕文件在一条字幕中间结束</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>该文本在所选的文本编码中无效</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>此字幕格式没有文本形式</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>此字幕格式只能读取</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>SRT 模板</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>带说话人的文本</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>原始尺寸</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>使用 %1 的实时转录还没有模型。请在实时选项的“%3”部分的“%2”中选择一个。</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>使用 %1 的实时转录还没有语言。请在实时选项的“%3”部分的“%2”中选择一种。</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>钥匙环没有响应：现在无法读取或保存已保存的密钥（翻译、转写、邮件和 LLM 服务的密钥）。如果它要求输入密码，请输入；否则请重启钥匙环或重新登录。几秒后会再次询问。</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>实时服务拒绝了密钥（%1）。请在实时设置中检查密钥。</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>实时服务关闭了连接：%1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>实时服务拒绝了连接（%1）。</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>实时服务在连接打开前就关闭了它。请在实时设置中检查密钥和地址。</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>连接实时服务失败：%1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>实时服务发送了一条不是文本的消息。</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>与实时服务的连接已断开。</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>实时服务发送了一条无法读取的消息：%1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>与实时服务的连接已结束。</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>无法写入事件：%1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>与实时服务的连接未打开。</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>高度不超过 200 像素的窗口未列出（%1）。</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>%1 没有可录制的窗口：高度不超过 200 像素的窗口会被略过。请把窗口调高，或改为录制屏幕。</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>程序 %1 没有可录制的窗口。请打开一个窗口，或改为录制屏幕。</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>“%1”的自动导出未运行：请在其自动化设置中选择导出文件夹。</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>“%1”的自动导出未运行：无法访问其导出文件夹 %2。</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>“%1”的自动导出未运行：请在其自动化设置中选择要导出的内容。</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>标准</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>构建版本</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>希望能提高您的工作效率。</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>删除填充词</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>将行合并为句子</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>说话人名称改为大写</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>未翻译的行</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>翻译所有行</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>上一场景</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>下一场景</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>显示翻译</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>波形设置</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>预览位于表格左侧</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>预览位于表格右侧</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>符号链接</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>查找范围：</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>文件名：</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>文件类型：</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>上级文件夹</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>新文件夹</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>详细信息视图</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>文件夹：</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>最近位置</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>显示隐藏文件</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>每个片段正好包含其范围内的帧：只编码从剪切点到下一个关键帧的帧以及结尾前的少数几帧，其余部分原样复制（无法这样复制的媒体将整段编码）。</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>画面已编码为 %1：未安装源画面的编码器。</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>文件现在大小为 %1。</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>文件现在时长 %1，大小 %2。</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>此项目创建后文件发生了变化：项目包含的是文件之前的内容。请重新添加该文件，以获得按文件当前内容建立的项目。</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>此项目创建后文件变短了：项目包含的是文件之前的内容。请重新添加该文件，以获得按文件当前内容建立的项目。</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon 正在退出，因此未打开任何内容。请在其退出后重新启动。</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>钥匙串未保存该密钥，因此密钥没有存储。</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>这是项目“%1”的来源文件。</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1”已存在。要替换它吗？</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>以下文件已存在：
%1
要替换它们吗？</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1（无法读取此文件）</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>按 %1 读取，已编辑</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>重新读取</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>读取文件后，%1 的行已被修改。按 %2 重新读取会重新生成这些行；修改过的行会保留为版本“%3”。</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>无法按 %2 读取 %1：其中有些字节在该编码中不是文字。</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>已按所选的 %1 读取。</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>已按 %1 读取：文件未注明其编码。项目菜单中的“以指定编码重新打开”可按其他编码读取。</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>以指定编码重新打开…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>未替换任何内容：显示的行中没有包含“%1”的行。</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>文件为空：其中没有字幕。</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>无法从文件中读取字幕：其中没有带时间的字幕。</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>未添加：只能从音频和视频文件以及 SRT 和 FCPXML 字幕文件创建项目：</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>无法写入文件夹“%1”（%2）</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>无法生成片段。</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>播放器无法显示字幕：无法写入字幕文件。%1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>上次程序结束时运行被中断。请重新开始以再次运行。</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>上次运行在程序结束时被中断；已保存的行仍然保留。开始即可从停下的地方继续。</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>未能创建快照：%1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>您的更改未保存：%1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>此文件已作为项目添加，正在等待：%1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>这些文件已添加为项目，正在等待此项：%1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>不能将文件保存并覆盖项目“%2”的媒体（“%1”）。请选择其他名称。</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>该地址的服务器拒绝了连接。</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>无法识别该地址的服务器名称：请检查地址和网络。</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>服务器未及时响应。</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>该地址的页面不存在（HTTP 404）。</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>服务器不允许读取此页面。</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>下载器在此地址找不到媒体。</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>下载器无法获取此地址的媒体；它的回复记录在下载日志中。</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>下载器已结束，但没有它所说的文件：%1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>数组和字符串查找（first、last、count、按索引）</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>使用控制字符“+”保留前面的空白。</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>使用控制字符“-”去掉后面的空白。</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>where 表达式会筛掉使表达式为假的元素。</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>for 块会设置几个可在循环内使用的变量。</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>第一次循环时为真</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>最后一次循环时为真</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>当前循环次数（从 1 开始）</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>当前循环次数（从 0 开始）</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>循环的总次数</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if 或 ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>用于不写入模板输出的注释</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>需要先在字幕编辑器中生成缩略图</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>模板 %1</translation>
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
        <translation><numerusform>%n 个项目</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>要打开 %n 个编辑器吗?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n 行</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n 个片段</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n 项</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n 个模型</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>滚动到最后一行</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>减小</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>增大</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>显示或隐藏播放控件</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>已拒绝从 %1 下载：只允许 https 地址。</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>无法写入模型文件：%1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>下载的文件太小（%1 字节），不可能是模型。</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>无法读取模型文件：%1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>下载的文件已损坏：其校验和与公布的不符。未替换任何内容。</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>下载的文件不是可用的模型：%1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>无法将模型文件移到位：%1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>模型下载中断了。</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>模型服务器对 %2 的回应是 %1。</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>模型服务器把下载转到了另一个地址（%1），这是不允许的。</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>模型下载不完整：%2 字节中只收到 %1 字节。</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>模型的文件名“%1”不被允许。</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>%1 没有已知的校验和，因此无法安全下载。</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>找不到模型文件</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>不是模型文件（是文件夹或特殊文件）</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>模型文件为空（0 字节）</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>无法读取模型文件（权限被拒绝）</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>不是 GGUF 模型文件</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>请求在 %1 秒内没有收到数据，已结束。</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>角色“%1”的 %n 个请求中有 %2 个没有得到回答：%3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>服务返回了空文本</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>对于 %2 个字符的文本，服务的回答长达 %1 个字符</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>备注将达到 %1 个字符，超过备注可容纳的 %2 个字符；备注保持原样。</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>测试的回答不是译文：%1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>此视频必须整体重新编码（%1）：预计需要%2。</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>%1 视频</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>开放式 GOP</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>画面已旋转</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>隔行扫描画面</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>不常见的像素格式</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>不常见的编码档次</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>%1 容器</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>输出为其他文件类型</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>画面不是第一个流</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>约 %n 分钟</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>约 %n 秒</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>无法获取在线模型目录：%1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>无法读取在线模型目录。</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Deepgram 服务返回了 HTTP %1。</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>未写入回答：%1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>“%1”的转录已停止：%2。已写入的行均已保留，可以重新开始。</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>正在删除项目…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>正在重置项目…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>它不是此版本 Quillon 能读取的数据库</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>正在移动项目…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>正在将项目加入队列…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>正在添加项目…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>文件夹“%1”是只读的：无法在其中写入任何内容。</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon 无权写入文件夹“%1”。</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>“%1”是文件，不是文件夹。</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>请选择 QuickCut 可以写入的文件夹。</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>预设“%1”指定了此版本不认识的引擎，已被略过。</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>预设“%1”包含此版本不认识的设置，已被略过。</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>项目“%1”指定了此版本不认识的引擎，已被略过。</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>项目“%1”包含此版本不认识的值，已被略过。</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>正在等待，尚未添加（%1）：%2。一旦可以再次保存更改，就会添加它们。</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>项目“%1”的一行包含此版本不认识的值，已从其编辑器中略过。</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>片段 %1，%2 至 %3：</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>无法生成合并的视频“%1”。</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>无法生成合并的音频“%1”。</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>以下片段在关键帧处剪切失败，因此以低于原始副本的画质重新编码：</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>此视频必须整体重新编码（%1）：还剩%2。</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>此视频必须整体重新编码（%1）：还剩%2。比最初预计（%3）慢。</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>此视频必须整体重新编码（%1）：还剩%2。比最初预计（%3）快。</translation>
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
        <translation>说话人名称</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>嘉宾</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>这是第一位说话人。</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation 翻译 (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>分段 (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>转录文本 (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown + 缩略图</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML + 缩略图</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>说话人筛选</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>项目列表 (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>项目列表 (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>自述</translation>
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
        <translation>请先选择模板：导出格式为“模板”，但尚未选择模板。</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>模板“%1”只写出一个项目的行，不遍历“projects”，因此“%2”策略不会写出任何项目。请选择遍历“projects”的模板（如“Project Array Markdown”）或其他策略。</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>已写出 %n 个文件。</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n 个项目没有转写，已跳过：%1。</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n 行已擦除的行未写入 SRT。</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n 个监视文件夹</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n 个项目组</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>预设“%1”已删除。原先使用它的项目今后改用默认设置：%2。</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>此行在上一行结束之前就开始了。</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n 行会被移到 0:00 之前并在那里截断。</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n 行将没有时长。</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n 行会在上一行结束前开始。</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>仍要移动这些行吗？这些行会在表格中标出。</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>此媒体没有声音，因此没有波形。</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>项目“%1”没有可用于播放此行的媒体。</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>对于 %2 秒的语音，服务的转写有 %1 个字符</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n 个实时结果未写入：%1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n 个项目采用了“%1”的设置。</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n 个项目采用了包含“%1”的下载格式。</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n 个项目没有包含“%1”的格式，保持不变：%2。</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n 个项目采用了字幕语言“%1”。</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>将下载 %n 个项目。</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n 个项目已下载过，已跳过：%1。</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>下载器拒绝了 %n 个项目：%1。</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n 个项目已退出运行队列。</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>未设置关键词，因此没有更改任何项目。</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>此媒体的声音尚未解码，因此没有波形：声音会在转写媒体时解码。</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>第 %1 行（%2）：%3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>“%1”只接受文本，不接受 %2。</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>“%1”只接受以毫秒为单位、不小于 0 的时间，不接受 %2。</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>“%1”只接受数字，不接受 %2。</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>“%1”只接受 true 或 false，不接受 %2。</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>“%1”只接受文本列表，不接受 %2。</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>该行将在开始（%2）之前结束（%1）。</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>“%1”将有 %2 个字符；此处一行最多只能容纳 %3 个。</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>一个对象</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>一个列表</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n 行保持原样：脚本给了它们无法容纳的值。</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>processAllRows 生成的句子未写入；其 %n 行保持原样。</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>……另有 %n 行日志被略去。</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>正在等待服务的回复… %1 秒</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>其行已经是%1：请选择另一种目标语言。</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>……另有 %n 条。</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>已翻译的项目：%1 / %2。</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>未翻译的项目及原因：</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>正在翻译 %n 个项目…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>合并后的文件“%1”已写入文件夹“%2”。</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n 个片段已写入文件夹“%1”。</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>文件夹中还有 QuickCut 为此媒体保留的文件：%1。</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>%1颜色</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>未监视</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>打开以监视此文件夹</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>未粘贴任何内容：该文本有 %1 个字符，而代码编辑器一次最多接受 %2 个。</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>移动第 %1 行的开头</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>移动第 %1 行的结尾</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>颜色已关闭：超过 1 MiB 的文本不显示语法颜色。</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1“%2”：包含此版本无法识别的值，因此已被略过。</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>项目“%2”的%1：包含此版本无法识别的值，因此已被略过。</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>词典条目</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>转写运行</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>音频片段</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>媒体格式</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>聊天消息</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>导出模板</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>聊天频道</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>语言模型连接</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>已保存的搜索</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>撤销步骤</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>章节</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>文本工具包</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>监视文件夹</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>缓存文件夹不存在：%1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>不是文件夹：%1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>会话文件夹位于缓存文件夹之外：%1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>时间范围无效：结束时间必须晚于开始时间</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>时间范围无效：开始时间等于结束时间</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[已取消]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>文件没有音频声道</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>未知错误（无返回码）</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>未知的 ffmpeg 错误</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>未找到音轨</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>无法创建音频缓冲区</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>音轨索引超出范围</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>读取已取消</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>文件在 %1 秒内没有响应</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>无法加载 FFmpeg 库：%1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>无法打开媒体：%1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>无法解码音频</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>无法转换音频</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>没有音频的解码器</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>无法打开解码器</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>无法读取媒体</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>有一个部分没有画面</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>无法创建文件</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>无法描述画面</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>无法创建参数集的过滤器</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>无法描述声音</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>无法复制章节</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>无法写入文件</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>无法传递画面的参数集</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>未找到某个部分的关键帧</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>各部分的单位不同</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>无法在源文件中定位</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>无法读取声音</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>没有可合并的内容</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>无法创建声音文件</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>无法复制流的描述</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>无法写入声音文件</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>无法开始声音文件</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>无法读取源文件</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>无法写入声音</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>无法完成声音文件</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 未安装</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>无法创建编码器</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>无法创建边缘片段的文件</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>编码器拒绝了边缘片段的设置</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>无法创建边缘片段的流</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>无法描述边缘片段的流</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>无法写入边缘片段的文件</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>无法开始边缘片段的文件</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>边缘片段的编码器拒绝了一帧</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>边缘片段的编码器在结尾处失败</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>边缘片段的编码器失败</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>无法写入边缘片段</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>无法完成边缘片段的文件</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>没有源画面的解码器</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>无法创建解码器</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>无法定位到关键帧</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>无法解码源文件</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>未找到关键帧</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>编码后的部分没有画面</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>流 ID %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>配置 %1，级别 %2，%3x%4，%5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>编码器的部分不同：%1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>其边缘片段未编码</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg 失败</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>场景检测阈值不是 0 到 1 之间的数字：%1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>没有流</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg 未启动</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>文件名中含有换行符</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>语音没有采样率。</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>无法对语音重新采样。</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>没有可朗读的内容：所选行不含文本。</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>语音生成通过 espeak-ng 朗读，但 espeak-ng 在此处找不到语音数据。请安装 espeak-ng-data 软件包（例如：sudo apt install espeak-ng-data）。</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>缺失：%1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>不可写入：%1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>不是 16 位 PCM WAV：%1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>无法读取波形的电平文件：%1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>无法读取波形的音频：%1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>波形的音频不是可读取的 WAV 文件：%1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>波形的音频被截断：%1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>无法分析波形的音频。</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>文件被截断或已损坏</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>无法绘制波形图像。</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>波形已取消。</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>无法启动 ffmpeg：%1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg 无法为波形解码音频（代码 %1）</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>无法读取文件名（不是有效的 UTF-8）：%1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>没有权限打开以下文件所在的文件夹：%1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>不是常规文件：%1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>无法访问文件：%1（没有读取权限）</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>文件为空：%1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>不是媒体文件，或文件已损坏：%1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>文件中未检测到音轨：%1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>媒体提前结束，%2 秒中只能读取 %1 秒；文件已损坏或不完整：%3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>文件未能及时响应：%1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>没有读取权限：%1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>找不到输出文件夹：%1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>无法创建输出文件：%1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>片段 %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>剪切点 %1（%2）</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>角色名称</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>聊天选项</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>锁定模板</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>解锁模板</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>要发送的消息</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>播放列表地址</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>未知 (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>没有已安装的程序具有条目“%1”。</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>文件不含任何轨道</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>没有内存用于轨道</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>文件不含任何媒体</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>没有 AAC 编码器</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>没有 PCM 编码器</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>没有主循环</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>未能及时应答</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>声音服务器拒绝了访问</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>声音设备不存在</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>邮件服务器拒绝了用户名或密码</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>无法与邮件服务器建立安全连接（TLS）</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>邮件服务器拒绝了该邮件，或与它的连接已中断</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>没有专用临时文件夹</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>文件已存在：%1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>无法将副本放到位：%1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>没有视频编码器 %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>没有内存用于画面</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>没有音频编码器 %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>无法缩放该帧</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>混合后的文件含有 %1 条音轨</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>混合后的文件没有画面</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>混合后的文件时长为 %1 秒，而不是 %2 秒</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>不是 16 位或浮点 WAV 文件</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>未知的内容类型：%1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>未知的项目类型：%1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>枚举值无效。</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>缺少函数名。</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>未找到键</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>未找到值</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>类型不匹配</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>数据已损坏</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1，位于 %2：%3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>消息</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>值</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>消息大于 %1 字节。</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>消息嵌套超过 %1 层。</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>消息不是有效的 JSON。</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>该数字不是 64 位以内的整数值。</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>base64 编码的音频数据无效。</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>应为%1，但找到的是%2。</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>键“%1”没有关联的值。</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>键“%1”应有值，但找到的是 null。</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>整数</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>数字</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>字符串</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>数组</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>布尔值</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>回复不是 JSON（HTTP %1）</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>回复不是列表（%1，代码 -2）</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>回复中没有译文</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>无法读取回复</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>字符配额已用完（HTTP 456）</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>回复中没有“translations”（HTTP %1）</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>无法读取回复中的某条译文</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>本地服务器的回复不是 JSON（HTTP %1）</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>本地服务器的回复中没有“code”</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>本地服务器返回代码 %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>本地服务器的回复中没有译文</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>回复为空（HTTP %1）</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>页面中没有译文（HTTP %1；可能是同意页面或布局已更改）</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>模型没有回答任何内容</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>请求被拒绝（HTTP 403；请检查密钥和地址）</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>服务拒绝了请求</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>服务拒绝了请求（HTTP %1）</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>代码 %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>端点不是 http 或 https 地址（%1，代码 -1）</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>密钥只通过 https 发送或发送到本机</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>令牌只通过 https 发送或发送到本机</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>无法构建地址</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>地址不是 http 或 https 地址</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>所选主机类型未设置地址</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>无法使用服务地址</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>无法渲染模板：%1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>没有回复</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>服务器发送了空回复（HTTP %1）</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>服务器的回复不是 JSON（HTTP %1）</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>无法构建页面地址</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>回复中没有“translatedText”（HTTP %1）</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>无法使用服务器地址“%1”</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>无法初始化 Whisper 上下文：%1，路径：%2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>内存不足，无法进行 Whisper 转写</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Whisper 转写失败</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>不是 %1 模型（标识错误）</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>文件头被截断</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>某个张量的头部被截断</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>某个张量的头部超出范围</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>某个张量的元素类型未知</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>某个张量的形状不可能</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>张量数据被截断</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>词表被截断</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>词表超出范围</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>无法打开文件</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>超参数超出范围</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>梅尔滤波器被截断</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>梅尔滤波器超出范围</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>模型文件太小（%1 字节），可能已损坏</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params 未返回任何内容（模型可能已损坏或不兼容）</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>无法加载 Parakeet 模型：%1，路径：%2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>梅尔滤波器被截断或超出范围</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>窗口被截断或超出范围</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>时长表被截断</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>不是可用的 Parakeet 模型（%1）</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>%1 中没有计算后端</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>Parakeet 库拒绝了该模型</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>音频太长，无法在一次 Parakeet 运行中处理</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Parakeet 识别失败</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>无法加载模型：此版本没有 whisper.cpp 引擎</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>无法加载模型：%1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>QuickCut 预检失败：缺少输出文件：%1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>缺少 QuickCut 分段文件：%1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>不是 16 位 PCM WAV 文件：%1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>音频片段导出失败（状态=4，消息=%1）。</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>无法创建 AVAssetExportSession。</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>音频片段导出已完成，但缺少输出文件：%1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>无法生成 Word 文档：%1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>无法读回归档</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>无法访问媒体文件。</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>无法生成 PDF 文档。</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON 嵌套超过 %1 层</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 必须是整数</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 必须是 0 或更大的整数</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 不是有限数</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>搜索模式为空</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>搜索模式超过 %1 个字符</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>位置 %1 处的搜索模式无效：%2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>搜索模式匹配耗时过长</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>服务发送的回复不含任何数据。</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>服务以 HTTP 状态 %1 作答。</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>服务以 HTTP 状态 %1 作答：%2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>流式回复中有一部分不是 UTF-8 文本，已丢弃。</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>无法读取回复：%1。</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>无法读取回复：%1，位于“%2”。</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>无法写入请求：%1。</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>响应错误（状态 %1）：%2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>解码错误（状态 %1）：%2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>请求错误：“%1”中没有服务器地址</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>请求错误：%1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>无法创建 %1 所在的文件夹</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>无法移除 %1</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>没有更新源地址</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>更新源中没有任何版本</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>邮件已取消</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>邮件客户端无法启动</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>无法读取附件 %1</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>实时服务地址不是有效的地址。</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>实时服务地址必须使用 wss://（ws:// 仅限连接本机），以免密钥以明文发送。</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>无法创建项目文件夹 %1。</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>已拒绝重定向到非 http 或 https 的地址</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>运行已取消</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>运行已停止</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>脚本已停止：运行超过 %1 秒</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>脚本已停止：内存不足（超过 %1 MB）</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>脚本已停止：运行已取消</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>已拒绝写入剪贴板：一次运行中写入超过 %1 次</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>已拒绝保存到文件：一次运行中保存面板超过 %1 个</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>回答不是 UTF-8 文本</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>标头名称必须是令牌，值不能断行；未保存</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>请求没有可用网络</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>请求不能在发出它的线程上等待</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 接受行的数组</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st 接受一行或 null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>不支持宽度“*”</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>不支持精度“*”</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>不支持超过 %1 的宽度</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>不支持超过 %1 的精度</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>格式在转换说明中途结束</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>不支持转换说明“%1”</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>一个格式最多含 %1 个转换说明</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1：最多 %2 个字符</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>格式“%1”无效：%2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>未加引号的字段中的双引号必须写两次。</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>加引号的字段缺少结尾的双引号。</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>加引号的字段后面必须是分隔符或换行。</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>模型不可用</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon 正在播放视频</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>不是 Deepgram 项目 ID：%1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>无法加载 %1 的语音模型</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>无法读取识别语法</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>语音解码器无法启动</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>语音解码器无法读取声音</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>识别器需要 16 kHz 单声道音频：%1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>Deepgram 的转录错误大多源于语言与模型不匹配。请访问 %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>模型测试已取消。</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>已被用户取消</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>已拒绝（代码 %1）</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>%1 秒内没有应答</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>回复不是单个 JSON 对象</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>回复不是 JSON 对象</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>回复中没有消息</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>回复的消息没有内容</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>删除每行中的填充词（&quot;um&quot;、&quot;uh&quot; 等）。只有填充词的行会被标记为待修正，
而不是被悄悄清空。</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>将行合并为句子：每行文本在 &quot;.&quot;、&quot;?&quot; 和 &quot;!&quot; 之后切开，
每个句子成为独立的一行，时间取自它所来自的行。</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>将每个有说话人名称的行的说话人名称改为大写。</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>通用库，在每个处理器之前求值。其辅助函数只使用运行时的桥接
（console.log、qnLib、_http）和 lodash。所有共享内容都用 var 或
function 声明，以便处理器能够访问。</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>把所有参数记录在同一行日志中，对象通过其 toString() 输出。</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>将文本放到剪贴板上。</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>提示以建议的文件名保存文本。</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>在转录文本中不表达意义的词，只按整词匹配，不区分大小写。</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>去掉填充词（及其后的逗号）并整理空格后的文本。</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>首字母改为大写的文本。</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>在行的文本前加上行号：&quot;1. 你好&quot;。</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>删除只描述声音的行：&quot;[音乐]&quot;、&quot;(掌声)&quot;、&quot;♪ ... ♪&quot;。</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>为长行换行：超过 maxLength 个字符的行在该长度之前的最后一个空格处切开，
其余部分移到第二行。</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>将行合并为句子：各行文本在下面列出的句末符号处切开，
每个句子成为独立的一行，时间取自它所来自的行。</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>在所有位置替换词语或符号：每一对表示要查找的内容和替换成的内容。</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>删除行首的一个填充词（&quot;So, &quot;、&quot;Well &quot;、&quot;Um, &quot;）。</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>让每行以大写字母开头。</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>将各行文本复制到剪贴板，每行一条。</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>通过另一个支持常见 chat-completions 格式的语言模型服务翻译每一行。
请先把地址、模型和密钥改成您的服务的值：下面的值只是占位符，
不会连接任何服务。</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>标记提出问题的行，使其在表格中醒目。</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>将行连同时间保存为文本文件；保存面板会询问保存位置。</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>将包含多个句子的行拆分为每句一行；行的时间按句子长度分配。</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Premiere Pro 的序列（Final Cut Pro 7 交换 XML）：每行一个文本片段，放在一条视频轨道上，
使用项目的帧率（没有时为 25）。时间为帧数；23.98、29.97 和 59.94 即 ntsc TRUE 的
timebase 24、30 和 60。</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>用于 Media Composer SubCap 效果的字幕文件（Avid DS 格式），每秒 25 帧。时间码从
00:00:00:00 起算；序列从 10:00:00:00 开始时，将 start 设为 900000（25 fps 下的帧数），
从 01:00:00:00 开始时设为 90000。</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>用于 Media Composer Markers 窗口的标记（Import Markers）：每行一个标记，位于轨道 V1，
在该行从序列开头算起的第一帧，长度与该行相同，说话人作为标记的用户，文本作为其注释。
帧按项目的帧率计算（没有时为 25；23.98、29.97 和 59.94 按时间码每秒 24、30 和 60 计）。</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>一个 CSV 中的多个项目：“projects”包含一起导出的每个项目（只导出一个项目时为一个）；
每行一行，项目名称在前。</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>一个 Markdown 文本中的多个项目：“projects”包含一起导出的每个项目（只导出一个项目时为
一个），各带自己的行。</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>带翻译的 Advanced SubStation Alpha：每个事件显示该行的文本，并在其下以较小的 Translation
样式显示其翻译。脚本尺寸为视频尺寸（项目没有时为 1920 × 1080）。</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha：脚本尺寸为视频尺寸（项目没有时为 1920 × 1080），说话人写入
Name 字段，换行变为 \N，该行的斜体、粗体和字体颜色变为 ASS 覆盖标签。</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>用于 Flame 和 Smoke 的字幕 XML：每行一个标题，使用项目的帧率（没有时为 25；23.98、29.97
和 59.94 按时间码每秒 24、30 和 60 帧计，non-drop-frame），时间码从 00:00:00:00 起。
行内的换行写作 &amp;#13;。</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>用 curl 把每行发送到 Web 服务的 shell 脚本，以 curl 进行 URL 编码的表单发送。每段文本都放在
单引号中，其中的每个撇号写作 &apos;\&apos;&apos;，使 shell 按原样读取文本。请把 URL 改为服务的地址。</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile（Web 播放器读取的定时文本格式）。时间为
时:分:秒.毫秒形式的媒体时间；该行的斜体、粗体、下划线和删除线为 span（ttml 过滤器）。
请将 xml:lang 设为该语言。</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>用于 DaVinci Resolve 的时间线标记（Import &gt; Timeline Markers from EDL）：每行一个标记，长度
与该行相同，以其说话人和文本命名。时间码使用项目的帧率（没有时为 25；23.98、29.97 和 59.94
按每秒 24、30 和 60 帧计，non-drop-frame），从新时间线的开头 01:00:00:00 开始；时间线从
00:00:00:00 开始时，请将 startHours 设为 0。</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>说话人过滤：去掉某个说话人各行的 SRT。请把该说话人的名字填入 != 后的引号中；要去掉更多
说话人，为每个名字加上 &quot;and st.speaker != ...&quot;。剩下的行从 1 开始编号。</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 23.98 帧的 Final Cut Pro（24000/1001）。每个时间都是整数帧，写作 帧数 × 1001/24000s。
标题的文本为该行的文本（示例菜单中的翻译形式会将其替换为翻译，或文本加翻译）。</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 24 帧的 Final Cut Pro。每个时间都是整数帧，写作 帧数 × 1/24s。
标题的文本为该行的文本（示例菜单中的翻译形式会将其替换为翻译，或文本加翻译）。</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 25 帧的 Final Cut Pro。每个时间都是整数帧，写作 帧数 × 1/25s。
标题的文本为该行的文本（示例菜单中的翻译形式会将其替换为翻译，或文本加翻译）。</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 29.97 帧的 Final Cut Pro（30000/1001，non-drop-frame 时间码）。每个时间都是整数帧，写作 帧数 × 1001/30000s。
标题的文本为该行的文本（示例菜单中的翻译形式会将其替换为翻译，或文本加翻译）。</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 30 帧的 Final Cut Pro。每个时间都是整数帧，写作 帧数 × 1/30s。
标题的文本为该行的文本（示例菜单中的翻译形式会将其替换为翻译，或文本加翻译）。</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 50 帧的 Final Cut Pro。每个时间都是整数帧，写作 帧数 × 1/50s。
标题的文本为该行的文本（示例菜单中的翻译形式会将其替换为翻译，或文本加翻译）。</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 59.94 帧的 Final Cut Pro（60000/1001，non-drop-frame 时间码）。每个时间都是整数帧，写作 帧数 × 1001/60000s。
标题的文本为该行的文本（示例菜单中的翻译形式会将其替换为翻译，或文本加翻译）。</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>每秒 60 帧的 Final Cut Pro。每个时间都是整数帧，写作 帧数 × 1/60s。
标题的文本为该行的文本（示例菜单中的翻译形式会将其替换为翻译，或文本加翻译）。</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text。时间为使用项目帧率的 SMPTE 时间码（时:分:秒:帧），没有时为 25；
23.98、29.97 和 59.94 写作 24、30 和 60，并带 1000/1001 乘数。该行的斜体、粗体、下划线和
删除线为 span（ttml 过滤器）。请将 xml:lang 设为字幕的语言。</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON：项目和每行一个对象，时间以毫秒和文本表示。文本用 esc 转义为 JSON 字符串，而 JSON
不需要 esc 转义的撇号，因此其后的 replace 把撇号按原样写回。</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>歌词：每行在其开始处一行，[分:秒.百分秒]，分钟数超过一小时后继续累加。</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>把各行放在表格中的 Markdown；文本中的竖线会被转义，换行变为 &lt;br&gt;。</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL：在一个事务中，一张表和每行一条 INSERT。文本按标准 SQL 字符串字面量加引号，每个撇号
重复一次（SQLite、PostgreSQL）。对于没有 NO_BACKSLASH_ESCAPES 的 MySQL，请在每个
|replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; 之前加上 |replace:&quot;\&quot;,&quot;\\&quot;，使反斜杠仍是反斜杠。</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>分段的转录文本：在说话人变化处开始新段落，以说话人和时间开头；同一说话人的各行在一个段落中
连续排列。</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language。时间为时:分:秒.毫秒形式的媒体时间。该行有翻译时，翻译为
第二行；该行的斜体、粗体、下划线和删除线为 span（ttml 过滤器）。请将 xml:lang 设为该语言。</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>最新的行在前：实时转录文本从上往下读。</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>每行及其时间，下一行是其翻译。</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>在等待回答期间文本已被修改，因此保留您的修改。</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>未保存：%1。文本仍保留在这里，一旦可以就会保存。</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>恢复内置的“%1”</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>恢复内置文本会替换编辑器中的文本。</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>未粘贴任何内容：该行将有 %1 个字符，而此框接受的行最多 %2 个字符。文本仍在剪贴板上。</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>未粘贴任何内容：剪贴板中的 %1 个字符会使一行达到 %2 个字符，而此框每行最多 %3 个字符。文本仍在剪贴板中。</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>未粘贴任何内容：所选的 %1 个字符会使一行达到 %2 个字符，而此框每行最多 %3 个字符。它们仍在原处处于选中状态。</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>未放入任何内容：该行将有 %1 个字符，而此框接受的行最多 %2 个字符。</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>录制期间录制文件被重命名为 %1；录制在其中继续进行，并以新名称列出。</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>录制期间录制文件被移到废纸篓；已将其从废纸篓中取出，所有录制内容都在 %1。</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>录制期间录制文件被删除；所有录制内容已恢复到 %1。</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>录制期间录制文件被删除，录制内容无法恢复：%1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>录制期间录制文件在程序之外被清空或截断，已没有任何可播放的内容；未保留任何文件。</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>录制期间录制文件 %1 在程序之外被清空或截断：此前写入的内容已丢失，其余可播放的部分已保留。</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>文件 %1 在程序之外被清空或截断：其 %3 中只剩 %2，因此不会播放、转换或合并。</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>正在提取到 %1 的音频在程序之外被清空或截断，因此未保留。</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>轮到它之前已停止。</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>翻译过程中已停止。</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>批量翻译已停止</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>所有项目均已翻译</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>没有项目被翻译</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>部分项目未翻译</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>已翻译：</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 将为空：行应通过删除标记删除，而不是通过空文本。</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow 返回了 %1，它既不是行、行列表，也不是空值。</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>processRow 返回的列表第 %1 项是 %2，不是行：该列表已被略过。</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>（该行共有 %1 个字符）</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>前 %1 行全部失败，因此未再发送其余行。</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>在服务回答之前已停止。</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>服务发送了 %n 条没有可显示内容的回答。</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>批量下载</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>删除项目</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>重置项目</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>将项目移到分组</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>重新开始</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>程序结束时 %1 被中断：%3 个项目中已完成 %2 个。</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>未完成：%1。</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>已移入分组“%1”。</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>无法播放这一行的声音：无法读取其音频文件。</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>无法播放这一行的声音：这台电脑上没有可用的声音输出。</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>时间平移把这一行移到了 0:00 之前，并在那里截断。</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>用“%1”的设置替换其他所选项目的设置吗？</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>媒体数据已损坏或格式无法读取</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>媒体比预期提前结束</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>已安装的 FFmpeg 无法处理此格式或编解码器</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>媒体中没有这样的轨道</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>服务器拒绝了该媒体或无法发送</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg 因错误而停止；原始信息见程序日志</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>显示的语言</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>没有可录音的声音服务器</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>正在等待，尚未准备（%1）：%2。一旦有空间，就会准备它们。</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>此文件夹已在监视中：%1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>此文件夹位于已在监视中的文件夹内：%1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>此文件夹包含已在监视中的文件夹：%1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>监视的文件夹 %1 已不在：它一回来就会重新监视。</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>监视的文件夹 %1 已回来，正在重新监视。</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>媒体 %1 在提取音频后已更改：正在重新提取其音频。</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>从 %1 提取的音频缺失或已损坏：正在从媒体重新提取。</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>已是项目，未再次添加：%1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>在监视的文件夹中被重命名，其项目随之更新：%1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>未开始，并未等待运行（%1）：%2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>您输入的内容尚未保存</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>未保存：%1。除非您放弃，它会等待，一旦可以就会保存。</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>未保存：%1。现在退出会放弃它；继续等待，一旦可以就会保存。</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>继续等待</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>放弃并退出</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon 无法读取以下文件，已将每个文件原样以新名称保存在其旁边：</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1（无法移开，已保持原样）</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon 将以标准设置启动；你的项目均已保留。</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>找不到 Quillon 的设置文件，因此 Quillon 将以标准设置启动；你的项目均已保留：%1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>这些设置上次由较新版本的 Quillon 使用（版本号 %1；当前为版本号 %2），此版本可能无法正确读取其数据。未做任何更改。请重新启动较新版本，或将设置文件移开：%3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>无法将 Quillon 的设置保存到 %1，因此现在所做的更改仅在 Quillon 退出前有效。</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>有些行朗读所需的时间比其时长更长，因此之后的语音最多比对应的行晚 %1 秒开始。</translation>
    </message>
</context>
</TS>
