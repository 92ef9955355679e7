<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>화자 분리용 WAV를 쓸 수 없습니다:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>현재 키보드 포커스 위치에서는 사용할 수 없습니다</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>프로젝트 목록은 메인 창에 남습니다. 프로젝트를 별도 창으로 옮기려면 해당 프로젝트 탭을 선택하세요</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>환경설정에서 프로젝트 그룹이 꺼져 있습니다</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>현재 이 탭이 표시되어 있습니다</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>제품 웹 페이지가 설정되지 않았습니다</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>“%1”을(를) 삭제할까요?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>모델 다운로드 완료</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>짧은 데모를 테스트하려면 탭하세요. 소요 시간</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>다국어</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>시스템 오류: 시스템 앱 데이터 폴더를 가져올 수 없습니다.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>테스트 완료, 총 소요 시간:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>총 변환 시간</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>미디어 파일에 접근할 수 없습니다.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>미디어에서 WAV 추출에 실패했습니다.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>생성 일시</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>행을 선택하세요.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>먼저 처리 모드(모델)를 선택하세요.</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>편집기를 열려면 먼저 프로젝트를 처리(전사)해야 합니다.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>일부 사전 항목을 건너뛰었습니다: %1. 일치 검사에 너무 오래 걸렸거나 치환에 실패하여 해당 행은 그대로 두었으며, 나머지 항목은 적용되었습니다.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>&quot;%1&quot; - %2개 행</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>&quot;%1&quot; - 1개 행</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>이 패턴은 컴파일되지 않으므로(%1) 이 항목은 아무것도 치환하지 않습니다.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>사전 적용 중…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>템플릿 렌더링 중…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>오디오 파일이 추출되지 않았습니다.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>모델 초기화 중</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>전처리</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>미설정</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>오디오 채널</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>복사 완료</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>세그먼트</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>자막</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>화자</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>자막 글꼴 크기</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>미디어 불러오는 중...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>중지하는 중...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>번역할 행이 없습니다.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>번역되지 않음: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>번역되지 않은 행: %1. 이 행들은 이전 텍스트를 유지합니다. 첫 번째 원인: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>번역되지 않은 행: %1. 이 행들은 이전 번역을 유지합니다. 첫 번째 원인: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>번역되지 않은 행: %1. 이 행들은 번역되지 않은 채로 남습니다. 첫 번째 원인: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>번역되지 않은 행: %1. 번역이 있던 행은 그 번역을 유지하고(%2), 나머지는 번역되지 않은 채로 남습니다. 첫 번째 원인: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>일괄 시작</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>로컬</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>다운로드됨</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>플러그인</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>화면 녹화 권한 필요</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>녹음 시작</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Whisper 프레임워크가 초기화되지 않았습니다.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>자막 시간 형식 오류입니다.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Space 단축키로 빠르게 재생하거나 일시 정지할 수 있습니다.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>먼저 환경설정에서 Google Translate API 키를 설정하세요.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>언어를 선택하세요.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>편집기 자막</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>자막 스타일</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>전사</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>앱</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>마이크</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>병합 완료</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>자동 스크롤</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>녹음하려면 마이크 권한이 필요합니다. 시스템 설정에서 허용하세요.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>병합 중...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>여백</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>내보내기 취소</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>내보내기를 중지했습니다.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>오디오 파일 병합에 실패했습니다.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>표에서 선택된 행이 없습니다.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>프로젝트</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>선택한 행의 미디어 내보내기</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>선택한 행의 범위를 새 미디어 클립으로 잘라냅니다.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>범위</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>표시</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>파일 관리자에서 미디어 파일 보기</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>먼저 환경설정에서 Microsoft Translator 구독 키와 엔드포인트를 설정하세요.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>자막 오디오 클립이 없습니다:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>선택한 오디오 클립 다운로드</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>다국어</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>스트림 프로젝트에 추출된 오디오 파일이 없습니다.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>편집기</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>프로젝트에 접근할 수 없습니다.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>현재 프로젝트 자막의 스냅샷 만들기</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>스냅샷 이름</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>스냅샷</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>행의 시작 시간과 종료 시간 차이가 1ms 미만입니다.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>선택한 행</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>JavaScript 프로세서</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>변경된 행</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>미세 조정</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>전체 자막</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>파일로 저장</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>연속 반복 병합</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>연속된 행의 동일한 자막을 한 행으로 병합합니다.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>병합됨</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>병합할 행이 없습니다.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>일반 창과 메인 창 탭 간 전환</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>탭 방식</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>먼저 번역 엔진 환경설정을 설정하세요.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>다시 전사</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>되쓰기</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>현재 전사 결과를 원본 스냅샷에 되씁니다.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>원본 스냅샷:</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>일괄 내보내기</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message id="textQuickCut">
        <source>QuickCut</source>
        <translation>QuickCut</translation>
    </message>
    <message id="textChunks">
        <source>Chunks</source>
        <translation>조각</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>선택된 조각이 없습니다. 먼저 유지할 조각을 체크하세요.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>트랙</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>반복 줄이기</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>먼저 Deepgram API 키를 입력하세요.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>원격 Deepgram API</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>화자 분리</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>번역 중</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>정확도</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>줄 바꿈</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>전체 화면(또는 두 번 탭)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>메일 보내는 중...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>자막 스타일 형식</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>일괄 시간 수정</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>비디오 마스크 만드는 중...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>이 파일로 프로젝트를 만든 뒤 파일이 커졌습니다. 프로젝트에는 일부만 포함되어 있습니다. 전체를 담은 프로젝트를 만들려면 파일을 다시 추가하세요.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>프로젝트가 존재하지 않습니다.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>pyannote 결과로 교체 완료</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>화자 지우기</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>파일 접근 권한을 얻을 수 없습니다.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>파일 접근 권한 문제가 발생한 것 같습니다. 미디어 파일을 다시 추가하거나 파일 접근 창에서 해결하세요.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>일치한 키워드</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>지침</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>혼합 언어</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>시스템 프롬프트</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM 실행 중</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>호스트가 올바르지 않습니다.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>대화 강화</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>영화 / 애니메이션</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>사전 그룹</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>먼저 언어 모델을 설치하세요.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>실시간 전사 중에 이 빈 스냅샷을 사용하면 녹음을 멈추지 않고 전사의 새 구간을 시작할 수 있습니다.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>문장이 끝나기 전에 부분 번역을 허용합니다. 번역이 더 빨리 나타나지만 문장이 이어지면서 바뀔 수 있습니다.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>선택한 줄을 SRT 형식으로 클립보드에 내보냅니다.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>문장 끝 문장부호로 병합</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>문장 끝 문장부호를 기준으로 자동 병합합니다. 문장이 끝나지 않은 행은 다음 행과 합쳐집니다.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>URL 복사</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>스트림 일괄 선택</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>다운로드 형식을 일괄 자동 선택할 접두 키워드를 입력하세요(예: &quot;mp4&quot; 또는 &quot;720p&quot;).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>이 스냅샷 삭제</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>모든 행</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>문장부호 기준으로 재구성</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>부분</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>스트림 프로젝트를 작은 창으로 빠르게 열기</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>사운드 서버(PulseAudio 또는 PipeWire)에 연결할 수 없어 마이크를 녹음할 수 없습니다. 사용자 계정에서 사운드 서버를 시작한 뒤 다시 시도하세요.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>데스크톱의 화면 캡처 서비스가 화면 공유를 거부했거나 응답하는 데스크톱 포털이 없습니다. 데스크톱이 물으면 공유를 허용하거나, xdg-desktop-portal과 사용 중인 데스크톱용 포털을 설치하세요.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>모델 파일에 접근할 수 없습니다.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>모델 가져오는 중...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>두 모델을 동시에 테스트할 수 없습니다. 이전 테스트가 끝날 때까지 기다리세요.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>두 모델을 동시에 다운로드할 수 없습니다. 현재 다운로드가 끝날 때까지 기다리세요.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>텍스트 모드 내용</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>새 스냅샷</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>사용자 지정 글꼴</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>프로젝트에 아직 전사 데이터가 없습니다. 먼저 전사하세요.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>음성 입력 장치를 선택하세요.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>CJK 언어 옵션</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>프로젝트 메모: 이 프로젝트에 관한 정보를 여기에 임시로 기록하세요. 메모는 자동으로 저장됩니다.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>원문이나 번역문에 중국어, 일본어, 한국어 문자가 포함되어 있다면 이 옵션을 켜서 줄 바꿈과 간격이 올바르게 적용되도록 하세요.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>줄 바꿈</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>텍스트 기반 프로젝트(SRT 또는 FCPXML)에서는 추출할 수 없는 오디오 파일입니다.</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>다시 전사하면 원본 오디오를 선택한 범위로 자동으로 잘라 그 부분만 전사하며, 새 행이 선택한 행을 대체합니다.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>챕터</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>반복된 문장 중 하나만 선택하고 그 주변 범위를 다시 전사하면 됩니다. 대개 모델이 누락된 발화를 복구합니다.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>실시간 전사 중 오디오에 여러 언어가 섞여 있으면 다국어 모델을 선택하고 언어를 자동 감지로 설정하세요.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>하이픈 자동 수정</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>하이픈으로 시작하는 전사 줄을 화자마다 한 줄씩 자동으로 나눕니다.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>자막을 일괄 정렬하는 중입니다. 잠시 기다리세요...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>세그먼트 재생</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>미니</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>단어 맞춤법 교정</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>비디오 또는 GIF 내보내기</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>사용 / 사용 안 함</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>프로젝트 메모</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>먼저 AI에게 제공할 핵심 정보를 입력하세요.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>화자 분리 진행 중...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>키트</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>먼저 LLM 서비스 연결용 API 엔드포인트를 만드세요.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>구조화된 텍스트 파일</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>원문</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>사전 사용</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>원문 + 번역</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>타임코드</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Ollama 클라이언트를 초기화하지 못했습니다.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>모델 프리셋</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>최신</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>현재 프로젝트에 행이 많습니다. 녹음의 새 부분마다 새 스냅샷을 만들면 편집기가 빠르게 유지됩니다.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>감지</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>프로젝트 그룹 사이드바 표시(프로젝트가 많을 때 권장).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>모든 프로젝트</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>글꼴 배율</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>줄 간격</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>플로팅 미리보기 창</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>스트림</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>실시간</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>오디오만</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>실시간 전사</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>사용자 지정 템플릿</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>모델이 존재하지 않습니다.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>macOS 26 이상에서는 다운로드가 필요 없는 기기 내장 음성 모델을 사용할 수 있습니다.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>알겠습니다. 이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>음성 합성</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>클라우드 파일이 다운로드되지 않았습니다.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Obsidian으로 내보내기...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Obsidian으로 내보내기(최신)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>오디오 MP4로 내보내기...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>검은 화면과 소프트 자막 트랙이 포함된 오디오 전용 MP4 비디오 파일로 내보냅니다.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>오디오 MP4로 내보내기(최신)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>줄 바꿈 늘리기</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>상태 표시줄의 빠른 녹음 메뉴에서 표시된 실시간 프로젝트만 보이도록 선택할 수 있습니다.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>사전 설정</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>모델 관리</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Flash Attention을 켜면 지원되는 하드웨어에서 전사 속도가 크게 향상될 수 있습니다.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>프로젝트를 열 때 기본 편집기를 큰 텍스트 모드로 설정합니다.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>썸네일 지우기</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>원본 비디오 해상도</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>먼저 음성 활동 감지기로 오디오 샘플에서 음성을 확인하고, 음성이 있는 부분만 모델로 보내는 방식입니다. 무음 구간의 환각이 줄어듭니다.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>원본 단어 단위 타임스탬프 JSON 파일을 저장합니다.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>단어 타임스탬프 JSON 내보내기</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>대기열</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>완료됨</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>너는 영어-독일어 번역가야. 주어진 텍스트를 영어와 독일어 사이에서 번역해: 영어는 독일어로, 독일어는 영어로. 메모나 따옴표 없이 번역문만 답해.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>너는 영어-한국어 번역가야. 주어진 텍스트를 영어와 한국어 사이에서 번역해: 영어는 한국어로, 한국어는 영어로. 메모나 따옴표 없이 번역문만 답해.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>너는 영어-일본어 번역가야. 주어진 텍스트를 영어와 일본어 사이에서 번역해: 영어는 일본어로, 일본어는 영어로. 메모나 따옴표 없이 번역문만 답해.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>다국어 번역</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>다음 프롬프트에서 AI에게 보이는 컨텍스트: 다음 프롬프트와 함께 AI에게 전송됩니다.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>파일 문제 해결</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>아래 파일들을 더 이상 읽거나 쓸 수 없습니다. 각 파일 또는 폴더를 다시 지정하세요.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>파일 읽기 권한은 대개 시스템 변경의 영향을 받습니다. 파일이나 폴더가 이동, 이름 변경, 삭제되었거나 권한이 바뀐 경우입니다.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>먼저 모든 파일 권한을 수정하세요.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>감시 폴더에 파일 추가됨</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>WAV 자동 내보내기 폴더</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>폴더 연결 해제</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>단축키로 글꼴 크기를 조정하세요.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>왼쪽 텍스트 글꼴</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>오른쪽 텍스트 글꼴</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>전사 텍스트 글꼴</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>번역 텍스트 글꼴</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>폴더 쓰기 권한 확인 성공</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>폴더에 쓰기 권한이 없습니다</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>이 폴더에 프로젝트와 같은 이름의 파일이 이미 있습니다</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>위의 프로젝트 이름을 클릭하여 편집할 수 있습니다</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>전체 화면 시작</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>라이트 / 다크 테마 전환</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>종료하면 실행 중인 앱 작업이 중단됩니다.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>파일이 아직 기록 중입니다. 먼저 녹음을 중지하세요. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>닫으면 진행 중인 녹음이 중지됩니다.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>즉시 녹음을 시작합니다.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>녹음이 너무 짧아 소리가 없어 파일을 보관하지 않았습니다.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>종료하면 진행 중인 녹음이 중지됩니다.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>미디어를 초기 상태로 재설정할까요?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>이모지</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>이모지(Space)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>미디어 추가</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>선택한 프로젝트 중 대기 중이거나 대기열에 있는 프로젝트가 없습니다. 일괄 시작은 대기 중인 프로젝트를 대기열에 넣고 대기열에 있는 프로젝트를 대기열에서 뺍니다.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>실시간 전사에서 녹화하려면 화면 녹화 권한이 필요합니다. 방금 허용했다면 Quillon을 다시 시작하세요.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>모든 프로젝트에서 자막 내용 검색</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>버전 변경 내역, 사용 안내 및 도움말 보기</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>미디어를 추가하는 방법은 여러 가지입니다. 파일이나 폴더를 목록에 끌어다 놓거나, 붙여넣거나, 여기에서 선택하세요.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>URL 추가</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>YouTube, Instagram, TikTok 등의 비디오 URL 추가</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>메인 창을 처음 닫았습니다. Quillon은 상태 표시줄에서 계속 실행됩니다. 환경설정에서 변경할 수 있습니다.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>URL 프로젝트의 미디어가 아직 다운로드되지 않았습니다.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>현재 Whisper 모델을 사전 컴파일하는 중입니다. 끝날 때까지 기다리세요.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>먼저 Slack 워크스페이스에 Incoming Webhook을 추가한 다음 아래에 해당 URL을 붙여넣으세요.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>프로젝트 이름</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>전사 완료</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>Incoming Webhook URL</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>미디어를 빠르게 조각으로 자른 다음 바로 내보내거나 전사합니다.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>내장 미리보기</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>자막 편집기</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>처리 결과의 자막 줄, 시간, 화자를 편집합니다.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>내장 비디오 플레이어로 미디어와 함께 자막을 미리 봅니다.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>실시간 전사</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>마이크나 앱의 오디오를 녹음하고 실시간으로 전사합니다.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>미디어 추가 시 자동 전사 시작 사용 / 사용 안 함</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>폴더의 미디어 변경을 감시하고 새 파일을 자동으로 전사합니다</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>메일 테스트</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>메일 설정 성공!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>프로젝트의 새 pyannote 결과 파일이 감지됨</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>프로젝트 전사 작업이 아직 시작되지 않았습니다:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>pyannote 결과 내용을 가져올 수 없습니다:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>프로젝트가 아직 pyannote 화자를 교체할 준비가 되지 않았습니다. 전사가 끝나면 적용됩니다.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>프로젝트에 pyannote 결과가 있어 화자가 자동으로 교체됩니다.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>화자 분리를 위한 Python pyannote 도구 사용을 지원합니다.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Slack 알림을 구성하면 프로젝트가 끝날 때마다 Quillon이 채널로 메시지를 보냅니다.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>먼저 LLM 연결을 추가하세요.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>다음에 처리할 프로젝트 이름입니다. 프로젝트 우선순위로 순서를 바꿀 수 있습니다.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>먼저 화자 분리 설정 페이지에서 pyannote WAV 내보내기 폴더를 설정하세요.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>피드백을 보내려면 먼저 개인정보 설정에서 오류 보고 허용 옵션을 켜세요.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>제출 중...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>피드백 제출</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>피드백은 모국어로 작성해도 됩니다. 답변을 받으려면 이메일 주소를 남겨 주세요(선택 사항).</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Print Screen을 눌러 해당 화면을 캡처한 다음 이미지 호스팅 서비스에 올리고 링크를 여기에 붙여넣으세요.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>제안 또는 문제 설명</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>피드백을 보내 주셔서 감사합니다!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>같은 피드백을 중복으로 제출하지 마세요.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>문제</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>최근에 충돌이 발생한 것 같습니다. 문제가 다시 발생하면 당시 무엇을 하고 있었는지 설명해 주세요.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>스트림 창을 찾을 수 없습니다</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>이 데스크톱에서는 전역 단축키를 사용할 수 없습니다.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>다른 애플리케이션이 이미 %1 단축키를 사용 중입니다. 다른 단축키를 선택하세요.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>이 키는 전역 단축키로 사용할 수 없습니다.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>다른 전역 단축키가 이미 %1 단축키를 사용 중입니다.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>지원</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>현재 열려 있는 창 탭 수</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>사이드바 전환</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>먼저 프로젝트의 언어 설정에서 번역 기능을 켜세요.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>표시된 항목만</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>다중 전사 엔진</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>whisper.cpp, Parakeet, 시스템 음성 인식기, Deepgram을 지원합니다.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>가장 작은 Whisper 모델을 다운로드하여 빠르게 시작하세요.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>초기 모델 다운로드 화면을 건너뛰고 바로 메인 창으로 이동합니다.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>데모 사용해 보기</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL 복사됨</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>녹음 작업이 중지되고 자동으로 저장되었습니다.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>프로젝트 완료</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>이 프로젝트의 엔진인 whisper.cpp에는 모델이 필요하지만 아직 다운로드된 모델이 없습니다. 환경설정 › 모델에서 다운로드하세요.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>전사 프로젝트 삭제 확인</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>모델에 접근할 수 없음</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>보관됨</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>이 데모에는 최소 Base 이상의 모델이 필요합니다. 모델 환경설정에서 다운로드하세요.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>이 데모에서 더 나은 결과를 얻으려면 Medium 이상의 모델을 권장합니다. 현재 모델:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>계속 사용</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>현재 프로젝트 상태에서는 시작할 수 없습니다.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>병합 보고서</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>원본 자막을 불러올 수 없습니다. 원본 스냅샷을 삭제했나요?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>미디어 오디오를 무음 기준 조각으로 나누지 못했습니다.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>먼저 AI 모델 설정의 QuickCut으로 미디어를 자르세요.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>프로젝트 완료됨</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>완료 시각</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>전사 시작됨</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>파일 추가 시각</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>영화</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>선택한 그룹을 삭제할까요? 그룹의 모든 프로젝트가 그룹 해제됩니다.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>모델 목록이 표시되지 않으면 네트워크에서 모델 허브에 접속할 수 있는지 확인하거나 다운로드 서버를 바꾸세요.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>각 로컬 CoreML 모델을 처음 사용할 때는 이 기기에 맞게 컴파일하느라 시간이 더 걸릴 수 있습니다. 이후에는 빠르게 시작됩니다.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>오디오 인코더</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>텍스트 디코더</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>프롬프트 사전 채우기를 켜면 작업 언어와 작업 유형 토큰을 디코더 프롬프트에 강제로 넣습니다.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>프롬프트 사전 채우기</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>캐시 사전 채우기를 켜면 디코더가 프롬프트 토큰을 계산하는 대신 미리 계산된 키-값 캐시 조회 테이블을 사용하려고 시도하여 디코딩 속도가 빨라집니다.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>캐시 사전 채우기</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>동시에 전사를 실행할 작업자 수입니다.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>작업자</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>디코딩 루프의 초기 무작위성을 조절합니다. 값이 높을수록 다양한 출력이 나오며, 0이면 항상 가장 가능성 높은 토큰을 고릅니다.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>디코딩이 품질 검사를 통과하지 못했을 때 디코더가 더 높은 온도로 대체 시도할 횟수를 조절합니다.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>최대 대체 횟수</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>출력이 지나치게 반복적인지 확인(압축 검사)할 때 사용할 토큰 수입니다.</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>검사 토큰</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>루프당 생성할 최대 토큰 수입니다.
