<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Đọc</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>Chúng tôi rất trân trọng đánh giá năm sao của bạn!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Bạn có chắc không?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Việc đổi ngôn ngữ có hiệu lực sau khi khởi động lại.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Báo trên Discord</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>Hỗ trợ qua thư</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Nhật ký ứng dụng</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Mô hình</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>Mô hình AI</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Ứng dụng</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>Mô hình AI</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Luôn ở trên cùng</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Giao diện sáng/tối</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Ngôn ngữ giao diện</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Cắt đoạn</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji và ký hiệu</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Vào toàn màn hình</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Chuyển giao diện sáng/tối</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Máy chủ chính (Mỹ)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Dự phòng (Singapore)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Dự phòng (Tokyo)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Đang dừng...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Không thể truy cập tệp trong</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Đang xử lý...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Lời nhắc</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Phông chữ</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Nền</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Viền</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>Khóa API</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Không thể truy cập tệp</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Cửa sổ</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Phóng to</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Kiểm tra cập nhật...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Đang kiểm tra...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Mở thư mục trong trình quản lý tệp</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Thay đổi</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Thiết lập ngay</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Kiểm tra</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Đang hoạt động</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Bạn có chắc muốn xóa?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Không đọc được nội dung tệp</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Bảng nhớ tạm</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Đầu ra</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Đã sao chép vào bảng nhớ tạm</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Dấu trang</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>Mẹo</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Bộ công cụ</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Sự cố đã biết</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Phím tắt</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Sao lưu</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Bổ sung</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Luôn ở trên cùng</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Thử nghiệm</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Cấu hình</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Mẫu</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Kiểm tra thành công</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Kiểm tra thất bại</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Thông báo</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Ưu tiên</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Hành động</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Bỏ qua</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Chạy</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Đã chọn</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Vẽ lại</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Tốc độ</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Tại sao</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Chọn tệp</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Chưa đặt</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Thiết lập</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Chọn</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Bật</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Công cụ</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Nhân bản</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Đám mây</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Tải từ máy chủ chính</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Tải từ máy chủ dự phòng</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Tự động hóa</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Nguồn</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>Đến</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Nhấp</translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation>Tối đa</translation>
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
        <translation>Lớn</translation>
    </message>
    <message id="sysReportOnGithub">
        <source>Report on GitHub</source>
        <translation>Báo trên GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Gộp</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Máy chủ tải xuống chính</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Máy chủ tải xuống dự phòng</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Luồng xử lý</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Bộ đệm</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Đường dẫn</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Tiếp tục thiết lập thư mục bộ đệm</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Đã kích hoạt</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Menu ngữ cảnh</translation>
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
        <translation>Dự án</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Dự án</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Hàng đợi</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Gửi đến</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Nội dung</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Thành công</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>Máy chủ</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Đã thêm</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Kiểu</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Cài đặt quyền riêng tư</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Bật phân tích</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Bật báo cáo sự cố</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Bật nhật ký cục bộ</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Đánh giá ứng dụng</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Cách thức</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Không có tin nhắn</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Nhấp để xem chi tiết</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Tham số</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Bộ công cụ nhà phát triển</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Quyền tệp</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Quyền thư mục</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Màu nền</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Màu tùy chỉnh</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Theo hệ thống</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Kiểu tùy chỉnh</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Màu chữ</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>Âm thanh</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>Thẻ</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>Ví dụ</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Phân tích</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Trống</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Báo cáo sự cố</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Kích thước</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Nhúng</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Xóa nội dung</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Tính năng</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Từ khóa</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Theo dõi</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Âm thanh</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>Bản gốc</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>Đích</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Cả hai</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Màn hình</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Tốt nhất</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Không đủ chỗ cho văn bản; hãy rút gọn</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Đang thử lại...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Ngữ cảnh</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Thường</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Ẩn</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Ngắn</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Đầy đủ</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Không phải tệp JSON hợp lệ</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Quy tắc</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Lời nói</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Nam</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Nữ</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Giọng</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Hộp cát</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Kết quả</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Tin nhắn</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Nhật ký</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>Đã xếp hàng</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Ngắt</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Âm lượng</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Đang lưu...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Xuất hàng loạt</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Thêm demo</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Thêm tệp</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Từ điển</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Mục</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Tắt</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Nhóm</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Cần hệ thống mới hơn</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Cần hệ thống mới hơn</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Cần hệ thống mới hơn</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Cần hệ thống mới hơn</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Cần hệ thống mới hơn</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Cần hệ thống mới hơn</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Đang kết nối...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>URL gốc</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>Phiên bản API</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Triển khai</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Đặt lại mặc định</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Người dùng</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>Trợ lý</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>Hàng</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Đang phân tích...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Phân tích</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Mở trong trình duyệt</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Tức thì</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Tập lệnh</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Bảng</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Ví dụ</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Giây</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Sửa sự cố</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Phản hồi</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Tùy chọn thêm</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Dòng thiết bị</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Phiên bản hệ điều hành</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Ngưỡng</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Chuyển đổi</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Định dạng tệp</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Đảo ngược</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Cài đặt sẵn</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Phương tiện</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Các kết nối</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Hành động</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Trống</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Không tên</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Bật lên</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Thanh bên</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Phản hồi</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Gốc</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Đa luồng</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Kích thước khúc</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>Đang chờ</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Đã trả lời</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Đã lên kế hoạch</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Bị cấm</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Khắc phục sự cố</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Bạn có tin nhắn mới</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Bố cục</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Độ trễ</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Không hỗ trợ</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Biến</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Tạo</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Tải</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Phiên bản mới</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Phương thức</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Dưới</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Trên</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Chính tả</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Kiểm tra chính tả</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Kiểm tra chính tả khi gõ</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Hiển thị cửa sổ chính</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Bảng màu sáng</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Biểu tượng</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Ẩn</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Mục</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Đã lưu</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Không thể ghi “%1”: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Không thể mở thư mục &quot;%1&quot;: không có trình quản lý tệp nào phản hồi.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>Không thể mở &quot;%1&quot;: không có gì trên màn hình này mở được nó.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Điều hướng</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Bật/tắt thanh bên</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Ẩn ứng dụng khác</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Hiển thị tất cả</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Phút</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Giờ</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Giờ</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Thanh công cụ</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>Mạng không khả dụng</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Dài</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>Toàn cục</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>Ngắn gọn</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Sao chép Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Đã sao chép Markdown</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Lưu trữ</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Phụ</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>Liên kết</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Độ dễ đọc</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Gốc</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Đã tìm thấy</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Thuộc tính</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Cuối</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Khoảng thời gian</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Thêm nữa</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Đỏ</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Xanh dương</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Vàng</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Xanh lá</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Tím</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Cam</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Hồng</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Xám</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Chàm</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Xanh mòng két</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>Lục lam</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>Bạc hà</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>Xác thực</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Quyền riêng tư và bảo mật</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Phân tích</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Báo cáo sự cố</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Nhật ký cục bộ</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Quản lý</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Đã tạo</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Bật bộ đệm</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Bản ghi trùng lặp</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Đổi kích thước</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Chiều rộng</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Hình ảnh</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Đệm</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Độ lệch</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Độ mờ đục</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Bóng</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Khoảng cách</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Cột</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Đoạn</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Đoạn</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>Tệp không tồn tại</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Không còn dùng</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Siêu cao</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Khúc</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Đánh giá</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Tác vụ</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Nhật ký</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Báo cáo</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Bản nháp</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Hằng tuần</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Hằng ngày</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Trình quản lý tệp</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>Ứng dụng chưa đặt mã định danh nên không tìm thấy trang này.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Bạn thân mến,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Nếu bạn thích ứng dụng, bạn có thể để lại đánh giá không? Điều đó giúp ích rất nhiều.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Nâng cấp</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>Đã có phiên bản mới.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Tiếng Afrikaans</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Tiếng Armenia</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Tiếng Azerbaijan</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Tiếng Belarus</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Tiếng Bengal</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Tiếng Bosnia</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Tiếng Bulgaria</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Tiếng Quảng Đông</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Tiếng Catalan</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Tiếng Trung</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Tiếng Trung phồn thể</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Tiếng Croatia</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Tiếng Séc</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Tiếng Đan Mạch</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Tiếng Hà Lan</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Tiếng Estonia</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Tiếng Phần Lan</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Tiếng Pháp</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Tiếng Galicia</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Tiếng Đức</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Tiếng Hy Lạp</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Tiếng Do Thái</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Tiếng Hindi</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Tiếng Hungary</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>Tiếng Iceland</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Tiếng Indonesia</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Tiếng Ý</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Tiếng Kannada</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Tiếng Kazakh</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Tiếng Latvia</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Tiếng Litva</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Tiếng Macedonia</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Tiếng Mã Lai</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>Tiếng Malayalam</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>Tiếng Maori</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>Tiếng Marathi</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>Đa ngôn ngữ</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Tiếng Nepal</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Tiếng Na Uy</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Tiếng Ba Tư</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Tiếng Ba Lan</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Tiếng Bồ Đào Nha</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Tiếng Romania</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Tiếng Serbia</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Tiếng Slovak</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Tiếng Slovenia</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Tiếng Swahili</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Tiếng Thụy Điển</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Tiếng Tamil</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>Tiếng Thổ Nhĩ Kỳ</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Tiếng Ukraina</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Tiếng Amhara</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Tiếng Assam</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Tiếng Bashkir</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Tiếng Faroe</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Tiếng Gruzia</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>Tiếng Gujarati</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>Tiếng Hausa</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>Tiếng Hawaii</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Tiếng Java</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>Tiếng Khmer</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>Tiếng Lào</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>Tiếng Lingala</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>Tiếng Luxembourg</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Tiếng Malagasy</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Tiếng Malta</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Tiếng Miến Điện</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Tiếng Nynorsk</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Tiếng Occitan</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Tiếng Pashto</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Tiếng Punjab</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>Tiếng Phạn</translation>
    </message>
    <message id="sysLang_Shona">
        <source>Shona</source>
        <translation>Tiếng Shona</translation>
    </message>
    <message id="sysLang_Sindhi">
        <source>Sindhi</source>
        <translation>Tiếng Sindhi</translation>
    </message>
    <message id="sysLang_Sinhala">
        <source>Sinhala</source>
        <translation>Tiếng Sinhala</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Tiếng Somali</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Tiếng Sunda</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Tiếng Tagalog</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Tiếng Tajik</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Tiếng Tatar</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Tiếng Telugu</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Tiếng Tây Tạng</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Tiếng Turkmen</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Tiếng Urdu</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Tiếng Uzbek</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Tiếng Wales</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Tiếng Yiddish</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Vừa xong</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 phút trước</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 giờ trước</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Ứng dụng Pelloran</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Để tôi xem</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Gửi lời chào đến nhà phát triển</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Các bạn thân mến</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Mọi ứng dụng ở đây đều do cùng một nhóm nhỏ làm ra, với cùng sự trân trọng thời gian và quyền riêng tư của bạn.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Nhận</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>phản hồi lớn hơn %1 MB và không được đọc</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>máy chủ đã chuyển yêu cầu sang địa chỉ khác (%1), địa chỉ này không được theo</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>kết nối bị cắt trước khi nhận đủ phản hồi (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>Ổ đĩa đã đầy</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>Ổ đĩa hoặc thư mục chỉ cho phép đọc</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>Bạn không có quyền ghi vào đó</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>Thư mục hoặc tệp không tồn tại</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>Một thư mục đang mang tên này</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>Tên quá dài</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Không thể mở tệp “%1” vì tệp không tồn tại.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Không thể ghi tệp: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>Không thể lưu tệp “%1”: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>Không thể mở tệp “%1”: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>Không thể đọc tệp “%1”: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>Phản hồi của nguồn cập nhật không có dạng như mong đợi.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Thiếu thông tin chương trình hoặc địa chỉ nguồn cập nhật.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>lỗi không xác định</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Không thể đặt ngày của tệp: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Đã có tệp hoặc thư mục mang tên đó</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>Tệp hoặc thiết bị đang được sử dụng</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>Không thể đọc hoặc ghi đĩa</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>Tệp quá lớn đối với đĩa</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>Không đủ bộ nhớ</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>Hệ thống báo lỗi (%1)</translation>
    </message>
</context>
</TS>
