<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>話者分離用の WAV を書き込めませんでした：</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>現在キーボードフォーカスがある場所では実行できません</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>プロジェクト一覧はメインウィンドウに残ります。プロジェクトのタブを選ぶと専用のウィンドウに移動します</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>プロジェクトグループは設定でオフになっています</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>このタブを表示中です</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>製品のウェブページが設定されていません</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>モデルのダウンロードが完了しました</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>タップして短いデモをテスト、所要時間</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>多言語</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>システムエラー：システムのサポートフォルダを取得できません。</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>テスト完了、合計所要時間：</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>合計変換時間</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>メディアファイルにアクセスできません。</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>メディアを WAV に抽出できませんでした。</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>作成日時</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>行を選択してください。</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>先に処理モード（モデル）を選択してください。</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>エディタを開く前に、プロジェクトの処理（文字起こし）を開始する必要があります。</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>一部の辞書エントリをスキップしました：%1。照合に時間がかかりすぎたか置換に失敗したため、該当する行はそのままです。ほかのエントリは適用されました。</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>「%1」：%2 行</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>「%1」：1 行</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>このパターンはコンパイルできない（%1）ため、このエントリでは何も置換されません。</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>辞書を適用しています…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>テンプレートを描画しています…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>音声ファイルが抽出されていません。</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>モデルを初期化中</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>前処理</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>未設定</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>オーディオチャンネル</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>コピーしました</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>セグメント</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>字幕</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>話者</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>字幕のフォントサイズ</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>メディアを読み込み中…</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>停止中…</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>翻訳する行がありません。</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>未翻訳：%1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>翻訳されなかった行：%1。これらの行は元のテキストのままです。最初の理由：%2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>翻訳されなかった行：%1。これらの行は以前の翻訳のままです。最初の理由：%2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>翻訳されなかった行：%1。これらの行は未翻訳のままです。最初の理由：%2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>翻訳されなかった行：%1。翻訳があった行（%2 行）はその翻訳のまま、残りは未翻訳のままです。最初の理由：%3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>一括開始</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>プラグイン</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>画面収録の許可が必要です</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>録音開始</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Whisper フレームワークが初期化されていません。</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>字幕の時間形式が正しくありません。</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>スペースキーで再生／一時停止をすばやく切り替えます。</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>先に設定で Google 翻訳の API キーを設定してください。</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>言語を選択してください。</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>エディタの字幕</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>字幕スタイル</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>マイク</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>結合が完了しました</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>自動スクロール</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>録音にはマイクの許可が必要です。システム設定で許可してください。</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>結合中…</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>パディング</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>書き出しをキャンセル</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>書き出しを中止しました。</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>音声ファイルを結合できませんでした。</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>テーブルで行が選択されていません。</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>選択した行のメディアを書き出し</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>選択した行の範囲を新しいメディアクリップとして切り出します。</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>マーク</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>メディアファイルをファイルマネージャで表示</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>先に設定で Microsoft Translator のサブスクリプションキーとエンドポイントを設定してください。</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>字幕の音声クリップが存在しません：</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>選択した音声クリップをダウンロード</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>多言語</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>ストリームプロジェクトに抽出済みの音声ファイルがありません。</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>エディタ</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>プロジェクトにアクセスできません。</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>現在のプロジェクトの字幕のスナップショットを作成</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>スナップショット名</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>スナップショット</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>行の開始時刻と終了時刻の差が 1 ms 未満です。</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>選択した行</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>JavaScript プロセッサ</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>変更された行</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>微調整</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>すべての字幕</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>ファイルに保存</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>連続する重複を結合</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>連続する行の同じ字幕を 1 行に結合します。</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>結合済み</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>結合が必要な行はありません。</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>独立ウィンドウとメインウィンドウのタブを切り替え</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>タブ表示</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>先に翻訳エンジンを設定してください。</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>再文字起こし</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>書き戻し</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>現在の文字起こし結果を元のスナップショットに書き戻します。</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>元のスナップショット：</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>一括書き出し</translation>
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
        <translation>チャンク</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>チェックされたチャンクがありません。先に残すチャンクにチェックを入れてください。</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>繰り返しを減らす</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>先に Deepgram の API キーを入力してください。</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>Deepgram API（リモート）</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>話者分離</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>翻訳中</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>精度</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>行の折り返し</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>全画面（またはダブルタップ）</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>メールを送信中…</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>字幕スタイルの形式</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>時間を一括変更</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>ビデオマスクを作成中…</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>このプロジェクトの作成後にファイルが大きくなりました。プロジェクトにはその一部しか含まれていません。全体のプロジェクトにするには、ファイルをもう一度追加してください。</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>プロジェクトが存在しません。</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>pyannote の結果を置き換えました</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>話者を消去</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>ファイルへのアクセス許可を取得できません。</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>ファイルのアクセス許可に問題があるようです。メディアファイルを追加し直すか、ファイルアクセスのウィンドウで修正してください。</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>一致したキーワード</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>指示</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>混在言語</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>システムプロンプト</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM 実行中</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>ホストが無効です。</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>会話を強調</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>映画／アニメ</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>辞書グループ</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>先に言語モデルをインストールしてください。</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>リアルタイム文字起こしでは、この空のスナップショットを使うと、録音を止めずに文字起こしの新しいセクションを始められます。</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>文が終わる前に途中まで翻訳することを許可します。翻訳は早く表示されますが、文が進むにつれて変わることがあります。</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>選択した行を SRT 形式でクリップボードに書き出します。</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>文末の句読点で結合</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>文末の句読点に基づいて自動で結合します。文が終わっていない行は後続の行とつなげられます。</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>URL をコピー</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>ストリームを一括選択</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>ダウンロード形式を一括で自動選択するためのプレフィックスキーワードを入力してください（例：「mp4」や「720p」）。</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>このスナップショットを削除</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>すべての行</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>句読点に基づいて再整形</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>部分</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>保存先</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>ストリームプロジェクトを小さなウィンドウですばやく開く</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>サウンドサーバー（PulseAudio または PipeWire）に接続できないため、マイクを録音できません。お使いのユーザーでサウンドサーバーを起動して、もう一度お試しください。</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>デスクトップの画面キャプチャサービスが画面の共有を拒否したか、応答するデスクトップポータルがありません。デスクトップから確認されたら共有を許可するか、xdg-desktop-portal とお使いのデスクトップ用のポータルをインストールしてください。</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>モデルファイルにアクセスできません。</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>モデルを取得中…</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>2 つのモデルを同時にテストすることはできません。前のテストが終わるまでお待ちください。</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>2 つのモデルを同時にダウンロードすることはできません。現在のダウンロードが終わるまでお待ちください。</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>テキストモードの内容</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>新しいスナップショット</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>カスタムフォント</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>このプロジェクトにはまだ文字起こしデータがありません。先に文字起こししてください。</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>音声入力デバイスを選択してください。</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>CJK 言語のオプション</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>プロジェクトメモ：このプロジェクトに関する情報を一時的にここに記録できます。メモは自動で保存されます。</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>原文または翻訳に中国語・日本語・韓国語の文字が含まれる場合は、これをオンにすると行が正しく折り返され、字間が整えられます。</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>行を折り返す</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>テキストベースのプロジェクト（SRT または FCPXML）からは音声ファイルを抽出できません。</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>再文字起こしでは元の音声が選択範囲に自動でトリミングされ、その部分だけが文字起こしされます。新しい行が選択した行を置き換えます。</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>チャプター</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>繰り返された文の 1 つを選んで、その周辺の範囲を再文字起こしするだけで、たいていモデルが抜けた発話を取り戻します。</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>リアルタイム文字起こしで音声に複数の言語が含まれる場合は、多言語モデルを選び、言語を自動検出にしてください。</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>ハイフン自動修正</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>ハイフンで始まる文字起こし行を、話者ごとに 1 行ずつ自動で分割します。</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>字幕を一括で位置合わせしています。お待ちください…</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>セグメントを再生</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>ミニ</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>スペル修正</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>動画または GIF として書き出し</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>有効／無効</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>プロジェクトメモ</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>先に AI に伝えたい重要な情報を入力してください。</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>話者分離を実行中…</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>ツール</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>先に LLM サービスに接続するための API エンドポイントを作成してください。</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>構造化テキストファイル</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>辞書を有効にする</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>原文＋翻訳</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>タイムコード</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Ollama クライアントを初期化できませんでした。</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>モデルプリセット</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>最新</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>現在のプロジェクトには多くの行があります。録音の新しい部分ごとに新しいスナップショットを作ると、エディタが軽快に動きます。</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>検出</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>プロジェクトグループのサイドバーを表示します（多くのプロジェクトを扱う場合におすすめ）。</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>すべてのプロジェクト</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>フォントの拡大率</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>行間</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>フローティングプレビューウィンドウ</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>ストリーム</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>音声のみ</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>ライブ文字起こし</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>カスタムテンプレート</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>モデルが存在しません。</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>macOS 26 以降では、ダウンロード不要の内蔵オンデバイス音声モデルを使用できます。</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>了解、今後このメッセージを表示しない</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>音声合成</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>クラウドファイルがダウンロードされていません。</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Obsidian に書き出し…</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Obsidian に書き出し（前回）</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>音声 MP4 に書き出し…</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>黒一色の映像と、ソフト字幕トラックとしての字幕を持つ音声のみの MP4 動画ファイルとして書き出します。</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>音声 MP4 に書き出し（前回）</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>改行を増やす</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>ステータスバーのクイック録音メニューでは、マークしたライブプロジェクトだけを表示できます。</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>辞書の設定</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>モデル管理</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Flash Attention を有効にすると、対応ハードウェアで文字起こしの速度が大きく向上します。</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>プロジェクトを開いたときのエディタを大きなテキストモードにします。</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>サムネイルを消去</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>元の動画解像度</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>仕組み：まず音声区間検出（VAD）で音声サンプルに発話があるかを調べ、発話のある部分だけをモデルに送ります。これにより無音部分でのハルシネーションが減ります。</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>元の単語単位タイムスタンプの JSON ファイルを保存します。</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>単語タイムスタンプ JSON を書き出し</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>あなたは英語とドイツ語の翻訳者です。与えられたテキストを英語とドイツ語の間で翻訳してください：英語はドイツ語に、ドイツ語は英語に。注釈や引用符を付けず、翻訳だけを返してください。</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>あなたは英語と韓国語の翻訳者です。与えられたテキストを英語と韓国語の間で翻訳してください：英語は韓国語に、韓国語は英語に。注釈や引用符を付けず、翻訳だけを返してください。</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>あなたは英語と日本語の翻訳者です。与えられたテキストを英語と日本語の間で翻訳してください：英語は日本語に、日本語は英語に。注釈や引用符を付けず、翻訳だけを返してください。</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>多言語翻訳</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>次のプロンプトで AI に見えるコンテキスト：次のプロンプトと一緒に AI に送られます。</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>ファイルの問題を修正</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>以下のファイルは読み書きできなくなりました。それぞれのファイルまたはフォルダを指定し直してください。</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>ファイルの読み取り権限は、たいていシステムの変更の影響を受けます：ファイルやフォルダが移動・名前変更・削除されたか、権限が変わりました。</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>先にすべてのファイル権限を修正してください。</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>監視フォルダにファイルが追加されました</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>WAV 自動書き出しフォルダ</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>フォルダのリンクを解除</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>ショートカットキーでフォントサイズを調整してください。</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>左側テキストのフォント</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>右側テキストのフォント</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>文字起こしテキストのフォント</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>翻訳テキストのフォント</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>フォルダの書き込み権限を確認しました</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>フォルダに書き込み権限がありません</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>このフォルダには、プロジェクトと同じ名前のファイルがすでにあります</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>上のプロジェクト名をクリックすると編集できます</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>ライト／ダークテーマの切り替え</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>終了すると実行中のアプリのタスクが中断されます。</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>ファイルはまだ書き込み中です。先に録音を停止してください。何も変更されていません。</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>閉じると実行中の録音が停止します。</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>すぐに録音を開始します。</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>録音が短すぎて音声が含まれていないため、ファイルは保存されませんでした。</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>終了すると実行中の録音が停止します。</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>メディアを初期状態にリセットしますか？</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>絵文字</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>絵文字（スペース）</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>メディアを追加</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>選択したプロジェクトに、待機中またはキュー内のものはありません。一括開始は待機中のプロジェクトをキューに入れ、キュー内のものをキューから外します。</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>リアルタイム文字起こしでの録音には画面収録の許可が必要です。許可したばかりの場合は Quillon を再起動してください。</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>すべてのプロジェクトで字幕の内容を検索</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>更新履歴、使い方ガイド、ヘルプを表示</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>メディアの追加方法はいくつかあります：ファイルやフォルダを一覧にドラッグ＆ドロップする、貼り付ける、またはここで選択します。</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>URL を追加</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>YouTube、Instagram、TikTok などの動画 URL を追加</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>メインウィンドウを初めて閉じました：Quillon はステータスバーで動作し続けます。この動作は設定で変更できます。</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>URL プロジェクトのメディアはまだダウンロードされていません。</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>Whisper モデルを事前コンパイル中です。完了までお待ちください。</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>先に Slack ワークスペースに Incoming Webhook を追加し、その URL を下に貼り付けてください。</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>プロジェクト名</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>文字起こし完了</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>Incoming Webhook の URL</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>メディアをすばやくチャンクに分割し、そのまま書き出しや文字起こしができます。</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>埋め込みプレビュー</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>字幕エディタ</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>処理結果の字幕行、時間、話者を編集します。</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>動画プレーヤーを埋め込み、メディアと一緒に字幕をプレビューします。</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>リアルタイム文字起こし</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>マイクやアプリの音声を録音し、リアルタイムで文字起こしします。</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>メディア追加時の自動文字起こしを有効／無効にする</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>フォルダ内のメディアの変化を監視し、新しいファイルを自動で文字起こし</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>メールのテスト</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>メールの設定に成功しました！</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>プロジェクトの新しい pyannote 結果ファイルを検出しました</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>プロジェクトの文字起こしタスクはまだ開始されていません：</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>pyannote の結果の内容を取得できません：</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>プロジェクトはまだ pyannote の話者を置き換えられる状態ではありません。文字起こしの完了時に適用されます。</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>プロジェクトに pyannote の結果が含まれているため、話者は自動で置き換えられます。</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>話者分離に Python の pyannote ツールを使えます。</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Slack 通知を設定すると、プロジェクトが完了するたびに Quillon がチャンネルにメッセージを送ります。</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>先に LLM 接続を追加してください。</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>次に処理するプロジェクト名。順番はプロジェクトの優先度で変更できます。</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>先に話者分離の設定ページで pyannote の WAV 書き出しフォルダを設定してください。</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>フィードバックを送信できるよう、先にプライバシー設定で「エラー報告を許可」を有効にしてください。</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>送信中…</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>フィードバックは母国語で書いていただけます。返信が必要な場合はメールアドレスを残してください（任意）。</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Print Screen キーで該当する画面をキャプチャし、画像共有サービスにアップロードしてそのリンクをここに貼り付けてください。</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>提案または問題の説明</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>フィードバックをありがとうございます！</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>同じフィードバックを重複して送信しないでください。</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>問題</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>最近クラッシュが発生したようです。問題が再発した場合は、そのとき何をしていたかを書いてください。</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>ストリームウィンドウが見つかりません</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>このデスクトップではグローバルショートカットを使用できません。</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>%1 はほかのアプリケーションがすでに使用しています。別のショートカットを選んでください。</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>このキーはグローバルショートカットに使用できません。</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>もう一方のグローバルショートカットがすでに %1 を使用しています。</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>対応</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>現在開いているウィンドウタブの数</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>サイドバーの表示切り替え</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>先にプロジェクトの言語設定で翻訳機能を有効にしてください。</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>マークのみ</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>複数の文字起こしエンジン</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>whisper.cpp、Parakeet、システムの音声認識、Deepgram に対応しています。</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>最小の Whisper モデルをダウンロードして、すぐに始めましょう。</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>最初のモデルダウンロード画面を飛ばして、メインウィンドウに直接進みます。</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>デモを試す</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL をコピーしました</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>録音タスクを停止し、自動で保存しました。</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>プロジェクト完了</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>このプロジェクトのエンジン whisper.cpp にはモデルが必要ですが、まだダウンロードされていません。設定 › モデル でダウンロードしてください。</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>文字起こしプロジェクトの削除を確認</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>モデルにアクセスできません</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>アーカイブ済み</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>このデモには Base 以上のモデルが必要です。モデルの設定でダウンロードしてください。</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>このデモでは、より良い結果のために Medium 以上のモデルをおすすめします。現在のモデル：</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>このまま使用</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>現在のプロジェクトの状態では開始できません。</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>結合レポート</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>元の字幕を読み込めません。元のスナップショットを削除しましたか？</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>メディアの音声を無音区間でチャンクに分割できませんでした。</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>先に AI モデル設定の QuickCut でメディアを分割してください。</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>プロジェクトが完了しました</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>完了日時</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>文字起こしを開始しました</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>ファイル追加日時</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>映画</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>選択したグループを削除してもよろしいですか？グループ内のプロジェクトはすべてグループなしになります。</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>ダウンロード中…</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>モデル一覧が表示されない場合は、ネットワークがモデルハブに接続できるか確認するか、ダウンロードサーバーを切り替えてください。</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>各ローカル CoreML モデルの初回使用時は、このデバイス向けのコンパイルに時間がかかることがあります。2 回目以降はすぐに始まります。</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>オーディオエンコーダ</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>テキストデコーダ</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>プロンプトのプレフィルをオンにすると、タスク言語とタスク種別のトークンがデコーダのプロンプトに強制的に入ります。</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>プロンプトのプレフィル</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>キャッシュのプレフィルをオンにすると、デコーダはプロンプトトークンを計算する代わりに、事前計算済みのキー・バリューキャッシュの参照表を使おうとするため、デコードが速くなります。</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>キャッシュのプレフィル</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>同時に文字起こしを行うワーカーの数。</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>ワーカー</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>デコードループの初期のランダム性を制御します。値が高いほど出力が多様になり、0 では常に最も確率の高いトークンを選びます。</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>デコードが品質チェックに失敗したとき、デコーダがより高い温度にフォールバックする回数を制御します。</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>最大フォールバック</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>出力の繰り返しが多すぎないかを確認するときに使うトークン数（圧縮チェック）。</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>チェックトークン</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>1 ループあたりに生成するトークンの最大数。