끝없는 반복을 멈추려면 낮출 수 있습니다.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>최대 토큰</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>영어만 지원됩니다</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Parakeet 모드에서는 표 보기를 사용할 수 없습니다</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>영어, 10초 지연</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Token Duration Transducer 디코딩을 사용하는 Parakeet TDT 0.6B 모델: 영어와 25개 유럽 언어를 빠르고 정확하게 전사합니다.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>이 자막의 시작 시간이 이전 자막의 종료 시간보다 3초 이상 늦습니다.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>유럽 언어(25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>WhisperKit 엔진 모델</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>FluidAudio 엔진 모델</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>미세 조정됨</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>끝 쉼표 제거</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>끝 마침표 제거</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>다운로드한 모델만 전사 모델 선택기에 표시됩니다.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>응답을 JSON 객체로 파싱할 수 없습니다</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>전사 실패</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>실시간 전사의 줄 바꿈 늘리기 모드를 켜거나 끄려면 클릭하세요:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>템플릿 설정에서 &quot;Obsidian&quot;이라는 템플릿을 만들어 내보내는 노트를 사용자 지정할 수 있습니다.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>행의 자막 지우기</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>지우기</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>행 삭제</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>현재 편집 모드</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>현재 보기 모드</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>선택한 자막 행의 내용을 여기에서 분할, 병합, 수정하고 시간을 다시 맞출 수 있습니다. 컨트롤 위에 마우스를 올리면 도움말이 표시됩니다.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>빠른 백업 성공</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>클립보드에 내용이 없습니다</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>클립보드 내용이 올바른 SRT 형식이 아닙니다</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>SRT 내용을 붙여넣으면 현재 자막 내용이 대체됩니다. 현재 자막의 스냅샷은 보관됩니다. 계속할까요?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>마우스를 올리면 도움말 표시</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>클립보드 내용이 pyannote 형식입니다. 해당 화자를 현재 자막에 지정할까요?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>줄 글자 수</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>먼저 현재 자막 데이터를 백업할 것을 권장합니다.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>줄 바꿈 제거</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>다시 전사할 연속된 줄 범위를 선택하세요.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>다시 전사하기 전에 현재 작업이 끝날 때까지 기다리세요.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>여러 화자 표시(예: &quot;- 안녕 - 반가워&quot;)가 포함된 줄을 찾지 못했습니다.</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>연속된 자막을 하나 이상 선택하면 여기에서 텍스트와 시간을 편집할 수 있습니다.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>아래 탭 패널을 마우스 오른쪽 버튼으로 클릭하여 표시할 패널을 선택하세요.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>올바른 타임코드 형식을 감지하지 못했습니다</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>내용 붙여넣기</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>지운 자막 행</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>행이 편집 모드입니다. 탭하여 편집을 끝내세요.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>모든 편집 표시 지우기</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>행에 표시합니다. 나중에 표시 필터를 클릭하면 표시된 행만 볼 수 있습니다.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>편집 가능하게</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>성능상 기본적으로 행은 읽기 전용입니다. 텍스트를 바꾸려면 선택한 행을 편집 가능하게 하세요.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>선택한 행 번역</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>자막 지우기</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>번역 지우기</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>화자 제거</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>이 행은 중복 행입니다</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>선택한 행을 한 행으로 병합</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>줄 바꿈 기준으로 내용을 분할합니다. 줄마다 행을 하나씩 만들고 텍스트 길이에 따라 시간을 나눕니다.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>분할된 행입니다. 한 번 클릭하면 표시가 지워집니다.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>병합된 행입니다. 한 번 클릭하면 표시가 지워집니다.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>이 행은 사전에 의해 일부 단어가 치환되었습니다. 한 번 클릭하면 표시가 지워집니다.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>표시 지우기</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>선택한 행의 분할, 중복, 경고 등 모든 표시를 지웁니다.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>수동 수정이 필요한 행으로 표시됨</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>일괄 처리로 변경된 것으로 표시됨</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>미세 조정 기능으로 선택한 행을 한 창에서 분할, 병합, 수정하고 시간을 다시 맞출 수 있습니다.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>스크립트로 추가됨</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>선택한 행 아래에 새 행 추가</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>텍스트 변경 실행 취소</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>기본 텍스트 필드로 텍스트를 편집할 때 선택한 행의 변경 사항을 되돌리려면 이것을 사용하세요.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>자막 행 되쓰기</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Webhook URL을 입력하세요</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>스크립트 설정</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>이 줄은 반복 문장의 시작을 표시합니다</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>반복 문장</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>텍스트 공유</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>자막을 하드 자막으로 입히거나 소프트 트랙으로 넣는 옵션으로 비디오를 내보내거나 GIF로 내보냅니다.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>챕터 삽입 / 제거</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>제외</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>클릭하면 이 조각과 관련된 자막 내용만 필터링하여 표시합니다.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>자막 썸네일 생성</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>입력하면서 검색</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>검색 필드에 입력할 때 검색 결과 표시</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>화자 표시</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>번역 컨트롤 표시</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>번역 환경설정</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>좌 / 우 미리보기 레이아웃</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>위 / 아래 미리보기 레이아웃</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>편집 모드</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>이제 모든 자막을 편집할 수 있습니다. 매우 긴 프로젝트에서는 성능을 위해 편집 모드를 끄세요.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>현재: 편집 모드. 행의 텍스트를 탭하면 편집할 수 있습니다.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>마지막으로 선택한 행으로 빠르게 이동</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>보기 모드: 자막을 직접 편집할 수 없습니다. 탭하여 편집 모드로 전환하세요.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>찾음</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>미리보기에 표시 항목 보기</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>미디어 미리보기 슬라이더에 표시 깃발 보기</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>찾기 및 바꾸기 구성</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>키워드 재설정</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>검색 키워드 텍스트와 바꿀 텍스트 재설정</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>중복 찾기</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Whisper AI 모델은 가끔 같은 문장을 여러 번 씁니다. 중복된 문장을 찾으세요.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>사용자 지정 내보내기 템플릿</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>알려진 문제: 표 UI가 이전 선택을 유지하는 경우가 있습니다. 여기에서 지우세요.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>중복 문장</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>현재 편집기 자막의 스냅샷을 빠르게 만들기</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>빠른 백업</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>화자 분리</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>슬라이더 아래에 파형 표시</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>&quot;#&quot; 문자로 시작하는 키워드는 번역 텍스트에서 검색합니다.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>자주 바꾸거나 검색하는 단어는 검색 구성에 저장해 두고 메뉴에서 고를 수 있습니다.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>키워드는 OR 조건을 지원합니다. 키워드에서 단어를 &quot;|&quot;로 구분하세요.</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>자막 텍스트 편집 중 줄 바꿈 입력</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>SRT 내보내기</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Final Cut Pro로 내보내기(30 FPS)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>검색 키워드 입력란에 포커스</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>미디어 미리보기를 전체 화면으로 전환</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>선택한 행 병합</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>선택한 행 병합(단일 키 G도 지원)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>선택한 행 분할(단일 키 P도 지원)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>선택한 여러 행 미세 조정(단일 키 T도 지원)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>분할 또는 미세 조정 창에서 빠른 제출(저장)</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>선택한 자막 수정 실행 취소 또는 다시 실행</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>현재 선택한 행 삭제</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>선택한 행을 편집 가능하게</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>행을 선택한 후 시도하세요</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>편집기의 모든 행 선택</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>모든 행의 시간 범위 일괄 업데이트(이동 또는 늘이기)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>비디오 플레이어 빠른 탐색: 5초 또는 30초(⇧ 사용) 뒤로 또는 앞으로 이동</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>음성 표시</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>반복 행 개수 안내 제거</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>다음 반복 문장으로 이동</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>일치하는 행에 사전 치환 적용</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>모든 행에 사전 치환 적용</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>재생 속도 변경</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>빠른 빈 백업</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>SRT 파일을 여기에 끌어다 놓으면 스냅샷으로 가져올 수 있습니다.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>클립보드 SRT를 스냅샷으로</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>GPT로 SRT 형식 결과를 다듬은 다음 복사하여 새 스냅샷으로 여기에 가져올 수 있습니다.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>클릭하면 선택한 행을 짧은 팝업으로 표시</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>처음 5개 행만 표시</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>클립보드 SRT로 행 교체</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>대규모 언어 모델의 텍스트 크기 제한 때문에 행을 나누어 보낸 다음, 돌아온 SRT 조각을 각각 여기에 붙여넣어 해당 행을 교체할 수 있습니다.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>미리보기에서 재생 중인 자막과 선택 동기화</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>기본 스냅샷 사용 중</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>FCPXML 자동 열기</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>FCPXML 파일을 내보낸 뒤 Final Cut Pro에서 바로 엽니다.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>미리보기 자막 글꼴 크기</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>텍스트 보기 또는 표 보기 전환</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>파형 편집기</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>파형 데이터를 불러오지 못했습니다</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>파형 생성 중...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>장면 경계를 찾기 위해 키프레임 분석 중...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>썸네일 생성 중</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>파형에서 보기</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>자막 행에서 보기</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>간략한 도구 모음</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>현재 열린 탭을 기본 패널로 설정합니다. 이후 모든 프로젝트가 이 패널로 열립니다.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>현재 탭을 기본값으로</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>SRT 자막 가져오기</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>타임코드와 표시를 숨기고 자막 텍스트만 표시</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>행을 선택한 상태에서 해당 숫자 키를 누르면 설정을 빠르게 적용할 수 있습니다.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>이 입력란에서 Enter를 누르면 해당 화자의 행만 표시됩니다(모든 행을 다시 보려면 검색란을 비우세요). 바꾸기는 모든 행에서 왼쪽 화자를 오른쪽 이름으로 바꿉니다. 빠른 버튼의 이름은 이 막대의 첫 번째 버튼으로 설정합니다.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>빠른 선택을 위해 자주 쓰는 화자 이름을 &quot;;&quot;로 구분하여 설정하세요.</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>필터링</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>다시 생성</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>썸네일 폴더 열기</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>썸네일 편집 도구 모음 표시</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>화자 전환</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>모든 자막 줄의 썸네일 생성</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>이 기능을 사용하기 전에 화자 분석(화자 분리)을 실행하여 화자 전환 지점을 파악하세요.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>HTML 예제 내보내기</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>썸네일을 생성한 뒤에는 내보내기 템플릿에서 각 행의 썸네일 경로로 참조할 수 있습니다.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>추출 썸네일 너비</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>썸네일 보기 크기</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>썸네일 위치</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL 무료 유형은 API 키를 입력해야 합니다.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL 사용자 지정 유형은 API 키를 입력해야 합니다.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL 로컬 유형은 호스트 주소를 입력해야 합니다.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>실행 대기열에서 대기 중입니다. 실행 중인 프로젝트가 끝나면 자동으로 시작됩니다.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>실행 대기열에서 나가기</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>AI 변환 처리 시작</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>미디어 오디오 전처리(미디어가 크면 시간이 걸립니다)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>변환 결과 미리보기 또는 자막 편집</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>녹음</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>팁</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>CoreML 모듈 사용됨</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>큰 미디어 파일은 모델을 불러오고 처리하는 데 시간이 걸립니다. 잠시 기다리세요.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>오디오 파일</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>추출한 오디오 파일 저장</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>메모 자동 저장됨</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>총 처리 시간</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>음성 조각 상태</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>현재 음성 조각 전사 진행률</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>우선순위가 높을수록 먼저 처리됩니다</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>오디오 업로드 중</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>결과 대기 중</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>전사 결과 없이 프로젝트 파일만 복제</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>메일 전송 실패</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Pyannote 셸</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>선택한 프로젝트의 Python pyannote 명령줄 복사</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>Pyannote WAV</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>프로젝트 WAV 파일을 pyannote WAV 폴더로 수동 내보내기</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>잡음 제거</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>자막</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>이 아이콘을 클릭하여 열에 시간 표시 여부를 전환합니다.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>가져온 비디오에 자막 파일이 있어 자막 작업으로 추출했습니다. 클릭하여 여세요.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>노트</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>강의</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>인터뷰</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName 변수는 녹화 중인 앱 창의 제목을 자동으로 가져옵니다.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>VAD 감지 수행 중</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>파일이 20분을 넘습니다. 긴 무음 구간의 환각을 줄이려면 VAD 모드로 전환하세요.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>프로젝트 전사가 시작된 뒤에는 이 옵션을 바꿀 수 없습니다.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>이 아이콘을 누른 채 선택한 행을 그룹 사이드바로 끌어다 놓으세요.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>그룹 이름 편집</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>프로젝트 그룹 없음</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>프로젝트 그룹 추가</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>모든 프로젝트 보기</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>목록에서 프로젝트를 선택한 뒤 끌기 아이콘을 누른 채 그룹에 놓으면 해당 그룹으로 옮겨집니다.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>환경설정 창의 플러그인에서 사이드바 기능을 완전히 끌 수 있습니다.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>그룹 이름을 두 번 클릭하여 이름 변경</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>그룹 없음</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>그룹 프리셋 표시</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>플로팅</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>새 실시간 전사 프로젝트의 기본 이름 형식을 설정합니다.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>자동 이름</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>프로젝트의 현재 언어 번역 설정을 사용하여 가져온 자막을 번역합니다.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>파일을 클립보드에 복사하지 못했습니다</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>파일을 클립보드에 복사했습니다.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>가져오는 중</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>초기화 중</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>VAD(음성 활동 감지) 모드 사용</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>모델 첫 컴파일 완료, 소요 시간:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>오디오 자르기에 실패했습니다.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>임시 병합 파일을 만들지 못했습니다:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>프로젝트 오디오 자르기</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>미디어 정보</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>내장 자막 추출 중...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>썸네일 생성에 실패했습니다.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>SRT 파일 생성에 실패했습니다.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>아직 끝나지 않은 내보내기 작업이 있습니다. 끝날 때까지 기다리세요.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>내보내는 중...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>알 수 없는 코덱:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>챕터 삽입에 실패했습니다.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>장시간 경고</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>CoreML 모델을 처음 사용할 때는 이 기기에 맞게 컴파일하는 데 오랜 시간(몇 분)이 걸립니다. 이후에는 빠르게 시작됩니다.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>확인, 기다리겠습니다</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>취소(CoreML을 끌 수 있음)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>현재 다운로드 작업이 실행 중입니다. 끝날 때까지 기다리세요.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>다운로드한 CoreML 모델이 아직 컴파일되지 않았습니다. 처음 사용할 때 컴파일됩니다.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>CoreML 모듈 컴파일은 보통 모델을 처음 사용할 때 이루어집니다.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>CoreML 상태 수정은 모델 상태를 강제로 컴파일됨으로 설정합니다.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>CoreML 상태 수정</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>컴파일됨 상태로 설정</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>수정에 실패했습니다. 다운로드한 모델을 제거하고 다시 다운로드하세요.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>앞부분 무음 억제</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>앞선 전사를 억제하면 발화가 시작되기 전에 텍스트가 나타나는 것을 막을 수 있습니다.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>미세 조정됨</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>문장부호 억제</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>출력에서 문장부호(및 기타 비음성 토큰) 생성을 억제합니다.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram은 영어 전사에 강하고 화자 분리를 지원합니다. 다른 언어는 Whisper 계층으로 지원합니다.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Deepgram API 전사 기능은 오디오를 Deepgram 서비스로 업로드하며, 본인의 API 키가 필요합니다.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>스레드</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>전사하는 동안에도 컴퓨터를 원활하게 쓰고 싶다면 스레드를 줄이세요.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>다운로드한 파일 크기가 잘못되었습니다. 다시 시도하거나 다운로드 서버를 바꾸세요.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>추가</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>환경설정에서 모델 다운로드 서버를 바꿔 보세요.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Whisper.cpp 추가 옵션</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>WhisperKit 추가 옵션</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>최고의 전사 정확도를 원하면 Large를 사용하세요.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>엔진 선택 방법</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>전사 엔진</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>대상 언어 설정이 없습니다.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>메인 스레드에서는 번역을 실행할 수 없습니다.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>선택한 행이 없습니다. 모든 행을 번역할까요?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Apple 번역 오류</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Apple 번역 엔진은 여기에서 빠른 번역 엔진으로 지원되지 않습니다. 다른 엔진을 선택하세요.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>호스트는 비워 둘 수 없습니다</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>AI 서비스 구성(호스트, API 키, 모델)을 확인하세요.</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>메시지가 비어 있습니다</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>choices 응답이 없습니다</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>메시지 템플릿 결과가 비어 있습니다.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>내용이 최대 사용자 입력 크기를 초과합니다.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>아직 끝나지 않은 LLM 일괄 작업이 있습니다. 끝날 때까지 기다리세요.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>반환된 SRT 줄 수가 보낸 자막 행 수와 일치하지 않습니다:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>반환된 내용을 올바른 SRT 문서로 파싱할 수 없습니다.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>이 경우 SRT-C 모드를 사용하여 결과로부터 완전히 새로운 자막을 만드는 것을 권장합니다.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>행 번역</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>너는 영어-한국어 번역 전문가야. 사용자가 보내는 각 줄을 의미와 어조를 유지하며 한국어로 번역해. 보낸 줄마다 한 줄씩, 번역된 줄만 답해.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>줄마다 AI 한 번. 필요한 대상 언어를 지정하도록 프롬프트를 편집하세요.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>요약(텍스트 모드)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>다음 텍스트를 핵심 내용, 이름, 숫자를 유지하면서 명확하고 간결하게 요약해 줘. 텍스트의 언어로 답해.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>긴 글의 내용 요약</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>요약(표 보기)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>주어진 텍스트의 주요 주제, 핵심 내용, 결론을 포함한 요약을 제공해 줄 수 있어? 텍스트의 언어로 답해.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>내용을 요약하며, 결과는 프로젝트 메모에 저장됩니다.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>쉽게 읽기</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>다음 텍스트의 가독성을 높이도록 적절한 위치에 줄 바꿈을 넣어 줘. 단어를 바꾸거나 추가하거나 삭제하지 마.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>큰 텍스트 덩어리의 가독성을 높입니다.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>너는 영어 전문가야. 다음 줄의 맞춤법과 문법 오류를 의미를 바꾸지 않고 고쳐 줘. 고친 줄만 답해.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>AI가 고친 줄만 반환하게 하면 맞춤법 수정 외의 변경을 막을 수 있습니다.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>문장 재구성(SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>너는 자막 편집 도우미야. 다음 SRT 자막을 검토하여 각 자막이 완전한 문장이나 자연스러운 구절을 담도록 재구성하고, 그에 맞게 타임코드를 조정해. 올바른 SRT로만 답해.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>전체 자막 내용을 SRT 형식으로 보내 AI가 문장을 재구성하게 합니다. 결과로 새 스냅샷이 만들어집니다.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>여러 줄 한꺼번에 번역(SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>표준 SRT 형식의 자막 내용을 제공할게. 번호와 타임코드는 바꾸지 말고 자막 개수도 그대로 유지하면서 각 자막의 텍스트를 한국어로 번역해. 올바른 SRT로만 답해.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>선택한 자막 줄을 SRT 형식으로 보내 AI가 문맥과 함께 번역하게 합니다. 번역은 행별로 되쓰입니다.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>화자 분리(SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>다음 SRT 형식 자막 텍스트를 읽고 문맥에서 화자를 파악해. 번호와 타임코드는 바꾸지 말고, 각 자막 텍스트를 화자 이름과 콜론으로 시작해. 올바른 SRT로만 답해.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>내용을 SRT 형식으로 보내 AI가 대화 문맥에서 화자를 자동으로 지정하게 합니다.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>번역기(텍스트 모드)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>텍스트를 번역하여 오른쪽 패널에 채웁니다.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>너는 영어-일본어 번역 전문가야. 다음 텍스트를 단락을 유지하며 일본어로 번역해. 번역문만 답해.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>사용자 입력 예시</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>비디오 전사에서 내보낸 자막 형태의 텍스트 일부입니다. 아래 사용자의 요청대로 처리해 주세요.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>이 역할을 실행하기 전에 키워드, 이름, 추가 지침 등 처리할 텍스트를 직접 입력할 수 있습니다.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>AI 구성 초기화 실패</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>기기가 지원 대상이 아님</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence가 켜져 있지 않음</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>모델이 준비되지 않음</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>알 수 없는 원인</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>화면과 앱 오디오를 녹화하려면 화면 녹화 권한이 필요합니다. 시스템 설정을 열어 허용할까요?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>확인, 설정으로 이동</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>화면의 사용 가능한 콘텐츠를 가져올 수 없습니다. 화면 녹화 권한을 확인하세요.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>오디오 기록기를 추가할 수 없습니다</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>AVAssetWriter에 쓰기를 시작할 수 없습니다</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>편집 모드에서는 녹음이 지원되지 않아 편집 모드를 껐습니다.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Deepgram 잔여량</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Deepgram 프로젝트를 가져올 수 없습니다. API 키를 확인하세요.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Deepgram 스트림 전사를 사용하려면 먼저 Deepgram API 키를 설정해야 합니다.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>비디오 기록기를 추가할 수 없습니다</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>녹화할 앱의 주 비디오 창을 선택하세요</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>앱에 창이 여러 개 있으면 하나를 선택하세요:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>앱의 사용 가능한 창 새로 고침</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>화면을 녹화할 때는 화면을 선택하세요.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>먼저 설정 버튼으로 OpenAI Realtime API를 활성화하세요.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>실시간 서비스의 마지막 테스트가 실패했습니다: %1
지금 열리는 테스트 창에서 주소와 키를 확인하고 그곳에서 한 번 연결한 뒤 다시 시작하세요.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>스트림을 중지하는 중입니다. 잠시 기다리세요</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>처리</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>모든 앱</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>앱이 실행 중이 아닙니다. 클릭하여 실행하세요</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>프로그램을 시작할 수 없습니다: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>마이크 입력 장치를 찾지 못했습니다.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>마이크 장치를 설정할 수 없습니다</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>변환기를 초기화할 수 없습니다</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>테스트하려면 편집기에서 행을 하나 선택하세요.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>알림 유형을 선택하세요.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>먼저 테스트할 키워드를 입력하세요.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>일치하는 키워드 없음</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>받는 사람 메일 주소를 입력하세요</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>모델 초기화 실패</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>OpenAI Realtime API 테스트</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>연결 성공, 이제 대화할 수 있습니다</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>활성 서버</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>현재 시스템 프롬프트를 기본 프롬프트로 바꿀까요?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>현재 OpenAI Realtime API는 미리보기 버전이라 언제든 바뀔 수 있으며, 주고받은 오디오 양에 따라 요금이 부과됩니다.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>텍스트 보내기</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>음성 데모 A 보내기</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>음성 데모 B 보내기</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>무음 감지</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>먼저 감시할 폴더를 선택하세요.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>형식 예시</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>pyannote 결과를 아래 텍스트 상자에 붙여넣은 다음 적용하여 화자를 지정하세요.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>pyannote.py를 배치한 뒤 편집하여 Hugging Face 액세스 토큰을 설정하세요.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>모든 프로젝트에 대해 WAV 자동 내보내기를 켜면, 스크립트가 폴더에 결과를 쓰는 즉시 자동으로 가져옵니다.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>폴더에서 아래 명령을 직접 실행하세요</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>프로젝트 목록의 컨텍스트 메뉴에서도 선택한 프로젝트의 WAV 파일 내보내기와 이 명령 복사를 지원합니다.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>화자</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>pyannote.py 셸 스크립트를 폴더에 다운로드</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>pyannote에는 특정 오디오 형식(16kHz 모노 WAV)이 필요하며, Quillon이 아래 폴더로 내보냅니다.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>WAV 자동 내보내기 폴더</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>pyannote 연동 가이드</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio는 Python으로 작성된 화자 분리 툴킷으로, 누가 언제 말하는지 감지합니다.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>처음 사용할 때는 몇 분 정도 걸리는 몇 가지 단계가 필요합니다.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>WAV 내보내기 방식</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>모든 프로젝트</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>필요에 따라 선택하세요. 일부 프로젝트에만 화자가 필요하면 수동을 선택하고 프로젝트 목록의 컨텍스트 메뉴에서 내보내세요.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>명령줄 출력에서 pyannote 결과를 복사하여 편집기에 붙여넣으면 화자를 지정할 수 있습니다.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>더 조용한 부분만 무음으로 간주되므로 임계값이 낮을수록 완전한 무음에 가깝습니다. 잡음이 많은 녹음에서는 높이세요.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>감지 시 무음으로 간주할 무음의 최소 길이입니다.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>인식이 완료되었습니다. 화자 일괄 이름 변경으로 실제 이름을 지정하세요.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>잡음 제거</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>파형 끌기 가능</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>자막의 최적 시작 및 종료 위치를 파형의 음성에 자동으로 맞춥니다.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>파형으로 각 자막의 시작과 종료 시간을 자동으로 추정할까요? 모든 행의 시간이 바뀌므로 먼저 백업하세요.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>파형으로 정렬</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>자막 영역이 아님</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>자동 일괄 정렬 완료</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>이전까지 늘이기</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>다음까지 늘이기</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>장면 전환 감지</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>0.1초 앞으로</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>0.1초 뒤로</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>임계값이 높을수록 화면이 크게 바뀔 때만 장면 전환으로 감지합니다.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>자동 정렬</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>감지할 수 있는 배경 잡음 기준선이 없어 처리를 건너뛰었습니다.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>배경 오디오 에너지 제거</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>비디오에 배경 음악이 계속 깔려 있으면 그 에너지가 파형에서 음성을 가립니다. 제거하면 음성이 더 잘 보입니다.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>파형 데이터 다시 불러오기</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>원래 오디오 에너지 데이터 복원</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>파형에서 자막 블록을 클릭하여 선택하고, 가장자리를 끌어 시작 및 종료 시간을 바꾸세요.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>단축키로 자막 블록 간 전환: ⌥← 및 ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>단축키로 파형 확대 수준 전환: − 및 =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>오디오에 배경 잡음이 계속 있으면 배경 오디오 에너지를 제거하여 음성을 더 잘 볼 수 있습니다.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>느림</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>마우스 휠의 가로 스크롤 속도 조정</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>가로 스크롤</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>테스트 결과</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>내보내기 템플릿 구성</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>multiple 태그는 숫자 인수와 함께 호출해야 합니다.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>미디어 길이(밀리초)</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>미디어 길이(초)</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>무작위 문자 32개 생성</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>변수</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>함수</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>자막 객체 &quot;st&quot;는 자막 반복문 안에 있어야 합니다.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>번역된 텍스트</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>범위 시작(밀리초)</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>범위 시작(초)</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>범위 끝(밀리초), 또는 초(t1s) 및 소수점 초(t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>범위 길이(밀리초). tds는 초(&gt;=0), tds1은 초(&gt;=1), tdss는 소수점 초</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>0부터 시작하는 인덱스 번호, 또는 1부터(idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>컨텍스트 메뉴 이름</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>파일로 테스트 내보내기</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>템플릿 저장</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>저장 완료</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>현재 탭에 템플릿의 테스트 결과가 표시됩니다</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>msFormat 인수는 &quot;%02d:%02d:%02d,%03d&quot;와 같은 문자열이어야 합니다.</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>밀리초를 사용자 지정 문자열로 서식화: 시, 분, 초, 밀리초(msFormat2는 프레임).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a는 &quot;&quot;로 감싸야 하며, 지정한 그룹 길이로 대문자 / 소문자와 숫자를 생성한다는 뜻입니다.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>클립보드로 테스트 내보내기</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>데모입니다. 스크립트가 항상 선택한 행에서 실행된다는 뜻은 아닙니다.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>비디오 프레임 레이트</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>예제를 불러오면 현재 템플릿 텍스트가 대체됩니다. 계속할까요?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>확인, 예제 불러오기</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>웹 주소의 텍스트를 이스케이프하기 위한 URL 안전 인코딩 문자열 사용</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>일부 템플릿 값은 큰따옴표로 감싸므로(CSV, JSON, XML) 따옴표와 특수 문자가 유효하도록 텍스트를 이스케이프하세요.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>예제</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>일괄 행 프로세서</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>예제를 불러오면 현재 스크립트 텍스트가 대체됩니다. 계속할까요?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>일괄 프로세서에는 현재 자막 외에 스냅샷이 하나 이상 있어야 합니다. 먼저 스냅샷을 만드세요.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>현재 JavaScript로 자막 행을 처리할까요?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>콜백 함수</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>각 자막 행 전체를 하나씩 이 함수로 보냅니다</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>모든 행 처리가 끝나면 이 함수를 한 번 호출합니다</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>자막 시간 범위 시작 / 끝</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>행의 전사 내용 문자열</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>메모를 자막 편집기의 메모 열에 되쓰기</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>자막 단어 문자열 배열</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>자막 문장 문자열 배열</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>true로 설정하면 행에 수정 필요 표시가 나타납니다</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>true로 설정하면 행에 변경됨 표시가 나타납니다</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>기본적으로 lodash.js 라이브러리가 포함됩니다. 자세한 내용은 lodash.com 참조</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>스크립트 처리는 플러그인 기능입니다. 환경설정 &gt; 플러그인에서 켜세요.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>스크립트를 실행하면 자막이 바뀝니다. 먼저 스냅샷을 만드세요(스냅샷 버튼). 실행하려면 되돌아갈 스냅샷이 필요합니다.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>추가된 행</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>스크립트 편집기 팁 표시 / 숨기기</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>FCPXML 템플릿으로 내보내려면 프레임 레이트를 알아야 합니다. 사용 전에 템플릿의 fps를 확인하세요.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>선택한 자막</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>길이 기준 줄 바꿈</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>줄 번호 추가</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>먼저 다듬기</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>키워드 행 표시</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>문장을 고치도록 문자열을 바꾸거나, 바꿀 내용이 없으면 제거</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>실제 데이터 처리</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>편집기의 현재 행 자막을 실제로 처리합니다. 먼저 스냅샷을 만듭니다.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>자연어 기준 분할</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>모든 프로세서에서 호출할 수 있는 공통 라이브러리 함수</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>접미사</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>메뉴 이름</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>테스트 결과 저장</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>JavaScript 프로세서 결과</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>자막 첫 글자 대문자화</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>다른 LLM 서비스 HTTP 연결</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>효과음 행 삭제</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>행 삭제</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>특수 문자열 바꾸기</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>줄 바꿈을 
으로 바꾸기, 한 줄 형식용 줄 바꿈 이스케이프</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>1000으로 나누기</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: 정수로 내림, 0: 올림, &gt;0: 그 자릿수까지 반올림</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>범위 시작(소수점 초)</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>태그는 {% keyword %}로 감쌉니다</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>마지막 세그먼트의 SRT 종료 시간을 길이로 사용</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>지정한 프레임 레이트로 프레임을 시간 범위로 변환</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>processFinish 함수 전에 모든 행과 함께 호출됩니다</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>문장부호 뒤 행 병합</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1은 번역된 내용이고, textWithTranslate는 원문과 번역을 줄 바꿈으로 이은 것입니다.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>번역만</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>원문 + 번역</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>기본 파일 이름</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>사용자 지정 기본 내보내기 파일 이름</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>비워 두면 기본적으로 프로젝트 이름이 사용됩니다. 예:</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>메뉴 이름이 비어 있으면 내보내기 메뉴에 포함되지 않습니다.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>PDF 및 DOCX 형식 파일 내보내기는 내장 템플릿으로만 지원됩니다.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>먼저 썸네일을 생성한 다음 썸네일 페이지를 만드세요.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>번역으로</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>빠른 추가</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>정규 표현식</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>대소문자 구분</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>바꿀 내용</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>사전을 적용하기 전에 스냅샷 기능으로 전사 결과를 백업해 두면 비교하거나 복원할 수 있습니다.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>기본 그룹은 이름을 바꿀 수 없습니다</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>현재 그룹 이름 설정</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>TSV 파일의 사전을 현재 사전 그룹으로 가져옵니다(CSV 파일도 가능).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>현재 필터링된 사전을 TSV 파일로 내보냅니다. 일부 항목만 내보내려면 선택한 뒤 컨텍스트 메뉴를 사용하세요.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>행 추가</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>사전 검색</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>사전으로 키워드 바꾸기</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>단어 단위로만</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>치환에 성공할 때마다 행에 책갈피가 표시됩니다. 클릭하면 무엇이 바뀌었는지 볼 수 있습니다.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>영어 치환에서는 더 긴 단어의 일부가 바뀌지 않도록 단어 단위 옵션을 선택하세요.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>사전 그룹에 사용자 지정 이름을 줄 수 있습니다. 먼저 그룹으로 전환한 뒤 그룹 메뉴에서 이름 변경을 선택하세요.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>호출 방법</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>프로젝트의 자동화 모드에서 자동 번역을 켜면 번역된 모든 행에 번역 사전이 적용됩니다.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>프로젝트의 자동화 모드에서 사전 기능을 켜면 전사된 모든 행에 사전이 적용됩니다.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>전사 후 자막 편집기의 컨텍스트 메뉴나 ⌘Y 단축키로 사전 기능을 사용하세요.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>전사 텍스트 교정</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>전사에서 특정 단어를 자주 잘못 인식하면 올바른 표기와 함께 사전에 추가하세요.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>시리즈에 자주 나오는 등장인물, 기술, 장소 이름은 사전에 넣기 좋은 항목입니다.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>번역 사전으로 사용</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>자주 쓰는 번역은 사전에 번역으로 추가할 수 있습니다. 일치하는 행은 번역 엔진을 호출하지 않고 번역을 받습니다.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>편집기에서 행을 선택하고 빠른 추가를 선택하면 번역을 사전에 빠르게 추가할 수 있습니다.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>선택 항목 내보내기</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>선택한 행 이동 위치</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>필요한 치환 정규 표현식 작성법은 ChatGPT에 물어볼 수 있습니다.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>⌘Y로 선택한 행에, ⌘⇧Y로 모든 행에 기본 사전을 적용하세요.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>사전 편집기의 오른쪽 클릭 메뉴에서 선택한 항목의 복제, 내보내기, 이동 명령을 사용할 수 있습니다.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>가져오기 및 내보내기</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>가져오기와 내보내기 기능으로 사전을 백업하거나 공유할 수 있습니다.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>내보낸 TSV 파일로 스프레드시트에서 사전 항목을 편집한 다음 다시 가져올 수 있습니다.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>스프레드시트에서 편집할 때는 키워드와 바꿀 내용 열만 채우면 되며, 다른 열은 비워 두어도 됩니다.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>현재 선택한 행을 사전에 빠르게 추가</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>번역 표시</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>표시된 자막에서 검색</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>키워드</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>키워드 기록 지우기</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>키워드 검색 기록</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>편집기에서 열기</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>오디오 클립 다운로드</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>여러 행을 선택하면 오디오 클립이 하나의 파일로 합쳐집니다.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>검색 구성</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>자주 쓰는 검색 및 바꾸기 키워드를 한 줄에 하나씩 구성하세요.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>찾기 형식: xxxx|yyyy, 바꾸기 형식: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>키워드 OR 조건 규칙: 단어를 &quot;|&quot;로 구분하세요.</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>현재 선택한 그룹만</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>미디어 자르기</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>내보내기 전에 각 클립의 자르기 범위를 미세 조정할 수 있습니다.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>범위 형식이 잘못되었습니다. 시작 및 종료 시간을 확인하세요.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>미디어 초기화 중...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>오디오 파형 생성 중</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>미디어 오디오 추출 중</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>아직 출력 폴더를 설정하지 않았습니다. 먼저 선택하세요.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>출력 폴더 열기</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>QuickCut 수동 옵션 표시</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>먼저 QuickCut 출력 폴더를 설정하세요.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>마지막 컷 지점은 미디어 끝의 가상 지점이라 바꿀 수 없습니다.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>처리할 미디어 파일 열기</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>파일 관리자에서 원본 미디어 보기</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>현재 위치에 분할 컷 지점 삽입</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>세그먼트 가장자리 간 전환</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>출력 폴더에서 이 미디어의 폴더 열기</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>프로젝트에 처리된 조각이 있어 컷 지점을 바꿀 수 없습니다.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>조각 구성을 프로젝트에 저장합니다. 프로젝트를 다시 전사하면 체크한 조각만 사용됩니다.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>조각 방식 저장</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>체크하지 않은 조각은 내보내기나 전사 시 무시됩니다.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>모두 체크</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>모두 체크 해제</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>지금 조각 내보내기</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>지금 조각 오디오 내보내기</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>지금 조각을 전사로 보내기</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>현재 프레임에서 자르기</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>선택한 조각 해제</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>현재 프레임 선택 또는 선택 해제</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>선택한 컷 지점을 현재 위치로 이동</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>파형 확대 수준 빠른 전환 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>파형 확대 수준 전환</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>확대 수준에 맞게 파형 다시 그리기</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>0.1초 이동</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>5초 이동</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>선택한 컷 지점을 0.1초 또는 5초 이동</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>이전 또는 다음 세그먼트로 이동</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>컷 지점 변경 실행 취소</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>컷 지점 변경 다시 실행</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>선택한 컷 지점 삭제</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>조각 전환</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>체크 여부 전환</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>미디어 플레이어 재생 또는 정지</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>새 미디어 파일 열기</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>무음 감지 패널로 자동 자르기</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>모든 컷 지점 지우기</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>이 키보드 도움말 표시</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>컷 지점은 깃발을 끌어 옮길 수 있습니다</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>비디오 코덱</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>오디오 코덱</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>모든 컷 지점 지우기</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>현재 확대 수준으로 파형 다시 그리기</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>줄무늬 스타일</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>파형</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>QuickCut 안내</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>먼저 출력 폴더를 설정하세요.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>분할된 모든 미디어 파일은 출력 폴더에 저장됩니다.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>음성과 배경음 세그먼트는 무음 감지로 찾습니다. 필요에 따라 컷 지점을 조정하세요.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>시작 페이지 옵션을 체크 해제하면 다음부터 미디어 파일 선택기가 바로 열립니다.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>출력 폴더로 쓸 새 폴더를 만드세요.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>QuickCut 기능이 더 강력해지길 원하시면 아이디어를 이메일로 보내 주세요.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>긴 오디오를 녹음하면 QuickCut이 무음 구간에서 조각으로 자릅니다.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>필요 없는 세그먼트 조각은 체크를 해제하여 건너뛸 수 있습니다.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>비디오의 핵심 부분을 빠르게 잘라내는 데도 사용할 수 있습니다.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>시작 페이지 표시</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>미디어 파일 선택기 바로 열기</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>조각 출력</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>체크한 자른 조각만 출력</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>조각 출력 및 병합</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>체크한 조각을 출력한 뒤 하나의 파일로 병합</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>선택한 항목을 전사로 보내기</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>체크한 조각을 미디어 조각 파일로 잘라 새 프로젝트로 추가</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Whisper용 조각 방식</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>전체 미디어를 조각 방식과 함께 하나의 프로젝트로 Whisper에 보내기</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>출력 폴더에 미디어의 폴더를 만들 수 없습니다</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>VAD로 세그먼트 자동 자르기</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>현재 상태에서는 비디오 컷 지점을 편집할 수 없습니다.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>비디오 내보내기</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>외곽 상자</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>짧은 클립 테스트</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>전체 길이</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>자막은 비디오 위쪽에, 번역은 아래쪽에 표시하거나 그 반대로 할 수 있습니다.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>위 / 아래</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>위 / 아래 레이아웃을 사용할 때는 원문과 번역을 모두 표시하는 레이아웃을 선택하세요.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>현재 ASS 형식 텍스트를 바꿀까요?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>SRT 스타일 형식 오류</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>이 스타일 줄은 필드가 너무 적어 여기에서 편집할 수 없으므로 그대로 둡니다. 텍스트 상자에서 고치세요(MarginV까지의 필드가 필요합니다).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>CJK 줄 최대 글자 수</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>CJK 언어(중국어, 일본어, 한국어)로 ASS 자막을 사용하면 공백에서 줄이 바뀌지 않습니다. 긴 줄이 나뉘도록 줄당 최대 글자 수를 설정하세요.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>CJK 문자가 포함된 SRT 자막을 입힐 때는 해당 문자가 포함된 글꼴을 선택하세요. 그렇지 않으면 네모로 표시됩니다.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>파일 내장</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>하드 자막</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>내장된 자막 파일을 보려면 자막 트랙을 지원하는 미디어 플레이어(예: VLC 또는 IINA)에서 해당 트랙을 켜야 합니다.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>프로젝트에 챕터 목록이 있으면 챕터 정보를 출력 비디오에 내장합니다.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>자막 없이</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>고급 모드</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>글꼴 스타일</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>테두리 스타일</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>외곽선 + 그림자</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>불투명 상자</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>외곽선</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>기본 색상</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>세로 여백</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>ASS 형식으로 자막을 입힐 때 최종 글꼴, 색상, 위치는 ASS 스타일을 따릅니다. 스타일 버튼으로 편집하세요.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>플레이어의 자막 트랙 메뉴에 표시되는 언어 이름입니다.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>SRT 자막의 스타일은 플레이어가 결정합니다. 글꼴과 색상을 완전히 제어하려면 ASS를 사용하세요.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>비디오 음량을 높이거나 낮춥니다. 1.0이면 원래 음량을 유지합니다.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>글꼴 배율은 비디오 미리보기의 매개변수로, 비디오 크기에 비례해 자막 글꼴 크기를 조정합니다.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>다운로드 대기열에서 제거</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>파일 다운로드 일시 정지</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>재생목록 ID를 가져올 수 없습니다</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>자동 선택 접두어</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>재생목록의 모든 비디오에 대해 이 접두 키워드에 해당하는 형식을 자동으로 선택합니다(예: &quot;mp4&quot; 또는 &quot;720p&quot;).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>선택 항목 다운로드</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>메타데이터</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>가져오기</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>오디오 추출</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>제목 복사</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>메타데이터 복사</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>펼치기 / 접기</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>비디오 설명은 최대 몇 줄까지만 표시됩니다. 펼치면 전체를 읽을 수 있습니다.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>URL 열기</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>빠른 번역 설정</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>재생목록 보기</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>프로젝트 그룹마다 별도의 1단계 다운로드 폴더를 설정할 수 있습니다.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>스냅샷 만들기</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>반복 병합</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>스크립트</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>시작 시 메일</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>프로젝트 전사가 시작될 때도 메일 보내기</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>폴더 감시</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>폴더의 새 파일을 감시하여 자동으로 프로젝트를 만들고 전사합니다.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>동기화 폴더를 감시하여 휴대폰의 음성 메모 등 다른 기기의 파일을 추가합니다.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>자동화와 결합하여 전사 결과가 완료되면 메일로 보냅니다.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>파일이 추가되면 알림이 표시됩니다.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>같은 문장이 여러 번 반복되는 경우(모델 환각)를 자동으로 감지하여 해당 범위를 다시 전사합니다.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>자동 다시 전사 작업이 중단되면 편집기에서 다시 실행할 수 있습니다.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Obsidian 디렉터리를 감시하고 미리 정의된 템플릿으로 전사를 노트로 다시 내보낼 수 있습니다.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>새 감시 폴더 추가</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>프리셋 출력</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>파일 위치</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>내보낸 파일은 미디어 파일과 같은 위치에 같은 이름으로 생성됩니다.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>전사가 완료되면 여기에서 켠 단계를 앱이 순서대로 자동 실행합니다.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>받는 사람 이메일 주소를 입력하세요. 여러 주소는 &quot;,&quot;로 구분합니다.</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>필요에 따라 해당 프롬프트를 수정할 수 있지만, 결과를 사용할 수 있도록 출력 형식은 유지하세요.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>추출한 오디오 복사</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>전사에 사용한 오디오 파일을 내보내기 폴더로 복사합니다.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>자동화 정보</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>아직 진행 중인 TTS 작업이 있습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>권장</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>선택한 줄로 음성 파일을 생성합니다. 현재는 영어 음성이 가장 잘 동작하며, 생성한 음성으로 프로젝트 오디오를 바꿀 수 있습니다.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>음성 생성 모델(Kokoro)이 아직 다운로드되지 않았습니다. 먼저 모델 환경설정에서 다운로드하세요.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>선택한 자막을 하나의 연속된 음성 파일로 합칩니다.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>오디오 세그먼트를 원래 자막 타이밍에 맞추고 각각 무음으로 채웁니다.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>먼저 채우기 방식으로 음성을 생성한 다음, 그 음성으로 미디어 파일의 오디오를 바꿉니다.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>단순</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>다듬는 중...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>미디어 파일의 오디오를 바꾸지 못했습니다</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>미디어 파일을 다듬지 못했습니다</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>다듬은 미디어 파일의 오디오를 바꾸지 못했습니다</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>스냅샷 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>현재 사용 중</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>스냅샷 이름 편집</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>편집 완료</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>SRT를 스냅샷으로 가져오기</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>스냅샷 생성 원본</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>빈 스냅샷 만들기</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>빈 스냅샷을 만들고 그 안에서 실시간 프로젝트의 전사를 다시 시작합니다.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>밀리초 연장</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>재구성 완료</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>보통 세그먼트의 텍스트를 한 줄에 한 문장씩 재구성하는 것을 말합니다.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>챕터를 삽입하거나 제거하려면 자막 편집기에서 챕터가 시작되는 행의 오른쪽 클릭 메뉴를 사용하세요.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>데모 챕터 추가</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>아래 버튼을 클릭하여 무작위 챕터 목록을 추가해 보세요.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>자동 저장 모드</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>한 줄만 선택하면 입력하는 대로 변경 사항이 자동 저장됩니다.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>번역 포함 세그먼트</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>전사본</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>세그먼트 반전</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>아래는 현재 텍스트 모드에 사용되는 렌더링 템플릿입니다.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>확인하면 현재 텍스트를 전사 내용으로 덮어씁니다. 계속할까요?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>사용자 지정 텍스트 모드 템플릿</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>기본 텍스트 모드</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>오디오 채널 변경</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>자막 지연</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>지연 없음</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>화자 이름 숨기기</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>ASS 자막 형식을 사용하면 원문과 번역을 각각의 스타일로 쉽게 표시할 수 있습니다.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>오디오 전용 프로젝트에 검은 비디오 배경을 추가하여 그 위에서 자막을 미리 볼 수 있게 합니다.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>이 옵션은 미리보기에 쓰이는 자막 형식을 결정합니다. SRT는 플레이어 기본값을 따르고, ASS는 여기에서 설정한 스타일을 사용합니다.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>사용자 지정 레이아웃</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>원문을 번역 위에</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>번역을 원문 위에</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>시청자가 번역을 먼저 읽기 때문에 대부분의 경우 번역을 원문 위에 두는 레이아웃을 권장합니다.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>줄 간격은 비디오 미리보기 표시에만 영향을 주며 내보낸 파일에는 영향이 없습니다.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>비디오 미리보기를 별도의 플로팅 창에 표시</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>최대 창 크기(두 번 클릭)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>플로팅 창 닫기</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>미니 미리보기</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>전체 화면으로 미리 보려면 비디오를 두 번 클릭하세요.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>로컬 호스트 유형: 호스트로 JSON POST 전송, 예:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>반환</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>무료 DeepL API 키</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>DeepL 웹사이트에서 무료 DeepL API 키를 받을 수 있으며, 한 달에 최대 500,000자까지 번역됩니다.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>API 동시 요청</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>대기</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>스레드가 많을수록 빨라지지만 무료 API는 한꺼번에 들어오는 많은 요청을 거부할 수 있습니다.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>DeepL 테스트</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>응답 결과가 비어 있습니다</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>테스트 완료</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>원본 행을 숨기면 편집기에서 열만 숨겨지며 텍스트는 유지됩니다.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>번역 대상</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>무료</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>스레드가 많을수록 번역이 빨라지지만 서비스의 요청 한도에 걸릴 수 있습니다.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Google Translate 테스트</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Microsoft Translator 테스트</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>엔드포인트</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>구독 키</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>구독 지역</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>번역되지 않은 행 또는 번역된 행 필터</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>비디오 미리보기 자막 순서 변경: 번역 먼저 또는 원문 먼저</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>유료</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>유료 DeepL API 키</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>번역 안내서는 온라인 도움말에서 볼 수 있습니다:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>최근 프로젝트 없음</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>최근 프로젝트에 전사된 행이 없습니다</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>조직</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>템플릿 렌더링 결과가 비어 있습니다</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>스니펫</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>전체 자막</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>너는 영어-한국어 번역가야. 사용자의 줄을 한국어로 번역해. 번역문만 답해.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>너는 영어-한국어 번역 전문가야. 다음 각 줄을 한국어로 번역하고, 줄마다 정확히 번역된 한 줄씩 같은 순서로 답해:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>번역할 내용:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>ChatGPT 공식 호스트입니다. 기본 OpenAI 서비스를 사용할 때는 필요 없습니다.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>LLM 서비스에 키가 필요 없으면 비워 둘 수 있습니다.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>비워 둘 수 있습니다. 자막 편집기의 엔진 선택기에 표시됩니다.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>0.8처럼 높은 값은 출력을 더 무작위로, 0.2처럼 낮은 값은 더 집중되고 결정적으로 만듭니다.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>일괄 요청 사이의 대기 시간(초)</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>LLM 서비스 응답 내용을 이 열에 저장</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>지침 렌더링</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>서비스 제공업체의 문서에 따라 올바른 모델 문자열을 입력하세요.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>번역 API를 사용할 때 번역 사전을 먼저 확인합니다. 일치하는 행은 사전의 번역을 사용합니다.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>macOS를 15.0 이상으로 업그레이드하세요.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>번역이 지원되지 않습니다</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>번역이 지원되지만 설치되지 않았습니다</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>번역이 설치되었습니다</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>번역 설치</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>원본 언어</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>대상 언어</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>테스트 텍스트</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Apple Translate 테스트</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>전사 줄이 쓰일 때마다 즉시 번역합니다.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>번역 필드</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>기기에서 실행되고 키가 필요 없는 Apple의 내장 다국어 번역 사용을 권장합니다.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>원문 / 번역 바꾸기</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>ChatGPT API와 호환되는 일부 AI 서비스 제공업체는 호스트에 /v1 경로가 없습니다. 이를 제거하려면 켜세요.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>예시는 일반적인 서비스의 기본 연결 매개변수를 제공합니다. 이후 본인 키를 입력하세요.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>한 번 더 허용</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>선택한 GPT 번역 엔진 설정에 따라 이 프로젝트 창에서는 지침을 한 번만 보냅니다.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>지침을 한 번만 보내기</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>프로젝트 창을 열 때마다 지침은 첫 요청에만 함께 보내져 토큰을 절약합니다.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>대부분의 경우 이 옵션을 켤 필요가 없습니다. 요청 간 대화 컨텍스트를 유지하는 서비스를 위한 옵션입니다.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>대규모 언어 모델(LLM)로 번역할 때 지침은 모델에게 역할과 대상 언어를 알려 주며, 템플릿으로 렌더링됩니다.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>원문 필드</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>응답에서 &lt;think&gt; 태그로 감싼 부분 같은 사고 관련 내용을 제거하려면 이 옵션도 켜세요.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>로컬 Ollama 모델을 사용한다면 이름이 모델 계열로 시작해야 합니다. 예: &quot;llama3.3&quot;.</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>표의 모든 행 번역</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>표에서 선택한 행 번역</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>번역 원본</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>양방향 번역을 지원하며 더 빠릅니다.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>번역 설정</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>번역 엔진</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>번역 사용 안 함</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>빠른 번역 설정은 프로젝트의 번역 설정과 별개입니다.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>LLM 채팅</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>입력 상자 크기</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>최대 전송 토큰</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>역할 내보내기</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>현재 역할 세부 정보 편집</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>GitHub의 LLM 구성 가이드:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>LLM 연결</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>AI 역할은 자막 편집기의 동작에서 선택한 행이나 프로젝트 전체를 대상으로 호출됩니다.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>예: 선택한 행 내용 요약</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>채팅 테스트</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>팝업 창에 결과 표시</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>텍스트 모드의 모든 내용을 텍스트 모드 템플릿과 함께 정보로 AI에 보냅니다.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>텍스트 모드 요약</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>AI 결과를 텍스트 모드의 번역 텍스트 상자에 저장합니다.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>대부분 템플릿 내용은 수정할 필요가 없으며, 보통 지침만으로 충분합니다.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>동작 목록에 사용할 AI 구성을 설정하세요. 역할은 이 연결과 모델로 실행됩니다.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>이 프로젝트를 일반 편집기에서 열기</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>다국어 번역용 템플릿 등 가져온 템플릿은 지침에서 사용하는 언어에 맞게 조정할 수 있습니다.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>열린 프로젝트에 화자가 지정되지 않았다면 샘플 화자를 써서 템플릿을 시험해 볼 수 있습니다.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>템플릿을 세부 조정했다면 이 자물쇠를 클릭하여 대체되지 않게 하세요.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>파일에서 가져오기</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>텍스트 모드 내용 재구성</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>표 보기 내용 요약</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>표 행 번역</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>텍스트 보기 내용 번역</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>원본 전사 텍스트를 편집하면 행이 자동으로 바뀌므로 먼저 스냅샷을 만드세요.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>샘플 화자 쓰기</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>지침에서 AI가 SRT를 반환하도록 지정하면 결과를 행에 되쓸 수 있습니다.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>SRT와 SRT1의 차이는 결과가 원문(SRT)을 대체하는지 번역(SRT1)을 대체하는지에 있습니다.</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>프로젝트 메모에 추가</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>켜면 해당 동작이 인스펙터의 동작 목록에 나타납니다.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>SRT 파일의 각 세그먼트가 &quot;화자:&quot; 같은 형식으로 시작하면 거기에서 화자를 가져옵니다.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>반환된 SRT를 바탕으로 새 스냅샷으로 완전히 새로운 자막이 만들어집니다.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>모든 행 하나씩</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>모든 행을 SRT로</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>선택한 행 하나씩</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>선택한 행을 SRT로</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>문장 재구성</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>여러 줄 한꺼번에 번역</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>문맥 인식 화자 분리</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>잠김</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>이 템플릿의 핵심 매개변수가 잠겨 있습니다. 바꾸려면 먼저 역할을 복제하세요.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>결과를 프로젝트 메모에 저장</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>사용자 입력</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>ChatGPT 프로토콜 호환 AI 서비스, Ollama, 기기 내장 모델을 지원합니다.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>결과가 팝업 창에 표시됩니다</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>현재 구성으로 테스트</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>LLM 모드에서는 요청당 토큰 제한이 없고 내용이 통째로 전송되므로, 긴 프로젝트는 모델의 컨텍스트를 넘을 수 있습니다.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>프로토타입</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>오디오 캡처 시스템 권한 설정</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>여러 키워드는 &quot;;&quot;로 구분합니다.</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>디스크 공간과 CPU를 아끼려면 녹화 화면 크기를 줄이세요.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>성능상 미리보기는 낮은 프레임 레이트로 표시됩니다.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>고화질은 디스크 공간이 더 필요합니다</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Realtime API 연결 중</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>연속성 기능으로 iPhone을 녹음 장치로 사용해 오디오를 캡처할 수 있습니다.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>너비 고정</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>좁은 창에서 사용할 때 속성 패널의 현재 너비를 고정합니다.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>회의 앱 소리 같은 시스템 오디오를 캡처하려면 화면 녹화 권한이 필요합니다.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>macOS에서 마이크 입력에 접근하려면 권한이 필요합니다. 개인정보 설정에서 허용하세요.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>기본 마이크</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>앱 오디오 전용 모드는 다른 시스템 권한을 사용하여 화면 없이 앱의 오디오를 캡처합니다.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>앱과 로컬 마이크의 오디오를 함께 전사합니다.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>화면을 녹화할 때 커서와 클릭 동작이 숨겨집니다.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>커서 숨기기</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>실시간 전사 엔진</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>화면 녹화</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>감시 키워드</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>OpenGL 없이는 비디오를 표시할 수 없습니다.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>비디오 품질</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>감시할 텍스트 원본</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>감시 테스트</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>전사</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>이 기능을 테스트하기 전에 프로젝트의 전체 실시간 전사 편집기로 들어가세요.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>키워드를 설정한 뒤 현재 편집기에서 줄을 선택하고 일치하는지 테스트하세요.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>마이크 입력 정보</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>오디오 전용 모드 정보</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>이 프로젝트에서 처음 녹음용으로 지정한 앱을 사용할 수 없습니다:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>창 그림자 숨기기</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>항상 위에</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>선택한 오디오(2개 이상)를 하나의 파일로 병합</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>파일 삭제</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>스트림 프로젝트 창을 다른 창 위에 유지</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>녹음 중</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>오디오 파일 길이를 가져오는 중 오류</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>작은 창으로 전환</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>오디오만 녹음, 전사 꺼짐</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>스트림 옵션 사이드바 표시 / 숨기기</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>플로팅 창</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>투명도(%)</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>번역만 표시</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>사용자 지정 배경</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>번역 텍스트 색상</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>병합할 파일은 모두 비디오이거나 모두 오디오여야 합니다.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>가장 최근에 전사된 텍스트가 맨 위에 표시됩니다</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>번역 글꼴 크기</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>부드러운 베이지</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>골든 나이트(다크)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>섀도 글로(다크)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>타자기</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>언더워터(다크)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>타자기(다크)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>다크 엘레강스</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>나이트 심플리시티</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>라이트 클래리티</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>소프트 뉴트럴</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>파스텔 하모니</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>마일드 엘레강스</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>소프트 심플리시티</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>서틀 심플리시티</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>현재 상태 파일을 열 수 없습니다</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>프로젝트로 변환</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>텍스트 보기</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>내보내는 텍스트 형식을 사용자 지정하려면 프로젝트의 텍스트 모드 템플릿을 편집하세요.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>자막 보기</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>맨 위로 자동 스크롤</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>기본적으로 보기는 자동으로 스크롤하여 최신 줄을 가운데에 둡니다. 최신 줄을 맨 위에 두려면 켜세요.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>현재 창에 포커스가 있을 때 Space 키를 눌러 자동 스크롤을 일시 정지하거나 재개할 수 있습니다.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>자동 스크롤이 꺼져 있습니다. 클릭하여 다시 켜세요</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>메뉴 막대에 잠시 고정되어 최신 줄을 표시합니다.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>CoreML 모듈 팁</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>첫 컴파일</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>다운로드한 경우 다운로드한 모델 파일 제거</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>CoreML 모듈</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Whisper 내장 영어 번역 사용</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>프롬프트는 모델에 줄 수 있는 추가 매개변수로, 전사가 따라야 할 단어, 이름, 스타일입니다.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>수정</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>컴파일 문제가 생기면 수정을 클릭하여 CoreML 상태를 재설정하세요.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>빔 크기</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>직접 학습하거나 미세 조정한 Whisper 모델이 있다면 여기에 파일을 추가하세요.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>필터 / 다시 불러오기</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>대화 장면에서는 각 화자의 대사가 하이픈으로 시작하도록 다음과 같은 프롬프트를 설정해 보세요:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>출력이 번체 중국어로 나오면 다음과 같이 간체 중국어로 프롬프트를 설정할 수 있습니다:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>모델이 올바르게 쓰도록 프롬프트에 Zerthimon, Vlaakith, Mordenkainen 같은 NPC 이름을 넣으세요:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Whisper 모델 매개변수: 최대 컨텍스트</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Whisper 모델 매개변수: 빔 크기</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Whisper 모델 매개변수: 엔트로피 임계값</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Whisper 모델 매개변수: 온도</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>이름, 지명, 용어 같은 흔한 전사 오류는 사전으로 고칩니다.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>영어로 전사</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>이 기능은 Whisper 모델에 내장된 기능을 활용하여 전사하면서 음성을 영어로 번역합니다.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>특정 언어나 분야를 위해 커뮤니티가 미세 조정한 Hugging Face의 Whisper 모델입니다.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>대부분의 프로젝트에는 표준 모델을 권장합니다.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>감지된 언어 표시</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>whisper.cpp 엔진을 자동 언어 감지와 함께 사용할 때 각 줄의 감지된 언어를 표시합니다.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>엔트로피</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>언어 설정</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>번역 사용</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Apple 모델</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Whisper.cpp 엔진 모델</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>이미 전처리된(잡음 제거 또는 트랙 선택) 오디오 파일을 재생합니다.</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>전사 전에 오디오는 16kHz 모노 WAV로 변환됩니다. 전처리로 잡음을 제거하거나 트랙을 골라 병합할 수도 있습니다.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>전처리 정보</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>트랙 병합</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>보조 언어 사용</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>영어와 선택한 언어가 모두 포함된 음성만 지원합니다.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>더 안정적인 결과와 더 나은 성능을 위해 발화 언어를 명시적으로 선택할 것을 권장합니다.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>참고: 영어 전용 모델에서는 자동 언어 감지를 켜지 마세요.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>대형 모델은 실시간 전사에 자원을 많이 쓸 수 있습니다. 자막이 늦으면 Small 또는 Base 모델을 선택하세요.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>실시간 전사에서는 자동 감지 대신 언어를 명시적으로 선택할 것을 권장합니다.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>감지 중</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>지금 감지</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>이 옵션과 자동 모드의 차이: 이 옵션은 전사 전에 언어를 한 번 감지하고, 자동 모드는 조각마다 감지합니다.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>다국어</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>오디오에 여러 언어가 있으면 이 옵션을 다국어 모델과 함께 사용할 것을 권장합니다.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>오디오에 여러 언어가 있으면 각 줄이 발화된 언어로 전사됩니다.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>스트리밍 모델 선택</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>스트리밍 언어 선택</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>언어 자동 감지</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>언어 전환 시 줄 바꿈</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>whisper.cpp 또는 Apple 실시간 전사를 자동 언어로 사용할 때 언어가 바뀌면 새 줄을 시작합니다.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>디코딩되지 않음</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>숫자를 입력하세요.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>빔 크기는 그리디 디코딩의 경우 -1이고, 그 외에는 1 이상입니다.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>컨텍스트는 0개 이상의 토큰입니다.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>GPU 가속</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Apple 실리콘 기기에서는 GPU 가속을 켤 것을 권장합니다. 훨씬 빠릅니다.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>출력이 간체 중국어로 나오면 다음과 같이 번체 중국어로 프롬프트를 설정할 수 있습니다:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>VAD를 켜면 긴 무음이나 배경 잡음이 있는 대부분의 녹음에서 모델 환각이 줄어듭니다.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>이전 방식의 기능입니다. v1.1부터 whisper.cpp가 음성 활동 감지로 오디오를 직접 나눕니다.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Whisper AI 매개변수 템플릿: 기본 매개변수는 대부분의 프로젝트에 맞으며, 다른 템플릿은 목적에 맞게 디코딩을 조정합니다.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>나누기</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>새 세그먼트</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>줄 바꿈 없음</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>BBC 자막 형식: 한 줄은 37자로 제한됩니다.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>행 자막의 최대 글자 수를 설정합니다. 더 긴 행은 줄 바꿈 모드에 따라 바뀝니다.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>자</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>줄 바꿈 기능은 CJK 문자에서는 작동하지 않습니다</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>새 프리셋으로 저장</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>현재 패널 설정을 프리셋으로 저장하여 다른 프로젝트에 빠르게 적용할 수 있습니다.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>프리셋 이름</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>프로젝트에 프리셋 적용</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>현재 프로젝트의 모델 설정을 프리셋에 저장하여 재사용합니다.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>프리셋 덮어쓰기</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>이 프로젝트의 최신 모델 설정으로 현재 프리셋을 덮어씁니다.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>시스템 유형 프리셋은 삭제할 수 없습니다</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>모델 설정에 익숙해진 뒤 프리셋 기능을 사용하는 것을 권장합니다.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>한 가지 언어와 고정된 매개변수만 쓴다면 기본 프리셋에 한 번 설정해 두세요. 새 프로젝트가 이를 따릅니다.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>프리셋 연결 해제</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>언어를 바꾸려면 다시 시작해야 합니다. 지금 Quillon을 다시 시작할까요?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>표시 언어</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>상태 표시줄 아이콘</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>라이트 모드</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>기본값은 다크 모드</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>소리 재생</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>일괄 전사가 끝나면 소리 재생</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>편집기 비디오 미리보기 자막 스타일 구성</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>상태 표시줄 아이콘은 녹음 상태를 표시하고 실시간 전사에 빠르게 접근할 수 있게 합니다.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>메인 도구 모음 레이블 숨기기</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>동작 아이콘만 표시하고 메인 도구 모음의 레이블은 숨깁니다.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>계속 실행</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>메인 창을 닫아도 Quillon이 백그라운드에서 계속 실행</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>계속 실행 옵션을 사용할 때는 상태 표시줄 아이콘이 표시되어야 합니다. 그렇지 않으면 앱에 접근할 수 없습니다.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>화면 보호기 방지</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>전사하는 동안 화면 보호기나 절전 모드를 방지합니다.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>메일 제공업체 웹사이트에서 SMTP 서버와 포트를 확인하세요.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>일부 메일 서버는 메일 주소를 계정으로도 사용합니다</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>보내는 사람 이름</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>보내는 사람 메일</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>보내는 메일함의 이메일 주소입니다. 받는 사람이 설정되지 않으면 이 주소로도 메일을 보냅니다.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>SMTP 설정</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>여기에 메일의 기본 비밀번호를 쓰지 마세요. 앱 전용 비밀번호나 별도의 메일함을 만드세요.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>전송 성공:</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Gmail SMTP 서버 설정 예시</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>앱 전용 비밀번호 사용</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>미리보기 자막 형식</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>원문용 ASS 스타일 키는 &quot;Style: ORI&quot;, 번역용은 &quot;Style: TRA&quot;를 사용합니다.</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>이 옵션들을 끄면 사용 데이터나 충돌 데이터를 전혀 보내지 않습니다.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. 분석 기능은 앱 개선을 위해 어떤 기능을 쓰는지 같은 익명 사용 이벤트를 기록합니다.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>분석에는 Mixpanel SDK를, 충돌 보고에는 Sentry SDK를 사용합니다. 이 시스템에서는 둘 다 로컬 로그에만 보관됩니다.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>개인정보 설정 변경은 다시 시작해야 적용됩니다.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>새 실행 모드</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>v6.5 이상에서는 새 스레드 실행 모드가 추론 속도를 높일 수 있습니다. 문제가 생기면 끄세요.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>글꼴 크기는 SRT 글꼴 크기를 동기화하는 데 쓰이며 미리보기와 자막을 입힌 비디오에 영향을 줍니다.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>텍스트 모드</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>전사에 사용</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>번역에 사용</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>프로젝트 그룹</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>동작 방식</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>자주 사용</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>모든 언어</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>아시아</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>중동</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>언어 선택기에서 전사와 번역에 선택할 수 있는 언어를 지정합니다.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>URL 테스트</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>자막 행을 일괄 처리하는 JavaScript를 직접 작성하세요.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>실시간 전사를 시작할 때마다 새 스냅샷을 자동으로 만들어 세션마다 행을 따로 유지합니다.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>데이터 행이 많으면 느려질 수 있으며, 세션마다 새 스냅샷을 만들면 편집기가 빠르게 유지됩니다.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>전역 단축키</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>실시간 전사 창이 열려 있지 않으면 단축키가 먼저 기본 스트림 프로젝트의 창을 엽니다.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>기본 스트림 프로젝트</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>작은 창 열기</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>창 모드 전환</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>녹음 시작 또는 중지</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>자동 새 스냅샷</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>실시간 전사 엔진 선택기에 OpenAI Realtime 옵션을 켭니다.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>엔진 선택기 숨기기</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>다운로더</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>번역 선택기 미리보기</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>널리 쓰이는 번역 엔진은 물론 대규모 언어 모델과 기기 내 번역도 지원합니다.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>번역 엔진을 하나만 쓴다면 이 옵션을 켜서 번역 위젯의 엔진 선택기를 숨길 수 있습니다.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>자막 편집기의 번역 위젯 미리보기</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>플러그인을 켜기 전에 기본 기능에 익숙해지는 것이 좋습니다. 플러그인마다 앱에 고유한 옵션이 추가됩니다.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Quillon이 백그라운드에 있어도 전역 단축키로 실시간 전사 창을 빠르게 엽니다.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>전사 엔진 선택기에 Deepgram 엔진 옵션을 켭니다.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>전사 모델</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon은 whisper.cpp, Parakeet, 시스템 음성 인식기, Deepgram 등 여러 인기 전사 엔진을 지원합니다.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>화면 및 시스템 오디오 녹음</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>시스템 오디오만 녹음</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>실시간 전사에는 macOS 13 이상과 화면 및 앱 오디오 캡처를 위한 화면 녹화 권한이 필요합니다.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>macOS 14.2 이상에서는 시스템 오디오 녹음 권한만 켜서 화면 없이 앱 오디오를 캡처할 수 있습니다.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>앱 모드에서는 앱 오디오와 함께 마이크 오디오를 녹음하고 전사할 수 있습니다.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>상태 표시줄</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>다시 시작 필요</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>비디오 정보 가져오기</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>끌어서 내보내기 순서를 바꿉니다. 합친 파일도 이 순서를 따릅니다.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>템플릿이 여기에 표시되려면 메뉴 이름이 있어야 합니다.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>하나로 합치면 각 프로젝트가 앞 프로젝트의 끝에 이어지도록 자막 시간이 자동으로 바뀝니다.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>내보내기 형식</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>일괄 설정</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>선택한 프로젝트 일괄 변경</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>행의 시간 범위를 밀리초 단위로 일괄 늘리거나 줄입니다. 양수는 뒤로, 음수는 앞으로 이동합니다.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>먼저 비디오 미리보기의 자막 지연으로 적절한 오프셋을 찾을 수 있습니다.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>프로젝트 배열 방식은 템플릿에서만 사용됩니다. 템플릿을 선택하세요.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>템플릿 편집기는 프로젝트가 있어야 합니다. 프로젝트를 열고 그곳에서 템플릿을 편집하세요.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>프로젝트당 파일 하나</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>프로젝트 자막을 하나의 파일로 합치기</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>템플릿에서 프로젝트 배열 사용</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>템플릿 프로젝트 배열 방식: 템플릿이 &quot;projects&quot;로 모든 프로젝트를 한 번에 받습니다.</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>번역을 원문에 병합</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>번역 텍스트를 원문 텍스트와 병합합니다. 둘을 한 줄에 표시하는 내보내기에 권장합니다.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>원문 분할</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>원문과 번역문이 함께 있는 줄을 나누고 두 번째 줄을 번역 필드로 옮깁니다.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>맨 위로 이동</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>일반적인 문장 끝 문장부호를 기준으로 행을 나누고 합쳐 각 행에 완전한 문장이 담기게 합니다.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>글자 수로 줄 바꿈</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>지정한 줄당 최대 글자 수에 따라 자막 안의 줄 바꿈을 조정합니다.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>최대 글자 수</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>번역 필드 줄 바꿈</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>맨 아래로 이동</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>서식 있는 텍스트 붙여넣기</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>다른 앱에서 복사한 3열 서식 텍스트(시간, 화자, 텍스트)를 행으로 붙여넣습니다.</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>화자 키워드 기준 재구성</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>각 행 앞부분의 &quot;Sxxx:&quot;로 시작하는 화자 태그를 화자 열로 추출합니다.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>음악 자막 지우기</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>모든 필드를 검사하여 필드의 한 줄 전체가 음악 표시(&quot;♪&quot; 또는 &quot;[Music]&quot; 등)와 일치하면 그 행을 지웁니다.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>프로젝트 매개변수 일괄 구성 완료</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>일괄 번역</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>연속 화자 기준 병합</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>같은 화자의 연속된 세그먼트를 서로 병합합니다.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>줄 바꿈으로 구분</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>다국어, 77.7MB. 가장 빠르지만 정확도가 가장 낮은 모델로, 빠른 테스트에 적합합니다.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>처음 사용하기 전에 15MB CoreML 인코더를 한 번 컴파일하세요. 잠시 걸립니다.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>다국어, 148MB. 빠르며 또렷한 음성에서 무난한 정확도를 냅니다.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>처음 사용하기 전에 38MB CoreML 인코더를 한 번 컴파일하세요. 잠시 걸립니다.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>다국어, 488MB. 속도와 정확도의 균형이 좋습니다.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>처음 사용하기 전에 168MB CoreML 인코더를 한 번 컴파일하세요. 몇 분 걸릴 수 있습니다.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>다국어, 1.53GB. 정확도가 높지만 더 느리고 메모리가 더 필요합니다.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>처음 사용하기 전에 569MB CoreML 인코더를 한 번 컴파일하세요. 몇 분 걸릴 수 있습니다.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>다국어, 3.09GB. 첫 대형 모델로, 정확도가 높고 느립니다.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>처음 사용하기 전에 1.18GB CoreML 인코더를 한 번 컴파일하세요. 오래 걸릴 수 있습니다.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>다국어, 3.09GB. 여러 언어에서 정확도가 개선된 대형 모델입니다.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>처음 사용하기 전에 1.18GB CoreML 인코더를 한 번 컴파일하세요. 오래 걸릴 수 있습니다.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>다국어, 3.10GB. 가장 정확하지만 가장 느리고 자원을 많이 씁니다.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>처음 사용하기 전에 CoreML 인코더를 한 번 컴파일하세요. 오래 걸릴 수 있습니다.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>다국어, 1.62GB. Large v3에 가까운 정확도를 몇 배 빠른 속도로 냅니다.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>처음 사용하기 전에 1.18GB CoreML 인코더를 한 번 컴파일하세요. 오래 걸릴 수 있습니다.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny(영어)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>영어 전용, 77.7MB. 가장 빠른 영어 모델입니다.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>처음 사용하기 전에 15MB CoreML 인코더를 한 번 컴파일하세요. 잠시 걸립니다.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base(영어)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>영어 전용, 148MB. 빠르며 영어에서는 다국어 Base보다 정확합니다.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>처음 사용하기 전에 38MB CoreML 인코더를 한 번 컴파일하세요. 잠시 걸립니다.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small(영어)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>영어 전용, 488MB. 영어에서 속도와 정확도의 균형이 좋습니다.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>처음 사용하기 전에 163MB CoreML 인코더를 한 번 컴파일하세요. 몇 분 걸릴 수 있습니다.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium(영어)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>영어 전용, 1.53GB. 영어에서 정확도가 높지만 더 느립니다.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>처음 사용하기 전에 567MB CoreML 인코더를 한 번 컴파일하세요. 몇 분 걸릴 수 있습니다.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>이 데이터는 최근 더 새로운 버전의 Quillon에서 사용되어 이 버전에서는 올바르게 읽지 못할 수 있습니다. 아무것도 변경하지 않았습니다. 새 버전을 다시 실행하거나 데이터를 다른 곳으로 옮기세요: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>데이터베이스 파일이 손상되어 그대로 두었습니다: %1

백업에서 복원하거나 다른 곳으로 옮긴 다음 Quillon을 다시 시작하세요.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillon을 시작할 수 없습니다.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillon을 시작할 수 없습니다: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>변경 사항이 저장되지 않았습니다: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>Quillon 데이터가 있는 디스크가 가득 찼습니다</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>Quillon 데이터 폴더에 쓸 수 없습니다</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>Quillon 데이터가 있는 디스크에서 읽기 또는 쓰기에 실패했습니다</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>Quillon 데이터를 쓸 수 없습니다</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>Quillon이 실행되는 동안 Quillon의 데이터베이스 &quot;%1&quot;이(가) 다른 파일로 바뀌었습니다</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillon이 실행되는 동안 Quillon의 데이터베이스 &quot;%1&quot;이(가) 이동되었거나 삭제되었습니다</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>Quillon이 실행되는 동안 Quillon의 데이터 폴더 &quot;%1&quot;이(가) 다른 폴더로 바뀌었습니다</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillon이 실행되는 동안 Quillon의 데이터 폴더 &quot;%1&quot;이(가) 이동되었거나 삭제되었습니다</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillon이 실행되는 동안 Quillon의 데이터베이스 &quot;%1&quot;이(가) &quot;%2&quot;(으)로 이동되었습니다</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillon이 실행되는 동안 Quillon의 데이터 폴더 &quot;%1&quot;이(가) &quot;%2&quot;(으)로 이동되었습니다</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1. 그래서 지금 그곳에 있는 것에는 아무것도 쓰지 않았습니다. Quillon이 가지고 있던 내용은 &quot;%2&quot;에 보관되어 있습니다. 계속하려면 Quillon을 종료하고 다시 시작하세요</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1. 그래서 지금 그곳에 있는 것에는 아무것도 쓰지 않았습니다. 계속하려면 Quillon을 종료하고 다시 시작하세요</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon이 변경 사항 저장을 멈췄습니다: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Quillon 데이터 폴더에 쓸 수 없으므로 변경 사항이 저장되지 않습니다: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>다른 Quillon이 이 데이터를 사용 중이며 응답하지 않아 이 Quillon은 시작되지 않았습니다: %1

다른 Quillon을 종료하거나 시작이 끝날 때까지 기다린 다음 다시 시도하세요.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>데이터베이스 파일이 비어 있어 이전 프로젝트를 찾지 못했습니다. Quillon은 처음 시작할 때처럼 시작되었습니다: %1

파일의 백업이 있으면 Quillon을 종료하고 백업을 되돌려 놓으세요.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>미디어 파일 “%1”이(가) 프로젝트를 만든 뒤 바뀌었습니다. 지금 길이는 %2이며 이전에는 %3이었습니다. %2 이후에 끝나는 행에 표시했습니다.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>미디어 파일 “%1”은(는) 프로젝트를 만든 파일이 아닙니다. 지금 크기는 %2이며 이전에는 %3이었고, 길이를 읽을 수 없습니다.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>이 행은 미디어가 끝난 뒤에 끝납니다. 미디어의 지금 길이는 %1입니다.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>프로그램이 끝날 때 이 파일 읽기가 중단되었습니다. 처음부터 읽으려면 “파일 다시 읽기”를 누르세요.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>프로그램이 끝날 때 이 프로젝트는 실행 대기열에서 기다리고 있었습니다. 실행하려면 시작하세요.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>파일 다시 읽기</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>키체인이 키를 보관하지 않았습니다. Quillon을 종료할 때까지 사용되며 다음 시작 때 다시 묻습니다.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>키체인이 암호를 보관하지 않았습니다. Quillon을 종료할 때까지 사용되며 다음 시작 때 다시 묻습니다.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>실시간 서비스는 마이크가 아니라 앱과 화면의 소리를 듣습니다. 소스로 앱이나 화면을 고르거나 마이크에는 다른 엔진을 고르세요.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>녹음이 중지되었습니다. 실시간 서비스가 연결을 연속 두 번 끊었습니다. 서비스가 응답하면 다시 시작하세요.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>데이터베이스 파일을 열 수 없어 그대로 두었습니다: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>오디오 추출 실패</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>작업 중</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>플레이어가 설정을 적용하지 못했습니다: %1(코드 %2, 옵션 &quot;%3&quot;).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>비디오 재생 중 화면 꺼짐을 막을 수 없습니다(코드 %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>시간 범위가 너무 짧아 각 부분에 최소 1ms를 줄 수 없습니다. 아무것도 변경하지 않았습니다.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>새 창으로 이동</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>다른 탭 닫기</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>모든 탭 닫기</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>메인 창으로 이동</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>이 프로젝트의 편집기가 여기에서 열립니다.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>업데이트 있음</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>최신 버전입니다.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>메일로 공유</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>사용 분석 허용</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>오류 보고 허용</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>로컬 로그 유지</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>종료 시간이 시작 시간보다 앞섭니다.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>범위를 &quot;00:00:01,500 - 00:00:03,000&quot; 형식으로 입력하세요.</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>아직 웹 주소를 추가할 수 없습니다. 웹에서 미디어를 다운로드하는 기능은 개발 중입니다. 파일을 직접 다운로드한 뒤 여기에 추가하세요.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>업데이트를 확인하려면 업데이트 피드 주소가 필요한데 설정되어 있지 않습니다.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>피드백은 이 컴퓨터의 아래 파일에 보관됩니다. 어디에도 전송되지 않으며 아무도 답하지 않습니다. 누군가 읽기를 원하면 직접 작성한 보고에 이 파일을 첨부하세요.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>피드백 저장</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>저장 중...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>이 컴퓨터에 저장됨</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>화자 분리 결과 어떤 행에도 화자가 지정되지 않았습니다. 화자 목록은 바뀌지 않았습니다.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>업데이트 피드 주소</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>업데이트 피드에는 https:// 주소가 필요합니다.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>https 주소와 메일 주소만 열 수 있습니다.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>SMTP 포트는 1에서 65535 사이여야 합니다</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>키체인에 비밀번호가 저장되지 않았습니다.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>업데이트 자동 확인</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>앱을 실행할 때마다 사용 가능한 업데이트를 확인합니다.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>yt-dlp 디버그 정보 가져오기</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>환경 확인</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>대부분의 비디오에서 전체 버전은 비디오와 오디오를 합치기 위해 FFmpeg가 필요합니다. 시스템 패키지 관리자로 ffmpeg 패키지를 설치하세요.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>설치 명령 복사</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>ffmpeg, ffprobe, deno 실행 파일은 같은 폴더에 있어야 하며, yt-dlp에 그 폴더가 전달됩니다. deno는 선택 사항입니다.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>쿠키는 쿠키 파일로 설정할 것을 권장합니다. 브라우저가 실행 중이면 브라우저 쿠키를 읽지 못할 수 있고 키링 비밀번호를 물을 수 있습니다.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube는 열린 브라우저 탭의 계정 쿠키를 자주 교체합니다. 비공개 창에서 쿠키를 내보낸 뒤 그 창을 닫으세요.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp가 설치되지 않음</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>패키지 관리자로 설치하거나 사용자 지정 모드에서 직접 설치한 yt-dlp의 경로를 설정하세요(예: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>yt-dlp를 실행할 수 없습니다. 파일이 실행 파일이 아닙니다</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp가 제때 응답하지 않았습니다</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>http와 https 주소만 다운로드할 수 있습니다</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>다운로드할 비디오 URL을 입력하세요</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>다운로드 작업이 이미 시작되었습니다</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg가 설치되지 않았습니다. 설치하면 비디오와 오디오 합치기, MP4 변환 같은 고급 형식을 쓸 수 있습니다.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>주로 쿠키 전송 여부를 확인하기 위해 HTTP 통신 디버그 정보를 표시합니다. 쿠키와 인증 값은 가려집니다.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>MP4로 변환</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>사용 가능한 형식</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>이 시스템에서는 사용할 수 없습니다.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>이 컴퓨터에서는 기기 내 번역을 사용할 수 없습니다. 이 프로젝트에 다른 번역 엔진을 선택하세요.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>녹음을 시작할 때 데스크톱이 확인을 요청합니다</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>다른 애플리케이션의 실시간 전사는 화면과 해당 소리를 녹음합니다. X11에서는 묻지 않고 화면을 녹화할 수 있지만, Wayland에서는 녹음을 시작할 때마다 데스크톱이 동의를 요청합니다.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>실시간 전사는 화면 없이 다른 애플리케이션의 소리만 녹음할 수도 있습니다. 감지는 사운드 서버가 소리를 넘겨주는지 확인합니다.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>기본 애플리케이션으로 열기</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>파일의 처음 %1만 표시됩니다.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>타이밍 줄을 읽을 수 없어 자막 하나를 건너뛰었습니다(줄 %1). 나머지 자막은 가져왔습니다.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>행은 자막 설정(위치, 크기, 정렬)을 보관하지 않아 제외했습니다: %1(줄 %2). 자막의 텍스트와 시간은 가져왔습니다.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>타이밍 줄을 읽을 수 없어 건너뛴 자막: %1(줄 %2). 나머지 자막은 가져왔습니다.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>시스템 인식기(pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>시스템 인식기 모델</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>%1용 시스템 인식기 모델이 설치되지 않았습니다. 추가하려면 Debian 패키지 %2을(를) 설치하세요.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>시스템 인식기에 %1용 모델이 없습니다. 모델이 설치된 언어만 사용할 수 있습니다.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>네트워크가 필요 없습니다. 시스템 인식기(pocketsphinx)와 영어 모델이 설치되어 있습니다.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>시스템 인식기 사용</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>이미 가지고 있는 whisper.cpp 모델 파일(.bin)을 추가하려면: 환경설정 › 모델 › WhisperCPP › 로컬 › 추가(.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>컷 지점</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>완성된 파일을 읽을 수 없습니다(%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>완성된 파일 길이가 %2이(가) 아니라 %1입니다</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>원본 미디어(&quot;%1&quot;) 위에 내보내기를 저장할 수 없습니다. 다른 이름을 선택하세요.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>이 데스크톱에는 텍스트 공유 메뉴가 없습니다. 행을 복사(Ctrl+C)하여 원하는 곳에 붙여넣으세요.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>이 컴퓨터에서는 %1(으)로 실시간 전사를 할 수 없습니다.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>실시간 모델을 불러오지 못했습니다: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>%2의 모델 파일 %1이(가) 없거나 손상되었습니다.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>녹음을 시작할 수 없습니다: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>녹음이 중지되었습니다: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>응답한 사운드 서버가 없습니다: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>사운드 서버가 응답을 멈췄습니다.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>입력 장치 %1이(가) 연결되어 있지 않습니다.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>입력 장치 %1을(를) 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>녹음 파일을 쓸 수 없습니다: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>디스크가 가득 차서 녹음이 중지되었습니다. 그때까지 녹음된 내용은 %1에 보관되어 있습니다</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>지난번 프로그램이 종료될 때 녹음이 중단되었습니다. 녹음된 내용을 복구하여 보관했습니다: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>실시간 서비스가 제때 준비되지 않아 녹음을 중지했습니다.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>실시간 서비스가 연결을 닫았습니다.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>행이 편집기 밖에서 변경되어 실행 취소 기록이 여기서부터 다시 시작됩니다.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>각 자막은 시작 시간과 끝 시간이 같은 행으로 들어갑니다:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>각 자막은 표의 맨 위부터 센 같은 번호의 행으로 들어갑니다:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>행 %1 (%2): &quot;%3&quot; → &quot;%4&quot;</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>자막 %1 (%2)은(는) 어느 행과도 시간이 맞지 않아 제외됩니다.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>자막 %1 (%2)에 해당하는 번호의 행이 없어 제외됩니다.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… 외 %1개</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>아직 실행 취소할 항목이 없습니다.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>실시간 서비스에 시스템 프롬프트를 전달할 수 없어 녹음을 중지했습니다: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1이(가) 소리를 재생하고 있지 않아 모든 프로그램을 녹음합니다.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>프로그램 %1이(가) 실행 중이 아닙니다.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>프로그램 %1이(가) 종료되었습니다.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>키워드 알림 이메일을 보낼 수 없습니다: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>사용할 수 없는 이메일 주소입니다: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>녹화 중인 창이 닫혔습니다.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>녹화 중인 창의 크기가 바뀌었습니다.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>화면 공유가 종료되었습니다: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>공유된 화면에서 영상이 전송되지 않습니다.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>화면 공유가 거절되었습니다.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>화면 공유가 거부되었습니다: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>이 데스크톱에서 응답하는 화면 공유 서비스가 없습니다.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>화면 공유 서비스가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>화면 공유 서비스가 화면을 허용하지 않았습니다.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>다시 선택</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>마지막 공유: 전체 화면</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>마지막 공유: 창</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>시작할 때 데스크톱이 공유할 대상을 묻습니다.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>녹화 중인 디스플레이의 연결이 끊겼습니다.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>녹화할 창의 크기가 없습니다.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>녹화할 창이 화면 밖에 있습니다.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>화면을 녹화할 수 없습니다: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>오디오 트랙을 믹스할 수 없어 녹음에서 트랙을 따로 유지합니다: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>실시간 서비스의 키를 입력하세요.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>실시간 서비스가 제때 준비되지 않았습니다.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>이 번역 엔진은 여기에서 실행할 수 없습니다. 이 프로젝트에 다른 번역 엔진을 선택하세요.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>사운드 서버가 다른 애플리케이션의 소리를 넘겨줍니다. 실시간 전사에서 녹음할 수 있습니다.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>%1(으)로 읽었습니다. 파일에 인코딩이 지정되어 있지 않습니다.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>이 파일의 모든 바이트를 읽을 수 있는 문자 집합이 없어 텍스트를 알 수 없습니다.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>일부 문자는 %1에 들어갈 수 없어 파일을 UTF-8로 저장했습니다.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>파일 확장자 &quot;%1&quot;에 맞는 자막 형식이 없습니다</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>%1번째 줄의 자막 번호가 정수가 아닙니다</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>%1번째 줄의 시간 줄을 읽을 수 없습니다</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>파일 끝의 시간 줄을 읽을 수 없습니다</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>%1번째 줄의 자막이 시작 전에 끝납니다</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>파일 끝의 자막이 시작 전에 끝납니다</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>%1번째 줄의 자막에 시간이나 텍스트가 없습니다</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>파일 끝의 자막에 시간이나 텍스트가 없습니다</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>%1번째 자막에 텍스트가 없습니다</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>이 형식의 자막 파일이 아닙니다</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>이 .sub 파일에는 텍스트가 아닌 자막 이미지(VobSub)가 들어 있습니다. 텍스트 자막만 읽을 수 있습니다</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>자막 파일이 자막 중간에서 끝납니다</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>선택한 텍스트 인코딩에서 올바르지 않은 텍스트입니다</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>이 자막 형식에는 텍스트 형태가 없습니다</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>이 자막 형식은 읽기만 할 수 있습니다</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>SRT 템플릿</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>화자가 있는 텍스트</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>원본 크기</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>%1(으)로 하는 실시간 전사에 아직 모델이 없습니다. 실시간 옵션의 “%3” 섹션에 있는 “%2”에서 선택하세요.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>%1(으)로 하는 실시간 전사에 아직 언어가 없습니다. 실시간 옵션의 “%3” 섹션에 있는 “%2”에서 선택하세요.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>키링이 응답하지 않습니다. 저장된 키(번역, 전사, 이메일, LLM 서비스)를 지금은 읽거나 저장할 수 없습니다. 키링이 암호를 요청하면 입력하고, 그렇지 않으면 키링을 다시 시작하거나 다시 로그인하세요. 몇 초 후에 다시 요청합니다.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>실시간 서비스가 키를 거부했습니다(%1). 실시간 설정에서 키를 확인하세요.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>실시간 서비스가 연결을 닫았습니다: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>실시간 서비스가 연결을 거부했습니다(%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>실시간 서비스가 연결이 열리기 전에 닫았습니다. 실시간 설정에서 키와 주소를 확인하세요.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>실시간 서비스 연결에 실패했습니다: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>실시간 서비스가 텍스트가 아닌 메시지를 보냈습니다.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>실시간 서비스와의 연결이 끊어졌습니다.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>실시간 서비스가 읽을 수 없는 메시지를 보냈습니다: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>실시간 서비스와의 연결이 종료되었습니다.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>이벤트를 기록할 수 없습니다: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>실시간 서비스와의 연결이 열려 있지 않습니다.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>높이가 200픽셀 이하인 창은 목록에 없습니다(%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>%1의 창을 녹화할 수 없습니다: 높이가 200픽셀 이하인 창은 제외됩니다. 창을 더 크게 하거나 화면을 녹화하세요.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>프로그램 %1에 녹화할 창이 없습니다. 창을 열거나 화면을 녹화하세요.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>“%1”의 자동 내보내기가 실행되지 않았습니다. 자동화 설정에서 내보낼 폴더를 선택하세요.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>“%1”의 자동 내보내기가 실행되지 않았습니다. 내보낼 폴더 %2에 접근할 수 없습니다.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>“%1”의 자동 내보내기가 실행되지 않았습니다. 자동화 설정에서 내보낼 항목을 선택하세요.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>표준</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>빌드</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>생산성을 향상시키시길 바랍니다.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>군말 제거</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>행을 문장으로 병합</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>화자 이름을 대문자로</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>번역되지 않은 행</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>모든 행 번역</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>이전 장면</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>다음 장면</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>번역 표시</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>파형 설정</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>표 왼쪽에 미리보기</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>표 오른쪽에 미리보기</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>심볼릭 링크</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>찾는 위치:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>파일 형식:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>상위 폴더</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>목록 보기</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>자세히 보기</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>폴더:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>최근 위치</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>숨김 파일 표시</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>각 조각에는 해당 구간의 프레임이 정확히 들어갑니다. 컷에서 다음 키프레임까지와 끝부분의 몇 프레임만 인코딩되고 나머지는 그대로 복사됩니다(이렇게 복사할 수 없는 미디어는 전체를 인코딩합니다).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>영상이 %1(으)로 인코딩되었습니다. 원본 영상의 인코더가 설치되어 있지 않습니다.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>파일은 현재 크기 %1입니다.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>파일은 현재 길이 %1, 크기 %2입니다.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>이 파일로 프로젝트를 만든 뒤 파일이 바뀌었습니다. 프로젝트에는 이전 파일의 내용이 들어 있습니다. 지금 상태의 파일로 프로젝트를 만들려면 파일을 다시 추가하세요.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>이 파일로 프로젝트를 만든 뒤 파일이 짧아졌습니다. 프로젝트에는 이전 파일의 내용이 들어 있습니다. 지금 상태의 파일로 프로젝트를 만들려면 파일을 다시 추가하세요.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon이 종료 중이므로 아무것도 열지 않았습니다. 종료된 후 다시 시작하세요.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>키체인에 키가 저장되지 않아 키가 보관되지 않았습니다.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>프로젝트 &quot;%1&quot;을(를) 만든 원본 파일입니다.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot;이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>다음 파일이 이미 있습니다:
%1
바꾸시겠습니까?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (이 파일을 읽을 수 없음)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>%1(으)로 읽음, 편집됨</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>다시 읽기</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>파일을 읽은 뒤 %1의 행이 변경되었습니다. %2(으)로 다시 읽으면 행이 새로 만들어지며, 변경된 행은 &apos;%3&apos; 버전으로 남습니다.</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>%1은(는) %2(으)로 읽을 수 없습니다: 일부 바이트가 해당 인코딩의 문자가 아닙니다.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>선택한 대로 %1(으)로 읽었습니다.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>%1(으)로 읽었습니다. 파일에 인코딩이 지정되어 있지 않습니다. 프로젝트 메뉴의 &apos;인코딩을 지정하여 다시 열기&apos;로 다른 인코딩으로 읽을 수 있습니다.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>인코딩을 지정하여 다시 열기…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>바뀐 내용이 없습니다: 표시된 행 중 “%1”이(가) 들어 있는 행이 없습니다.</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>파일이 비어 있습니다: 자막이 없습니다.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>파일에서 자막을 읽을 수 없습니다: 시간이 지정된 자막이 없습니다.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>추가되지 않았습니다. 프로젝트는 오디오 및 비디오 파일과 SRT 및 FCPXML 자막 파일로만 만들 수 있습니다:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>폴더 “%1”에 쓸 수 없습니다(%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>클립을 만들 수 없습니다.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>플레이어에서 자막을 표시할 수 없습니다: 자막 파일을 쓸 수 없습니다. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>프로그램이 종료될 때 마지막 실행이 중단되었습니다. 다시 실행하려면 시작하세요.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>마지막 실행이 프로그램 종료 시 중단되었습니다. 저장된 행은 그대로 유지됩니다. 시작하면 멈춘 곳부터 이어서 진행합니다.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>스냅샷을 만들지 못했습니다: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>변경 사항이 저장되지 않았습니다: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>이 파일은 프로젝트로 추가되었으며 이를 기다리고 있습니다: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>이 파일들은 프로젝트로 추가되었으며 이를 기다리고 있습니다: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>프로젝트 &quot;%2&quot;의 미디어(&quot;%1&quot;) 위에 파일을 저장할 수 없습니다. 다른 이름을 선택하세요.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>주소의 서버가 연결을 거부했습니다.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>주소의 서버 이름을 알 수 없습니다. 주소와 네트워크를 확인하세요.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>서버가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>주소의 페이지가 없습니다(HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>서버가 이 페이지를 읽도록 허용하지 않습니다.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>다운로더가 이 주소에서 미디어를 찾지 못했습니다.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>다운로더가 이 주소의 미디어를 가져오지 못했습니다. 응답은 다운로드 로그에 있습니다.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>다운로더가 알려 준 파일 없이 끝났습니다: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>배열 및 문자열 조회 (first, last, count, 인덱스로)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>제어 문자 &apos;+&apos;를 쓰면 앞의 공백을 유지합니다.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>제어 문자 &apos;-&apos;를 쓰면 뒤의 공백을 없앱니다.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>where 식은 식이 거짓인 요소를 걸러 냅니다.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>for 블록은 루프 안에서 쓸 수 있는 변수 몇 가지를 설정합니다.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>루프의 첫 번째 회차이면 참</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>루프의 마지막 회차이면 참</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>루프의 현재 회차 (1부터 셈)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>루프의 현재 회차 (0부터 셈)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>루프의 전체 횟수</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if 또는 ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>템플릿 출력에 포함되지 않는 주석용</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>썸네일은 먼저 자막 편집기에서 만들어야 합니다</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>템플릿 %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>SRT 형식</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>프로젝트 %n개</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>편집기 %n개를 여시겠습니까?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n행</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>조각 %n개</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>항목 %n개</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>모델 %n개</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>마지막 행으로 스크롤</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>줄이기</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>늘리기</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>재생 컨트롤 표시 또는 숨기기</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>%1에서 다운로드를 거부했습니다: https 주소만 허용됩니다.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>모델 파일을 쓸 수 없습니다: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>다운로드한 파일이 너무 작아(%1바이트) 모델일 수 없습니다.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>모델 파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>다운로드한 파일이 손상되었습니다: 체크섬이 게시된 값과 일치하지 않습니다. 아무것도 교체하지 않았습니다.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>다운로드한 파일은 사용할 수 있는 모델이 아닙니다: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>모델 파일을 제자리로 옮길 수 없습니다: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>모델 다운로드가 중간에 끊겼습니다.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>모델 서버가 %2에 대해 %1(으)로 응답했습니다.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>모델 서버가 다운로드를 다른 주소(%1)로 넘겼는데, 이는 허용되지 않습니다.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>모델 다운로드가 완전하지 않습니다: %2바이트 중 %1바이트가 도착했습니다.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>모델의 파일 이름 “%1”은(는) 허용되지 않습니다.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>%1의 체크섬을 알 수 없어 안전하게 다운로드할 수 없습니다.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>모델 파일을 찾을 수 없음</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>모델 파일이 아님(폴더 또는 특수 파일)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>모델 파일이 비어 있음(0바이트)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>모델 파일을 읽을 수 없음(권한 거부)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>GGUF 모델 파일이 아님</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>요청이 %1초 동안 데이터를 받지 못해 종료되었습니다.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>역할 “%1”이(가) 요청 %n개 중 %2개에 대한 응답을 받지 못했습니다: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>서비스가 빈 텍스트로 응답했습니다</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>%2자 텍스트에 대한 서비스의 답이 %1자입니다</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>메모가 %1자가 되어 메모에 담을 수 있는 %2자를 넘으므로 메모를 그대로 두었습니다.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>테스트의 답은 번역이 아닙니다: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>이 동영상은 전체를 다시 인코딩해야 합니다(%1). 예상 시간: %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>%1 동영상</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>열린 GOP</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>회전된 화면</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>인터레이스 화면</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>흔하지 않은 픽셀 형식</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>흔하지 않은 프로필</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>%1 컨테이너</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>다른 파일 형식으로 출력</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>영상이 첫 번째 스트림이 아님</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>약 %n분</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>약 %n초</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>온라인 모델 목록을 가져올 수 없습니다: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>온라인 모델 목록을 읽을 수 없습니다.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Deepgram 서비스가 HTTP %1(으)로 응답했습니다.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>답변이 기록되지 않음: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>&quot;%1&quot;의 전사가 중지되었습니다: %2. 이미 기록된 행은 유지되며 다시 시작할 수 있습니다.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>프로젝트 삭제 중…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>프로젝트 초기화 중…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>이 버전의 Quillon이 읽을 수 있는 데이터베이스가 아닙니다</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>프로젝트 이동 중…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>프로젝트를 대기열에 추가하는 중…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>프로젝트를 추가하는 중…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>폴더 “%1”은(는) 읽기 전용이므로 아무것도 쓸 수 없습니다.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon에는 폴더 “%1”에 쓸 권한이 없습니다.</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>“%1”은(는) 폴더가 아니라 파일입니다.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>폴더 “%1”을(를) 만들 수 없습니다.</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>QuickCut이 쓸 수 있는 폴더를 선택하세요.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>프리셋 &quot;%1&quot;이(가) 이 버전이 모르는 엔진을 지정하여 제외되었습니다.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>프리셋 &quot;%1&quot;에 이 버전이 모르는 설정이 있어 제외되었습니다.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>프로젝트 &quot;%1&quot;이(가) 이 버전이 모르는 엔진을 지정하여 제외되었습니다.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>프로젝트 &quot;%1&quot;에 이 버전이 모르는 값이 있어 제외되었습니다.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>대기 중이며 아직 추가되지 않았습니다(%1): %2. 변경 사항을 다시 저장할 수 있게 되면 바로 추가됩니다.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>프로젝트 &quot;%1&quot;의 한 행에 이 버전이 알지 못하는 값이 있어 편집기에서 제외되었습니다.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>청크 %1, %2 ~ %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>병합된 동영상 “%1”을(를) 만들 수 없습니다.</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>병합된 오디오 “%1”을(를) 만들 수 없습니다.</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>다음 청크는 키 프레임 자르기에 실패하여 원본 복사보다 낮은 화질로 다시 인코딩되었습니다:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>이 동영상은 전체를 다시 인코딩해야 합니다(%1). 남은 시간 %2.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>이 동영상은 전체를 다시 인코딩해야 합니다(%1). 남은 시간 %2. 처음 예상(%3)보다 느리게 진행됩니다.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>이 동영상은 전체를 다시 인코딩해야 합니다(%1). 남은 시간 %2. 처음 예상(%3)보다 빠르게 진행됩니다.</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>예:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>또는</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>화자 이름</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>게스트</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>첫 번째 화자입니다.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation 번역 (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>세그먼트 (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>전사본 (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown + 썸네일</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML + 썸네일</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>화자 필터</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>프로젝트 목록 (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>프로젝트 목록 (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>읽어 보기</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>할 수
 할 수--&gt; 할 수 없</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>먼저 템플릿을 선택하세요. 내보내기 형식이 “템플릿”인데 선택된 템플릿이 없습니다.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>템플릿 “%1”은(는) 한 프로젝트의 행을 쓰며 “projects”를 순회하지 않으므로, “%2” 방식으로는 어떤 프로젝트도 쓰지 않습니다. “projects”를 순회하는 템플릿(예: “Project Array Markdown”)이나 다른 방식을 선택하세요.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>파일 %n개를 썼습니다.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>프로젝트 %n개는 전사가 없어 건너뛰었습니다: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>지워진 행 %n개는 SRT에서 뺐습니다.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>감시 폴더 %n개</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>프로젝트 그룹 %n개</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>프리셋 “%1”을(를) 삭제했습니다. 이를 쓰던 항목은 이제 기본 설정을 씁니다: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>이 행은 위 행이 끝나기 전에 시작합니다.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>행 %n개가 0:00 이전으로 옮겨져 그 자리에서 잘립니다.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>행 %n개는 길이가 없어집니다.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>행 %n개가 위 행이 끝나기 전에 시작합니다.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>그래도 행을 옮길까요? 해당 행은 표에 표시됩니다.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>이 미디어에는 소리가 없어 파형이 없습니다.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>프로젝트 “%1”에는 이 행을 재생할 미디어가 없습니다.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>%2초 분량의 음성에 대해 서비스의 전사가 %1자입니다</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>라이브 결과 %n개가 기록되지 않았습니다: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>프로젝트 %n개가 “%1”의 설정을 받았습니다.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>프로젝트 %n개가 “%1”을(를) 포함하는 다운로드 형식을 받았습니다.</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>프로젝트 %n개에는 “%1”을(를) 포함하는 형식이 없어 그대로 두었습니다: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>프로젝트 %n개가 자막 언어 “%1”을(를) 받았습니다.</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>프로젝트 %n개를 다운로드합니다.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>프로젝트 %n개는 이미 다운로드되어 건너뛰었습니다: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>다운로더가 프로젝트 %n개를 거부했습니다: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>프로젝트 %n개가 실행 대기열에서 빠졌습니다.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>키워드가 설정되지 않아 어떤 프로젝트도 바뀌지 않았습니다.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>이 미디어의 소리는 아직 디코딩되지 않아 파형이 없습니다. 소리는 미디어를 전사할 때 디코딩됩니다.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>행 %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>&quot;%1&quot;에는 텍스트가 필요하며 %2은(는) 사용할 수 없습니다.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>&quot;%1&quot;에는 0 이상의 밀리초 단위 시간이 필요하며 %2은(는) 사용할 수 없습니다.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>&quot;%1&quot;에는 숫자가 필요하며 %2은(는) 사용할 수 없습니다.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>&quot;%1&quot;에는 true 또는 false가 필요하며 %2은(는) 사용할 수 없습니다.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>&quot;%1&quot;에는 텍스트 목록이 필요하며 %2은(는) 사용할 수 없습니다.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>이 행은 시작(%2)하기 전에 끝나게(%1) 됩니다.</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>&quot;%1&quot;의 길이가 %2자가 됩니다. 여기서 한 행에는 최대 %3자까지 넣을 수 있습니다.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>객체</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>목록</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n개 행이 그대로 유지되었습니다: 스크립트가 담을 수 없는 값을 주었습니다.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>processAllRows의 문장이 기록되지 않았습니다. 해당 %n개 행은 그대로 유지됩니다.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… 로그 %n줄이 더 생략되었습니다.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>서비스의 응답을 기다리는 중… %1초</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>행이 이미 %1입니다. 번역할 다른 언어를 선택하세요.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… 외 %n개.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>번역된 프로젝트: %2개 중 %1개.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>번역되지 않은 항목과 이유:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>프로젝트 %n개를 번역하는 중…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>병합한 파일 “%1”을(를) 폴더 “%2”에 저장했습니다.</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>조각 %n개를 폴더 “%1”에 저장했습니다.</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>폴더에는 QuickCut이 이 미디어용으로 보관하는 파일도 있습니다: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>%1 색상</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>감시하지 않음</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>켜면 이 폴더를 감시합니다</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>붙여넣지 않았습니다: 텍스트가 %1자이며, 코드 편집기는 한 번에 최대 %2자까지 받습니다.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>파형</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>행 %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>행 %1의 시작 이동</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>행 %1의 끝 이동</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>색상 꺼짐: 1 MiB를 넘는 텍스트는 구문 색상 없이 표시됩니다.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 &quot;%2&quot;: 이 버전이 알지 못하는 값이 있어 제외되었습니다.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>프로젝트 &quot;%2&quot;의 %1: 이 버전이 알지 못하는 값이 있어 제외되었습니다.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>사전 항목</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>전사 실행</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>오디오 구간</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>미디어 형식</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>채팅 메시지</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>역할</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>내보내기 템플릿</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>채팅 채널</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>언어 모델 연결</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>저장된 검색</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>실행 취소 단계</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>챕터</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>텍스트 키트</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>감시 폴더</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>파일을 찾을 수 없습니다: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>캐시 폴더가 없습니다: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>폴더가 아닙니다: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>세션 폴더가 캐시 폴더 밖에 있습니다: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>잘못된 시간 범위: 끝 시간은 시작 시간보다 뒤여야 합니다</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>잘못된 시간 범위: 시작 시간과 끝 시간이 같습니다</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[취소됨]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>파일에 오디오 채널이 없습니다</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>알 수 없는 오류(반환 코드 없음)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>알 수 없는 ffmpeg 오류</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>오디오 트랙을 찾을 수 없습니다</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>오디오 버퍼를 만들 수 없습니다</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>트랙 인덱스가 범위를 벗어났습니다</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>읽기가 취소되었습니다</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>%1초 안에 파일이 응답하지 않았습니다</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>FFmpeg 라이브러리를 불러올 수 없습니다: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>미디어를 열 수 없습니다: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>오디오를 디코딩할 수 없습니다</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>오디오를 변환할 수 없습니다</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>오디오용 디코더가 없습니다</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>디코더를 열 수 없습니다</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>미디어를 읽을 수 없습니다</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>한 부분에 영상이 없습니다</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>파일을 만들 수 없습니다</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>영상을 기술할 수 없습니다</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>매개변수 세트 필터를 만들 수 없습니다</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>소리를 기술할 수 없습니다</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>챕터를 복사할 수 없습니다</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>파일을 쓸 수 없습니다</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>영상의 매개변수 세트를 넘길 수 없습니다</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>부분의 키 프레임을 찾을 수 없습니다</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>부분들의 단위가 다릅니다</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>소스에서 이동할 수 없습니다</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>소리를 읽을 수 없습니다</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>합칠 것이 없습니다</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>소리 파일을 만들 수 없습니다</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>스트림의 설명을 복사할 수 없습니다</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>소리 파일을 쓸 수 없습니다</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>소리 파일을 시작할 수 없습니다</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>소스를 읽을 수 없습니다</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>소리를 쓸 수 없습니다</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>소리 파일을 완성할 수 없습니다</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1이(가) 설치되어 있지 않습니다</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>인코더를 만들 수 없습니다</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>가장자리 부분의 파일을 만들 수 없습니다</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>인코더가 가장자리 부분의 설정을 거부했습니다</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>가장자리 부분의 스트림을 만들 수 없습니다</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>가장자리 부분의 스트림을 기술할 수 없습니다</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>가장자리 부분의 파일을 쓸 수 없습니다</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>가장자리 부분의 파일을 시작할 수 없습니다</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>가장자리 부분의 인코더가 프레임을 거부했습니다</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>가장자리 부분의 인코더가 끝에서 실패했습니다</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>가장자리 부분의 인코더가 실패했습니다</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>가장자리 부분을 쓸 수 없습니다</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>가장자리 부분의 파일을 완성할 수 없습니다</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>소스 영상용 디코더가 없습니다</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>디코더를 만들 수 없습니다</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>키 프레임으로 이동할 수 없습니다</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>소스를 디코딩할 수 없습니다</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>키 프레임을 찾을 수 없습니다</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>인코딩한 부분에 영상이 없습니다</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>스트림 ID %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>프로필 %1, 레벨 %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>인코더의 부분이 다릅니다: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>가장자리 부분이 인코딩되지 않았습니다</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg가 실패했습니다</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>장면 감지 임계값이 0에서 1 사이의 숫자가 아닙니다: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>스트림이 없습니다</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg가 시작되지 않았습니다</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>파일 이름에 줄바꿈이 있습니다</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>음성에 샘플링 레이트가 없습니다.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>음성을 리샘플링할 수 없습니다.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>읽을 내용이 없습니다: 선택한 행에 텍스트가 없습니다.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>음성 생성은 espeak-ng로 말하는데, espeak-ng가 여기서 음성 데이터를 찾지 못했습니다. espeak-ng-data 패키지를 설치하세요(예: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>없음: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>쓸 수 없음: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>16비트 PCM WAV가 아닙니다: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>파형의 레벨 파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>파형의 오디오를 읽을 수 없습니다: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>파형의 오디오가 읽을 수 있는 WAV 파일이 아닙니다: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>파형의 오디오가 잘려 있습니다: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>파형의 오디오를 분석할 수 없습니다.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>파일이 잘렸거나 손상되었습니다</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>파형 이미지를 그릴 수 없습니다.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>파형이 취소되었습니다.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg를 시작할 수 없습니다: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg가 파형용 오디오를 디코딩할 수 없습니다(코드 %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>파일 이름을 읽을 수 없습니다(올바른 UTF-8이 아님): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>다음 파일의 폴더를 열 권한이 없습니다: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>일반 파일이 아닙니다: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>파일에 접근할 수 없습니다: %1(읽기 권한 없음)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>파일이 비어 있습니다: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>미디어 파일이 아니거나 파일이 손상되었습니다: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>파일에서 오디오 트랙을 찾지 못했습니다: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>미디어가 일찍 끝납니다. %2초 중 %1초만 읽을 수 있었습니다. 파일이 손상되었거나 불완전합니다: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>파일이 제시간에 응답하지 않았습니다: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>읽기 권한이 없습니다: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>출력 폴더를 찾을 수 없습니다: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>출력 파일을 만들 수 없습니다: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>조각 %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>컷 지점 %1 (%2)</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>역할 이름</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>채팅 옵션</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>템플릿 잠그기</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>템플릿 잠금 해제</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>보낼 메시지</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>재생목록 주소</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>알 수 없음 (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>항목 &quot;%1&quot;을(를) 가진 설치된 프로그램이 없습니다.</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>파일에 트랙이 없습니다</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>트랙을 위한 메모리가 없습니다</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>파일에 미디어가 없습니다</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>AAC 인코더가 없습니다</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>PCM 인코더가 없습니다</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>메인 루프가 없습니다</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>제시간에 응답이 없습니다</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>연결이 거부되었습니다</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>사운드 서버가 접근을 거부했습니다</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>사운드 장치가 없습니다</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>메일 서버가 사용자 이름 또는 비밀번호를 거부했습니다</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>메일 서버와 보안 연결(TLS)을 맺을 수 없었습니다</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>메일 서버가 메시지를 거부했거나 서버와의 연결이 끊어졌습니다</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>전용 임시 폴더가 없습니다</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>파일이 이미 있습니다: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>사본을 제자리에 둘 수 없습니다: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>비디오 인코더 %1이(가) 없습니다</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>이미지를 위한 메모리가 없습니다</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>오디오 인코더 %1이(가) 없습니다</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>프레임의 크기를 조정할 수 없습니다</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>믹스한 파일에 사운드 트랙이 %1개 있습니다</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>믹스한 파일에 영상이 없습니다</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>믹스한 파일의 길이가 %2초가 아니라 %1초입니다</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>16비트 또는 부동소수점 WAV 파일이 아닙니다</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>알 수 없는 콘텐츠 유형: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>알 수 없는 항목 유형: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>열거형 값이 잘못되었습니다.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>함수 이름이 없습니다.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>키를 찾을 수 없음</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>값을 찾을 수 없음</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>유형 불일치</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>데이터 손상</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%2에서 %1: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>메시지</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>%1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>값</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>메시지가 %1바이트보다 큽니다.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>메시지가 %1단계보다 깊게 중첩되어 있습니다.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>메시지가 올바른 JSON이 아닙니다.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>숫자가 64비트 범위의 정수가 아닙니다.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>base64로 인코딩된 오디오 데이터가 잘못되었습니다.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>%1이(가) 필요하지만 %2이(가) 있습니다.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>키 &quot;%1&quot;에 연결된 값이 없습니다.</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>키 &quot;%1&quot;에 값이 필요하지만 null이 있습니다.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>정수</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>숫자</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>문자열</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>배열</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>불리언</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>응답이 JSON이 아닙니다 (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>응답이 목록이 아닙니다 (%1, 코드 -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>응답에 번역이 없습니다</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>응답을 읽을 수 없습니다</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>문자 할당량을 다 썼습니다 (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>응답에 &quot;translations&quot;가 없습니다 (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>응답의 번역을 읽을 수 없습니다</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>로컬 서버의 응답이 JSON이 아닙니다 (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>로컬 서버의 응답에 &quot;code&quot;가 없습니다</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>로컬 서버가 코드 %1(으)로 응답했습니다</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>로컬 서버의 응답에 번역이 없습니다</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>응답이 비어 있습니다 (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>페이지에 번역이 없습니다 (HTTP %1, 동의 페이지 또는 바뀐 레이아웃)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>모델이 아무것도 답하지 않았습니다</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>요청이 거부되었습니다 (HTTP 403, 키와 주소를 확인하세요)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>서비스가 요청을 거부했습니다</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>서비스가 요청을 거부했습니다 (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>코드 %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>엔드포인트가 http 또는 https 주소가 아닙니다 (%1, 코드 -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>키는 https를 통해서나 이 컴퓨터로만 보내집니다</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>토큰은 https를 통해서나 이 컴퓨터로만 보내집니다</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>주소를 만들 수 없습니다</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>주소가 http 또는 https 주소가 아닙니다</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>선택한 호스트 유형에 주소가 설정되지 않았습니다</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>서비스 주소를 사용할 수 없습니다</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>템플릿을 렌더링할 수 없습니다: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>응답 없음</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>서버가 빈 응답을 보냈습니다 (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>서버의 응답이 JSON이 아닙니다 (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>페이지 주소를 만들 수 없습니다</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>응답에 &quot;translatedText&quot;가 없습니다 (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>서버 주소 &quot;%1&quot;을(를) 사용할 수 없습니다</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Whisper 컨텍스트를 초기화할 수 없습니다: %1, 경로: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Whisper 전사에 필요한 메모리가 부족합니다</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Whisper 전사에 실패했습니다</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>%1 모델이 아닙니다 (잘못된 식별자)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>헤더가 잘려 있습니다</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>텐서 헤더가 잘려 있습니다</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>텐서 헤더가 범위를 벗어났습니다</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>텐서의 요소 유형을 알 수 없습니다</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>텐서의 모양이 불가능합니다</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>텐서 데이터가 잘려 있습니다</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>어휘가 잘려 있습니다</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>어휘가 범위를 벗어났습니다</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>하이퍼파라미터가 범위를 벗어났습니다</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>멜 필터가 잘려 있습니다</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>멜 필터가 범위를 벗어났습니다</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>모델 파일이 너무 작습니다 (%1바이트). 손상되었을 수 있습니다</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params가 아무것도 반환하지 않았습니다 (모델이 손상되었거나 호환되지 않을 수 있습니다)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Parakeet 모델을 불러올 수 없습니다: %1, 경로: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>멜 필터가 잘렸거나 범위를 벗어났습니다</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>창이 잘렸거나 범위를 벗어났습니다</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>길이 표가 잘려 있습니다</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>사용할 수 있는 Parakeet 모델이 아닙니다 (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>%1에 계산 백엔드가 없습니다</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>Parakeet 라이브러리가 모델을 거부했습니다</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>오디오가 너무 길어 Parakeet 한 번에 처리할 수 없습니다</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Parakeet 인식에 실패했습니다</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>모델을 불러올 수 없습니다: 이 빌드에는 whisper.cpp 엔진이 없습니다</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>모델을 불러올 수 없습니다: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>QuickCut 사전 점검 실패: 출력 파일이 없습니다: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>QuickCut 조각 파일이 없습니다: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>16비트 PCM WAV 파일이 아닙니다: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>오디오 구간 내보내기에 실패했습니다 (상태=4, 메시지=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>AVAssetExportSession을 만들 수 없습니다.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>%1을(를) 쓸 수 없습니다</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>오디오 구간 내보내기는 끝났지만 출력 파일이 없습니다: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>%1을(를) 삭제할 수 없습니다</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Word 문서를 만들 수 없습니다: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>압축 파일을 다시 읽을 수 없습니다</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>미디어 파일에 접근할 수 없습니다.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>PDF 문서를 만들 수 없습니다.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON이 %1단계보다 깊게 중첩되어 있습니다</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1은(는) 정수여야 합니다</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1은(는) 0 이상의 정수여야 합니다</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1은(는) 유한한 수가 아닙니다</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>검색 패턴이 비어 있습니다</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>검색 패턴이 %1자보다 깁니다</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>위치 %1의 검색 패턴이 잘못되었습니다: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>검색 패턴을 맞추는 데 시간이 너무 오래 걸립니다</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>서비스가 데이터 없는 응답을 보냈습니다.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>서비스가 HTTP 상태 %1(으)로 응답했습니다.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>서비스가 HTTP 상태 %1(으)로 응답했습니다: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>스트리밍 응답의 일부가 UTF-8 텍스트가 아니어서 버렸습니다.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>응답을 읽을 수 없습니다: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>응답을 읽을 수 없습니다: &quot;%2&quot;에서 %1.</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>요청을 작성할 수 없습니다: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>응답 오류(상태 %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>디코딩 오류(상태 %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>요청 오류: &quot;%1&quot;에 서버 주소가 없습니다</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>요청 오류: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>%1의 폴더를 만들 수 없습니다</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>%1을(를) 제거할 수 없습니다</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>업데이트 피드 주소가 없습니다</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>피드에 릴리스가 없습니다</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>메일이 취소되었습니다</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>메일 클라이언트를 시작할 수 없습니다</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>첨부 파일 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>실시간 서비스 주소가 올바른 주소가 아닙니다.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>키가 암호화되지 않은 채 전송되지 않도록 실시간 서비스 주소는 wss://를 사용해야 합니다(ws://는 이 컴퓨터로만).</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>프로젝트 폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>http나 https가 아닌 주소로의 리디렉션을 거부했습니다</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>실행이 취소되었습니다</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>실행이 중지되었습니다</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>스크립트가 중지되었습니다: %1초보다 오래 실행되었습니다</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>스크립트가 중지되었습니다: 메모리가 부족했습니다(%1MB 초과)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>스크립트가 중지되었습니다: 실행이 취소되었습니다</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>클립보드 쓰기 거부됨: 한 번의 실행에서 %1회 초과 쓰기</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>파일 저장 거부됨: 한 번의 실행에서 저장 창 %1개 초과</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>응답이 UTF-8 텍스트가 아닙니다</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>헤더 이름은 토큰이어야 하고 값은 줄을 바꿀 수 없습니다. 저장되지 않았습니다</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>요청에 사용할 네트워크가 없습니다</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>요청은 그것을 보내는 스레드에서 기다릴 수 없습니다</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>%1번째 줄, %2번째 열</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>%1번째 줄</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1에는 행 배열을 넘겨야 합니다</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st에는 행 또는 null을 넘겨야 합니다</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>너비 &quot;*&quot;는 지원되지 않습니다</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>정밀도 &quot;*&quot;는 지원되지 않습니다</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>%1을(를) 넘는 너비는 지원되지 않습니다</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>%1을(를) 넘는 정밀도는 지원되지 않습니다</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>서식이 변환 지정 도중에 끝납니다</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>변환 지정 &quot;%1&quot;은(는) 지원되지 않습니다</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>서식에는 변환 지정을 최대 %1개까지 넣을 수 있습니다</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: 최대 %2자</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>잘못된 서식 &quot;%1&quot;: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>따옴표로 묶지 않은 필드 안의 큰따옴표는 두 번 써야 합니다.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>따옴표로 묶은 필드에 닫는 큰따옴표가 없습니다.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>따옴표로 묶은 필드 뒤에는 구분 기호나 줄 바꿈이 와야 합니다.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>%1행: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>모델을 사용할 수 없습니다</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon에서 동영상을 재생하는 중입니다</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>Deepgram 프로젝트 ID가 아닙니다: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>%1의 음성 모델을 불러올 수 없습니다</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>인식 문법을 읽을 수 없습니다</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>음성 디코더를 시작할 수 없습니다</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>음성 디코더가 소리를 읽을 수 없습니다</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>인식기에는 16kHz 모노 오디오가 필요합니다: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>Deepgram 전사 오류의 대부분은 언어와 모델이 맞지 않아서 생깁니다. %1을(를) 방문하세요</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>모델 테스트가 취소되었습니다.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>사용자가 취소했습니다</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>거부되었습니다(코드 %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>%1초 안에 응답이 없습니다</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>응답이 하나의 JSON 객체가 아닙니다</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>응답이 JSON 객체가 아닙니다</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>응답에 메시지가 없습니다</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>응답 메시지에 내용이 없습니다</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>모든 행에서 군말(&quot;um&quot;, &quot;uh&quot; 등)을 제거합니다. 군말만 있던 행은 조용히 비우지
않고 수정이 필요한 행으로 표시합니다.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>행을 문장으로 병합합니다. 각 행의 텍스트를 &quot;.&quot;, &quot;?&quot;, &quot;!&quot; 뒤에서 나누고, 각
문장을 원래 행의 시간을 이어받은 별도의 행으로 만듭니다.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>화자 이름이 있는 모든 행의 화자 이름을 대문자로 바꿉니다.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>모든 프로세서보다 먼저 평가되는 공통 라이브러리입니다. 도우미 함수는 런타임의
브리지(console.log, qnLib, _http)와 lodash만 사용합니다.
공유하는 것은 모두 var 또는 function으로 선언하여 프로세서에서 볼 수 있게
합니다.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>모든 인수를 한 줄로 로그에 기록합니다. 객체는 toString()으로 나타냅니다.</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>텍스트를 클립보드에 넣습니다.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>제안된 파일 이름으로 텍스트를 저장하도록 권합니다.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>전사본에서 의미가 없는 단어입니다. 대소문자와 관계없이 단어 전체가 일치할 때만 찾습니다.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>군말(과 그 뒤의 쉼표)을 빼고 공백을 정리한 텍스트입니다.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>첫 글자를 대문자로 바꾼 텍스트입니다.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>행 번호를 텍스트 앞에 붙입니다: &quot;1. 안녕하세요&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>소리만 설명하는 행을 삭제합니다: &quot;[음악]&quot;, &quot;(박수)&quot;, &quot;♪ ... ♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>긴 행을 줄 바꿈합니다. maxLength 글자보다 긴 행은 그 길이 앞의 마지막 공백에서
나누고, 나머지는 두 번째 줄로 보냅니다.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>행을 문장으로 병합합니다. 각 행의 텍스트를 아래의 문장 끝 기호에서 나누고, 각 문장을
원래 행의 시간을 이어받은 별도의 행으로 만듭니다.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>단어나 기호를 모두 바꿉니다. 각 쌍은 찾을 내용과 대신 넣을 내용입니다.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>행 첫머리의 군말을 제거합니다(&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>모든 행을 대문자로 시작합니다.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>각 행의 텍스트를 한 줄에 하나씩 클립보드에 복사합니다.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>널리 쓰이는 chat-completions 형식을 지원하는 다른 언어 모델 서비스로 각
행을 번역합니다. 먼저 주소, 모델, 키를 사용하는 서비스의 값으로 바꾸세요. 아래 값은
자리 표시자이며 어떤 서비스에도 연결되지 않습니다.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>질문하는 행을 표시하여 표에서 눈에 띄게 합니다.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>행을 시간과 함께 텍스트 파일로 저장합니다. 저장 위치는 저장 패널에서 묻습니다.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>여러 문장이 있는 행을 문장마다 하나의 행으로 나눕니다. 행의 시간은 문장 길이에 따라
나눕니다.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Premiere Pro용 시퀀스(Final Cut Pro 7 교환 XML): 행마다 텍스트 클립 하나를 비디오 트랙 하나에,
프로젝트의 프레임 레이트(없으면 25)로 놓습니다. 시간은 프레임 수이며, 23.98, 29.97, 59.94는
ntsc TRUE인 timebase 24, 30, 60입니다.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Media Composer의 SubCap 효과용 자막 파일(Avid DS 형식), 초당 25프레임. 타임코드는
00:00:00:00부터 셉니다. 10:00:00:00에 시작하는 시퀀스라면 start를 900000(25fps에서의 프레임 수)으로,
01:00:00:00이라면 90000으로 설정하세요.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Media Composer의 Markers 창용 마커(Import Markers): 행마다 마커 하나를 트랙 V1에, 시퀀스
시작부터 센 행의 첫 프레임에 행 길이만큼 놓고, 화자를 마커의 사용자로, 텍스트를 주석으로 씁니다.
프레임은 프로젝트의 프레임 레이트로 셉니다(없으면 25, 23.98, 29.97, 59.94는 타임코드 1초에
24, 30, 60).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>CSV 하나에 여러 프로젝트: &quot;projects&quot;에는 함께 내보내는 프로젝트가 모두 들어 있습니다(프로젝트
하나만 내보내면 하나). 행마다 한 줄, 프로젝트 이름이 먼저 옵니다.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Markdown 텍스트 하나에 여러 프로젝트: &quot;projects&quot;에는 함께 내보내는 프로젝트가 모두 들어
있습니다(프로젝트 하나만 내보내면 하나). 각각 자기 행을 가집니다.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>번역이 있는 Advanced SubStation Alpha: 이벤트마다 행의 텍스트와, 그 아래에 더 작은 Translation
스타일로 번역을 보여 줍니다. 스크립트 크기는 비디오 크기입니다(프로젝트에 없으면 1920 × 1080).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: 스크립트 크기는 비디오 크기(프로젝트에 없으면 1920 × 1080)이고,
화자는 Name 필드에 들어가며, 줄바꿈은 \N이 되고 행의 기울임꼴, 굵게, 글꼴 색은 ASS 재정의가
됩니다.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>Flame과 Smoke용 자막 XML: 행마다 제목 하나를 프로젝트의 프레임 레이트(없으면 25, 23.98, 29.97,
59.94는 타임코드 1초에 24, 30, 60프레임, non-drop-frame)로, 타임코드는 00:00:00:00부터.
행 안의 줄바꿈은 &amp;#13;로 씁니다.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>각 행을 curl로 웹 서비스에 보내는 셸 스크립트로, curl이 URL 인코딩하는 폼으로 보냅니다. 텍스트는
모두 작은따옴표 안에 있고 그 안의 아포스트로피는 &apos;\&apos;&apos;로 써서, 셸이 텍스트를 그대로 읽습니다.
URL을 서비스 주소로 바꾸세요.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile(웹 플레이어가 읽는 시간 지정 텍스트 형식). 시간은
시:분:초.밀리초 형식의 미디어 시간이며, 행의 기울임꼴, 굵게, 밑줄, 취소선은 span(ttml 필터)입니다.
xml:lang을 언어로 설정하세요.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>DaVinci Resolve용 타임라인 마커(Import &gt; Timeline Markers from EDL): 행마다 행 길이만큼의 마커
하나를 화자와 텍스트로 이름 붙여 놓습니다. 타임코드는 프로젝트의 프레임 레이트(없으면 25, 23.98,
29.97, 59.94는 초당 24, 30, 60프레임, non-drop-frame)이고 새 타임라인의 시작인 01:00:00:00에서
시작합니다. 00:00:00:00에 시작하는 타임라인이라면 startHours를 0으로 설정하세요.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>화자 필터: 화자 한 명의 행을 뺀 SRT. 그 화자의 이름을 != 뒤의 따옴표 안에 넣으세요. 화자를 더
빼려면 이름마다 &quot;and st.speaker != ...&quot;를 덧붙입니다. 남은 행은 1부터 번호가 매겨집니다.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>초당 23.98프레임의 Final Cut Pro (24000/1001). 모든 시간은 정수 개의 프레임이며 프레임 × 1001/24000s로
씁니다. 타이틀의 텍스트는 행의 텍스트입니다(예제 메뉴의 번역 형식은 이를 번역으로, 또는 텍스트와
번역으로 바꿉니다).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>초당 24프레임의 Final Cut Pro. 모든 시간은 정수 개의 프레임이며 프레임 × 1/24s로
씁니다. 타이틀의 텍스트는 행의 텍스트입니다(예제 메뉴의 번역 형식은 이를 번역으로, 또는 텍스트와
번역으로 바꿉니다).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>초당 25프레임의 Final Cut Pro. 모든 시간은 정수 개의 프레임이며 프레임 × 1/25s로
씁니다. 타이틀의 텍스트는 행의 텍스트입니다(예제 메뉴의 번역 형식은 이를 번역으로, 또는 텍스트와
번역으로 바꿉니다).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>초당 29.97프레임의 Final Cut Pro (30000/1001), non-drop-frame 타임코드. 모든 시간은 정수 개의 프레임이며 프레임 × 1001/30000s로
씁니다. 타이틀의 텍스트는 행의 텍스트입니다(예제 메뉴의 번역 형식은 이를 번역으로, 또는 텍스트와
번역으로 바꿉니다).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>초당 30프레임의 Final Cut Pro. 모든 시간은 정수 개의 프레임이며 프레임 × 1/30s로
씁니다. 타이틀의 텍스트는 행의 텍스트입니다(예제 메뉴의 번역 형식은 이를 번역으로, 또는 텍스트와
번역으로 바꿉니다).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>초당 50프레임의 Final Cut Pro. 모든 시간은 정수 개의 프레임이며 프레임 × 1/50s로
씁니다. 타이틀의 텍스트는 행의 텍스트입니다(예제 메뉴의 번역 형식은 이를 번역으로, 또는 텍스트와
번역으로 바꿉니다).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>초당 59.94프레임의 Final Cut Pro (60000/1001), non-drop-frame 타임코드. 모든 시간은 정수 개의 프레임이며 프레임 × 1001/60000s로
씁니다. 타이틀의 텍스트는 행의 텍스트입니다(예제 메뉴의 번역 형식은 이를 번역으로, 또는 텍스트와
번역으로 바꿉니다).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>초당 60프레임의 Final Cut Pro. 모든 시간은 정수 개의 프레임이며 프레임 × 1/60s로
씁니다. 타이틀의 텍스트는 행의 텍스트입니다(예제 메뉴의 번역 형식은 이를 번역으로, 또는 텍스트와
번역으로 바꿉니다).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. 시간은 프로젝트의 프레임 레이트로 된 SMPTE 타임코드(시:분:초:프레임)이며,
없으면 25입니다. 23.98, 29.97, 59.94는 1000/1001 배수와 함께 24, 30, 60으로 씁니다. 행의
기울임꼴, 굵게, 밑줄, 취소선은 span(ttml 필터)입니다. xml:lang을 자막의 언어로 설정하세요.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: 프로젝트와 행마다 객체 하나, 시간은 밀리초와 텍스트로. 텍스트는 esc로 JSON 문자열용
이스케이프를 하는데, esc가 이스케이프한 아포스트로피는 JSON에 필요 없으므로 뒤의 replace가
아포스트로피를 그대로 되돌려 씁니다.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>가사: 행마다 시작 위치에 한 줄, [분:초.백분의 일초]. 분은 1시간을 넘어도 계속 셉니다.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>행을 표로 담은 Markdown. 텍스트의 세로 막대는 이스케이프하고 줄바꿈은 &lt;br&gt;이 됩니다.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: 트랜잭션 하나 안에 테이블 하나와 행마다 INSERT 하나. 텍스트는 표준 SQL 문자열 리터럴로
인용하고 아포스트로피는 모두 두 번 씁니다(SQLite, PostgreSQL). NO_BACKSLASH_ESCAPES가 없는
MySQL이라면 각 |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; 앞에 |replace:&quot;\&quot;,&quot;\\&quot;를 넣어 백슬래시가 백슬래시로
남게 하세요.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>문단으로 나눈 전사본: 화자가 바뀌는 곳에서 화자와 시간을 머리로 한 새 문단을 시작하고, 같은
화자의 행은 한 문단에 이어집니다.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. 시간은 시:분:초.밀리초 형식의 미디어 시간입니다. 행에 번역이
있으면 두 번째 줄이 되며, 행의 기울임꼴, 굵게, 밑줄, 취소선은 span(ttml 필터)입니다. xml:lang을
언어로 설정하세요.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>최신 행부터: 실시간 전사본을 위에서부터 읽습니다.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>각 행과 그 시간, 다음 줄에 그 번역.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>답변을 기다리는 동안 텍스트가 변경되어 변경한 내용이 그대로 유지됩니다.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>저장되지 않음: %1. 텍스트는 여기에 남아 있으며 저장할 수 있게 되는 즉시 저장됩니다.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>내장된 “%1”(으)로 복원</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>내장된 텍스트로 복원하면 편집기의 텍스트가 바뀝니다.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>아무것도 붙여넣지 않았습니다: 줄이 %1자가 되지만 이 상자는 최대 %2자의 줄만 받습니다. 텍스트는 클립보드에 그대로 있습니다.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>아무것도 붙여넣지 않았습니다: 클립보드의 %1자로 줄이 %2자가 되지만 이 상자는 최대 %3자의 줄만 받습니다. 텍스트는 클립보드에 그대로 있습니다.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>아무것도 붙여넣지 않았습니다: 선택한 %1자로 줄이 %2자가 되지만 이 상자는 최대 %3자의 줄만 받습니다. 선택은 원래 자리에 그대로 있습니다.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>아무것도 놓지 않았습니다: 줄이 %1자가 되지만 이 상자는 최대 %2자의 줄만 받습니다.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>녹음 중에 녹음 파일의 이름이 %1(으)로 바뀌었습니다. 녹음은 그 파일에 이어졌으며 새 이름으로 목록에 표시됩니다.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>녹음 중에 녹음 파일이 휴지통으로 옮겨졌습니다. 휴지통에서 꺼냈으며 녹음한 내용은 모두 %1에 있습니다.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>녹음 중에 녹음 파일이 삭제되었습니다. 녹음한 내용은 모두 %1에 되돌려 놓았습니다.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>녹음 중에 녹음 파일이 삭제되었고 녹음한 내용을 되돌려 놓지 못했습니다: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>녹음 중에 녹음 파일이 프로그램 밖에서 비워지거나 잘려 더 이상 재생할 수 있는 부분이 없습니다. 파일을 보관하지 않았습니다.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>녹음 중에 녹음 파일 %1이(가) 프로그램 밖에서 비워지거나 잘렸습니다. 그 전에 기록된 부분은 사라졌고 나머지 중 재생할 수 있는 부분은 보관했습니다.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>파일 %1이(가) 프로그램 밖에서 비워지거나 잘렸습니다. %3 중 %2만 남아 있어 재생, 변환, 병합하지 않습니다.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>%1(으)로 추출 중이던 오디오가 프로그램 밖에서 비워지거나 잘려 보관하지 않았습니다.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>차례가 오기 전에 중지되었습니다.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>번역 중에 중지되었습니다.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>일괄 번역이 중지되었습니다</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>모든 프로젝트가 번역되었습니다</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>번역된 프로젝트가 없습니다</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>일부 프로젝트가 번역되지 않았습니다</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>번역됨:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1이(가) 비게 됩니다: 행은 빈 텍스트가 아니라 삭제 표시로 삭제됩니다.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow가 %1을(를) 반환했습니다. 이는 행, 행 목록 또는 없음이 아닙니다.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>processRow가 반환한 목록의 항목 %1은(는) 행이 아니라 %2입니다: 목록은 제외되었습니다.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(이 줄은 모두 %1자였습니다)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>처음 %1개 행이 모두 실패하여 더 이상 행을 보내지 않았습니다.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>서비스가 응답하기 전에 중지되었습니다.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>서비스가 표시할 내용이 없는 응답을 %n개 보냈습니다.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>일괄 다운로드</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>프로젝트 삭제</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>프로젝트 초기화</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>프로젝트를 그룹으로 이동</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>다시 시작</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>프로그램이 종료되면서 %1이(가) 중단되었습니다: 프로젝트 %3개 중 %2개가 완료되었습니다.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>완료되지 않음: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>그룹 “%1”(으)로 옮겼습니다.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>이 행의 소리를 재생할 수 없습니다: 오디오 파일을 읽을 수 없습니다.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>이 행의 소리를 재생할 수 없습니다: 이 컴퓨터에서 작동하는 소리 출력이 없습니다.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>시간 이동으로 이 행이 0:00 앞으로 옮겨져 그 지점에서 잘렸습니다.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>선택한 다른 프로젝트의 설정을 “%1”의 설정으로 바꿀까요?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>미디어의 데이터가 손상되었거나 읽을 수 없는 형식입니다</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>미디어가 예상보다 일찍 끝납니다</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>설치된 FFmpeg가 이 형식이나 코덱을 처리할 수 없습니다</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>미디어에 해당 트랙이 없습니다</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>서버가 미디어를 거부했거나 보낼 수 없었습니다</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg가 오류로 중단되었습니다. 원래 메시지는 프로그램 로그에 있습니다</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>표시할 언어</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>녹음할 사운드 서버가 없습니다</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>대기 중이며 아직 준비되지 않았습니다(%1): %2. 공간이 생기면 바로 준비됩니다.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>이 폴더는 이미 감시 중입니다: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>이 폴더는 이미 감시 중인 폴더 안에 있습니다: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>이 폴더에는 이미 감시 중인 폴더가 들어 있습니다: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>감시 폴더 %1이(가) 없어졌습니다. 돌아오는 즉시 다시 감시합니다.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>감시 폴더 %1이(가) 돌아와 다시 감시합니다.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>미디어 %1이(가) 오디오를 추출한 뒤 바뀌었습니다. 오디오를 다시 추출합니다.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>%1에서 추출한 오디오가 없거나 손상되었습니다. 미디어에서 다시 추출합니다.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>이미 프로젝트가 있어 다시 추가하지 않았습니다: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>감시 폴더에서 이름이 바뀌었으며 프로젝트가 따라갑니다: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>실행 대기 중이 아니어서 시작하지 않았습니다(%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>입력한 내용이 아직 저장되지 않았습니다</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>저장되지 않음: %1. 버리지 않으면 대기하다가 가능해지는 즉시 저장됩니다.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>저장되지 않음: %1. 지금 종료하면 버려집니다. 대기시키면 가능해지는 즉시 저장됩니다.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>대기시키기</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>버리고 종료</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon이 다음 파일을 읽을 수 없어 각 파일을 그대로 옆에 새 이름으로 보관했습니다:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (옮길 수 없어 그대로 두었습니다)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon이 기본 설정으로 시작합니다. 프로젝트는 그대로 유지됩니다.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Quillon 설정 파일을 찾을 수 없어 Quillon이 기본 설정으로 시작합니다. 프로젝트는 그대로 유지됩니다: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>이 설정은 마지막으로 더 새로운 버전의 Quillon(빌드 %1, 이 버전은 빌드 %2)에서 사용되었으며, 이 버전은 그 데이터를 제대로 읽지 못할 수 있습니다. 아무것도 변경하지 않았습니다. 새 버전을 다시 실행하거나 설정 파일을 다른 곳으로 옮기세요: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Quillon 설정을 %1에 저장할 수 없으므로, 지금 바꾼 설정은 Quillon을 종료할 때까지만 유지됩니다.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>일부 행은 읽는 데 그 시간보다 오래 걸려, 그 뒤의 음성이 해당 행보다 최대 %1초 늦게 시작됩니다.</translation>
    </message>
</context>
</TS>
