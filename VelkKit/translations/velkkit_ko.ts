<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>읽기</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>별점 5개 리뷰를 남겨 주시면 정말 감사하겠습니다!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>확실한가요?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>언어 변경은 다시 시작한 뒤 적용됩니다.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Discord에서 신고</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>메일 지원</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>앱 로그</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>AI 모델</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>AI 모델</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>항상 위에</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>라이트/다크 테마</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>표시 언어</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>자르기</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>이모지</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>이모지 및 기호</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>전체 화면 시작</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>라이트/다크 테마 전환</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>주 서버(미국)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>백업(싱가포르)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>백업(도쿄)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>중지하는 중...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>다음 위치의 파일에 접근할 수 없습니다:</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>프롬프트</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>테두리</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>API 키</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>파일에 접근할 수 없습니다</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>메모</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>업데이트 확인...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>확인 중...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>파일 관리자에서 폴더 열기</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>지금 설정</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>쿠키</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>삭제할까요?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>파일 내용을 읽을 수 없습니다</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>클립보드에 복사됨</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>책갈피</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>팁</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>키트</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>알려진 문제</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>추가</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>항상 위에</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>실험적</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>구성</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>템플릿</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>테스트 성공</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>테스트 실패</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>우선순위</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>체크됨</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>다시 그리기</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>이유</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>파일 선택</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>미설정</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>엔진</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>주 서버에서 다운로드</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>미러 서버에서 다운로드</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>자동화</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>받는 사람</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>보내는 사람</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message id="sysTiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="sysSmall">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="sysMedium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="sysLarge">
        <source>Large</source>
        <translation>대형</translation>
    </message>
    <message id="sysReportOnGithub">
        <source>Report on GitHub</source>
        <translation>GitHub에서 신고</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>주 다운로드 서버</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>미러 다운로드 서버</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>스레드</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>개인정보</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>캐시</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>캐시 폴더 설정 계속하기</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>활성화됨</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>컨텍스트 메뉴</translation>
    </message>
    <message id="sysEnter">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="sysBackspace">
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message id="sysProject">
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>프로젝트</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>대기열</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>사용 설명서</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>받는 사람 메일</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>내용</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>스타일</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>개인정보 설정</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>분석 사용</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>충돌 보고 사용</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>로컬 로그 사용</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>앱 평가하기</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>방식</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>메시지 없음</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>클릭하여 자세히 보기</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>개발자 키트</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>파일 권한</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>폴더 권한</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>배경색</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>사용자 지정 색상</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>사용자 지정 스타일</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>글꼴 색상</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>태그</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>예시</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>파싱</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>빈 값</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>문제 신고</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>크기</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>내장</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>지우기</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>키워드</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>감시</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>원문</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>대상</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>둘 다</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>텍스트를 표시할 공간이 부족합니다. 줄여 주세요</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>다시 시도하는 중...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>컨텍스트</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>짧게</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>전체</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>올바른 JSON 파일이 아닙니다</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>규칙</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>음성</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>목소리</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>샌드박스</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>중단</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>음량</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>저장 중...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>일괄 내보내기</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>데모 추가</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>사전</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>항목</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>더 새로운 시스템이 필요합니다</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>더 새로운 시스템이 필요합니다</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>더 새로운 시스템이 필요합니다</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>더 새로운 시스템이 필요합니다</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>더 새로운 시스템이 필요합니다</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>더 새로운 시스템이 필요합니다</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>기본 URL</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>API 버전</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>배포</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>어시스턴트</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>분석 중...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>분석</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>즉시</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>스크립트</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>표</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>예제</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>문제 해결</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>기기 제품군</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>OS 버전</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>파일 형식</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>반전</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>연결 목록</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>비어 있음</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>팝업</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>사이드바</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>응답</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>원래 값</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>멀티스레딩</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>조각 크기</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>보류 중</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>답변됨</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>계획됨</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>차단됨</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>문제 해결 가이드</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>새 메시지가 있습니다</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>지원되지 않음</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>변수</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>새 버전</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>방법</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>맞춤법</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>맞춤법 검사</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>입력하는 동안 맞춤법 검사</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>메인 창 표시</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>밝은 색 구성표</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>항목</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>폴더 &quot;%1&quot;을(를) 열 수 없습니다: 응답한 파일 관리자가 없습니다.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: 이 데스크톱에서 열어 주는 것이 없습니다.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>탐색</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>사이드바 전환</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>기타 숨기기</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>모두 표시</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>시간</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>도구 모음</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>네트워크를 사용할 수 없습니다</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>길게</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>전역</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>간략</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Markdown 복사</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown 복사됨</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>보관</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>보조</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>가독성</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>데모</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>루트</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>찾음</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>속성</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>마지막</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>기간</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>보라</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>분홍</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>남색</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>청록</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>시안</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>민트</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>유효성 검사</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>개인정보 보호 및 보안</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>분석</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>충돌 보고</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>로컬 로그</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>관리</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>생성됨</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>캐시 사용</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>중복 기록</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>크기 조정</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>여백</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>간격</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>열</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>세그먼트</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>세그먼트</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>사용 중단됨</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>울트라</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>조각</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>검토</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>작업</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>초안</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>파일 관리자</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>앱이 아직 식별자를 설정하지 않아 이 페이지를 찾을 수 없습니다.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>사용자님께,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>앱이 마음에 드신다면 리뷰를 남겨 주시겠어요? 큰 도움이 됩니다.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>새 버전이 있습니다.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>아프리칸스어</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>아르메니아어</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>아제르바이잔어</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>벨라루스어</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>벵골어</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>보스니아어</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>불가리아어</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>광둥어</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>카탈루냐어</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>중국어(번체)</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>크로아티아어</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>체코어</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>덴마크어</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>에스토니아어</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>핀란드어</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>갈리시아어</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>그리스어</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>히브리어</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>힌디어</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>헝가리어</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>아이슬란드어</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>인도네시아어</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>칸나다어</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>카자흐어</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>라트비아어</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>리투아니아어</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>마케도니아어</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>말레이어</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>말라얄람어</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>마오리어</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>마라티어</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>다국어</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>네팔어</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>노르웨이어</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>페르시아어</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>루마니아어</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>세르비아어</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>슬로바키아어</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>슬로베니아어</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>스와힐리어</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>타밀어</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>태국어</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>튀르키예어</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>우크라이나어</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>베트남어</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>암하라어</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>아삼어</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>바시키르어</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>페로어</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>조지아어</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>구자라트어</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>하우사어</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>하와이어</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>자와어</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>크메르어</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>라오어</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>링갈라어</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>룩셈부르크어</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>말라가시어</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>몰타어</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>미얀마어</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>뉘노르스크</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>오크어</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>파슈토어</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>펀자브어</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>산스크리트어</translation>
    </message>
    <message id="sysLang_Shona">
        <source>Shona</source>
        <translation>쇼나어</translation>
    </message>
    <message id="sysLang_Sindhi">
        <source>Sindhi</source>
        <translation>신디어</translation>
    </message>
    <message id="sysLang_Sinhala">
        <source>Sinhala</source>
        <translation>싱할라어</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>소말리어</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>순다어</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>타갈로그어</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>타지크어</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>타타르어</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>텔루구어</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>티베트어</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>투르크멘어</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>우르두어</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>우즈베크어</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>웨일스어</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>이디시어</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>방금</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1분 전</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1시간 전</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran 앱</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>둘러보기</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>제작자에게 인사하기</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>사용자 여러분께</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>이곳의 모든 앱은 같은 작은 팀이 여러분의 시간과 개인정보를 똑같이 소중히 여기며 만들었습니다.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>받기</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>응답이 %1MB보다 커서 읽지 않았습니다</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>서버가 요청을 다른 주소(%1)로 넘겼지만 따르지 않았습니다</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>응답이 모두 오기 전에 연결이 끊겼습니다(HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>디스크 또는 폴더가 읽기 전용입니다</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>그곳에 쓸 권한이 없습니다</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>폴더 또는 파일이 없습니다</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>이 이름의 폴더가 있습니다</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>이름이 너무 깁니다</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>&quot;%1&quot; 파일이 없어서 열 수 없습니다.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>파일을 쓸 수 없습니다: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>&quot;%1&quot; 파일을 저장할 수 없습니다: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>&quot;%1&quot; 파일을 열 수 없습니다: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>&quot;%1&quot; 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>업데이트 피드의 응답이 예상한 형식이 아닙니다.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>프로그램 정보나 업데이트 피드 주소가 없습니다.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>파일 날짜를 설정할 수 없습니다: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>같은 이름의 파일 또는 폴더가 이미 있습니다</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>파일 또는 장치를 사용 중입니다</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>디스크를 읽거나 쓸 수 없었습니다</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>파일이 디스크에 비해 너무 큽니다</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>시스템이 오류를 보고했습니다(%1)</translation>
    </message>
</context>
</TS>