下げると暴走する繰り返しを止められます。</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>最大トークン</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>英語のみ対応</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Parakeet モードではテーブル表示を使用できません</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>英語、10 秒の遅延</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Token Duration Transducer デコードを使う Parakeet TDT 0.6B モデル：英語と 25 のヨーロッパ言語を高速かつ高精度に文字起こしします。</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>この字幕の開始時刻は、前の字幕の終了から 3 秒以上あとです。</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>ヨーロッパ言語（25）</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>WhisperKit エンジンのモデル</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>FluidAudio エンジンのモデル</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>チューニング済み</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>末尾の読点を削除</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>末尾の句点を削除</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>ダウンロード済みのモデルだけが文字起こしモデルの選択肢に表示されます。</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>応答を JSON オブジェクトとして解析できません</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>文字起こしに失敗しました</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>クリックしてライブ文字起こしの「改行を増やす」モードを切り替えます：</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>テンプレート設定で「Obsidian」という名前のテンプレートを作ると、書き出すノートをカスタマイズできます。</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>行の字幕を消去</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>消去</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>行を削除</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>編集モードです</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>表示モードです</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>選択した字幕行の内容をここで分割・結合・変更・タイミング調整できます。各コントロールにポインタを合わせるとヒントが表示されます。</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>クイックバックアップに成功しました</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>クリップボードに内容がありません</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>クリップボードの内容は有効な SRT 形式ではありません</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>SRT の内容を貼り付けると、現在の字幕の内容が置き換えられます。現在の字幕のスナップショットは残ります。続けますか？</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>ポインタを合わせるとヒントを表示</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>クリップボードの内容は pyannote 形式です。その話者を現在の字幕に割り当てますか？</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>1 行の文字数</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>先に現在の字幕データをバックアップすることをおすすめします。</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>改行を削除</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>再文字起こしする連続した行の範囲を選択してください。</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>再文字起こしの前に、現在のタスクが完了するまでお待ちください。</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>複数の話者記号を含む行（例：「- こんにちは - どうも」）は見つかりませんでした。</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>連続する字幕を 1 つ以上選択すると、ここでテキストと時間を編集できます。</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>下のタブパネルを右クリックして、表示するパネルを選べます。</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>有効なタイムコード形式を検出できませんでした</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>内容を貼り付け</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>消去された字幕行</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>この行は編集中です。タップすると編集を終了します。</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>編集マークをすべて消去</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>行にマークを付けます。あとでマークフィルタをクリックすると、マークした行だけを表示できます。</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>編集可能にする</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>パフォーマンスのため、行は既定で読み取り専用です。テキストを変更するには、選択した行を編集可能にしてください。</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>選択した行を翻訳</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>字幕を消去</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>翻訳を消去</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>話者を削除</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>この行は重複行です</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>選択した行を 1 行に結合</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>内容を改行で分割します。各行が 1 つの行になり、時間はテキストの長さに応じて配分されます。</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>これは分割された行です。クリックするとマークを消去します。</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>これは結合された行です。クリックするとマークを消去します。</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>この行は辞書によって一部の語が置換されています。クリックするとマークを消去します。</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>マークを消去</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>選択した行の分割・重複・警告などのマークをすべて消去します。</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>手動修正が必要な行としてマーク</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>一括処理で変更された行としてマーク</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>微調整機能では、選択した行の分割・結合・変更・タイミング調整を 1 つのウィンドウで行えます。</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>スクリプトで追加</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>選択した行の下に新しい行を追加</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>テキストの変更を元に戻す</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>既定のテキストフィールドで編集したとき、選択した行の変更を元に戻します。</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>字幕行を書き戻し</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Webhook の URL を入力してください</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>スクリプトの設定</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>この行から繰り返しの文が始まります</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>繰り返しの文</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>テキストを共有</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>字幕を焼き付けるか、ソフト字幕トラックとして埋め込んで動画を書き出すか、GIF として書き出します。</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>チャプターの挿入／削除</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>除外</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>クリックすると、このチャンクに関連する字幕だけを表示します。</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>字幕のサムネイルを生成</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>入力中に検索</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>検索フィールドに入力すると検索結果を表示します</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>話者を表示</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>翻訳コントロールを表示</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>翻訳の設定</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>プレビューを左右に配置</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>プレビューを上下に配置</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>編集モード</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>すべての字幕が編集可能になりました。非常に長いプロジェクトでは、パフォーマンスのため編集モードをオフにしてください。</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>現在：編集モード。行のテキストをタップするだけで編集できます。</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>最後に選択した行へすばやく移動</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>表示モード：字幕を直接編集できません。タップすると編集モードに切り替わります。</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>見つかりました</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>プレビューにマークを表示</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>メディアプレビューのスライダーにマークを表示</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>検索と置換の設定</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>キーワードをリセット</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>検索キーワードと置換テキストをリセット</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>重複を検索</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Whisper AI モデルは同じ文を何度も書くことがあります。重複した文を見つけます。</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>カスタム書き出しテンプレート</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>既知の問題：テーブルの選択が古いまま残ることがあります。ここで解除してください。</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>重複した文</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>現在のエディタの字幕のスナップショットをすばやく作成</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>クイックバックアップ</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>話者分離</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>スライダーの下に波形を表示</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>「#」で始まるキーワードは翻訳テキスト内を検索します。</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>よく置換・検索する語は検索設定に保存して、メニューから選べます。</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>キーワードは「いずれかを含む」条件に対応しています。語を「|」で区切ってください。</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>字幕テキストの編集中に改行を入力</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>SRT を書き出し</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Final Cut Pro に書き出し（30 FPS）</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>検索フィールドにフォーカス</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>メディアプレビューを全画面にする</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>選択した行を結合</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>選択した行を結合（単独の G キーにも対応）</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>選択した行を分割（単独の P キーにも対応）</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>選択した複数行を微調整（単独の T キーにも対応）</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>分割・微調整ウィンドウですばやく確定（保存）</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>選択した字幕の変更を元に戻す／やり直す</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>現在選択している行を削除</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>選択した行を編集可能にする</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>行を選択してから実行してください</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>エディタの全行を選択</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>全行の時間範囲を一括更新（シフトまたは伸縮）</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>動画プレーヤーのクイックシーク：5 秒または 30 秒（⇧ 併用）戻る／進む</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>発話を表示</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>繰り返し行のカウント表示を削除</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>次の繰り返しの文へ移動</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>一致した行に辞書の置換を適用</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>全行に辞書の置換を適用</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>再生速度を変更</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>空のクイックバックアップ</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>SRT ファイルをここにドラッグ＆ドロップすると、スナップショットとして読み込めます。</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>クリップボードの SRT をスナップショットに</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>GPT で SRT 形式の結果を整え、それをコピーしてここで新しいスナップショットとして読み込めます。</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>クリックすると選択した行を小さなポップアップで表示</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>最初の 5 行だけを表示</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>クリップボードの SRT で行を置換</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>大規模言語モデルのテキスト量の制限があるため、行を分けて送信し、返ってきた SRT の各部分をここに貼り付けて対応する行を置き換えられます。</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>プレビューで再生中の字幕を同期して選択</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>既定のスナップショットを使用中</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>FCPXML を自動で開く</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>FCPXML ファイルの書き出し後、Final Cut Pro で直接開きます。</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>プレビューの字幕フォントサイズ</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>テキスト表示とテーブル表示を切り替え</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>波形エディタ</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>波形データを読み込めませんでした</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>波形を生成中…</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>シーンの境界を探すためにキーフレームを解析中…</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>サムネイルを生成中</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>波形で表示</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>字幕行で表示</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>コンパクトなツールバー</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>現在開いているタブを既定のパネルに設定します。今後のプロジェクトはすべてこのパネルで開きます。</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>現在の表示を既定に設定</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>SRT 字幕を読み込み</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>字幕テキストだけを表示し、タイムコードとマーカーを隠す</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>行を選択した状態で対応する数字キーを押すと、設定をすばやく適用できます。</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>この欄で Enter を押すと、その話者の行だけが表示されます（すべての行に戻すには検索欄を空にします）。「置換」はすべての行で左の話者を右の名前に変えます。クイックボタンの名前は、このバーの最初のボタンで設定します。</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>よく使う話者名を「;」で区切って設定すると、すばやく選択できます。</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>フィルタ</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>再生成</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>サムネイルフォルダを開く</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>サムネイル編集ツールバーを表示</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>話者交代</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>すべての字幕行のサムネイルを生成</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>この機能を使う前に、話者の交代がわかるよう話者分析（話者分離）を実行してください。</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>HTML の例を書き出し</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>サムネイルを生成すると、書き出しテンプレートで各行のサムネイルのパスを参照できます。</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>サムネイルの抽出幅</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>サムネイルの表示サイズ</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>サムネイルの位置</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL Free では API キーの入力が必要です。</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL（カスタム）では API キーの入力が必要です。</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL（ローカル）ではホストアドレスの入力が必要です。</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>実行待ちのキューにあります。実行中のプロジェクトが終わると自動で開始します。</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>実行キューから外す</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>AI 変換処理を開始</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>メディアの音声を前処理（大きなメディアでは時間がかかります）</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>変換結果をプレビュー、または字幕を編集</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>録音</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>使用した CoreML モジュール</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>大きなメディアファイルでは、モデルの読み込みと処理に時間がかかります。お待ちください。</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>音声ファイル</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>抽出した音声ファイルを保存</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>メモを自動保存しました</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>処理の合計時間</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>音声チャンクの状態</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>現在の音声チャンクの文字起こし進捗</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>優先度が高いものから処理します</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>音声をアップロード中</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>結果を待機中</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>プロジェクトファイルだけを複製し、文字起こし結果は複製しません</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>メールの送信に失敗しました</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>pyannote シェル</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>選択したプロジェクトの Python pyannote コマンドラインをコピー</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>pyannote WAV</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>プロジェクトの WAV ファイルを pyannote WAV フォルダに手動で書き出し</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>ノイズ除去</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>字幕</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>このアイコンをクリックすると、列に時間を表示するかを切り替えます。</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>読み込んだ動画には字幕ファイルが含まれており、字幕タスクとして抽出されました。クリックして開きます。</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>講義</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>インタビュー</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName は、録音するアプリのウィンドウタイトルを自動で取り込む変数です。</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>VAD 検出を実行中</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>ファイルが 20 分を超えています。長い無音部分でのハルシネーションを減らすため、VAD モードに切り替えてください。</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>このオプションはプロジェクトの文字起こし開始後は変更できません。</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>このアイコンを押したまま、選択した行をグループのサイドバーにドラッグします。</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>グループを追加</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>グループを削除</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>グループ名を編集</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>プロジェクトグループはありません</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>プロジェクトグループを追加</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>すべてのプロジェクトを表示</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>一覧でプロジェクトを選び、ドラッグアイコンを押したままグループにドロップすると、そのグループに移動します。</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>サイドバー機能は設定ウィンドウの「プラグイン」で完全に無効にできます。</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>グループ名をダブルクリックして名前を変更</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>グループなし</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>新しいグループ</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>グループのプリセットを表示</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>フローティング</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>新しいリアルタイム文字起こしプロジェクトの既定の命名形式を設定します。</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>自動命名</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>プロジェクトの現在の言語・翻訳設定を使って、読み込んだ字幕を翻訳します。</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>ファイルをクリップボードにコピーできませんでした</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>ファイルをクリップボードにコピーしました。</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>取得中</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>初期化中</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>VAD（音声区間検出）モードを有効にする</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>モデルの初回コンパイルが完了しました。所要時間：</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>音声を切り出せませんでした。</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>一時的な結合ファイルを作成できませんでした：</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>プロジェクトの音声を切り出し</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>メディア情報</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>埋め込み字幕を抽出中…</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>サムネイルを生成できませんでした。</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>SRT ファイルを生成できませんでした。</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>完了していない書き出しタスクがあります。終わるまでお待ちください。</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>書き出し中…</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>不明なコーデック：</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>オーディオトラック</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>チャプターを挿入できませんでした。</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>長時間の警告</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>CoreML モデルを初めて使うときは、このデバイス向けのコンパイルに長い時間（数分）がかかります。2 回目以降はすぐに始まります。</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>OK、待ちます</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>キャンセル（CoreML はオフにできます）</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>現在ダウンロードタスクを実行中です。終わるまでお待ちください。</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>ダウンロードした CoreML モデルはまだコンパイルされていません。初回使用時にコンパイルされます。</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>CoreML モジュールのコンパイルは、通常モデルの初回使用時に行われます。</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>CoreML の状態を修正すると、モデルの状態が強制的にコンパイル済みになります。</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>CoreML の状態を修正</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>コンパイル済みに設定</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>修正に失敗しました。ダウンロードしたモデルを削除して、もう一度ダウンロードしてください。</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>冒頭の無音を抑制</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>冒頭の抑制を使うと、発話が始まる前にテキストが表示されるのを防げます。</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>ファインチューニング済み</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>句読点を抑制</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>出力での句読点（およびその他の非音声トークン）の生成を抑制します。</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram は英語の文字起こしが得意で、話者分離にも対応しています。ほかの言語は Whisper ティアで対応しています。</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Deepgram API の文字起こしは音声を Deepgram のサービスにアップロードします。ご自身の API キーが必要です。</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>スレッド</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>文字起こし中もコンピュータを快適に使いたい場合は、スレッド数を減らしてください。</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>ダウンロードしたファイルのサイズが正しくありません。もう一度試すか、ダウンロードサーバーを切り替えてください。</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>追加</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>設定でモデルのダウンロードサーバーを切り替えてみてください。</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Whisper.cpp の追加オプション</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>WhisperKit の追加オプション</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>文字起こしの精度を最大にするには Large を使ってください。</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>エンジンの選び方</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>文字起こしエンジン</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>翻訳先の言語が設定されていません。</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>メインスレッドでの翻訳実行は許可されていません。</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>行が選択されていません。すべての行を翻訳しますか？</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Apple 翻訳のエラー</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Apple の翻訳エンジンはここでのクイック翻訳エンジンとして対応していません。別のエンジンを選んでください。</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>ホストを空にはできません</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>AI サービスの設定（ホスト、API キー、モデル）を確認してください。</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>メッセージが空です</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>応答の選択肢がありません</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>メッセージテンプレートの結果が空です。</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>内容がユーザー入力の最大サイズを超えています。</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>未完了の LLM 一括処理があります。終わるまでお待ちください。</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>返された SRT の行数が送信した字幕行と一致しません：</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>返された内容を有効な SRT ドキュメントとして解析できませんでした。</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>この場合は、SRT-C モードを使って結果から完全に新しい字幕を作成することをおすすめします。</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>行を翻訳</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>あなたは英語から韓国語への翻訳の専門家です。ユーザーが送る各行を、意味と語調を保って韓国語に翻訳してください。送られた 1 行につき 1 行で、翻訳した行だけを返してください。</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>1 行ごとに AI に送ります。必要な翻訳先の言語を指定するようプロンプトを編集してください。</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>要約（テキストモード）</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>次のテキストを、要点、名前、数字を残して明確かつ簡潔に要約してください。テキストと同じ言語で返答してください。</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>長い記事の内容を要約</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>要約（テーブル表示）</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>与えられたテキストの主なトピック、要点、結論を含む要約を作成してください。テキストと同じ言語で返答してください。</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>内容を要約し、結果をプロジェクトメモに保存します。</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>読みやすく</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>次のテキストが読みやすくなるよう、適切な位置に改行を入れてください。語を変更・追加・削除しないでください。</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>大きなテキストの塊を読みやすくします。</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>あなたは英語の専門家です。次の行のスペルと文法の誤りを、意味を変えずに修正してください。修正した行だけを返してください。</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>AI に修正した行だけを返させることで、スペル修正以外の変更を防げます。</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>文の再整形（SRT）</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>あなたは字幕編集のアシスタントです。次の SRT 字幕を確認し、各字幕が完全な文または自然なフレーズになるよう整形し直し、タイムコードもそれに合わせて調整してください。有効な SRT だけを返してください。</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>字幕の全内容を SRT 形式で送り、AI に文を整形し直させます。結果から新しいスナップショットが作成されます。</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>複数行を一度に翻訳（SRT）</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>標準の SRT 形式で字幕の内容を渡します。各字幕のテキストを韓国語に翻訳し、番号とタイムコード、字幕の数は変えないでください。有効な SRT だけを返してください。</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>選択した字幕行を SRT 形式で送り、AI に文脈を踏まえて翻訳させます。翻訳は行ごとに書き戻されます。</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>話者分離（SRT）</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>次の SRT 形式の字幕テキストを読み、文脈から話者を特定してください。各字幕のテキストの先頭に話者名とコロンを付け、番号とタイムコードは変えないでください。有効な SRT だけを返してください。</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>内容を SRT 形式で送り、会話の文脈から AI に話者を自動で割り当てさせます。</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>翻訳（テキストモード）</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>テキストを翻訳して右側のパネルに入れます。</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>あなたは英語から日本語への翻訳の専門家です。次のテキストを段落を保って日本語に翻訳してください。翻訳だけを返してください。</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>ユーザー入力の例</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>これは動画の文字起こしから書き出した、字幕のようなテキストの一部です。以下のユーザーの指示に従って処理してください。</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>このロールを実行する前に、キーワード、名前、追加の指示など、処理するテキストを手動で入力できます。</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>AI 設定の初期化に失敗しました</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>デバイスが対象外です</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence が有効になっていません</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>モデルの準備ができていません</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>不明な理由</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>画面とアプリの音声を録音するには画面収録の許可が必要です。システム設定を開いて許可しますか？</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>OK、設定を開く</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>画面の利用可能なコンテンツを取得できません。画面収録の許可を確認してください。</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>オーディオライターを追加できません</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>AVAssetWriter への書き込みを開始できませんでした</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>編集モードでは録音できません。編集モードをオフにしました。</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Deepgram 残高</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Deepgram プロジェクトを取得できません。API キーを確認してください。</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Deepgram のストリーム文字起こしには、先に Deepgram の API キーを設定する必要があります。</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>ビデオライターを追加できません</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>録画するアプリのメインウィンドウを選択</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>アプリに複数のウィンドウがある場合は、アプリのウィンドウを選択してください：</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>アプリの利用可能なウィンドウを更新</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>画面を録画するときは画面を選択してください。</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>先に設定ボタンで OpenAI Realtime API を有効にしてください。</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>リアルタイムサービスの前回のテストは失敗しました：%1
これから開くテストウィンドウでアドレスとキーを確認し、そこで一度接続してから、もう一度開始してください。</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>ストリームを停止中です。お待ちください</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>処理</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>すべてのアプリ</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>アプリが起動していません。クリックすると起動します</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>プログラムを起動できませんでした：%1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>マイク入力デバイスが見つかりません。</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>マイクユニットを設定できません</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>コンバータを初期化できません</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>テストするには、エディタで行を 1 つ選択してください。</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>通知の種類を選択してください。</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>先にテストするキーワードを入力してください。</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>一致するキーワードはありません</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>宛先のメールアドレスを入力してください</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>モデルの初期化に失敗しました</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>OpenAI Realtime API のテスト</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>接続に成功しました。チャットできます</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>使用中のサーバー</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>現在のシステムプロンプトを既定のプロンプトに置き換えますか？</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>現在の OpenAI Realtime API はプレビュー版で、いつでも変更される可能性があります。送受信した音声に応じて課金されます。</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>テキストを送信</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>音声デモ A を送信</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>音声デモ B を送信</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>無音検出</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>先に監視するフォルダを選択してください。</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>形式の例</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>pyannote の結果を下のテキストボックスに貼り付け、適用して話者を割り当てます。</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>pyannote.py を配置したら、それを編集して Hugging Face のアクセストークンを設定してください。</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>すべてのプロジェクトで WAV の自動書き出しを有効にすると、スクリプトがフォルダに結果を書き込んだ時点で自動的に取り込まれます。</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>フォルダで次のシェルを手動で実行</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>プロジェクト一覧のコンテキストメニューでも、選択したプロジェクトの WAV ファイルの書き出しとこのコマンドのコピーができます。</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>話者</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>pyannote.py シェルスクリプトをフォルダにダウンロード</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>pyannote には専用の音声形式（16 kHz モノラル WAV）が必要です。Quillon が下のフォルダに書き出します。</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>WAV 自動書き出しフォルダ</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>pyannote 連携ガイド</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio は Python で書かれた話者分離ツールキットで、誰がいつ話しているかを検出します。</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>初回の利用には数分かかるいくつかの手順が必要です。</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>WAV の書き出し方法</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>すべてのプロジェクト</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>必要に応じて選んでください：一部のプロジェクトだけ話者が必要なら「手動」を選び、プロジェクト一覧のコンテキストメニューから書き出します。</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>コマンドラインに出力された pyannote の結果をコピーしてエディタに貼り付けると、話者を割り当てられます。</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>しきい値が低いほど完全な無音に近く、より静かな部分だけが無音とみなされます。ノイズの多い録音では上げてください。</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>検出で無音とみなす無音の長さ。</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>認識が完了しました。話者の一括名前変更で、実際の名前を付けてください。</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>ノイズ除去</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>波形をドラッグ可能</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>字幕の最適な開始位置と終了位置を、波形の発話に合わせて自動で調整します。</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>各字幕の開始時刻と終了時刻を波形から自動で推定しますか？全行の時間が変わるので、先にバックアップを作成してください。</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>波形に合わせる</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>字幕の範囲外です</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>自動一括位置合わせが完了しました</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>前まで延長</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>次まで延長</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>シーンカット検出</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>0.1 秒進む</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>0.1 秒戻る</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>しきい値が高いほど、映像の大きな変化だけがシーンカットとして検出されます。</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>自動位置合わせ</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>検出可能な背景ノイズの基準がないため、処理をスキップしました。</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>背景音のエネルギーを除去</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>動画に背景音楽が流れ続けていると、そのエネルギーで波形上の発話が見えにくくなります。除去すると発話がはっきり見えます。</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>波形データを再読み込み</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>元の音声エネルギーデータを復元</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>波形上の字幕ブロックをクリックすると選択できます。端をドラッグすると開始・終了時刻を変更できます。</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>ショートカットキーで字幕ブロックを切り替えます：⌥← と ⌥→。</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>ショートカットキーで波形のズームを切り替えます：− と =。</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>音声に背景ノイズが続いている場合は、背景音のエネルギーを除去すると発話がはっきり見えます。</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>マウスホイールでの横スクロール速度を調整</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>横スクロール</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>テスト結果</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>書き出しテンプレートの設定</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>multiple タグは数値の引数を付けて呼び出す必要があります。</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>メディアの長さ（ミリ秒）</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>メディアの長さ（秒）</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>ランダムな 32 文字を生成</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>変数</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>関数</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>字幕オブジェクト「st」は字幕のループ内に置く必要があります。</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>翻訳テキスト</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>範囲の開始（ミリ秒）</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>範囲の開始（秒）</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>範囲の終了（ミリ秒）、または秒（t1s）と小数付きの秒（t1ss）</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>範囲の長さ（ミリ秒）。tds は秒（&gt;=0）、tds1 は秒（&gt;=1）、tdss は小数付きの秒</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>0 から始まるインデックス番号、または 1 から（idx1）</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>コンテキストメニューの名前</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>ファイルへのテスト書き出し</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>テンプレートを保存</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>保存しました</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>現在のタブにテンプレートのテスト結果を表示します</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>msFormat の引数は「%02d:%02d:%02d,%03d」のような文字列にしてください。</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>ミリ秒を任意の文字列に整形します：時、分、秒、ミリ秒（msFormat2 ではフレーム）。</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a は &quot;&quot; で囲む必要があり、指定したグループの長さで大文字／小文字の英字と数字を生成します。</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>クリップボードへのテスト書き出し</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>これはデモです。スクリプトが常に選択した行で実行されるわけではありません。</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>動画のフレームレート</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>例を読み込むと現在のテンプレートのテキストが置き換えられます。続けますか？</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>OK、例を読み込む</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>ウェブアドレス内のテキストをエスケープするため、URL セーフなエンコードを使います</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>一部のテンプレートでは値が二重引用符で囲まれます（CSV、JSON、XML）。引用符や特殊文字が有効なままになるよう、テキストをエスケープしてください。</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>例</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>行の一括プロセッサ</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>例を読み込むと現在のスクリプトのテキストが置き換えられます。続けますか？</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>一括プロセッサには現在の字幕以外に少なくとも 1 つのスナップショットが必要です。先にスナップショットを作成してください。</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>この JavaScript で字幕行を処理しますか？</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>コールバック関数</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>各字幕行をまるごと 1 行ずつこの関数に送ります</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>すべての行の処理が終わったあと、この関数を 1 回呼び出します</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>字幕の時間範囲の開始／終了</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>文字起こし行の内容の文字列</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>メモを字幕エディタのメモ列に書き戻します</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>字幕の単語の文字列配列</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>字幕の文の文字列配列</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>true にすると、行に要修正マークを表示します</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>true にすると、行に変更マークを表示します</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>lodash.js ライブラリを既定で含みます。詳しくは lodash.com をご覧ください</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>スクリプト処理はプラグイン機能です。設定 &gt; プラグイン でオンにしてください。</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>スクリプトを実行すると字幕が変更されます。先にスナップショットを作成してください（「スナップショット」ボタン）。実行には戻り先となるスナップショットが必要です。</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>追加された行</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>スクリプトエディタのヒントを表示／非表示</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>FCPXML テンプレートへの書き出しにはフレームレートが必要です。使用前にテンプレートの fps を確認してください。</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>選択した字幕</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>長さで折り返し</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>行番号を追加</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>先にトリミング</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>キーワードを含む行をマーク</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>文を修正するために文字列を置換します。置換先が空なら削除します</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>実データを処理</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>エディタ内の現在の字幕行を実際に処理します。先にスナップショットが作成されます。</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>自然言語で分割</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>すべてのプロセッサから呼び出せる共通ライブラリ関数</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>サフィックス</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>メニュー名</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>テスト結果を保存</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>JavaScript プロセッサの結果</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>字幕の先頭を大文字に</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>HTTP でほかの LLM サービスに接続</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>効果音の行を削除</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>行を削除</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>特殊な文字列を置換</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>改行を 
 に置換します。1 行形式向けの改行エスケープです</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>1000 で割る</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1：切り捨てて整数、0：切り上げ、&gt;0：その桁数の小数に丸める</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>範囲の開始（小数付きの秒）</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>タグは {% キーワード %} で囲みます</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>最後のセグメントの SRT 終了時刻を長さとして使う</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>指定したフレームレートでフレーム数を時間範囲に変換</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>processFinish 関数の前に、全行を渡して呼び出します</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>句読点のあとで行を結合</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 は翻訳内容、textWithTranslate は原文と翻訳を改行でつないだものです。</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>翻訳のみ</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>原文＋翻訳</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>既定のファイル名</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>書き出しファイルの既定の名前をカスタマイズ</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>空欄の場合は、既定でプロジェクト名が使われます。例</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>メニュー名が空の場合、書き出しメニューには表示されません。</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>PDF と DOCX 形式のファイル書き出しは、内蔵テンプレートでのみ対応しています。</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>先にサムネイルを生成してから、サムネイルページを作成してください。</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>翻訳として</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>クイック追加</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>正規表現</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>置換後</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>辞書を適用する前に、スナップショット機能で文字起こし結果をバックアップしておくと、比較や復元ができます。</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>既定のグループの名前は変更できません</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>現在のグループ名を設定</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>TSV ファイルから現在の辞書グループに辞書を読み込みます（CSV ファイルも使えます）。</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>現在絞り込んでいる辞書を TSV ファイルに書き出します。一部のエントリだけを書き出すには、選択してコンテキストメニューを使ってください。</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>行を追加</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>辞書を検索</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>辞書でキーワードを置換</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>単語全体のみ</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>置換が成功するたびに行にしおりマークが表示されます。クリックすると置換内容を確認できます。</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>英語の置換では「単語全体のみ」を選ぶと、長い単語の一部が置換されるのを防げます。</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>辞書グループには独自の名前を付けられます。まずそのグループに切り替え、グループメニューで「名前を変更」を選んでください。</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>呼び出し方法</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>プロジェクトの自動化モードで自動翻訳を有効にすると、翻訳されたすべての行に翻訳辞書が適用されます。</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>プロジェクトの自動化モードで辞書機能を有効にすると、文字起こしされたすべての行に辞書が適用されます。</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>文字起こし後、字幕エディタのコンテキストメニューまたはショートカット ⌘Y で辞書機能を使います。</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>文字起こしテキストの修正</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>文字起こしで特定の語がよく誤認識される場合は、正しい表記で辞書に追加してください。</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>シリーズによく登場するキャラクター名、技名、地名は辞書のエントリに向いています。</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>翻訳辞書として使う</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>よく使う訳語は翻訳として辞書に追加できます。一致した行は翻訳エンジンを呼ばずにその訳語が入ります。</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>エディタで行を選んで「クイック追加」を選ぶと、翻訳をすばやく辞書に追加できます。</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>選択したものを書き出し</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>選択した行の移動先</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>必要な置換用の正規表現の書き方は ChatGPT に質問できます。</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>⌘Y で選択した行に、⌘⇧Y ですべての行に既定の辞書を適用します。</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>辞書エディタの右クリックメニューでは、選択したエントリの複製・書き出し・移動ができます。</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>読み込みと書き出し</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>読み込み・書き出し機能は、辞書のバックアップや共有に使えます。</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>書き出した TSV ファイルを使って表計算ソフトで辞書エントリを編集し、再度読み込めます。</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>表計算ソフトで編集する場合は、キーワード列と置換列だけを入力すれば十分です。ほかの列は空のままでかまいません。</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>現在選択している行をすばやく辞書に追加</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>翻訳を表示</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>マークした字幕内を検索</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>キーワード履歴を消去</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>キーワードの検索履歴</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>エディタで開く</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>音声クリップをダウンロード</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>複数の行を選択すると、音声クリップが 1 つのファイルにつながります。</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>検索の設定</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>よく使う検索・置換キーワードを 1 行に 1 つずつ設定します。</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>検索の形式：xxxx|yyyy、置換の形式：xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>キーワードの「いずれかを含む」条件のルール：語を「|」で区切ります。</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>現在選択しているグループのみ</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>メディアのカット</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>書き出す前に、各クリップのカット範囲を微調整できます。</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>範囲の形式が正しくありません。開始時刻と終了時刻を確認してください。</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>メディアを初期化中…</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>音声波形を生成中</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>メディアの音声を抽出中</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>出力フォルダがまだ設定されていません。先に選択してください。</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>出力フォルダを開く</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>QuickCut の手動オプションを表示</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>先に QuickCut の出力フォルダを設定してください。</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>最後のカット位置はメディア末尾の仮想的な位置なので、変更できません。</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>処理するメディアファイルを開く</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>元のメディアをファイルマネージャで表示</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>現在の位置にカット位置を挿入</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>セグメントの端を切り替え</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>出力フォルダ内のこのメディアのフォルダを開く</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>プロジェクトには処理済みのチャンクがあるため、カット位置を変更できません。</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>チャンクの設定をプロジェクトに保存します。プロジェクトを再度文字起こしする場合、チェックしたチャンクだけが使われます。</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>チャンクの方針を保存</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>チェックされていないチャンクは、書き出しや文字起こしの際に無視されます。</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>すべてチェック</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>今すぐチャンクを書き出し</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>今すぐチャンクの音声を書き出し</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>今すぐチャンクを文字起こしに送信</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>現在のフレームでカット</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>選択したチャンクを解除</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>現在のフレームを選択／選択解除</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>選択したカット位置を現在の位置に移動</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>波形のズームを 1x ～ 4x ですばやく切り替え</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>波形のズームを切り替え</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>ズームに合わせて波形を再描画</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>0.1 秒移動</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>5 秒移動</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>選択したカット位置を 0.1 秒または 5 秒移動</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>前または次のセグメントへ移動</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>カット位置の変更を元に戻す</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>カット位置の変更をやり直す</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>選択したカット位置を削除</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>チャンクを切り替え</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>チェックの有無を切り替え</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>メディアプレーヤーを再生／停止</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>新しいメディアファイルを開く</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>無音検出パネルで自動カット</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>すべてのカット位置を消去</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>このキーボードヘルプを表示</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>カット位置は旗の部分でドラッグできます</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>ビデオコーデック</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>オーディオコーデック</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>サンプルレート</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>すべてのカット位置を消去</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>現在のズームで波形を再描画</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>ストライプ</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>波形</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>QuickCut の使い方</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>先に出力フォルダを設定してください。</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>分割したメディアファイルはすべて出力フォルダに保存されます。</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>音声と背景音のセグメントは無音検出で見つけます。必要に応じてカット位置を調整してください。</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>ウェルカムページのオプションのチェックを外すと、次回からメディアファイルの選択画面が直接開きます。</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>出力フォルダとして新しいフォルダを作成してください。</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>QuickCut をもっと便利にしたい場合は、アイデアをメールでお送りください。</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>長時間の音声を録音した場合、QuickCut は無音の部分でチャンクに分割します。</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>不要なセグメントのチャンクはチェックを外してスキップできます。</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>動画の重要な部分をすばやく切り出すのにも使えます。</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>ウェルカムページを表示</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>メディアファイルの選択画面を直接開く</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>チャンクを出力</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>チェックしたチャンクだけを切り出して出力</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>チャンクを出力して結合</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>チェックしたチャンクを出力し、1 つのファイルに結合</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>チェックしたものを文字起こしに送信</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>チェックしたチャンクをメディアファイルとして切り出し、新しいプロジェクトとして追加</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>チャンク方針で Whisper に送信</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>メディア全体をチャンク方針付きの 1 つのプロジェクトとして Whisper に送信</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>出力フォルダにメディアのフォルダを作成できませんでした</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>VAD でセグメントを自動カット</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>現在の状態では動画のカット位置を編集できません。</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>動画の書き出し</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>外枠</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>短いテスト書き出し</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>全体</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>字幕を動画の上部に、翻訳を下部に表示できます。その逆も可能です。</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>上／下</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>上下レイアウトを使う場合は、原文と翻訳の両方を表示するレイアウトを選んでください。</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>現在の ASS 形式のテキストを置き換えますか？</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>SRT スタイルの形式エラー</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>このスタイル行はここで編集するにはフィールドが足りないため、そのままにしています。テキストボックスで修正してください（MarginV までのフィールドが必要です）。</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>CJK の 1 行の最大文字数</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>CJK 言語（中国語、日本語、韓国語）で ASS 字幕を使う場合、行はスペースで折り返されません。長い行が改行されるよう 1 行の最大文字数を設定してください。</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>CJK の文字を含む SRT 字幕を焼き付ける場合は、それらの文字を含むフォントを選んでください。選ばないと四角で表示されます。</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>ファイルを埋め込み</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>焼き付け</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>埋め込み字幕ファイルを見るには、字幕トラックに対応したメディアプレーヤー（VLC や IINA など）でトラックをオンにしてください。</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>プロジェクトにチャプター一覧がある場合、出力動画にチャプター情報を埋め込みます。</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>字幕なし</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>詳細モード</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>フォントスタイル</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>枠線のスタイル</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>縁取り＋影</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>不透明なボックス</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>縁取り</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>メインの色</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>上下の余白</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>ASS 形式で字幕を焼き付ける場合、最終的なフォント、色、位置は ASS スタイルで決まります。スタイルボタンで編集してください。</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>プレーヤーの字幕トラックメニューに表示される言語名です。</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>SRT 字幕のスタイルはプレーヤーに任されます。フォントや色を完全に制御するには ASS を使ってください。</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>動画の音量を上げたり下げたりします。1.0 で元の音量のままです。</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>フォントの拡大率は動画プレビューのパラメータで、動画のサイズに対する字幕フォントの大きさを決めます。</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>ダウンロードキューから削除</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>ファイルのダウンロードを一時停止</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>再生リストの ID を取得できません</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>自動選択のプレフィックス</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>再生リストの各動画で、このプレフィックスキーワードに対応する形式を自動で選びます（例：「mp4」や「720p」）。</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>選択したものをダウンロード</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>取得</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>音声を抽出</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>タイトルをコピー</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>メタデータをコピー</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>展開／折りたたみ</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>動画の説明は数行までしか表示されません。展開するとすべて読めます。</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>URL を開く</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>クイック翻訳の設定</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>再生リストビューア</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>プロジェクトグループごとに第 1 階層のダウンロードフォルダを設定できます。</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>スナップショットを作成</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>重複を結合</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>開始時にメール</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>プロジェクトの文字起こし開始時にもメールを送る</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>フォルダ監視</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>フォルダの新しいファイルを監視し、自動でプロジェクトを作成して文字起こしします。</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>同期フォルダを監視して、スマートフォンのボイスメモなど、ほかのデバイスのファイルを追加します。</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>自動化と組み合わせて、文字起こし結果が完成したらメールで送ります。</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>ファイルが追加されると通知を表示します。</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>同じ文が何度も繰り返される（モデルのハルシネーション）のを自動で検出し、その範囲を再文字起こしします。</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>自動再文字起こしのタスクが中断された場合は、エディタから再実行できます。</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Obsidian のフォルダを監視し、定義済みテンプレートで文字起こしをノートとしてそこへ書き出せます。</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>新しい監視フォルダを追加</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>出力のプリセット</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>ファイルの場所</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>書き出したファイルは、メディアファイルと同じ場所に同じ名前で生成されます。</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>文字起こしの完了後、ここでオンにした手順をアプリが順番に自動で実行します。</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>送信先のメールアドレスを入力してください。複数のアドレスは「,」で区切ります。</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>必要に応じて対応するプロンプトを変更できますが、結果を使えるよう出力形式はそのままにしてください。</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>抽出した音声をコピー</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>文字起こしに使った音声ファイルを書き出しフォルダにコピーします。</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>自動化について</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>実行中の TTS タスクがあります。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>おすすめ</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>選択した行から音声ファイルを生成します。現在は英語の音声が最も良好です。生成した音声でプロジェクトの音声を置き換えられます。</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>音声生成モデル（Kokoro）はまだダウンロードされていません。先にモデルの設定でダウンロードしてください。</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>選択した字幕を 1 つの連続した音声ファイルにまとめます。</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>音声セグメントを元の字幕のタイミングに合わせ、それぞれを無音で埋めます。</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>まずパディング方式で音声を生成し、それでメディアファイルの音声を置き換えます。</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>シンプル</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>トリミング中…</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>メディアファイルの音声を置き換えられませんでした</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>メディアファイルをトリミングできませんでした</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>トリミングしたメディアファイルの音声を置き換えられませんでした</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>スナップショット名は空にできません</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>現在使用中</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>スナップショット名を編集</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>編集完了</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>SRT をスナップショットとして読み込み</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>スナップショットの作成元</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>空のスナップショットを作成</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>空のスナップショットを作成し、その中でライブプロジェクトの文字起こしをやり直します。</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>ミリ秒延長</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>再整形しました</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>通常は、セグメントのテキストを 1 行に 1 文となるよう再整形することを指します。</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>チャプターの始まる行で字幕エディタの右クリックメニューを使い、チャプターを挿入または削除します。</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>デモのチャプターを追加</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>下のボタンをクリックして、ランダムなチャプター一覧の追加を試せます。</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>自動保存モード</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>1 行だけを選択しているときは、入力に合わせて変更が自動で保存されます。</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>翻訳付きセグメント</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>セグメント（逆順）</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>以下は、テキストモードで現在使われている描画テンプレートです。</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>確定すると、現在のテキストが文字起こしで上書きされます。続けますか？</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>カスタムのテキストモードテンプレート</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>既定のテキストモード</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>オーディオチャンネルを変更</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>字幕の遅延</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>遅延なし</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>話者名を隠す</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>ASS 字幕形式なら、原文と翻訳をそれぞれのスタイルで簡単に表示できます。</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>音声のみのプロジェクトに真っ黒な動画背景を付け、その上で字幕をプレビューできるようにします。</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>このオプションはプレビューで使う字幕形式を決めます。SRT はプレーヤーの既定に従い、ASS はここで設定したスタイルを使います。</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>カスタムレイアウト</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>原文を翻訳の上に</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>翻訳を原文の上に</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>視聴者は翻訳を先に読むため、ほとんどの場合は翻訳を原文の上に置くレイアウトがおすすめです。</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>行間は動画プレビューでの表示にのみ影響し、書き出したファイルには影響しません。</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>動画プレビューを別のフローティングウィンドウで表示</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>最大ウィンドウサイズ（ダブルクリック）</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>フローティングウィンドウを終了</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>ミニプレビュー</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>全画面でプレビューするには、動画をダブルクリックするだけです。</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>ローカルホスト形式：ホストに JSON POST で送信します。例：</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>戻り値</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>無料の DeepL API キー</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>DeepL のウェブサイトで無料の DeepL API キーを取得できます。月に 500,000 文字まで翻訳できます。</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>API の同時実行数</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>待機</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>スレッドを増やすと速くなりますが、無料の API では同時リクエストが多すぎると拒否されることがあります。</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>DeepL をテスト</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>応答結果が空です</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>テスト完了</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>元の行を隠しても、エディタの列が隠れるだけでテキストは残ります。</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>翻訳先</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>無料</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>スレッドを増やすと翻訳が速くなりますが、サービスのレート制限に達することがあります。</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Google 翻訳をテスト</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Microsoft Translator をテスト</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>エンドポイント</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>サブスクリプションキー</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>サブスクリプションのリージョン</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>未翻訳または翻訳済みの行で絞り込み</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>動画プレビューの字幕の順序を変更：翻訳を先、または原文を先</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>有料</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>有料の DeepL API キー</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>翻訳のマニュアルはオンラインヘルプにあります：</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>最近のプロジェクトがありません</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>最近のプロジェクトに文字起こしされた行がありません</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>組織</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>テンプレートの描画結果が空です</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>スニペット</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>字幕全体</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>あなたは英語と韓国語の翻訳者です。ユーザーの行を韓国語に翻訳してください。翻訳だけを返してください。</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>あなたは英語から韓国語への翻訳の専門家です。次の各行を韓国語に翻訳し、同じ順序で、各行に対して翻訳した行をちょうど 1 行ずつ返してください：</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>翻訳が必要な内容：</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>ChatGPT の公式ホスト。既定の OpenAI サービスを使う場合は不要です。</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>LLM サービスにキーが不要な場合は空欄でかまいません。</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>空欄でもかまいません。字幕エディタのエンジン選択に表示されます。</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>0.8 のような高い値では出力がよりランダムになり、0.2 のような低い値ではより集中した決定的な出力になります。</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>一括送信するリクエスト間の待機時間（秒）</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>LLM サービスの応答内容をこの列に保存</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>指示の描画</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>サービス提供元のドキュメントに従って、正しいモデル名を入力してください。</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>翻訳 API を使う際は、先に翻訳辞書を確認します。一致した行には辞書の訳語が入ります。</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>macOS を 15.0 以降にアップグレードしてください。</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>翻訳に対応していません</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>翻訳に対応していますが、インストールされていません</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>翻訳はインストール済みです</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>翻訳をインストール</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>翻訳元の言語</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>翻訳先の言語</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>テスト用テキスト</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Apple 翻訳をテスト</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>文字起こしの各行が書き込まれたらすぐに翻訳します。</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>翻訳フィールド</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>デバイス上で動作しキーが不要な、Apple の内蔵多言語翻訳をおすすめします。</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>原文／翻訳を入れ替え</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>ChatGPT API 互換の一部の AI サービスでは、ホストに /v1 のパスがありません。オンにすると削除します。</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>例には一般的なサービスの基本的な接続パラメータが入っています。そのあとでご自身のキーを入力してください。</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>もう一度許可</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>選択した GPT 翻訳エンジンの設定に基づき、このプロジェクトウィンドウでは指示を 1 回だけ送信します。</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>指示を 1 回だけ送信</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>プロジェクトウィンドウを開くたびに、指示は最初のリクエストでのみ送信されるため、トークンを節約できます。</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>ほとんどの場合、このオプションを有効にする必要はありません。リクエスト間で会話の文脈を保持するサービス向けです。</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>大規模言語モデル（LLM）で翻訳する場合、指示でモデルに役割と翻訳先の言語を伝えます。指示はテンプレートとして描画されます。</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>原文フィールド</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>&lt;think&gt; タグで囲まれた部分などの思考に関する内容を応答から取り除くには、これもオンにしてください。</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>ローカルの Ollama モデルを使う場合、名前はモデルファミリーで始める必要があります（例：「llama3.3」）。</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>テーブルの全行を翻訳</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>テーブルの選択した行を翻訳</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>翻訳元</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>双方向翻訳に対応し、より高速に動作します。</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>翻訳の設定</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>翻訳エンジン</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>翻訳を無効にする</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>クイック翻訳の設定は、プロジェクトの翻訳設定とは独立しています。</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>LLM チャット</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>入力ボックスのサイズ</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>最大送信トークン</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>ロールを書き出し</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>現在のロールの詳細を編集</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>GitHub の LLM 設定ガイド：</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>LLM 接続</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>AI ロールは、字幕エディタのアクションから選択した行やプロジェクト全体に対して呼び出します。</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>例：選択した行の内容を要約</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>チャットのテスト</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>結果をポップアップで表示</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>テキストモードの全内容を、テキストモードのテンプレートで情報として AI に送ります。</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>テキストモードの要約</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>AI の結果をテキストモードの翻訳テキストボックスに保存します。</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>ほとんどの場合、テンプレートの内容を変更する必要はありません。通常は指示だけで十分です。</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>アクション一覧で使う AI 設定を指定します。ロールはこの接続とモデルで実行されます。</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>このプロジェクトを通常のエディタで開く</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>多言語翻訳用などの読み込んだテンプレートは、指示の中でお使いの言語に合わせられます。</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>開いたプロジェクトに話者が割り当てられていない場合は、サンプルの話者を書き込んでテンプレートを試せます。</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>テンプレートを微調整した場合は、置き換えられないようにこの鍵をクリックしてください。</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>ファイルから読み込み</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>テキストモードの内容を再整形</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>テーブル表示の内容を要約</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>テーブルの行を翻訳</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>テキスト表示の内容を翻訳</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>元の文字起こしテキストを編集すると行が自動で変わります。先にスナップショットを作成してください。</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>サンプルの話者を書き込む</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>指示で AI に SRT を返すよう指定すると、結果を行に書き戻せます。</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>SRT と SRT1 の違いは、結果が原文（SRT）と翻訳（SRT1）のどちらを置き換えるかです。</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>プロジェクトメモに追加</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>有効にすると、インスペクタのアクション一覧にアクションが表示されます。</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>SRT ファイルの各セグメントが「話者：」のような形式で始まる場合、そこから話者を取得します。</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>返された SRT をもとに、完全に新しい字幕が新しいスナップショットとして作成されます。</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>全行を 1 行ずつ</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>全行を SRT で</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>選択した行を 1 行ずつ</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>選択した行を SRT で</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>文の再整形</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>複数行を一度に翻訳</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>文脈を考慮した話者分離</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>ロック済み</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>このテンプレートの主要なパラメータはロックされています。変更するには、先にロールを複製してください。</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>結果をプロジェクトメモに保存</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>ユーザー入力</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>ChatGPT プロトコル互換の AI サービス、Ollama、オンデバイスモデルに対応しています。</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>結果はポップアップウィンドウに表示されます</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>現在の設定でテスト</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>LLM モードではリクエストごとのトークン制限がなく、内容はまとめて送信されます。長いプロジェクトはモデルのコンテキストを超えることがあります。</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>プロトタイプ</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>音声キャプチャのシステム権限を設定</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>複数のキーワードは「;」で区切ります。</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>画面の録画サイズを小さくして、ディスク容量と CPU を節約します。</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>パフォーマンスのため、プレビューは低いフレームレートで表示されます。</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>高画質にはより多くのディスク容量が必要です</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Realtime API に接続中</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>連係機能で iPhone を録音デバイスとして使い、音声を取り込めます。</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>幅を固定</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>狭いウィンドウで使うとき、プロパティパネルの現在の幅を固定します。</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>会議アプリの音声などシステム音声を取り込むには、画面収録の許可が必要です。</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>マイク入力へのアクセスには macOS の許可が必要です。プライバシー設定で許可してください。</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>既定のマイク</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>アプリ音声のみのモードでは、画面なしでアプリの音声を取り込む別のシステム権限を使います。</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>アプリとローカルのマイクの音声を一緒に文字起こしします。</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>画面の録画時に、カーソルとクリック操作を非表示にします。</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>カーソルを隠す</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>リアルタイム文字起こしエンジン</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>画面を録画</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>キーワードを監視</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>OpenGL がないと動画を表示できません。</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>動画の画質</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>監視するテキストのソース</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>監視をテスト</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>文字起こし</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>この機能をテストする前に、プロジェクトのリアルタイム文字起こしエディタを全画面で開いてください。</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>キーワードを設定したら、現在のエディタで行を選択し、一致するかどうかをテストします。</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>マイク入力について</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>音声のみモードについて</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>このプロジェクトで録音用に指定されていたアプリが利用できません：</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>ウィンドウの影を隠す</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>選択した音声（2 つ以上）を 1 つのファイルに結合</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>ファイルを削除</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>ストリームプロジェクトのウィンドウをほかのウィンドウより手前に表示</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>音声ファイルの長さの取得エラー</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>小さなウィンドウに切り替え</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>音声だけを録音（文字起こしはオフ）</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>ストリームのオプションサイドバーを表示／非表示</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>フローティングウィンドウ</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>透明度（%）</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>翻訳のみ表示</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>カスタム背景</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>翻訳テキストの色</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>結合するファイルはすべて動画か、すべて音声である必要があります。</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>最新の文字起こしテキストを上部に表示</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>翻訳のフォントサイズ</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>ソフトベージュ</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>ゴールデンナイト（ダーク）</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>シャドウグロー（ダーク）</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>タイプライター</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>アンダーウォーター（ダーク）</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>タイプライター（ダーク）</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>ダークエレガンス</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>ナイトシンプル</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>ライトクリア</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>ソフトニュートラル</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>パステルハーモニー</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>マイルドエレガンス</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>ソフトシンプル</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>さりげないシンプル</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>現在の状態ファイルを開けません</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>プロジェクトに変換</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>テキストを表示</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>書き出しのテキスト形式をカスタマイズするには、プロジェクトのテキストモードテンプレートを編集してください。</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>字幕を表示</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>上部へ自動スクロール</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>既定では最新の行を自動でスクロールして中央に表示します。オンにすると最新の行を上部に保ちます。</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>現在のウィンドウにフォーカスがあるときは、スペースキーで自動スクロールを一時停止／再開できます。</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>自動スクロールは現在無効です。クリックすると再び有効にします</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>一時的にメニューバーに格納し、そこに最新の行を表示します。</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>CoreML モジュールのヒント</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>初回コンパイル</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>ダウンロード済みの場合は、ダウンロードしたモデルファイルを削除します</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>CoreML モジュール</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Whisper 内蔵の英語への翻訳を有効にする</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>プロンプトはモデルに渡せる追加パラメータです。文字起こしが従うべき語、名前、スタイルを指定します。</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>修正</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>コンパイルで問題が起きた場合は、「修正」をクリックして CoreML の状態をリセットしてください。</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>ビームサイズ</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Whisper モデルを自分で学習またはファインチューニングした場合は、ここにそのファイルを追加してください。</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>絞り込み／再読み込み</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>会話の場面では、各話者の行がハイフンで始まるよう、次のようなプロンプトを設定してみてください：</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>出力が繁体字中国語になる場合は、次のように簡体字中国語のプロンプトを設定できます：</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>モデルが正しく綴れるよう、Zerthimon、Vlaakith、Mordenkainen のような NPC 名をプロンプトに入れます：</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Whisper モデルのパラメータ：最大コンテキスト</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Whisper モデルのパラメータ：ビームサイズ</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Whisper モデルのパラメータ：エントロピーのしきい値</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Whisper モデルのパラメータ：温度</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>名前、地名、用語などよくある文字起こしの誤りは辞書で修正します。</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>英語に文字起こし</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>この機能は、文字起こししながら音声を英語に翻訳する Whisper モデルの内蔵機能を利用します。</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>特定の言語や分野向けに、コミュニティが Hugging Face で公開しているファインチューニング済みの Whisper モデルです。</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>ほとんどのプロジェクトでは標準モデルをおすすめします。</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>検出した言語を表示</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>whisper.cpp エンジンで言語の自動検出を使う場合、各行で検出した言語を表示します。</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>エントロピー</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>言語の設定</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>翻訳を有効にする</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Apple のモデル</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Whisper.cpp エンジンのモデル</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>前処理済み（ノイズ除去やトラック選択済み）の音声ファイルを再生します。</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>文字起こしの前に音声は 16 kHz モノラル WAV に変換されます。前処理ではノイズ除去や、トラックの選択と結合もできます。</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>前処理について</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>トラックを結合</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>第 2 言語を有効にする</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>英語と選んだ言語の両方を含む発話にのみ対応します。</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>より確実な結果と性能のため、話されている言語を明示的に選ぶことをおすすめします。</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>注意：英語専用モデルで言語の自動検出を有効にしないでください。</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>大きなモデルはリアルタイム文字起こしで多くのリソースを使います。字幕が遅れる場合は Small や Base のモデルを選んでください。</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>リアルタイム文字起こしでは、自動検出ではなく言語を明示的に選ぶことをおすすめします。</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>検出中</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>今すぐ検出</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>このオプションと自動モードの違い：こちらは文字起こし前に言語を 1 回検出し、自動モードはチャンクごとに検出します。</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>多言語</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>音声に複数の言語が含まれる場合は、多言語モデルとこのオプションを使うことをおすすめします。</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>音声の内容に複数の言語が含まれる場合、各行は話されている言語で文字起こしされます。</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>ストリーミングモデルの選択</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>ストリーミング言語の選択</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>言語を自動検出</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>言語の切り替わりで改行</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>whisper.cpp または Apple のリアルタイム文字起こしで言語を自動にしている場合、言語が切り替わったら新しい行を始めます。</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>未デコード</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>数値を入力してください。</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>ビームサイズは貪欲デコードなら -1、それ以外は 1 以上です。</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>コンテキストは 0 以上のトークン数です。</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>GPU アクセラレーション</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Apple シリコンのデバイスでは GPU アクセラレーションを有効にすることをおすすめします。大幅に高速になります。</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>出力が簡体字中国語になる場合は、次のように繁体字中国語のプロンプトを設定できます：</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>VAD を有効にすると、長い無音や背景ノイズのあるほとんどの録音で、モデルのハルシネーションが減ります。</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>これは旧機能です。v1.1 以降の whisper.cpp は、音声区間検出で自ら音声を分割します。</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Whisper AI パラメータのテンプレート：既定のパラメータはほとんどのプロジェクトに合います。ほかのテンプレートは目的に合わせてデコードを調整します。</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>改行</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>新しいセグメント</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>折り返しなし</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>BBC の字幕形式：1 行は 37 文字まで。</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>字幕行の最大文字数を設定します。長い行は折り返しモードに従って折り返されます。</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>文字</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>行の折り返しは CJK の文字には機能しません</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>新しいプリセットとして保存</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>現在のパネルの設定をプリセットとして保存し、ほかのプロジェクトにすばやく適用できるようにします。</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>プリセット名</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>プリセットをプロジェクトに適用</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>現在のプロジェクトのモデル設定をプリセットに保存して再利用します。</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>プリセットを上書き</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>このプロジェクトの最新のモデル設定で現在のプリセットを上書きします。</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>システムのプリセットは削除できません</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>プリセット機能は、モデルの設定に慣れてから使うことをおすすめします。</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>1 つの言語と固定のパラメータしか使わない場合は、既定のプリセットで一度設定すれば、新しいプロジェクトもそれに従います。</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>プリセットのリンクを解除</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>言語の切り替えには再起動が必要です。今すぐ Quillon を再起動しますか？</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>表示言語</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>ステータスバーのアイコン</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>ライトモード</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>既定はダークモードです</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>サウンドを再生</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>一括文字起こしの完了時にサウンドを再生</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>エディタの動画プレビューの字幕スタイルを設定</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>ステータスバーのアイコンは録音状態を表示でき、ライブ文字起こしにすばやくアクセスできます。</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>メインツールバーのラベルを隠す</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>アクションのアイコンだけを表示し、メインツールバーのラベルを隠します。</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>常駐</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>メインウィンドウを閉じても Quillon をバックグラウンドで動作させる</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>常駐オプションを使う場合は、ステータスバーのアイコンを表示しておく必要があります。表示しないとアプリにアクセスできません。</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>スクリーンセーバーを防止</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>文字起こし中はスクリーンセーバーやスリープを防ぎます。</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>メールプロバイダのウェブサイトで SMTP サーバーとポートを確認してください。</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>一部のメールサーバーでは、メールアドレスをアカウントとして使うこともあります</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>送信者名</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>送信元メール</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>送信に使うメールボックスのアドレスです。宛先が設定されていない場合はこのアドレスにも送信されます。</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>SMTP の設定</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>ここにはメインのメールパスワードを使わないでください。アプリ専用パスワードか、別のメールボックスを作成してください。</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>送信に成功しました：</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Gmail の SMTP サーバー設定の例</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>アプリ専用パスワードを使用</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>プレビューの字幕で使う形式</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>ASS スタイルのキーは、原文には「Style: ORI」、翻訳には「Style: TRA」を使います。</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>これらのオプションを無効にすると、利用状況やクラッシュのデータを一切送信しません。</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. 分析機能は、アプリ改善のため、どの機能が使われたかなどの匿名の利用イベントを記録します。</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>分析には Mixpanel SDK、クラッシュレポートには Sentry SDK を使います。このシステムではどちらもローカルのログにのみ保存されます。</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>プライバシー設定の変更を反映するには再起動が必要です。</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>新しい実行モード</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>v6.5 以降では、新しいスレッド実行モードで推論が速くなる場合があります。問題が起きたらオフにしてください。</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>フォントサイズは SRT のフォントサイズを同期するためのもので、プレビューと焼き付けた動画に影響します。</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>テキストモード</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>文字起こしに使用</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>翻訳に使用</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>プロジェクトグループ</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>動作</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>よく使う言語</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>すべての言語</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>アジア</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>ヨーロッパ</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>アフリカ</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>中東</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>文字起こしと翻訳の言語選択で選べる言語を指定します。</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>URL をテスト</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>独自の JavaScript を書いて、字幕行を一括処理します。</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>ライブ文字起こしを開始するたびに新しいスナップショットを自動作成し、セッションごとに行を分けて記録します。</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>大量のデータ行を表示すると動作が遅くなることがあります。セッションごとに新しいスナップショットを作るとエディタが軽快に動きます。</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>グローバルショートカット</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>リアルタイム文字起こしのウィンドウが開いていない場合、ショートカットはまず既定のストリームプロジェクトのウィンドウを開きます。</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>既定のストリームプロジェクト</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>小さなウィンドウを開く</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>ウィンドウモードの切り替え</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>録音の開始／停止</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>自動で新しいスナップショット</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>リアルタイム文字起こしのエンジン選択で OpenAI Realtime のオプションを有効にします。</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>エンジン選択を隠す</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>ダウンローダー</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>翻訳セレクタのプレビュー</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>広く使われている翻訳エンジンに加え、大規模言語モデルやオンデバイス翻訳にも対応しています。</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>翻訳エンジンを 1 つしか使わない場合は、これを有効にすると翻訳ウィジェットのエンジン選択を隠せます。</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>字幕エディタの翻訳ウィジェットのプレビュー</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>プラグインをオンにする前に、基本機能に慣れておくのがおすすめです。プラグインはそれぞれ独自のオプションを追加します。</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Quillon がバックグラウンドにあっても、グローバルショートカットでライブ文字起こしのウィンドウをすばやく開きます。</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>文字起こしエンジンの選択で Deepgram のオプションを有効にします。</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>文字起こしモデル</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon は主要な複数の文字起こしエンジンに対応しています：whisper.cpp、Parakeet、システムの音声認識、Deepgram。</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>画面とシステム音声の録音</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>システム音声の録音のみ</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>リアルタイム文字起こしには macOS 13 以降と、画面とアプリの音声を取り込むための画面収録の許可が必要です。</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>macOS 14.2 以降では、システム音声の録音許可だけを有効にして、画面なしでアプリの音声を取り込めます。</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>アプリモードでは、マイクの音声をアプリの音声と一緒に録音して文字起こしできます。</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>ステータスバー</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>再起動が必要です</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>動画情報を取得</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>詳細</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>ドラッグして書き出しの順序を変更します。結合したファイルはこの順序に従います。</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>ここに表示するには、テンプレートにメニュー名が必要です。</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>1 つに結合すると字幕の時間が自動で変わり、各プロジェクトが前のプロジェクトの終わりに続きます。</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>書き出し形式</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>一括設定</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>選択したプロジェクトを一括変更</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>開始時刻</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>終了時刻</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>行の時間範囲をミリ秒単位で一括増減します。正の値で後ろへ、負の値で前へずらします。</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>先に動画プレビューの字幕の遅延で適切なオフセットを見つけられます。</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>プロジェクト配列方式はテンプレートでのみ使えます。テンプレートを選んでください。</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>テンプレートエディタにはプロジェクトが必要です。プロジェクトを開いてそこでテンプレートを編集してください。</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>1 プロジェクト 1 ファイル</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>プロジェクトの字幕を 1 つのファイルに結合</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>テンプレートでプロジェクト配列を使用</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>テンプレートでプロジェクト配列を使う方式：テンプレートは「projects」ですべてのプロジェクトを一度に受け取ります。</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>翻訳を原文に結合</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>翻訳テキストを原文テキストと結合します。両方を 1 行で表示する書き出しにおすすめです。</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>原文を分割</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>原文と翻訳の両方を含む行を分割し、2 行目を翻訳フィールドに移します。</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>先頭へ移動</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>一般的な文末の句読点に基づいて行を分割・結合し、各行が完全な文になるようにします。</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>文字数で折り返し</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>指定した 1 行あたりの最大文字数に基づいて、字幕内の改行を調整します。</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>最大文字数</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>翻訳フィールドを折り返し</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>末尾へ移動</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>書式付きテキストを貼り付け</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>ほかのアプリからコピーした 3 列の書式付きテキスト（時間、話者、テキスト）を行として貼り付けます。</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>話者キーワードで再整形</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>各行の先頭にある「Sxxx:」形式の話者タグを話者列に取り出します。</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>音楽の字幕を消去</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>すべてのフィールドを調べ、フィールドの行全体が音楽記号（「♪」や「[Music]」など）に一致する場合はその行を消去します。</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>プロジェクトパラメータの一括設定が完了しました</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>一括翻訳</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>連続する話者で結合</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>同じ話者の連続するセグメントを結合します。</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>改行で区切る</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>多言語、77.7 MB。最速で精度は最も低いモデル。簡単なテストに向いています。</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>初回使用の前に 15 MB の CoreML エンコーダを一度コンパイルします。少し時間がかかります。</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>多言語、148 MB。高速で、明瞭な発話ならまずまずの精度です。</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>初回使用の前に 38 MB の CoreML エンコーダを一度コンパイルします。少し時間がかかります。</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>多言語、488 MB。速度と精度のバランスが良いモデルです。</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>初回使用の前に 168 MB の CoreML エンコーダを一度コンパイルします。数分かかることがあります。</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>多言語、1.53 GB。高精度ですが遅く、より多くのメモリが必要です。</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>初回使用の前に 569 MB の CoreML エンコーダを一度コンパイルします。数分以上かかることがあります。</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>多言語、3.09 GB。最初の大型モデル：高精度ですが低速です。</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>初回使用の前に 1.18 GB の CoreML エンコーダを一度コンパイルします。長い時間がかかることがあります。</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>多言語、3.09 GB。改良された大型モデルで、どの言語でも精度が向上しています。</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>初回使用の前に 1.18 GB の CoreML エンコーダを一度コンパイルします。長い時間がかかることがあります。</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>多言語、3.10 GB。最も高精度なモデルで、最も遅く負荷も最大です。</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>初回使用の前に CoreML エンコーダを一度コンパイルします。長い時間がかかることがあります。</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>多言語、1.62 GB。Large v3 に近い精度で、速度は数倍です。</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>初回使用の前に 1.18 GB の CoreML エンコーダを一度コンパイルします。長い時間がかかることがあります。</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny（英語）</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>英語のみ、77.7 MB。最速の英語モデルです。</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>初回使用の前に 15 MB の CoreML エンコーダを一度コンパイルします。少し時間がかかります。</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base（英語）</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>英語のみ、148 MB。高速で、英語では多言語の Base より高精度です。</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>初回使用の前に 38 MB の CoreML エンコーダを一度コンパイルします。少し時間がかかります。</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small（英語）</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>英語のみ、488 MB。英語向けに速度と精度のバランスが良いモデルです。</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>初回使用の前に 163 MB の CoreML エンコーダを一度コンパイルします。数分かかることがあります。</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium（英語）</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>英語のみ、1.53 GB。英語で高精度ですが、より低速です。</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>初回使用の前に 567 MB の CoreML エンコーダを一度コンパイルします。数分以上かかることがあります。</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>このデータは新しいバージョンの Quillon で最後に使われたため、このバージョンでは正しく読み込めない可能性があります。何も変更していません。新しいバージョンをもう一度起動するか、データを別の場所に移してください：%1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>データベースファイルが破損しているため、そのままにしてあります: %1

