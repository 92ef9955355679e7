<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Hãy chọn định dạng tải xuống</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Hãy nhập URL hợp lệ</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Nhấp để đổi thư mục tải xuống</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Tiếp tục tải xuống</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Nhật ký trình tải xuống</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>Trình tải xuống tích hợp công cụ yt-dlp phổ biến để tải video và âm thanh trực tuyến, rồi phiên âm chúng như mọi tệp phương tiện khác.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Hướng dẫn trình tải xuống</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Nên đặt cookie bằng tệp cookie, vì việc đọc cookie của trình duyệt có thể thất bại khi trình duyệt đang chạy và có thể hỏi mật khẩu chuỗi khóa.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Hãy cung cấp URL video bạn muốn tải</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Chọn hàng loạt định dạng tải xuống cho URL</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Khi không cung cấp thông tin đăng nhập qua cookie, một số trang có thể từ chối tải xuống hoặc cung cấp ít định dạng hơn.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>Chưa cài yt-dlp</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Tác vụ tải xuống đã bắt đầu</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube thường xuyên xoay vòng cookie tài khoản trên các thẻ trình duyệt đang mở: hãy xuất cookie từ cửa sổ ẩn danh rồi đóng cửa sổ đó.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Thao tác này chỉ thay đổi vị trí lưu của dự án hiện tại.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Hiển thị thông tin gỡ lỗi tương tác HTTP, chủ yếu để kiểm tra cookie có được gửi không. Giá trị cookie và xác thực được ẩn.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Lấy thông tin gỡ lỗi yt-dlp</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Với hầu hết video, bản đầy đủ cần FFmpeg để ghép video và âm thanh. Hãy cài gói ffmpeg bằng trình quản lý gói của hệ thống.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>Tải FFmpeg + deno (94 MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>Tải lại FFmpeg</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Kiểm tra môi trường</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>Chưa cài FFmpeg; cài đặt nó sẽ bật các định dạng nâng cao như ghép video với âm thanh và chuyển sang MP4.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Dùng công cụ gỡ lỗi để kiểm tra liên kết này và xác định vấn đề.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Các tệp thực thi ffmpeg, ffprobe và deno phải nằm cùng một thư mục: yt-dlp được trao thư mục đó. deno là tùy chọn.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Có vẻ tệp đã tồn tại</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Định dạng khả dụng</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Chuyển sang MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Thư mục con</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Đổi vị trí gốc</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>Đang phát trực tiếp</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Nội dung này đang phát trực tiếp và không thể tải xuống.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Tự kiểm tra cập nhật</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Kiểm tra bản cập nhật mỗi lần khởi chạy ứng dụng.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>Không thể dùng thư mục lưu</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Chưa thể thêm địa chỉ danh sách phát: hãy thêm địa chỉ của từng video thay thế</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Đã hủy tải xuống</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>Không thể đọc thông tin video: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>Không có gói công cụ để tải xuống: hãy cài ffmpeg (kèm ffprobe) bằng trình quản lý gói của hệ thống, ví dụ &quot;sudo apt install ffmpeg&quot;.</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>URL không hợp lệ</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>Không thể hoàn tất thao tác. (lỗi HTMLParsingError -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>thiếu khóa &quot;%1&quot;%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>giá trị của &quot;%1&quot;%2 không phải %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>giá trị%1 không phải danh sách</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>một mục%1 không phải đối tượng</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>một mục của &quot;formats&quot; không phải đối tượng</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>đầu ra không phải JSON (%1 tại vị trí %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>đầu ra không phải đối tượng JSON</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> trong &quot;%1&quot;.&quot;%2&quot;</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> của một định dạng</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> của định dạng %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>một danh sách</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>một mục của &quot;chapters&quot; không phải đối tượng</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>không tìm thấy yt-dlp</translation>
    </message>
</context>
</TS>
