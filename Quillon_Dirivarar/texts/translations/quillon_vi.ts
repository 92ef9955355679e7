<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Không thể ghi tệp WAV phân biệt người nói của:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Không thể thực hiện tại vị trí đang có tiêu điểm bàn phím</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>Danh sách dự án ở lại cửa sổ chính: hãy chọn thẻ của một dự án để chuyển nó sang cửa sổ riêng</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Nhóm dự án đang tắt trong tùy chọn</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Thẻ này đang được hiển thị</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Chưa đặt trang web sản phẩm</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>Xóa “%1”?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Đã tải xong mô hình</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Nhấn để thử một bản demo ngắn, thời gian</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>Đa ngôn ngữ</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Bản dịch</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Lỗi hệ thống, không lấy được thư mục dữ liệu ứng dụng của hệ thống.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Đã kiểm tra xong, tổng thời gian:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Tổng thời gian chuyển đổi</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Kết quả</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>Không thể truy cập tệp phương tiện.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>Trích xuất phương tiện sang WAV thất bại.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Ngày tạo</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Hãy chọn hàng.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Hãy chọn chế độ xử lý (mô hình) trước.</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>Dự án phải được xử lý (phiên âm) trước khi có thể mở trình chỉnh sửa.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Đã bỏ qua một số mục từ điển: %1. Việc so khớp mất quá lâu hoặc thay thế thất bại nên các hàng đó được giữ nguyên; các mục khác đã được áp dụng.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>“%1” trên %2 hàng</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>“%1” trên 1 hàng</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Mẫu này không biên dịch được (%1), nên mục này không thay thế gì.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Đang áp dụng từ điển…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Đang kết xuất mẫu…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>Chưa trích xuất tệp âm thanh.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Đang khởi tạo mô hình</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Tiền xử lý</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Chưa đặt</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Kênh âm thanh</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Đã sao chép</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Đoạn</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Phụ đề</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Người nói</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Cỡ chữ phụ đề</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Đang tải phương tiện...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Đang dừng...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Không có hàng nào để dịch.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Chưa dịch: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Các hàng chưa dịch: %1. Chúng giữ nguyên văn bản cũ. Lý do đầu tiên: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Các hàng chưa dịch: %1. Chúng giữ nguyên bản dịch cũ. Lý do đầu tiên: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Các hàng chưa dịch: %1. Chúng vẫn chưa được dịch. Lý do đầu tiên: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Các hàng chưa dịch: %1. Những hàng đã có bản dịch giữ nguyên bản dịch đó (%2); các hàng còn lại vẫn chưa được dịch. Lý do đầu tiên: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Bắt đầu hàng loạt</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Cục bộ</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Đã tải xuống</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Cần quyền ghi màn hình</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Bắt đầu ghi</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Chưa khởi tạo khung Whisper.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Lỗi định dạng thời gian phụ đề.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Dùng phím tắt Space để phát hoặc tạm dừng nhanh.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Hãy thiết lập khóa API Google Translate trong Tùy chọn trước.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Hãy chọn ngôn ngữ.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Phụ đề trình chỉnh sửa</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Kiểu phụ đề</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Phiên âm</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>Ứng dụng</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>Mic</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>Đã gộp xong</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Gộp</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Tự cuộn</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>Cần quyền micrô để ghi. Hãy cho phép trong cài đặt hệ thống.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Đang gộp...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Đệm</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Hủy xuất</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>Đã dừng xuất.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Gộp tệp âm thanh thất bại.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>Không có hàng nào được chọn trong bảng.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Hàng</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Dự án</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Xuất phương tiện của các hàng đã chọn</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Cắt khoảng của các hàng đã chọn thành một clip phương tiện mới.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Khoảng</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Đánh dấu</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Dự án</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Hiển thị tệp phương tiện trong trình quản lý tệp</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Hãy thiết lập khóa đăng ký và điểm cuối Microsoft Translator trong Tùy chọn trước.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>Clip âm thanh của phụ đề không tồn tại:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Tải xuống các clip âm thanh đã chọn</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Đa ngôn ngữ</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>Dự án luồng không có tệp âm thanh đã trích xuất.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Trình chỉnh sửa</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Không thể truy cập dự án.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Bản chụp</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Tạo bản chụp phụ đề của dự án hiện tại</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Tên bản chụp</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Bản chụp</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>Khoảng giữa thời gian bắt đầu và kết thúc của hàng ngắn hơn 1 ms.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Hàng đã chọn</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>Bộ xử lý JavaScript</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Hàng đã thay đổi</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Tinh chỉnh</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Tất cả phụ đề</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Lưu vào tệp</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Gộp lặp liên tiếp</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Gộp các phụ đề giống nhau ở các hàng liên tiếp thành một hàng.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Đã gộp</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Không có hàng nào cần gộp.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Chuyển giữa cửa sổ thường và thẻ của cửa sổ chính</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>Dạng thẻ</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Hãy thiết lập tùy chọn công cụ dịch trước.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Phiên âm lại</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Ghi ngược</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Ghi kết quả phiên âm hiện tại ngược vào bản chụp nguồn.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Nguồn</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>Bản chụp nguồn là</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Xuất hàng loạt</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message id="textQuickCut">
        <source>QuickCut</source>
        <translation>QuickCut</translation>
    </message>
    <message id="textChunks">
        <source>Chunks</source>
        <translation>Khúc</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Chưa chọn khúc nào. Hãy chọn các khúc cần giữ trước.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Rãnh</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Độ phân giải</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Nhanh</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Cân bằng</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Giảm lặp</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Hãy nhập khóa API Deepgram trước.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>API Deepgram từ xa</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Phân biệt người nói</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Đang dịch</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Độ chính xác</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Ngắt dòng</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Toàn màn hình (hoặc nhấn đúp)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>Đang gửi thư...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Định dạng kiểu phụ đề</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Sửa thời gian hàng loạt</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Đang tạo mặt nạ video...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>Tệp đã lớn hơn sau khi tạo dự án từ nó: dự án chỉ chứa một phần. Hãy thêm lại tệp để có dự án cho toàn bộ tệp.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>Dự án không tồn tại.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Đã thay thế bằng kết quả pyannote</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Xóa người nói</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Không lấy được quyền truy cập tệp.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Có vẻ bạn gặp vấn đề về quyền truy cập tệp. Hãy thêm lại tệp phương tiện hoặc sửa trong cửa sổ truy cập tệp.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Từ khóa khớp</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Ngôn ngữ pha trộn</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Lời nhắc hệ thống</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM đang chạy</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>Máy chủ không hợp lệ.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Tăng cường hội thoại</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Phim / Anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Nhóm từ điển</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Hãy cài đặt mô hình ngôn ngữ trước.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>Khi phiên âm trực tiếp, bạn có thể dùng bản chụp trống này để bắt đầu một phần mới của bản phiên âm mà không cần dừng ghi.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Cho phép dịch một phần câu trước khi câu kết thúc. Bản dịch xuất hiện sớm hơn nhưng có thể thay đổi khi câu tiếp diễn.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Xuất các dòng đã chọn ở định dạng SRT vào bảng nhớ tạm.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Gộp theo dấu câu kết thúc</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Tự động gộp dựa trên dấu câu kết thúc: các hàng chưa kết thúc câu được nối với các hàng tiếp theo.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>Sao chép URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Chọn luồng hàng loạt</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Hãy nhập từ khóa tiền tố để tự động chọn định dạng tải xuống hàng loạt (ví dụ “mp4” hoặc “720p”).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Xóa bản chụp này</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Tất cả hàng</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Định dạng lại theo dấu câu</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Một phần</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Lưu vào</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Mở nhanh dự án luồng trong cửa sổ nhỏ</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>Không thể kết nối tới máy chủ âm thanh (PulseAudio hoặc PipeWire), nên không thể ghi âm từ micrô. Hãy khởi động máy chủ âm thanh cho người dùng của bạn rồi thử lại.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>Dịch vụ ghi màn hình của môi trường desktop đã từ chối chia sẻ màn hình, hoặc không có portal desktop nào phản hồi. Hãy cho phép chia sẻ khi desktop hỏi, hoặc cài đặt xdg-desktop-portal cùng với portal dành cho desktop của bạn.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>Không thể truy cập tệp mô hình.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Đang lấy danh sách mô hình...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Không thể kiểm tra hai mô hình cùng lúc. Hãy chờ bài kiểm tra trước hoàn tất.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Không thể tải hai mô hình cùng lúc. Hãy chờ lượt tải hiện tại hoàn tất.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Nội dung chế độ văn bản</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Bản chụp mới</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Phông chữ tùy chỉnh</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>Dự án hiện chưa có dữ liệu phiên âm. Hãy phiên âm trước.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Hãy chọn thiết bị nhập giọng nói.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>Tùy chọn ngôn ngữ CJK</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Ghi chú dự án: tạm ghi thông tin về dự án này tại đây. Ghi chú được lưu tự động.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Nếu văn bản gốc hoặc bản dịch có ký tự tiếng Trung, Nhật hoặc Hàn, hãy bật tùy chọn này để các dòng được ngắt và giãn cách đúng cho chúng.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Ngắt dòng</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>Tệp âm thanh không thể trích xuất từ dự án dạng văn bản (SRT hoặc FCPXML).</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Cuộc họp</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>Phiên âm lại sẽ tự động cắt âm thanh gốc theo khoảng đã chọn và chỉ phiên âm phần đó; các hàng mới thay thế các hàng đã chọn.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Chương</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Bạn chỉ cần chọn một lần xuất hiện của câu bị lặp và phiên âm lại khoảng xung quanh; mô hình thường khôi phục được phần lời bị thiếu.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Nếu âm thanh có nhiều ngôn ngữ khi phiên âm trực tiếp, hãy chọn mô hình đa ngôn ngữ và đặt ngôn ngữ là tự động phát hiện.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Tự sửa gạch đầu dòng</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Tự động tách các dòng phiên âm bắt đầu bằng gạch nối thành mỗi người nói một dòng.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Đang căn chỉnh phụ đề hàng loạt, vui lòng chờ...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Phát đoạn</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Sửa chính tả từ</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Xuất video hoặc GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Bật / Tắt</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Ghi chú dự án</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Hãy nhập thông tin chính bạn muốn cung cấp cho AI trước.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Đang phân biệt người nói...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Bộ công cụ</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Hãy tạo điểm cuối API để kết nối dịch vụ LLM trước.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>Tệp văn bản có cấu trúc</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Bản gốc</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Bật từ điển</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Bản gốc + Bản dịch</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Mã thời gian</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Khởi tạo máy khách Ollama thất bại.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Cài đặt sẵn mô hình</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Mới nhất</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>Dự án hiện tại có nhiều hàng. Tạo bản chụp mới cho mỗi phần mới của bản ghi giúp trình chỉnh sửa luôn nhanh.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Phát hiện</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Hiển thị thanh bên nhóm dự án (khuyên dùng khi làm việc với nhiều dự án).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Tất cả dự án</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Tỷ lệ phông chữ</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Giãn dòng</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Cửa sổ xem trước nổi</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>Luồng</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>Trực tiếp</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>Chỉ âm thanh</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Phiên âm trực tiếp</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Mẫu tùy chỉnh</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>Mô hình không tồn tại.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>Trên macOS 26 trở lên, bạn có thể dùng các mô hình giọng nói tích hợp trên thiết bị, không cần tải xuống.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Đã hiểu, không hiển thị lại thông báo này</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Tổng hợp giọng nói</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>Tệp đám mây chưa được tải xuống.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Xuất sang Obsidian...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Xuất sang Obsidian (mới nhất)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Xuất thành MP4 âm thanh...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Xuất thành tệp video MP4 chỉ có âm thanh, hình nền đen và phụ đề dạng rãnh mềm.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Xuất thành MP4 âm thanh (mới nhất)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Ngắt dòng nhiều hơn</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>Trong menu ghi nhanh trên thanh trạng thái, bạn có thể chọn chỉ hiển thị các dự án trực tiếp đã đánh dấu.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Cài đặt từ điển</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Quản lý mô hình</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Bật Flash Attention có thể tăng đáng kể tốc độ phiên âm trên phần cứng được hỗ trợ.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Đặt trình chỉnh sửa mặc định ở chế độ chữ lớn khi mở dự án.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Xóa hình thu nhỏ</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Độ phân giải video gốc</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Cách hoạt động: trước tiên bộ phát hiện hoạt động giọng nói kiểm tra các mẫu âm thanh, và chỉ những phần có lời nói được gửi đến mô hình. Điều này giảm ảo giác ở các đoạn im lặng.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Lưu tệp JSON gốc chứa dấu thời gian theo từng từ.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Xuất JSON dấu thời gian từng từ</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Hàng đợi</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Đã xong</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Bạn là người dịch Anh-Đức. Hãy dịch văn bản được cung cấp giữa tiếng Anh và tiếng Đức: tiếng Anh sang tiếng Đức, tiếng Đức sang tiếng Anh. Chỉ trả lời bằng bản dịch, không kèm ghi chú hay dấu ngoặc kép.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Bạn là người dịch Anh-Hàn. Hãy dịch văn bản được cung cấp giữa tiếng Anh và tiếng Hàn: tiếng Anh sang tiếng Hàn, tiếng Hàn sang tiếng Anh. Chỉ trả lời bằng bản dịch, không kèm ghi chú hay dấu ngoặc kép.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Bạn là người dịch Anh-Nhật. Hãy dịch văn bản được cung cấp giữa tiếng Anh và tiếng Nhật: tiếng Anh sang tiếng Nhật, tiếng Nhật sang tiếng Anh. Chỉ trả lời bằng bản dịch, không kèm ghi chú hay dấu ngoặc kép.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Dịch đa ngôn ngữ</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Ngữ cảnh AI nhìn thấy trong lời nhắc tiếp theo: được gửi cho AI cùng với lời nhắc tiếp theo của bạn.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Sửa sự cố tệp</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>Không thể đọc hoặc ghi các tệp dưới đây nữa. Hãy chỉ lại từng tệp hoặc thư mục.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>Quyền đọc tệp thường bị ảnh hưởng bởi thay đổi hệ thống: tệp hoặc thư mục đã bị di chuyển, đổi tên, xóa, hoặc quyền của nó đã thay đổi.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Hãy sửa tất cả quyền tệp trước.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>Đã thêm tệp vào thư mục theo dõi</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>Thư mục tự động xuất WAV</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Gỡ liên kết thư mục</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Hãy dùng phím tắt để điều chỉnh cỡ chữ.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Phông chữ văn bản bên trái</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Phông chữ văn bản bên phải</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Phông chữ văn bản phiên âm</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Phông chữ văn bản bản dịch</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Kiểm tra quyền ghi thư mục thành công</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>Thư mục không có quyền ghi</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>Thư mục này đã có tệp trùng tên với dự án</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Bạn có thể nhấp vào tên dự án ở trên để sửa</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Vào toàn màn hình</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Thoát toàn màn hình</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Chuyển giao diện sáng / tối</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Thoát sẽ làm gián đoạn các tác vụ đang chạy của ứng dụng.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>Tệp vẫn đang được ghi: hãy dừng bản ghi trước. Không có gì thay đổi.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Đóng sẽ dừng bản ghi đang chạy.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Bắt đầu ghi ngay lập tức.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>Bản ghi quá ngắn để chứa âm thanh; không có tệp nào được giữ lại.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Thoát sẽ dừng bản ghi đang chạy.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>Đặt lại phương tiện về trạng thái ban đầu?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (Space)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Thêm phương tiện</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Không có dự án nào được chọn đang chờ hoặc trong hàng đợi. Bắt đầu hàng loạt đưa các dự án đang chờ vào hàng đợi và đưa các dự án trong hàng đợi ra.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>Ghi trong phiên âm trực tiếp cần quyền ghi màn hình. Nếu bạn vừa cho phép, hãy khởi động lại Quillon.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Tìm nội dung phụ đề trong tất cả dự án</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Hiển thị thay đổi phiên bản, hướng dẫn sử dụng và trợ giúp</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Có nhiều cách thêm phương tiện: kéo thả tệp hoặc thư mục vào danh sách, dán chúng, hoặc chọn tại đây.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>Thêm URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Thêm URL video từ YouTube, Instagram, TikTok và nhiều nơi khác</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>Đây là lần đầu đóng cửa sổ chính: Quillon vẫn chạy trên thanh trạng thái. Bạn có thể thay đổi trong Tùy chọn.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>Phương tiện của dự án URL chưa được tải xuống.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>Đang biên dịch trước mô hình Whisper, hãy chờ hoàn tất.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Trước tiên bạn cần thêm Incoming Webhook vào không gian làm việc Slack, rồi dán URL của nó bên dưới.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Tên dự án</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Phiên âm hoàn tất</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>URL Incoming Webhook</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Cắt nhanh phương tiện thành khúc, rồi xuất hoặc phiên âm chúng ngay.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Xem trước nhúng</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Trình chỉnh sửa phụ đề</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Chỉnh sửa dòng phụ đề, thời gian và người nói của kết quả xử lý.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Trình phát video nhúng để xem trước phụ đề cùng phương tiện.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Phiên âm trực tiếp</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Ghi âm từ micrô hoặc ứng dụng và phiên âm theo thời gian thực.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Bật / tắt tự động phiên âm khi thêm phương tiện</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Theo dõi thay đổi phương tiện trong thư mục, rồi tự động phiên âm tệp mới</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>Kiểm tra thư</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>Cài đặt thư thành công!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Đã phát hiện tệp kết quả pyannote mới cho dự án</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>Tác vụ phiên âm của dự án chưa bắt đầu:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Không lấy được nội dung kết quả pyannote:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>Dự án chưa sẵn sàng để thay người nói từ pyannote; chúng sẽ được áp dụng khi phiên âm xong.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>Dự án có kết quả pyannote, người nói được thay tự động.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Hỗ trợ dùng công cụ pyannote của Python để phân biệt người nói.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Khi đã cấu hình thông báo Slack, Quillon gửi tin nhắn vào kênh của bạn mỗi khi một dự án hoàn tất.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Hãy thêm kết nối LLM trước.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Tên dự án sẽ xử lý tiếp theo. Bạn có thể đổi thứ tự bằng mức ưu tiên của dự án.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Hãy đặt thư mục xuất WAV cho pyannote trong trang cài đặt phân biệt người nói trước.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Hãy bật tùy chọn Cho phép báo cáo lỗi trong cài đặt quyền riêng tư trước để có thể gửi phản hồi của bạn.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Đang gửi...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Bạn có thể phản hồi bằng tiếng mẹ đẻ. Có thể để lại địa chỉ email để chúng tôi trả lời bạn.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Nhấn Print Screen để chụp màn hình liên quan, rồi tải ảnh lên dịch vụ lưu trữ ảnh và dán liên kết vào đây.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Góp ý hoặc mô tả sự cố</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Cảm ơn phản hồi của bạn!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Vui lòng không gửi trùng phản hồi.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Sự cố</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Có vẻ gần đây ứng dụng đã bị treo. Nếu sự cố lặp lại, hãy mô tả bạn đang làm gì lúc đó.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Không tìm thấy cửa sổ luồng</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Phím tắt toàn cục không khả dụng trên môi trường desktop này.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Ứng dụng khác đã dùng %1; hãy chọn phím tắt khác.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Không thể dùng phím này làm phím tắt toàn cục.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>Phím tắt toàn cục kia đã dùng %1.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Số thẻ cửa sổ đang mở</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Bật/tắt thanh bên</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Hãy bật tính năng dịch trong cài đặt ngôn ngữ của dự án trước.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Chỉ mục đã đánh dấu</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Nhiều công cụ phiên âm</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Hỗ trợ whisper.cpp, Parakeet, trình nhận dạng giọng nói của hệ thống và Deepgram.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Tải mô hình Whisper nhỏ nhất để bắt đầu nhanh.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Bỏ qua màn hình tải mô hình ban đầu và vào thẳng cửa sổ chính.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Dùng thử demo</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>Đã sao chép URL</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>Tác vụ ghi đã dừng và được lưu tự động.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Dự án hoàn tất</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>Công cụ của dự án này, whisper.cpp, cần một mô hình nhưng chưa có mô hình nào được tải. Hãy tải một mô hình trong Tùy chọn › Mô hình.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Xác nhận xóa các dự án phiên âm</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Không thể truy cập mô hình</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Đã lưu trữ</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Bản demo này cần ít nhất mô hình Base hoặc lớn hơn. Hãy tải một mô hình trong tùy chọn mô hình.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>Với bản demo này nên dùng Medium hoặc mô hình lớn hơn để có kết quả tốt hơn. Mô hình hiện tại:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Tiếp tục dùng</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>Không thể bắt đầu dự án ở trạng thái hiện tại.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Báo cáo gộp</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Không tải được phụ đề nguồn. Bạn đã xóa bản chụp nguồn chăng?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Chia âm thanh phương tiện thành khúc theo khoảng lặng thất bại.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Hãy dùng QuickCut trong cài đặt mô hình AI để cắt phương tiện trước.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Dự án đã hoàn tất</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Hoàn tất lúc</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Đã bắt đầu phiên âm</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Thời điểm thêm tệp</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Phim</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Bạn có chắc muốn xóa nhóm đã chọn? Tất cả dự án của nhóm sẽ thành chưa phân nhóm.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>Đang tải xuống...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Nếu không hiển thị được danh sách mô hình, hãy kiểm tra mạng có truy cập được kho mô hình không, hoặc đổi máy chủ tải xuống.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>Lần đầu dùng mỗi mô hình CoreML cục bộ có thể mất thêm thời gian để biên dịch cho thiết bị này; các lần sau khởi động nhanh.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Bộ mã hóa âm thanh</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Bộ giải mã văn bản</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>Khi bật điền trước lời nhắc, các token ngôn ngữ và loại tác vụ sẽ được ép vào lời nhắc của bộ giải mã.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Điền trước lời nhắc</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Khi bật điền trước bộ đệm, bộ giải mã sẽ cố dùng bảng tra các bộ đệm khóa-giá trị đã tính sẵn cho token lời nhắc thay vì tính toán, giúp giải mã nhanh hơn.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Điền trước bộ đệm</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Số tiến trình chạy phiên âm đồng thời.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Tiến trình</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Điều chỉnh độ ngẫu nhiên ban đầu của vòng giải mã. Giá trị cao cho kết quả đa dạng hơn; 0 luôn chọn token có khả năng nhất.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Điều chỉnh số lần bộ giải mã lùi về nhiệt độ cao hơn khi một lượt giải mã không qua kiểm tra chất lượng.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Số lần lùi tối đa</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Số token dùng để kiểm tra đầu ra có lặp quá nhiều không (kiểm tra nén).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Token kiểm tra</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Số token tối đa tạo ra mỗi vòng.