バックアップから復元するか別の場所に移してから、Quillon をもう一度起動してください。</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillon を起動できませんでした。</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillon を起動できませんでした: %1。</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>変更は保存されませんでした: %1。</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>Quillon のデータがあるディスクがいっぱいです</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>Quillon のデータフォルダーに書き込めません</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>Quillon のデータがあるディスクで読み書きに失敗しました</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>Quillon のデータを書き込めませんでした</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>Quillon の実行中に、Quillon のデータベース「%1」が別のファイルに置き換えられました</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillon の実行中に、Quillon のデータベース「%1」が移動または削除されました</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>Quillon の実行中に、Quillon のデータフォルダ「%1」が別のフォルダに置き換えられました</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillon の実行中に、Quillon のデータフォルダ「%1」が移動または削除されました</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillon の実行中に、Quillon のデータベース「%1」が「%2」に移動されました</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillon の実行中に、Quillon のデータフォルダ「%1」が「%2」に移動されました</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1。そのため、今そこにあるものには何も書き込んでいません。Quillon が持っていた内容は「%2」に保存してあります。続けるには Quillon を終了してもう一度起動してください</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1。そのため、今そこにあるものには何も書き込んでいません。続けるには Quillon を終了してもう一度起動してください</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon は変更の保存を停止しました: %1。</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Quillon のデータフォルダーに書き込めないため、変更は保存されません: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>別の Quillon がこのデータを使用中で応答しないため、こちらは起動しませんでした: %1

