<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>다운로드 형식을 선택하세요</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>올바른 URL을 입력하세요</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>클릭하여 다운로드 폴더 변경</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>다운로드 재개</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>다운로더 로그</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>다운로더는 인기 도구 yt-dlp를 통합하여 온라인 비디오와 오디오를 다운로드하고, 다른 미디어 파일처럼 전사합니다.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>다운로더 가이드</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>쿠키는 쿠키 파일로 설정할 것을 권장합니다. 브라우저가 실행 중이면 브라우저 쿠키를 읽지 못할 수 있고 키링 비밀번호를 물을 수 있습니다.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>다운로드할 비디오 URL을 입력하세요</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>URL 다운로드 형식 일괄 선택</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>쿠키로 로그인 정보를 제공하지 않으면 일부 사이트에서 다운로드를 거부하거나 더 적은 형식을 제공할 수 있습니다.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp가 설치되지 않음</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>다운로드 작업이 이미 시작되었습니다</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube는 열린 브라우저 탭의 계정 쿠키를 자주 교체합니다. 비공개 창에서 쿠키를 내보낸 뒤 그 창을 닫으세요.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>이 동작은 현재 프로젝트의 저장 위치만 바꿉니다.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>주로 쿠키 전송 여부를 확인하기 위해 HTTP 통신 디버그 정보를 표시합니다. 쿠키와 인증 값은 가려집니다.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>yt-dlp 디버그 정보 가져오기</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>대부분의 비디오에서 전체 버전은 비디오와 오디오를 합치기 위해 FFmpeg가 필요합니다. 시스템 패키지 관리자로 ffmpeg 패키지를 설치하세요.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>FFmpeg + deno 다운로드(94MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>FFmpeg 다시 다운로드</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>환경 확인</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg가 설치되지 않았습니다. 설치하면 비디오와 오디오 합치기, MP4 변환 같은 고급 형식을 쓸 수 있습니다.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>디버그 도구로 이 링크를 테스트하여 문제를 파악하세요.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>ffmpeg, ffprobe, deno 실행 파일은 같은 폴더에 있어야 하며, yt-dlp에 그 폴더가 전달됩니다. deno는 선택 사항입니다.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>파일이 이미 있는 것 같습니다</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>사용 가능한 형식</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>MP4로 변환</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>하위 폴더</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>기본 위치 변경</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>지금 라이브</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>이 콘텐츠는 현재 라이브 중이라 다운로드할 수 없습니다.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>업데이트 자동 확인</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>앱을 실행할 때마다 사용 가능한 업데이트를 확인합니다.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>저장 폴더를 사용할 수 없습니다</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>재생목록 주소는 아직 추가할 수 없습니다. 대신 각 비디오의 주소를 추가하세요</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>다운로드를 취소했습니다</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>동영상 정보를 읽을 수 없습니다: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>다운로드할 도구 팩이 없습니다. 시스템의 패키지 관리자로 ffmpeg(ffprobe 포함)를 설치하세요. 예: &quot;sudo apt install ffmpeg&quot;.</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>잘못된 URL</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>작업을 완료할 수 없습니다. (HTMLParsingError 오류 -1)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>키 &quot;%1&quot;이(가) 없습니다%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>&quot;%1&quot;의 값%2이(가) %3이(가) 아닙니다</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>값%1이(가) 목록이 아닙니다</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>항목%1이(가) 객체가 아닙니다</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>&quot;formats&quot;의 항목이 객체가 아닙니다</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>출력이 JSON이 아닙니다 (위치 %2에서 %1)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>출력이 JSON 객체가 아닙니다</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> (&quot;%1&quot;.&quot;%2&quot; 안)</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> (어떤 형식)</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> (형식 %1)</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>목록</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>&quot;chapters&quot;의 항목이 객체가 아닙니다</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>yt-dlp를 찾을 수 없습니다</translation>
    </message>
</context>
</TS>