Có thể giảm để chặn lặp vô tận.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Token tối đa</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Chỉ hỗ trợ tiếng Anh</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Chế độ xem bảng không khả dụng ở chế độ Parakeet</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Tiếng Anh, trễ 10 giây</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Mô hình Parakeet TDT 0.6B với giải mã Token Duration Transducer: phiên âm nhanh và chính xác tiếng Anh cùng 25 ngôn ngữ châu Âu.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>Thời gian bắt đầu của phụ đề này muộn hơn 3 giây so với thời gian kết thúc của phụ đề trước.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Ngôn ngữ châu Âu (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>Mô hình công cụ WhisperKit</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>Mô hình công cụ FluidAudio</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Đã tinh chỉnh</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Bỏ dấu phẩy cuối</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Bỏ dấu chấm cuối</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>Chỉ các mô hình đã tải xuống mới xuất hiện trong bộ chọn mô hình phiên âm.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Không thể phân tích phản hồi thành đối tượng JSON</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Phiên âm thất bại</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Nhấp để bật hoặc tắt chế độ ngắt dòng nhiều hơn cho phiên âm trực tiếp:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>Bạn có thể tạo mẫu tên “Obsidian” trong cài đặt mẫu để tùy chỉnh ghi chú được xuất.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Xóa phụ đề của các hàng</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Xóa nội dung</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Xóa các hàng</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Đang ở chế độ sửa</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Đang ở chế độ xem</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Nội dung các hàng phụ đề đã chọn có thể được tách, gộp, sửa và đặt lại thời gian tại đây. Di chuột lên các điều khiển để xem gợi ý.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Sao lưu nhanh thành công</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Bảng nhớ tạm trống</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>Nội dung bảng nhớ tạm không đúng định dạng SRT</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>Dán nội dung SRT sẽ thay thế phụ đề hiện tại. Một bản chụp của phụ đề hiện tại được giữ lại. Tiếp tục?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Di chuột để xem gợi ý</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>Nội dung bảng nhớ tạm có định dạng pyannote. Bạn có muốn gán người nói của nó cho phụ đề hiện tại?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Ký tự mỗi dòng</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Nên sao lưu dữ liệu phụ đề hiện tại trước.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Bỏ ngắt dòng</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Hãy chọn một khoảng dòng liên tục để phiên âm lại.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Hãy chờ tác vụ hiện tại hoàn tất trước khi phiên âm lại.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Không tìm thấy dòng nào có nhiều ký hiệu người nói (vd. “- Chào - Xin chào”).</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Sau khi chọn một hoặc nhiều phụ đề liên tiếp, bạn có thể sửa văn bản và thời gian của chúng tại đây.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Nhấp chuột phải vào bảng thẻ bên dưới để chọn các bảng được hiển thị.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Không phát hiện được định dạng mã thời gian hợp lệ</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Dán nội dung</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Hàng phụ đề đã xóa</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Hàng đang ở chế độ sửa, nhấn để kết thúc sửa.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Xóa mọi dấu chỉnh sửa</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Đánh dấu hàng. Sau đó bạn có thể nhấp bộ lọc đánh dấu để chỉ hiển thị các hàng đã đánh dấu.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Cho phép sửa</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Vì hiệu năng, các hàng mặc định chỉ đọc; hãy cho phép sửa các hàng đã chọn để thay đổi văn bản.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Dịch các hàng đã chọn</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Xóa phụ đề</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Xóa bản dịch</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Bỏ người nói</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Nhân bản</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Hàng này là hàng trùng lặp</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Gộp các hàng đã chọn thành một hàng</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Tách</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Tách nội dung theo dòng mới; tạo mỗi dòng một hàng, thời gian được chia theo độ dài văn bản.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Đây là hàng được tách. Nhấp một lần để xóa dấu.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Đây là hàng được gộp. Nhấp một lần để xóa dấu.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>Hàng này có một số từ đã được từ điển thay thế. Nhấp một lần để xóa dấu.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Xóa dấu</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Xóa mọi dấu tách, trùng lặp, cảnh báo và các dấu khác của các hàng đã chọn.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Đã đánh dấu là hàng cần sửa thủ công</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Đã đánh dấu là đã thay đổi bởi xử lý hàng loạt</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>Tính năng tinh chỉnh cho phép tách, gộp, sửa và đặt lại thời gian các hàng đã chọn trong một cửa sổ.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Được thêm bởi tập lệnh</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Thêm một hàng mới dưới hàng đã chọn</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Hoàn tác thay đổi văn bản</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Khi sửa văn bản trong ô văn bản mặc định, dùng mục này để hoàn tác thay đổi của hàng đã chọn.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Ghi ngược hàng phụ đề</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Hãy nhập URL webhook</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Thiết lập tập lệnh</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Dòng này đánh dấu nơi bắt đầu các câu lặp</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Câu lặp</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Chia sẻ văn bản</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Xuất video với tùy chọn ghi cứng phụ đề hoặc nhúng dạng rãnh mềm, hoặc xuất GIF.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Chèn / Bỏ chương</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Xóa trắng</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Dấu thời gian</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Nhấp để lọc và chỉ hiển thị nội dung phụ đề liên quan đến khúc này.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Tạo hình thu nhỏ phụ đề</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Tìm khi gõ</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Hiển thị kết quả tìm kiếm khi bạn gõ vào ô tìm kiếm</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Hiển thị người nói</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Hiển thị điều khiển dịch</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Tùy chọn dịch</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Bố cục xem trước trái / phải</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Bố cục xem trước trên / dưới</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Chế độ sửa</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Giờ đây có thể sửa mọi phụ đề; vì hiệu năng, hãy tắt chế độ sửa với các dự án rất dài.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Hiện tại: chế độ sửa. Chỉ cần nhấn vào văn bản của hàng để sửa.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Đến nhanh hàng được chọn gần nhất</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Chế độ xem: không thể sửa phụ đề trực tiếp. Nhấn để chuyển sang chế độ sửa.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Đã tìm thấy</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Hiển thị đánh dấu trên bản xem trước</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Hiển thị cờ đánh dấu trên thanh trượt xem trước phương tiện</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Cấu hình tìm và thay thế</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Đặt lại từ khóa</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Đặt lại văn bản từ khóa tìm kiếm và văn bản thay thế</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Tìm trùng lặp</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Mô hình Whisper AI đôi khi viết cùng một câu nhiều lần; hãy tìm các câu trùng lặp.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Mẫu xuất tùy chỉnh</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Sự cố đã biết: bảng đôi khi giữ lựa chọn cũ; xóa nó tại đây.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Câu trùng lặp</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Tạo nhanh bản chụp phụ đề của trình chỉnh sửa hiện tại</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Sao lưu nhanh</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Phân biệt người nói</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Hiển thị dạng sóng dưới thanh trượt</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Từ khóa bắt đầu bằng ký tự “#” sẽ được tìm trong văn bản bản dịch.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Các từ thường thay thế hoặc tìm kiếm có thể lưu trong cấu hình tìm kiếm và chọn từ menu.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Từ khóa hỗ trợ điều kiện HOẶC: trong từ khóa, phân tách các từ bằng “|”.</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Nhập ngắt dòng trong văn bản phụ đề đang sửa</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>Xuất SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Xuất sang Final Cut Pro (30 FPS)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Chuyển tiêu điểm vào ô từ khóa tìm kiếm</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Chuyển xem trước phương tiện sang toàn màn hình</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Gộp các hàng đã chọn</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Gộp các hàng đã chọn (cũng hỗ trợ phím G đơn)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Tách hàng đã chọn (cũng hỗ trợ phím P đơn)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Tinh chỉnh nhiều hàng đã chọn (cũng hỗ trợ phím T đơn)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Gửi (lưu) nhanh trong cửa sổ tách hoặc tinh chỉnh</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Hoàn tác hoặc làm lại thay đổi phụ đề đã chọn</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Xóa các hàng đang chọn</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Cho phép sửa hàng đã chọn</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Chọn hàng rồi thử lại</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Chọn tất cả hàng của trình chỉnh sửa</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Cập nhật hàng loạt khoảng thời gian của mọi hàng (dịch chuyển hoặc kéo giãn)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Tua nhanh trình phát video: nhảy 5 hoặc 30 giây (với ⇧) lùi hoặc tới</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Hiển thị lời nói</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Bỏ gợi ý đếm hàng lặp</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Đến các câu lặp tiếp theo</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Dùng từ điển thay thế các hàng khớp</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Dùng từ điển thay thế mọi hàng</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Đổi tốc độ phát</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Sao lưu trống nhanh</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Bạn có thể kéo thả tệp SRT vào đây để nhập thành bản chụp.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT trong bảng nhớ tạm thành bản chụp</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Bạn có thể dùng GPT để tối ưu kết quả định dạng SRT, rồi sao chép và nhập vào đây thành bản chụp mới.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Nhấp để hiển thị các hàng đã chọn trong cửa sổ bật lên ngắn</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Chỉ hiển thị 5 hàng đầu</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>SRT trong bảng nhớ tạm thay thế hàng</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>Do giới hạn độ dài văn bản của mô hình ngôn ngữ lớn, bạn có thể gửi các hàng theo từng phần, rồi dán mỗi phần SRT trả về vào đây để thay các hàng tương ứng.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Đồng bộ lựa chọn với phụ đề đang phát trong bản xem trước</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Đang dùng bản chụp mặc định</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>Tự mở FCPXML</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Sau khi xuất tệp FCPXML, mở ngay trong Final Cut Pro.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Cỡ chữ phụ đề trong bản xem trước</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Chuyển chế độ xem văn bản hoặc xem bảng</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Trình chỉnh sửa dạng sóng</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Tải dữ liệu dạng sóng thất bại</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Đang tạo dạng sóng...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Đang phân tích khung hình chính để tìm ranh giới cảnh...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Đang tạo hình thu nhỏ</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Hiển thị trên dạng sóng</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Hiển thị trong hàng phụ đề</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Thanh công cụ gọn</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Đặt thẻ đang mở làm bảng mặc định; mọi dự án sau này đều mở với nó.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Đặt hiện tại làm mặc định</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>Nhập phụ đề SRT</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Chỉ hiển thị văn bản phụ đề, ẩn mã thời gian và dấu</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Bạn có thể áp dụng nhanh cài đặt bằng cách nhấn phím số tương ứng khi đang chọn hàng.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Nhấn Enter trong ô này chỉ hiện các dòng của người nói đó (xóa trống ô tìm kiếm để xem lại mọi dòng); Thay thế đổi người nói bên trái thành tên bên phải ở mọi dòng. Tên của các nút nhanh được đặt bằng nút đầu tiên của thanh này.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Đặt tên người nói hay dùng để chọn nhanh, phân tách bằng “;”.</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Lọc</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Tạo lại</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Mở thư mục hình thu nhỏ</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Hiển thị thanh công cụ sửa hình thu nhỏ</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Chuyển lượt người nói</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Tạo hình thu nhỏ cho mọi dòng phụ đề</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Trước khi dùng tính năng này, hãy chạy phân tích người nói (phân biệt người nói) để biết các điểm chuyển lượt.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>Xuất ví dụ HTML</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Sau khi tạo hình thu nhỏ, bạn có thể tham chiếu chúng trong mẫu xuất qua đường dẫn hình thu nhỏ của mỗi hàng.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Chiều rộng hình thu nhỏ trích xuất</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Kích thước xem hình thu nhỏ</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Vị trí hình thu nhỏ</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>Loại DeepL miễn phí phải nhập khóa API.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>Loại DeepL tùy chỉnh phải nhập khóa API.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>Loại DeepL cục bộ phải nhập địa chỉ máy chủ.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>Đang chờ trong hàng đợi, sẽ tự bắt đầu khi dự án đang chạy hoàn tất.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Rời hàng đợi chạy</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>Bắt đầu xử lý chuyển đổi AI</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Tiền xử lý âm thanh phương tiện (nếu phương tiện lớn sẽ mất chút thời gian)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Xem trước kết quả chuyển đổi hoặc sửa phụ đề</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Ghi</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Mẹo</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Đã dùng mô-đun CoreML</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>Tệp phương tiện lớn cần thời gian để tải mô hình và xử lý, vui lòng chờ.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Hiển thị trong trình quản lý tệp</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>Tệp âm thanh</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Lưu tệp âm thanh đã trích xuất</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Đã tự lưu ghi chú</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Tổng thời gian xử lý</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>còn %1</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Trạng thái các khúc giọng nói</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Tiến độ phiên âm của khúc giọng nói hiện tại</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>Ưu tiên cao sẽ được xử lý trước</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Đang tải âm thanh lên</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>Đang chờ kết quả</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Chỉ nhân bản tệp dự án, không kèm kết quả phiên âm</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>Gửi thư thất bại</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Shell pyannote</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Sao chép dòng lệnh Python pyannote của các dự án đã chọn</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>WAV pyannote</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Xuất thủ công tệp WAV của dự án vào thư mục WAV pyannote</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Tóm tắt</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Khử nhiễu</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>PĐ</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Nhấp biểu tượng này để bật/tắt hiển thị thời gian trong cột.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>Video đã nhập có chứa tệp phụ đề, đã được trích xuất thành một tác vụ phụ đề. Nhấp để mở.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Bài giảng</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Phỏng vấn</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName là biến tự động lấy tiêu đề cửa sổ của ứng dụng đang được ghi.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>Đang phát hiện VAD</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>Tệp dài hơn 20 phút. Chuyển sang chế độ VAD để giảm ảo giác ở các đoạn im lặng dài.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Không thể đổi tùy chọn này sau khi dự án đã bắt đầu phiên âm.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Giữ biểu tượng này và kéo các hàng đã chọn vào thanh bên nhóm.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Thêm nhóm</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Xóa nhóm</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Sửa tên nhóm</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Không có nhóm dự án</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Thêm nhóm dự án</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Hiển thị tất cả dự án</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Sau khi chọn dự án trong danh sách, giữ biểu tượng kéo và thả vào một nhóm để chuyển nó vào đó.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Bạn có thể tắt hoàn toàn tính năng thanh bên trong mục Plugin của cửa sổ Tùy chọn.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Nhấp đúp tên nhóm để đổi tên</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Chưa phân nhóm</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Nhóm mới</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Hiển thị cài đặt sẵn của nhóm</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Nổi</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Đặt định dạng đặt tên mặc định cho các dự án phiên âm trực tiếp mới.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Tự đặt tên</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>Dùng cài đặt dịch của ngôn ngữ hiện tại trong dự án để dịch phụ đề đã nhập.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Sao chép tệp vào bảng nhớ tạm thất bại</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>Đã sao chép tệp vào bảng nhớ tạm.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Đang lấy</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Đang khởi tạo</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>Bật chế độ VAD (Phát hiện hoạt động giọng nói)</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Đã biên dịch mô hình lần đầu xong, thời gian:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Cắt âm thanh thất bại.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Tạo tệp gộp tạm thất bại:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Cắt âm thanh dự án</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Thông tin phương tiện</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Đang trích xuất phụ đề nhúng...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Tạo hình thu nhỏ thất bại.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>Tạo tệp SRT thất bại.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>Có tác vụ xuất đang chạy chưa hoàn tất. Hãy chờ đến khi xong.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Đang xuất...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Codec không xác định:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Rãnh âm thanh</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Chèn chương thất bại.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Cảnh báo thời gian lâu</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>Khi dùng mô hình CoreML lần đầu, việc biên dịch cho thiết bị này mất nhiều thời gian (vài phút). Các lần sau khởi động nhanh.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>OK, tôi sẽ chờ</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Hủy (có thể tắt CoreML)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>Đang có tác vụ tải xuống chạy, hãy chờ đến khi xong.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>Mô hình CoreML đã tải chưa được biên dịch. Nó sẽ được biên dịch ở lần dùng đầu.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>Việc biên dịch mô-đun CoreML thường diễn ra ở lần dùng mô hình đầu tiên.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>Sửa trạng thái CoreML sẽ ép trạng thái mô hình thành đã biên dịch.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>Sửa trạng thái CoreML</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Đặt trạng thái đã biên dịch</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>Sửa thất bại, hãy xóa mô hình đã tải và tải lại.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Chặn im lặng phía trước</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>Chặn phiên âm đi trước giúp tránh văn bản xuất hiện trước khi lời nói bắt đầu.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Đã tinh chỉnh</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Chặn dấu câu</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Chặn tạo dấu câu (và các token không phải lời nói khác) trong đầu ra.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram phiên âm tiếng Anh tốt và hỗ trợ phân biệt người nói; các ngôn ngữ khác được hỗ trợ qua tầng Whisper của nó.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Tính năng phiên âm qua API Deepgram tải âm thanh lên dịch vụ Deepgram; bạn cần khóa API riêng.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Luồng xử lý</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Dùng ít luồng xử lý hơn nếu bạn vẫn muốn dùng máy mượt khi phiên âm.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>Kích thước tệp tải xuống không đúng, hãy thử lại hoặc đổi máy chủ tải xuống.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Bổ sung</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Hãy thử đổi máy chủ tải mô hình trong Tùy chọn.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Tùy chọn bổ sung của Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>Tùy chọn bổ sung của WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Để có độ chính xác phiên âm cao nhất, hãy dùng Large.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Cách chọn công cụ</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Công cụ phiên âm</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Chưa cấu hình ngôn ngữ đích.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>Không được phép chạy dịch trên luồng chính.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Chưa chọn hàng nào. Dịch tất cả hàng?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Lỗi dịch của Apple</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Công cụ dịch của Apple không được hỗ trợ làm công cụ dịch nhanh ở đây; hãy chọn công cụ khác.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>Máy chủ không được để trống</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Hãy kiểm tra cấu hình dịch vụ AI (máy chủ, khóa API và mô hình).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>Không có tin nhắn</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>Không có phản hồi choices</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>Kết quả mẫu tin nhắn trống.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>Nội dung vượt quá kích thước nhập tối đa của người dùng.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>Vẫn còn thao tác LLM hàng loạt chưa xong, hãy chờ đến khi hoàn tất.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>Số dòng SRT trả về không khớp với số hàng phụ đề đã gửi:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>Không thể phân tích nội dung trả về thành tài liệu SRT hợp lệ.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>Trong trường hợp này nên dùng chế độ SRT-C để tạo phụ đề hoàn toàn mới từ kết quả.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Dịch hàng</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Bạn là chuyên gia dịch Anh-Hàn. Hãy dịch từng dòng người dùng gửi sang tiếng Hàn, giữ nguyên ý nghĩa và giọng điệu. Chỉ trả lời bằng các dòng đã dịch, mỗi dòng gửi đến là một dòng.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Mỗi dòng một lượt AI. Hãy sửa lời nhắc để chỉ rõ ngôn ngữ đích bạn cần.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Tóm tắt (chế độ văn bản)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Hãy tóm tắt văn bản sau một cách rõ ràng, ngắn gọn, giữ các ý chính, tên và con số. Trả lời bằng ngôn ngữ của văn bản.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Tóm tắt nội dung bài viết dài</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Tóm tắt (xem bảng)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Bạn có thể tóm tắt văn bản được cung cấp, gồm các chủ đề chính, ý chính và kết luận không? Trả lời bằng ngôn ngữ của văn bản.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>Tóm tắt nội dung, kết quả được lưu vào ghi chú dự án.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Dễ đọc</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Hãy chèn ngắt dòng ở những chỗ thích hợp để văn bản sau dễ đọc hơn. Không thay đổi, thêm hoặc bớt bất kỳ từ nào.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Làm khối văn bản lớn dễ đọc hơn.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Bạn là chuyên gia tiếng Anh. Hãy sửa mọi lỗi chính tả và ngữ pháp trong dòng sau mà không thay đổi ý nghĩa. Chỉ trả lời bằng dòng đã sửa.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Để AI chỉ trả về dòng đã sửa sẽ ngăn mọi thay đổi ngoài việc sửa chính tả.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Định dạng lại câu (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Bạn là trợ lý biên tập phụ đề. Hãy xem các phụ đề SRT sau và định dạng lại để mỗi phụ đề chứa câu hoàn chỉnh hoặc cụm từ tự nhiên, đồng thời điều chỉnh mã thời gian cho khớp. Chỉ trả lời bằng SRT hợp lệ.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Gửi toàn bộ nội dung phụ đề ở định dạng SRT để AI định dạng lại các câu; một bản chụp mới được tạo từ kết quả.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Dịch nhiều dòng cùng lúc (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Tôi sẽ cung cấp nội dung phụ đề ở định dạng SRT chuẩn. Hãy dịch văn bản của từng phụ đề sang tiếng Hàn, giữ nguyên số thứ tự, mã thời gian và số lượng phụ đề. Chỉ trả lời bằng SRT hợp lệ.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Gửi các dòng phụ đề đã chọn ở định dạng SRT để AI dịch kèm ngữ cảnh; bản dịch được ghi lại theo từng hàng.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Phân biệt người nói (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Hãy đọc văn bản phụ đề định dạng SRT sau và xác định người nói dựa trên ngữ cảnh. Bắt đầu văn bản của mỗi phụ đề bằng tên người nói kèm dấu hai chấm, giữ nguyên số thứ tự và mã thời gian. Chỉ trả lời bằng SRT hợp lệ.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>Gửi nội dung ở định dạng SRT để AI tự gán người nói theo ngữ cảnh cuộc hội thoại.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Trình dịch (chế độ văn bản)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Dịch văn bản và điền vào bảng bên phải.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Bạn là chuyên gia dịch Anh-Nhật. Hãy dịch văn bản sau sang tiếng Nhật, giữ nguyên các đoạn. Chỉ trả lời bằng bản dịch.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Ví dụ về nội dung người dùng nhập</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Đây là một đoạn văn bản dạng phụ đề được xuất từ bản phiên âm video. Hãy xử lý theo yêu cầu của người dùng bên dưới.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Bạn có thể tự nhập văn bản cần xử lý, như từ khóa, tên hoặc hướng dẫn thêm, trước khi chạy vai trò này.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Khởi tạo cấu hình AI thất bại</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Thiết bị không đủ điều kiện</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence chưa được bật</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Mô hình chưa sẵn sàng</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Không rõ lý do</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Cần quyền ghi màn hình để ghi màn hình và âm thanh của ứng dụng. Mở cài đặt hệ thống để cho phép?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>OK, đến Cài đặt</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Không lấy được nội dung màn hình khả dụng. Hãy kiểm tra quyền ghi màn hình.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Không thể thêm bộ ghi âm thanh</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>Không thể bắt đầu ghi vào AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>Không hỗ trợ ghi ở chế độ sửa; chế độ sửa đã được tắt.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Deepgram còn lại</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Không lấy được dự án Deepgram, hãy kiểm tra khóa API.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Phiên âm luồng bằng Deepgram cần đặt khóa API Deepgram trước.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Không thể thêm bộ ghi video</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Chọn cửa sổ video chính của ứng dụng để ghi</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Nếu ứng dụng có nhiều cửa sổ, hãy chọn một cửa sổ:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Làm mới các cửa sổ khả dụng của ứng dụng</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Hãy chọn màn hình khi ghi màn hình.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Hãy kích hoạt OpenAI Realtime API bằng nút cài đặt trước.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>Lần kiểm tra gần nhất của dịch vụ thời gian thực đã thất bại: %1
Hãy kiểm tra địa chỉ và khóa trong cửa sổ kiểm tra mở ra ngay bây giờ, kết nối ở đó một lần, rồi bắt đầu lại.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>Luồng đang dừng, vui lòng chờ</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Xử lý</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Màn hình</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Thiết bị</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Tất cả ứng dụng</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>Ứng dụng không chạy, nhấp để khởi chạy</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Không thể khởi động chương trình: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Không tìm thấy thiết bị nhập micrô.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Không thể đặt bộ micrô</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Không thể khởi tạo bộ chuyển đổi</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Hãy chọn một hàng trong trình chỉnh sửa để kiểm tra.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Hãy chọn loại thông báo.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Hãy nhập từ khóa cần kiểm tra trước.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Không có từ khóa khớp</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Hãy nhập địa chỉ người nhận</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Khởi tạo mô hình thất bại</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Tài liệu</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>Kiểm tra OpenAI Realtime API</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Kết nối thành công, bạn có thể trò chuyện ngay</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Máy chủ đang dùng</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Thay lời nhắc hệ thống hiện tại bằng lời nhắc mặc định?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>OpenAI Realtime API hiện tại là bản xem trước và có thể thay đổi bất cứ lúc nào; tính phí theo âm thanh gửi và nhận.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Gửi văn bản</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Gửi âm thanh giọng nói mẫu A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Gửi âm thanh giọng nói mẫu B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Phát hiện im lặng</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Hãy chọn thư mục cần theo dõi trước.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Định dạng mẫu</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Dán kết quả pyannote vào ô văn bản bên dưới, rồi áp dụng để gán người nói.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>Sau khi đặt pyannote.py, hãy sửa nó để đặt token truy cập Hugging Face của bạn.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Khi bật tự động xuất WAV cho mọi dự án, kết quả được tự động nhận ngay khi tập lệnh ghi chúng vào thư mục.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Chạy thủ công lệnh dưới đây trong thư mục</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>Menu ngữ cảnh của danh sách dự án cũng hỗ trợ xuất tệp WAV và sao chép lệnh này cho các dự án đã chọn.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Người nói</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Tải tập lệnh pyannote.py vào thư mục</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote cần định dạng âm thanh riêng (WAV 16 kHz mono); Quillon xuất nó vào thư mục bên dưới.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Thư mục tự động xuất WAV</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Hướng dẫn tích hợp pyannote</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio là bộ công cụ phân biệt người nói viết bằng Python; nó phát hiện ai nói vào lúc nào.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>Lần đầu dùng cần vài bước, mất vài phút.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>Cách xuất WAV</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Mọi dự án</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Chọn theo nhu cầu: nếu chỉ một số dự án cần người nói, hãy chọn thủ công và xuất chúng từ menu ngữ cảnh của danh sách dự án.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Bạn có thể sao chép kết quả pyannote từ đầu ra dòng lệnh và dán vào trình chỉnh sửa để gán người nói.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Ngưỡng thấp hơn gần với im lặng hoàn toàn hơn, vì chỉ phần yên tĩnh hơn mới tính là im lặng; hãy tăng ngưỡng với bản ghi nhiều tạp âm.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Khoảng im lặng phải kéo dài bao lâu thì mới được tính là im lặng khi phát hiện.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Nhận dạng đã hoàn tất. Hãy dùng đổi tên người nói hàng loạt để đặt tên thật cho họ.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Khử nhiễu</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Kéo được trên dạng sóng</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Tự động căn điểm bắt đầu và kết thúc tối ưu của phụ đề theo lời nói trên dạng sóng.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Tự động ước lượng thời gian bắt đầu và kết thúc của mỗi phụ đề từ dạng sóng? Hãy sao lưu trước; thời gian của mọi hàng sẽ thay đổi.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Căn theo dạng sóng</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Không thuộc vùng phụ đề</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Đã căn chỉnh hàng loạt tự động xong</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Kéo dài đến trước</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Kéo dài đến sau</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Phát hiện chuyển cảnh</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>Tới 0,1 giây</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>Lùi 0,1 giây</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Ngưỡng cao hơn nghĩa là chỉ những thay đổi hình ảnh rõ rệt mới được phát hiện là chuyển cảnh.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Tự căn chỉnh</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Không phát hiện được mức nền tạp âm, đã bỏ qua xử lý.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Loại bỏ năng lượng âm thanh nền</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Khi video có nhạc nền liên tục, năng lượng của nó che lời nói trên dạng sóng; hãy loại bỏ để thấy lời nói rõ hơn.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Tải lại dữ liệu dạng sóng</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Khôi phục dữ liệu năng lượng âm thanh gốc</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Nhấp vào một khối phụ đề trên dạng sóng để chọn; kéo các cạnh để đổi thời gian bắt đầu và kết thúc.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Dùng phím tắt để chuyển giữa các khối phụ đề: ⌥← và ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Dùng phím tắt để đổi mức thu phóng dạng sóng: − và =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Nếu âm thanh có tạp âm nền liên tục, bạn có thể loại bỏ năng lượng âm thanh nền để thấy lời nói rõ hơn.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Chậm</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Điều chỉnh tốc độ cuộn ngang bằng con lăn chuột</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Cuộn ngang</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Kết quả kiểm tra</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Cấu hình mẫu xuất</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>Thẻ multiple phải được gọi với đối số là số.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Thời lượng phương tiện tính bằng mili giây</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Thời lượng phương tiện tính bằng giây</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>Tạo 32 ký tự ngẫu nhiên</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Biến</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Hàm</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>Đối tượng phụ đề “st” phải nằm trong một vòng lặp qua các phụ đề.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Văn bản đã dịch</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Bắt đầu khoảng tính bằng mili giây</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Bắt đầu khoảng tính bằng giây</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Kết thúc khoảng tính bằng mili giây, hoặc bằng giây (t1s) và giây có phần thập phân (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Thời lượng khoảng tính bằng mili giây; tds tính bằng giây (&gt;=0), tds1 bằng giây (&gt;=1), tdss bằng giây có phần thập phân</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Số chỉ mục bắt đầu từ 0, hoặc từ 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Tên trong menu ngữ cảnh</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Thử xuất ra tệp</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Lưu mẫu</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Đã lưu</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>Thẻ hiện tại sẽ hiển thị kết quả thử của mẫu</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>Đối số msFormat phải là chuỗi dạng “%02d:%02d:%02d,%03d”.</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Định dạng mili giây thành chuỗi tùy chỉnh: giờ, phút, giây và mili giây (khung hình với msFormat2).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a phải được bao bằng &quot;&quot;, nghĩa là tạo chữ hoa / chữ thường và chữ số theo độ dài nhóm đã cho.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Thử xuất vào bảng nhớ tạm</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Phụ đề</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Đây là bản demo; không có nghĩa tập lệnh luôn chạy trên các hàng đã chọn.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Tốc độ khung hình video</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Tải ví dụ sẽ thay thế văn bản mẫu hiện tại. Tiếp tục?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>OK, tải ví dụ</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>Dùng chuỗi mã hóa an toàn cho URL, để thoát văn bản trong địa chỉ web</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Giá trị của một số mẫu được bao bằng dấu ngoặc kép (CSV, JSON, XML); hãy thoát văn bản để dấu ngoặc và ký tự đặc biệt vẫn hợp lệ.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Ví dụ</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Bộ xử lý hàng loạt</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Tải ví dụ sẽ thay thế văn bản tập lệnh hiện tại. Tiếp tục?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>Bộ xử lý hàng loạt cần ít nhất một bản chụp ngoài phụ đề hiện tại; hãy tạo bản chụp trước.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>Dùng JavaScript hiện tại này để xử lý các hàng phụ đề?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Hàm gọi lại</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Sẽ gửi trọn từng hàng phụ đề đến hàm này, lần lượt từng hàng</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Sau khi xử lý xong mọi hàng, gọi hàm này một lần</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Thuộc tính</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Bắt đầu / kết thúc khoảng thời gian phụ đề</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Chuỗi nội dung phiên âm của hàng</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Ghi ghi chú ngược vào cột ghi chú của trình chỉnh sửa phụ đề</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Mảng chuỗi các từ của phụ đề</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Mảng chuỗi các câu của phụ đề</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Nếu đặt true, hàng sẽ hiển thị dấu cần sửa</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Nếu đặt true, hàng sẽ hiển thị dấu đã thay đổi</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Mặc định có sẵn thư viện lodash.js; xem thêm tại lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>Xử lý bằng tập lệnh là tính năng plugin; bật nó trong Tùy chọn &gt; Plugin.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>Chạy tập lệnh sẽ thay đổi phụ đề. Hãy tạo một bản chụp trước (nút Bản chụp): mỗi lần chạy cần một bản chụp để quay lại.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Hàng đã thêm</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Hiện / ẩn gợi ý trình sửa tập lệnh</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>Xuất sang mẫu FCPXML cần biết tốc độ khung hình; hãy kiểm tra fps của mẫu trước khi dùng.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Phụ đề đã chọn</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Ngắt theo độ dài</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Thêm số dòng</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Cắt gọn trước</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Sao chép vào bảng nhớ tạm</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Đánh dấu hàng có từ khóa</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Thay chuỗi để sửa câu, hoặc bỏ chuỗi khi không có nội dung thay thế</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Xử lý dữ liệu thật</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Xử lý thật phụ đề của hàng hiện tại trong trình chỉnh sửa; một bản chụp được tạo trước.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Tách theo ngôn ngữ tự nhiên</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Các hàm thư viện chung mà mọi bộ xử lý đều gọi được</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Hậu tố</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Tên menu</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Lưu kết quả thử</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>Kết quả bộ xử lý JavaScript</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Viết hoa đầu phụ đề</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>Kết nối HTTP tới dịch vụ LLM khác</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Xóa hàng hiệu ứng âm thanh</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Xóa hàng</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Thay chuỗi đặc biệt</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Thay ngắt dòng bằng 
, thoát ngắt dòng cho các định dạng một dòng</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Chia cho 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: làm tròn xuống số nguyên, 0: làm tròn lên, &gt;0: làm tròn đến số chữ số thập phân đó</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Bắt đầu khoảng tính bằng giây có phần thập phân</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>Thẻ được bao bằng {% keyword %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Dùng thời gian kết thúc SRT của đoạn cuối làm thời lượng</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Chuyển khung hình thành khoảng thời gian với tốc độ khung hình đã cho</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Gọi trước hàm processFinish, với mọi hàng</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Gộp hàng sau dấu câu</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 là nội dung đã dịch; textWithTranslate là bản gốc và bản dịch nối bằng ngắt dòng.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Chỉ bản dịch</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Bản gốc + bản dịch</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Tên tệp mặc định</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Tên tệp xuất mặc định tùy chỉnh</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Nếu để trống, tên dự án sẽ được dùng mặc định, ví dụ</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Nếu tên menu trống, mẫu sẽ không có trong các menu xuất.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>Chỉ hỗ trợ xuất tệp định dạng PDF và DOCX thông qua các mẫu có sẵn.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Hãy tạo hình thu nhỏ trước, rồi tạo trang hình thu nhỏ.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Làm bản dịch</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Thêm nhanh</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Biểu thức chính quy</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Phân biệt hoa thường</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Thay bằng</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Hãy dùng tính năng bản chụp để sao lưu kết quả phiên âm trước khi áp dụng từ điển, để có thể so sánh hoặc khôi phục.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>Không thể đổi tên nhóm mặc định</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Đặt tên nhóm hiện tại</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Nhập từ điển từ tệp TSV vào nhóm từ điển hiện tại (cũng chấp nhận tệp CSV).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Xuất từ điển đang lọc ra tệp TSV. Nếu chỉ muốn xuất một số mục, hãy chọn chúng và dùng menu ngữ cảnh.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Thêm hàng</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Tìm trong từ điển</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Thay từ khóa bằng từ điển</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Chỉ nguyên từ</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Sau mỗi lần thay thế thành công, hàng sẽ có dấu trang; nhấp vào để xem đã thay gì.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>Với thay thế tiếng Anh, nên chọn tùy chọn nguyên từ để không thay một phần của từ dài hơn.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Nhóm từ điển có thể đặt tên riêng: trước tiên chuyển sang nhóm, rồi chọn đổi tên trong menu nhóm.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Cách gọi</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Bật dịch tự động trong chế độ tự động hóa của dự án, và từ điển dịch sẽ được áp dụng cho mọi hàng đã dịch.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Bật tính năng từ điển trong chế độ tự động hóa của dự án, và từ điển sẽ được áp dụng cho mọi hàng đã phiên âm.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Sau khi phiên âm, dùng tính năng từ điển trong menu ngữ cảnh của trình chỉnh sửa phụ đề hoặc phím tắt ⌘Y.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Sửa văn bản phiên âm</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Nếu việc phiên âm thường nhận sai một số từ, hãy thêm chúng kèm cách viết đúng vào từ điển.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Tên nhân vật, kỹ năng hoặc địa danh xuất hiện thường xuyên trong một bộ phim là những mục tốt cho từ điển.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Dùng làm từ điển dịch</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Các bản dịch hay dùng có thể thêm vào từ điển dưới dạng bản dịch; các hàng khớp sẽ nhận bản dịch mà không cần gọi công cụ dịch.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Bạn có thể thêm nhanh bản dịch vào từ điển bằng cách chọn hàng trong trình chỉnh sửa và chọn Thêm nhanh.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Xuất mục đã chọn</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Chuyển các hàng đã chọn đến</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Bạn có thể hỏi ChatGPT cách viết các biểu thức chính quy cần thiết để thay thế.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Dùng ⌘Y để áp dụng từ điển mặc định cho các hàng đã chọn, hoặc ⌘⇧Y cho mọi hàng.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>Menu chuột phải trong trình sửa từ điển có các lệnh nhân bản, xuất và di chuyển cho các mục đã chọn.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Nhập và xuất</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>Bạn có thể dùng chức năng nhập và xuất để sao lưu hoặc chia sẻ từ điển.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Bạn có thể sửa các mục từ điển trong bảng tính bằng tệp TSV đã xuất, rồi nhập lại.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>Khi sửa trong bảng tính, chỉ cần điền cột từ khóa và cột thay thế; các cột khác có thể để trống.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Thêm nhanh các hàng đang chọn vào từ điển</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Hành động</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Hiển thị bản dịch</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>Tìm trong phụ đề đã đánh dấu</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Từ khóa</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Xóa lịch sử từ khóa</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Lịch sử tìm từ khóa</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Mở trong trình chỉnh sửa</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Tải clip âm thanh</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Nếu chọn nhiều hàng, các clip âm thanh sẽ được nối thành một tệp.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Cấu hình tìm kiếm</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Cấu hình các từ khóa tìm và thay thế hay dùng, mỗi dòng một mục.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Định dạng tìm: xxxx|yyyy; định dạng thay: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Quy tắc điều kiện HOẶC của từ khóa: phân tách các từ bằng “|”.</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Chỉ nhóm đang chọn</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Cắt phương tiện</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Độ dài</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Bạn có thể tinh chỉnh khoảng cắt của từng clip trước khi xuất.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>Định dạng khoảng sai, hãy kiểm tra thời gian bắt đầu và kết thúc.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Đang khởi tạo phương tiện...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Đang tạo dạng sóng âm thanh</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Đang trích xuất âm thanh phương tiện</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Bạn chưa đặt thư mục đầu ra. Hãy chọn một thư mục trước.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Mở thư mục đầu ra</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Hiển thị tùy chọn thủ công của QuickCut</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Vui lòng thiết lập thư mục đầu ra của QuickCut trước.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>Điểm cắt cuối là điểm ảo ở cuối phương tiện; không thể thay đổi.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Mở tệp phương tiện để xử lý</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Hiển thị phương tiện nguồn trong trình quản lý tệp</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Chèn điểm cắt tại vị trí hiện tại</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Chuyển giữa các cạnh đoạn</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Mở thư mục của phương tiện này trong thư mục đầu ra</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>Dự án đã có khúc được xử lý; không thể thay đổi điểm cắt.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Lưu cấu hình khúc vào dự án; nếu phiên âm lại dự án, chỉ các khúc đã chọn được dùng.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Lưu cách chia khúc</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Khúc không được chọn sẽ bị bỏ qua khi xuất hoặc phiên âm.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Bỏ chọn tất cả</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Xuất khúc ngay</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Xuất âm thanh khúc ngay</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Gửi khúc đi phiên âm ngay</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Cắt tại khung hình hiện tại</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Giải phóng khúc đã chọn</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Chọn hoặc bỏ chọn khung hình hiện tại</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Chuyển điểm cắt đã chọn đến vị trí hiện tại</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Chuyển nhanh mức thu phóng sóng 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Đổi mức thu phóng sóng</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Vẽ lại dạng sóng theo mức thu phóng</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>Dời 0,1 giây</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>Dời 5 giây</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Dời điểm cắt đã chọn 0,1 hoặc 5 giây</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Đến đoạn trước hoặc sau</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Hoàn tác thay đổi điểm cắt</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Làm lại thay đổi điểm cắt</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Xóa điểm cắt đã chọn</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Chuyển khúc</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Chuyển trạng thái chọn</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Phát hoặc dừng trình phát phương tiện</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Mở tệp phương tiện mới</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Tự cắt bằng bảng phát hiện im lặng</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Xóa mọi điểm cắt</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Hiển thị trợ giúp bàn phím này</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>Có thể kéo điểm cắt bằng lá cờ</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Codec video</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Codec âm thanh</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Tần số lấy mẫu</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Xóa mọi điểm cắt</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Dùng mức thu phóng hiện tại để vẽ lại dạng sóng</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Kiểu sọc</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Sóng</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>Hướng dẫn QuickCut</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Hãy đặt thư mục đầu ra trước.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Mọi tệp phương tiện đã tách sẽ được lưu vào thư mục đầu ra.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>Các đoạn giọng nói và âm nền được tìm bằng phát hiện im lặng; hãy điều chỉnh điểm cắt khi cần.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Nếu bỏ chọn tùy chọn trang chào mừng, lần sau bộ chọn tệp phương tiện sẽ mở ngay.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Hãy tạo một thư mục mới làm thư mục đầu ra.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Nếu muốn QuickCut mạnh hơn, hãy gửi email chia sẻ ý tưởng của bạn cho chúng tôi.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Khi bạn ghi âm dài, QuickCut cắt nó thành khúc tại các khoảng lặng.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Có thể bỏ chọn và bỏ qua các khúc không cần.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Cũng có thể dùng để cắt nhanh các phần quan trọng của video.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Hiển thị trang chào mừng</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Mở ngay bộ chọn tệp phương tiện</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Xuất khúc</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Chỉ xuất các khúc đã chọn</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Xuất khúc và gộp</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Xuất các khúc đã chọn, rồi gộp thành một tệp</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Gửi mục đã chọn đi phiên âm</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Cắt các khúc đã chọn thành tệp phương tiện và thêm làm dự án mới</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Cách chia khúc cho Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Gửi toàn bộ phương tiện đến Whisper thành một dự án với cách chia khúc</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>Không thể tạo thư mục của phương tiện trong thư mục đầu ra</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Tự cắt đoạn bằng VAD</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>Không thể sửa điểm cắt video ở trạng thái hiện tại.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Xuất video</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Khung ngoài</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Đậm</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>Nghiêng</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Thử xuất clip ngắn</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Toàn bộ thời lượng</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>Phụ đề có thể hiển thị ở trên video và bản dịch ở dưới, hoặc ngược lại.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Trên / Dưới</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Khi dùng bố cục trên / dưới, hãy chọn bố cục hiển thị cả bản gốc và bản dịch.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Thay văn bản định dạng ASS hiện tại?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>Lỗi định dạng kiểu SRT</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Dòng kiểu này có quá ít trường để sửa tại đây; nó được giữ nguyên. Hãy sửa trong ô văn bản (cần các trường cho đến MarginV).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>Ký tự tối đa mỗi dòng CJK</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>Khi dùng phụ đề ASS với ngôn ngữ CJK (Trung, Nhật, Hàn), dòng không ngắt tại dấu cách; hãy đặt số ký tự tối đa mỗi dòng để dòng dài được ngắt.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>Khi ghi cứng phụ đề SRT có ký tự CJK, hãy chọn phông chữ có các ký tự đó, nếu không chúng hiển thị thành ô vuông.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Nhúng tệp</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Phụ đề cứng</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>Với tệp phụ đề nhúng, bạn cần dùng trình phát hỗ trợ rãnh phụ đề (ví dụ VLC hoặc IINA) và bật rãnh đó.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Nhúng thông tin chương vào video đầu ra, nếu dự án có danh sách chương.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Không có phụ đề</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Chế độ nâng cao</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Kiểu phông chữ</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Gạch chân</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Kiểu viền</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Viền + bóng</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Hộp đặc</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Viền</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Màu chính</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Lề dọc</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Khi dùng định dạng ASS để ghi cứng phụ đề, phông chữ, màu và vị trí cuối cùng lấy từ các kiểu ASS; hãy sửa chúng bằng nút kiểu.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>Đây là tên ngôn ngữ hiển thị trong menu rãnh phụ đề của trình phát.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>Kiểu của phụ đề SRT do trình phát quyết định; dùng ASS để kiểm soát hoàn toàn phông chữ và màu.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Điều chỉnh âm lượng video, tăng hoặc giảm; 1.0 giữ nguyên âm lượng gốc.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>Tỷ lệ phông chữ là tham số của trình xem trước video, co giãn phông chữ phụ đề theo kích thước video.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Xóa khỏi hàng đợi tải xuống</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Tạm dừng tải tệp</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Không lấy được ID danh sách phát</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Tiền tố tự chọn</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Tự động chọn định dạng tương ứng với tiền tố này cho mọi video trong danh sách phát (ví dụ “mp4” hoặc “720p”).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Tải mục đã chọn</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Siêu dữ liệu</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Lấy</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Trích xuất âm thanh</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Sao chép tiêu đề</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Sao chép siêu dữ liệu</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Mở rộng / Thu gọn</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>Mô tả video chỉ hiển thị tối đa vài dòng; mở rộng để đọc toàn bộ.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>Mở URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Cài đặt dịch nhanh</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Trình xem danh sách phát</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Các nhóm dự án khác nhau có thể đặt thư mục tải xuống cấp một riêng.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Tạo bản chụp</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Gộp lặp</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Tập lệnh</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>Gửi thư khi bắt đầu</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Cũng gửi thư khi dự án bắt đầu phiên âm</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Theo dõi thư mục</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Theo dõi tệp mới trong thư mục, rồi tự động tạo dự án và phiên âm.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Theo dõi thư mục đồng bộ để thêm tệp từ thiết bị khác, như ghi âm giọng nói từ điện thoại.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Kết hợp với tự động hóa để gửi thư kết quả phiên âm khi xong.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Khi thêm tệp, một thông báo sẽ hiện ra.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Tự động phát hiện khi cùng một câu bị lặp nhiều lần (ảo giác của mô hình) và phiên âm lại khoảng đó.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Nếu tác vụ tự động phiên âm lại bị gián đoạn, bạn có thể chạy lại từ trình chỉnh sửa.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Bạn có thể theo dõi thư mục Obsidian và dùng mẫu định sẵn để xuất các bản phiên âm trở lại đó dưới dạng ghi chú.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Thêm thư mục theo dõi mới</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Đầu ra cài đặt sẵn</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Vị trí của tệp</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>Các tệp xuất sẽ được tạo cùng vị trí với tệp phương tiện, cùng tên.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Sau khi phiên âm xong, ứng dụng sẽ tự động chạy lần lượt các bước được bật tại đây.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Nhập địa chỉ email nhận; phân tách nhiều địa chỉ bằng “,”.</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Bạn có thể sửa lời nhắc tương ứng khi cần, nhưng hãy giữ định dạng đầu ra để có thể dùng kết quả.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Sao chép âm thanh đã trích xuất</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Sao chép tệp âm thanh dùng để phiên âm vào thư mục xuất.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>Về tự động hóa</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Vẫn còn tác vụ TTS đang chạy, hãy thử lại sau.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Khuyên dùng</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Tạo tệp giọng nói từ các dòng đã chọn. Hiện giọng tiếng Anh hoạt động tốt nhất; giọng nói có thể thay âm thanh của dự án.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>Mô hình tạo giọng nói (Kokoro) chưa được tải. Hãy tải trong tùy chọn mô hình trước.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Ghép các phụ đề đã chọn thành một tệp giọng nói liền mạch.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Khớp các đoạn âm thanh với thời gian phụ đề gốc, đệm mỗi đoạn bằng khoảng lặng.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Trước tiên tạo giọng nói theo cách đệm, rồi dùng nó thay âm thanh của tệp phương tiện.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Đơn giản</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Đang cắt gọn...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Thay âm thanh trong tệp phương tiện thất bại</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Cắt gọn tệp phương tiện thất bại</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Thay âm thanh trong tệp phương tiện đã cắt thất bại</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>Tên bản chụp không được để trống</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>Đang dùng</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Sửa tên bản chụp</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Sửa xong</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>Nhập SRT thành bản chụp</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Bản chụp tạo từ</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Tạo bản chụp trống</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Tạo bản chụp trống và bắt đầu lại việc phiên âm dự án trực tiếp trong đó.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Kéo dài mili giây</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Đã định dạng lại</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Thường là định dạng lại văn bản của một đoạn thành mỗi dòng một câu.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Kết thúc</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Dùng menu chuột phải trong trình chỉnh sửa phụ đề tại hàng bắt đầu chương để chèn hoặc bỏ chương.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Thêm chương mẫu</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Nhấp nút bên dưới để thử thêm một danh sách chương ngẫu nhiên.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Chế độ tự lưu</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Khi chọn một dòng, thay đổi được tự lưu khi bạn gõ.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Đoạn kèm bản dịch</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Bản phiên âm</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Đoạn đảo ngược</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Dưới đây là mẫu kết xuất đang dùng cho chế độ văn bản.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Xác nhận sẽ ghi đè văn bản hiện tại bằng bản phiên âm. Tiếp tục?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Mẫu chế độ văn bản tùy chỉnh</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Chế độ văn bản mặc định</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Đổi kênh âm thanh</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Độ trễ phụ đề</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Không trễ</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Ẩn tên người nói</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>Định dạng phụ đề ASS cho phép dễ dàng hiển thị bản gốc và bản dịch với kiểu riêng.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Thêm nền video đen cho dự án chỉ có âm thanh để có thể xem trước phụ đề trên đó.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Tùy chọn này quyết định định dạng phụ đề của trình xem trước: SRT theo mặc định của trình phát, ASS dùng các kiểu đặt tại đây.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Bố cục tùy chỉnh</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Bản gốc trên bản dịch</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Bản dịch trên bản gốc</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>Trong đa số trường hợp nên dùng bố cục bản dịch trên bản gốc, vì người xem đọc bản dịch trước.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>Giãn dòng chỉ ảnh hưởng đến hiển thị trong trình xem trước video, không ảnh hưởng tệp xuất.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Hiển thị xem trước video trong cửa sổ nổi riêng</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Kích thước cửa sổ tối đa (nhấp đúp)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Thoát cửa sổ nổi</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Xem trước mini</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Nếu muốn xem trước toàn màn hình, chỉ cần nhấp đúp vào video.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Máy chủ</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Loại máy chủ cục bộ: gửi JSON POST đến máy chủ, ví dụ:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Trả về</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Khóa API DeepL miễn phí</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Bạn có thể lấy khóa API DeepL miễn phí trên trang web DeepL; nó dịch tối đa 500.000 ký tự mỗi tháng.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Số yêu cầu API đồng thời</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Nghỉ</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Nhiều luồng xử lý hơn sẽ tăng tốc độ, nhưng API miễn phí có thể từ chối quá nhiều yêu cầu cùng lúc.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>Kiểm tra DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>Kết quả phản hồi trống</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Kiểm tra xong</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Ẩn hàng nguồn chỉ ẩn cột trong trình chỉnh sửa; văn bản vẫn được giữ.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Dịch sang</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Miễn phí</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Nhiều luồng xử lý hơn giúp dịch nhanh hơn, nhưng có thể chạm giới hạn tần suất của dịch vụ.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Kiểm tra Google Translate</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Kiểm tra Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Điểm cuối</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Khóa đăng ký</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Khu vực đăng ký</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Lọc hàng chưa dịch hoặc đã dịch</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Đổi thứ tự phụ đề trong xem trước video: bản dịch trước hoặc bản gốc trước</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>Trả phí</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Khóa API DeepL trả phí</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>Hướng dẫn dịch có trong trợ giúp trực tuyến:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Không có dự án gần đây</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>Dự án gần đây không có hàng đã phiên âm</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Tổ chức</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>Kết quả kết xuất mẫu trống</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Đoạn mã</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Toàn bộ phụ đề</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Bạn là người dịch Anh-Hàn. Hãy dịch dòng của người dùng sang tiếng Hàn. Chỉ trả lời bằng bản dịch.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Bạn là chuyên gia dịch Anh-Hàn. Hãy dịch từng dòng sau sang tiếng Hàn và trả lời đúng một dòng đã dịch cho mỗi dòng, theo cùng thứ tự:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>Nội dung cần dịch:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>Máy chủ chính thức của ChatGPT, không cần khi dùng dịch vụ OpenAI mặc định.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Có thể để trống nếu dịch vụ LLM của bạn không cần khóa.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Có thể để trống; sẽ hiển thị trong bộ chọn công cụ của trình chỉnh sửa phụ đề.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Giá trị cao như 0.8 làm đầu ra ngẫu nhiên hơn, còn giá trị thấp như 0.2 làm nó tập trung và nhất quán hơn.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Thời gian nghỉ giữa các lần gửi truy vấn hàng loạt, tính bằng giây</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>Lưu nội dung phản hồi của dịch vụ LLM vào cột này</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Kết xuất hướng dẫn</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Hãy điền đúng chuỗi mô hình theo tài liệu của nhà cung cấp dịch vụ.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Khi dùng API dịch, ưu tiên kiểm tra từ điển dịch; các hàng khớp sẽ dùng bản dịch trong từ điển.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Hãy nâng cấp macOS lên 15.0 trở lên.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>Không hỗ trợ dịch</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>Có hỗ trợ dịch nhưng chưa cài đặt</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>Đã cài đặt tính năng dịch</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Cài đặt tính năng dịch</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Ngôn ngữ nguồn</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Ngôn ngữ đích</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Văn bản thử</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Kiểm tra Apple Translate</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Dịch ngay sau khi mỗi dòng phiên âm được ghi.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Trường bản dịch</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Nên dùng tính năng dịch đa ngôn ngữ tích hợp của Apple, chạy trên thiết bị và không cần khóa.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Đảo nguồn / bản dịch</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>Với một số nhà cung cấp AI tương thích API ChatGPT, máy chủ không có đường dẫn /v1; bật tùy chọn này để bỏ nó.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Các ví dụ cung cấp tham số kết nối cơ bản của các dịch vụ phổ biến; sau đó hãy điền khóa của bạn.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Cho phép thêm lần nữa</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Theo cài đặt công cụ dịch GPT đã chọn, hướng dẫn chỉ được gửi một lần cho cửa sổ dự án này.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Chỉ gửi hướng dẫn một lần</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Mỗi lần mở cửa sổ dự án, hướng dẫn chỉ được gửi kèm yêu cầu đầu tiên, giúp tiết kiệm token.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>Trong hầu hết trường hợp bạn không cần bật tùy chọn này. Nó dành cho các dịch vụ giữ ngữ cảnh hội thoại giữa các yêu cầu.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Khi dùng mô hình ngôn ngữ lớn (LLM) để dịch, hướng dẫn cho mô hình biết vai trò và ngôn ngữ đích; chúng được kết xuất như một mẫu.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Trường bản gốc</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Để loại bỏ nội dung suy nghĩ khỏi phản hồi, như các đoạn trong thẻ &lt;think&gt;, hãy bật cả tùy chọn này.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Nếu bạn dùng mô hình Ollama cục bộ, tên của nó phải bắt đầu bằng họ mô hình, ví dụ “llama3.3”.</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Dịch tất cả hàng trong bảng</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Dịch các hàng đã chọn trong bảng</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Dịch từ</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Hiệu năng nhanh hơn, hỗ trợ dịch hai chiều.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Cài đặt dịch</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Công cụ dịch</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Tắt dịch</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>Cài đặt dịch nhanh độc lập với cài đặt dịch của dự án.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>Trò chuyện LLM</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Kích thước ô nhập</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Số token gửi tối đa</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Xuất vai trò</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Sửa chi tiết vai trò hiện tại</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>Hướng dẫn cấu hình LLM trên GitHub:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>Kết nối LLM</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>Vai trò AI được gọi từ các hành động của trình chỉnh sửa phụ đề với các hàng đã chọn hoặc toàn bộ dự án.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>vd: Tóm tắt nội dung các hàng đã chọn</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Thử trò chuyện</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Hiển thị kết quả trong cửa sổ bật lên</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Gửi toàn bộ nội dung ở chế độ văn bản làm thông tin cho AI kèm mẫu chế độ văn bản.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Tóm tắt chế độ văn bản</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Lưu kết quả AI vào ô văn bản bản dịch ở chế độ văn bản.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Hầu hết thời gian bạn không cần sửa nội dung mẫu; hướng dẫn thường là đủ.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>Đặt cấu hình AI dùng cho danh sách hành động; các vai trò chạy với kết nối và mô hình này.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Mở dự án này trong trình chỉnh sửa thông thường</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>Các mẫu đã nhập, như mẫu dịch đa ngôn ngữ, có thể điều chỉnh theo ngôn ngữ của bạn trong phần hướng dẫn.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Nếu dự án đang mở chưa gán người nói, bạn có thể ghi người nói mẫu để thử mẫu.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Nếu bạn đã tinh chỉnh mẫu, hãy nhấp vào ổ khóa này để nó không bị thay thế.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Nhập từ tệp</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Định dạng lại nội dung chế độ văn bản</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Tóm tắt nội dung chế độ xem bảng</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Dịch các hàng của bảng</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Dịch nội dung chế độ xem văn bản</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Sửa văn bản phiên âm nguồn sẽ tự động thay đổi các hàng; hãy tạo bản chụp trước.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Ghi người nói mẫu</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Nếu trong hướng dẫn bạn yêu cầu AI trả về SRT, kết quả có thể được ghi lại vào các hàng.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>Khác biệt giữa SRT và SRT1 là kết quả thay thế văn bản gốc (SRT) hay bản dịch (SRT1).</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Thêm vào ghi chú dự án</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Khi được bật, hành động sẽ xuất hiện trong danh sách hành động của bảng kiểm tra.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Nếu mỗi đoạn trong tệp SRT bắt đầu bằng dạng “Người nói:”, người nói sẽ được lấy từ đó.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>Một phụ đề hoàn toàn mới sẽ được tạo dựa trên SRT trả về, dưới dạng bản chụp mới.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Tất cả hàng lần lượt</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Tất cả hàng dạng SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Hàng đã chọn lần lượt</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Hàng đã chọn dạng SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Định dạng lại câu</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Dịch nhiều dòng cùng lúc</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Phân biệt người nói theo ngữ cảnh</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Đã khóa</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>Các tham số chính của mẫu này đã bị khóa. Nếu muốn đổi, hãy nhân bản vai trò trước.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Lưu kết quả vào ghi chú dự án</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Nội dung người dùng nhập</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Hỗ trợ các dịch vụ AI tương thích giao thức ChatGPT, Ollama và mô hình trên thiết bị.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>Kết quả sẽ hiển thị trong cửa sổ bật lên</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Thử với cấu hình hiện tại</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>Ở chế độ LLM không có giới hạn token mỗi yêu cầu, và nội dung được gửi toàn bộ; dự án dài có thể vượt ngữ cảnh của mô hình.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Nguyên mẫu</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Đặt quyền hệ thống để thu âm thanh</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Nhiều từ khóa được phân tách bằng “;”.</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Giảm kích thước màn hình ghi để tiết kiệm dung lượng đĩa và CPU.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Vì hiệu năng, bản xem trước hiển thị ở tốc độ khung hình thấp.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>Chất lượng cao cần nhiều dung lượng đĩa hơn</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Đang kết nối Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Bạn có thể dùng iPhone làm thiết bị ghi để thu âm thanh qua Continuity.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Khóa chiều rộng</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Khóa chiều rộng hiện tại của bảng thuộc tính khi dùng trong cửa sổ hẹp.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>Để thu âm thanh hệ thống, như âm thanh từ ứng dụng họp, cần quyền ghi màn hình.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>Để truy cập micrô, macOS yêu cầu cấp quyền; hãy cho phép trong cài đặt quyền riêng tư.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Micrô mặc định</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>Chế độ chỉ âm thanh ứng dụng dùng một quyền hệ thống khác để thu âm thanh của ứng dụng mà không cần màn hình.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Phiên âm đồng thời âm thanh từ ứng dụng và micrô cục bộ.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Khi ghi màn hình, con trỏ và thao tác nhấp sẽ bị ẩn.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Ẩn con trỏ</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Công cụ phiên âm trực tiếp</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Ghi màn hình</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Từ khóa theo dõi</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>Không thể hiển thị video khi không có OpenGL.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Chất lượng video</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Nguồn văn bản cần theo dõi</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Thử theo dõi</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Phiên âm</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Trước khi thử tính năng này, hãy vào trình chỉnh sửa phiên âm trực tiếp đầy đủ của dự án.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Sau khi đặt từ khóa, chọn một dòng trong trình chỉnh sửa hiện tại và thử xem có khớp không.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>Về nhập từ micrô</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>Về chế độ chỉ âm thanh</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>Ứng dụng được chỉ định ghi ban đầu trong dự án này không khả dụng:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Ẩn bóng cửa sổ</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Luôn ở trên cùng</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Gộp các âm thanh đã chọn (2+) thành một tệp</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Xóa tệp</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Giữ cửa sổ dự án luồng trên các cửa sổ khác</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Đang ghi</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Lỗi lấy thời lượng tệp âm thanh</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Chuyển sang cửa sổ nhỏ</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Chỉ ghi âm thanh, tắt phiên âm</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Hiện / ẩn thanh bên tùy chọn luồng</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Cửa sổ nổi</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Phần trăm trong suốt</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Chỉ hiển thị bản dịch</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Nền tùy chỉnh</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Màu chữ bản dịch</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>Các tệp cần gộp phải đều là video hoặc đều là âm thanh.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>Văn bản phiên âm mới nhất hiển thị ở trên cùng</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Cỡ chữ bản dịch</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Be dịu</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Đêm vàng (tối)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Ánh bóng (tối)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Máy đánh chữ</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Dưới nước (tối)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Máy đánh chữ (tối)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Thanh lịch tối</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Đêm giản dị</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Sáng rõ</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Trung tính dịu</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Hài hòa pastel</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Thanh lịch nhẹ</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Giản dị dịu</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Giản dị tinh tế</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>Không thể mở tệp trạng thái hiện tại</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Chuyển thành dự án</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Xem văn bản</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Nếu muốn tùy chỉnh định dạng văn bản xuất, hãy sửa mẫu chế độ văn bản của dự án.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Xem phụ đề</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Tự cuộn lên đầu</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Theo mặc định, khung xem tự cuộn và đặt dòng mới nhất ở giữa; bật tùy chọn này để giữ dòng mới nhất ở trên cùng.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Khi cửa sổ hiện tại có tiêu điểm, bạn có thể nhấn phím Space để tạm dừng hoặc tiếp tục tự cuộn.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>Tự cuộn đang tắt, nhấp để bật lại</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Tạm gắn vào thanh menu và hiển thị dòng mới nhất tại đó.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>Mẹo về mô-đun CoreML</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Biên dịch lần đầu</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Đang hoạt động</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>Xóa các tệp mô hình đã tải, nếu đã tải xuống</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>Mô-đun CoreML</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Bật tính năng dịch sang tiếng Anh có sẵn của Whisper</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>Lời nhắc là tham số bổ sung bạn có thể đưa cho mô hình: các từ, tên và văn phong mà bản phiên âm nên theo.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Sửa</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Nếu gặp sự cố biên dịch, hãy nhấp Sửa để đặt lại trạng thái CoreML.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Kích thước chùm</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Nếu bạn đã tự huấn luyện hoặc tinh chỉnh mô hình Whisper, hãy thêm tệp của nó tại đây.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Lọc / Tải lại</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>Với cảnh hội thoại, hãy thử đặt lời nhắc như sau để lời của mỗi người nói bắt đầu bằng gạch nối:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Nếu thấy đầu ra là tiếng Trung phồn thể, bạn có thể đặt lời nhắc bằng tiếng Trung giản thể như sau:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Nêu tên các NPC như Zerthimon, Vlaakith và Mordenkainen trong lời nhắc để mô hình viết đúng:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Tham số mô hình Whisper: ngữ cảnh tối đa</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Tham số mô hình Whisper: kích thước chùm</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Tham số mô hình Whisper: ngưỡng entropy</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Tham số mô hình Whisper: nhiệt độ</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Các lỗi phiên âm thường gặp, như tên người, địa danh và thuật ngữ, được sửa bằng từ điển.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Phiên âm sang tiếng Anh</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Tính năng này tận dụng khả năng có sẵn của mô hình Whisper để dịch lời nói sang tiếng Anh trong khi phiên âm.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Các mô hình Whisper do cộng đồng tinh chỉnh trên Hugging Face cho những ngôn ngữ hoặc lĩnh vực cụ thể.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>Với hầu hết dự án, nên dùng mô hình tiêu chuẩn.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Hiển thị ngôn ngữ phát hiện được</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>Khi dùng công cụ whisper.cpp với tự động phát hiện ngôn ngữ, hiển thị ngôn ngữ phát hiện được của mỗi dòng.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropy</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Cài đặt ngôn ngữ</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Bật dịch</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Mô hình Apple</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Mô hình công cụ Whisper.cpp</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Phát các tệp âm thanh đã được tiền xử lý (khử nhiễu hoặc đã chọn rãnh).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Trước khi phiên âm, âm thanh sẽ được chuyển sang WAV 16 kHz mono; tiền xử lý cũng có thể khử nhiễu hoặc chọn và gộp rãnh.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>Về tiền xử lý</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Gộp rãnh</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Bật ngôn ngữ phụ</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Chỉ hỗ trợ lời nói có cả tiếng Anh và ngôn ngữ đã chọn.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>Để có kết quả đáng tin cậy hơn và hiệu năng tốt hơn, nên chọn rõ ngôn ngữ nói.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Lưu ý: không bật tự động phát hiện ngôn ngữ với mô hình chỉ tiếng Anh.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Mô hình lớn có thể tốn nhiều tài nguyên khi phiên âm trực tiếp; nếu phụ đề bị trễ, hãy chọn mô hình Small hoặc Base.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>Khi phiên âm trực tiếp, nên chọn rõ ngôn ngữ thay vì tự động phát hiện.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Đang phát hiện</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Phát hiện ngay</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>Khác biệt giữa tùy chọn này và chế độ tự động: tùy chọn này phát hiện ngôn ngữ một lần trước khi phiên âm, chế độ tự động phát hiện cho từng khúc.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Đa ngôn ngữ</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Khi âm thanh có nhiều ngôn ngữ, nên dùng tùy chọn này với mô hình đa ngôn ngữ.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Khi nội dung âm thanh có nhiều ngôn ngữ, mỗi dòng được phiên âm bằng ngôn ngữ được nói.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Chọn mô hình luồng</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Chọn ngôn ngữ luồng</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Tự phát hiện ngôn ngữ</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Ngắt dòng khi đổi ngôn ngữ</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Khi dùng phiên âm trực tiếp của whisper.cpp hoặc Apple với ngôn ngữ tự động, bắt đầu dòng mới khi ngôn ngữ thay đổi.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Chưa giải mã</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Hãy nhập một số.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>Kích thước chùm là -1 cho giải mã tham lam, hoặc ít nhất 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>Ngữ cảnh là 0 token trở lên.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>Tăng tốc GPU</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Với thiết bị Apple silicon, nên bật tăng tốc GPU; nhanh hơn nhiều.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Nếu thấy đầu ra là tiếng Trung giản thể, bạn có thể đặt lời nhắc bằng tiếng Trung phồn thể như sau:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>Bật VAD giúp giảm ảo giác của mô hình trong hầu hết bản ghi có khoảng lặng dài hoặc tạp âm nền.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>Đây là tính năng cũ. Từ v1.1, whisper.cpp tự chia âm thanh bằng phát hiện hoạt động giọng nói.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Mẫu tham số Whisper AI: tham số mặc định phù hợp với hầu hết dự án; các mẫu khác tinh chỉnh việc giải mã theo mục đích riêng.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Ngắt</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Đoạn mới</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Không ngắt dòng</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>Định dạng phụ đề BBC: mỗi dòng giới hạn 37 ký tự.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Đặt độ dài ký tự tối đa của phụ đề trong hàng; hàng dài hơn sẽ được ngắt theo chế độ ngắt dòng.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>ký tự</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>Tính năng ngắt dòng không hoạt động với ký tự CJK</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Lưu thành cài đặt sẵn mới</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Lưu cài đặt bảng hiện tại thành cài đặt sẵn để áp dụng nhanh cho dự án khác.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Tên cài đặt sẵn</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Áp dụng cài đặt sẵn cho dự án</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Lưu cài đặt mô hình của dự án hiện tại vào cài đặt sẵn để dùng lại.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Ghi đè cài đặt sẵn</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Ghi đè cài đặt sẵn hiện tại bằng cài đặt mô hình mới nhất của dự án này.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>Không thể xóa cài đặt sẵn loại hệ thống</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Chúng tôi khuyên dùng tính năng cài đặt sẵn sau khi bạn đã quen với cài đặt mô hình.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Nếu bạn chỉ dùng một ngôn ngữ và tham số cố định, hãy đặt một lần trong cài đặt sẵn mặc định và dự án mới sẽ theo đó.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Gỡ liên kết cài đặt sẵn</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Đổi ngôn ngữ cần khởi động lại. Khởi động lại Quillon ngay?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Ngôn ngữ giao diện</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Biểu tượng thanh trạng thái</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Chế độ sáng</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>Mặc định là chế độ tối</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Phát âm thanh</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Phát âm thanh khi phiên âm hàng loạt hoàn tất</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Cấu hình kiểu phụ đề trong xem trước video của trình chỉnh sửa</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>Biểu tượng thanh trạng thái có thể hiển thị trạng thái ghi và cho truy cập nhanh phiên âm trực tiếp.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Ẩn nhãn thanh công cụ chính</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Chỉ hiển thị biểu tượng hành động, ẩn nhãn của thanh công cụ chính.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Chạy nền</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Giữ Quillon chạy nền khi đóng cửa sổ chính</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Khởi chạy khi đăng nhập</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Khi dùng tùy chọn chạy nền, phải hiển thị biểu tượng thanh trạng thái, nếu không sẽ không truy cập được ứng dụng.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Ngăn trình bảo vệ màn hình</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Ngăn trình bảo vệ màn hình hoặc chế độ ngủ khi phiên âm.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Hãy truy cập trang web của nhà cung cấp thư để tìm máy chủ SMTP và cổng.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Một số máy chủ thư cũng dùng địa chỉ thư làm tài khoản</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Tên người gửi</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>Thư người gửi</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>Địa chỉ email của hộp thư gửi; khi chưa đặt người nhận, thư cũng được gửi đến địa chỉ này.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>Cài đặt SMTP</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>Không dùng mật khẩu email chính ở đây; hãy tạo mật khẩu dành riêng cho ứng dụng hoặc hộp thư riêng.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Đã gửi thành công đến</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Ví dụ cài đặt máy chủ SMTP của Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>Dùng mật khẩu dành riêng cho ứng dụng</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Định dạng phụ đề trong trình xem trước</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>Khóa kiểu ASS cho văn bản gốc dùng “Style: ORI”, cho bản dịch dùng “Style: TRA”.</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Bạn có thể tắt các tùy chọn này để ngừng gửi mọi dữ liệu sử dụng hay sự cố.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. Tính năng phân tích ghi lại các sự kiện sử dụng ẩn danh, như tính năng nào được dùng, để cải thiện ứng dụng.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>Phân tích dùng Mixpanel SDK và báo cáo sự cố dùng Sentry SDK; trên hệ thống này cả hai chỉ được giữ trong nhật ký cục bộ.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Thay đổi cài đặt quyền riêng tư cần khởi động lại mới có hiệu lực.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Chế độ chạy mới</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>Từ v6.5 trở lên, chế độ luồng mới có thể tăng tốc suy luận; hãy tắt nếu gặp sự cố.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>Cỡ chữ dùng để đồng bộ cỡ chữ SRT và ảnh hưởng đến trình xem trước và video có phụ đề ghi cứng.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Chế độ văn bản</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Dùng để phiên âm</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Dùng để dịch</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Nhóm dự án</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Hành vi</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Dùng nhiều nhất</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Tất cả ngôn ngữ</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>Châu Á</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>Châu Âu</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>Trung Đông</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Chỉ định các ngôn ngữ có thể chọn để phiên âm và dịch trong bộ chọn ngôn ngữ.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>Kiểm tra URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Tự viết JavaScript để xử lý hàng loạt các hàng phụ đề.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Tự động tạo bản chụp mới mỗi lần bạn bắt đầu phiên âm trực tiếp, để mỗi phiên giữ các hàng riêng.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Hiển thị số lượng lớn hàng dữ liệu có thể gây giật, và bản chụp mới cho mỗi phiên giúp trình chỉnh sửa luôn nhanh.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Phím tắt toàn cục</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Nếu cửa sổ phiên âm trực tiếp chưa mở, phím tắt sẽ mở cửa sổ của dự án luồng mặc định trước.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Dự án luồng mặc định</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Mở cửa sổ nhỏ</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Chuyển chế độ cửa sổ</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Bắt đầu hoặc dừng ghi</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Tự tạo bản chụp mới</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Bật tùy chọn OpenAI Realtime trong bộ chọn công cụ phiên âm trực tiếp.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Ẩn bộ chọn công cụ</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Trình tải xuống</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Xem trước bộ chọn dịch</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Hỗ trợ các công cụ dịch phổ biến cũng như mô hình ngôn ngữ lớn và dịch trên thiết bị.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Nếu bạn chỉ dùng một công cụ dịch, có thể bật tùy chọn này để ẩn bộ chọn công cụ trong tiện ích dịch.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Xem trước tiện ích dịch trong trình chỉnh sửa phụ đề</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>Tốt nhất là làm quen với các tính năng cơ bản trước khi bật plugin; mỗi plugin thêm tùy chọn riêng vào ứng dụng.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Mở nhanh cửa sổ phiên âm trực tiếp bằng phím tắt toàn cục, ngay cả khi Quillon đang chạy nền.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Bật tùy chọn công cụ Deepgram trong bộ chọn công cụ phiên âm.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Mô hình phiên âm</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon hỗ trợ nhiều công cụ phiên âm phổ biến: whisper.cpp, Parakeet, trình nhận dạng giọng nói của hệ thống và Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Ghi màn hình và âm thanh hệ thống</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Chỉ ghi âm thanh hệ thống</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>Phiên âm trực tiếp cần macOS 13 trở lên và quyền ghi màn hình để thu màn hình và âm thanh của ứng dụng.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>Trên macOS 14.2 trở lên, bạn có thể chỉ bật quyền ghi âm thanh hệ thống để thu âm thanh của ứng dụng mà không cần màn hình.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Micrô</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>Ở chế độ ứng dụng, bạn có thể ghi và phiên âm âm thanh từ micrô cùng với âm thanh của ứng dụng.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Thanh trạng thái</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Cần khởi động lại</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Chế độ</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Lấy thông tin video</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Tìm hiểu thêm</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Kéo để đổi thứ tự xuất, các tệp gộp sẽ theo thứ tự này.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>Mẫu phải có tên menu mới được liệt kê ở đây.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Gộp thành một tệp sẽ tự đổi thời gian phụ đề, để mỗi dự án nối tiếp sau phần kết thúc của dự án trước.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Định dạng xuất</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Thiết lập hàng loạt</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Thay đổi hàng loạt các dự án đã chọn</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Thời gian bắt đầu</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Thời gian kết thúc</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Tăng hoặc giảm hàng loạt khoảng thời gian của các hàng, tính bằng mili giây: giá trị dương dời về sau, giá trị âm dời lên trước.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Bạn có thể dùng độ trễ phụ đề của trình xem trước video để tìm độ lệch phù hợp trước.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>Cách mảng dự án chỉ dùng với mẫu; hãy chọn một mẫu.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>Trình sửa mẫu cần có dự án trước; hãy mở một dự án và sửa mẫu ở đó.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Mỗi dự án một tệp</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Gộp phụ đề của các dự án thành một tệp</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Mẫu dùng mảng dự án</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Cách mảng dự án của mẫu: mẫu nhận tất cả dự án cùng lúc, trong “projects”.</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Gộp bản dịch vào bản gốc</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Gộp văn bản đã dịch với văn bản gốc, nên dùng cho các bản xuất hiển thị cả hai trên một dòng.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Tách bản gốc</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Tách các dòng có cả văn bản gốc và bản dịch, chuyển dòng thứ hai sang trường bản dịch.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Chuyển lên đầu</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Đầu vào</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>Dựa trên các dấu câu kết thúc câu thông dụng, tách và gộp các hàng để mỗi hàng chứa câu trọn vẹn.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Ngắt theo ký tự</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Điều chỉnh ngắt dòng trong phụ đề theo số ký tự tối đa mỗi dòng đã chỉ định.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Ký tự tối đa</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Ngắt dòng trường bản dịch</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Chuyển xuống cuối</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Dán văn bản có định dạng</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Dán văn bản định dạng 3 cột sao chép từ ứng dụng khác (thời gian, người nói, văn bản) thành các hàng.</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Định dạng lại theo từ khóa người nói</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Tách các thẻ người nói bắt đầu bằng “Sxxx:” ở đầu mỗi hàng vào cột người nói.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Xóa phụ đề nhạc</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Quét mọi trường, và nếu cả dòng của một trường khớp với ký hiệu nhạc (như “♪” hoặc “[Music]”), xóa trắng hàng đó.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Đã cấu hình tham số dự án hàng loạt xong</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Dịch hàng loạt</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Gộp theo người nói liên tiếp</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Gộp các đoạn liên tiếp của cùng một người nói với nhau.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Phân tách bằng ngắt dòng</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Đa ngôn ngữ, 77,7 MB. Mô hình nhanh nhất nhưng độ chính xác thấp nhất; hợp để thử nhanh.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Biên dịch bộ mã hóa CoreML 15 MB một lần trước lần dùng đầu; mất một lúc.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Đa ngôn ngữ, 148 MB. Nhanh, độ chính xác khá với lời nói rõ.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Biên dịch bộ mã hóa CoreML 38 MB một lần trước lần dùng đầu; mất một lúc.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Đa ngôn ngữ, 488 MB. Cân bằng tốt giữa tốc độ và độ chính xác.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Biên dịch bộ mã hóa CoreML 168 MB một lần trước lần dùng đầu; có thể mất vài phút.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Đa ngôn ngữ, 1,53 GB. Độ chính xác cao, chậm hơn và cần nhiều bộ nhớ hơn.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Biên dịch bộ mã hóa CoreML 569 MB một lần trước lần dùng đầu; có thể mất vài phút.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Đa ngôn ngữ, 3,09 GB. Mô hình lớn đầu tiên: độ chính xác cao, chậm.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Biên dịch bộ mã hóa CoreML 1,18 GB một lần trước lần dùng đầu; có thể mất nhiều thời gian.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Đa ngôn ngữ, 3,09 GB. Mô hình lớn cải tiến, chính xác hơn trên nhiều ngôn ngữ.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Biên dịch bộ mã hóa CoreML 1,18 GB một lần trước lần dùng đầu; có thể mất nhiều thời gian.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Đa ngôn ngữ, 3,10 GB. Mô hình chính xác nhất, đồng thời chậm và tốn tài nguyên nhất.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Biên dịch bộ mã hóa CoreML một lần trước lần dùng đầu; có thể mất nhiều thời gian.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Đa ngôn ngữ, 1,62 GB. Độ chính xác gần bằng Large v3 với tốc độ nhanh gấp nhiều lần.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Biên dịch bộ mã hóa CoreML 1,18 GB một lần trước lần dùng đầu; có thể mất nhiều thời gian.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (tiếng Anh)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Chỉ tiếng Anh, 77,7 MB. Mô hình tiếng Anh nhanh nhất.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Biên dịch bộ mã hóa CoreML 15 MB một lần trước lần dùng đầu; mất một lúc.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (tiếng Anh)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Chỉ tiếng Anh, 148 MB. Nhanh, và chính xác hơn với tiếng Anh so với Base đa ngôn ngữ.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Biên dịch bộ mã hóa CoreML 38 MB một lần trước lần dùng đầu; mất một lúc.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (tiếng Anh)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Chỉ tiếng Anh, 488 MB. Cân bằng tốt giữa tốc độ và độ chính xác cho tiếng Anh.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Biên dịch bộ mã hóa CoreML 163 MB một lần trước lần dùng đầu; có thể mất vài phút.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (tiếng Anh)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Chỉ tiếng Anh, 1,53 GB. Độ chính xác cao cho tiếng Anh, chậm hơn.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Biên dịch bộ mã hóa CoreML 567 MB một lần trước lần dùng đầu; có thể mất vài phút.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Dữ liệu này được dùng gần nhất bởi một phiên bản Quillon mới hơn, phiên bản này có thể đọc không chính xác. Không có gì bị thay đổi. Hãy chạy lại phiên bản mới hơn, hoặc chuyển dữ liệu sang chỗ khác: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>Tệp cơ sở dữ liệu bị hỏng và được giữ nguyên: %1

Hãy khôi phục tệp từ bản sao lưu hoặc chuyển nó sang chỗ khác, rồi khởi động lại Quillon.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Không thể khởi động Quillon.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Không thể khởi động Quillon: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>Thay đổi chưa được lưu: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>ổ đĩa chứa dữ liệu của Quillon đã đầy</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>không thể ghi vào thư mục dữ liệu của Quillon</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>ổ đĩa chứa dữ liệu của Quillon không đọc hoặc ghi được</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>không thể ghi dữ liệu của Quillon</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>cơ sở dữ liệu của Quillon &quot;%1&quot; đã bị thay bằng một tệp khác trong khi Quillon đang chạy</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>cơ sở dữ liệu của Quillon &quot;%1&quot; đã bị di chuyển hoặc xóa trong khi Quillon đang chạy</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>thư mục dữ liệu của Quillon &quot;%1&quot; đã bị thay bằng một thư mục khác trong khi Quillon đang chạy</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>thư mục dữ liệu của Quillon &quot;%1&quot; đã bị di chuyển hoặc xóa trong khi Quillon đang chạy</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>cơ sở dữ liệu của Quillon &quot;%1&quot; đã bị di chuyển tới &quot;%2&quot; trong khi Quillon đang chạy</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>thư mục dữ liệu của Quillon &quot;%1&quot; đã bị di chuyển tới &quot;%2&quot; trong khi Quillon đang chạy</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, nên không có gì được ghi vào những gì đang ở đó. Những gì Quillon có được giữ trong &quot;%2&quot;. Hãy thoát Quillon và mở lại để tiếp tục</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, nên không có gì được ghi vào những gì đang ở đó. Hãy thoát Quillon và mở lại để tiếp tục</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon đã ngừng lưu thay đổi: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Không thể ghi vào thư mục dữ liệu của Quillon nên mọi thay đổi sẽ không được giữ lại: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Một Quillon khác đang dùng dữ liệu này và không phản hồi, nên Quillon này chưa khởi động: %1

Hãy thoát Quillon kia hoặc đợi nó khởi động xong, rồi thử lại.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>Tệp cơ sở dữ liệu trống nên không tìm thấy các dự án trước đây; Quillon đã khởi động như lần đầu: %1

Nếu bạn có bản sao lưu của tệp, hãy thoát Quillon và đặt lại bản sao lưu.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>Tệp phương tiện “%1” đã thay đổi kể từ khi dự án được tạo: hiện dài %2, trước đây dài %3. Các dòng kết thúc sau %2 đã được đánh dấu.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>Tệp phương tiện “%1” không còn là tệp đã dùng để tạo dự án: hiện có dung lượng %2, trước đây %3, và không đọc được độ dài.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Dòng này kết thúc sau khi phương tiện đã hết; phương tiện hiện dài %1.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>Việc đọc tệp này bị ngắt khi chương trình kết thúc. Nhấn “Đọc lại tệp” để đọc lại từ đầu.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Dự án này đang chờ trong hàng đợi khi chương trình kết thúc. Hãy bắt đầu để chạy nó.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Đọc lại tệp</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Chuỗi khóa không lưu khóa: khóa được dùng cho đến khi thoát Quillon và sẽ được hỏi lại ở lần khởi động sau.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Chuỗi khóa không lưu mật khẩu: mật khẩu được dùng cho đến khi thoát Quillon và sẽ được hỏi lại ở lần khởi động sau.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>Dịch vụ thời gian thực nghe âm thanh của ứng dụng và màn hình, không phải micrô: hãy chọn một ứng dụng hoặc màn hình làm nguồn, hoặc một công cụ khác cho micrô.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>Ghi đã dừng: dịch vụ thời gian thực đã ngắt kết nối hai lần liên tiếp. Hãy bắt đầu lại khi dịch vụ phản hồi.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>Không thể mở tệp cơ sở dữ liệu, tệp được giữ nguyên: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>Đang chờ</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>Đang chạy</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Trích xuất âm thanh thất bại</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>Đang xử lý</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Không có&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>Trình phát không thể áp dụng một cài đặt: %1 (mã %2, tùy chọn “%3”).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>Không thể giữ màn hình sáng khi phát video (mã %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>Khoảng thời gian quá ngắn để mỗi phần có ít nhất 1 ms. Không có gì bị thay đổi.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Chuyển sang cửa sổ mới</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Đóng các thẻ khác</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Đóng tất cả các thẻ</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Chuyển về cửa sổ chính</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>Trình chỉnh sửa của dự án này mở tại đây.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Có bản cập nhật</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Mở trang tải xuống</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Bạn đang dùng phiên bản mới nhất.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Chia sẻ qua thư</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Phản hồi</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Cho phép phân tích sử dụng</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Cho phép báo cáo lỗi</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Giữ nhật ký cục bộ</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>Thời gian kết thúc nằm trước thời gian bắt đầu.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Hãy nhập khoảng theo dạng “00:00:01,500 - 00:00:03,000”.</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Chưa thể thêm địa chỉ web: tính năng tải phương tiện từ web vẫn đang được xây dựng. Hãy tự tải tệp xuống, rồi thêm vào đây.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>Kiểm tra cập nhật cần địa chỉ nguồn cập nhật, nhưng chưa có địa chỉ nào được đặt.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Phản hồi của bạn được lưu trên máy tính này, trong tệp bên dưới. Không có gì được gửi đi và sẽ không ai trả lời; hãy đính kèm tệp vào báo cáo của riêng bạn nếu muốn ai đó đọc nó.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Lưu phản hồi</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Đang lưu...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Đã lưu trên máy tính này</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>Kết quả phân biệt người nói không gán người nói cho hàng nào; danh sách người nói không đổi.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Địa chỉ nguồn cập nhật</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>Nguồn cập nhật cần địa chỉ https://.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Kiểm tra cập nhật thất bại</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Chỉ mở địa chỉ https và địa chỉ thư.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>Cổng SMTP phải từ 1 đến 65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>Chuỗi khóa không giữ được mật khẩu.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Tự kiểm tra cập nhật</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Kiểm tra bản cập nhật mỗi lần khởi chạy ứng dụng.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Lấy thông tin gỡ lỗi yt-dlp</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Kiểm tra môi trường</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Với hầu hết video, bản đầy đủ cần FFmpeg để ghép video và âm thanh. Hãy cài gói ffmpeg bằng trình quản lý gói của hệ thống.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Sao chép lệnh cài đặt</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Các tệp thực thi ffmpeg, ffprobe và deno phải nằm cùng một thư mục: yt-dlp được trao thư mục đó. deno là tùy chọn.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Nên đặt cookie bằng tệp cookie, vì việc đọc cookie của trình duyệt có thể thất bại khi trình duyệt đang chạy và có thể hỏi mật khẩu chuỗi khóa.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube thường xuyên xoay vòng cookie tài khoản trên các thẻ trình duyệt đang mở: hãy xuất cookie từ cửa sổ ẩn danh rồi đóng cửa sổ đó.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>Chưa cài yt-dlp</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Hãy cài bằng trình quản lý gói hoặc đặt đường dẫn yt-dlp của riêng bạn ở chế độ Tùy chỉnh (ví dụ: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>Không thể chạy yt-dlp: tệp không có quyền thực thi</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp không trả lời kịp</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Chỉ tải được địa chỉ http và https</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Hãy cung cấp URL video bạn muốn tải</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Tác vụ tải xuống đã bắt đầu</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>Chưa cài FFmpeg; cài đặt nó sẽ bật các định dạng nâng cao như ghép video với âm thanh và chuyển sang MP4.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Hiển thị thông tin gỡ lỗi tương tác HTTP, chủ yếu để kiểm tra cookie có được gửi không. Giá trị cookie và xác thực được ẩn.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Chuyển sang MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Định dạng khả dụng</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Không khả dụng trên hệ thống này.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>Tính năng dịch trên thiết bị không khả dụng trên máy tính này. Hãy chọn công cụ dịch khác cho dự án này.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>Môi trường desktop sẽ hỏi khi bắt đầu ghi</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>Phiên âm trực tiếp ứng dụng khác sẽ ghi màn hình và âm thanh của chúng. Trên X11 có thể ghi màn hình mà không cần hỏi; trên Wayland, môi trường desktop xin phép bạn mỗi lần bắt đầu ghi.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>Phiên âm trực tiếp cũng có thể chỉ ghi âm thanh của ứng dụng khác, không ghi màn hình. Phát hiện sẽ kiểm tra máy chủ âm thanh có chuyển âm thanh đó không.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Mở bằng ứng dụng mặc định</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Chỉ hiển thị %1 đầu tiên của tệp.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Đã bỏ qua một phụ đề vì không đọc được dòng thời gian của nó (dòng %1). Các phụ đề khác đã được nhập.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Đã bỏ các thiết lập phụ đề (vị trí, kích thước, căn lề) vì hàng không lưu chúng: %1 (dòng %2). Văn bản và thời gian của phụ đề đã được nhập.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Các phụ đề bị bỏ qua vì không đọc được dòng thời gian: %1 (dòng %2). Các phụ đề khác đã được nhập.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Trình nhận dạng hệ thống (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Mô hình của trình nhận dạng hệ thống</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Chưa cài mô hình của trình nhận dạng hệ thống cho %1. Hãy cài gói Debian %2 để thêm.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>Trình nhận dạng hệ thống không có mô hình cho %1; chỉ dùng được các ngôn ngữ đã cài mô hình.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Không cần mạng: trình nhận dạng hệ thống (pocketsphinx) và mô hình tiếng Anh của nó đã được cài.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Dùng trình nhận dạng hệ thống</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Để thêm tệp mô hình whisper.cpp (.bin) bạn đã có: Tùy chọn › Mô hình › WhisperCPP › Cục bộ › Thêm (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Điểm cắt</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>không đọc được tệp đã hoàn tất (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>tệp đã hoàn tất dài %1 thay vì %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>Không thể lưu bản xuất đè lên phương tiện nguồn (“%1”). Hãy chọn tên khác.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Môi trường desktop này không có menu chia sẻ văn bản: hãy sao chép các hàng (Ctrl+C) và dán vào nơi cần.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>Không thể phiên âm trực tiếp bằng %1 trên máy tính này.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Không tải được mô hình trực tiếp: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>Tệp mô hình %1 trong %2 bị thiếu hoặc bị hỏng.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>Không thể bắt đầu ghi: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>Việc ghi đã dừng: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Không có máy chủ âm thanh nào phản hồi: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>Máy chủ âm thanh đã ngừng phản hồi.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>Thiết bị đầu vào %1 chưa được kết nối.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>Thiết bị đầu vào %1 không còn khả dụng.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Không thể ghi tệp ghi âm: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>Ổ đĩa đã đầy nên quá trình ghi đã dừng. Những gì đã ghi đến lúc đó được giữ trong %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Một bản ghi bị cắt ngang khi chương trình kết thúc lần trước. Những gì đã ghi được khôi phục và giữ lại: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>Dịch vụ thời gian thực không sẵn sàng kịp lúc, nên quá trình ghi âm đã bị dừng.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>Dịch vụ thời gian thực đã đóng kết nối.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>Các hàng đã được thay đổi bên ngoài trình chỉnh sửa, nên lịch sử hoàn tác bắt đầu lại từ đây.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Mỗi phụ đề vào hàng có cùng thời gian bắt đầu và kết thúc:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Mỗi phụ đề vào hàng mang số của nó, đếm từ đầu bảng:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Hàng %1 (%2): “%3” thành “%4”</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>Phụ đề %1 (%2) không trùng thời gian với hàng nào và bị bỏ qua.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>Phụ đề %1 (%2) không có hàng mang số của nó và bị bỏ qua.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… và %1 mục nữa</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Chưa có gì để hoàn tác.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>Không thể chuyển lời nhắc hệ thống cho dịch vụ thời gian thực, nên quá trình ghi âm đã bị dừng: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 không phát âm thanh: mọi chương trình đều được ghi.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>Chương trình %1 không chạy.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>Chương trình %1 đã thoát.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>Không thể gửi email cảnh báo từ khóa: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Địa chỉ email này không dùng được: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>Cửa sổ đang được ghi đã bị đóng.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>Cửa sổ đang được ghi đã thay đổi kích thước.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>Chia sẻ màn hình đã kết thúc: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>Màn hình được chia sẻ không gửi hình ảnh.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>Chia sẻ màn hình đã bị từ chối.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>Chia sẻ màn hình không được cho phép: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Không có dịch vụ chia sẻ màn hình nào phản hồi trên môi trường desktop này.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>Dịch vụ chia sẻ màn hình không phản hồi kịp thời.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>Dịch vụ chia sẻ màn hình không cấp màn hình nào.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Chọn lại</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Chia sẻ lần trước: toàn bộ màn hình</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Chia sẻ lần trước: một cửa sổ</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>Môi trường desktop sẽ hỏi chia sẻ gì khi bắt đầu.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>Màn hình đang được ghi không còn được kết nối.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>Cửa sổ cần ghi không có kích thước.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>Cửa sổ cần ghi nằm ngoài màn hình.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Không thể ghi màn hình: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>Không thể trộn các rãnh âm thanh, nên bản ghi giữ chúng riêng biệt: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Hãy nhập khóa của dịch vụ thời gian thực.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>Dịch vụ thời gian thực không sẵn sàng kịp lúc.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Công cụ dịch này không thể chạy ở đây. Hãy chọn công cụ dịch khác cho dự án này.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>Máy chủ âm thanh chuyển âm thanh của ứng dụng khác: phiên âm trực tiếp có thể ghi lại.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Đã đọc theo %1: tệp không ghi bảng mã của nó.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Không bảng mã nào đọc được mọi byte của tệp này, nên không biết nội dung văn bản.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Một số ký tự không có trong %1, nên tệp đã được lưu dưới dạng UTF-8.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>Không có định dạng phụ đề cho phần mở rộng tệp &quot;%1&quot;</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>Số thứ tự phụ đề ở dòng %1 không phải số nguyên</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Không đọc được dòng thời gian ở dòng %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Không đọc được dòng thời gian ở cuối tệp</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>Phụ đề kết thúc trước khi bắt đầu ở dòng %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>Phụ đề kết thúc trước khi bắt đầu ở cuối tệp</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Phụ đề không có thời gian hoặc văn bản ở dòng %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Phụ đề không có thời gian hoặc văn bản ở cuối tệp</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Phụ đề thứ %1 không có văn bản</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>Không phải tệp phụ đề của định dạng này</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Tệp .sub này chứa hình ảnh phụ đề (VobSub), không phải văn bản; chỉ đọc được phụ đề dạng văn bản</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>Tệp phụ đề kết thúc giữa một phụ đề</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>Văn bản không hợp lệ trong bảng mã đã chọn</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Định dạng phụ đề này không có dạng văn bản</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Định dạng phụ đề này chỉ đọc được</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>Mẫu SRT</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Văn bản kèm người nói</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Kích thước gốc</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Phiên âm trực tiếp với %1 chưa có mô hình. Hãy chọn một mô hình ở “%2” trong mục “%3” của tùy chọn trực tiếp.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Phiên âm trực tiếp với %1 chưa có ngôn ngữ. Hãy chọn một ngôn ngữ ở “%2” trong mục “%3” của tùy chọn trực tiếp.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>Chuỗi khóa không phản hồi: hiện không thể đọc hay lưu các khóa đã lưu (của dịch vụ dịch, chép lời, email và LLM). Nếu chuỗi khóa hỏi mật khẩu, hãy nhập mật khẩu; nếu không, hãy khởi động lại chuỗi khóa hoặc đăng nhập lại. Sẽ hỏi lại sau vài giây.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>Dịch vụ thời gian thực đã từ chối khóa (%1). Hãy kiểm tra khóa trong cài đặt thời gian thực.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>Dịch vụ thời gian thực đã đóng kết nối: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>Dịch vụ thời gian thực đã từ chối kết nối (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>Dịch vụ thời gian thực đã đóng kết nối trước khi mở. Hãy kiểm tra khóa và địa chỉ trong cài đặt thời gian thực.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>Kết nối tới dịch vụ thời gian thực thất bại: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>Dịch vụ thời gian thực đã gửi một thông điệp không phải văn bản.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>Đã mất kết nối tới dịch vụ thời gian thực.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>Dịch vụ thời gian thực đã gửi một thông điệp không đọc được: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>Kết nối tới dịch vụ thời gian thực đã kết thúc.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>Không thể ghi sự kiện: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>Kết nối tới dịch vụ thời gian thực chưa mở.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>Các cửa sổ cao 200 pixel trở xuống không được liệt kê (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>Không thể ghi cửa sổ nào của %1: các cửa sổ cao 200 pixel trở xuống bị bỏ qua. Hãy làm một cửa sổ cao hơn, hoặc ghi màn hình thay thế.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>Chương trình %1 không có cửa sổ nào để ghi. Hãy mở một cửa sổ, hoặc ghi màn hình thay thế.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>Xuất tự động của “%1” không chạy: hãy chọn thư mục xuất trong cài đặt tự động hóa.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>Xuất tự động của “%1” không chạy: không thể truy cập thư mục xuất %2.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>Xuất tự động của “%1” không chạy: hãy chọn nội dung cần xuất trong cài đặt tự động hóa.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>bản dựng</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Hy vọng giúp bạn làm việc hiệu quả hơn.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Bỏ từ đệm</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Gộp các dòng thành câu</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Viết hoa tên người nói</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Cột</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Dòng chưa dịch</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Dịch tất cả các dòng</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Cảnh trước</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Cảnh tiếp theo</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Hiện bản dịch</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Cài đặt dạng sóng</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Xem trước bên trái bảng</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Xem trước bên phải bảng</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Liên kết tượng trưng</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Tìm trong:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Tên tệp:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Loại tệp:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Tiến</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Thư mục cha</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Tạo thư mục mới</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Thư mục mới</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Xem danh sách</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Xem chi tiết</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Ngày sửa đổi</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Tất cả các tệp (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Máy tính</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Chọn</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Thư mục:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Vị trí gần đây</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Lưu thành</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Hiện tệp ẩn</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Hủy bỏ</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Mỗi khúc chứa đúng các khung hình trong khoảng của nó: chỉ mã hóa các khung hình từ điểm cắt đến khung hình chính tiếp theo và vài khung hình trước khi kết thúc, phần còn lại được sao chép nguyên vẹn (phương tiện không thể sao chép như vậy sẽ được mã hóa toàn bộ).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>Hình ảnh được mã hóa thành %1: chưa cài bộ mã hóa cho hình ảnh của nguồn.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>Tệp hiện có dung lượng %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>Tệp hiện dài %1, dung lượng %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Tệp đã thay đổi sau khi tạo dự án từ nó: dự án chứa nội dung trước đây của tệp. Hãy thêm lại tệp để có dự án cho tệp như hiện tại.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Tệp đã ngắn hơn sau khi tạo dự án từ nó: dự án chứa nội dung trước đây của tệp. Hãy thêm lại tệp để có dự án cho tệp như hiện tại.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon đang thoát nên không mở gì cả. Hãy khởi động lại sau khi nó đã thoát hẳn.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>Chuỗi khóa không giữ được khóa, nên khóa chưa được lưu.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>Đây là tệp mà dự án “%1” được tạo từ đó.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” đã tồn tại. Bạn có muốn thay thế không?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>Các tệp này đã tồn tại:
%1
Bạn có muốn thay thế chúng không?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (không đọc được tệp này)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Đã đọc theo %1, đã sửa</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Đọc lại</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>Các hàng của %1 đã bị thay đổi sau khi đọc tệp. Đọc lại theo %2 sẽ tạo lại các hàng; các hàng đã thay đổi được giữ dưới dạng phiên bản “%3”.</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>Không thể đọc %1 theo %2: một số byte của nó không phải là văn bản trong bảng mã đó.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Đã đọc theo %1 như đã chọn.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Đã đọc theo %1: tệp không ghi bảng mã của nó. “Mở lại với bảng mã” trong menu của dự án sẽ đọc nó theo bảng mã khác.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Mở lại với bảng mã…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Không có gì được thay thế: không hàng nào đang hiển thị chứa “%1”.</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>Tệp trống: không có phụ đề nào.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Không đọc được phụ đề nào từ tệp: tệp không có phụ đề có thời gian.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Không được thêm, vì dự án chỉ được tạo từ tệp âm thanh, tệp video và tệp phụ đề SRT, FCPXML:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>không thể ghi vào thư mục “%1” (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>Không thể tạo clip.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>Trình phát không thể hiển thị phụ đề: không ghi được tệp phụ đề. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>Lần chạy gần nhất bị cắt ngang khi chương trình kết thúc. Hãy bắt đầu lại để chạy lần nữa.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>Lần chạy gần nhất bị cắt ngang khi chương trình kết thúc; các hàng đã lưu vẫn được giữ lại. Hãy bắt đầu để chạy tiếp từ chỗ đã dừng.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>Không tạo được bản chụp: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>Thay đổi của bạn chưa được lưu: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Tệp này đã được thêm làm dự án và đang chờ điều đó: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>Các tệp này đã được thêm thành dự án và đang chờ điều đó: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>Không thể lưu tệp đè lên phương tiện của dự án &quot;%2&quot; (&quot;%1&quot;). Hãy chọn tên khác.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>Máy chủ của địa chỉ đã từ chối kết nối.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>Không xác định được tên máy chủ của địa chỉ: hãy kiểm tra địa chỉ và mạng.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>Máy chủ không trả lời kịp thời.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>Trang của địa chỉ không tồn tại (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>Máy chủ không cho phép đọc trang này.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>Trình tải xuống không tìm thấy phương tiện ở địa chỉ này.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>Trình tải xuống không lấy được nội dung ở địa chỉ này; câu trả lời của nó có trong nhật ký tải xuống.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>Trình tải xuống đã kết thúc mà không có tệp nó nêu: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Truy cập mảng và chuỗi (first, last, count, theo chỉ số)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>Dùng ký tự điều khiển &apos;+&apos; để giữ khoảng trắng phía trước.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>Dùng ký tự điều khiển &apos;-&apos; để bỏ khoảng trắng phía sau.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>Biểu thức where lọc bỏ các phần tử mà biểu thức cho kết quả sai.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>Khối for đặt sẵn vài biến dùng được trong vòng lặp.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>đúng ở lượt đầu tiên của vòng lặp</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>đúng ở lượt cuối cùng của vòng lặp</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>lượt hiện tại của vòng lặp (đếm từ 1)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>lượt hiện tại của vòng lặp (đếm từ 0)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>tổng số lượt của vòng lặp</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if hoặc ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>cho chú thích không có trong kết quả của mẫu</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>Cần tạo ảnh thu nhỏ trong trình sửa phụ đề trước</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Mẫu %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Trung bình</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>Định dạng SRT</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n dự án</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>Mở %n trình chỉnh sửa?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n hàng</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n khúc</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n mục</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n mô hình</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Cuộn đến hàng cuối</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Giảm</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Tăng</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Hiện hoặc ẩn các nút điều khiển phát</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Đã từ chối tải xuống từ %1: chỉ cho phép địa chỉ https.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Không thể ghi tệp mô hình: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>Tệp đã tải xuống quá nhỏ (%1 byte) để là một mô hình.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Không thể đọc tệp mô hình: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>Tệp đã tải xuống bị hỏng: mã kiểm tra không khớp với mã đã công bố. Không có gì bị thay thế.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>Tệp đã tải xuống không phải là mô hình dùng được: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Không thể chuyển tệp mô hình vào chỗ: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>Việc tải mô hình bị ngắt giữa chừng.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>Máy chủ mô hình trả lời %1 cho %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>Máy chủ mô hình đã chuyển việc tải xuống sang địa chỉ khác (%1), điều này không được phép.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Tải mô hình chưa đầy đủ: đã nhận %1 trên %2 byte.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>Tên tệp của mô hình “%1” không được phép.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>Không biết mã kiểm tra của %1, nên không thể tải xuống an toàn.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>không tìm thấy tệp mô hình</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>không phải tệp mô hình (một thư mục hoặc tệp đặc biệt)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>tệp mô hình trống (0 byte)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>không đọc được tệp mô hình (bị từ chối quyền)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>không phải tệp mô hình GGUF</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>Yêu cầu không nhận được dữ liệu trong %1 giây và đã bị dừng.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>Vai trò “%1” không nhận được câu trả lời cho %2 trên %n yêu cầu: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>dịch vụ trả lời bằng một văn bản trống</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>câu trả lời của dịch vụ dài %1 ký tự, cho một văn bản %2 ký tự</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>Ghi chú sẽ dài %1 ký tự, vượt quá %2 ký tự mà một ghi chú chứa được; ghi chú được giữ nguyên.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>Câu trả lời của bài thử không phải là bản dịch: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Video này phải được mã hóa lại toàn bộ (%1): dự kiến mất %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>video %1</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>nhóm ảnh mở (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>hình bị xoay</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>hình xen kẽ dòng</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>định dạng hình ít gặp</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>cấu hình (profile) ít gặp</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>vùng chứa %1</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>xuất ra loại tệp khác</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>hình không phải luồng đầu tiên</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>khoảng %n phút</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>khoảng %n giây</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>Không thể lấy danh mục mô hình trực tuyến: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>Không thể đọc danh mục mô hình trực tuyến.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Dịch vụ Deepgram trả lời HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Không ghi câu trả lời: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>Quá trình chép lời &quot;%1&quot; đã dừng: %2. Các dòng đã ghi vẫn được giữ lại và có thể bắt đầu lại.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Đang xóa dự án…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Đang đặt lại dự án…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>đây không phải là cơ sở dữ liệu mà phiên bản Quillon này có thể đọc</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Đang di chuyển dự án…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Đang đưa dự án vào hàng đợi…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Đang thêm dự án…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>Thư mục “%1” chỉ đọc: không thể ghi gì vào đó.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon không có quyền ghi vào thư mục “%1”.</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>“%1” là tệp, không phải thư mục.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>Không thể tạo thư mục “%1”.</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Hãy chọn thư mục mà QuickCut có thể ghi vào.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Thiết lập sẵn &quot;%1&quot; chỉ định một công cụ mà phiên bản này không biết; nó đã bị bỏ qua.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>Thiết lập sẵn &quot;%1&quot; chứa một cài đặt mà phiên bản này không biết; nó đã bị bỏ qua.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Dự án &quot;%1&quot; chỉ định một công cụ mà phiên bản này không biết; nó đã bị bỏ qua.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>Dự án &quot;%1&quot; chứa một giá trị mà phiên bản này không biết; nó đã bị bỏ qua.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>Đang chờ, chưa được thêm (%1): %2. Chúng sẽ được thêm ngay khi có thể lưu thay đổi trở lại.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>Một dòng của dự án &quot;%1&quot; chứa giá trị mà phiên bản này không biết; dòng đó đã bị bỏ ra khỏi trình chỉnh sửa.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Đoạn %1, từ %2 đến %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>Không thể tạo video đã ghép “%1”.</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>Không thể tạo âm thanh đã ghép “%1”.</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Các đoạn này đã được mã hóa lại với chất lượng thấp hơn bản sao của nguồn, vì việc cắt tại khung hình chính thất bại:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Video này phải được mã hóa lại toàn bộ (%1): còn %2.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Video này phải được mã hóa lại toàn bộ (%1): còn %2. Chậm hơn dự kiến ban đầu (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Video này phải được mã hóa lại toàn bộ (%1): còn %2. Nhanh hơn dự kiến ban đầu (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>vd:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>hoặc</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>tên người nói</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Khách mời</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Đây là người nói đầu tiên.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – bản dịch (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Phân đoạn (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Bản phiên âm (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown &amp; ảnh thu nhỏ</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML &amp; ảnh thu nhỏ</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>Bộ lọc người nói</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Danh sách dự án (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Danh sách dự án (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Đọc trước</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>có thể
 có thể--&gt; không thể</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Hãy chọn mẫu trước: định dạng xuất là “Mẫu” nhưng chưa chọn mẫu nào.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>Mẫu “%1” ghi các dòng của một dự án và không duyệt “projects”, nên cách “%2” sẽ không ghi dự án nào. Hãy chọn mẫu duyệt “projects” (như “Project Array Markdown”) hoặc cách khác.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>Đã ghi %n tệp.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n dự án không có bản chép lời và đã bị bỏ qua: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n dòng đã xoá không được đưa vào SRT.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n thư mục được theo dõi</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n nhóm dự án</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>Đã xoá cài đặt sẵn “%1”. Những gì từng dùng nó từ nay dùng thiết lập mặc định: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Dòng này bắt đầu trước khi dòng phía trên kết thúc.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n dòng sẽ bị dời về trước 0:00 và bị cắt tại đó.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n dòng sẽ không còn độ dài.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n dòng sẽ bắt đầu trước khi dòng phía trên kết thúc.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>Vẫn dời các dòng? Những dòng đó sẽ được đánh dấu trong bảng.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Tệp này không có âm thanh nên không có dạng sóng.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>Dự án “%1” không có tệp để phát dòng này.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>bản chép lời của dịch vụ dài %1 ký tự, cho %2 giây lời nói</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n kết quả trực tiếp không được ghi: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n dự án đã nhận cài đặt của “%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n dự án đã nhận định dạng tải xuống có “%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n dự án không có định dạng nào có “%1” và được giữ nguyên: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n dự án đã nhận ngôn ngữ phụ đề “%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>Sẽ tải xuống %n dự án.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n dự án đã được tải xuống từ trước và bị bỏ qua: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>Trình tải xuống đã từ chối %n dự án: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n dự án đã rời hàng đợi chạy.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Chưa đặt từ khóa nên không dự án nào được thay đổi.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>Âm thanh của tệp này chưa được giải mã nên chưa có dạng sóng: âm thanh được giải mã khi tệp được chép lời.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Hàng %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>“%1” nhận một văn bản, không phải %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>“%1” nhận một thời gian tính bằng mili giây, từ 0 trở lên, không phải %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>“%1” nhận một số, không phải %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>“%1” nhận true hoặc false, không phải %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>“%1” nhận một danh sách văn bản, không phải %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>Hàng sẽ kết thúc (%1) trước khi bắt đầu (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>“%1” sẽ dài %2 ký tự; ở đây một hàng chỉ chứa được tối đa %3.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>một đối tượng</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>một danh sách</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n hàng được giữ nguyên: tập lệnh đã gán cho nó những giá trị nó không thể chứa.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>Các câu của processAllRows không được ghi; %n hàng của nó vẫn giữ nguyên.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… đã lược bỏ thêm %n dòng nhật ký.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>Đang chờ dịch vụ trả lời… %1 giây</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>Các dòng đã là %1: hãy chọn ngôn ngữ khác để dịch sang.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… và %n mục khác.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Dự án đã dịch: %1 trên %2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Chưa dịch và lý do:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>Đang dịch %n dự án…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>Tệp đã ghép “%1” đã được ghi vào thư mục “%2”.</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n khúc đã được ghi vào thư mục “%1”.</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>Trong thư mục còn có các tệp QuickCut giữ cho phương tiện này: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>Màu %1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>Không theo dõi</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Bật để theo dõi thư mục này</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Không dán gì: văn bản có %1 ký tự, và trình soạn mã chỉ nhận tối đa %2 ký tự mỗi lần.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Dạng sóng</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Hàng %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Di chuyển điểm đầu của hàng %1</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Di chuyển điểm cuối của hàng %1</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Đã tắt màu: văn bản trên 1 MiB được hiển thị không có màu cú pháp.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 &quot;%2&quot;: chứa một giá trị mà phiên bản này không biết, nên đã bị bỏ qua.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 của dự án &quot;%2&quot;: chứa một giá trị mà phiên bản này không biết, nên đã bị bỏ qua.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Mục từ điển</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Lượt chép lời</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Đoạn âm thanh</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Định dạng phương tiện</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Tin nhắn trò chuyện</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Vai trò</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Mẫu xuất</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Kênh trò chuyện</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Kết nối tới mô hình ngôn ngữ</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Tìm kiếm đã lưu</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Bước hoàn tác</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Chương</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Bộ văn bản</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>Thư mục được theo dõi</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>Không tìm thấy tệp: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>Thư mục bộ nhớ đệm không tồn tại: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>Không phải thư mục: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>Thư mục phiên nằm ngoài thư mục bộ nhớ đệm: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Khoảng thời gian không hợp lệ: thời điểm kết thúc phải sau thời điểm bắt đầu</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Khoảng thời gian không hợp lệ: thời điểm bắt đầu bằng thời điểm kết thúc</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[đã hủy]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>Tệp không có kênh âm thanh</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Lỗi không xác định (không có mã trả về)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Lỗi ffmpeg không xác định</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Không tìm thấy rãnh âm thanh</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Không thể tạo bộ đệm âm thanh</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Chỉ số rãnh nằm ngoài phạm vi</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>việc đọc đã bị hủy</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>tệp không phản hồi trong %1 giây</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>không tải được các thư viện FFmpeg: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>không phải là tệp thông thường</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>không mở được phương tiện: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>không giải mã được âm thanh</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>không chuyển đổi được âm thanh</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>không có bộ giải mã cho âm thanh</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>không mở được bộ giải mã</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>không đọc được phương tiện</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>một phần không có hình</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>không tạo được tệp</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>không mô tả được hình</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>không tạo được bộ lọc của các bộ tham số</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>không mô tả được âm thanh</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>không sao chép được các chương</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>không ghi được tệp</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>không chuyển tiếp được các bộ tham số của hình</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>không đọc được %1</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>không tìm thấy khung hình chính của một phần</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>đơn vị của các phần khác nhau</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>không tua được trong nguồn</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>không đọc được âm thanh</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>không có gì để nối</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>không tạo được tệp âm thanh</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>không sao chép được mô tả của một luồng</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>không ghi được tệp âm thanh</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>không bắt đầu được tệp âm thanh</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>không đọc được nguồn</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>không ghi được âm thanh</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>không hoàn tất được tệp âm thanh</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 chưa được cài đặt</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>không tạo được bộ mã hóa</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>không tạo được tệp của phần biên</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>bộ mã hóa đã từ chối cài đặt của phần biên</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>không tạo được luồng của phần biên</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>không mô tả được luồng của phần biên</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>không ghi được tệp của phần biên</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>không bắt đầu được tệp của phần biên</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>bộ mã hóa của phần biên đã từ chối một khung hình</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>bộ mã hóa của phần biên thất bại ở cuối</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>bộ mã hóa của phần biên thất bại</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>không ghi được phần biên</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>không hoàn tất được tệp của phần biên</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>không có bộ giải mã cho hình của nguồn</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>không tạo được bộ giải mã</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>không tua được đến khung hình chính</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>không giải mã được nguồn</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>không tìm thấy khung hình chính</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>phần đã mã hóa không có hình</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>ID luồng %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>cấu hình %1, mức %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>phần của bộ mã hóa khác: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>phần biên của nó chưa được mã hóa</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg thất bại</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>ngưỡng phát hiện cảnh không phải là số từ 0 đến 1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>không có luồng</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg chưa được khởi động</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>không tạo được thư mục %1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>tên tệp có chứa dấu xuống dòng</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>Giọng nói không có tần số lấy mẫu.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>Không lấy mẫu lại được giọng nói.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Không có gì để đọc: các hàng đã chọn không có văn bản.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>Tạo giọng nói đọc qua espeak-ng, nhưng espeak-ng không tìm thấy dữ liệu giọng ở đây. Hãy cài gói espeak-ng-data (ví dụ: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>thiếu: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>không ghi được vào: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>không phải WAV PCM 16 bit: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Không đọc được tệp mức của dạng sóng: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>Không đọc được âm thanh của dạng sóng: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>Âm thanh của dạng sóng không phải là tệp WAV đọc được: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>Âm thanh của dạng sóng bị cắt ngắn: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>Không phân tích được âm thanh của dạng sóng.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>tệp bị cắt ngắn hoặc bị hỏng</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>Không vẽ được hình dạng sóng.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>Dạng sóng đã bị hủy.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>Không khởi động được ffmpeg: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg không giải mã được âm thanh cho dạng sóng (mã %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Không đọc được tên tệp (không phải UTF-8 hợp lệ): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Không có quyền mở thư mục của: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>Không phải tệp thông thường: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Không truy cập được tệp: %1 (không có quyền đọc)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>Tệp trống: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>Không phải tệp đa phương tiện, hoặc tệp bị hỏng: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>Không phát hiện rãnh âm thanh nào trong tệp: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>Tệp đa phương tiện kết thúc sớm, chỉ đọc được %1 giây trên %2 giây; tệp bị hỏng hoặc không đầy đủ: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>Tệp không phản hồi kịp thời: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Không có quyền đọc: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Không tìm thấy thư mục đầu ra: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Không tạo được tệp đầu ra: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Khúc %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Điểm cắt %1 tại %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Tên vai trò</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Tùy chọn trò chuyện</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Khóa mẫu</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Mở khóa mẫu</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Tin nhắn cần gửi</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Địa chỉ danh sách phát</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Không rõ (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Không có chương trình đã cài đặt nào có mục &quot;%1&quot;.</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>tệp không chứa rãnh nào</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>không có bộ nhớ cho rãnh</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>tệp không chứa phương tiện</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>không có bộ mã hóa AAC</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>không có bộ mã hóa PCM</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>không có vòng lặp chính</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>không có phản hồi kịp thời</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>kết nối bị từ chối</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>máy chủ âm thanh đã từ chối truy cập</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>không có thiết bị âm thanh này</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>Máy chủ thư đã từ chối tên người dùng hoặc mật khẩu</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Không thể tạo kết nối an toàn (TLS) với máy chủ thư</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>Máy chủ thư đã từ chối thư, hoặc kết nối với máy chủ bị ngắt</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>không có thư mục tạm riêng</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>tệp đã tồn tại: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>không thể đặt bản sao vào chỗ: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>không có bộ mã hóa video %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>không có bộ nhớ cho hình ảnh</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>không có bộ mã hóa âm thanh %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>không thể co giãn khung hình</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>tệp đã trộn chứa %1 rãnh âm thanh</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>tệp đã trộn không có hình ảnh</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>tệp đã trộn dài %1 giây thay vì %2 giây</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>không phải tệp WAV 16-bit hoặc số thực</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Loại nội dung không rõ: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Loại mục không rõ: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Giá trị liệt kê không hợp lệ.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Thiếu tên hàm.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>không tìm thấy khóa</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>không tìm thấy giá trị</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>kiểu không khớp</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>dữ liệu bị hỏng</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 tại %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>thông điệp</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>không thể ghi %1: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>giá trị</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>Thông điệp lớn hơn %1 byte.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>Thông điệp lồng sâu hơn %1 cấp.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>Thông điệp không phải JSON hợp lệ.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>Số không phải giá trị nguyên trong 64 bit.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Dữ liệu âm thanh mã hóa base64 không hợp lệ.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>Cần %1 nhưng lại thấy %2.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>Không có giá trị cho khóa &quot;%1&quot;.</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Cần một giá trị cho khóa &quot;%1&quot; nhưng lại thấy null.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>một số nguyên</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>một số</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>một chuỗi</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>một mảng</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>một giá trị boolean</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>phản hồi không phải JSON (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>phản hồi không phải danh sách (%1, mã -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>phản hồi không chứa bản dịch</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>không thể đọc phản hồi</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>đã dùng hết hạn mức ký tự (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>phản hồi không có &quot;translations&quot; (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>không thể đọc một bản dịch trong phản hồi</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>phản hồi của máy chủ cục bộ không phải JSON (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>phản hồi của máy chủ cục bộ không có &quot;code&quot;</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>máy chủ cục bộ trả lời mã %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>phản hồi của máy chủ cục bộ không chứa bản dịch</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>phản hồi trống (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>trang không chứa bản dịch (HTTP %1; một trang xin đồng ý hoặc bố cục đã thay đổi)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>mô hình không trả lời gì</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>yêu cầu bị từ chối (HTTP 403; hãy kiểm tra khóa và địa chỉ)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>dịch vụ đã từ chối yêu cầu</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>dịch vụ đã từ chối yêu cầu (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>mã %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>điểm cuối không phải địa chỉ http hoặc https (%1, mã -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>khóa chỉ được gửi qua https hoặc tới máy tính này</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>token chỉ được gửi qua https hoặc tới máy tính này</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>không thể dựng địa chỉ</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>địa chỉ không phải địa chỉ http hoặc https</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>chưa đặt địa chỉ cho loại máy chủ đã chọn</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>không thể dùng địa chỉ dịch vụ</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>không thể kết xuất mẫu: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>không có phản hồi</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>máy chủ đã gửi phản hồi trống (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>phản hồi của máy chủ không phải JSON (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>không thể dựng địa chỉ của trang</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>phản hồi không có &quot;translatedText&quot; (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>không thể dùng địa chỉ máy chủ &quot;%1&quot;</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Không thể khởi tạo ngữ cảnh Whisper: %1, đường dẫn: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Không đủ bộ nhớ để chép lời bằng Whisper</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Chép lời bằng Whisper thất bại</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>không phải mô hình %1 (dấu nhận dạng sai)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>phần đầu bị cắt cụt</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>phần đầu của một tensor bị cắt cụt</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>phần đầu của một tensor nằm ngoài phạm vi</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>một tensor có kiểu phần tử không rõ</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>một tensor có hình dạng không thể có</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>dữ liệu tensor bị cắt cụt</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>bộ từ vựng bị cắt cụt</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>bộ từ vựng nằm ngoài phạm vi</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>không thể mở tệp</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>các siêu tham số nằm ngoài phạm vi</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>bộ lọc mel bị cắt cụt</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>bộ lọc mel nằm ngoài phạm vi</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>tệp mô hình quá nhỏ (%1 byte), có thể bị hỏng</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params không trả về gì (mô hình có thể bị hỏng hoặc không tương thích)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Không thể tải mô hình Parakeet: %1, đường dẫn: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>bộ lọc mel bị cắt cụt hoặc nằm ngoài phạm vi</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>cửa sổ bị cắt cụt hoặc nằm ngoài phạm vi</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>bảng thời lượng bị cắt cụt</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>không phải mô hình Parakeet dùng được (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>không có phần phụ trợ tính toán trong %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>thư viện Parakeet đã từ chối mô hình</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>Âm thanh quá dài cho một lượt chạy Parakeet</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Nhận dạng bằng Parakeet thất bại</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>không thể tải mô hình: bản dựng này không có công cụ whisper.cpp</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>không thể tải mô hình: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>Kiểm tra trước của QuickCut thất bại: thiếu tệp đầu ra: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>Thiếu tệp đoạn của QuickCut: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>không thể đọc %1</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>không phải tệp WAV PCM 16-bit: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>Xuất đoạn âm thanh thất bại (trạng thái=4, thông báo=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>Không thể tạo AVAssetExportSession.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>không thể tạo thư mục %1</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>không thể ghi %1</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>Xuất đoạn âm thanh đã xong nhưng thiếu tệp đầu ra: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>Không thể xóa %1</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Không thể tạo tài liệu Word: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>không thể đọc lại tệp nén</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Không thể truy cập tệp phương tiện.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>Không thể tạo tài liệu PDF.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>Không thể đọc %1: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON lồng sâu hơn %1 cấp</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 phải là số nguyên</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 phải là số nguyên từ 0 trở lên</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 không phải số hữu hạn</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>mẫu tìm kiếm trống</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>mẫu tìm kiếm dài hơn %1 ký tự</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>mẫu tìm kiếm không hợp lệ tại vị trí %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>mẫu tìm kiếm mất quá lâu để khớp</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>Dịch vụ đã gửi một phản hồi không có dữ liệu nào.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>Dịch vụ đã phản hồi với trạng thái HTTP %1.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>Dịch vụ đã phản hồi với trạng thái HTTP %1: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>Một phần của phản hồi truyền trực tuyến không phải văn bản UTF-8 và đã bị bỏ qua.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>Không thể đọc phản hồi: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>Không thể đọc phản hồi: %1 tại “%2”.</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>Không thể ghi yêu cầu: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Lỗi phản hồi (trạng thái %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Lỗi giải mã (trạng thái %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Lỗi yêu cầu: không có địa chỉ máy chủ trong “%1”</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Lỗi yêu cầu: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>không tạo được thư mục của %1</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>không xóa được %1</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>không có địa chỉ nguồn cập nhật</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>nguồn cập nhật không nêu phiên bản nào</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>thư đã bị hủy</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>không đủ bộ nhớ</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>không khởi động được trình gửi thư</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>không đọc được tệp đính kèm %1</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>Địa chỉ của dịch vụ thời gian thực không phải là địa chỉ hợp lệ.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>Địa chỉ của dịch vụ thời gian thực phải dùng wss:// (ws:// chỉ tới máy tính này), để khóa không bao giờ được gửi đi mà không mã hóa.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>Không thể tạo thư mục dự án %1.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>đã từ chối chuyển hướng tới một địa chỉ không phải http hay https</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>lượt chạy đã bị hủy</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>lượt chạy đã bị dừng</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>tập lệnh đã bị dừng: chạy lâu hơn %1 giây</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>tập lệnh đã bị dừng: hết bộ nhớ (hơn %1 MB)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>tập lệnh đã bị dừng: lần chạy đã bị hủy</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>từ chối ghi vào bảng nhớ tạm: hơn %1 lần ghi trong một lần chạy</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>từ chối lưu vào tệp: hơn %1 hộp thoại lưu trong một lần chạy</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>câu trả lời không phải văn bản UTF-8</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>tên tiêu đề phải là một token và giá trị không được ngắt dòng; nó không được lưu</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>không có mạng cho yêu cầu</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>một yêu cầu không thể chờ trên luồng tạo ra nó</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>dòng %1, cột %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>dòng %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 nhận một mảng các dòng</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st nhận một dòng hoặc null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>Không thể đọc %1: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>không hỗ trợ độ rộng “*”</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>không hỗ trợ độ chính xác “*”</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>không hỗ trợ độ rộng lớn hơn %1</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>không hỗ trợ độ chính xác lớn hơn %1</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>định dạng kết thúc giữa chừng một phép chuyển đổi</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>không hỗ trợ phép chuyển đổi “%1”</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>một định dạng có tối đa %1 phép chuyển đổi</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: tối đa %2 ký tự</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>định dạng “%1” không hợp lệ: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>dấu ngoặc kép trong một trường không có ngoặc kép phải được viết đôi.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>một trường trong ngoặc kép thiếu dấu ngoặc kép đóng.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>sau một trường trong ngoặc kép phải là dấu phân cách hoặc dấu xuống dòng.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Dòng %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>không có mô hình</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon đang phát video</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>không phải ID dự án Deepgram: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>không tải được mô hình giọng nói của %1</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>không đọc được ngữ pháp nhận dạng</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>không khởi động được bộ giải mã giọng nói</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>bộ giải mã giọng nói không đọc được âm thanh</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>bộ nhận dạng cần âm thanh mono 16 kHz: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>Phần lớn lỗi phiên âm của Deepgram là do ngôn ngữ và mô hình không khớp nhau. Hãy truy cập %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>Lượt thử mô hình đã bị hủy.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>người dùng đã hủy</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>bị từ chối (mã %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>không có phản hồi trong %1 giây</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>phản hồi không phải là một đối tượng JSON duy nhất</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>phản hồi không phải là đối tượng JSON</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>phản hồi không có thông điệp</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>thông điệp của phản hồi không có nội dung</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Bỏ các từ đệm (&quot;um&quot;, &quot;uh&quot;, ...) khỏi mọi hàng. Hàng chỉ có từ đệm sẽ được đánh
dấu cần sửa, chứ không bị xóa trắng một cách lặng lẽ.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Gộp các hàng thành câu: văn bản của mỗi hàng được cắt sau &quot;.&quot;, &quot;?&quot; và &quot;!&quot;, và
mỗi câu trở thành một hàng riêng, lấy thời gian từ các hàng mà nó xuất phát.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Viết hoa tên người nói của mọi hàng có tên người nói.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>Thư viện chung, được thực thi trước mỗi bộ xử lý. Các hàm trợ giúp của nó chỉ
dùng các cầu nối của môi trường chạy (console.log, qnLib, _http) và lodash. Mọi
thứ dùng chung được khai báo bằng var hoặc function để các bộ xử lý nhìn thấy.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Ghi mọi đối số trên một dòng nhật ký, các đối tượng qua toString() của chúng.</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Đặt một văn bản vào bảng nhớ tạm.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Đề nghị lưu một văn bản với tên tệp được đề xuất.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Những từ không mang nghĩa trong bản phiên âm, chỉ khớp nguyên từ và không phân
biệt chữ hoa chữ thường.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>Văn bản đã bỏ từ đệm (và dấu phẩy sau từ đó), khoảng trắng đã được sắp gọn.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>Văn bản với chữ cái đầu được viết hoa.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Đặt số thứ tự của hàng trước văn bản của nó: &quot;1. Xin chào&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Xóa các hàng chỉ mô tả âm thanh: &quot;[nhạc]&quot;, &quot;(vỗ tay)&quot;, &quot;♪ ... ♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Ngắt các hàng dài: hàng dài hơn maxLength ký tự được cắt tại khoảng trắng cuối
cùng trước độ dài đó, phần còn lại chuyển sang dòng thứ hai.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Gộp các hàng thành câu: văn bản của các hàng được cắt tại các dấu kết câu bên
dưới, và mỗi câu trở thành một hàng riêng, lấy thời gian từ các hàng mà nó xuất
phát.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Thay thế từ hoặc ký hiệu ở mọi nơi: mỗi cặp gồm nội dung cần tìm và nội dung đặt
vào thay thế.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Bỏ một từ đệm ở đầu hàng (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Viết hoa chữ cái đầu của mọi hàng.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Sao chép văn bản của các hàng vào bảng nhớ tạm, mỗi hàng một dòng.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Dịch mọi hàng qua một dịch vụ mô hình ngôn ngữ khác hỗ trợ định dạng
chat-completions phổ biến. Trước tiên, hãy đổi địa chỉ, mô hình và khóa thành
của dịch vụ của bạn: các giá trị bên dưới chỉ là phần giữ chỗ và không kết nối
tới dịch vụ nào.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Đánh dấu các hàng đặt câu hỏi để chúng nổi bật trong bảng.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Lưu các hàng cùng thời gian của chúng thành tệp văn bản; một bảng lưu sẽ hỏi nơi
lưu.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Tách các hàng chứa nhiều câu thành mỗi câu một hàng; thời gian của hàng được
chia theo độ dài các câu.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Một sequence cho Premiere Pro (XML trao đổi của Final Cut Pro 7): mỗi hàng một clip văn bản
trên một track video, theo tốc độ khung hình của dự án (25 khi dự án không có). Thời gian là
số khung hình; 23.98, 29.97 và 59.94 là timebase 24, 30 và 60 với ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Tệp phụ đề cho hiệu ứng SubCap của Media Composer (dạng Avid DS), ở 25 khung hình mỗi giây.
Mã thời gian đếm từ 00:00:00:00; với sequence bắt đầu ở 10:00:00:00, đặt start thành 900000
(số khung hình của nó ở 25 fps), với 01:00:00:00 thành 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Marker cho cửa sổ Markers của Media Composer (Import Markers): mỗi hàng một marker trên track
V1, tại khung hình đầu tiên của hàng tính từ đầu sequence, dài bằng hàng, với người nói là
người dùng của marker và văn bản là chú thích của nó. Khung hình theo tốc độ khung hình của dự
án (25 khi dự án không có; 23.98, 29.97 và 59.94 đếm 24, 30 và 60 mỗi giây mã thời gian).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Nhiều dự án trong một CSV: “projects” chứa mọi dự án được xuất cùng nhau (một dự án khi chỉ
xuất một dự án); mỗi hàng một dòng, tên dự án đứng đầu.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Nhiều dự án trong một văn bản Markdown: “projects” chứa mọi dự án được xuất cùng nhau (một
dự án khi chỉ xuất một dự án), mỗi dự án với các hàng của riêng nó.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha kèm bản dịch: mỗi event hiện văn bản của hàng và, bên dưới với kiểu
Translation nhỏ hơn, bản dịch của nó. Kích thước script là kích thước video (1920 × 1080 khi
dự án không có).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: kích thước script là kích thước video (1920 × 1080 khi dự án không
có), người nói nằm trong trường Name, ngắt dòng thành \N, còn in nghiêng, in đậm và màu chữ của
hàng thành override ASS.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>XML phụ đề cho Flame và Smoke: mỗi hàng một tiêu đề, theo tốc độ khung hình của dự án (25 khi
dự án không có; 23.98, 29.97 và 59.94 đếm 24, 30 và 60 khung hình mỗi giây mã thời gian,
non-drop-frame), mã thời gian từ 00:00:00:00. Ngắt dòng trong một hàng được viết là &amp;#13;.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Một script shell gửi từng hàng tới một dịch vụ web bằng curl, dưới dạng biểu mẫu mà curl mã
hóa URL. Mỗi văn bản nằm trong dấu nháy đơn, mỗi dấu nháy đơn bên trong được viết là &apos;\&apos;&apos; để
shell đọc văn bản đúng như nó là. Đổi URL thành địa chỉ của dịch vụ.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (dạng văn bản định thời mà trình phát web đọc). Thời gian
là thời gian media theo giờ:phút:giây.mili giây; in nghiêng, in đậm, gạch chân và gạch ngang
của hàng là span (bộ lọc ttml). Đặt xml:lang thành ngôn ngữ.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Marker timeline cho DaVinci Resolve (Import &gt; Timeline Markers from EDL): mỗi hàng một marker,
dài bằng hàng, đặt tên theo người nói và văn bản của hàng. Mã thời gian theo tốc độ khung hình
của dự án (25 khi dự án không có; 23.98, 29.97 và 59.94 đếm 24, 30 và 60 khung hình mỗi giây,
non-drop-frame) và bắt đầu ở 01:00:00:00, đầu của một timeline mới; với timeline bắt đầu ở
00:00:00:00, đặt startHours thành 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Bộ lọc người nói: SRT không có các hàng của một người nói. Ghi tên người nói đó vào trong dấu
ngoặc kép sau !=; với nhiều người nói hơn, thêm &quot;and st.speaker != ...&quot; cho mỗi tên. Các hàng
còn lại được đánh số từ 1.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ở 23.98 khung hình mỗi giây (24000/1001). Mỗi thời gian là một số nguyên khung hình,
viết là khung hình × 1001/24000s. Văn bản của tiêu đề là văn bản của hàng (các dạng bản dịch trong
menu ví dụ thay nó bằng bản dịch, hoặc bằng văn bản và bản dịch).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ở 24 khung hình mỗi giây. Mỗi thời gian là một số nguyên khung hình,
viết là khung hình × 1/24s. Văn bản của tiêu đề là văn bản của hàng (các dạng bản dịch trong
menu ví dụ thay nó bằng bản dịch, hoặc bằng văn bản và bản dịch).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ở 25 khung hình mỗi giây. Mỗi thời gian là một số nguyên khung hình,
viết là khung hình × 1/25s. Văn bản của tiêu đề là văn bản của hàng (các dạng bản dịch trong
menu ví dụ thay nó bằng bản dịch, hoặc bằng văn bản và bản dịch).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ở 29.97 khung hình mỗi giây (30000/1001), mã thời gian non-drop-frame. Mỗi thời gian là một số nguyên khung hình,
viết là khung hình × 1001/30000s. Văn bản của tiêu đề là văn bản của hàng (các dạng bản dịch trong
menu ví dụ thay nó bằng bản dịch, hoặc bằng văn bản và bản dịch).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ở 30 khung hình mỗi giây. Mỗi thời gian là một số nguyên khung hình,
viết là khung hình × 1/30s. Văn bản của tiêu đề là văn bản của hàng (các dạng bản dịch trong
menu ví dụ thay nó bằng bản dịch, hoặc bằng văn bản và bản dịch).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ở 50 khung hình mỗi giây. Mỗi thời gian là một số nguyên khung hình,
viết là khung hình × 1/50s. Văn bản của tiêu đề là văn bản của hàng (các dạng bản dịch trong
menu ví dụ thay nó bằng bản dịch, hoặc bằng văn bản và bản dịch).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ở 59.94 khung hình mỗi giây (60000/1001), mã thời gian non-drop-frame. Mỗi thời gian là một số nguyên khung hình,
viết là khung hình × 1001/60000s. Văn bản của tiêu đề là văn bản của hàng (các dạng bản dịch trong
menu ví dụ thay nó bằng bản dịch, hoặc bằng văn bản và bản dịch).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ở 60 khung hình mỗi giây. Mỗi thời gian là một số nguyên khung hình,
viết là khung hình × 1/60s. Văn bản của tiêu đề là văn bản của hàng (các dạng bản dịch trong
menu ví dụ thay nó bằng bản dịch, hoặc bằng văn bản và bản dịch).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Thời gian là mã thời gian SMPTE (giờ:phút:giây:khung hình) theo tốc độ khung
hình của dự án, 25 khi dự án không có; 23.98, 29.97 và 59.94 được viết là 24, 30 và 60 với hệ
số nhân 1000/1001. In nghiêng, in đậm, gạch chân và gạch ngang của hàng là span (bộ lọc ttml).
Đặt xml:lang thành ngôn ngữ của phụ đề.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: dự án và mỗi hàng một đối tượng, thời gian tính bằng mili giây và dưới dạng văn bản. Văn
bản được thoát cho chuỗi JSON bằng esc, mà JSON không cần dấu nháy đơn đã thoát của nó, nên
replace theo sau viết lại dấu nháy đơn đúng như nó là.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Lời bài hát: mỗi hàng một dòng tại điểm bắt đầu, [phút:giây.phần trăm giây], số phút tiếp tục
đếm quá một giờ.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown với các hàng trong một bảng; thanh dọc trong văn bản được thoát và ngắt dòng
thành &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: một bảng và mỗi hàng một INSERT, trong một giao dịch. Văn bản được đặt trong nháy như chuỗi
SQL chuẩn, mỗi dấu nháy đơn được nhân đôi (SQLite, PostgreSQL). Với MySQL không có
NO_BACKSLASH_ESCAPES, thêm |replace:&quot;\&quot;,&quot;\\&quot; trước mỗi |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; để dấu gạch chéo
ngược vẫn là dấu gạch chéo ngược.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>Bản phiên âm theo đoạn: một đoạn mới, mở đầu bằng người nói và thời gian, ở chỗ người nói thay
đổi; các hàng của cùng một người nói tiếp nối trong một đoạn.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Thời gian là thời gian media theo giờ:phút:giây.mili giây.
Bản dịch, khi hàng có, là dòng thứ hai; in nghiêng, in đậm, gạch chân và gạch ngang của hàng
là span (bộ lọc ttml). Đặt xml:lang thành ngôn ngữ.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>Các hàng mới nhất trước: bản phiên âm trực tiếp được đọc từ trên xuống.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Mỗi hàng với thời gian của nó, rồi bản dịch ở dòng tiếp theo.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>Văn bản đã được thay đổi trong khi câu trả lời đang đến, nên thay đổi của bạn được giữ lại.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Chưa lưu: %1. Văn bản vẫn ở đây và sẽ được lưu ngay khi có thể.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Khôi phục bản tích hợp “%1”</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Khôi phục văn bản tích hợp sẽ thay thế văn bản trong trình soạn thảo.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Không có gì được dán: dòng sẽ có %1 ký tự, và ô này chỉ nhận dòng tối đa %2 ký tự. Văn bản vẫn còn trong bảng tạm.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Không dán gì: %1 ký tự từ bảng nhớ tạm sẽ tạo một dòng %2 ký tự, mà ô này chỉ nhận dòng tối đa %3. Văn bản vẫn còn trong bảng nhớ tạm.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Không dán gì: %1 ký tự đã chọn sẽ tạo một dòng %2 ký tự, mà ô này chỉ nhận dòng tối đa %3. Chúng vẫn được chọn ở chỗ cũ.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Không có gì được thả vào: dòng sẽ có %1 ký tự, và ô này chỉ nhận dòng tối đa %2 ký tự.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>Tệp ghi đã được đổi tên thành %1 trong khi ghi; bản ghi tiếp tục vào tệp đó và được liệt kê dưới tên mới.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>Tệp ghi đã bị chuyển vào thùng rác trong khi ghi; tệp đã được lấy ra khỏi thùng rác và mọi thứ đã ghi nằm trong %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>Tệp ghi đã bị xóa trong khi ghi; mọi thứ đã ghi được đặt lại vào %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>Tệp ghi đã bị xóa trong khi ghi và không thể đặt lại những gì đã ghi: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>Tệp ghi đã bị làm rỗng hoặc cắt bớt bên ngoài chương trình trong khi ghi và không còn phần nào phát được; không giữ tệp nào.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>Tệp ghi %1 đã bị làm rỗng hoặc cắt bớt bên ngoài chương trình trong khi ghi: phần đã ghi trước đó bị mất, phần còn lại phát được đã được giữ.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>Tệp %1 đã bị làm rỗng hoặc cắt bớt bên ngoài chương trình: chỉ còn %2 trong %3, nên tệp không được phát, chuyển đổi hay gộp.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>Âm thanh đang được trích xuất vào %1 đã bị làm rỗng hoặc cắt bớt bên ngoài chương trình nên không được giữ.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Đã dừng trước khi đến lượt.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Đã dừng khi đang dịch.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Đã dừng dịch hàng loạt</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Đã dịch mọi dự án</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Không có dự án nào được dịch</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Một số dự án chưa được dịch</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Đã dịch:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 sẽ trống: một hàng bị xóa bằng dấu của nó, không phải bằng văn bản trống.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow trả về %1, không phải một hàng, danh sách hàng hay không có gì.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>Mục %1 của danh sách processRow trả về là %2, không phải một hàng: danh sách đã bị bỏ qua.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(dòng này có tổng cộng %1 ký tự)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>%1 hàng đầu tiên đều thất bại, nên không gửi thêm hàng nào.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Đã dừng trước khi dịch vụ trả lời.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>Dịch vụ đã gửi %n câu trả lời không có gì để hiển thị.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Tải xuống hàng loạt</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>Việc xóa các dự án</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>Việc đặt lại các dự án</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>Việc chuyển các dự án vào một nhóm</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Bắt đầu lại</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 đã bị ngắt khi chương trình kết thúc: đã xong %2 trên %3 dự án.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Chưa xong: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>Đã chuyển vào nhóm “%1”.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Không phát được âm thanh của hàng này: không đọc được tệp âm thanh.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Không phát được âm thanh của hàng này: không có đầu ra âm thanh nào hoạt động trên máy tính này.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>Một lần dời thời gian đã đưa hàng này về trước 0:00 và nó bị cắt tại đó.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>Thay cài đặt của các dự án đã chọn khác bằng cài đặt của “%1”?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>Dữ liệu của tệp phương tiện bị hỏng hoặc ở dạng không đọc được</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>Tệp phương tiện kết thúc sớm hơn dự kiến</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>FFmpeg đã cài đặt không xử lý được định dạng hoặc codec này</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>Tệp phương tiện không có rãnh đó</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>Máy chủ đã từ chối tệp phương tiện hoặc không gửi được</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg đã dừng do lỗi; nhật ký của chương trình chứa thông báo gốc</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Ngôn ngữ hiển thị</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Không có máy chủ âm thanh để ghi</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>Đang chờ, chưa được chuẩn bị (%1): %2. Chúng sẽ được chuẩn bị ngay khi có chỗ trống.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Thư mục này đã được theo dõi: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Thư mục này nằm trong một thư mục đã được theo dõi: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Thư mục này chứa một thư mục đã được theo dõi: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>Thư mục theo dõi %1 đã mất: thư mục sẽ được theo dõi lại ngay khi trở lại.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>Thư mục theo dõi %1 đã trở lại và được theo dõi lại.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>Tệp phương tiện %1 đã thay đổi kể từ khi âm thanh được trích xuất: âm thanh được trích xuất lại.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>Âm thanh trích xuất từ %1 bị thiếu hoặc hỏng: âm thanh được trích xuất lại từ tệp phương tiện.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>Đã là một dự án, không thêm lại: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>Đã đổi tên trong thư mục được theo dõi, dự án của nó đi theo: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Không bắt đầu, không chờ để chạy (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>Nội dung bạn đã nhập chưa được lưu</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Chưa lưu: %1. Nội dung sẽ chờ và được lưu ngay khi có thể, trừ khi bạn hủy bỏ.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Chưa lưu: %1. Thoát bây giờ sẽ hủy bỏ nội dung; nếu để chờ, nội dung sẽ được lưu ngay khi có thể.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Để chờ</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Hủy bỏ và thoát</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon không đọc được các tệp này nên đã giữ nguyên từng tệp dưới một tên mới ngay bên cạnh:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (không thể chuyển sang bên nên được giữ nguyên)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon khởi động với cài đặt chuẩn; các dự án của bạn vẫn được giữ.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Không tìm thấy tệp cài đặt của Quillon nên Quillon khởi động với cài đặt chuẩn; các dự án của bạn vẫn được giữ: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Các cài đặt này được dùng lần cuối bởi một phiên bản Quillon mới hơn (bản dựng %1; đây là bản dựng %2), mà phiên bản này có thể đọc dữ liệu không đúng. Không có gì bị thay đổi. Hãy mở lại phiên bản mới hơn, hoặc chuyển tệp cài đặt sang chỗ khác: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Không thể lưu cài đặt của Quillon vào %1, nên các thay đổi bây giờ chỉ có hiệu lực đến khi thoát Quillon.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Một số hàng đọc lâu hơn thời gian của chúng, nên giọng đọc sau đó bắt đầu muộn hơn hàng của nó tới %1 giây.</translation>
    </message>
</context>
</TS>