もう一方を終了するか、起動が終わるまで待ってから、もう一度お試しください。</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>データベースファイルが空だったため、以前のプロジェクトは見つかりませんでした。Quillon は初回起動と同じように起動しました: %1

ファイルのバックアップがある場合は、Quillon を終了して元に戻してください。</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>メディアファイル「%1」はプロジェクト作成後に変更されました: 現在の長さは %2 です（以前は %3）。%2 より後に終わる行に印が付いています。</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>メディアファイル「%1」はプロジェクト作成時のファイルではありません: 現在のサイズは %2 です（以前は %3）。長さを読み取れません。</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>この行はメディアの終わりより後に終わります。メディアの現在の長さは %1 です。</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>プログラムの終了により、このファイルの読み込みが途中で止まりました。「ファイルを読み直す」を押すと最初から読み込みます。</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>このプロジェクトはプログラムの終了時に実行待ちでした。実行するには開始してください。</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>ファイルを読み直す</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>キーチェーンはキーを保存しませんでした。Quillon を終了するまで使われ、次回の起動時に再度入力を求められます。</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>キーチェーンはパスワードを保存しませんでした。Quillon を終了するまで使われ、次回の起動時に再度入力を求められます。</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>リアルタイムサービスが聞き取るのはアプリと画面の音で、マイクではありません。ソースにアプリか画面を選ぶか、マイクには別のエンジンを選んでください。</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>録音を停止しました: リアルタイムサービスが接続を続けて 2 回切断しました。サービスが応答するようになったら、もう一度開始してください。</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>データベースファイルを開けないため、そのままにしています：%1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>音声の抽出に失敗しました</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>処理中</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>プレーヤーが設定を適用できませんでした：%1（コード %2、オプション「%3」）。</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>動画の再生中にディスプレイをスリープさせないようにできません（コード %1）。</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>時間の範囲が短すぎて、各部分に 1 ms 以上を割り当てられません。何も変更していません。</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>新しいウィンドウに移動</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>他のタブを閉じる</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>すべてのタブを閉じる</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>メインウィンドウに移動</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>このプロジェクトのエディタはここに開きます。</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>最新の状態です。</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>メールで共有</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>利用状況の分析を許可</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>エラー報告を許可</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>ローカルのログを残す</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>終了時刻が開始時刻より前です。</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>範囲は「00:00:01,500 - 00:00:03,000」の形式で入力してください。</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>ウェブアドレスはまだ追加できません：ウェブからのメディアのダウンロードは開発中です。ファイルを自分でダウンロードしてから、ここに追加してください。</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>アップデートの確認にはアップデートフィードのアドレスが必要ですが、設定されていません。</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>フィードバックはこのコンピュータの下記のファイルに保存されます。どこにも送信されず、返信もありません。誰かに読んでほしい場合は、ご自身の報告にこのファイルを添付してください。</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>フィードバックを保存</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>保存中…</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>このコンピュータに保存しました</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>話者分離の結果、どの行にも話者が割り当てられませんでした。話者リストは変わっていません。</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>アップデートフィードのアドレス</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>アップデートフィードには https:// のアドレスが必要です。</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>開けるのは https とメールのアドレスだけです。</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>SMTP ポートは 1 ～ 65535 の範囲で指定してください</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>キーチェーンにパスワードが保存されませんでした。</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>アップデートを自動で確認</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>アプリの起動時に毎回アップデートを確認します。</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>yt-dlp のデバッグ情報を取得</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>環境を確認</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>ほとんどの動画では、完全版で映像と音声を結合するのに FFmpeg が必要です。システムのパッケージマネージャで ffmpeg パッケージをインストールしてください。</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>インストールコマンドをコピー</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>ffmpeg、ffprobe、deno のバイナリは同じフォルダに置く必要があります。yt-dlp にはそのフォルダが渡されます。deno は任意です。</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>ブラウザのクッキーの読み取りはブラウザの起動中に失敗したり、キーリングのパスワードを求められたりすることがあるため、クッキーファイルでクッキーを設定することをおすすめします。</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube は開いているブラウザタブのアカウントクッキーを頻繁に更新します。プライベートウィンドウから書き出し、そのあとでウィンドウを閉じてください。</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp がインストールされていません</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>パッケージマネージャでインストールするか、カスタムモードで独自の yt-dlp のパスを設定してください（例：sudo apt install yt-dlp）。</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>yt-dlp を実行できません：ファイルが実行可能ではありません</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp が時間内に応答しませんでした</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>ダウンロードできるのは http と https のアドレスだけです</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>ダウンロードしたい動画の URL を入力してください</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>ダウンロードタスクはすでに開始しています</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg がインストールされていません。インストールすると、映像と音声の結合や MP4 への変換などの高度な形式が使えるようになります。</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>主にクッキーが送信されているかを確認するため、HTTP のやり取りのデバッグ情報を表示します。クッキーと認証の値は隠されます。</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>MP4 に変換</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>利用可能な形式</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>このシステムでは利用できません。</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>このコンピュータではオンデバイス翻訳を利用できません。このプロジェクトには別の翻訳エンジンを選んでください。</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>録音の開始時にデスクトップが確認します</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>ほかのアプリケーションのライブ文字起こしは、画面とその音声を録音します。X11 では確認なしで画面を録画できますが、Wayland では録画を開始するたびにデスクトップが同意を求めます。</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>ライブ文字起こしでは、画面なしでほかのアプリケーションの音声だけを録音することもできます。「検出」で、サウンドサーバーが音声を渡すかを確認します。</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>既定のアプリケーションで開く</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>ファイルの最初の %1 だけを表示しています。</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>タイミング行を読み取れなかったため、字幕を 1 件スキップしました（%1 行目）。ほかの字幕は読み込まれました。</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>行は字幕の設定（位置、サイズ、配置）を保持しないため、省きました：%1（%2 行目）。字幕のテキストと時間は読み込まれました。</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>タイミング行を読み取れなかったため、字幕をスキップしました：%1（%2 行目）。ほかの字幕は読み込まれました。</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>システムの音声認識（pocketsphinx）</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>システムの音声認識のモデル</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>%1 用のシステム音声認識のモデルがインストールされていません。追加するには Debian パッケージ %2 をインストールしてください。</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>システムの音声認識には %1 のモデルがありません。使えるのはモデルがインストールされた言語だけです。</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>ネットワークは不要です：システムの音声認識（pocketsphinx）とその英語モデルがインストールされています。</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>システムの音声認識を使う</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>手元にある whisper.cpp のモデルファイル（.bin）を追加するには：設定 › モデル › WhisperCPP › ローカル › 追加（.bin）。</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>カット位置</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>完成したファイルを読み取れません（%1）</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>完成したファイルの長さが %2 ではなく %1 です</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>書き出しを元のメディア（「%1」）に上書き保存することはできません。別の名前を選んでください。</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>このデスクトップにはテキストの共有メニューがありません。行をコピー（Ctrl+C）して、貼り付けたい場所に貼り付けてください。</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>このコンピュータでは %1 によるライブ文字起こしを利用できません。</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>ライブモデルを読み込めませんでした：%1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>%2 のモデルファイル %1 が見つからないか、破損しています。</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>録音を開始できませんでした：%1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>録音が停止しました：%1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>どのサウンドサーバーも応答しませんでした：%1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>サウンドサーバーが応答しなくなりました。</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>入力デバイス %1 が接続されていません。</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>入力デバイス %1 が利用できなくなりました。</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>録音ファイルを書き込めませんでした：%1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>ディスクがいっぱいになったため、録音を停止しました。それまでに録音した内容は %1 に保存されています</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>前回プログラムが終了したときに録音が途中で切れました。録音された内容は復元され、保存されています：%1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>リアルタイムサービスの準備が時間内に整わなかったため、録音を停止しました。</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>リアルタイムサービスが接続を閉じました。</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>行がエディターの外で変更されたため、元に戻す履歴はここから始め直します。</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>各字幕は、開始と終了の時刻が同じ行に入ります：</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>各字幕は、表の上から数えてその番号の行に入ります：</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>%1 行目（%2）：「%3」→「%4」</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>字幕 %1（%2）はどの行とも時刻が一致しないため、除外されます。</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>字幕 %1（%2）にはその番号の行がないため、除外されます。</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>…ほか %1 件</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>元に戻す操作はまだありません。</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>リアルタイムサービスにシステムプロンプトを渡せなかったため、録音を停止しました：%1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 は音声を再生していないため、すべてのプログラムを録音します。</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>プログラム %1 は実行されていません。</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>プログラム %1 が終了しました。</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>キーワード通知メールを送信できませんでした：%1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>このメールアドレスは使用できません：%1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>録画中のウィンドウが閉じられました。</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>録画中のウィンドウのサイズが変わりました。</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>画面共有が終了しました：%1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>共有中の画面から映像が送られてきません。</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>画面共有が許可されませんでした。</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>画面共有が拒否されました：%1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>このデスクトップでは画面共有サービスが応答しません。</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>画面共有サービスが時間内に応答しませんでした。</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>画面共有サービスから共有する画面が提供されませんでした。</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>選び直す</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>前回の共有：画面全体</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>前回の共有：ウィンドウ</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>開始時に、共有する対象をデスクトップが確認します。</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>録画中のディスプレイの接続が切れました。</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>録画するウィンドウにサイズがありません。</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>録画するウィンドウが画面の外にあります。</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>画面を録画できません：%1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>オーディオトラックをミックスできなかったため、録音ではトラックを別々のまま保持します：%1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>リアルタイムサービスのキーを入力してください。</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>リアルタイムサービスの準備が時間内に整いませんでした。</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>この翻訳エンジンはここでは動作できません。このプロジェクトには別の翻訳エンジンを選んでください。</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>サウンドサーバーはほかのアプリケーションの音声を渡しています。ライブ文字起こしで録音できます。</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>%1 として読み込みました（ファイルにエンコーディングの指定がありません）。</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>このファイルのすべてのバイトを読める文字コードがないため、テキストを読み取れません。</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>一部の文字は %1 で表せないため、ファイルを UTF-8 で保存しました。</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>拡張子「%1」に対応する字幕形式がありません</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>%1 行目の字幕番号が整数ではありません</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>%1 行目の時間の行を読み取れません</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>ファイル末尾の時間の行を読み取れません</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>%1 行目の字幕は開始より前に終わっています</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>ファイル末尾の字幕は開始より前に終わっています</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>%1 行目の字幕に時間またはテキストがありません</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>ファイル末尾の字幕に時間またはテキストがありません</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>%1 番目の字幕にテキストがありません</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>この形式の字幕ファイルではありません</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>この .sub ファイルは字幕の画像（VobSub）を含み、テキストではありません。読み込めるのはテキストの字幕だけです</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>字幕ファイルが字幕の途中で終わっています</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>選択したテキストエンコーディングでは正しくないテキストです</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>この字幕形式にはテキストの形がありません</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>この字幕形式は読み込みのみできます</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>SRT テンプレート</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>話者付きテキスト</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>元のサイズ</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>%1 によるライブ文字起こしにはまだモデルがありません。ライブオプションの「%3」セクションの「%2」で選択してください。</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>%1 によるライブ文字起こしにはまだ言語がありません。ライブオプションの「%3」セクションの「%2」で選択してください。</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>キーリングが応答しません。保存したキー（翻訳・文字起こし・メール・LLM サービスのキー）を今は読み込みも保存もできません。パスワードを求められたら入力してください。そうでなければキーリングを再起動するか、ログインし直してください。数秒後にもう一度問い合わせます。</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>リアルタイムサービスがキーを拒否しました（%1）。リアルタイム設定のキーを確認してください。</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>リアルタイムサービスが接続を閉じました: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>リアルタイムサービスが接続を拒否しました（%1）。</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>リアルタイムサービスが接続を開く前に閉じました。リアルタイム設定のキーとアドレスを確認してください。</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>リアルタイムサービスへの接続に失敗しました：%1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>リアルタイムサービスがテキストではないメッセージを送信しました。</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>リアルタイムサービスとの接続が切れました。</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>リアルタイムサービスが読み取れないメッセージを送信しました：%1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>リアルタイムサービスとの接続は終了しています。</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>イベントを書き込めませんでした：%1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>リアルタイムサービスとの接続が開いていません。</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>高さ 200 ピクセル以下のウィンドウは一覧にありません（%1）。</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>%1 のウィンドウを録画できません: 高さ 200 ピクセル以下のウィンドウは除外されます。ウィンドウを高くするか、画面を録画してください。</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>プログラム %1 には録画するウィンドウがありません。ウィンドウを開くか、画面を録画してください。</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>「%1」の自動書き出しは実行されませんでした。自動化の設定で書き出し先フォルダを選んでください。</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>「%1」の自動書き出しは実行されませんでした。書き出し先フォルダ %2 にアクセスできません。</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>「%1」の自動書き出しは実行されませんでした。自動化の設定で書き出す形式を選んでください。</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>標準</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>ビルド</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>生産性の向上に役立ちますように。</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>フィラーを削除</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>行を文にまとめる</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>話者名を大文字にする</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>未翻訳の行</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>すべての行を翻訳</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>前のシーン</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>次のシーン</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>翻訳を表示</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>波形の設定</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>プレビューを表の左に</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>プレビューを表の右に</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>シンボリックリンク</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>場所:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>ファイルの種類:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>親フォルダ</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>新しいフォルダを作成</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>新しいフォルダ</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>一覧表示</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>詳細表示</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>コンピュータ</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>フォルダ:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>最近の場所</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>隠しファイルを表示</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>各チャンクには範囲内のフレームが正確に入ります。エンコードされるのはカット位置から次のキーフレームまでと終わりの数フレームだけで、残りはそのままコピーされます（このようにコピーできないメディアは全体をエンコードします）。</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>映像は %1 でエンコードされました。元の映像のエンコーダーがインストールされていません。</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>ファイルの現在のサイズは %1 です。</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>ファイルの現在の長さは %1、サイズは %2 です。</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>このプロジェクトの作成後にファイルが変更されました。プロジェクトには以前のファイルの内容が含まれています。現在のファイルのプロジェクトにするには、ファイルをもう一度追加してください。</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>このプロジェクトの作成後にファイルが短くなりました。プロジェクトには以前のファイルの内容が含まれています。現在のファイルのプロジェクトにするには、ファイルをもう一度追加してください。</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon は終了処理中のため、何も開きませんでした。終了してからもう一度起動してください。</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>キーチェーンにキーが保存されなかったため、キーは保存されていません。</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>これはプロジェクト「%1」の作成元のファイルです。</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>「%1」はすでに存在します。置き換えますか？</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>次のファイルはすでに存在します:
%1
置き換えますか？</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1（このファイルを読み込めません）</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>%1 として読み込み・編集済み</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>読み込み直す</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>ファイルの読み込み後に %1 の行が変更されています。%2 として読み込み直すと行が作り直されます。変更した行はバージョン「%3」として残ります。</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>%1 は %2 として読み込めません：一部のバイトがそのエンコーディングの文字になりません。</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>選択したとおり %1 として読み込みました。</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>%1 として読み込みました（ファイルにエンコーディングの指定がありません）。プロジェクトのメニューの「エンコーディングを指定して開き直す」で別のエンコーディングで読み込めます。</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>エンコーディングを指定して開き直す…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>何も置換されませんでした：「%1」を含む表示中の行はありません。</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>ファイルが空です：字幕が含まれていません。</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>ファイルから字幕を読み取れませんでした：時間付きの字幕がありません。</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>追加されませんでした。プロジェクトは音声・動画ファイルと SRT・FCPXML 字幕ファイルからのみ作成されます：</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>フォルダー「%1」に書き込めません（%2）</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>クリップを作成できませんでした。</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>プレーヤーで字幕を表示できません：字幕ファイルを書き込めませんでした。%1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>前回プログラムが終了したときに実行が途中で切れました。もう一度実行するには開始してください。</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>前回の実行はプログラムの終了時に中断されました。保存済みの行はそのまま残っています。開始すると、止まったところから続行します。</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>スナップショットを作成できませんでした：%1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>変更を保存できませんでした：%1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>このファイルはプロジェクトとして追加され、その準備を待っています: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>これらのファイルはプロジェクトとして追加され、その対応を待っています: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>プロジェクト「%2」のメディアに上書きして保存することはできません（「%1」）。別の名前を選んでください。</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>アドレスのサーバーが接続を拒否しました。</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>アドレスのサーバー名が見つかりません。アドレスとネットワークを確認してください。</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>アドレスのページが存在しません（HTTP 404）。</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>サーバーがこのページの読み取りを許可していません。</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>ダウンローダーはこのアドレスでメディアを見つけられません。</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>ダウンローダーはこのアドレスのメディアを取得できませんでした。その応答はダウンロードログにあります。</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>ダウンローダーは、示したファイルを残さずに終了しました：%1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>配列と文字列の参照（first、last、count、インデックス指定）</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>制御文字「+」を使うと、前の空白を残します。</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>制御文字「-」を使うと、後ろの空白を取り除きます。</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>where 式は、式が偽になる要素を除外します。</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>for ブロックでは、ループ内で使える変数がいくつか用意されます。</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>ループの最初の回なら真</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>ループの最後の回なら真</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>ループの現在の回数（1 から数える）</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>ループの現在の回数（0 から数える）</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>ループの合計回数</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if または ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>テンプレートの出力に含めないコメント用</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>サムネイルは先に字幕エディタで作成しておく必要があります</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>テンプレート %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>SRT 形式</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n 件のプロジェクト</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>%n 個のエディタを開きますか?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n 行</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n 個のチャンク</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n 項目</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n 個のモデル</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>最後の行へスクロール</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>再生コントロールの表示・非表示</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>%1 からのダウンロードを拒否しました：https のアドレスのみ使用できます。</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>モデルファイルを書き込めません：%1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>ダウンロードしたファイルは小さすぎて（%1 バイト）モデルではありません。</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>モデルファイルを読み込めません：%1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>ダウンロードしたファイルは壊れています：チェックサムが公開されているものと一致しません。何も置き換えていません。</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>ダウンロードしたファイルは使用できるモデルではありません：%1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>モデルファイルを所定の場所に移動できません：%1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>モデルのダウンロードが途中で切れました。</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>モデルのサーバーは %2 に対して %1 を返しました。</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>モデルのサーバーがダウンロードを別のアドレス（%1）に転送しましたが、これは許可されていません。</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>モデルのダウンロードが不完全です：%2 バイト中 %1 バイトしか届きませんでした。</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>モデルのファイル名「%1」は使用できません。</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>%1 のチェックサムが不明なため、安全にダウンロードできません。</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>モデルファイルが見つかりません</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>モデルファイルではありません（フォルダーまたは特殊ファイル）</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>モデルファイルが空です（0 バイト）</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>モデルファイルを読めません（アクセス権がありません）</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>GGUF モデルファイルではありません</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>要求は %1 秒間データを受け取らなかったため終了しました。</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>ロール「%1」は %n 件中 %2 件のリクエストで応答を得られませんでした：%3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>サービスは空のテキストを返しました</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>%2 文字のテキストに対し、サービスの回答は %1 文字あります</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>メモが %1 文字になり、メモに入る %2 文字を超えるため、メモはそのままにしました。</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>テストの回答は翻訳ではありません：%1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>この動画は全体を再エンコードする必要があります（%1）。所要時間は%2です。</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>%1 動画</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>オープン GOP</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>回転した映像</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>インターレース映像</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>一般的でない画素形式</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>一般的でないプロファイル</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>%1 コンテナ</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>別のファイル形式への出力</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>映像が最初のストリームではない</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>約 %n 分</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>約 %n 秒</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>オンラインのモデル一覧を取得できませんでした：%1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>オンラインのモデル一覧を読み取れませんでした。</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Deepgram のサービスは HTTP %1 を返しました。</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>回答は書き込まれていません: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>「%1」の文字起こしが停止しました: %2。書き込み済みの行は保持されており、もう一度開始できます。</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>プロジェクトを削除しています…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>プロジェクトをリセットしています…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>このバージョンの Quillon が読み取れるデータベースではありません</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>プロジェクトを移動しています…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>プロジェクトを待ち行列に入れています…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>プロジェクトを追加しています…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>フォルダー「%1」は読み取り専用のため、書き込めません。</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon にはフォルダー「%1」への書き込み権限がありません。</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>「%1」はフォルダーではなくファイルです。</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>フォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>QuickCut が書き込めるフォルダーを選んでください。</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>プリセット「%1」はこのバージョンが知らないエンジンを指定しているため、除外されました。</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>プリセット「%1」にはこのバージョンが知らない設定が含まれているため、除外されました。</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>プロジェクト「%1」はこのバージョンが知らないエンジンを指定しているため、除外されました。</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>プロジェクト「%1」にはこのバージョンが知らない値が含まれているため、除外されました。</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>待機中のため、まだ追加されていません（%1）: %2。変更を再び保存できるようになり次第、追加されます。</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>プロジェクト「%1」の行にこのバージョンが知らない値が含まれているため、エディタから除外されました。</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>チャンク %1（%2 ～ %3）:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>結合した動画「%1」を作成できませんでした。</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>結合した音声「%1」を作成できませんでした。</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>次のチャンクはキーフレームでのカットに失敗したため、元のコピーより低い画質で再エンコードされました:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>この動画は全体を再エンコードする必要があります（%1）。残り%2です。</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>この動画は全体を再エンコードする必要があります（%1）。残り%2です。最初の見込み（%3）より遅れています。</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>この動画は全体を再エンコードする必要があります（%1）。残り%2です。最初の見込み（%3）より速く進んでいます。</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>例:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>または</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>話者名</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>ゲスト</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>これは最初の話者です。</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation 翻訳 (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>セグメント (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>文字起こし (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown + サムネイル</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML + サムネイル</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>話者フィルター</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>プロジェクト一覧 (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>プロジェクト一覧 (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>はじめに</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>できる
 できる--&gt; できない</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>先にテンプレートを選んでください。書き出し形式が「テンプレート」ですが、テンプレートが選ばれていません。</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>テンプレート「%1」は1つのプロジェクトの行を書き出し、「projects」を巡回しません。そのため方式「%2」ではどのプロジェクトも書き出されません。「projects」を巡回するテンプレート（「Project Array Markdown」など）か、別の方式を選んでください。</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>%n 個のファイルを書き出しました。</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n 件のプロジェクトは文字起こしがないため飛ばしました：%1。</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>消去済みの %n 行は SRT に含めませんでした。</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>監視フォルダ %n 件</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>プロジェクトグループ %n 件</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>プリセット「%1」を削除しました。これを使っていたものは今後、既定の設定を使います：%2。</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>この行は上の行が終わる前に始まります。</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n 行が 0:00 より前に移動し、そこで切り詰められます。</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n 行は長さがなくなります。</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n 行が上の行の終わる前に始まります。</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>それでも行をずらしますか？該当する行は表で印が付きます。</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>このメディアには音声がないため、波形はありません。</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>プロジェクト「%1」には、この行を再生するためのメディアがありません。</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>%2 秒の発話に対し、サービスの文字起こしは %1 文字あります</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n 件のライブ結果は書き込まれませんでした：%1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n 件のプロジェクトが「%1」の設定を受け取りました。</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n 件のプロジェクトが「%1」を含むダウンロード形式になりました。</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n 件のプロジェクトには「%1」を含む形式がなく、変更しませんでした：%2。</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n 件のプロジェクトが字幕言語「%1」になりました。</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n 件のプロジェクトをダウンロードします。</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n 件のプロジェクトはダウンロード済みのため飛ばしました：%1。</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>%n 件のプロジェクトはダウンローダーに拒否されました：%1。</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n 件のプロジェクトが実行キューから外れました。</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>キーワードが設定されていないため、どのプロジェクトも変更していません。</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>このメディアの音声はまだデコードされていないため、波形はありません。音声はメディアの文字起こし時にデコードされます。</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>%1 行目（%2）：%3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>「%1」にはテキストを指定します。%2 は指定できません。</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>「%1」には 0 以上のミリ秒単位の時間を指定します。%2 は指定できません。</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>「%1」には数値を指定します。%2 は指定できません。</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>「%1」には true または false を指定します。%2 は指定できません。</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>「%1」にはテキストのリストを指定します。%2 は指定できません。</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>この行は開始（%2）より前に終了（%1）することになります。</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>「%1」は %2 文字になります。ここで 1 行に入れられるのは最大 %3 文字です。</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>リスト</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n 行は元のままです：スクリプトが入れられない値を与えました。</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>processAllRows の文は書き込まれませんでした。その %n 行は元のままです。</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>…ログの残り %n 行は省略されました。</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>サービスの応答を待っています… %1 秒</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>行はすでに%1です。翻訳先に別の言語を選んでください。</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>…ほか %n 件。</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>翻訳したプロジェクト：%2 件中 %1 件。</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>翻訳されなかったものとその理由：</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>%n 件のプロジェクトを翻訳しています…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>結合したファイル「%1」をフォルダ「%2」に書き出しました。</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n 個のチャンクをフォルダ「%1」に書き出しました。</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>このフォルダには、QuickCut がこのメディア用に保持するファイルもあります：%1。</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>%1の色</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>監視していません</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>オンにするとこのフォルダを監視します</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>貼り付けませんでした：テキストは %1 文字あり、コードエディタが一度に受け付けるのは最大 %2 文字です。</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>%1 行目</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>%1 行目の開始を移動</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>%1 行目の終了を移動</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>色分けはオフです：1 MiB を超えるテキストは構文の色なしで表示されます。</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1「%2」：このバージョンが知らない値が含まれているため、除外されました。</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>プロジェクト「%2」の%1：このバージョンが知らない値が含まれているため、除外されました。</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>辞書の項目</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>文字起こしの実行</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>音声の区間</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>メディア形式</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>チャットのメッセージ</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>ロール</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>書き出しテンプレート</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>チャットのチャンネル</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>言語モデルへの接続</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>保存した検索</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>取り消しの手順</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>チャプター</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>テキストキット</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>監視フォルダ</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>ファイルが見つかりません：%1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>キャッシュフォルダーがありません：%1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>フォルダーではありません：%1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>セッションフォルダーがキャッシュフォルダーの外にあります：%1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>無効な時間範囲：終了時刻は開始時刻より後にしてください</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>無効な時間範囲：開始時刻と終了時刻が同じです</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>［キャンセルしました］</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>音声チャンネルがありません</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>不明なエラー（終了コードなし）</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>不明な ffmpeg エラー</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>音声トラックが見つかりません</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>音声バッファーを作成できません</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>トラック番号が範囲外です</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>読み取りはキャンセルされました</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>%1 秒以内にファイルから応答がありません</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>FFmpeg ライブラリを読み込めませんでした：%1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>メディアを開けません：%1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>音声をデコードできません</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>音声を変換できません</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>音声のデコーダーがありません</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>デコーダーを開けません</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>メディアを読み取れません</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>部分の一つに映像がありません</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>ファイルを作成できません</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>映像を記述できません</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>パラメーターセットのフィルターを作成できません</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>音声を記述できません</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>チャプターをコピーできません</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>ファイルを書き込めません</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>映像のパラメーターセットを渡せません</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>%1 を読み取れません</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>部分のキーフレームが見つかりません</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>部分の単位が異なります</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>ソース内を移動できません</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>音声を読み取れません</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>結合するものがありません</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>音声ファイルを作成できません</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>ストリームの記述をコピーできません</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>音声ファイルを書き込めません</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>音声ファイルを開始できません</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>ソースを読み取れません</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>音声を書き込めません</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>音声ファイルを完成できません</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 がインストールされていません</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>エンコーダーを作成できません</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>端の部分のファイルを作成できません</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>エンコーダーが端の部分の設定を拒否しました</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>端の部分のストリームを作成できません</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>端の部分のストリームを記述できません</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>端の部分のファイルを書き込めません</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>端の部分のファイルを開始できません</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>端の部分のエンコーダーがフレームを拒否しました</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>端の部分のエンコーダーが終わりで失敗しました</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>端の部分のエンコーダーが失敗しました</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>端の部分を書き込めません</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>端の部分のファイルを完成できません</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>ソースの映像のデコーダーがありません</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>デコーダーを作成できません</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>キーフレームへ移動できません</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>ソースをデコードできません</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>キーフレームが見つかりません</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>エンコードした部分に映像がありません</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>ストリーム ID %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>プロファイル %1、レベル %2、%3x%4、%5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>エンコーダーの部分が異なります：%1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>その端の部分がエンコードされていません</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg が失敗しました</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>シーン検出のしきい値が 0 から 1 の数値ではありません：%1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>ストリームがありません</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg が起動されませんでした</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>フォルダーを作成できません：%1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>ファイル名に改行が含まれています</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>音声にサンプルレートがありません。</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>音声をリサンプリングできませんでした。</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>読み上げるものがありません：選択した行にテキストがありません。</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>音声生成は espeak-ng で読み上げますが、ここでは音声データが見つかりませんでした。espeak-ng-data パッケージをインストールしてください（例：sudo apt install espeak-ng-data）。</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>ありません：%1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>書き込みできません：%1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>16 ビット PCM の WAV ではありません：%1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>波形のレベルファイルを読み取れません：%1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>波形の音声を読み取れません：%1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>波形の音声は読み取れる WAV ファイルではありません：%1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>波形の音声が途中で切れています：%1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>波形の音声を解析できませんでした。</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>ファイルが途中で切れているか破損しています</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>波形の画像を描画できませんでした。</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>波形はキャンセルされました。</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg を起動できませんでした：%1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg は波形用の音声をデコードできませんでした（コード %1）</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>ファイル名を読み取れません（有効な UTF-8 ではありません）：%1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>次のファイルのフォルダーを開く権限がありません：%1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>通常のファイルではありません：%1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>ファイルにアクセスできません：%1（読み取り権限がありません）</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>ファイルが空です：%1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>メディアファイルではないか、ファイルが破損しています：%1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>ファイルに音声トラックが見つかりません：%1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>メディアが途中で終わっています。%2 秒のうち %1 秒しか読み取れませんでした。ファイルが破損しているか不完全です：%3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>ファイルが時間内に応答しませんでした：%1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>読み取り権限がありません：%1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>出力フォルダーが見つかりません：%1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>出力ファイルを作成できませんでした：%1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>チャンク %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>カット位置 %1（%2）</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>ロール名</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>チャットのオプション</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>テンプレートをロック</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>テンプレートのロックを解除</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>送信するメッセージ</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>プレイリストのアドレス</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>不明 (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>エントリ「%1」を持つプログラムはインストールされていません。</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>ファイルにトラックがありません</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>トラック用のメモリがありません</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>ファイルにメディアがありません</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>AAC エンコーダがありません</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>PCM エンコーダがありません</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>メインループがありません</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>時間内に応答がありません</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>接続が拒否されました</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>サウンドサーバーがアクセスを拒否しました</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>サウンドデバイスがありません</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>メールサーバーがユーザー名またはパスワードを拒否しました</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>メールサーバーと安全な接続（TLS）を確立できませんでした</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>メールサーバーがメッセージを拒否したか、サーバーとの接続が途切れました</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>専用の一時フォルダがありません</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>ファイルはすでに存在します: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>コピーを所定の場所に置けませんでした: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>ビデオエンコーダ %1 がありません</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>画像用のメモリがありません</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>オーディオエンコーダ %1 がありません</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>フレームを拡大縮小できません</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>ミックスしたファイルに音声トラックが %1 本あります</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>ミックスしたファイルに映像がありません</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>ミックスしたファイルの長さが %2 秒ではなく %1 秒です</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>16 ビットまたは浮動小数点の WAV ファイルではありません</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>不明なコンテンツの種類: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>不明な項目の種類: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>列挙の値が無効です。</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>関数名がありません。</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>キーが見つかりません</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>値が見つかりません</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>型が一致しません</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>データが壊れています</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%2 で %1: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>メッセージ</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>値</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>メッセージが %1 バイトを超えています。</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>メッセージの入れ子が %1 段を超えています。</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>メッセージは有効な JSON ではありません。</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>数値が 64 ビットに収まる整数ではありません。</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Base64 でエンコードされた音声データが無効です。</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>%1 が必要ですが、%2 がありました。</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>キー「%1」に値がありません。</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>キー「%1」には値が必要ですが、null がありました。</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>整数</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>数値</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>文字列</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>配列</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>真偽値</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>応答が JSON ではありません (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>応答がリストではありません (%1、コード -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>応答に翻訳がありません</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>応答を読み取れません</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>文字数の上限に達しました (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>応答に「translations」がありません (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>応答内の翻訳を読み取れません</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>ローカルサーバーの応答が JSON ではありません (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>ローカルサーバーの応答に「code」がありません</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>ローカルサーバーがコード %1 を返しました</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>ローカルサーバーの応答に翻訳がありません</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>応答が空です (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>ページに翻訳がありません (HTTP %1、同意ページかレイアウトの変更)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>モデルが何も答えませんでした</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>要求が拒否されました (HTTP 403、キーとアドレスを確認してください)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>サービスが要求を拒否しました</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>サービスが要求を拒否しました (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>コード %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>エンドポイントが http または https のアドレスではありません (%1、コード -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>キーは https 経由またはこのコンピューターにのみ送信されます</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>トークンは https 経由またはこのコンピューターにのみ送信されます</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>アドレスを組み立てられません</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>アドレスが http または https のアドレスではありません</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>選択したホストの種類にアドレスが設定されていません</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>サービスのアドレスを使用できません</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>テンプレートを展開できません: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>応答がありません</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>サーバーが空の応答を送りました (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>サーバーの応答が JSON ではありません (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>ページのアドレスを組み立てられません</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>応答に「translatedText」がありません (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>サーバーのアドレス「%1」を使用できません</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Whisper コンテキストを初期化できませんでした: %1、パス: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Whisper の文字起こしに必要なメモリが足りません</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Whisper の文字起こしに失敗しました</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>%1 のモデルではありません (識別子が不正)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>ヘッダーが途中で切れています</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>テンソルのヘッダーが途中で切れています</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>テンソルのヘッダーが範囲外です</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>テンソルの要素の型が不明です</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>テンソルの形状がありえません</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>テンソルのデータが途中で切れています</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>語彙が途中で切れています</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>語彙が範囲外です</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>ハイパーパラメーターが範囲外です</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>メルフィルターが途中で切れています</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>メルフィルターが範囲外です</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>モデルファイルが小さすぎます (%1 バイト)。壊れている可能性があります</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params が何も返しませんでした (モデルが壊れているか互換性がない可能性があります)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Parakeet モデルを読み込めませんでした: %1、パス: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>メルフィルターが途中で切れているか範囲外です</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>窓が途中で切れているか範囲外です</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>長さの表が途中で切れています</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>使用できる Parakeet モデルではありません (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>%1 に計算バックエンドがありません</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>Parakeet ライブラリがモデルを拒否しました</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>音声が長すぎて Parakeet の 1 回の処理に収まりません</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Parakeet の認識に失敗しました</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>モデルを読み込めませんでした: このビルドには whisper.cpp エンジンがありません</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>モデルを読み込めませんでした: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>QuickCut の事前確認に失敗しました: 出力ファイルがありません: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>QuickCut の分割ファイルがありません: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>%1 を読み取れません</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>16 ビット PCM の WAV ファイルではありません: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>音声区間の書き出しに失敗しました (状態=4、メッセージ=%1)。</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>AVAssetExportSession を作成できませんでした。</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>%1 を書き込めません</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>音声区間の書き出しは完了しましたが、出力ファイルがありません: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>%1 を削除できませんでした</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Word 文書を作成できませんでした: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>アーカイブを読み戻せません</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>メディアファイルにアクセスできません。</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>PDF 文書を作成できませんでした。</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON の入れ子が %1 段を超えています</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 は整数でなければなりません</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 は 0 以上の整数でなければなりません</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 は有限の数ではありません</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>検索パターンが空です</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>検索パターンが %1 文字を超えています</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>位置 %1 の検索パターンが無効です：%2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>検索パターンの照合に時間がかかりすぎます</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>サービスからデータのない応答が届きました。</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>サービスが HTTP ステータス %1 で応答しました。</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>サービスが HTTP ステータス %1 で応答しました：%2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>ストリーミング応答の一部が UTF-8 テキストではないため、破棄しました。</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>応答を読み取れませんでした：%1。</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>応答を読み取れませんでした：「%2」で %1。</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>要求を書き込めませんでした：%1。</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>応答エラー（ステータス %1）：%2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>デコードエラー（ステータス %1）：%2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>要求エラー：「%1」にサーバーのアドレスがありません</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>要求エラー：%1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>%1 のフォルダーを作成できません</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>%1 を削除できません</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>アップデートフィードのアドレスがありません</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>フィードにリリースが記載されていません</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>メールはキャンセルされました</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>メールクライアントを起動できませんでした</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>添付ファイル %1 を読み取れません</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>リアルタイムサービスのアドレスが有効なアドレスではありません。</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>キーが暗号化されずに送信されることがないよう、リアルタイムサービスのアドレスには wss:// を使ってください（ws:// はこのコンピューター宛てのみ）。</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>プロジェクトフォルダー %1 を作成できませんでした。</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>http でも https でもないアドレスへのリダイレクトを拒否しました</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>実行はキャンセルされました</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>実行は停止されました</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>スクリプトは停止されました：%1 秒より長く実行されました</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>スクリプトは停止されました：メモリが不足しました（%1 MB 超）</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>スクリプトは停止されました：実行はキャンセルされました</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>クリップボードへの書き込みは拒否されました：1 回の実行で %1 回を超える書き込み</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>ファイルへの保存は拒否されました：1 回の実行で %1 個を超える保存パネル</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>応答は UTF-8 テキストではありません</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>ヘッダー名はトークンでなければならず、値は改行を含められません。保存されませんでした</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>リクエストに使えるネットワークがありません</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>リクエストは、それを行うスレッド上で待つことはできません</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>%1 行目、%2 列目</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 には行の配列を渡します</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st には行または null を渡します</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>%1 を読み取れませんでした：%2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>幅「*」には対応していません</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>精度「*」には対応していません</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>%1 を超える幅には対応していません</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>%1 を超える精度には対応していません</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>書式が変換指定の途中で終わっています</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>変換指定「%1」には対応していません</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>書式に含められる変換指定は %1 個までです</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1：%2 文字まで</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>無効な書式「%1」：%2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>引用符で囲まれていないフィールド内の二重引用符は、二つ重ねる必要があります。</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>引用符で囲まれたフィールドに閉じる二重引用符がありません。</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>引用符で囲まれたフィールドの後には、区切り文字か改行が必要です。</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>モデルを利用できません</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon でビデオを再生中です</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>Deepgram のプロジェクト ID ではありません：%1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>%1 の音声モデルを読み込めません</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>認識用の文法を読み取れません</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>音声デコーダーを開始できません</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>音声デコーダーが音声を読み取れません</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>認識には 16 kHz モノラルの音声が必要です：%1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>Deepgram の文字起こしエラーの多くは、言語とモデルが合っていないことが原因です。%1 をご覧ください</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>モデルのテストはキャンセルされました。</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>ユーザーがキャンセルしました</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>拒否されました（コード %1）</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>%1 秒以内に応答がありません</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>応答が 1 つの JSON オブジェクトではありません</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>応答が JSON オブジェクトではありません</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>応答にメッセージがありません</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>応答のメッセージに内容がありません</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>各行からフィラー（&quot;um&quot;、&quot;uh&quot; など）を取り除きます。フィラーだけだった行は、
黙って空にせず、修正が必要な行としてマークします。</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>行を文にまとめます。各行のテキストを &quot;.&quot;、&quot;?&quot;、&quot;!&quot; の後で区切り、
それぞれの文を 1 つの行にします。時間は元になった行から割り当てます。</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>話者名のある行の話者名を大文字にします。</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>共通ライブラリです。各プロセッサより先に評価されます。ヘルパーが使うのは、
ランタイムのブリッジ（console.log、qnLib、_http）と lodash だけです。
共有するものはすべて var か function で宣言し、
プロセッサから見えるようにします。</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>すべての引数を 1 行にまとめてログに出力します。
オブジェクトは toString() で文字列にします。</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>テキストをクリップボードに入れます。</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>提案したファイル名でテキストを保存するよう促します。</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>文字起こしで意味を持たない語です。語全体が一致するものを、
大文字と小文字を区別せずに探します。</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>フィラー（とその後のカンマ）を除き、空白を整えたテキストです。</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>先頭の文字を大文字にしたテキストです。</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>行の番号をテキストの前に付けます（&quot;1. こんにちは&quot;）。</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>音だけを表す行を削除します（&quot;[音楽]&quot;、&quot;(拍手)&quot;、&quot;♪ ... ♪&quot;）。</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>長い行を折り返します。maxLength 文字より長い行は、
その長さより前の最後の空白で区切り、残りを 2 行目に送ります。</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>行を文にまとめます。各行のテキストを下に挙げた文末の記号で区切り、
それぞれの文を 1 つの行にします。時間は元になった行から割り当てます。</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>語や記号をすべて置き換えます。
各ペアは、検索する文字列と、代わりに入れる文字列です。</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>行頭のフィラーを 1 語取り除きます（&quot;So, &quot;、&quot;Well &quot;、&quot;Um, &quot;）。</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>すべての行を大文字で始めます。</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>各行のテキストを、1 行に 1 つずつクリップボードにコピーします。</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>広く使われている chat-completions 形式に対応した、
ほかの言語モデルサービスで各行を翻訳します。
最初に、アドレス、モデル、キーを使うサービスのものに変更してください。
下の値はプレースホルダーで、どのサービスにも届きません。</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>質問をしている行をマークし、表の中で目立たせます。</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>行を時間付きでテキストファイルに保存します。保存先は保存パネルで尋ねます。</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>複数の文を含む行を、1 文ごとの行に分割します。
行の時間は文の長さに応じて分配します。</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Premiere Pro 用のシーケンス（Final Cut Pro 7 交換 XML）：1 行ごとに 1 つのテキストクリップを
1 本のビデオトラックに、プロジェクトのフレームレート（ない場合は 25）で置きます。時間はフレーム数で、
23.98、29.97、59.94 は ntsc TRUE の timebase 24、30、60 です。</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Media Composer の SubCap エフェクト用の字幕ファイル（Avid DS 形式）、毎秒 25 フレーム。
タイムコードは 00:00:00:00 から数えます。10:00:00:00 から始まるシーケンスでは start を
900000（25 fps でのフレーム数）に、01:00:00:00 では 90000 にしてください。</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Media Composer の Markers ウィンドウ用のマーカー（Import Markers）：1 行ごとに 1 つのマーカーを
トラック V1 の、シーケンスの先頭から数えた行の最初のフレームに、行の長さで置き、話者をマーカーの
ユーザー、テキストをコメントにします。フレームはプロジェクトのフレームレートで数えます（ない場合は
25。23.98、29.97、59.94 はタイムコード 1 秒あたり 24、30、60 で数えます）。</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>複数のプロジェクトを 1 つの CSV に：「projects」には一緒に書き出す各プロジェクトが入ります
（1 つだけ書き出すときは 1 つ）。1 行ごとにファイルの 1 行、先頭にプロジェクト名。</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>複数のプロジェクトを 1 つの Markdown テキストに：「projects」には一緒に書き出す各プロジェクトが
入ります（1 つだけ書き出すときは 1 つ）。それぞれに自身の行が付きます。</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>翻訳付きの Advanced SubStation Alpha：各イベントに行のテキストと、その下に小さめの Translation
スタイルで翻訳を表示します。スクリプトのサイズはビデオのサイズです（プロジェクトにない場合は
1920 × 1080）。</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha：スクリプトのサイズはビデオのサイズ（プロジェクトにない場合は
1920 × 1080）、話者は Name フィールドに入り、改行は \N に、行の斜体・太字・フォントの色は
ASS のオーバーライドになります。</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>Flame と Smoke 用の字幕 XML：1 行ごとに 1 つのタイトルを、プロジェクトのフレームレート（ない場合は
25。23.98、29.97、59.94 はタイムコード 1 秒あたり 24、30、60 フレーム、non-drop-frame）で、
タイムコードは 00:00:00:00 から。行内の改行は &amp;#13; と書きます。</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>各行を curl で Web サービスに送るシェルスクリプトで、curl が URL エンコードするフォームとして送ります。
各テキストは一重引用符で囲み、中のアポストロフィは &apos;\&apos;&apos; と書くので、シェルはテキストをそのまま
読みます。URL をサービスのアドレスに変えてください。</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile（Web プレーヤーが読む時間付きテキストの形式）。時間は
時:分:秒.ミリ秒のメディア時間です。行の斜体・太字・下線・取り消し線は span（ttml フィルター）です。
xml:lang を言語に設定してください。</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>DaVinci Resolve 用のタイムラインマーカー（Import &gt; Timeline Markers from EDL）：1 行ごとに行と同じ
長さのマーカーを 1 つ、話者とテキストの名前で置きます。タイムコードはプロジェクトのフレームレート
（ない場合は 25。23.98、29.97、59.94 は 1 秒あたり 24、30、60 フレーム、non-drop-frame）で、
新しいタイムラインの先頭 01:00:00:00 から始まります。00:00:00:00 から始まるタイムラインでは
startHours を 0 にしてください。</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>話者フィルター：1 人の話者の行を除いた SRT。その話者の名前を != の後の引用符に入れてください。
話者を増やすには、名前ごとに &quot;and st.speaker != ...&quot; を加えます。残った行は 1 から番号が付きます。</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>毎秒 23.98 フレームの Final Cut Pro（24000/1001）。時間はすべてフレームの整数倍で、フレーム × 1001/24000s
と書きます。タイトルのテキストは行のテキストです（例メニューの翻訳の形式では、翻訳、またはテキストと
翻訳に置き換わります）。</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>毎秒 24 フレームの Final Cut Pro。時間はすべてフレームの整数倍で、フレーム × 1/24s
と書きます。タイトルのテキストは行のテキストです（例メニューの翻訳の形式では、翻訳、またはテキストと
翻訳に置き換わります）。</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>毎秒 25 フレームの Final Cut Pro。時間はすべてフレームの整数倍で、フレーム × 1/25s
と書きます。タイトルのテキストは行のテキストです（例メニューの翻訳の形式では、翻訳、またはテキストと
翻訳に置き換わります）。</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>毎秒 29.97 フレームの Final Cut Pro（30000/1001、non-drop-frame タイムコード）。時間はすべてフレームの整数倍で、フレーム × 1001/30000s
と書きます。タイトルのテキストは行のテキストです（例メニューの翻訳の形式では、翻訳、またはテキストと
翻訳に置き換わります）。</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>毎秒 30 フレームの Final Cut Pro。時間はすべてフレームの整数倍で、フレーム × 1/30s
と書きます。タイトルのテキストは行のテキストです（例メニューの翻訳の形式では、翻訳、またはテキストと
翻訳に置き換わります）。</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>毎秒 50 フレームの Final Cut Pro。時間はすべてフレームの整数倍で、フレーム × 1/50s
と書きます。タイトルのテキストは行のテキストです（例メニューの翻訳の形式では、翻訳、またはテキストと
翻訳に置き換わります）。</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>毎秒 59.94 フレームの Final Cut Pro（60000/1001、non-drop-frame タイムコード）。時間はすべてフレームの整数倍で、フレーム × 1001/60000s
と書きます。タイトルのテキストは行のテキストです（例メニューの翻訳の形式では、翻訳、またはテキストと
翻訳に置き換わります）。</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>毎秒 60 フレームの Final Cut Pro。時間はすべてフレームの整数倍で、フレーム × 1/60s
と書きます。タイトルのテキストは行のテキストです（例メニューの翻訳の形式では、翻訳、またはテキストと
翻訳に置き換わります）。</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text。時間はプロジェクトのフレームレートでの SMPTE タイムコード（時:分:秒:フレーム）で、
ない場合は 25 です。23.98、29.97、59.94 は 1000/1001 の乗数付きで 24、30、60 と書きます。
行の斜体・太字・下線・取り消し線は span（ttml フィルター）です。xml:lang を字幕の言語に
設定してください。</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON：プロジェクトと 1 行ごとに 1 つのオブジェクト、時間はミリ秒とテキストで。テキストは esc で
JSON 文字列用にエスケープします。esc がエスケープしたアポストロフィは JSON には不要なので、
その後の replace でアポストロフィをそのまま書き戻します。</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>歌詞：各行の開始位置に 1 行、[分:秒.百分の一秒]。分は 1 時間を超えても数え続けます。</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>行を表にした Markdown。テキスト中の縦棒はエスケープし、改行は &lt;br&gt; になります。</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL：1 つのトランザクションで、テーブルと 1 行ごとに 1 つの INSERT。テキストは標準 SQL の文字列
リテラルとして引用し、アポストロフィはすべて重ねます（SQLite、PostgreSQL）。NO_BACKSLASH_ESCAPES
なしの MySQL では、各 |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; の前に |replace:&quot;\&quot;,&quot;\\&quot; を加えて、バックスラッシュが
バックスラッシュのままになるようにしてください。</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>段落に分けた文字起こし：話者が変わる所で、話者と時間を見出しにした新しい段落を始めます。
同じ話者の行は 1 つの段落に続けます。</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language。時間は時:分:秒.ミリ秒のメディア時間です。行に翻訳があれば
2 行目になります。行の斜体・太字・下線・取り消し線は span（ttml フィルター）です。xml:lang を
言語に設定してください。</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>新しい行から順に：ライブの文字起こしを上から読めます。</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>各行とその時間、次の行にその翻訳。</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>回答を待っている間にテキストが変更されたため、変更内容はそのまま残ります。</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>保存されていません: %1。テキストはここに残り、保存できるようになりしだい保存されます。</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>内蔵の「%1」に戻す</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>内蔵のテキストに戻すと、エディタのテキストは置き換えられます。</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>何も貼り付けられませんでした：行が %1 文字になりますが、このボックスが受け付ける行は最大 %2 文字です。テキストはクリップボードに残っています。</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>何も貼り付けられませんでした：クリップボードの %1 文字で行が %2 文字になりますが、このボックスが受け付ける行は最大 %3 文字です。テキストはクリップボードに残っています。</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>何も貼り付けられませんでした：選択した %1 文字で行が %2 文字になりますが、このボックスが受け付ける行は最大 %3 文字です。選択は元の場所に残っています。</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>何もドロップされませんでした：行が %1 文字になりますが、このボックスが受け付ける行は最大 %2 文字です。</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>録音中に録音ファイルの名前が %1 に変更されました。録音はそのファイルに続けられ、新しい名前で一覧に表示されます。</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>録音中に録音ファイルがゴミ箱に移動されました。ゴミ箱から取り出し、録音した内容はすべて %1 にあります。</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>録音中に録音ファイルが削除されました。録音した内容はすべて %1 に戻しました。</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>録音中に録音ファイルが削除され、録音した内容を戻せませんでした：%1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>録音中に録音ファイルがプログラムの外で空にされたか切り詰められ、再生できる部分が残っていません。ファイルは保存されませんでした。</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>録音中に録音ファイル %1 がプログラムの外で空にされたか切り詰められました。それ以前に書き込まれた部分は失われ、残りのうち再生できる部分を保存しました。</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>ファイル %1 はプログラムの外で空にされたか切り詰められました。%3 のうち %2 しか残っていないため、再生・変換・結合はしません。</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>%1 に抽出中の音声がプログラムの外で空にされたか切り詰められたため、保存しませんでした。</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>順番が来る前に停止しました。</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>翻訳中に停止しました。</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>一括翻訳を停止しました</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>すべてのプロジェクトを翻訳しました</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>翻訳されたプロジェクトはありません</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>翻訳されなかったプロジェクトがあります</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>翻訳済み:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 が空になります：行は空のテキストではなく、削除の印で削除します。</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow が %1 を返しました。これは行でも行のリストでも、何もなしでもありません。</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>processRow が返したリストの項目 %1 は行ではなく %2 です：リストは取り込まれませんでした。</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>（この行は全部で %1 文字でした）</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>最初の %1 行がすべて失敗したため、残りの行は送信されませんでした。</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>サービスが応答する前に停止しました。</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>サービスから表示できる内容のない応答が %n 件届きました。</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>一括ダウンロード</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>プロジェクトの削除</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>プロジェクトのリセット</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>プロジェクトのグループへの移動</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>もう一度開始</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>プログラムの終了により %1 が中断されました: %3 件中 %2 件のプロジェクトが完了しています。</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>未完了: %1。</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>グループ「%1」に移動しました。</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>この行の音声を再生できませんでした：音声ファイルを読み込めませんでした。</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>この行の音声を再生できませんでした：このコンピューターで動作している音声出力がありません。</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>時間のずらしでこの行は 0:00 より前に移り、そこで切り詰められました。</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>選択したほかのプロジェクトの設定を「%1」の設定で置き換えますか？</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>メディアのデータが壊れているか、読み取れない形式です</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>メディアが予想より早く終わっています</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>インストールされている FFmpeg はこの形式またはコーデックを扱えません</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>メディアにそのトラックがありません</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>サーバーがメディアを拒否したか、送信できませんでした</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg がエラーで停止しました。元のメッセージはプログラムのログにあります</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>表示する言語</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>録音できるサウンドサーバーがありません</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>待機中のため、まだ準備されていません（%1）: %2。空き容量ができ次第、準備されます。</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>このフォルダーはすでに監視されています: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>このフォルダーは、すでに監視されているフォルダーの中にあります: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>このフォルダーには、すでに監視されているフォルダーが含まれています: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>監視フォルダー %1 がなくなりました。戻りしだい、再び監視します。</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>監視フォルダー %1 が戻り、再び監視しています。</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>メディア %1 は音声の抽出後に変更されました。音声を再び抽出します。</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>%1 から抽出した音声がないか、壊れています。メディアから再び抽出します。</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>すでにプロジェクトがあるため、再度追加されませんでした: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>監視フォルダー内で名前が変更されました。プロジェクトはその後を追います: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>実行待ちではないため開始されませんでした（%1）: %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>入力した内容はまだ保存されていません</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>保存されていません: %1。破棄しない限り、待機して保存できしだい保存されます。</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>保存されていません: %1。いま終了すると破棄されます。待機させると、保存できしだい保存されます。</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>待機させる</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>破棄して終了</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon は次のファイルを読み取れなかったため、それぞれを変更せずに、同じ場所の新しい名前で保管しました:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (移動できなかったため、そのままにしました)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon は標準の設定で起動します。プロジェクトはそのまま残っています。</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Quillon の設定ファイルが見つからないため、Quillon は標準の設定で起動します。プロジェクトはそのまま残っています: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>この設定は新しいバージョンの Quillon (ビルド %1、このバージョンはビルド %2) で最後に使用されました。このバージョンではそのデータを正しく読み取れない可能性があります。何も変更していません。新しいバージョンをもう一度起動するか、設定ファイルを別の場所へ移動してください: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Quillon の設定を %1 に保存できないため、今行った変更は Quillon を終了するまでしか保たれません。</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>一部の行は読み上げに行の時間より長くかかるため、その後の音声は行より最大 %1 秒遅れて始まります。</translation>
    </message>
</context>
</TS>
