<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>ไม่สามารถเขียนไฟล์ WAV สำหรับแยกผู้พูดของ:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>ทำไม่ได้ในตำแหน่งที่โฟกัสแป้นพิมพ์อยู่ตอนนี้</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>รายการโปรเจกต์จะอยู่ในหน้าต่างหลัก: เลือกแท็บของโปรเจกต์เพื่อย้ายไปยังหน้าต่างของตัวเอง</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>กลุ่มโปรเจกต์ถูกปิดอยู่ในการตั้งค่า</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>กำลังแสดงแท็บนี้</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>ยังไม่ได้ตั้งหน้าเว็บของผลิตภัณฑ์</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>ลบ “%1” หรือไม่</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>ดาวน์โหลดโมเดลเสร็จแล้ว</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>แตะเพื่อทดสอบเดโมสั้น ๆ ใช้เวลา</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>โมเดล</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>หลายภาษา</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>สถานะ</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>คำแปล</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>ข้อผิดพลาดของระบบ: ไม่สามารถเรียกโฟลเดอร์ข้อมูลแอปของระบบได้</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>ทดสอบเสร็จแล้ว ใช้เวลาทั้งหมด:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>เวลาแปลงทั้งหมด</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>ไม่สามารถเข้าถึงไฟล์สื่อได้</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>แยกเสียงจากสื่อเป็น WAV ไม่สำเร็จ</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>สร้างเมื่อ</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>กรุณาเลือกแถว</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>กรุณาเลือกโหมดประมวลผล (โมเดล) ก่อน</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>ต้องประมวลผล (ถอดเสียง) โปรเจกต์ก่อนจึงจะเปิดตัวแก้ไขได้</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>ข้ามรายการพจนานุกรมบางรายการ: %1 เนื่องจากการจับคู่ใช้เวลานานเกินไปหรือการแทนที่ล้มเหลว แถวเหล่านั้นจึงคงเดิม ส่วนรายการอื่นถูกนำไปใช้แล้ว</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>&quot;%1&quot; ใน %2 แถว</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>&quot;%1&quot; ใน 1 แถว</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>รูปแบบนี้คอมไพล์ไม่ได้ (%1) รายการนี้จึงไม่แทนที่สิ่งใด</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>กำลังใช้พจนานุกรม…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>กำลังเรนเดอร์เทมเพลต…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>ไม่ได้แยกไฟล์เสียง</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>กำลังเริ่มต้นโมเดล</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>ประมวลผลล่วงหน้า</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>ไม่ได้ตั้ง</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>ช่องเสียง</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>ช่วง</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>ผู้พูด</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>ขนาดฟอนต์คำบรรยาย</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>กำลังโหลดสื่อ...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>กำลังหยุด...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>ไม่มีแถวที่จะแปล</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>ไม่ได้แปล: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>แถวที่ไม่ได้แปล: %1 แถวเหล่านี้คงข้อความเดิมไว้ สาเหตุแรก: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>แถวที่ไม่ได้แปล: %1 แถวเหล่านี้คงคำแปลเดิมไว้ สาเหตุแรก: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>แถวที่ไม่ได้แปล: %1 แถวเหล่านี้ยังไม่ได้แปล สาเหตุแรก: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>แถวที่ไม่ได้แปล: %1 แถวที่มีคำแปลอยู่แล้วคงคำแปลนั้นไว้ (%2) ส่วนที่เหลือยังไม่ได้แปล สาเหตุแรก: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>เริ่มแบบกลุ่ม</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>ในเครื่อง</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>ดาวน์โหลดแล้ว</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>แปล</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>ปลั๊กอิน</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>ต้องใช้สิทธิ์บันทึกหน้าจอ</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>ยังไม่ได้เริ่มต้นเฟรมเวิร์ก Whisper</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>รูปแบบเวลาคำบรรยายผิดพลาด</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>ใช้ปุ่มลัด Space เพื่อเล่นหรือหยุดชั่วคราวอย่างรวดเร็ว</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>กรุณาตั้งค่าคีย์ API ของ Google Translate ในการตั้งค่าก่อน</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>กรุณาเลือกภาษา</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>คำบรรยายในตัวแก้ไข</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>สไตล์คำบรรยาย</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>ถอดเสียง</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>แอป</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>ไมค์</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>รวมเสร็จแล้ว</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>รวม</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>เลื่อนอัตโนมัติ</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>การบันทึกต้องใช้สิทธิ์ไมโครโฟน กรุณาอนุญาตในการตั้งค่าระบบ</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>กำลังรวม...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>ช่องว่างเสริม</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>ยกเลิกการส่งออก</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>หยุดการส่งออกแล้ว</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>รวมไฟล์เสียงไม่สำเร็จ</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>ไม่มีแถวที่เลือกในตาราง</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>แถว</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>โปรเจกต์</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>ส่งออกสื่อของแถวที่เลือก</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>ตัดช่วงของแถวที่เลือกเป็นคลิปสื่อใหม่</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>ช่วงเวลา</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>เครื่องหมาย</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>โปรเจกต์</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>แสดงไฟล์สื่อในตัวจัดการไฟล์</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>กรุณาตั้งค่าคีย์การสมัครใช้และปลายทางของ Microsoft Translator ในการตั้งค่าก่อน</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>ไม่มีคลิปเสียงของคำบรรยาย:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>ดาวน์โหลดคลิปเสียงที่เลือก</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>หลายภาษา</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>โปรเจกต์สตรีมไม่มีไฟล์เสียงที่แยกไว้</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>ตัวแก้ไข</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>เข้าถึงโปรเจกต์ไม่ได้</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>สแนปช็อต</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>สร้างสแนปช็อตของคำบรรยายในโปรเจกต์ปัจจุบัน</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>ชื่อสแนปช็อต</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>สแนปช็อต</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>ระยะระหว่างเวลาเริ่มและเวลาสิ้นสุดของแถวน้อยกว่า 1 มิลลิวินาที</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>แถวที่เลือก</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>ตัวประมวลผล JavaScript</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>แถวที่เปลี่ยน</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>ปรับละเอียด</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>คำบรรยายทั้งหมด</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>บันทึกเป็นไฟล์</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>รวมที่ซ้ำต่อเนื่อง</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>รวมคำบรรยายที่เหมือนกันในแถวที่ต่อเนื่องกันเป็นแถวเดียว</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>รวมแล้ว</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>ไม่มีแถวที่ต้องรวม</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>อุณหภูมิ</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>สลับระหว่างหน้าต่างปกติกับแท็บของหน้าต่างหลัก</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>แบบแท็บ</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>กรุณาตั้งค่าเอนจินการแปลก่อน</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>ถอดเสียงใหม่</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>เขียนกลับ</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>เขียนผลการถอดเสียงปัจจุบันกลับไปยังสแนปช็อตต้นฉบับ</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>ต้นฉบับ</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>สแนปช็อตต้นฉบับคือ</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>ส่งออกแบบกลุ่ม</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message id="textQuickCut">
        <source>QuickCut</source>
        <translation>QuickCut</translation>
    </message>
    <message id="textChunks">
        <source>Chunks</source>
        <translation>ชิ้นส่วน</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>ไม่มีชิ้นส่วนที่ทำเครื่องหมายไว้ กรุณาทำเครื่องหมายชิ้นส่วนที่จะเก็บไว้ก่อน</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>แทร็ก</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>ความละเอียด</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>สมดุล</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>ลดการซ้ำ</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>กรุณาป้อนคีย์ API ของ Deepgram ก่อน</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>Deepgram API ระยะไกล</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>การแยกผู้พูด</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>กำลังแปล</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>ความแม่นยำ</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>ตัดบรรทัด</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>เต็มหน้าจอ (หรือแตะสองครั้ง)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>กำลังส่งอีเมล...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>รูปแบบสไตล์คำบรรยาย</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>แก้ไขเวลาแบบกลุ่ม</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>กำลังสร้างมาสก์วิดีโอ...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>ไฟล์ใหญ่ขึ้นหลังจากสร้างโปรเจกต์นี้: โปรเจกต์มีเพียงบางส่วนของไฟล์ เพิ่มไฟล์อีกครั้งเพื่อสร้างโปรเจกต์ที่ครอบคลุมทั้งหมด</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>ไม่มีโปรเจกต์นี้</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>แทนที่ด้วยผล pyannote เสร็จแล้ว</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>ล้างผู้พูด</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>ไม่ได้รับสิทธิ์เข้าถึงไฟล์</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>ดูเหมือนว่าคุณพบปัญหาสิทธิ์เข้าถึงไฟล์ กรุณาเพิ่มไฟล์สื่ออีกครั้งหรือแก้ไขในหน้าต่างการเข้าถึงไฟล์</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>คำสำคัญที่ตรงกัน</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>คำสั่ง</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>ภาษาผสม</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>พรอมต์ระบบ</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM กำลังทำงาน</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>โฮสต์ไม่ถูกต้อง</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>เพิ่มความชัดบทพูด</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>ภาพยนตร์ / อนิเมะ</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>กลุ่มพจนานุกรม</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>กรุณาติดตั้งโมเดลภาษาก่อน</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>ระหว่างถอดเสียงสด คุณใช้สแนปช็อตว่างนี้เพื่อเริ่มส่วนใหม่ของข้อความถอดเสียงได้โดยไม่ต้องหยุดบันทึก</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>อนุญาตให้แปลประโยคบางส่วนก่อนประโยคจะจบ คำแปลจะปรากฏเร็วขึ้นแต่อาจเปลี่ยนไปขณะประโยคดำเนินต่อ</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>ส่งออกบรรทัดที่เลือกในรูปแบบ SRT ไปยังคลิปบอร์ด</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>รวมตามเครื่องหมายวรรคตอนท้ายประโยค</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>รวมอัตโนมัติตามเครื่องหมายวรรคตอนท้ายประโยค: แถวที่ยังไม่จบประโยคจะถูกรวมกับแถวถัดไป</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>คัดลอก URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>เลือกสตรีมแบบกลุ่ม</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>กรุณาป้อนคำนำหน้าสำหรับเลือกรูปแบบดาวน์โหลดอัตโนมัติแบบกลุ่ม (เช่น &quot;mp4&quot; หรือ &quot;720p&quot;)</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>ลบสแนปช็อตนี้</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>ทุกแถว</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>จัดรูปแบบใหม่ตามเครื่องหมายวรรคตอน</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>บางส่วน</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>บันทึกไปที่</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>เปิดโปรเจกต์สตรีมในหน้าต่างเล็กอย่างรวดเร็ว</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>ไม่สามารถเชื่อมต่อเซิร์ฟเวอร์เสียง (PulseAudio หรือ PipeWire) ได้ จึงไม่สามารถบันทึกเสียงจากไมโครโฟนได้ โปรดเริ่มเซิร์ฟเวอร์เสียงสำหรับผู้ใช้ของคุณแล้วลองอีกครั้ง</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>บริการจับภาพหน้าจอของเดสก์ท็อปปฏิเสธการแชร์หน้าจอ หรือไม่มีพอร์ทัลของเดสก์ท็อปตอบสนอง โปรดอนุญาตการแชร์เมื่อเดสก์ท็อปถาม หรือติดตั้ง xdg-desktop-portal พร้อมพอร์ทัลสำหรับเดสก์ท็อปของคุณ</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>เข้าถึงไฟล์โมเดลไม่ได้</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>กำลังดึงรายการโมเดล...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>ทดสอบสองโมเดลพร้อมกันไม่ได้ กรุณารอให้การทดสอบก่อนหน้าเสร็จก่อน</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>ดาวน์โหลดสองโมเดลพร้อมกันไม่ได้ กรุณารอให้การดาวน์โหลดปัจจุบันเสร็จ</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>เนื้อหาโหมดข้อความ</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>สแนปช็อตใหม่</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>ฟอนต์กำหนดเอง</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>โปรเจกต์ยังไม่มีข้อมูลการถอดเสียง กรุณาถอดเสียงก่อน</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>กรุณาเลือกอุปกรณ์รับเสียง</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>ตัวเลือกภาษา CJK</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>โน้ตโปรเจกต์: จดข้อมูลเกี่ยวกับโปรเจกต์นี้ไว้ชั่วคราวที่นี่ บันทึกจะถูกบันทึกอัตโนมัติ</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>หากข้อความต้นฉบับหรือคำแปลมีอักขระจีน ญี่ปุ่น หรือเกาหลี ให้เปิดตัวเลือกนี้เพื่อให้ตัดบรรทัดและเว้นระยะได้ถูกต้อง</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>ตัดบรรทัด</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>ไฟล์เสียงที่แยกจากโปรเจกต์แบบข้อความ (SRT หรือ FCPXML) ไม่ได้</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>ปุ่มลัด</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>การประชุม</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>การถอดเสียงใหม่จะตัดเสียงต้นฉบับให้เหลือเฉพาะช่วงที่เลือกและถอดเสียงเฉพาะส่วนนั้น แถวใหม่จะแทนที่แถวที่เลือก</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>บท</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>เพียงเลือกประโยคที่ซ้ำหนึ่งจุดแล้วถอดเสียงช่วงรอบ ๆ ใหม่ โดยทั่วไปโมเดลจะกู้คำพูดที่หายไปกลับมาได้</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>หากเสียงระหว่างถอดเสียงสดมีหลายภาษา ให้เลือกโมเดลหลายภาษาและตั้งภาษาเป็นตรวจหาอัตโนมัติ</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>แก้ไขขีดกลางอัตโนมัติ</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>แยกบรรทัดการถอดเสียงที่ขึ้นต้นด้วยขีดกลางเป็นหนึ่งบรรทัดต่อผู้พูดโดยอัตโนมัติ</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>กำลังจัดแนวคำบรรยายแบบกลุ่ม กรุณารอสักครู่...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>เล่นช่วง</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>มินิ</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>แก้การสะกดคำ</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>ส่งออกวิดีโอหรือ GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>เปิด / ปิด</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>โน้ตโปรเจกต์</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>กรุณาป้อนข้อมูลสำคัญที่ต้องการให้ AI ก่อน</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>กำลังแยกผู้พูด...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>ชุดเครื่องมือ</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>กรุณาสร้างปลายทาง API สำหรับเชื่อมต่อบริการ LLM ก่อน</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>ไฟล์ข้อความแบบมีโครงสร้าง</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>ต้นฉบับ</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>เปิดใช้พจนานุกรม</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>ต้นฉบับ + คำแปล</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>ไทม์โค้ด</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>เริ่มต้นไคลเอนต์ Ollama ไม่สำเร็จ</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>พรีเซ็ตโมเดล</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>ล่าสุด</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>โปรเจกต์ปัจจุบันมีหลายแถว การสร้างสแนปช็อตใหม่สำหรับแต่ละส่วนใหม่ของการบันทึกช่วยให้ตัวแก้ไขทำงานเร็ว</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>ตรวจหา</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>แสดงแถบด้านข้างกลุ่มโปรเจกต์ (แนะนำเมื่อทำงานกับหลายโปรเจกต์)</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>โปรเจกต์ทั้งหมด</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>อัตราส่วนฟอนต์</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>ระยะห่างบรรทัด</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>หน้าต่างแสดงตัวอย่างแบบลอย</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>สตรีม</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>สด</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>เสียงเท่านั้น</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>ถอดเสียงสด</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>เทมเพลตกำหนดเอง</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>ไม่มีโมเดลนี้</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>ใน macOS 26 ขึ้นไป คุณใช้โมเดลเสียงพูดในเครื่องที่มีมาในตัวได้โดยไม่ต้องดาวน์โหลด</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>เข้าใจแล้ว ไม่ต้องแสดงข้อความนี้อีก</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>สังเคราะห์เสียงพูด</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>ยังไม่ได้ดาวน์โหลดไฟล์บนคลาวด์</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>ส่งออกไปยัง Obsidian...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>ส่งออกไปยัง Obsidian (ล่าสุด)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>ส่งออกเป็น MP4 เสียง...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>ส่งออกเป็นไฟล์วิดีโอ MP4 ที่มีแต่เสียง ภาพสีดำล้วน และคำบรรยายเป็นแทร็กซอฟต์ซับ</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>ส่งออกเป็น MP4 เสียง (ล่าสุด)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>แบ่งบรรทัดมากขึ้น</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>ในเมนูบันทึกด่วนบนแถบสถานะ คุณเลือกให้แสดงเฉพาะโปรเจกต์สดที่ทำเครื่องหมายไว้ได้</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>ตั้งค่าพจนานุกรม</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>จัดการโมเดล</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>การเปิด Flash Attention ช่วยเพิ่มความเร็วการถอดเสียงได้มากบนฮาร์ดแวร์ที่รองรับ</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>ตั้งตัวแก้ไขเริ่มต้นเป็นโหมดข้อความขนาดใหญ่เมื่อเปิดโปรเจกต์</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>ล้างภาพขนาดย่อ</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>ความละเอียดวิดีโอต้นฉบับ</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>หลักการคือตัวตรวจจับกิจกรรมเสียงพูดจะตรวจตัวอย่างเสียงก่อน แล้วส่งเฉพาะส่วนที่มีเสียงพูดไปยังโมเดล ช่วยลดการหลอนในช่วงเงียบ</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>บันทึกไฟล์ JSON ต้นฉบับที่มีเวลาระดับคำ</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>ส่งออก JSON เวลาระดับคำ</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>คิว</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>เสร็จแล้ว</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>คุณเป็นนักแปลอังกฤษ-เยอรมัน แปลข้อความที่ให้มาระหว่างภาษาอังกฤษกับภาษาเยอรมัน: อังกฤษเป็นเยอรมัน เยอรมันเป็นอังกฤษ ตอบเฉพาะคำแปล ไม่ต้องมีหมายเหตุหรือเครื่องหมายคำพูด</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>คุณเป็นนักแปลอังกฤษ-เกาหลี แปลข้อความที่ให้มาระหว่างภาษาอังกฤษกับภาษาเกาหลี: อังกฤษเป็นเกาหลี เกาหลีเป็นอังกฤษ ตอบเฉพาะคำแปล ไม่ต้องมีหมายเหตุหรือเครื่องหมายคำพูด</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>คุณเป็นนักแปลอังกฤษ-ญี่ปุ่น แปลข้อความที่ให้มาระหว่างภาษาอังกฤษกับภาษาญี่ปุ่น: อังกฤษเป็นญี่ปุ่น ญี่ปุ่นเป็นอังกฤษ ตอบเฉพาะคำแปล ไม่ต้องมีหมายเหตุหรือเครื่องหมายคำพูด</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>การแปลหลายภาษา</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>บริบทที่ AI มองเห็นในพรอมต์ถัดไป: จะถูกส่งไปยัง AI พร้อมพรอมต์ถัดไปของคุณ</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>แก้ปัญหาไฟล์</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>ไฟล์ด้านล่างอ่านหรือเขียนไม่ได้อีกต่อไป กรุณาชี้ไปยังไฟล์หรือโฟลเดอร์ของแต่ละรายการอีกครั้ง</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>สิทธิ์อ่านไฟล์มักได้รับผลกระทบจากการเปลี่ยนแปลงของระบบ: ไฟล์หรือโฟลเดอร์ถูกย้าย เปลี่ยนชื่อ หรือลบ หรือสิทธิ์ถูกเปลี่ยน</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>กรุณาแก้ไขสิทธิ์ไฟล์ทั้งหมดก่อน</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>มีไฟล์เพิ่มในโฟลเดอร์ที่เฝ้าดู</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>โฟลเดอร์ส่งออก WAV อัตโนมัติ</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>ยกเลิกการเชื่อมโยงโฟลเดอร์</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>กรุณาใช้ปุ่มลัดเพื่อปรับขนาดฟอนต์</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>ฟอนต์ข้อความด้านซ้าย</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>ฟอนต์ข้อความด้านขวา</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>ฟอนต์ข้อความถอดเสียง</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>ฟอนต์ข้อความคำแปล</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>ตรวจสอบสิทธิ์เขียนโฟลเดอร์สำเร็จ</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>โฟลเดอร์ไม่มีสิทธิ์เขียน</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>มีไฟล์ชื่อเดียวกับโปรเจกต์อยู่ในโฟลเดอร์นี้แล้ว</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>คลิกชื่อโปรเจกต์ด้านบนเพื่อแก้ไขได้</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>มุมมอง</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>เข้าสู่เต็มหน้าจอ</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>ออกจากเต็มหน้าจอ</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>สลับธีมสว่าง / มืด</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>การออกจะขัดจังหวะงานที่แอปกำลังทำอยู่</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>ไฟล์ยังถูกเขียนอยู่: หยุดการบันทึกก่อน ไม่มีสิ่งใดถูกเปลี่ยนแปลง</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>การปิดจะหยุดการบันทึกที่กำลังทำอยู่</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>เริ่มบันทึกทันที</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>การบันทึกสั้นเกินกว่าจะมีเสียง จึงไม่ได้เก็บไฟล์ไว้</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>การออกจะหยุดการบันทึกที่กำลังดำเนินอยู่</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>รีเซ็ตสื่อเป็นสถานะเริ่มต้นหรือไม่</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>ทำซ้ำ</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>อีโมจิ</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>อีโมจิ (Space)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>เพิ่มสื่อ</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>ไม่มีโปรเจกต์ที่เลือกใดรออยู่หรืออยู่ในคิว การเริ่มแบบกลุ่มจะนำโปรเจกต์ที่รออยู่เข้าคิวและนำโปรเจกต์ที่อยู่ในคิวออกจากคิว</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>การบันทึกในถอดเสียงสดต้องใช้สิทธิ์บันทึกหน้าจอ หากเพิ่งอนุญาต กรุณาเริ่ม Quillon ใหม่</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>ค้นหาเนื้อหาคำบรรยายในทุกโปรเจกต์</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>แสดงบันทึกการเปลี่ยนแปลงเวอร์ชัน คู่มือการใช้งาน และความช่วยเหลือ</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>เพิ่มสื่อได้หลายวิธี: ลากไฟล์หรือโฟลเดอร์มาวางในรายการ วาง หรือเลือกที่นี่</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>เพิ่ม URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>เพิ่ม URL วิดีโอจาก YouTube, Instagram, TikTok และอื่น ๆ</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>นี่เป็นครั้งแรกที่ปิดหน้าต่างหลัก: Quillon ยังทำงานต่อบนแถบสถานะ คุณเปลี่ยนได้ในการตั้งค่า</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>ยังไม่ได้ดาวน์โหลดสื่อของโปรเจกต์ URL</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>กำลังคอมไพล์โมเดล Whisper ล่วงหน้า กรุณารอจนเสร็จ</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>คุณต้องเพิ่ม Incoming Webhook ในเวิร์กสเปซ Slack ก่อน แล้ววาง URL ด้านล่าง</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>ชื่อโปรเจกต์</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>ถอดเสียงเสร็จสมบูรณ์</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>URL ของ Incoming Webhook</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>ตัดสื่อเป็นชิ้นส่วนอย่างรวดเร็ว แล้วส่งออกหรือถอดเสียงได้ทันที</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>แสดงตัวอย่างแบบฝัง</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>ตัวแก้ไขคำบรรยาย</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>แก้ไขบรรทัดคำบรรยาย เวลา และผู้พูดจากผลการประมวลผล</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>เครื่องเล่นวิดีโอแบบฝังเพื่อดูตัวอย่างคำบรรยายพร้อมสื่อ</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>ถอดเสียงสด</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>บันทึกเสียงจากไมค์หรือแอปและถอดเสียงแบบเรียลไทม์</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>เปิด / ปิดการเริ่มถอดเสียงอัตโนมัติเมื่อเพิ่มสื่อ</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>เฝ้าดูการเปลี่ยนแปลงสื่อในโฟลเดอร์ แล้วถอดเสียงไฟล์ใหม่อัตโนมัติ</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>ทดสอบอีเมล</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>ตั้งค่าอีเมลสำเร็จ!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>พบไฟล์ผล pyannote ใหม่สำหรับโปรเจกต์</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>งานถอดเสียงของโปรเจกต์ยังไม่เริ่ม:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>อ่านเนื้อหาผล pyannote ไม่ได้:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>โปรเจกต์ยังไม่พร้อมแทนที่ผู้พูดจาก pyannote จะนำไปใช้เมื่อถอดเสียงเสร็จ</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>โปรเจกต์มีผล pyannote ผู้พูดจะถูกแทนที่อัตโนมัติ</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>รองรับการใช้เครื่องมือ pyannote ของ Python เพื่อแยกผู้พูด</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>เมื่อตั้งค่าการแจ้งเตือน Slack แล้ว Quillon จะส่งข้อความไปยังช่องของคุณทุกครั้งที่โปรเจกต์เสร็จ</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>กรุณาเพิ่มการเชื่อมต่อ LLM ก่อน</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>ชื่อโปรเจกต์ถัดไปที่จะประมวลผล เปลี่ยนลำดับได้ด้วยลำดับความสำคัญของโปรเจกต์</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>กรุณาตั้งโฟลเดอร์ส่งออก WAV สำหรับ pyannote ในหน้าตั้งค่าการแยกผู้พูดก่อน</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>กรุณาเปิดตัวเลือกอนุญาตการรายงานข้อผิดพลาดในการตั้งค่าความเป็นส่วนตัวก่อน เพื่อให้ส่งความคิดเห็นของคุณได้</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>กำลังส่ง...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>ส่งความคิดเห็น</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>คุณเขียนความคิดเห็นเป็นภาษาของคุณได้ และจะใส่อีเมลไว้ด้วยก็ได้เพื่อให้เราตอบกลับ</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>กด Print Screen เพื่อจับภาพหน้าจอที่เกี่ยวข้อง แล้วอัปโหลดภาพไปยังบริการฝากรูปและวางลิงก์ที่นี่</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>คำแนะนำหรือคำอธิบายปัญหา</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>ขอบคุณสำหรับความคิดเห็น!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>กรุณาอย่าส่งความคิดเห็นเดิมซ้ำ</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>ปัญหา</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>ดูเหมือนว่าเพิ่งเกิดการแครช หากเกิดปัญหาอีก กรุณาอธิบายว่ากำลังทำอะไรอยู่ตอนนั้น</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>ไม่พบหน้าต่างสตรีม</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>ปุ่มลัดส่วนกลางใช้ไม่ได้บนเดสก์ท็อปนี้</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>แอปพลิเคชันอื่นใช้ %1 อยู่แล้ว กรุณาเลือกปุ่มลัดอื่น</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>ใช้ปุ่มนี้เป็นปุ่มลัดส่วนกลางไม่ได้</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>ปุ่มลัดส่วนกลางอีกอันใช้ %1 อยู่แล้ว</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>รองรับ</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>จำนวนแท็บหน้าต่างที่เปิดอยู่</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>แสดง/ซ่อนแถบด้านข้าง</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>กรุณาเปิดฟีเจอร์การแปลในการตั้งค่าภาษาของโปรเจกต์ก่อน</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>เฉพาะที่ทำเครื่องหมาย</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>เอนจินถอดเสียงหลายตัว</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>รองรับ whisper.cpp, Parakeet, ตัวรู้จำเสียงพูดของระบบ และ Deepgram</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>ดาวน์โหลดโมเดล Whisper ที่เล็กที่สุดเพื่อเริ่มใช้งานได้เร็ว</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>ข้ามหน้าจอดาวน์โหลดโมเดลตอนเริ่ม แล้วไปยังหน้าต่างหลักทันที</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>ลองเดโม</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>คัดลอก URL แล้ว</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>งานบันทึกถูกหยุดและบันทึกอัตโนมัติแล้ว</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>โปรเจกต์เสร็จสิ้น</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>เอนจินของโปรเจกต์นี้ whisper.cpp ต้องใช้โมเดล แต่ยังไม่ได้ดาวน์โหลดโมเดลใดเลย ดาวน์โหลดได้ที่ การตั้งค่า › โมเดล</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>ยืนยันการลบโปรเจกต์ถอดเสียง</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>เข้าถึงโมเดลไม่ได้</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>เก็บถาวรแล้ว</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>เดโมนี้ต้องใช้โมเดล Base หรือใหญ่กว่า กรุณาดาวน์โหลดในการตั้งค่าโมเดล</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>เดโมนี้แนะนำให้ใช้โมเดล Medium หรือใหญ่กว่าเพื่อผลที่ดีขึ้น โมเดลปัจจุบัน:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>ใช้ต่อ</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>เริ่มโปรเจกต์ในสถานะปัจจุบันไม่ได้</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>รายงานการรวม</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>โหลดคำบรรยายต้นฉบับไม่ได้ คุณลบสแนปช็อตต้นฉบับไปหรือเปล่า</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>แบ่งเสียงของสื่อเป็นชิ้นส่วนตามช่วงเงียบไม่สำเร็จ</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>กรุณาใช้ QuickCut ในการตั้งค่าโมเดล AI เพื่อตัดสื่อก่อน</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>โปรเจกต์เสร็จแล้ว</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>เสร็จเมื่อ</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>เริ่มถอดเสียงแล้ว</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>เวลาที่เพิ่มไฟล์</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>แน่ใจหรือไม่ว่าต้องการลบกลุ่มที่เลือก โปรเจกต์ทั้งหมดในกลุ่มจะไม่มีกลุ่ม</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>กำลังดาวน์โหลด...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>หากรายการโมเดลไม่แสดง กรุณาตรวจสอบว่าเครือข่ายเข้าถึงคลังโมเดลได้หรือไม่ หรือเปลี่ยนเซิร์ฟเวอร์ดาวน์โหลด</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>การใช้โมเดล CoreML ในเครื่องแต่ละตัวครั้งแรกอาจใช้เวลาเพิ่มเพื่อคอมไพล์สำหรับอุปกรณ์นี้ ครั้งต่อไปจะเริ่มเร็ว</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>ตัวเข้ารหัสเสียง</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>ตัวถอดรหัสข้อความ</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>เมื่อเปิดการเติมพรอมต์ล่วงหน้า ระบบจะบังคับใส่โทเค็นภาษาและประเภทงานลงในพรอมต์ของตัวถอดรหัส</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>เติมพรอมต์ล่วงหน้า</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>เมื่อเปิดการเติมแคชล่วงหน้า ตัวถอดรหัสจะพยายามใช้ตารางแคชคีย์-ค่าที่คำนวณไว้แล้วสำหรับโทเค็นพรอมต์แทนการคำนวณใหม่ ช่วยให้ถอดรหัสเร็วขึ้น</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>เติมแคชล่วงหน้า</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>จำนวนตัวทำงานที่ถอดเสียงพร้อมกัน</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>ตัวทำงาน</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>ควบคุมความสุ่มเริ่มต้นของลูปการถอดรหัส ค่าสูงให้ผลที่หลากหลายขึ้น 0 จะเลือกโทเค็นที่น่าจะเป็นที่สุดเสมอ</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>ควบคุมจำนวนครั้งที่ตัวถอดรหัสจะถอยไปใช้อุณหภูมิสูงขึ้นเมื่อการถอดรหัสไม่ผ่านการตรวจคุณภาพ</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>ถอยสูงสุด</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>จำนวนโทเค็นที่ใช้ตรวจว่าผลลัพธ์ซ้ำมากเกินไปหรือไม่ (การตรวจการบีบอัด)</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>โทเค็นตรวจสอบ</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>จำนวนโทเค็นสูงสุดที่สร้างต่อลูป
ลดลงได้เพื่อหยุดการซ้ำไม่รู้จบ</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>โทเค็นสูงสุด</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>รองรับเฉพาะภาษาอังกฤษ</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>มุมมองตารางใช้ไม่ได้ในโหมด Parakeet</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>ภาษาอังกฤษ หน่วง 10 วินาที</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>โมเดล Parakeet TDT 0.6B ที่ถอดรหัสแบบ Token Duration Transducer: ถอดเสียงภาษาอังกฤษและ 25 ภาษายุโรปได้เร็วและแม่นยำ</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>เวลาเริ่มของคำบรรยายนี้ช้ากว่าเวลาสิ้นสุดของคำบรรยายก่อนหน้าเกิน 3 วินาที</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>ภาษายุโรป (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>โมเดลของเอนจิน WhisperKit</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>โมเดลของเอนจิน FluidAudio</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>ปรับแต่งแล้ว</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>ลบจุลภาคท้าย</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>ลบมหัพภาคท้าย</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>เฉพาะโมเดลที่ดาวน์โหลดแล้วจะแสดงในตัวเลือกโมเดลถอดเสียง</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>แปลงคำตอบเป็นออบเจ็กต์ JSON ไม่ได้</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>ถอดเสียงไม่สำเร็จ</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>คลิกเพื่อเปิดหรือปิดโหมดแบ่งบรรทัดมากขึ้นสำหรับถอดเสียงสด:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>คุณสร้างเทมเพลตชื่อ &quot;Obsidian&quot; ในการตั้งค่าเทมเพลตเพื่อปรับแต่งโน้ตที่ส่งออกได้</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>ล้างคำบรรยายของแถว</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>ล้าง</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>ลบแถว</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>ตอนนี้เป็นโหมดแก้ไข</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>ตอนนี้เป็นโหมดดู</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>เนื้อหาของแถวคำบรรยายที่เลือกแยก รวม แก้ไข และตั้งเวลาใหม่ได้ที่นี่ วางเมาส์เหนือตัวควบคุมเพื่อดูคำแนะนำ</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>สำรองข้อมูลด่วนสำเร็จ</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>ไม่มีเนื้อหาในคลิปบอร์ด</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>เนื้อหาในคลิปบอร์ดไม่ใช่รูปแบบ SRT ที่ถูกต้อง</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>การวางเนื้อหา SRT จะแทนที่คำบรรยายปัจจุบัน โดยจะเก็บสแนปช็อตของคำบรรยายปัจจุบันไว้ ดำเนินการต่อหรือไม่</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>วางเมาส์เพื่อดูคำแนะนำ</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>เนื้อหาในคลิปบอร์ดเป็นรูปแบบ pyannote ต้องการกำหนดผู้พูดให้คำบรรยายปัจจุบันหรือไม่</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>อักขระต่อบรรทัด</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>แนะนำให้สำรองข้อมูลคำบรรยายปัจจุบันก่อน</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>ลบการขึ้นบรรทัดใหม่</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>กรุณาเลือกช่วงบรรทัดที่ต่อเนื่องเพื่อถอดเสียงใหม่</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>กรุณารอให้งานปัจจุบันเสร็จก่อนถอดเสียงใหม่</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>ไม่พบบรรทัดที่มีตัวระบุผู้พูดหลายคน (เช่น &quot;- สวัสดี - หวัดดี&quot;)</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>หลังจากเลือกคำบรรยายที่ต่อเนื่องกันหนึ่งรายการขึ้นไป คุณแก้ไขข้อความและเวลาได้ที่นี่</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>คลิกขวาที่แผงแท็บด้านล่างเพื่อเลือกแผงที่จะแสดง</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>ตรวจหารูปแบบไทม์โค้ดที่ถูกต้องไม่ได้</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>วางเนื้อหา</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>แถวคำบรรยายที่ลบแล้ว</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>แถวนี้อยู่ในโหมดแก้ไข แตะเพื่อจบการแก้ไข</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>ล้างเครื่องหมายการแก้ไขทั้งหมด</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>ทำเครื่องหมายแถว ภายหลังคลิกตัวกรองเครื่องหมายเพื่อแสดงเฉพาะแถวที่ทำเครื่องหมายได้</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>ทำให้แก้ไขได้</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>เพื่อประสิทธิภาพ แถวจะเป็นแบบอ่านอย่างเดียวตามค่าเริ่มต้น ทำให้แถวที่เลือกแก้ไขได้เพื่อเปลี่ยนข้อความ</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>แปลแถวที่เลือก</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>ล้างคำบรรยาย</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>ล้างคำแปล</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>ลบผู้พูด</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>ทำสำเนา</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>แถวนี้เป็นแถวซ้ำ</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>รวมแถวที่เลือกเป็นแถวเดียว</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>แยก</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>แยกเนื้อหาตามการขึ้นบรรทัดใหม่ สร้างหนึ่งแถวต่อบรรทัด โดยแบ่งเวลาตามความยาวข้อความ</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>นี่คือแถวที่แยกแล้ว คลิกครั้งเดียวเพื่อล้างเครื่องหมาย</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>นี่คือแถวที่รวมแล้ว คลิกครั้งเดียวเพื่อล้างเครื่องหมาย</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>แถวนี้มีบางคำถูกแทนที่โดยพจนานุกรม คลิกครั้งเดียวเพื่อล้างเครื่องหมาย</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>ล้างเครื่องหมาย</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>ล้างเครื่องหมายแยก ซ้ำ คำเตือน และอื่น ๆ ทั้งหมดของแถวที่เลือก</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>ทำเครื่องหมายว่าต้องแก้ไขด้วยตนเอง</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>ทำเครื่องหมายว่าถูกเปลี่ยนโดยการประมวลผลแบบกลุ่ม</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>ฟีเจอร์ปรับละเอียดช่วยให้แยก รวม แก้ไข และตั้งเวลาใหม่ให้แถวที่เลือกได้ในหน้าต่างเดียว</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>เพิ่มโดยสคริปต์</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>เพิ่มแถวใหม่ใต้แถวที่เลือก</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>เลิกทำการเปลี่ยนข้อความ</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>เมื่อแก้ไขข้อความในช่องข้อความเริ่มต้น ใช้สิ่งนี้เพื่อเลิกทำการเปลี่ยนแปลงของแถวที่เลือก</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>เขียนกลับแถวคำบรรยาย</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>กรุณาป้อน URL ของ Webhook</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>ตั้งค่าสคริปต์</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>บรรทัดนี้ทำเครื่องหมายจุดเริ่มของประโยคที่ซ้ำ</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>ประโยคที่ซ้ำ</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>แชร์ข้อความ</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>ส่งออกวิดีโอโดยเลือกฝังคำบรรยายถาวร (ฮาร์ดซับ) หรือฝังเป็นแทร็กซอฟต์ซับ หรือส่งออกเป็น GIF</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>แทรก / ลบบท</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>ลบทิ้ง</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>เวลาประทับ</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>คลิกเพื่อกรองและแสดงเฉพาะคำบรรยายที่เกี่ยวกับชิ้นส่วนนี้</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>สร้างภาพขนาดย่อของคำบรรยาย</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>ค้นหาขณะพิมพ์</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>แสดงผลการค้นหาขณะพิมพ์ในช่องค้นหา</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>แสดงผู้พูด</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>แสดงตัวควบคุมการแปล</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>การตั้งค่าการแปล</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>เลย์เอาต์แสดงตัวอย่างซ้าย / ขวา</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>เลย์เอาต์แสดงตัวอย่างบน / ล่าง</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>โหมดแก้ไข</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>ตอนนี้แก้ไขคำบรรยายได้ทั้งหมด เพื่อประสิทธิภาพ ให้ปิดโหมดแก้ไขในโปรเจกต์ที่ยาวมาก</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>ปัจจุบัน: โหมดแก้ไข แตะข้อความของแถวเพื่อแก้ไข</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>ไปยังแถวที่เลือกล่าสุดอย่างรวดเร็ว</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>โหมดดู: แก้ไขคำบรรยายโดยตรงไม่ได้ แตะเพื่อสลับเป็นโหมดแก้ไข</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>พบแล้ว</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>แสดงเครื่องหมายในตัวอย่าง</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>แสดงธงเครื่องหมายบนแถบเลื่อนแสดงตัวอย่างสื่อ</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>ตั้งค่าค้นหาและแทนที่</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>รีเซ็ตคำสำคัญ</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>รีเซ็ตข้อความค้นหาและข้อความแทนที่</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>ค้นหารายการซ้ำ</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>โมเดล Whisper AI บางครั้งเขียนประโยคเดิมหลายครั้ง ค้นหาประโยคที่ซ้ำ</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>เทมเพลตส่งออกกำหนดเอง</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>ปัญหาที่ทราบ: ตารางบางครั้งยังคงการเลือกที่ล้าสมัย ล้างได้ที่นี่</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>ประโยคที่ซ้ำ</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>สร้างสแนปช็อตคำบรรยายของตัวแก้ไขปัจจุบันอย่างรวดเร็ว</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>สำรองข้อมูลด่วน</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>การแยกผู้พูด</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>แสดงรูปคลื่นใต้แถบเลื่อน</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>คำสำคัญที่ขึ้นต้นด้วยอักขระ &quot;#&quot; จะค้นหาในข้อความคำแปล</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>คำที่แทนที่หรือค้นหาบ่อยบันทึกไว้ในการตั้งค่าการค้นหาและเลือกจากเมนูได้</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>คำสำคัญรองรับเงื่อนไข OR: คั่นคำด้วย &quot;|&quot;</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>ขึ้นบรรทัดใหม่ในข้อความคำบรรยายที่กำลังแก้ไข</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>ส่งออก SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>ส่งออกไปยัง Final Cut Pro (30 FPS)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>โฟกัสช่องค้นหาคำสำคัญ</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>สลับการแสดงตัวอย่างสื่อเป็นเต็มหน้าจอ</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>รวมแถวที่เลือก</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>รวมแถวที่เลือก (รองรับปุ่ม G เดี่ยวด้วย)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>แยกแถวที่เลือก (รองรับปุ่ม P เดี่ยวด้วย)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>ปรับละเอียดหลายแถวที่เลือก (รองรับปุ่ม T เดี่ยวด้วย)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>ส่ง (บันทึก) ด่วนในหน้าต่างแยกหรือปรับละเอียด</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>เลิกทำหรือทำซ้ำการแก้ไขคำบรรยายที่เลือก</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>ลบแถวที่เลือกอยู่</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>ทำให้แถวที่เลือกแก้ไขได้</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>เลือกแถวแล้วลองอีกครั้ง</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>เลือกทุกแถวของตัวแก้ไข</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>อัปเดตช่วงเวลาของทุกแถวแบบกลุ่ม (เลื่อนหรือยืด)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>ข้ามในเครื่องเล่นวิดีโออย่างรวดเร็ว: ถอยหลังหรือเดินหน้า 5 หรือ 30 วินาที (กับ ⇧)</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>แสดงเสียงพูด</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>ลบคำแนะนำการนับแถวที่ซ้ำ</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>ไปยังประโยคที่ซ้ำถัดไป</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>ใช้พจนานุกรมแทนที่แถวที่ตรงกัน</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>ใช้พจนานุกรมแทนที่ทุกแถว</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>เปลี่ยนความเร็วเครื่องเล่น</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>สำรองว่างด่วน</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>ลากไฟล์ SRT มาวางที่นี่เพื่อนำเข้าเป็นสแนปช็อตได้</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT จากคลิปบอร์ดเป็นสแนปช็อต</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>คุณใช้ GPT ปรับปรุงผลลัพธ์รูปแบบ SRT แล้วคัดลอกมานำเข้าที่นี่เป็นสแนปช็อตใหม่ได้</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>คลิกเพื่อแสดงแถวที่เลือกในป๊อปอัปสั้น ๆ</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>แสดงเฉพาะ 5 แถวแรก</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>SRT จากคลิปบอร์ดแทนที่แถว</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>เนื่องจากข้อจำกัดขนาดข้อความของโมเดลภาษาขนาดใหญ่ คุณส่งแถวเป็นส่วน ๆ แล้ววาง SRT แต่ละส่วนที่ได้กลับมาที่นี่เพื่อแทนที่แถวที่ตรงกันได้</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>ซิงก์การเลือกกับคำบรรยายที่กำลังเล่นในตัวอย่าง</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>กำลังใช้สแนปช็อตเริ่มต้น</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>เปิด FCPXML อัตโนมัติ</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>หลังส่งออกไฟล์ FCPXML แล้ว เปิดใน Final Cut Pro ทันที</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>ขนาดฟอนต์คำบรรยายในตัวอย่าง</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>สลับมุมมองข้อความหรือมุมมองตาราง</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>ตัวแก้ไขรูปคลื่น</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>โหลดข้อมูลรูปคลื่นไม่สำเร็จ</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>กำลังสร้างรูปคลื่น...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>กำลังวิเคราะห์คีย์เฟรมเพื่อหาขอบเขตฉาก...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>กำลังสร้างภาพขนาดย่อ</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>แสดงในรูปคลื่น</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>แสดงในแถวคำบรรยาย</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>แถบเครื่องมือแบบกะทัดรัด</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>ตั้งแท็บที่เปิดอยู่เป็นแผงเริ่มต้น โปรเจกต์ในอนาคตทั้งหมดจะเปิดด้วยแผงนี้</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>ตั้งปัจจุบันเป็นค่าเริ่มต้น</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>นำเข้าคำบรรยาย SRT</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>แสดงเฉพาะข้อความคำบรรยาย ซ่อนไทม์โค้ดและเครื่องหมาย</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>ใช้การตั้งค่าได้อย่างรวดเร็วโดยกดปุ่มตัวเลขที่ตรงกันขณะเลือกแถวอยู่</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>กด Enter ในช่องนี้เพื่อแสดงเฉพาะแถวของผู้พูดคนนั้น (ล้างช่องค้นหาเพื่อดูทุกแถวอีกครั้ง) ปุ่มแทนที่จะเปลี่ยนผู้พูดทางซ้ายเป็นชื่อทางขวาในทุกแถว ชื่อของปุ่มด่วนตั้งได้ด้วยปุ่มแรกของแถบนี้</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>ตั้งชื่อผู้พูดที่ใช้บ่อยเพื่อเลือกได้เร็ว คั่นด้วย &quot;;&quot;</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>การกรอง</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>สร้างใหม่</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>เปิดโฟลเดอร์ภาพขนาดย่อ</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>แสดงแถบเครื่องมือแก้ไขภาพขนาดย่อ</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>การเปลี่ยนผู้พูด</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>สร้างภาพขนาดย่อสำหรับทุกบรรทัดคำบรรยาย</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>ก่อนใช้ฟีเจอร์นี้ กรุณาวิเคราะห์ผู้พูด (แยกผู้พูด) เพื่อให้ทราบจุดเปลี่ยนผู้พูด</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>ส่งออกตัวอย่าง HTML</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>หลังสร้างภาพขนาดย่อแล้ว อ้างอิงได้ในเทมเพลตส่งออกผ่านพาธภาพขนาดย่อของแต่ละแถว</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>ความกว้างภาพขนาดย่อที่แยก</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>ขนาดการแสดงภาพขนาดย่อ</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>ตำแหน่งภาพขนาดย่อ</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL แบบฟรีต้องป้อนคีย์ API</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL แบบกำหนดเองต้องป้อนคีย์ API</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL แบบในเครื่องต้องป้อนที่อยู่โฮสต์</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>อยู่ในคิวรอ จะเริ่มอัตโนมัติเมื่อโปรเจกต์ที่กำลังทำงานเสร็จ</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>ออกจากคิว</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>เริ่มการแปลงด้วย AI</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>ประมวลผลเสียงล่วงหน้า (หากสื่อมีขนาดใหญ่จะใช้เวลาสักครู่)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>ดูตัวอย่างผลการแปลงหรือแก้ไขคำบรรยาย</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>บันทึกเสียง</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>เคล็ดลับ</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>ใช้โมดูล CoreML แล้ว</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>ไฟล์สื่อขนาดใหญ่ต้องใช้เวลาโหลดโมเดลและประมวลผล กรุณารอสักครู่</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>แสดงในตัวจัดการไฟล์</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>ไฟล์เสียง</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>บันทึกไฟล์เสียงที่แยกไว้</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>บันทึกโน้ตอัตโนมัติแล้ว</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>เวลาประมวลผลทั้งหมด</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>เหลือ %1</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>สถานะชิ้นส่วนเสียงพูด</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>ความคืบหน้าการถอดเสียงของชิ้นส่วนเสียงพูดปัจจุบัน</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>ลำดับความสำคัญสูงจะประมวลผลก่อน</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>กำลังอัปโหลดเสียง</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>กำลังรอผล</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>ทำสำเนาเฉพาะไฟล์โปรเจกต์ ไม่รวมผลการถอดเสียง</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>ส่งอีเมลไม่สำเร็จ</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>เชลล์ pyannote</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>คัดลอกบรรทัดคำสั่ง pyannote ของ Python สำหรับโปรเจกต์ที่เลือก</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>WAV สำหรับ pyannote</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>ส่งออกไฟล์ WAV ของโปรเจกต์ไปยังโฟลเดอร์ WAV สำหรับ pyannote ด้วยตนเอง</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>สรุป</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>ลดเสียงรบกวน</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>ซับ</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>คลิกไอคอนนี้เพื่อสลับการแสดงเวลาในคอลัมน์</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>วิดีโอที่นำเข้ามีไฟล์คำบรรยาย ซึ่งถูกแยกเป็นงานคำบรรยายแล้ว คลิกเพื่อเปิด</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>หมายเหตุ</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>การบรรยาย</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>สัมภาษณ์</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName คือตัวแปรที่ดึงชื่อหน้าต่างของแอปที่กำลังบันทึกโดยอัตโนมัติ</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>กำลังตรวจจับ VAD</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>ไฟล์ยาวเกิน 20 นาที สลับเป็นโหมด VAD เพื่อลดการหลอนในช่วงเงียบที่ยาว</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>เปลี่ยนตัวเลือกนี้ไม่ได้เมื่อเริ่มถอดเสียงโปรเจกต์แล้ว</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>กดค้างที่ไอคอนนี้แล้วลากแถวที่เลือกไปยังแถบด้านข้างของกลุ่ม</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>ลบกลุ่ม</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>แก้ไขชื่อกลุ่ม</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>ไม่มีกลุ่มโปรเจกต์</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>เพิ่มกลุ่มโปรเจกต์</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>แสดงโปรเจกต์ทั้งหมด</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>หลังเลือกโปรเจกต์ในรายการ กดค้างที่ไอคอนลากแล้ววางบนกลุ่มเพื่อย้ายไปที่นั่น</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>ปิดฟีเจอร์แถบด้านข้างได้ทั้งหมดในส่วนปลั๊กอินของหน้าต่างการตั้งค่า</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>ดับเบิลคลิกชื่อกลุ่มเพื่อเปลี่ยนชื่อ</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>ไม่มีกลุ่ม</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>กลุ่มใหม่</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>แสดงพรีเซ็ตกลุ่ม</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>ลอย</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>ตั้งรูปแบบการตั้งชื่อเริ่มต้นสำหรับโปรเจกต์ถอดเสียงสดใหม่</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>ตั้งชื่ออัตโนมัติ</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>ใช้การตั้งค่าการแปลภาษาปัจจุบันในโปรเจกต์เพื่อแปลคำบรรยายที่นำเข้า</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>คัดลอกไฟล์ไปยังคลิปบอร์ดไม่สำเร็จ</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>คัดลอกไฟล์ไปยังคลิปบอร์ดสำเร็จแล้ว</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>กำลังดึงข้อมูล</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>กำลังเริ่มต้น</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>เปิดโหมด VAD (ตรวจจับกิจกรรมเสียงพูด)</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>คอมไพล์โมเดลครั้งแรกเสร็จแล้ว ใช้เวลา:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>ตัดเสียงไม่สำเร็จ</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>สร้างไฟล์รวมชั่วคราวไม่สำเร็จ:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>ตัดเสียงของโปรเจกต์</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>ข้อมูลสื่อ</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>กำลังแยกคำบรรยายที่ฝังไว้...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>สร้างภาพขนาดย่อไม่สำเร็จ</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>สร้างไฟล์ SRT ไม่สำเร็จ</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>มีงานส่งออกที่ยังไม่เสร็จ กรุณารอจนเสร็จ</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>กำลังส่งออก...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>ตัวแปลงสัญญาณที่ไม่รู้จัก:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>แทร็กเสียง</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>แทรกบทไม่สำเร็จ</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>คำเตือนใช้เวลานาน</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>เมื่อใช้โมเดล CoreML ครั้งแรก การคอมไพล์สำหรับอุปกรณ์นี้ใช้เวลานาน (หลายนาที) ครั้งต่อไปจะเริ่มเร็ว</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>ตกลง จะรอ</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>ยกเลิก (ปิด CoreML ได้)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>มีงานดาวน์โหลดกำลังทำงานอยู่ กรุณารอจนเสร็จ</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>โมเดล CoreML ที่ดาวน์โหลดยังไม่ได้คอมไพล์ จะคอมไพล์เมื่อใช้ครั้งแรก</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>การคอมไพล์โมดูล CoreML มักทำเมื่อใช้โมเดลครั้งแรก</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>การแก้สถานะ CoreML จะบังคับให้สถานะโมเดลเป็นคอมไพล์แล้ว</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>แก้สถานะ CoreML</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>ตั้งเป็นสถานะคอมไพล์แล้ว</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>แก้ไม่สำเร็จ กรุณาลบโมเดลที่ดาวน์โหลดแล้วดาวน์โหลดใหม่</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>ระงับความเงียบช่วงต้น</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>การระงับการถอดเสียงล่วงหน้าช่วยไม่ให้ข้อความปรากฏก่อนเริ่มพูด</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>ปรับแต่งแล้ว</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>ระงับเครื่องหมายวรรคตอน</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>ระงับการสร้างเครื่องหมายวรรคตอน (และโทเค็นที่ไม่ใช่เสียงพูดอื่น ๆ) ในผลลัพธ์</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram ถอดเสียงภาษาอังกฤษได้ดีและรองรับการแยกผู้พูด ภาษาอื่นรองรับผ่านระดับ Whisper</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>ฟีเจอร์ถอดเสียงผ่าน API ของ Deepgram จะอัปโหลดเสียงไปยังบริการ Deepgram คุณต้องมีคีย์ API ของตัวเอง</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>เธรด</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>ใช้เธรดน้อยลงหากยังต้องการใช้คอมพิวเตอร์ได้ลื่นไหลขณะถอดเสียง</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>ขนาดไฟล์ที่ดาวน์โหลดไม่ถูกต้อง กรุณาลองใหม่หรือเปลี่ยนเซิร์ฟเวอร์ดาวน์โหลด</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>ลองเปลี่ยนเซิร์ฟเวอร์ดาวน์โหลดโมเดลในการตั้งค่า</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>ตัวเลือกเพิ่มเติมของ Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>ตัวเลือกเพิ่มเติมของ WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>เพื่อความแม่นยำในการถอดเสียงสูงสุด ให้ใช้ Large</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>วิธีเลือกเอนจิน</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>เอนจินถอดเสียง</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>ไม่มีการตั้งค่าภาษาเป้าหมาย</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>ไม่อนุญาตให้แปลในเธรดหลัก</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>ไม่ได้เลือกแถว แปลทุกแถวหรือไม่</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>ข้อผิดพลาดการแปลของ Apple</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>ที่นี่ไม่รองรับเอนจินแปลของ Apple เป็นเอนจินแปลด่วน กรุณาเลือกเอนจินอื่น</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>โฮสต์ต้องไม่ว่าง</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>กรุณาตรวจสอบการตั้งค่าบริการ AI ของคุณ (โฮสต์ คีย์ API และโมเดล)</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>ไม่มีข้อความ</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>ไม่มีคำตอบใน choices</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>ผลลัพธ์เทมเพลตข้อความว่างเปล่า</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>เนื้อหาเกินขนาดข้อมูลป้อนเข้าสูงสุดของผู้ใช้</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>ยังมีงาน LLM แบบกลุ่มที่ยังไม่เสร็จ กรุณารอจนเสร็จ</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>จำนวนบรรทัด SRT ที่ได้กลับมาไม่ตรงกับแถวคำบรรยายที่ส่งไป:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>แปลงเนื้อหาที่ได้กลับมาเป็นเอกสาร SRT ที่ถูกต้องไม่ได้</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>ในกรณีนี้แนะนำให้ใช้โหมด SRT-C เพื่อสร้างคำบรรยายใหม่ทั้งหมดจากผลลัพธ์</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>แปลแถว</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>คุณเป็นผู้เชี่ยวชาญการแปลอังกฤษ-เกาหลี กรุณาแปลแต่ละบรรทัดที่ผู้ใช้ส่งมาเป็นภาษาเกาหลี โดยคงความหมายและน้ำเสียง ตอบเฉพาะบรรทัดที่แปลแล้ว หนึ่งบรรทัดต่อแต่ละบรรทัดที่ส่งมา</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>AI หนึ่งครั้งต่อบรรทัด กรุณาแก้ไขพรอมต์เพื่อระบุภาษาเป้าหมายที่ต้องการ</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>สรุป (โหมดข้อความ)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>กรุณาสรุปข้อความต่อไปนี้อย่างชัดเจนและกระชับ โดยคงประเด็นสำคัญ ชื่อ และตัวเลขไว้ ตอบเป็นภาษาของข้อความ</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>สรุปเนื้อหาบทความยาว</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>สรุป (มุมมองตาราง)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>ช่วยสรุปข้อความที่ให้มา รวมถึงหัวข้อหลัก ประเด็นสำคัญ และข้อสรุปได้ไหม ตอบเป็นภาษาของข้อความ</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>สรุปเนื้อหา ผลลัพธ์จะบันทึกลงในโน้ตโปรเจกต์</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>อ่านง่าย</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>กรุณาแทรกการขึ้นบรรทัดใหม่ในตำแหน่งที่เหมาะสมเพื่อให้ข้อความต่อไปนี้อ่านง่ายขึ้น ห้ามเปลี่ยน เพิ่ม หรือลบคำใด ๆ</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>ทำให้ข้อความก้อนใหญ่อ่านง่ายขึ้น</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>คุณเป็นผู้เชี่ยวชาญภาษาอังกฤษ กรุณาแก้ข้อผิดพลาดการสะกดและไวยากรณ์ในบรรทัดต่อไปนี้โดยไม่เปลี่ยนความหมาย ตอบเฉพาะบรรทัดที่แก้แล้ว</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>การให้ AI ส่งกลับเฉพาะบรรทัดที่แก้แล้วจะป้องกันการเปลี่ยนแปลงอื่นนอกเหนือจากการแก้การสะกด</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>จัดรูปแบบประโยคใหม่ (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>คุณเป็นผู้ช่วยแก้ไขคำบรรยาย กรุณาตรวจคำบรรยาย SRT ต่อไปนี้และจัดรูปแบบใหม่ให้แต่ละคำบรรยายมีประโยคสมบูรณ์หรือวลีที่เป็นธรรมชาติ พร้อมปรับไทม์โค้ดให้สอดคล้อง ตอบเฉพาะ SRT ที่ถูกต้อง</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>ส่งเนื้อหาคำบรรยายทั้งหมดในรูปแบบ SRT ให้ AI จัดรูปแบบประโยคใหม่ จะสร้างสแนปช็อตใหม่จากผลลัพธ์</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>แปลหลายบรรทัดพร้อมกัน (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>ฉันจะให้เนื้อหาคำบรรยายในรูปแบบ SRT มาตรฐาน กรุณาแปลข้อความของแต่ละคำบรรยายเป็นภาษาเกาหลี โดยคงหมายเลขและไทม์โค้ดไว้ และจำนวนคำบรรยายเท่าเดิม ตอบเฉพาะ SRT ที่ถูกต้อง</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>ส่งบรรทัดคำบรรยายที่เลือกในรูปแบบ SRT ให้ AI แปลพร้อมบริบท คำแปลจะถูกเขียนกลับทีละแถว</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>การแยกผู้พูด (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>กรุณาอ่านข้อความคำบรรยายรูปแบบ SRT ต่อไปนี้และระบุผู้พูดจากบริบท ขึ้นต้นข้อความของแต่ละคำบรรยายด้วยชื่อผู้พูดตามด้วยทวิภาค โดยคงหมายเลขและไทม์โค้ดไว้ ตอบเฉพาะ SRT ที่ถูกต้อง</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>ส่งเนื้อหาในรูปแบบ SRT ให้ AI กำหนดผู้พูดอัตโนมัติจากบริบทของบทสนทนา</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>นักแปล (โหมดข้อความ)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>แปลข้อความแล้วใส่ลงในแผงด้านขวา</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>คุณเป็นผู้เชี่ยวชาญการแปลอังกฤษ-ญี่ปุ่น กรุณาแปลข้อความต่อไปนี้เป็นภาษาญี่ปุ่นโดยคงย่อหน้าไว้ ตอบเฉพาะคำแปล</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>ตัวอย่างข้อมูลจากผู้ใช้</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>นี่คือส่วนหนึ่งของข้อความลักษณะคำบรรยายที่ส่งออกจากข้อความถอดเสียงวิดีโอ กรุณาประมวลผลตามที่ผู้ใช้ขอด้านล่าง</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>ก่อนรันบทบาทนี้ คุณป้อนข้อความที่จะประมวลผลเองได้ เช่น คำสำคัญ ชื่อ หรือคำสั่งเพิ่มเติม</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>เริ่มต้นการตั้งค่า AI ไม่สำเร็จ</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>อุปกรณ์ไม่เข้าเกณฑ์</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>ไม่ได้เปิด Apple Intelligence</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>โมเดลยังไม่พร้อม</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>ไม่ทราบสาเหตุ</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>การบันทึกหน้าจอและเสียงของแอปต้องใช้สิทธิ์บันทึกหน้าจอ เปิดการตั้งค่าระบบเพื่ออนุญาตหรือไม่</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>ตกลง ไปที่การตั้งค่า</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>ไม่สามารถดึงเนื้อหาหน้าจอที่ใช้ได้ กรุณาตรวจสอบสิทธิ์บันทึกหน้าจอ</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>เพิ่มตัวเขียนเสียงไม่ได้</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>เริ่มเขียนไปยัง AVAssetWriter ไม่ได้</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>ไม่รองรับการบันทึกในโหมดแก้ไข จึงปิดโหมดแก้ไขแล้ว</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Deepgram คงเหลือ</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>ดึงโปรเจกต์ Deepgram ไม่ได้ กรุณาตรวจสอบคีย์ API</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>การถอดเสียงสตรีมด้วย Deepgram ต้องตั้งคีย์ API ของ Deepgram ก่อน</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>เพิ่มตัวเขียนวิดีโอไม่ได้</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>เลือกหน้าต่างวิดีโอหลักของแอปที่จะบันทึก</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>หากแอปมีหลายหน้าต่าง กรุณาเลือกหน้าต่างหนึ่ง:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>รีเฟรชหน้าต่างที่ใช้ได้ของแอป</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>กรุณาเลือกหน้าจอเมื่อบันทึกหน้าจอ</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>กรุณาเปิดใช้ OpenAI Realtime API ด้วยปุ่มตั้งค่าก่อน</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>การทดสอบบริการแบบเรียลไทม์ครั้งล่าสุดล้มเหลว: %1
ตรวจสอบที่อยู่และคีย์ในหน้าต่างทดสอบที่เปิดขึ้นตอนนี้ แล้วเชื่อมต่อที่นั่นหนึ่งครั้ง จากนั้นเริ่มใหม่อีกครั้ง</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>กำลังหยุดสตรีม กรุณารอสักครู่</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>ประมวลผล</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>จอแสดงผล</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>อุปกรณ์</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>แอปทั้งหมด</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>แอปไม่ได้ทำงาน คลิกเพื่อเปิด</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>เริ่มโปรแกรมไม่สำเร็จ: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>ไม่พบอุปกรณ์รับเสียงไมโครโฟน</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>ตั้งค่าหน่วยไมค์ไม่ได้</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>เริ่มต้นตัวแปลงไม่ได้</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>กรุณาเลือกหนึ่งแถวในตัวแก้ไขเพื่อทดสอบ</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>กรุณาเลือกประเภทการแจ้งเตือน</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>กรุณาป้อนคำสำคัญที่จะทดสอบก่อน</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>ไม่มีคำสำคัญที่ตรงกัน</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>กรุณาป้อนอีเมลผู้รับ</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>เริ่มต้นโมเดลไม่สำเร็จ</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>เอกสาร</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>ทดสอบ OpenAI Realtime API</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>เชื่อมต่อสำเร็จ เริ่มแชตได้เลย</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>เซิร์ฟเวอร์ที่ใช้งาน</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>แทนที่พรอมต์ระบบปัจจุบันด้วยพรอมต์เริ่มต้นหรือไม่</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>OpenAI Realtime API ปัจจุบันเป็นเวอร์ชันพรีวิวและอาจเปลี่ยนได้ทุกเมื่อ คิดค่าบริการตามเสียงที่ส่งและรับ</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>ส่งข้อความ</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>ส่งเสียงพูดตัวอย่าง A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>ส่งเสียงพูดตัวอย่าง B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>ตรวจจับความเงียบ</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>กรุณาเลือกโฟลเดอร์ที่จะเฝ้าดูก่อน</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>ตัวอย่างรูปแบบ</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>วางผล pyannote ลงในกล่องข้อความด้านล่าง แล้วนำไปใช้เพื่อกำหนดผู้พูด</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>หลังวาง pyannote.py แล้ว ให้แก้ไขไฟล์เพื่อตั้งโทเค็นการเข้าถึง Hugging Face ของคุณ</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>เมื่อเปิดส่งออก WAV อัตโนมัติสำหรับทุกโปรเจกต์ ผลลัพธ์จะถูกรับมาอัตโนมัติทันทีที่สคริปต์เขียนลงโฟลเดอร์</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>รันคำสั่งด้านล่างในโฟลเดอร์ด้วยตนเอง</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>เมนูคลิกขวาของรายการโปรเจกต์ยังรองรับการส่งออกไฟล์ WAV และคัดลอกคำสั่งนี้สำหรับโปรเจกต์ที่เลือก</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>ผู้พูด</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>ดาวน์โหลดสคริปต์ pyannote.py ลงโฟลเดอร์</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>pyannote ต้องใช้รูปแบบเสียงเฉพาะ (WAV 16 kHz โมโน) Quillon จะส่งออกไปยังโฟลเดอร์ด้านล่าง</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>โฟลเดอร์ส่งออก WAV อัตโนมัติ</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>คู่มือการเชื่อมต่อ pyannote</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio เป็นชุดเครื่องมือแยกผู้พูดที่เขียนด้วย Python ตรวจจับว่าใครพูดเมื่อใด</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>การใช้ครั้งแรกต้องทำหลายขั้นตอน ใช้เวลาสองสามนาที</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>กลยุทธ์การส่งออก WAV</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>ทุกโปรเจกต์</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>เลือกตามต้องการ: หากมีเพียงบางโปรเจกต์ที่ต้องการผู้พูด ให้เลือกแบบด้วยตนเองและส่งออกจากเมนูคลิกขวาของรายการโปรเจกต์</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>คุณคัดลอกผลของ pyannote จากเอาต์พุตบรรทัดคำสั่งแล้ววางในตัวแก้ไขเพื่อกำหนดผู้พูดได้</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>เกณฑ์ที่ต่ำกว่าจะใกล้ความเงียบสนิทมากกว่า เพราะเฉพาะส่วนที่เงียบกว่าจึงนับเป็นความเงียบ เพิ่มเกณฑ์สำหรับการบันทึกที่มีเสียงรบกวน</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>ความเงียบต้องนานเท่าใดจึงจะนับเป็นความเงียบในการตรวจจับ</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>การรู้จำเสร็จแล้ว กรุณาใช้การเปลี่ยนชื่อผู้พูดแบบกลุ่มเพื่อตั้งชื่อจริง</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>ลดเสียงรบกวน</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>ลากบนรูปคลื่นได้</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>จัดตำแหน่งเริ่มและสิ้นสุดที่เหมาะที่สุดของคำบรรยายให้ตรงกับเสียงพูดในรูปคลื่นโดยอัตโนมัติ</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>ประมาณเวลาเริ่มและสิ้นสุดของแต่ละคำบรรยายจากรูปคลื่นอัตโนมัติหรือไม่ กรุณาสำรองข้อมูลก่อน เวลาของทุกแถวจะเปลี่ยน</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>จัดแนวตามรูปคลื่น</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>ไม่ใช่ส่วนของพื้นที่คำบรรยาย</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>จัดแนวอัตโนมัติแบบกลุ่มเสร็จแล้ว</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>ขยายถึงก่อนหน้า</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>ขยายถึงถัดไป</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>ตรวจจับการตัดฉาก</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>ไปข้างหน้า 0.1 วินาที</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>ถอยหลัง 0.1 วินาที</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>เกณฑ์ที่สูงขึ้นหมายความว่าจะตรวจพบการตัดฉากเฉพาะเมื่อภาพเปลี่ยนอย่างชัดเจน</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>จัดแนวอัตโนมัติ</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>ไม่พบระดับพื้นฐานของเสียงรบกวนพื้นหลัง จึงข้ามการประมวลผล</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>ลบพลังงานเสียงพื้นหลัง</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>เมื่อวิดีโอมีเพลงพื้นหลังต่อเนื่อง พลังงานของเพลงจะบังเสียงพูดในรูปคลื่น ลบออกเพื่อให้เห็นเสียงพูดชัดขึ้น</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>โหลดข้อมูลรูปคลื่นใหม่</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>คืนค่าข้อมูลพลังงานเสียงต้นฉบับ</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>คลิกบล็อกคำบรรยายบนรูปคลื่นเพื่อเลือก ลากขอบเพื่อเปลี่ยนเวลาเริ่มและสิ้นสุด</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>ใช้ปุ่มลัดเพื่อสลับบล็อกคำบรรยาย: ⌥← และ ⌥→</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>ใช้ปุ่มลัดเพื่อสลับระดับการซูมรูปคลื่น: − และ =</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>หากเสียงมีเสียงรบกวนพื้นหลังต่อเนื่อง คุณลบพลังงานเสียงพื้นหลังเพื่อให้เห็นเสียงพูดชัดขึ้นได้</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>ปรับความเร็วการเลื่อนแนวนอนด้วยล้อเมาส์</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>เลื่อนแนวนอน</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>ผลการทดสอบ</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>ตั้งค่าเทมเพลตส่งออก</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>แท็ก multiple ต้องเรียกพร้อมอาร์กิวเมนต์ที่เป็นตัวเลข</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>ระยะเวลาสื่อเป็นมิลลิวินาที</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>ระยะเวลาสื่อเป็นวินาที</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>สร้างอักขระสุ่ม 32 ตัว</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>ตัวแปร</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>ฟังก์ชัน</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>ออบเจ็กต์คำบรรยาย &quot;st&quot; ต้องอยู่ภายในลูปที่วนคำบรรยาย</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>ข้อความที่แปลแล้ว</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>จุดเริ่มช่วงเป็นมิลลิวินาที</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>จุดเริ่มช่วงเป็นวินาที</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>จุดสิ้นสุดช่วงเป็นมิลลิวินาที หรือเป็นวินาที (t1s) และวินาทีแบบทศนิยม (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>ระยะเวลาช่วงเป็นมิลลิวินาที tds เป็นวินาที (&gt;=0) tds1 เป็นวินาที (&gt;=1) tdss เป็นวินาทีแบบทศนิยม</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>หมายเลขดัชนีเริ่มจาก 0 หรือจาก 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>ชื่อในเมนูคลิกขวา</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>ทดสอบส่งออกเป็นไฟล์</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>บันทึกเทมเพลต</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>แท็บปัจจุบันจะแสดงผลการทดสอบของเทมเพลต</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>อาร์กิวเมนต์ msFormat ต้องเป็นสตริงแบบ &quot;%02d:%02d:%02d,%03d&quot;</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>จัดรูปแบบมิลลิวินาทีเป็นสตริงกำหนดเอง: ชั่วโมง นาที วินาที และมิลลิวินาที (เฟรมสำหรับ msFormat2)</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a ต้องครอบด้วย &quot;&quot; หมายถึงสร้างตัวอักษรพิมพ์ใหญ่ / พิมพ์เล็กและตัวเลขตามความยาวกลุ่มที่กำหนด</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>ทดสอบส่งออกไปยังคลิปบอร์ด</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>นี่เป็นเดโม ไม่ได้หมายความว่าสคริปต์จะทำงานกับแถวที่เลือกเสมอ</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>อัตราเฟรมวิดีโอ</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>การโหลดตัวอย่างจะแทนที่ข้อความเทมเพลตปัจจุบัน ดำเนินการต่อหรือไม่</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>ตกลง โหลดตัวอย่าง</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>ใช้สตริงที่เข้ารหัสปลอดภัยสำหรับ URL เพื่อ escape ข้อความในที่อยู่เว็บ</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>ค่าของบางเทมเพลตถูกครอบด้วยเครื่องหมายคำพูดคู่ (CSV, JSON, XML) ให้ escape ข้อความเพื่อให้เครื่องหมายคำพูดและอักขระพิเศษยังถูกต้อง</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>ตัวประมวลผลแถวแบบกลุ่ม</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>การโหลดตัวอย่างจะแทนที่ข้อความสคริปต์ปัจจุบัน ดำเนินการต่อหรือไม่</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>ตัวประมวลผลแบบกลุ่มต้องมีสแนปช็อตอย่างน้อยหนึ่งรายการนอกเหนือจากคำบรรยายปัจจุบัน กรุณาสร้างสแนปช็อตก่อน</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>ใช้ JavaScript นี้ประมวลผลแถวคำบรรยายหรือไม่</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>ฟังก์ชันเรียกกลับ</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>จะส่งแต่ละแถวคำบรรยายทั้งแถวไปยังฟังก์ชันนี้ทีละแถว</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>หลังประมวลผลทุกแถวเสร็จ จะเรียกฟังก์ชันนี้หนึ่งครั้ง</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>จุดเริ่ม / สิ้นสุดช่วงเวลาคำบรรยาย</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>สตริงเนื้อหาการถอดเสียงของแถว</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>เขียนโน้ตกลับไปยังคอลัมน์โน้ตของตัวแก้ไขคำบรรยาย</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>อาร์เรย์สตริงคำของคำบรรยาย</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>อาร์เรย์สตริงประโยคของคำบรรยาย</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>หากตั้งเป็น true จะแสดงเครื่องหมายต้องแก้ไขบนแถว</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>หากตั้งเป็น true จะแสดงเครื่องหมายเปลี่ยนแล้วบนแถว</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>รวมไลบรารี lodash.js ไว้ตามค่าเริ่มต้น ดูเพิ่มเติมที่ lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>การประมวลผลสคริปต์เป็นฟีเจอร์ปลั๊กอิน เปิดได้ที่ การตั้งค่า &gt; ปลั๊กอิน</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>การรันสคริปต์จะเปลี่ยนคำบรรยาย สร้างสแนปช็อตก่อน (ปุ่มสแนปช็อต) เพราะการรันต้องมีสแนปช็อตไว้สำหรับย้อนกลับ</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>แถวที่เพิ่ม</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>แสดง / ซ่อนคำแนะนำตัวแก้ไขสคริปต์</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>การส่งออกไปยังเทมเพลต FCPXML ต้องทราบอัตราเฟรม ตรวจสอบ fps ของเทมเพลตก่อนใช้</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>คำบรรยายที่เลือก</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>ตัดบรรทัดตามความยาว</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>เพิ่มเลขบรรทัด</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>ตัดแต่งก่อน</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>คัดลอกไปยังคลิปบอร์ด</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>ทำเครื่องหมายแถวที่มีคำสำคัญ</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>แทนที่สตริงเพื่อแก้ประโยค หรือลบออกเมื่อไม่ได้ระบุสิ่งที่จะแทนที่</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>ประมวลผลข้อมูลจริง</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>ประมวลผลคำบรรยายของแถวปัจจุบันในตัวแก้ไขจริง จะสร้างสแนปช็อตก่อน</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>แยกตามภาษาธรรมชาติ</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>ฟังก์ชันไลบรารีทั่วไปที่ตัวประมวลผลทุกตัวเรียกใช้ได้</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>ส่วนต่อท้าย</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>ชื่อเมนู</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>บันทึกผลการทดสอบ</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>ผลของตัวประมวลผล JavaScript</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>ขึ้นต้นคำบรรยายด้วยตัวพิมพ์ใหญ่</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>เชื่อมต่อบริการ LLM อื่นผ่าน HTTP</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>ลบแถวเสียงประกอบ</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>ลบแถว</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>แทนที่สตริงพิเศษ</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>แทนที่การขึ้นบรรทัดใหม่ด้วย 
 ซึ่งเป็นการ escape การขึ้นบรรทัดสำหรับรูปแบบบรรทัดเดียว</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>หารด้วย 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: ปัดลงเป็นจำนวนเต็ม, 0: ปัดขึ้น, &gt;0: ปัดเป็นทศนิยมตามจำนวนนั้น</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>จุดเริ่มช่วงเป็นวินาทีแบบทศนิยม</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>แท็กถูกครอบด้วย {% keyword %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>ใช้เวลาสิ้นสุด SRT ของช่วงสุดท้ายเป็นระยะเวลา</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>แปลงเฟรมเป็นช่วงเวลาด้วยอัตราเฟรมที่กำหนด</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>เรียกก่อนฟังก์ชัน processFinish พร้อมทุกแถว</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>รวมแถวหลังเครื่องหมายวรรคตอน</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 คือเนื้อหาที่แปลแล้ว textWithTranslate คือต้นฉบับกับคำแปลที่เชื่อมด้วยการขึ้นบรรทัดใหม่</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>เฉพาะคำแปล</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>ต้นฉบับ + คำแปล</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>ชื่อไฟล์เริ่มต้น</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>ชื่อไฟล์ส่งออกเริ่มต้นแบบกำหนดเอง</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>หากเว้นว่าง จะใช้ชื่อโปรเจกต์เป็นค่าเริ่มต้น เช่น</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>หากชื่อเมนูว่าง จะไม่รวมอยู่ในเมนูส่งออก</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>การส่งออกไฟล์รูปแบบ PDF และ DOCX รองรับผ่านเทมเพลตในตัวเท่านั้น</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>กรุณาสร้างภาพขนาดย่อก่อน แล้วจึงสร้างหน้าภาพขนาดย่อ</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>เป็นคำแปล</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>เพิ่มด่วน</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>นิพจน์ปกติ</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>ตรงตามตัวพิมพ์</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>แทนที่ด้วย</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>กรุณาใช้ฟีเจอร์สแนปช็อตสำรองผลการถอดเสียงก่อนใช้พจนานุกรม เพื่อให้เปรียบเทียบหรือกู้คืนได้</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>เปลี่ยนชื่อกลุ่มเริ่มต้นไม่ได้</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>ตั้งชื่อกลุ่มปัจจุบัน</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>นำเข้าพจนานุกรมจากไฟล์ TSV ไปยังกลุ่มพจนานุกรมปัจจุบัน (รับไฟล์ CSV ด้วย)</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>ส่งออกพจนานุกรมที่กรองอยู่เป็นไฟล์ TSV หากต้องการส่งออกเพียงบางรายการ ให้เลือกแล้วใช้เมนูคลิกขวา</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>เพิ่มแถว</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>ค้นหาพจนานุกรม</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>แทนที่คำสำคัญด้วยพจนานุกรม</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>ทั้งคำเท่านั้น</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>หลังแทนที่สำเร็จแต่ละครั้ง จะแสดงบุ๊กมาร์กบนแถว คลิกเพื่อดูว่าแทนที่อะไรไป</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>สำหรับการแทนที่ภาษาอังกฤษ ควรเลือกตัวเลือกทั้งคำ เพื่อไม่ให้แทนที่ส่วนหนึ่งของคำที่ยาวกว่า</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>กลุ่มพจนานุกรมตั้งชื่อเองได้: สลับไปยังกลุ่มก่อน แล้วเลือกเปลี่ยนชื่อในเมนูกลุ่ม</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>วิธีเรียกใช้</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>เปิดการแปลอัตโนมัติในโหมดอัตโนมัติของโปรเจกต์ แล้วพจนานุกรมการแปลจะถูกใช้กับทุกแถวที่แปล</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>เปิดฟีเจอร์พจนานุกรมในโหมดอัตโนมัติของโปรเจกต์ แล้วพจนานุกรมจะถูกใช้กับทุกแถวที่ถอดเสียง</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>หลังถอดเสียง ใช้ฟีเจอร์พจนานุกรมจากเมนูคลิกขวาของตัวแก้ไขคำบรรยายหรือปุ่มลัด ⌘Y</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>แก้ไขข้อความถอดเสียง</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>หากการถอดเสียงรู้จำบางคำผิดบ่อย ให้เพิ่มคำเหล่านั้นพร้อมการสะกดที่ถูกต้องลงในพจนานุกรม</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>ชื่อตัวละคร ทักษะ หรือสถานที่ที่ปรากฏบ่อยในซีรีส์เป็นรายการที่ดีสำหรับพจนานุกรม</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>ใช้เป็นพจนานุกรมการแปล</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>คำแปลที่ใช้บ่อยเพิ่มลงพจนานุกรมเป็นคำแปลได้ แถวที่ตรงกันจะได้คำแปลโดยไม่ต้องเรียกเอนจินแปล</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>เพิ่มคำแปลลงพจนานุกรมได้อย่างรวดเร็วโดยเลือกแถวในตัวแก้ไขแล้วเลือกเพิ่มด่วน</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>ส่งออกที่เลือก</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>ย้ายแถวที่เลือกไปยัง</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>คุณถาม ChatGPT วิธีเขียนนิพจน์ปกติสำหรับการแทนที่ที่ต้องการได้</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>ใช้ ⌘Y เพื่อใช้พจนานุกรมเริ่มต้นกับแถวที่เลือก หรือ ⌘⇧Y กับทุกแถว</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>เมนูคลิกขวาในตัวแก้ไขพจนานุกรมมีคำสั่งทำสำเนา ส่งออก และย้ายสำหรับรายการที่เลือก</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>นำเข้าและส่งออก</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>ใช้ฟังก์ชันนำเข้าและส่งออกเพื่อสำรองพจนานุกรมหรือแชร์ได้</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>แก้ไขรายการพจนานุกรมในสเปรดชีตด้วยไฟล์ TSV ที่ส่งออก แล้วนำเข้าอีกครั้งได้</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>เมื่อแก้ไขในสเปรดชีต กรอกเพียงคอลัมน์คำสำคัญและคำแทนที่ คอลัมน์อื่นเว้นว่างได้</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>เพิ่มแถวที่เลือกอยู่ลงพจนานุกรมอย่างรวดเร็ว</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>การกระทำ</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>แสดงคำแปล</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>ค้นหาในคำบรรยายที่ทำเครื่องหมาย</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>คำสำคัญ</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>ล้างประวัติคำสำคัญ</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>ประวัติการค้นหาคำสำคัญ</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>เปิดในตัวแก้ไข</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>ดาวน์โหลดคลิปเสียง</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>หากเลือกหลายแถว คลิปเสียงจะถูกรวมเป็นไฟล์เดียว</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>ตั้งค่าการค้นหา</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>ตั้งค่าคำค้นหาและแทนที่ที่ใช้บ่อย บรรทัดละหนึ่งรายการ</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>รูปแบบค้นหา: xxxx|yyyy รูปแบบแทนที่: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>กฎเงื่อนไข OR ของคำสำคัญ: คั่นคำด้วย &quot;|&quot;</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>เฉพาะกลุ่มที่เลือกอยู่</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>ตัดสื่อ</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>ความยาว</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>คุณปรับช่วงการตัดของแต่ละคลิปอย่างละเอียดก่อนส่งออกได้</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>รูปแบบช่วงไม่ถูกต้อง กรุณาตรวจเวลาเริ่มและสิ้นสุด</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>กำลังเริ่มต้นสื่อ...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>กำลังสร้างรูปคลื่นเสียง</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>กำลังแยกเสียงจากสื่อ</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>คุณยังไม่ได้ตั้งโฟลเดอร์เอาต์พุต กรุณาเลือกก่อน</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>เปิดโฟลเดอร์เอาต์พุต</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>แสดงตัวเลือกแบบด้วยตนเองของ QuickCut</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>โปรดตั้งค่าโฟลเดอร์เอาต์พุตของ QuickCut ก่อน</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>จุดตัดสุดท้ายเป็นจุดเสมือนที่ท้ายสื่อ เปลี่ยนไม่ได้</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>เปิดไฟล์สื่อที่จะประมวลผล</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>แสดงสื่อต้นฉบับในตัวจัดการไฟล์</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>แทรกจุดตัดที่ตำแหน่งปัจจุบัน</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>สลับระหว่างขอบช่วง</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>เปิดโฟลเดอร์ของสื่อนี้ในโฟลเดอร์เอาต์พุต</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>โปรเจกต์มีชิ้นส่วนที่ประมวลผลแล้ว จึงเปลี่ยนจุดตัดไม่ได้</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>บันทึกการตั้งค่าชิ้นส่วนลงโปรเจกต์ หากถอดเสียงโปรเจกต์อีกครั้งจะใช้เฉพาะชิ้นส่วนที่ทำเครื่องหมาย</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>บันทึกกลยุทธ์ชิ้นส่วน</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>ชิ้นส่วนที่ไม่ได้ทำเครื่องหมายจะถูกข้ามเมื่อส่งออกหรือถอดเสียง</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>ทำเครื่องหมายทั้งหมด</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>เอาเครื่องหมายออกทั้งหมด</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>ส่งออกชิ้นส่วนตอนนี้</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>ส่งออกเสียงของชิ้นส่วนตอนนี้</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>ส่งชิ้นส่วนไปถอดเสียงเดี๋ยวนี้</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>ตัดที่เฟรมปัจจุบัน</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>ปล่อยชิ้นส่วนที่เลือก</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>เลือกหรือยกเลิกการเลือกเฟรมปัจจุบัน</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>ย้ายจุดตัดที่เลือกไปยังตำแหน่งปัจจุบัน</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>สลับระดับซูมคลื่นอย่างรวดเร็ว 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>สลับระดับซูมคลื่น</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>วาดรูปคลื่นใหม่ตามระดับซูม</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>เลื่อน 0.1 วินาที</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>เลื่อน 5 วินาที</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>เลื่อนจุดตัดที่เลือก 0.1 หรือ 5 วินาที</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>ไปยังช่วงก่อนหน้าหรือถัดไป</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>เลิกทำการเปลี่ยนจุดตัด</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>ทำซ้ำการเปลี่ยนจุดตัด</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>ลบจุดตัดที่เลือก</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>สลับชิ้นส่วน</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>สลับการทำเครื่องหมาย</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>เล่นหรือหยุดเครื่องเล่นสื่อ</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>เปิดไฟล์สื่อใหม่</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>ตัดอัตโนมัติด้วยแผงตรวจจับความเงียบ</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>ลบจุดตัดทั้งหมด</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>แสดงความช่วยเหลือแป้นพิมพ์นี้</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>จุดตัดลากได้ที่ธง</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>ตัวแปลงสัญญาณวิดีโอ</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>ตัวแปลงสัญญาณเสียง</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>อัตราสุ่มตัวอย่าง</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>ล้างจุดตัดทั้งหมด</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>ใช้ระดับซูมปัจจุบันวาดรูปคลื่นใหม่</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>สไตล์ลายทาง</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>คลื่น</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>คู่มือ QuickCut</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>ตั้งโฟลเดอร์เอาต์พุตก่อน</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>ไฟล์สื่อที่แยกทั้งหมดจะบันทึกลงโฟลเดอร์เอาต์พุต</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>ช่วงเสียงพูดและเสียงพื้นหลังหาได้จากการตรวจจับความเงียบ ปรับจุดตัดตามต้องการ</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>หากเอาเครื่องหมายตัวเลือกหน้าต้อนรับออก ครั้งต่อไปจะเปิดตัวเลือกไฟล์สื่อทันที</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>กรุณาสร้างโฟลเดอร์ใหม่เป็นโฟลเดอร์เอาต์พุต</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>หากต้องการให้ QuickCut มีความสามารถมากขึ้น กรุณาส่งอีเมลบอกไอเดียของคุณ</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>เมื่อบันทึกเสียงเป็นเวลานาน QuickCut จะตัดเป็นชิ้นส่วนตรงช่วงเงียบ</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>ชิ้นส่วนช่วงที่ไม่ต้องการเอาเครื่องหมายออกและข้ามได้</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>ใช้ตัดส่วนสำคัญของวิดีโออย่างรวดเร็วได้ด้วย</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>แสดงหน้าต้อนรับ</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>เปิดตัวเลือกไฟล์สื่อทันที</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>ส่งออกชิ้นส่วน</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>ส่งออกเฉพาะชิ้นส่วนที่ทำเครื่องหมาย</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>ส่งออกชิ้นส่วนและรวม</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>ส่งออกชิ้นส่วนที่ทำเครื่องหมาย แล้วรวมเป็นไฟล์เดียว</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>ส่งรายการที่เลือกไปถอดเสียง</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>ตัดชิ้นส่วนที่ทำเครื่องหมายเป็นไฟล์สื่อและเพิ่มเป็นโปรเจกต์ใหม่</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>กลยุทธ์ชิ้นส่วนสำหรับ Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>ส่งสื่อทั้งหมดไปยัง Whisper เป็นโปรเจกต์เดียวพร้อมกลยุทธ์ชิ้นส่วน</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>สร้างโฟลเดอร์ของสื่อในโฟลเดอร์เอาต์พุตไม่ได้</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>ตัดช่วงอัตโนมัติด้วย VAD</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>แก้ไขจุดตัดวิดีโอในสถานะปัจจุบันไม่ได้</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>ส่งออกวิดีโอ</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>กรอบนอก</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>ตัวหนา</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>ตัวเอียง</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>ทดสอบคลิปสั้น</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>ตลอดความยาว</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>คำบรรยายแสดงที่ด้านบนของวิดีโอและคำแปลที่ด้านล่างได้ หรือกลับกัน</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>บน / ล่าง</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>เมื่อใช้เลย์เอาต์บน / ล่าง กรุณาเลือกเลย์เอาต์ที่แสดงทั้งต้นฉบับและคำแปล</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>แทนที่ข้อความรูปแบบ ASS ปัจจุบันหรือไม่</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>รูปแบบสไตล์ SRT ผิดพลาด</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>บรรทัดสไตล์นี้มีฟิลด์น้อยเกินไปที่จะแก้ไขที่นี่ จึงคงไว้ตามเดิม กรุณาแก้ในกล่องข้อความ (ต้องมีฟิลด์จนถึง MarginV)</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>อักขระสูงสุดต่อบรรทัด CJK</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>เมื่อใช้คำบรรยาย ASS กับภาษา CJK (จีน ญี่ปุ่น เกาหลี) จะไม่ตัดบรรทัดที่ช่องว่าง ตั้งจำนวนอักขระสูงสุดต่อบรรทัดเพื่อให้บรรทัดยาวถูกแบ่ง</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>เมื่อฝังคำบรรยาย SRT ที่มีอักขระ CJK ลงในภาพ ให้เลือกฟอนต์ที่มีอักขระเหล่านั้น มิฉะนั้นจะแสดงเป็นกล่อง</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>ฝังไฟล์</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>ฮาร์ดซับ</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>สำหรับไฟล์คำบรรยายที่ฝังไว้ คุณต้องใช้เครื่องเล่นสื่อที่รองรับแทร็กคำบรรยาย (เช่น VLC หรือ IINA) และเปิดแทร็กนั้น</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>ฝังข้อมูลบทลงในวิดีโอเอาต์พุต หากโปรเจกต์มีรายการบท</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>ไม่มีคำบรรยาย</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>โหมดขั้นสูง</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>สไตล์ฟอนต์</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>ขีดเส้นใต้</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>สไตล์ขอบ</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>เส้นขอบ + เงา</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>กล่องทึบ</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>เส้นขอบ</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>สีหลัก</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>ระยะขอบแนวตั้ง</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>เมื่อใช้รูปแบบ ASS ในการฝังคำบรรยาย ฟอนต์ สี และตำแหน่งสุดท้ายมาจากสไตล์ ASS แก้ไขได้ด้วยปุ่มสไตล์</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>นี่คือชื่อภาษาที่แสดงในเมนูแทร็กคำบรรยายของเครื่องเล่น</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>สไตล์ของคำบรรยาย SRT ขึ้นกับเครื่องเล่น ใช้ ASS เพื่อควบคุมฟอนต์และสีได้เต็มที่</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>ปรับระดับเสียงของวิดีโอ เพิ่มหรือลด 1.0 คือคงระดับเสียงเดิม</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>อัตราส่วนฟอนต์เป็นพารามิเตอร์ของตัวแสดงตัวอย่างวิดีโอที่ปรับขนาดฟอนต์คำบรรยายตามขนาดวิดีโอ</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>ลบออกจากคิวดาวน์โหลด</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>หยุดดาวน์โหลดไฟล์ชั่วคราว</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>ดึง ID ของเพลย์ลิสต์ไม่ได้</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>คำนำหน้าเลือกอัตโนมัติ</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>เลือกรูปแบบที่ตรงกับคำนำหน้านี้อัตโนมัติสำหรับทุกวิดีโอในเพลย์ลิสต์ (เช่น &quot;mp4&quot; หรือ &quot;720p&quot;)</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>ดาวน์โหลดที่เลือก</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>เมทาดาทา</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>ดึงข้อมูล</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>แยกเสียง</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>คัดลอกชื่อเรื่อง</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>คัดลอกเมทาดาทา</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>ขยาย / ยุบ</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>คำอธิบายวิดีโอแสดงได้สูงสุดเพียงไม่กี่บรรทัด ขยายเพื่ออ่านทั้งหมด</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>เปิด URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>ตั้งค่าการแปลด่วน</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>ตัวดูเพลย์ลิสต์</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>กลุ่มโปรเจกต์แต่ละกลุ่มตั้งโฟลเดอร์ดาวน์โหลดระดับแรกของตัวเองได้</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>สร้างสแนปช็อต</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>รวมที่ซ้ำ</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>สคริปต์</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>อีเมลเมื่อเริ่ม</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>ส่งอีเมลเมื่อโปรเจกต์เริ่มถอดเสียงด้วย</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>ตัวเฝ้าดูโฟลเดอร์</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>เฝ้าดูไฟล์ใหม่ในโฟลเดอร์ แล้วสร้างโปรเจกต์และถอดเสียงอัตโนมัติ</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>เฝ้าดูโฟลเดอร์ที่ซิงก์เพื่อเพิ่มไฟล์จากอุปกรณ์อื่น เช่น บันทึกเสียงจากโทรศัพท์</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>ใช้ร่วมกับระบบอัตโนมัติเพื่อส่งผลการถอดเสียงทางอีเมลเมื่อเสร็จ</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>เมื่อเพิ่มไฟล์ จะแสดงการแจ้งเตือน</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>ตรวจจับอัตโนมัติเมื่อประโยคเดิมซ้ำหลายครั้ง (การหลอนของโมเดล) แล้วถอดเสียงช่วงนั้นใหม่</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>หากงานถอดเสียงใหม่อัตโนมัติถูกขัดจังหวะ คุณรันอีกครั้งได้จากตัวแก้ไข</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>คุณเฝ้าดูไดเรกทอรี Obsidian และใช้เทมเพลตที่กำหนดไว้เพื่อส่งออกข้อความถอดเสียงกลับไปเป็นโน้ตได้</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>เพิ่มโฟลเดอร์เฝ้าดูใหม่</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>เอาต์พุตพรีเซ็ต</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>ตำแหน่งของไฟล์</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>ไฟล์ที่ส่งออกจะสร้างที่ตำแหน่งเดียวกับไฟล์สื่อ ด้วยชื่อเดียวกัน</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>หลังถอดเสียงเสร็จ แอปจะรันขั้นตอนที่เปิดไว้ที่นี่ตามลำดับโดยอัตโนมัติ</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>ป้อนอีเมลผู้รับ คั่นหลายที่อยู่ด้วย &quot;,&quot;</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>คุณแก้ไขพรอมต์ที่เกี่ยวข้องได้ตามต้องการ แต่ให้คงรูปแบบเอาต์พุตไว้เพื่อให้ใช้ผลลัพธ์ได้</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>คัดลอกเสียงที่แยกไว้</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>คัดลอกไฟล์เสียงที่ใช้ถอดเสียงไปยังโฟลเดอร์ส่งออก</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>เกี่ยวกับระบบอัตโนมัติ</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>ยังมีงาน TTS ที่กำลังทำอยู่ กรุณาลองใหม่ภายหลัง</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>แนะนำ</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>สร้างไฟล์เสียงพูดจากบรรทัดที่เลือก ขณะนี้เสียงภาษาอังกฤษทำงานได้ดีที่สุด เสียงพูดแทนที่เสียงของโปรเจกต์ได้</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>ยังไม่ได้ดาวน์โหลดโมเดลสร้างเสียงพูด (Kokoro) กรุณาดาวน์โหลดในการตั้งค่าโมเดลก่อน</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>รวมคำบรรยายที่เลือกเป็นไฟล์เสียงพูดต่อเนื่องไฟล์เดียว</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>จับคู่ช่วงเสียงกับเวลาของคำบรรยายต้นฉบับ โดยเติมความเงียบให้แต่ละช่วง</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>สร้างเสียงพูดด้วยกลยุทธ์เติมช่องว่างก่อน แล้วใช้แทนที่เสียงของไฟล์สื่อ</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>แบบง่าย</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>กำลังตัดแต่ง...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>แทนที่เสียงในไฟล์สื่อไม่สำเร็จ</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>ตัดแต่งไฟล์สื่อไม่สำเร็จ</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>แทนที่เสียงในไฟล์สื่อที่ตัดแต่งแล้วไม่สำเร็จ</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>ชื่อสแนปช็อตต้องไม่ว่าง</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>กำลังใช้อยู่</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>แก้ไขชื่อสแนปช็อต</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>แก้ไขเสร็จ</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>นำเข้า SRT เป็นสแนปช็อต</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>สแนปช็อตสร้างจาก</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>สร้างสแนปช็อตว่าง</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>สร้างสแนปช็อตว่างและเริ่มการถอดเสียงของโปรเจกต์สดใหม่ในนั้น</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>ขยายเป็นมิลลิวินาที</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>จัดรูปแบบใหม่เสร็จแล้ว</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>โดยทั่วไปหมายถึงการจัดรูปแบบข้อความของช่วงใหม่ให้เป็นหนึ่งประโยคต่อบรรทัด</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>จุดสิ้นสุด</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>ใช้เมนูคลิกขวาในตัวแก้ไขคำบรรยายบนแถวที่บทเริ่มต้น เพื่อแทรกหรือลบบท</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>เพิ่มบทตัวอย่าง</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>คลิกปุ่มด้านล่างเพื่อลองเพิ่มรายการบทแบบสุ่ม</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>โหมดบันทึกอัตโนมัติ</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>เมื่อเลือกบรรทัดเดียว การเปลี่ยนแปลงจะบันทึกอัตโนมัติขณะพิมพ์</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>ช่วงพร้อมคำแปล</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>ข้อความถอดเสียง</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>ช่วงแบบกลับด้าน</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>ด้านล่างคือเทมเพลตเรนเดอร์ที่ใช้อยู่สำหรับโหมดข้อความ</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>การยืนยันจะเขียนทับข้อความปัจจุบันด้วยการถอดเสียง ดำเนินการต่อหรือไม่</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>เทมเพลตโหมดข้อความกำหนดเอง</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>โหมดข้อความเริ่มต้น</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>เปลี่ยนช่องเสียง</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>การหน่วงคำบรรยาย</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>ไม่หน่วง</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>ซ่อนชื่อผู้พูด</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>รูปแบบคำบรรยาย ASS ช่วยให้แสดงต้นฉบับและคำแปลด้วยสไตล์ของแต่ละส่วนได้ง่าย</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>เพิ่มพื้นหลังวิดีโอสีดำล้วนให้โปรเจกต์ที่มีแต่เสียง เพื่อให้ดูตัวอย่างคำบรรยายบนนั้นได้</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>ตัวเลือกนี้ควบคุมรูปแบบคำบรรยายที่ตัวแสดงตัวอย่างใช้: SRT ใช้ค่าเริ่มต้นของเครื่องเล่น ASS ใช้สไตล์ที่ตั้งไว้ที่นี่</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>เลย์เอาต์กำหนดเอง</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>ต้นฉบับอยู่เหนือคำแปล</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>คำแปลอยู่เหนือต้นฉบับ</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>ในกรณีส่วนใหญ่แนะนำเลย์เอาต์ที่คำแปลอยู่เหนือต้นฉบับ เพราะผู้ชมอ่านคำแปลก่อน</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>ระยะห่างบรรทัดมีผลเฉพาะการแสดงในตัวแสดงตัวอย่างวิดีโอ ไม่มีผลกับไฟล์ที่ส่งออก</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>แสดงตัวอย่างวิดีโอในหน้าต่างลอยแยกต่างหาก</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>ขนาดหน้าต่างสูงสุด (ดับเบิลคลิก)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>ออกจากหน้าต่างลอย</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>ตัวอย่างขนาดเล็ก</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>หากต้องการดูตัวอย่างแบบเต็มหน้าจอ เพียงดับเบิลคลิกที่วิดีโอ</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>โฮสต์</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>ประเภทโฮสต์ในเครื่อง: ส่ง JSON แบบ POST ไปยังโฮสต์ ตัวอย่างเช่น:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>ส่งกลับ</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>คีย์ API ของ DeepL แบบฟรี</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>คุณรับคีย์ API ของ DeepL แบบฟรีได้ที่เว็บไซต์ DeepL แปลได้สูงสุด 500,000 อักขระต่อเดือน</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>API พร้อมกัน</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>พัก</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>เธรดมากขึ้นจะเพิ่มความเร็ว แต่ API แบบฟรีอาจปฏิเสธคำขอที่มาพร้อมกันมากเกินไป</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>ทดสอบ DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>ผลการตอบกลับว่างเปล่า</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>ทดสอบเสร็จแล้ว</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>การซ่อนแถวต้นฉบับจะซ่อนเพียงคอลัมน์ในตัวแก้ไข ข้อความยังคงอยู่</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>แปลเป็น</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>ฟรี</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>เธรดมากขึ้นจะแปลเร็วขึ้น แต่อาจชนขีดจำกัดอัตราคำขอของบริการ</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>ทดสอบ Google Translate</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>ทดสอบ Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>ปลายทาง</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>คีย์การสมัครใช้</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>ภูมิภาคการสมัครใช้</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>กรองแถวที่ยังไม่แปลหรือแปลแล้ว</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>เปลี่ยนลำดับคำบรรยายในตัวอย่างวิดีโอ: คำแปลก่อนหรือต้นฉบับก่อน</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>เสียเงิน</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>คีย์ API ของ DeepL แบบเสียเงิน</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>ดูคู่มือการแปลได้ในความช่วยเหลือออนไลน์:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>ไม่มีโปรเจกต์ล่าสุด</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>โปรเจกต์ล่าสุดไม่มีแถวที่ถอดเสียง</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>องค์กร</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>ผลการเรนเดอร์เทมเพลตว่างเปล่า</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>ข้อความสำเร็จรูป</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>คำบรรยายทั้งหมด</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>คุณเป็นนักแปลอังกฤษ-เกาหลี แปลบรรทัดของผู้ใช้เป็นภาษาเกาหลี ตอบเฉพาะคำแปล</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>คุณเป็นผู้เชี่ยวชาญการแปลอังกฤษ-เกาหลี แปลแต่ละบรรทัดต่อไปนี้เป็นภาษาเกาหลี และตอบด้วยบรรทัดที่แปลแล้วหนึ่งบรรทัดต่อหนึ่งบรรทัดพอดี ตามลำดับเดิม:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>เนื้อหาที่ต้องแปล:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>โฮสต์ทางการของ ChatGPT ไม่จำเป็นเมื่อใช้บริการ OpenAI เริ่มต้น</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>เว้นว่างได้หากบริการ LLM ของคุณไม่ต้องใช้คีย์</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>เว้นว่างได้ จะแสดงในตัวเลือกเอนจินของตัวแก้ไขคำบรรยาย</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>ค่าที่สูงเช่น 0.8 ทำให้ผลลัพธ์สุ่มมากขึ้น ส่วนค่าที่ต่ำเช่น 0.2 ทำให้ผลลัพธ์ตรงประเด็นและคาดเดาได้มากขึ้น</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>เวลาพักระหว่างการส่งคำขอแบบกลุ่ม เป็นวินาที</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>บันทึกเนื้อหาการตอบกลับของบริการ LLM ลงในคอลัมน์นี้</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>เรนเดอร์คำสั่ง</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>กรุณากรอกสตริงโมเดลที่ถูกต้องตามเอกสารของผู้ให้บริการ</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>เมื่อใช้ API การแปล ให้ตรวจพจนานุกรมการแปลก่อน แถวที่ตรงกันจะใช้คำแปลจากพจนานุกรม</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>กรุณาอัปเกรดระบบ macOS เป็น 15.0 ขึ้นไป</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>ไม่รองรับการแปล</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>รองรับการแปลแต่ยังไม่ได้ติดตั้ง</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>ติดตั้งการแปลแล้ว</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>ติดตั้งการแปล</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>ภาษาต้นทาง</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>ภาษาเป้าหมาย</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>ข้อความทดสอบ</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>ทดสอบ Apple Translate</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>แปลทันทีหลังเขียนแต่ละบรรทัดการถอดเสียง</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>ฟิลด์คำแปล</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>แนะนำให้ใช้การแปลหลายภาษาในตัวของ Apple ซึ่งทำงานบนอุปกรณ์และไม่ต้องใช้คีย์</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>สลับต้นฉบับ / คำแปล</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>ผู้ให้บริการ AI บางรายที่เข้ากันได้กับ API ของ ChatGPT ไม่มีพาธ /v1 ในโฮสต์ เปิดตัวเลือกนี้เพื่อลบออก</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>ตัวอย่างมีพารามิเตอร์การเชื่อมต่อพื้นฐานของบริการทั่วไป จากนั้นกรอกคีย์ของคุณเอง</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>อนุญาตอีกครั้ง</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>ตามการตั้งค่าเอนจินแปล GPT ที่เลือก คำสั่งจะถูกส่งเพียงครั้งเดียวสำหรับหน้าต่างโปรเจกต์นี้</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>ส่งคำสั่งเพียงครั้งเดียว</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>ทุกครั้งที่เปิดหน้าต่างโปรเจกต์ คำสั่งจะถูกส่งไปกับคำขอแรกเท่านั้น ช่วยประหยัดโทเค็น</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>ในกรณีส่วนใหญ่ไม่จำเป็นต้องเปิดตัวเลือกนี้ ตัวเลือกนี้มีไว้สำหรับบริการที่เก็บบริบทการสนทนาระหว่างคำขอ</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>เมื่อใช้โมเดลภาษาขนาดใหญ่ (LLM) ในการแปล คำสั่งจะบอกบทบาทและภาษาเป้าหมายแก่โมเดล และถูกเรนเดอร์เป็นเทมเพลต</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>ฟิลด์ต้นฉบับ</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>หากต้องการลบเนื้อหาการคิด เช่น ส่วนที่ครอบด้วยแท็ก &lt;think&gt; ออกจากคำตอบ ให้เปิดตัวเลือกนี้ด้วย</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>หากใช้โมเดล Ollama ในเครื่อง ชื่อต้องขึ้นต้นด้วยตระกูลโมเดล เช่น &quot;llama3.3&quot;</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>แปลทุกแถวในตาราง</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>แปลแถวที่เลือกในตาราง</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>แปลจาก</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>ประสิทธิภาพเร็วขึ้นและรองรับการแปลสองทิศทาง</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>ตั้งค่าการแปล</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>เอนจินแปล</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>ปิดการแปล</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>การตั้งค่าการแปลด่วนแยกจากการตั้งค่าการแปลของโปรเจกต์</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>แชต LLM</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>ขนาดกล่องป้อนข้อความ</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>โทเค็นส่งสูงสุด</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>ส่งออกบทบาท</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>แก้ไขรายละเอียดบทบาทปัจจุบัน</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>คู่มือตั้งค่า LLM บน GitHub:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>การเชื่อมต่อ LLM</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>บทบาท AI ใช้เรียกจากการกระทำของตัวแก้ไขคำบรรยายกับแถวที่เลือกหรือทั้งโปรเจกต์</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>เช่น สรุปเนื้อหาแถวที่เลือก</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>ทดสอบแชต</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>แสดงผลในหน้าต่างป๊อปอัป</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>ส่งเนื้อหาทั้งหมดในโหมดข้อความเป็นข้อมูลพร้อมเทมเพลตโหมดข้อความไปยัง AI</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>สรุปโหมดข้อความ</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>บันทึกผลของ AI ลงในกล่องข้อความคำแปลในโหมดข้อความ</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>ส่วนใหญ่ไม่จำเป็นต้องแก้ไขเนื้อหาเทมเพลต คำสั่งก็มักเพียงพอแล้ว</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>ตั้งค่า AI ที่ใช้กับรายการการกระทำ บทบาทจะทำงานด้วยการเชื่อมต่อและโมเดลนี้</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>เปิดโปรเจกต์นี้ในตัวแก้ไขทั่วไป</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>เทมเพลตที่นำเข้า เช่น สำหรับการแปลหลายภาษา ปรับให้เข้ากับภาษาของคุณได้ในคำสั่ง</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>หากโปรเจกต์ที่เปิดยังไม่ได้กำหนดผู้พูด คุณเขียนผู้พูดตัวอย่างเพื่อลองใช้เทมเพลตได้</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>หากปรับแต่งเทมเพลตแล้ว กรุณาคลิกแม่กุญแจนี้เพื่อไม่ให้ถูกแทนที่</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>นำเข้าจากไฟล์</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>จัดรูปแบบเนื้อหาโหมดข้อความใหม่</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>สรุปเนื้อหามุมมองตาราง</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>แปลแถวตาราง</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>แปลเนื้อหามุมมองข้อความ</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>การแก้ไขข้อความถอดเสียงต้นฉบับจะเปลี่ยนแถวโดยอัตโนมัติ กรุณาสร้างสแนปช็อตก่อน</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>เขียนผู้พูดตัวอย่าง</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>หากระบุในคำสั่งให้ AI ส่งกลับเป็น SRT ผลลัพธ์จะเขียนกลับลงแถวได้</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>ความต่างระหว่าง SRT และ SRT1 คือผลลัพธ์แทนที่ข้อความต้นฉบับ (SRT) หรือคำแปล (SRT1)</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>ต่อท้ายโน้ตโปรเจกต์</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>เมื่อเปิดใช้ การกระทำจะปรากฏในรายการการกระทำของตัวตรวจสอบ</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>หากแต่ละช่วงในไฟล์ SRT ขึ้นต้นด้วยรูปแบบเช่น &quot;ผู้พูด:&quot; จะนำผู้พูดมาจากส่วนนั้น</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>จะสร้างคำบรรยายใหม่ทั้งหมดจาก SRT ที่ได้กลับมาเป็นสแนปช็อตใหม่</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>ทุกแถวทีละแถว</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>ทุกแถวเป็น SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>แถวที่เลือกทีละแถว</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>แถวที่เลือกเป็น SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>จัดรูปแบบประโยคใหม่</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>แปลหลายบรรทัดพร้อมกัน</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>แยกผู้พูดตามบริบท</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>ล็อกแล้ว</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>พารามิเตอร์หลักของเทมเพลตนี้ถูกล็อก หากต้องการเปลี่ยน กรุณาทำสำเนาบทบาทก่อน</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>บันทึกผลลงในโน้ตโปรเจกต์</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>ข้อมูลจากผู้ใช้</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>รองรับบริการ AI ที่เข้ากันได้กับโปรโตคอล ChatGPT, Ollama และโมเดลบนอุปกรณ์</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>ผลลัพธ์จะแสดงในหน้าต่างป๊อปอัป</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>ทดสอบด้วยการตั้งค่าปัจจุบัน</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>ในโหมด LLM ไม่มีขีดจำกัดโทเค็นต่อคำขอ และเนื้อหาถูกส่งทั้งหมดในครั้งเดียว โปรเจกต์ยาวอาจเกินบริบทของโมเดล</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>ต้นแบบ</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>ตั้งค่าสิทธิ์ระบบสำหรับบันทึกเสียง</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>คั่นคำสำคัญหลายคำด้วย &quot;;&quot;</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>ลดขนาดหน้าจอที่บันทึกเพื่อประหยัดพื้นที่ดิสก์และ CPU</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>เพื่อประสิทธิภาพ ตัวอย่างจะแสดงด้วยอัตราเฟรมต่ำ</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>คุณภาพสูงต้องใช้พื้นที่ดิสก์มากขึ้น</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>กำลังเชื่อมต่อ Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>คุณใช้ iPhone เป็นอุปกรณ์บันทึกเพื่อรับเสียงผ่าน Continuity ได้</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>ล็อกความกว้าง</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>ล็อกความกว้างปัจจุบันของแผงคุณสมบัติเมื่อใช้ในหน้าต่างแคบ</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>การบันทึกเสียงของระบบ เช่น เสียงจากแอปประชุม ต้องใช้สิทธิ์บันทึกหน้าจอ</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>macOS ต้องได้รับสิทธิ์จึงจะเข้าถึงไมโครโฟนได้ กรุณาอนุญาตในการตั้งค่าความเป็นส่วนตัว</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>ไมค์เริ่มต้น</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>โหมดเสียงแอปเท่านั้นใช้สิทธิ์ระบบอีกแบบเพื่อบันทึกเสียงของแอปโดยไม่บันทึกหน้าจอ</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>ถอดเสียงจากแอปและไมโครโฟนในเครื่องพร้อมกัน</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>เมื่อบันทึกหน้าจอ เคอร์เซอร์และการคลิกจะถูกซ่อน</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>ซ่อนเคอร์เซอร์</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>เอนจินถอดเสียงสด</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>บันทึกหน้าจอ</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>คำสำคัญที่เฝ้าดู</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>แสดงวิดีโอไม่ได้หากไม่มี OpenGL</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>คุณภาพวิดีโอ</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>แหล่งข้อความที่เฝ้าดู</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>ทดสอบการเฝ้าดู</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>การถอดเสียง</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>ก่อนทดสอบฟีเจอร์นี้ กรุณาเข้าสู่ตัวแก้ไขถอดเสียงสดแบบเต็มของโปรเจกต์</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>หลังตั้งคำสำคัญแล้ว เลือกบรรทัดในตัวแก้ไขปัจจุบันและทดสอบว่าตรงกันหรือไม่</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>เกี่ยวกับการรับเสียงจากไมโครโฟน</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>เกี่ยวกับโหมดเสียงเท่านั้น</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>แอปที่ระบุไว้เดิมสำหรับบันทึกในโปรเจกต์นี้ใช้ไม่ได้:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>ซ่อนเงาหน้าต่าง</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>อยู่ด้านบนเสมอ</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>รวมไฟล์เสียงที่เลือก (2 ไฟล์ขึ้นไป) เป็นไฟล์เดียว</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>ลบไฟล์</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>ให้หน้าต่างโปรเจกต์สตรีมอยู่เหนือหน้าต่างอื่น</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>กำลังบันทึก</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>เกิดข้อผิดพลาดในการอ่านระยะเวลาไฟล์เสียง</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>สลับเป็นหน้าต่างเล็ก</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>บันทึกเสียงเท่านั้น ปิดการถอดเสียง</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>แสดง / ซ่อนแถบด้านข้างตัวเลือกสตรีม</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>หน้าต่างลอย</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>เปอร์เซ็นต์ความโปร่งใส</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>แสดงเฉพาะคำแปล</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>พื้นหลังกำหนดเอง</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>สีข้อความคำแปล</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>ไฟล์ที่จะรวมต้องเป็นวิดีโอทั้งหมดหรือเสียงทั้งหมด</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>ข้อความที่ถอดเสียงล่าสุดแสดงอยู่ด้านบน</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>ขนาดฟอนต์คำแปล</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>เบจนุ่มนวล</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>ราตรีสีทอง (มืด)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>เงาเรืองแสง (มืด)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>เครื่องพิมพ์ดีด</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>ใต้น้ำ (มืด)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>เครื่องพิมพ์ดีด (มืด)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>ความสง่างามในความมืด</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>ราตรีเรียบง่าย</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>สว่างชัดเจน</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>กลาง ๆ นุ่มนวล</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>พาสเทลกลมกลืน</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>สง่างามละมุน</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>เรียบง่ายนุ่มนวล</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>เรียบง่ายแบบเบา ๆ</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>เปิดไฟล์สถานะปัจจุบันไม่ได้</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>แปลงเป็นโปรเจกต์</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>ดูข้อความ</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>หากต้องการปรับรูปแบบข้อความที่ส่งออก กรุณาแก้ไขเทมเพลตโหมดข้อความของโปรเจกต์</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>ดูคำบรรยาย</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>เลื่อนขึ้นบนอัตโนมัติ</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>ตามค่าเริ่มต้น มุมมองจะเลื่อนอัตโนมัติและจัดบรรทัดล่าสุดไว้ตรงกลาง เปิดตัวเลือกนี้เพื่อให้บรรทัดล่าสุดอยู่ด้านบน</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>เมื่อหน้าต่างปัจจุบันมีโฟกัส กด Space เพื่อหยุดหรือเลื่อนอัตโนมัติต่อได้</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>ขณะนี้ปิดการเลื่อนอัตโนมัติอยู่ คลิกเพื่อเปิดอีกครั้ง</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>ปักไว้ที่แถบเมนูชั่วคราวและแสดงบรรทัดล่าสุดที่นั่น</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>เคล็ดลับโมดูล CoreML</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>คอมไพล์ครั้งแรก</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>ใช้งานอยู่</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>ลบไฟล์โมเดลที่ดาวน์โหลดแล้ว หากดาวน์โหลดไว้</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>ภาษาอังกฤษ</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>โมดูล CoreML</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>เปิดการแปลเป็นภาษาอังกฤษในตัวของ Whisper</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>พรอมต์เป็นพารามิเตอร์เพิ่มเติมที่ให้แก่โมเดลได้: คำ ชื่อ และสไตล์ที่การถอดเสียงควรยึดตาม</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>หากพบปัญหาการคอมไพล์ ให้คลิกแก้ไขเพื่อรีเซ็ตสถานะ CoreML</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>ขนาดบีม</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>หากคุณฝึกหรือปรับแต่งโมเดล Whisper เอง ให้เพิ่มไฟล์ของโมเดลที่นี่</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>กรอง / โหลดใหม่</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>ในบทสนทนา ลองตั้งพรอมต์แบบนี้ เพื่อให้บทพูดของผู้พูดแต่ละคนขึ้นต้นด้วยขีดกลาง:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>หากผลลัพธ์เป็นภาษาจีนตัวเต็ม คุณตั้งพรอมต์เป็นภาษาจีนตัวย่อแบบนี้ได้:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>ระบุชื่อ NPC เช่น Zerthimon, Vlaakith และ Mordenkainen ในพรอมต์ เพื่อให้โมเดลสะกดได้ถูกต้อง:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>พารามิเตอร์โมเดล Whisper: บริบทสูงสุด</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>พารามิเตอร์โมเดล Whisper: ขนาดบีม</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>พารามิเตอร์โมเดล Whisper: เกณฑ์เอนโทรปี</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>พารามิเตอร์โมเดล Whisper: อุณหภูมิ</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>ข้อผิดพลาดการถอดเสียงที่พบบ่อย เช่น ชื่อ สถานที่ และศัพท์เฉพาะ แก้ได้ด้วยพจนานุกรม</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>ถอดเสียงเป็นภาษาอังกฤษ</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>ฟีเจอร์นี้ใช้ความสามารถในตัวของโมเดล Whisper ในการแปลเสียงพูดเป็นภาษาอังกฤษขณะถอดเสียง</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>โมเดล Whisper ที่ชุมชนปรับแต่งจาก Hugging Face สำหรับภาษาหรือสาขาเฉพาะ</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>สำหรับโปรเจกต์ส่วนใหญ่ แนะนำให้ใช้โมเดลมาตรฐาน</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>แสดงภาษาที่ตรวจพบ</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>เมื่อใช้เอนจิน whisper.cpp กับการตรวจหาภาษาอัตโนมัติ ให้แสดงภาษาที่ตรวจพบของแต่ละบรรทัด</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>เอนโทรปี</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>ตั้งค่าภาษา</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>เปิดการแปล</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>โมเดลของ Apple</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>โมเดลของเอนจิน Whisper.cpp</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>เล่นไฟล์เสียงที่ผ่านการประมวลผลล่วงหน้าแล้ว (ลดเสียงรบกวนหรือเลือกแทร็ก)</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>ก่อนถอดเสียง เสียงจะถูกแปลงเป็น WAV 16 kHz โมโน การประมวลผลล่วงหน้ายังลดเสียงรบกวน หรือเลือกและรวมแทร็กได้</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>เกี่ยวกับการประมวลผลล่วงหน้า</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>รวมแทร็ก</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>เปิดภาษาที่สอง</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>รองรับเฉพาะเสียงพูดที่มีทั้งภาษาอังกฤษและภาษาที่เลือก</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>เพื่อผลที่เชื่อถือได้มากขึ้นและประสิทธิภาพที่ดีขึ้น แนะนำให้เลือกภาษาที่พูดอย่างชัดเจน</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>โปรดทราบ: อย่าเปิดการตรวจหาภาษาอัตโนมัติกับโมเดลที่รองรับเฉพาะภาษาอังกฤษ</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>โมเดลขนาดใหญ่อาจใช้ทรัพยากรมากสำหรับถอดเสียงสด หากคำบรรยายล่าช้า ให้เลือกโมเดล Small หรือ Base</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>สำหรับถอดเสียงสด แนะนำให้เลือกภาษาอย่างชัดเจนแทนการตรวจหาอัตโนมัติ</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>กำลังตรวจหา</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>ตรวจหาตอนนี้</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>ความต่างระหว่างตัวเลือกนี้กับโหมดอัตโนมัติ: ตัวเลือกนี้ตรวจหาภาษาครั้งเดียวก่อนถอดเสียง โหมดอัตโนมัติตรวจหาทุกชิ้นส่วน</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>หลายภาษา</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>เมื่อเสียงมีหลายภาษา แนะนำให้ใช้ตัวเลือกนี้กับโมเดลหลายภาษา</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>เมื่อเนื้อหาเสียงมีหลายภาษา แต่ละบรรทัดจะถอดเสียงเป็นภาษาที่พูด</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>การเลือกโมเดลสตรีม</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>การเลือกภาษาสตรีม</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>ตรวจหาภาษาอัตโนมัติ</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>ขึ้นบรรทัดใหม่เมื่อเปลี่ยนภาษา</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>เมื่อใช้ถอดเสียงสดของ whisper.cpp หรือ Apple แบบภาษาอัตโนมัติ ให้ขึ้นบรรทัดใหม่เมื่อภาษาเปลี่ยน</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>ไม่ได้ถอดรหัส</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>ป้อนตัวเลข</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>ขนาดบีมเป็น -1 สำหรับการถอดรหัสแบบละโมบ หรืออย่างน้อย 1</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>บริบทคือโทเค็นตั้งแต่ 0 ขึ้นไป</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>เร่งความเร็วด้วย GPU</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>สำหรับอุปกรณ์ Apple silicon แนะนำให้เปิดการเร่งความเร็วด้วย GPU ซึ่งเร็วกว่ามาก</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>หากผลลัพธ์เป็นภาษาจีนตัวย่อ คุณตั้งพรอมต์เป็นภาษาจีนตัวเต็มแบบนี้ได้:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>การเปิด VAD ช่วยลดการหลอนของโมเดลในการบันทึกส่วนใหญ่ที่มีช่วงเงียบยาวหรือเสียงรบกวนพื้นหลัง</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>นี่เป็นฟีเจอร์รุ่นเก่า ตั้งแต่ v1.1 whisper.cpp แบ่งเสียงด้วยการตรวจจับกิจกรรมเสียงพูดเอง</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>เทมเพลตพารามิเตอร์ Whisper AI: พารามิเตอร์เริ่มต้นเหมาะกับโปรเจกต์ส่วนใหญ่ เทมเพลตอื่นปรับการถอดรหัสตามวัตถุประสงค์</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>แบ่ง</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>ช่วงใหม่</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>ไม่ตัดบรรทัด</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>รูปแบบคำบรรยาย BBC: จำกัดบรรทัดละ 37 อักขระ</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>ตั้งความยาวอักขระสูงสุดของคำบรรยายในแถว แถวที่ยาวกว่าจะตัดบรรทัดตามโหมดการตัดบรรทัด</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>อักขระ</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>ฟีเจอร์ตัดบรรทัดใช้กับอักขระ CJK ไม่ได้</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>บันทึกเป็นพรีเซ็ตใหม่</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>บันทึกการตั้งค่าแผงปัจจุบันเป็นพรีเซ็ต เพื่อใช้กับโปรเจกต์อื่นได้อย่างรวดเร็ว</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>ชื่อพรีเซ็ต</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>ใช้พรีเซ็ตกับโปรเจกต์</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>บันทึกการตั้งค่าโมเดลของโปรเจกต์ปัจจุบันเป็นพรีเซ็ตเพื่อใช้ซ้ำ</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>เขียนทับพรีเซ็ต</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>เขียนทับพรีเซ็ตปัจจุบันด้วยการตั้งค่าโมเดลล่าสุดของโปรเจกต์นี้</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>ลบพรีเซ็ตประเภทระบบไม่ได้</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>แนะนำให้ใช้ฟีเจอร์พรีเซ็ตหลังจากคุ้นเคยกับการตั้งค่าโมเดลแล้ว</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>หากใช้เพียงภาษาเดียวและพารามิเตอร์คงที่ ให้ตั้งครั้งเดียวในพรีเซ็ตเริ่มต้น แล้วโปรเจกต์ใหม่จะใช้ตาม</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>ยกเลิกการเชื่อมโยงพรีเซ็ต</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>เริ่มใหม่</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>การเปลี่ยนภาษาต้องเริ่มแอปใหม่ เริ่ม Quillon ใหม่ตอนนี้หรือไม่</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>ภาษาของส่วนติดต่อ</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>ไอคอนแถบสถานะ</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>โหมดสว่าง</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>ค่าเริ่มต้นคือโหมดมืด</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>เล่นเสียง</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>เล่นเสียงเมื่อการถอดเสียงแบบกลุ่มเสร็จ</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>ตั้งค่าสไตล์คำบรรยายในตัวอย่างวิดีโอของตัวแก้ไข</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>ไอคอนแถบสถานะแสดงสถานะการบันทึกและเข้าถึงการถอดเสียงสดได้อย่างรวดเร็ว</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>ซ่อนป้ายของแถบเครื่องมือหลัก</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>แสดงเฉพาะไอคอนการกระทำ ซ่อนป้ายของแถบเครื่องมือหลัก</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>ทำงานต่อ</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>ให้ Quillon ทำงานเบื้องหลังต่อเมื่อปิดหน้าต่างหลัก</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>เปิดเมื่อเข้าสู่ระบบ</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>เมื่อใช้ตัวเลือกทำงานต่อ ต้องแสดงไอคอนแถบสถานะ มิฉะนั้นจะเข้าถึงแอปไม่ได้</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>ป้องกันโปรแกรมรักษาหน้าจอ</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>ป้องกันโปรแกรมรักษาหน้าจอหรือการพักเครื่องขณะถอดเสียง</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>กรุณาเข้าเว็บไซต์ของผู้ให้บริการอีเมลเพื่อหาเซิร์ฟเวอร์ SMTP และพอร์ต</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>เซิร์ฟเวอร์อีเมลบางแห่งอาจใช้ที่อยู่อีเมลเป็นบัญชีด้วย</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>ชื่อผู้ส่ง</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>อีเมลผู้ส่ง</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>ที่อยู่อีเมลของกล่องจดหมายผู้ส่ง หากไม่ได้ตั้งผู้รับ อีเมลจะถูกส่งไปที่อยู่นี้ด้วย</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>ตั้งค่า SMTP</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>กรุณาอย่าใช้รหัสผ่านหลักของอีเมลที่นี่ ให้สร้างรหัสผ่านสำหรับแอปหรือกล่องจดหมายแยก</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>ส่งสำเร็จไปยัง</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>ตัวอย่างการตั้งค่าเซิร์ฟเวอร์ SMTP ของ Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>ใช้รหัสผ่านสำหรับแอป</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>รูปแบบคำบรรยายในตัวแสดงตัวอย่าง</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>คีย์สไตล์ ASS สำหรับข้อความต้นฉบับใช้ &quot;Style: ORI&quot; สำหรับคำแปลใช้ &quot;Style: TRA&quot;</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>ปิดตัวเลือกเหล่านี้ได้เพื่อหยุดส่งข้อมูลการใช้งานหรือการแครชทั้งหมด</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. ฟีเจอร์การวิเคราะห์จะบันทึกเหตุการณ์การใช้งานแบบไม่ระบุตัวตน เช่น ใช้ฟีเจอร์ใดบ้าง เพื่อปรับปรุงแอป</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>การวิเคราะห์ใช้ Mixpanel SDK และรายงานการแครชใช้ Sentry SDK บนระบบนี้ทั้งสองเก็บไว้ในบันทึกในเครื่องเท่านั้น</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>การเปลี่ยนการตั้งค่าความเป็นส่วนตัวต้องเริ่มใหม่จึงจะมีผล</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>โหมดการทำงานใหม่</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>ตั้งแต่ v6.5 ขึ้นไป โหมดเธรดใหม่อาจเพิ่มความเร็วการอนุมาน หากพบปัญหาให้ปิด</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>ขนาดฟอนต์ใช้ซิงก์ขนาดฟอนต์ SRT และมีผลกับตัวแสดงตัวอย่างและวิดีโอที่ฝังคำบรรยาย</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>โหมดข้อความ</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>ใช้สำหรับการถอดเสียง</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>ใช้สำหรับการแปล</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>กลุ่มโปรเจกต์</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>การตั้งค่าทั่วไป</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>ลักษณะที่ปรากฏ</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>การทำงาน</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>ใช้บ่อยที่สุด</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>ทุกภาษา</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>เอเชีย</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>ยุโรป</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>แอฟริกา</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>ตะวันออกกลาง</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>ระบุว่าภาษาใดเลือกได้สำหรับการถอดเสียงและการแปลในตัวเลือกภาษา</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>ทดสอบ URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>เขียน JavaScript ของคุณเองเพื่อประมวลผลแถวคำบรรยายแบบกลุ่ม</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>สร้างสแนปช็อตใหม่อัตโนมัติทุกครั้งที่เริ่มถอดเสียงสด เพื่อให้แต่ละเซสชันมีแถวของตัวเอง</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>การแสดงแถวข้อมูลจำนวนมากอาจทำให้ช้า และสแนปช็อตใหม่สำหรับแต่ละเซสชันช่วยให้ตัวแก้ไขทำงานเร็ว</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>ปุ่มลัดส่วนกลาง</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>หากหน้าต่างถอดเสียงสดยังไม่เปิด ปุ่มลัดจะเปิดหน้าต่างของโปรเจกต์สตรีมเริ่มต้นก่อน</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>โปรเจกต์สตรีมเริ่มต้น</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>เปิดหน้าต่างเล็ก</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>สลับโหมดหน้าต่าง</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>เริ่มหรือหยุดบันทึก</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>สแนปช็อตใหม่อัตโนมัติ</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>เปิดตัวเลือก OpenAI Realtime ในตัวเลือกเอนจินถอดเสียงสด</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>ซ่อนตัวเลือกเอนจิน</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>ตัวดาวน์โหลด</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>ตัวอย่างตัวเลือกการแปล</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>รองรับเอนจินแปลที่ใช้กันแพร่หลาย รวมถึงโมเดลภาษาขนาดใหญ่และการแปลบนอุปกรณ์</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>หากใช้เอนจินแปลเพียงตัวเดียว ให้เปิดตัวเลือกนี้เพื่อซ่อนตัวเลือกเอนจินในวิดเจ็ตการแปล</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>ตัวอย่างวิดเจ็ตการแปลในตัวแก้ไขคำบรรยาย</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>ควรคุ้นเคยกับฟีเจอร์พื้นฐานก่อนเปิดปลั๊กอิน ปลั๊กอินแต่ละตัวจะเพิ่มตัวเลือกของตัวเองให้แอป</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>เปิดหน้าต่างถอดเสียงสดได้อย่างรวดเร็วด้วยปุ่มลัดส่วนกลาง แม้ Quillon จะทำงานเบื้องหลัง</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>เปิดตัวเลือกเอนจิน Deepgram ในตัวเลือกเอนจินถอดเสียง</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>โมเดลถอดเสียง</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon รองรับเอนจินถอดเสียงยอดนิยมหลายตัว: whisper.cpp, Parakeet, ตัวรู้จำเสียงพูดของระบบ และ Deepgram</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>บันทึกหน้าจอและเสียงของระบบ</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>บันทึกเสียงของระบบเท่านั้น</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>การถอดเสียงสดต้องใช้ macOS 13 ขึ้นไปและสิทธิ์บันทึกหน้าจอเพื่อบันทึกหน้าจอและเสียงของแอป</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>ใน macOS 14.2 ขึ้นไป คุณเปิดเฉพาะสิทธิ์บันทึกเสียงของระบบได้ เพื่อบันทึกเสียงของแอปโดยไม่บันทึกหน้าจอ</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>ไมโครโฟน</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>ในโหมดแอป คุณบันทึกและถอดเสียงจากไมโครโฟนพร้อมกับเสียงของแอปได้</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>แถบสถานะ</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>ต้องเริ่มใหม่</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>โหมด</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>ดึงข้อมูลวิดีโอ</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>ดูเพิ่มเติม</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>ลากเพื่อเปลี่ยนลำดับการส่งออก ไฟล์ที่รวมจะเรียงตามลำดับนี้</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>เทมเพลตต้องมีชื่อเมนูจึงจะแสดงที่นี่</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>การรวมเป็นไฟล์เดียวจะเปลี่ยนเวลาคำบรรยายอัตโนมัติ ให้แต่ละโปรเจกต์ต่อจากจุดสิ้นสุดของโปรเจกต์ก่อนหน้า</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>รูปแบบส่งออก</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>ตั้งค่าแบบกลุ่ม</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>เปลี่ยนโปรเจกต์ที่เลือกแบบกลุ่ม</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>เวลาเริ่ม</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>เพิ่มหรือลดช่วงเวลาของแถวแบบกลุ่ม เป็นมิลลิวินาที: ค่าบวกเลื่อนไปหลัง ค่าลบเลื่อนมาก่อน</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>คุณใช้การหน่วงคำบรรยายของตัวแสดงตัวอย่างวิดีโอเพื่อหาค่าเลื่อนที่เหมาะสมก่อนได้</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>กลยุทธ์อาร์เรย์โปรเจกต์ใช้ได้กับเทมเพลตเท่านั้น กรุณาเลือกเทมเพลต</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>ตัวแก้ไขเทมเพลตต้องมีโปรเจกต์ก่อน เปิดโปรเจกต์แล้วแก้ไขเทมเพลตในนั้น</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>หนึ่งโปรเจกต์หนึ่งไฟล์</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>รวมคำบรรยายของโปรเจกต์เป็นไฟล์เดียว</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>เทมเพลตใช้อาร์เรย์โปรเจกต์</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>กลยุทธ์อาร์เรย์โปรเจกต์ของเทมเพลต: เทมเพลตได้รับทุกโปรเจกต์พร้อมกันใน &quot;projects&quot;</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>รวมคำแปลเข้ากับต้นฉบับ</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>รวมข้อความที่แปลกับข้อความต้นฉบับ แนะนำสำหรับการส่งออกที่แสดงทั้งสองในบรรทัดเดียว</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>แยกต้นฉบับ</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>แยกบรรทัดที่มีทั้งข้อความต้นฉบับและคำแปล โดยย้ายบรรทัดที่สองไปยังฟิลด์คำแปล</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>ย้ายไปบนสุด</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>ข้อมูลป้อนเข้า</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>แยกและรวมแถวตามเครื่องหมายวรรคตอนท้ายประโยคทั่วไป ให้แต่ละแถวมีประโยคสมบูรณ์</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>ตัดบรรทัดตามอักขระ</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>ปรับการขึ้นบรรทัดในคำบรรยายตามจำนวนอักขระสูงสุดต่อบรรทัดที่กำหนด</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>อักขระสูงสุด</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>ตัดบรรทัดฟิลด์คำแปล</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>ย้ายไปล่างสุด</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>วางข้อความที่จัดรูปแบบ</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>วางข้อความจัดรูปแบบ 3 คอลัมน์ที่คัดลอกจากแอปอื่น (เวลา ผู้พูด ข้อความ) เป็นแถว</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>จัดรูปแบบใหม่ตามคำสำคัญผู้พูด</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>แยกแท็กผู้พูดที่ขึ้นต้นด้วย &quot;Sxxx:&quot; จากต้นแต่ละแถวไปยังคอลัมน์ผู้พูด</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>ลบคำบรรยายเพลง</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>สแกนทุกฟิลด์ หากบรรทัดทั้งบรรทัดของฟิลด์ตรงกับเครื่องหมายเพลง (เช่น &quot;♪&quot; หรือ &quot;[Music]&quot;) ให้ลบแถวนั้น</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>ตั้งค่าพารามิเตอร์โปรเจกต์แบบกลุ่มเสร็จแล้ว</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>แปลแบบกลุ่ม</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>รวมตามผู้พูดที่ต่อเนื่อง</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>รวมช่วงที่ต่อเนื่องจากผู้พูดคนเดียวกันเข้าด้วยกัน</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>คั่นด้วยการขึ้นบรรทัดใหม่</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>หลายภาษา 77.7 MB โมเดลที่เร็วที่สุดแต่แม่นยำน้อยที่สุด เหมาะกับการทดสอบเร็ว ๆ</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>คอมไพล์ตัวเข้ารหัส CoreML ขนาด 15 MB หนึ่งครั้งก่อนใช้ครั้งแรก ใช้เวลาสักครู่</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>หลายภาษา 148 MB เร็ว แม่นยำพอใช้กับเสียงพูดที่ชัด</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>คอมไพล์ตัวเข้ารหัส CoreML ขนาด 38 MB หนึ่งครั้งก่อนใช้ครั้งแรก ใช้เวลาสักครู่</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>หลายภาษา 488 MB สมดุลดีระหว่างความเร็วและความแม่นยำ</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>คอมไพล์ตัวเข้ารหัส CoreML ขนาด 168 MB หนึ่งครั้งก่อนใช้ครั้งแรก อาจใช้เวลาหลายนาที</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>หลายภาษา 1.53 GB แม่นยำสูง ช้ากว่า และใช้หน่วยความจำมากขึ้น</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>คอมไพล์ตัวเข้ารหัส CoreML ขนาด 569 MB หนึ่งครั้งก่อนใช้ครั้งแรก อาจใช้เวลาหลายนาที</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>หลายภาษา 3.09 GB โมเดลขนาดใหญ่รุ่นแรก: แม่นยำสูง ช้า</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>คอมไพล์ตัวเข้ารหัส CoreML ขนาด 1.18 GB หนึ่งครั้งก่อนใช้ครั้งแรก อาจใช้เวลานาน</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>หลายภาษา 3.09 GB โมเดลขนาดใหญ่ที่ปรับปรุงแล้ว แม่นยำขึ้นในหลายภาษา</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>คอมไพล์ตัวเข้ารหัส CoreML ขนาด 1.18 GB หนึ่งครั้งก่อนใช้ครั้งแรก อาจใช้เวลานาน</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>หลายภาษา 3.10 GB โมเดลที่แม่นยำที่สุด และช้าที่สุดและใช้ทรัพยากรมากที่สุด</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>คอมไพล์ตัวเข้ารหัส CoreML หนึ่งครั้งก่อนใช้ครั้งแรก อาจใช้เวลานาน</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>หลายภาษา 1.62 GB แม่นยำเกือบเท่า Large v3 แต่เร็วกว่าหลายเท่า</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>คอมไพล์ตัวเข้ารหัส CoreML ขนาด 1.18 GB หนึ่งครั้งก่อนใช้ครั้งแรก อาจใช้เวลานาน</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (อังกฤษ)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>อังกฤษเท่านั้น 77.7 MB โมเดลภาษาอังกฤษที่เร็วที่สุด</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>คอมไพล์ตัวเข้ารหัส CoreML ขนาด 15 MB หนึ่งครั้งก่อนใช้ครั้งแรก ใช้เวลาสักครู่</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (อังกฤษ)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>อังกฤษเท่านั้น 148 MB เร็ว และแม่นยำกับภาษาอังกฤษมากกว่า Base หลายภาษา</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>คอมไพล์ตัวเข้ารหัส CoreML ขนาด 38 MB หนึ่งครั้งก่อนใช้ครั้งแรก ใช้เวลาสักครู่</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (อังกฤษ)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>อังกฤษเท่านั้น 488 MB สมดุลดีระหว่างความเร็วและความแม่นยำสำหรับภาษาอังกฤษ</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>คอมไพล์ตัวเข้ารหัส CoreML ขนาด 163 MB หนึ่งครั้งก่อนใช้ครั้งแรก อาจใช้เวลาหลายนาที</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (อังกฤษ)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>อังกฤษเท่านั้น 1.53 GB แม่นยำสูงสำหรับภาษาอังกฤษ ช้ากว่า</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>คอมไพล์ตัวเข้ารหัส CoreML ขนาด 567 MB หนึ่งครั้งก่อนใช้ครั้งแรก อาจใช้เวลาหลายนาที</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>ข้อมูลนี้ถูกใช้ล่าสุดโดย Quillon เวอร์ชันที่ใหม่กว่า ซึ่งเวอร์ชันนี้อาจอ่านได้ไม่ถูกต้อง ไม่มีการเปลี่ยนแปลงใด ๆ กรุณาเปิดเวอร์ชันที่ใหม่กว่าอีกครั้ง หรือย้ายข้อมูลไปไว้ที่อื่น: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>ไฟล์ฐานข้อมูลเสียหายและถูกปล่อยไว้ตามเดิม: %1

กู้คืนจากข้อมูลสำรองหรือย้ายไปไว้ที่อื่น แล้วเริ่ม Quillon อีกครั้ง</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>ไม่สามารถเริ่ม Quillon ได้</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>ไม่สามารถเริ่ม Quillon ได้: %1</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>การเปลี่ยนแปลงไม่ได้ถูกบันทึก: %1</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>ดิสก์ที่เก็บข้อมูลของ Quillon เต็ม</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>ไม่สามารถเขียนลงในโฟลเดอร์ข้อมูลของ Quillon ได้</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>ดิสก์ที่เก็บข้อมูลของ Quillon อ่านหรือเขียนไม่สำเร็จ</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>ไม่สามารถเขียนข้อมูลของ Quillon ได้</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>ฐานข้อมูลของ Quillon &quot;%1&quot; ถูกแทนที่ด้วยไฟล์อื่นขณะที่ Quillon ทำงานอยู่</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>ฐานข้อมูลของ Quillon &quot;%1&quot; ถูกย้ายหรือลบขณะที่ Quillon ทำงานอยู่</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>โฟลเดอร์ข้อมูลของ Quillon &quot;%1&quot; ถูกแทนที่ด้วยโฟลเดอร์อื่นขณะที่ Quillon ทำงานอยู่</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>โฟลเดอร์ข้อมูลของ Quillon &quot;%1&quot; ถูกย้ายหรือลบขณะที่ Quillon ทำงานอยู่</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>ฐานข้อมูลของ Quillon &quot;%1&quot; ถูกย้ายไปที่ &quot;%2&quot; ขณะที่ Quillon ทำงานอยู่</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>โฟลเดอร์ข้อมูลของ Quillon &quot;%1&quot; ถูกย้ายไปที่ &quot;%2&quot; ขณะที่ Quillon ทำงานอยู่</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1 จึงไม่ได้เขียนสิ่งใดลงในสิ่งที่อยู่ที่นั่นตอนนี้ สิ่งที่ Quillon มีอยู่ถูกเก็บไว้ใน &quot;%2&quot; ออกจาก Quillon แล้วเปิดใหม่เพื่อทำงานต่อ</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1 จึงไม่ได้เขียนสิ่งใดลงในสิ่งที่อยู่ที่นั่นตอนนี้ ออกจาก Quillon แล้วเปิดใหม่เพื่อทำงานต่อ</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon หยุดบันทึกการเปลี่ยนแปลงแล้ว: %1</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>ไม่สามารถเขียนลงในโฟลเดอร์ข้อมูลของ Quillon ได้ การเปลี่ยนแปลงจึงจะไม่ถูกเก็บไว้: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Quillon อีกตัวกำลังใช้ข้อมูลนี้และไม่ตอบสนอง ตัวนี้จึงไม่ได้เริ่มทำงาน: %1

ปิดอีกตัวหนึ่ง หรือรอจนกว่าจะเริ่มทำงานเสร็จ แล้วลองอีกครั้ง</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>ไฟล์ฐานข้อมูลว่างเปล่า จึงไม่พบโปรเจกต์ก่อนหน้า Quillon เริ่มทำงานเหมือนการเริ่มครั้งแรก: %1

หากคุณมีข้อมูลสำรองของไฟล์ ให้ปิด Quillon แล้วนำไฟล์สำรองกลับมาวาง</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>ไฟล์สื่อ “%1” เปลี่ยนไปตั้งแต่สร้างโปรเจกต์: ตอนนี้ยาว %2 เดิมยาว %3 แถวที่จบหลัง %2 ถูกทำเครื่องหมายไว้</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>ไฟล์สื่อ “%1” ไม่ใช่ไฟล์ที่ใช้สร้างโปรเจกต์: ตอนนี้ขนาด %2 เดิม %3 และอ่านความยาวไม่ได้</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>แถวนี้จบหลังจากสื่อจบแล้ว ซึ่งตอนนี้ยาว %1</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>การอ่านไฟล์นี้ถูกตัดกลางคันเมื่อโปรแกรมปิดลง กด “อ่านไฟล์อีกครั้ง” เพื่ออ่านตั้งแต่ต้น</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>โปรเจกต์นี้รออยู่ในคิวเมื่อโปรแกรมปิดลง เริ่มเพื่อเรียกใช้</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>อ่านไฟล์อีกครั้ง</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>พวงกุญแจไม่ได้เก็บคีย์ไว้: จะใช้ได้จนกว่าจะปิด Quillon และจะถามอีกครั้งเมื่อเริ่มครั้งถัดไป</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>พวงกุญแจไม่ได้เก็บรหัสผ่านไว้: จะใช้ได้จนกว่าจะปิด Quillon และจะถามอีกครั้งเมื่อเริ่มครั้งถัดไป</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>บริการแบบเรียลไทม์ได้ยินเสียงของแอปและหน้าจอ ไม่ใช่ไมโครโฟน: เลือกแอปหรือหน้าจอเป็นแหล่งที่มา หรือเลือกเอนจินอื่นสำหรับไมโครโฟน</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>การบันทึกหยุดลง: บริการแบบเรียลไทม์ตัดการเชื่อมต่อสองครั้งติดกัน เริ่มใหม่อีกครั้งเมื่อบริการตอบสนอง</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>เปิดไฟล์ฐานข้อมูลไม่ได้ และคงไว้ตามเดิม: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>กำลังรอ</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>กำลังทำงาน</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>แยกเสียงไม่สำเร็จ</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>กำลังดำเนินการ</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;ไม่มี&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>เครื่องเล่นใช้การตั้งค่าไม่ได้: %1 (รหัส %2, ตัวเลือก &quot;%3&quot;)</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>ไม่สามารถให้จอแสดงผลทำงานต่อขณะเล่นวิดีโอ (รหัส %1)</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>ช่วงเวลาสั้นเกินไปที่จะให้แต่ละส่วนได้อย่างน้อย 1 มิลลิวินาที ไม่มีการเปลี่ยนแปลงใด ๆ</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>ความช่วยเหลือ</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>ย้ายไปหน้าต่างใหม่</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>ปิดแท็บอื่น</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>ปิดแท็บทั้งหมด</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>ย้ายไปหน้าต่างหลัก</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>ตัวแก้ไขของโปรเจกต์นี้จะเปิดที่นี่</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>มีอัปเดต</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>เปิดหน้าดาวน์โหลด</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>คุณใช้เวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>แชร์ทางอีเมล</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>ความคิดเห็น</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>อนุญาตการวิเคราะห์การใช้งาน</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>อนุญาตการรายงานข้อผิดพลาด</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>เก็บบันทึกในเครื่อง</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>เวลาสิ้นสุดอยู่ก่อนเวลาเริ่ม</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>พิมพ์ช่วงในรูปแบบ &quot;00:00:01,500 - 00:00:03,000&quot;</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>ยังเพิ่มที่อยู่เว็บไม่ได้: การดาวน์โหลดสื่อจากเว็บยังอยู่ระหว่างพัฒนา กรุณาดาวน์โหลดไฟล์เอง แล้วเพิ่มที่นี่</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>การตรวจหาอัปเดตต้องใช้ที่อยู่ฟีดอัปเดต แต่ยังไม่ได้ตั้งไว้</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>ความคิดเห็นของคุณถูกเก็บไว้ในคอมพิวเตอร์เครื่องนี้ ในไฟล์ด้านล่าง ไม่มีการส่งไปที่ใดและจะไม่มีใครตอบกลับ หากต้องการให้มีคนอ่าน ให้แนบไฟล์นี้ไปกับรายงานของคุณเอง</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>บันทึกความคิดเห็น</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>กำลังบันทึก...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>บันทึกไว้ในคอมพิวเตอร์เครื่องนี้แล้ว</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>ผลการแยกผู้พูดไม่ได้กำหนดผู้พูดให้แถวใดเลย รายการผู้พูดไม่เปลี่ยนแปลง</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>ที่อยู่ฟีดอัปเดต</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>ฟีดอัปเดตต้องใช้ที่อยู่ https://</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>ตรวจหาอัปเดตไม่สำเร็จ</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>เปิดได้เฉพาะที่อยู่ https และที่อยู่อีเมล</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>พอร์ต SMTP ต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>พวงกุญแจไม่ได้เก็บรหัสผ่านไว้</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>ตรวจหาอัปเดตอัตโนมัติ</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>ตรวจหาอัปเดตที่มีทุกครั้งที่เปิดแอป</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>ดึงข้อมูลดีบักของ yt-dlp</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>ตรวจสอบสภาพแวดล้อม</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>สำหรับวิดีโอส่วนใหญ่ เวอร์ชันเต็มต้องใช้ FFmpeg เพื่อรวมภาพและเสียง ติดตั้งแพ็กเกจ ffmpeg ด้วยตัวจัดการแพ็กเกจของระบบ</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>คัดลอกคำสั่งติดตั้ง</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>ไฟล์ไบนารี ffmpeg, ffprobe และ deno ต้องอยู่ในโฟลเดอร์เดียวกัน: yt-dlp จะได้รับโฟลเดอร์นั้น deno เป็นตัวเลือกเสริม</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>แนะนำให้ตั้งคุกกี้ด้วยไฟล์คุกกี้ เพราะการอ่านคุกกี้ของเบราว์เซอร์อาจล้มเหลวขณะเบราว์เซอร์ทำงาน และอาจขอรหัสผ่านพวงกุญแจ</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube หมุนเวียนคุกกี้บัญชีในแท็บเบราว์เซอร์ที่เปิดอยู่บ่อยครั้ง: ส่งออกคุกกี้จากหน้าต่างส่วนตัว แล้วปิดหน้าต่างนั้น</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>ไม่ได้ติดตั้ง yt-dlp</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>ติดตั้งด้วยตัวจัดการแพ็กเกจ หรือตั้งพาธ yt-dlp ของคุณเองในโหมดกำหนดเอง (เช่น sudo apt install yt-dlp)</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>รัน yt-dlp ไม่ได้: ไฟล์ไม่สามารถเรียกใช้ได้</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp ไม่ตอบกลับภายในเวลา</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>ดาวน์โหลดได้เฉพาะที่อยู่ http และ https</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>กรุณาระบุ URL ของวิดีโอที่ต้องการดาวน์โหลด</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>งานดาวน์โหลดเริ่มไปแล้ว</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>ไม่ได้ติดตั้ง FFmpeg การติดตั้งจะเปิดใช้รูปแบบขั้นสูง เช่น รวมภาพกับเสียงและแปลงเป็น MP4</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>แสดงข้อมูลดีบักการสื่อสาร HTTP เพื่อตรวจว่าส่งคุกกี้หรือไม่เป็นหลัก ค่าคุกกี้และการยืนยันตัวตนจะถูกซ่อน</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>แปลงเป็น MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>รูปแบบที่มี</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>ใช้ไม่ได้บนระบบนี้</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>การแปลบนอุปกรณ์ใช้ไม่ได้บนคอมพิวเตอร์เครื่องนี้ กรุณาเลือกเอนจินแปลอื่นสำหรับโปรเจกต์นี้</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>เดสก์ท็อปจะถามเมื่อเริ่มบันทึก</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>การถอดเสียงสดของแอปพลิเคชันอื่นจะบันทึกหน้าจอและเสียงของแอปนั้น บน X11 บันทึกหน้าจอได้โดยไม่ต้องถาม บน Wayland เดสก์ท็อปจะขอความยินยอมทุกครั้งที่เริ่มบันทึก</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>การถอดเสียงสดยังบันทึกเฉพาะเสียงของแอปพลิเคชันอื่นโดยไม่บันทึกหน้าจอได้ ตรวจหาจะตรวจว่าเซิร์ฟเวอร์เสียงส่งเสียงมาให้หรือไม่</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>เปิดด้วยแอปพลิเคชันเริ่มต้น</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>แสดงเฉพาะ %1 แรกของไฟล์</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>ข้ามคำบรรยายหนึ่งรายการเพราะอ่านบรรทัดเวลาไม่ได้ (บรรทัด %1) คำบรรยายอื่นนำเข้าแล้ว</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>ละการตั้งค่าคำบรรยาย (ตำแหน่ง ขนาด การจัดแนว) เพราะแถวไม่เก็บไว้: %1 (บรรทัด %2) ข้อความและเวลาของคำบรรยายนำเข้าแล้ว</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>ข้ามคำบรรยายเพราะอ่านบรรทัดเวลาไม่ได้: %1 (บรรทัด %2) คำบรรยายอื่นนำเข้าแล้ว</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>ตัวรู้จำของระบบ (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>โมเดลตัวรู้จำของระบบ</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>ไม่ได้ติดตั้งโมเดลตัวรู้จำของระบบสำหรับ %1 ติดตั้งแพ็กเกจ Debian %2 เพื่อเพิ่ม</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>ตัวรู้จำของระบบไม่มีโมเดลสำหรับ %1 ใช้ได้เฉพาะภาษาที่ติดตั้งโมเดลไว้</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>ไม่ต้องใช้เครือข่าย: ติดตั้งตัวรู้จำของระบบ (pocketsphinx) และโมเดลภาษาอังกฤษแล้ว</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>ใช้ตัวรู้จำของระบบ</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>หากต้องการเพิ่มไฟล์โมเดล whisper.cpp (.bin) ที่มีอยู่แล้ว: การตั้งค่า › โมเดล › WhisperCPP › ในเครื่อง › เพิ่ม (.bin)</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>จุดตัด</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>อ่านไฟล์ที่เสร็จแล้วไม่ได้ (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>ไฟล์ที่เสร็จแล้วยาว %1 แทนที่จะเป็น %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>บันทึกการส่งออกทับสื่อต้นทาง (&quot;%1&quot;) ไม่ได้ กรุณาเลือกชื่ออื่น</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>เดสก์ท็อปนี้ไม่มีเมนูแชร์ข้อความ: คัดลอกแถว (Ctrl+C) แล้ววางในที่ที่ต้องการ</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>ถอดเสียงสดด้วย %1 ไม่ได้บนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>โหลดโมเดลสดไม่สำเร็จ: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>ไฟล์โมเดล %1 ใน %2 หายไปหรือเสียหาย</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>เริ่มบันทึกไม่สำเร็จ: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>การบันทึกหยุดแล้ว: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>ไม่มีเซิร์ฟเวอร์เสียงใดตอบสนอง: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>เซิร์ฟเวอร์เสียงหยุดตอบสนอง</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>อุปกรณ์อินพุต %1 ไม่ได้เชื่อมต่ออยู่</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>อุปกรณ์อินพุต %1 ใช้งานไม่ได้อีกต่อไป</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>ไม่สามารถเขียนไฟล์บันทึกเสียงได้: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>ดิสก์เต็ม การบันทึกจึงหยุดลง สิ่งที่บันทึกไว้จนถึงตอนนั้นถูกเก็บไว้ใน %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>การบันทึกถูกตัดขาดเมื่อโปรแกรมปิดครั้งล่าสุด สิ่งที่บันทึกไว้ได้รับการกู้คืนและเก็บไว้แล้ว: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>บริการแบบเรียลไทม์ไม่พร้อมทันเวลา จึงหยุดการบันทึกเสียงแล้ว</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>บริการแบบเรียลไทม์ปิดการเชื่อมต่อแล้ว</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>แถวถูกเปลี่ยนนอกตัวแก้ไข ประวัติการเลิกทำจึงเริ่มใหม่จากตรงนี้</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>คำบรรยายแต่ละรายการไปยังแถวที่มีเวลาเริ่มและเวลาสิ้นสุดเดียวกัน:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>คำบรรยายแต่ละรายการไปยังแถวตามหมายเลขของมัน โดยนับจากบนสุดของตาราง:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>แถว %1 (%2): &quot;%3&quot; เปลี่ยนเป็น &quot;%4&quot;</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>คำบรรยาย %1 (%2) ไม่มีเวลาตรงกับแถวใดและถูกข้ามไป</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>คำบรรยาย %1 (%2) ไม่มีแถวตามหมายเลขของมันและถูกข้ามไป</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… และอีก %1 รายการ</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>ยังไม่มีสิ่งใดให้เลิกทำ</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>ไม่สามารถส่งพรอมต์ระบบให้บริการแบบเรียลไทม์ได้ จึงหยุดการบันทึกเสียงแล้ว: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 ไม่ได้เล่นเสียงอยู่ จึงบันทึกเสียงของทุกโปรแกรม</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>โปรแกรม %1 ไม่ได้ทำงานอยู่</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>โปรแกรม %1 ปิดไปแล้ว</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>ส่งอีเมลแจ้งเตือนคำสำคัญไม่สำเร็จ: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>ที่อยู่อีเมลนี้ใช้ไม่ได้: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>หน้าต่างที่กำลังบันทึกถูกปิดแล้ว</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>หน้าต่างที่กำลังบันทึกเปลี่ยนขนาด</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>การแชร์หน้าจอสิ้นสุดลงแล้ว: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>หน้าจอที่แชร์ไม่ส่งภาพมา</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>การแชร์หน้าจอถูกปฏิเสธ</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>ไม่ได้รับอนุญาตให้แชร์หน้าจอ: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>ไม่มีบริการแชร์หน้าจอตอบสนองบนเดสก์ท็อปนี้</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>บริการแชร์หน้าจอไม่ตอบสนองภายในเวลาที่กำหนด</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>บริการแชร์หน้าจอไม่ได้ให้หน้าจอใดเลย</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>เลือกใหม่</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>แชร์ล่าสุด: ทั้งหน้าจอ</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>แชร์ล่าสุด: หน้าต่าง</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>เดสก์ท็อปจะถามว่าจะแชร์อะไรเมื่อเริ่มต้น</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>จอแสดงผลที่กำลังบันทึกไม่ได้เชื่อมต่ออยู่แล้ว</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>หน้าต่างที่จะบันทึกไม่มีขนาด</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>หน้าต่างที่จะบันทึกอยู่นอกหน้าจอ</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>ไม่สามารถบันทึกหน้าจอได้: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>ไม่สามารถมิกซ์แทร็กเสียงได้ การบันทึกจึงเก็บแทร็กแยกกันไว้: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>กรุณาป้อนคีย์ของบริการแบบเรียลไทม์</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>บริการแบบเรียลไทม์ไม่พร้อมทันเวลา</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>เอนจินแปลนี้ทำงานที่นี่ไม่ได้ กรุณาเลือกเอนจินแปลอื่นสำหรับโปรเจกต์นี้</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>เซิร์ฟเวอร์เสียงส่งเสียงของแอปพลิเคชันอื่นมาให้ การถอดเสียงสดจึงบันทึกได้</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>อ่านเป็น %1: ไฟล์ไม่ได้ระบุการเข้ารหัส</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>ไม่มีชุดอักขระใดอ่านได้ทุกไบต์ของไฟล์นี้ จึงไม่ทราบข้อความในไฟล์</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>อักขระบางตัวไม่มีใน %1 จึงบันทึกไฟล์เป็น UTF-8</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>ไม่มีรูปแบบคำบรรยายสำหรับนามสกุลไฟล์ &quot;%1&quot;</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>หมายเลขคำบรรยายในบรรทัด %1 ไม่ใช่จำนวนเต็ม</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>อ่านบรรทัดเวลาในบรรทัด %1 ไม่ได้</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>อ่านบรรทัดเวลาที่ท้ายไฟล์ไม่ได้</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>คำบรรยายในบรรทัด %1 จบก่อนเริ่ม</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>คำบรรยายที่ท้ายไฟล์จบก่อนเริ่ม</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>คำบรรยายในบรรทัด %1 ไม่มีเวลาหรือข้อความ</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>คำบรรยายที่ท้ายไฟล์ไม่มีเวลาหรือข้อความ</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>คำบรรยายลำดับที่ %1 ไม่มีข้อความ</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>ไม่ใช่ไฟล์คำบรรยายรูปแบบนี้</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>ไฟล์ .sub นี้มีภาพคำบรรยาย (VobSub) ไม่ใช่ข้อความ อ่านได้เฉพาะคำบรรยายแบบข้อความ</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>ไฟล์คำบรรยายจบกลางคำบรรยาย</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>ข้อความไม่ถูกต้องในการเข้ารหัสข้อความที่เลือก</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>รูปแบบคำบรรยายนี้ไม่มีรูปแบบข้อความ</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>รูปแบบคำบรรยายนี้อ่านได้อย่างเดียว</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>แม่แบบ SRT</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>ข้อความพร้อมผู้พูด</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>ขนาดเดิม</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>การถอดเสียงสดด้วย %1 ยังไม่มีโมเดล เลือกโมเดลที่ “%2” ในส่วน “%3” ของตัวเลือกแบบสด</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>การถอดเสียงสดด้วย %1 ยังไม่มีภาษา เลือกภาษาที่ “%2” ในส่วน “%3” ของตัวเลือกแบบสด</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>พวงกุญแจไม่ตอบสนอง: ตอนนี้ไม่สามารถอ่านหรือบันทึกคีย์ที่บันทึกไว้ (ของบริการแปล ถอดเสียง อีเมล และ LLM) ได้ หากพวงกุญแจขอรหัสผ่าน ให้ป้อนรหัสผ่าน มิฉะนั้นให้เริ่มพวงกุญแจใหม่หรือเข้าสู่ระบบอีกครั้ง ระบบจะถามอีกครั้งในอีกไม่กี่วินาที</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>บริการแบบเรียลไทม์ปฏิเสธคีย์ (%1) ตรวจสอบคีย์ในการตั้งค่าเรียลไทม์</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>บริการแบบเรียลไทม์ปิดการเชื่อมต่อแล้ว: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>บริการแบบเรียลไทม์ปฏิเสธการเชื่อมต่อ (%1)</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>บริการแบบเรียลไทม์ปิดการเชื่อมต่อก่อนที่จะเปิด ตรวจสอบคีย์และที่อยู่ในการตั้งค่าเรียลไทม์</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>การเชื่อมต่อกับบริการแบบเรียลไทม์ล้มเหลว: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>บริการแบบเรียลไทม์ส่งข้อความที่ไม่ใช่ข้อความตัวอักษร</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>การเชื่อมต่อกับบริการแบบเรียลไทม์ขาดหาย</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>บริการแบบเรียลไทม์ส่งข้อความที่อ่านไม่ได้: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>การเชื่อมต่อกับบริการแบบเรียลไทม์สิ้นสุดแล้ว</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>เขียนเหตุการณ์ไม่ได้: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>การเชื่อมต่อกับบริการแบบเรียลไทม์ไม่ได้เปิดอยู่</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>ไม่แสดงหน้าต่างที่สูง 200 พิกเซลหรือน้อยกว่า (%1)</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>บันทึกหน้าต่างของ %1 ไม่ได้: หน้าต่างที่สูง 200 พิกเซลหรือน้อยกว่าจะถูกข้าม ขยายหน้าต่างให้สูงขึ้น หรือบันทึกหน้าจอแทน</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>โปรแกรม %1 ไม่มีหน้าต่างให้บันทึก เปิดหน้าต่าง หรือบันทึกหน้าจอแทน</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>การส่งออกอัตโนมัติของ “%1” ไม่ได้ทำงาน: เลือกโฟลเดอร์ส่งออกในการตั้งค่าอัตโนมัติ</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>การส่งออกอัตโนมัติของ “%1” ไม่ได้ทำงาน: ไม่สามารถเข้าถึงโฟลเดอร์ส่งออก %2 ได้</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>การส่งออกอัตโนมัติของ “%1” ไม่ได้ทำงาน: เลือกสิ่งที่จะส่งออกในการตั้งค่าอัตโนมัติ</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>บิลด์</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>หวังว่าจะช่วยเพิ่มประสิทธิภาพการทำงานของคุณ</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>ตัดคำฟุ่มเฟือย</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>รวมแถวเป็นประโยค</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>ชื่อผู้พูดเป็นตัวพิมพ์ใหญ่</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>คอลัมน์</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>แถวที่ยังไม่แปล</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>แปลทุกแถว</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>ฉากก่อนหน้า</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>ฉากถัดไป</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>แสดงคำแปล</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>การตั้งค่ารูปคลื่น</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>ตัวอย่างทางซ้ายของตาราง</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>ตัวอย่างทางขวาของตาราง</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>ไดรฟ์</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>ลิงก์สัญลักษณ์</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>มองหาใน:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>ไฟล์ชนิด:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>ไปข้างหน้า</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>โฟลเดอร์แม่</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>สร้างโฟลเดอร์ใหม่</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>มุมมองรายการ</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>มุมมองรายละเอียด</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>วันที่แก้ไข</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>คอมพิวเตอร์</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>เลือก</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>โฟลเดอร์:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>ตำแหน่งล่าสุด</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>แสดงไฟล์ที่ซ่อน</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>ละทิ้ง</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>แต่ละชิ้นส่วนมีเฟรมของช่วงนั้นครบตรงทุกเฟรม: เข้ารหัสเฉพาะเฟรมตั้งแต่จุดตัดถึงคีย์เฟรมถัดไปและบางเฟรมก่อนท้าย ส่วนที่เหลือคัดลอกตามเดิม (สื่อที่คัดลอกแบบนี้ไม่ได้จะเข้ารหัสทั้งหมด)</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>ภาพถูกเข้ารหัสเป็น %1: ไม่ได้ติดตั้งตัวเข้ารหัสสำหรับภาพของต้นฉบับ</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>ขณะนี้ไฟล์มีขนาด %1</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>ขณะนี้ไฟล์ยาว %1 ขนาด %2</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>ไฟล์เปลี่ยนไปหลังจากสร้างโปรเจกต์นี้: โปรเจกต์มีเนื้อหาที่ไฟล์เคยมีก่อนหน้านี้ เพิ่มไฟล์อีกครั้งเพื่อสร้างโปรเจกต์จากไฟล์ในสภาพปัจจุบัน</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>ไฟล์สั้นลงหลังจากสร้างโปรเจกต์นี้: โปรเจกต์มีเนื้อหาที่ไฟล์เคยมีก่อนหน้านี้ เพิ่มไฟล์อีกครั้งเพื่อสร้างโปรเจกต์จากไฟล์ในสภาพปัจจุบัน</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon กำลังปิดตัวลง จึงไม่ได้เปิดสิ่งใด โปรดเริ่มอีกครั้งเมื่อปิดเสร็จแล้ว</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>พวงกุญแจไม่ได้เก็บคีย์ไว้ จึงไม่มีการบันทึกคีย์</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>นี่คือไฟล์ที่ใช้สร้างโปรเจกต์ &quot;%1&quot;</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>มี &quot;%1&quot; อยู่แล้ว ต้องการแทนที่หรือไม่</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>มีไฟล์เหล่านี้อยู่แล้ว:
%1
ต้องการแทนที่หรือไม่</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (อ่านไฟล์นี้ไม่ได้)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>อ่านเป็น %1 แก้ไขแล้ว</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>อ่านอีกครั้ง</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>แถวของ %1 ถูกแก้ไขหลังจากอ่านไฟล์แล้ว การอ่านอีกครั้งเป็น %2 จะสร้างแถวใหม่ ส่วนแถวที่แก้ไขจะยังอยู่ในเวอร์ชัน &quot;%3&quot;</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>ไม่สามารถอ่าน %1 เป็น %2 ได้: บางไบต์ไม่ใช่ข้อความในการเข้ารหัสนั้น</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>อ่านเป็น %1 ตามที่เลือก</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>อ่านเป็น %1: ไฟล์ไม่ได้ระบุการเข้ารหัส &quot;เปิดอีกครั้งด้วยการเข้ารหัส&quot; ในเมนูของโปรเจกต์จะอ่านด้วยการเข้ารหัสอื่น</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>เปิดอีกครั้งด้วยการเข้ารหัส…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>ไม่มีสิ่งใดถูกแทนที่: ไม่มีแถวที่แสดงอยู่แถวใดมี &quot;%1&quot;</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>ไฟล์ว่างเปล่า: ไม่มีคำบรรยาย</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>อ่านคำบรรยายจากไฟล์ไม่ได้: ไม่มีคำบรรยายที่มีเวลากำกับ</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>ไม่ได้เพิ่ม เนื่องจากโปรเจกต์สร้างได้จากไฟล์เสียงและวิดีโอ และไฟล์คำบรรยาย SRT และ FCPXML เท่านั้น:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>เขียนลงในโฟลเดอร์ &quot;%1&quot; ไม่ได้ (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>สร้างคลิปไม่สำเร็จ</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>เครื่องเล่นแสดงคำบรรยายไม่ได้: เขียนไฟล์คำบรรยายไม่สำเร็จ %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>การทำงานครั้งล่าสุดถูกตัดขาดเมื่อโปรแกรมปิด กดเริ่มเพื่อทำงานอีกครั้ง</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>การทำงานครั้งล่าสุดถูกขัดจังหวะเมื่อโปรแกรมปิดลง แถวที่บันทึกไว้แล้วยังคงอยู่ เริ่มอีกครั้งเพื่อทำต่อจากจุดที่หยุดไว้</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>สร้างสแนปช็อตไม่สำเร็จ: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>การเปลี่ยนแปลงของคุณไม่ได้บันทึก: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>ไฟล์นี้ถูกเพิ่มเป็นโปรเจกต์และกำลังรออยู่: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>ไฟล์เหล่านี้ถูกเพิ่มเป็นโปรเจกต์แล้วและกำลังรอสิ่งนี้: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>ไม่สามารถบันทึกไฟล์ทับสื่อของโปรเจกต์ &quot;%2&quot; (&quot;%1&quot;) ได้ โปรดเลือกชื่ออื่น</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>เซิร์ฟเวอร์ของที่อยู่นี้ปฏิเสธการเชื่อมต่อ</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>ไม่รู้จักชื่อเซิร์ฟเวอร์ของที่อยู่นี้ โปรดตรวจสอบที่อยู่และเครือข่าย</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>เซิร์ฟเวอร์ไม่ตอบกลับภายในเวลาที่กำหนด</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>ไม่มีหน้าของที่อยู่นี้ (HTTP 404)</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>เซิร์ฟเวอร์ไม่อนุญาตให้อ่านหน้านี้</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>ตัวดาวน์โหลดไม่พบสื่อที่ที่อยู่นี้</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>ตัวดาวน์โหลดไม่สามารถดึงสื่อจากที่อยู่นี้ได้ คำตอบของมันอยู่ในบันทึกการดาวน์โหลด</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>ตัวดาวน์โหลดจบการทำงานโดยไม่มีไฟล์ที่ระบุไว้: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>การเข้าถึงอาร์เรย์และสตริง (first, last, count, ตามดัชนี)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>ใช้อักขระควบคุม &apos;+&apos; เพื่อคงช่องว่างด้านหน้าไว้</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>ใช้อักขระควบคุม &apos;-&apos; เพื่อตัดช่องว่างด้านหลังออก</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>นิพจน์ where กรององค์ประกอบที่นิพจน์ได้ค่าเท็จออกไป</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>บล็อก for กำหนดตัวแปรบางตัวที่ใช้ได้ภายในลูป</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>เป็นจริงเมื่อเป็นรอบแรกของลูป</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>เป็นจริงเมื่อเป็นรอบสุดท้ายของลูป</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>รอบปัจจุบันของลูป (นับจาก 1)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>รอบปัจจุบันของลูป (นับจาก 0)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>จำนวนรอบทั้งหมดของลูป</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if หรือ ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>สำหรับความคิดเห็นที่ไม่รวมในผลลัพธ์ของเทมเพลต</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>ต้องสร้างภาพย่อในตัวแก้ไขคำบรรยายก่อน</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>เทมเพลต %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>ปานกลาง</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>รูปแบบ SRT</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n โปรเจกต์</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>เปิดตัวแก้ไข %n รายการหรือไม่?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n แถว</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n ชิ้นส่วน</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n รายการ</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n โมเดล</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>เลื่อนไปยังแถวสุดท้าย</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>ลดลง</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>เพิ่มขึ้น</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>แสดงหรือซ่อนปุ่มควบคุมการเล่น</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>ปฏิเสธการดาวน์โหลดจาก %1: อนุญาตเฉพาะที่อยู่ https เท่านั้น</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>เขียนไฟล์โมเดลไม่ได้: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>ไฟล์ที่ดาวน์โหลดมีขนาดเล็กเกินไป (%1 ไบต์) ที่จะเป็นโมเดล</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>อ่านไฟล์โมเดลไม่ได้: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>ไฟล์ที่ดาวน์โหลดเสียหาย: ค่าตรวจสอบไม่ตรงกับที่เผยแพร่ ไม่มีสิ่งใดถูกแทนที่</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>ไฟล์ที่ดาวน์โหลดไม่ใช่โมเดลที่ใช้งานได้: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>ย้ายไฟล์โมเดลเข้าที่ไม่ได้: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>การดาวน์โหลดโมเดลขาดตอน</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>เซิร์ฟเวอร์โมเดลตอบ %1 สำหรับ %2</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>เซิร์ฟเวอร์โมเดลส่งการดาวน์โหลดต่อไปยังที่อยู่อื่น (%1) ซึ่งไม่อนุญาต</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>ดาวน์โหลดโมเดลไม่ครบ: ได้รับ %1 จาก %2 ไบต์</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>ไม่อนุญาตชื่อไฟล์ของโมเดล “%1”</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>ไม่ทราบค่าตรวจสอบของ %1 จึงดาวน์โหลดอย่างปลอดภัยไม่ได้</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>ไม่พบไฟล์โมเดล</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>ไม่ใช่ไฟล์โมเดล (เป็นโฟลเดอร์หรือไฟล์พิเศษ)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>ไฟล์โมเดลว่างเปล่า (0 ไบต์)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>อ่านไฟล์โมเดลไม่ได้ (ไม่มีสิทธิ์)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>ไม่ใช่ไฟล์โมเดล GGUF</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>คำขอไม่ได้รับข้อมูลเป็นเวลา %1 วินาทีจึงถูกยุติ</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>บทบาท &quot;%1&quot; ไม่ได้รับคำตอบ %2 จาก %n คำขอ: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>บริการตอบกลับด้วยข้อความว่าง</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>คำตอบของบริการยาว %1 อักขระ สำหรับข้อความ %2 อักขระ</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>โน้ตจะยาว %1 ตัวอักษร เกิน %2 ตัวอักษรที่โน้ตหนึ่งรับได้ จึงคงโน้ตไว้ตามเดิม</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>คำตอบของการทดสอบไม่ใช่คำแปล: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>วิดีโอนี้ต้องเข้ารหัสใหม่ทั้งหมด (%1): คาดว่าใช้เวลา %2</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>วิดีโอ %1</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>กลุ่มภาพแบบเปิด (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>ภาพที่หมุนไว้</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>ภาพแบบอินเทอร์เลซ</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>รูปแบบภาพที่ไม่ค่อยพบ</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>โปรไฟล์ที่ไม่ค่อยพบ</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>คอนเทนเนอร์ %1</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>ส่งออกเป็นไฟล์ชนิดอื่น</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>ภาพไม่ใช่สตรีมแรก</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>ประมาณ %n นาที</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>ประมาณ %n วินาที</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>ดึงรายการโมเดลออนไลน์ไม่ได้: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>อ่านรายการโมเดลออนไลน์ไม่ได้</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>บริการ Deepgram ตอบกลับ HTTP %1</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>ไม่ได้เขียนคำตอบ: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>การถอดเสียงของ &quot;%1&quot; หยุดลง: %2 แถวที่เขียนไว้แล้วยังคงอยู่ และสามารถเริ่มใหม่ได้</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>กำลังลบโปรเจกต์…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>กำลังรีเซ็ตโปรเจกต์…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>ไม่ใช่ฐานข้อมูลที่ Quillon รุ่นนี้อ่านได้</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>กำลังย้ายโปรเจกต์…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>กำลังเพิ่มโปรเจกต์เข้าคิว…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>กำลังเพิ่มโปรเจกต์…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>โฟลเดอร์ &quot;%1&quot; เป็นแบบอ่านอย่างเดียว: เขียนสิ่งใดลงไปไม่ได้</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon ไม่มีสิทธิ์เขียนลงในโฟลเดอร์ &quot;%1&quot;</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>&quot;%1&quot; เป็นไฟล์ ไม่ใช่โฟลเดอร์</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>สร้างโฟลเดอร์ &quot;%1&quot; ไม่ได้</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>เลือกโฟลเดอร์ที่ QuickCut เขียนได้</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>พรีเซ็ต &quot;%1&quot; ระบุเอนจินที่เวอร์ชันนี้ไม่รู้จัก จึงถูกข้ามไป</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>พรีเซ็ต &quot;%1&quot; มีการตั้งค่าที่เวอร์ชันนี้ไม่รู้จัก จึงถูกข้ามไป</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>โปรเจกต์ &quot;%1&quot; ระบุเอนจินที่เวอร์ชันนี้ไม่รู้จัก จึงถูกข้ามไป</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>โปรเจกต์ &quot;%1&quot; มีค่าที่เวอร์ชันนี้ไม่รู้จัก จึงถูกข้ามไป</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>กำลังรอ ยังไม่ได้เพิ่ม (%1): %2 จะเพิ่มทันทีเมื่อบันทึกการเปลี่ยนแปลงได้อีกครั้ง</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>แถวหนึ่งของโปรเจกต์ &quot;%1&quot; มีค่าที่เวอร์ชันนี้ไม่รู้จัก จึงถูกตัดออกจากตัวแก้ไข</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>ช่วงที่ %1, %2 ถึง %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>สร้างวิดีโอที่รวมแล้ว “%1” ไม่สำเร็จ</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>สร้างเสียงที่รวมแล้ว “%1” ไม่สำเร็จ</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>ช่วงเหล่านี้ถูกเข้ารหัสใหม่ด้วยคุณภาพต่ำกว่าการคัดลอกต้นฉบับ เพราะการตัดที่คีย์เฟรมล้มเหลว:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>ต้องเข้ารหัสวิดีโอนี้ใหม่ทั้งหมด (%1): เหลืออีก %2</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>ต้องเข้ารหัสวิดีโอนี้ใหม่ทั้งหมด (%1): เหลืออีก %2 ช้ากว่าที่คาดไว้ตอนแรก (%3)</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>ต้องเข้ารหัสวิดีโอนี้ใหม่ทั้งหมด (%1): เหลืออีก %2 เร็วกว่าที่คาดไว้ตอนแรก (%3)</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>ตัวอย่าง:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>หรือ</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>ชื่อผู้พูด</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>แขกรับเชิญ</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>นี่คือผู้พูดคนแรก</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation แปล (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>เซกเมนต์ (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>ข้อความถอดเสียง (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown + ภาพย่อ</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML + ภาพย่อ</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>ตัวกรองผู้พูด</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>รายการโปรเจกต์ (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>รายการโปรเจกต์ (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>อ่านก่อน</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>ได้
 ได้--&gt; ไม่ได้</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>เลือกเทมเพลตก่อน: รูปแบบการส่งออกคือ “เทมเพลต” แต่ยังไม่ได้เลือกเทมเพลต</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>เทมเพลต “%1” เขียนแถวของโปรเจกต์เดียวและไม่วนผ่าน “projects” กลยุทธ์ “%2” จึงจะไม่เขียนโปรเจกต์ใดเลย เลือกเทมเพลตที่วนผ่าน “projects” (เช่น “Project Array Markdown”) หรือกลยุทธ์อื่น</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>เขียนแล้ว %n ไฟล์</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>ข้าม %n โปรเจกต์ที่ไม่มีข้อความถอด: %1</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>ไม่ได้ใส่ %n แถวที่ลบแล้วลงใน SRT</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>โฟลเดอร์ที่เฝ้าดู %n โฟลเดอร์</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>กลุ่มโปรเจกต์ %n กลุ่ม</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>ลบพรีเซ็ต “%1” แล้ว สิ่งที่เคยใช้พรีเซ็ตนี้จะใช้การตั้งค่าเริ่มต้นต่อจากนี้: %2</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>แถวนี้เริ่มก่อนที่แถวด้านบนจะจบ</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n แถวจะถูกเลื่อนไปก่อน 0:00 และถูกตัดที่ตรงนั้น</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n แถวจะไม่เหลือความยาว</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n แถวจะเริ่มก่อนที่แถวด้านบนจะจบ</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>ยังจะเลื่อนแถวหรือไม่ แถวเหล่านั้นจะถูกทำเครื่องหมายในตาราง</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>สื่อนี้ไม่มีเสียง จึงไม่มีรูปคลื่น</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>โปรเจกต์ “%1” ไม่มีสื่อสำหรับเล่นแถวนี้</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>ข้อความถอดเสียงของบริการยาว %1 อักขระ สำหรับเสียงพูด %2 วินาที</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>ผลลัพธ์สด %n รายการไม่ได้ถูกเขียน: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n โปรเจกต์ได้รับการตั้งค่าของ “%1”</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n โปรเจกต์ได้รับรูปแบบดาวน์โหลดที่มี “%1”</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n โปรเจกต์ไม่มีรูปแบบที่มี “%1” และคงไว้ตามเดิม: %2</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n โปรเจกต์ได้รับภาษาคำบรรยาย “%1”</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>จะดาวน์โหลด %n โปรเจกต์</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>ข้าม %n โปรเจกต์ที่ดาวน์โหลดแล้ว: %1</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>ตัวดาวน์โหลดปฏิเสธ %n โปรเจกต์: %1</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>นำ %n โปรเจกต์ออกจากคิวการทำงานแล้ว</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>ไม่ได้ตั้งคำสำคัญ จึงไม่มีโปรเจกต์ใดถูกเปลี่ยน</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>เสียงของสื่อนี้ยังไม่ได้ถอดรหัส จึงไม่มีรูปคลื่น เสียงจะถูกถอดรหัสเมื่อถอดความสื่อ</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>แถว %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>&quot;%1&quot; รับข้อความ ไม่ใช่ %2</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>&quot;%1&quot; รับเวลาเป็นมิลลิวินาที ตั้งแต่ 0 ขึ้นไป ไม่ใช่ %2</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>&quot;%1&quot; รับตัวเลข ไม่ใช่ %2</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>&quot;%1&quot; รับ true หรือ false ไม่ใช่ %2</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>&quot;%1&quot; รับรายการข้อความ ไม่ใช่ %2</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>แถวนี้จะจบ (%1) ก่อนที่จะเริ่ม (%2)</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>&quot;%1&quot; จะยาว %2 อักขระ ที่นี่หนึ่งแถวเก็บได้ไม่เกิน %3</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>ออบเจ็กต์</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>รายการ</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>แถว %n แถวคงเดิม: สคริปต์ให้ค่าที่แถวเก็บไม่ได้</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>ประโยคจาก processAllRows ไม่ได้ถูกเขียน แถว %n แถวของมันคงเดิม</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… ละบรรทัดบันทึกไว้อีก %n บรรทัด</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>กำลังรอคำตอบจากบริการ… %1 วินาที</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>แถวเป็นภาษา%1อยู่แล้ว: เลือกภาษาอื่นที่จะแปลเป็น</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… และอีก %n รายการ</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>โปรเจกต์ที่แปลแล้ว: %1 จาก %2</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>ที่ไม่ได้แปลและสาเหตุ:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>กำลังแปล %n โปรเจกต์…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>เขียนไฟล์ที่รวมแล้ว “%1” ลงในโฟลเดอร์ “%2” แล้ว</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>เขียน %n ชิ้นส่วนลงในโฟลเดอร์ “%1” แล้ว</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>ในโฟลเดอร์ยังมีไฟล์ที่ QuickCut เก็บไว้สำหรับสื่อนี้: %1</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>สีของ%1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>ไม่ได้เฝ้าดู</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>เปิดเพื่อเฝ้าดูโฟลเดอร์นี้</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>ไม่ได้วางข้อความ: ข้อความมี %1 อักขระ และตัวแก้ไขโค้ดรับได้ครั้งละไม่เกิน %2 อักขระ</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>รูปคลื่น</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>แถว %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>ย้ายจุดเริ่มของแถว %1</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>ย้ายจุดสิ้นสุดของแถว %1</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>ปิดสีแล้ว: ข้อความที่ใหญ่กว่า 1 MiB จะแสดงโดยไม่มีสีไวยากรณ์</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 &quot;%2&quot;: มีค่าที่เวอร์ชันนี้ไม่รู้จัก จึงถูกข้ามไป</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 ของโปรเจกต์ &quot;%2&quot;: มีค่าที่เวอร์ชันนี้ไม่รู้จัก จึงถูกข้ามไป</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>รายการในพจนานุกรม</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>การถอดความหนึ่งรอบ</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>ช่วงเสียง</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>รูปแบบสื่อ</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>ข้อความแชต</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>บทบาท</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>เทมเพลตการส่งออก</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>ช่องแชต</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>การเชื่อมต่อกับโมเดลภาษา</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>การค้นหาที่บันทึกไว้</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>ขั้นตอนการเลิกทำ</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>บท</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>ชุดข้อความ</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>โฟลเดอร์ที่เฝ้าดู</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>ไม่พบไฟล์: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>ไม่มีโฟลเดอร์แคช: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>ไม่ใช่โฟลเดอร์: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>โฟลเดอร์เซสชันอยู่นอกโฟลเดอร์แคช: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>ช่วงเวลาไม่ถูกต้อง: เวลาสิ้นสุดต้องอยู่หลังเวลาเริ่มต้น</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>ช่วงเวลาไม่ถูกต้อง: เวลาเริ่มต้นเท่ากับเวลาสิ้นสุด</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[ยกเลิกแล้ว]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>ไฟล์ไม่มีช่องสัญญาณเสียง</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก (ไม่มีรหัสส่งคืน)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>ข้อผิดพลาด ffmpeg ที่ไม่รู้จัก</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>ไม่พบแทร็กเสียง</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>ไม่สามารถสร้างบัฟเฟอร์เสียง</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>ดัชนีแทร็กอยู่นอกช่วง</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>การอ่านถูกยกเลิก</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>ไฟล์ไม่ตอบสนองภายใน %1 วินาที</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>โหลดไลบรารี FFmpeg ไม่ได้: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>ไม่ใช่ไฟล์ปกติ</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>เปิดสื่อไม่ได้: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>ถอดรหัสเสียงไม่ได้</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>แปลงเสียงไม่ได้</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>ไม่มีตัวถอดรหัสสำหรับเสียง</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>เปิดตัวถอดรหัสไม่ได้</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>อ่านสื่อไม่ได้</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>ส่วนหนึ่งไม่มีภาพ</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>สร้างไฟล์ไม่ได้</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>อธิบายภาพไม่ได้</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>สร้างตัวกรองของชุดพารามิเตอร์ไม่ได้</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>อธิบายเสียงไม่ได้</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>คัดลอกบทไม่ได้</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>เขียนไฟล์ไม่ได้</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>ส่งต่อชุดพารามิเตอร์ของภาพไม่ได้</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>อ่าน %1 ไม่ได้</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>ไม่พบคีย์เฟรมของส่วนหนึ่ง</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>หน่วยของส่วนต่าง ๆ ไม่ตรงกัน</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>เลื่อนตำแหน่งในต้นฉบับไม่ได้</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>อ่านเสียงไม่ได้</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>ไม่มีอะไรให้รวม</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>สร้างไฟล์เสียงไม่ได้</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>คัดลอกคำอธิบายของสตรีมไม่ได้</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>เขียนไฟล์เสียงไม่ได้</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>เริ่มไฟล์เสียงไม่ได้</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>อ่านต้นฉบับไม่ได้</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>เขียนเสียงไม่ได้</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>ทำไฟล์เสียงให้เสร็จไม่ได้</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>ไม่ได้ติดตั้ง %1</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>สร้างตัวเข้ารหัสไม่ได้</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>สร้างไฟล์ของส่วนขอบไม่ได้</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>ตัวเข้ารหัสปฏิเสธการตั้งค่าของส่วนขอบ</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>สร้างสตรีมของส่วนขอบไม่ได้</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>อธิบายสตรีมของส่วนขอบไม่ได้</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>เขียนไฟล์ของส่วนขอบไม่ได้</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>เริ่มไฟล์ของส่วนขอบไม่ได้</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>ตัวเข้ารหัสของส่วนขอบปฏิเสธเฟรมหนึ่ง</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>ตัวเข้ารหัสของส่วนขอบล้มเหลวที่ตอนท้าย</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>ตัวเข้ารหัสของส่วนขอบล้มเหลว</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>เขียนส่วนขอบไม่ได้</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>ทำไฟล์ของส่วนขอบให้เสร็จไม่ได้</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>ไม่มีตัวถอดรหัสสำหรับภาพของต้นฉบับ</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>สร้างตัวถอดรหัสไม่ได้</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>เลื่อนไปยังคีย์เฟรมไม่ได้</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>ถอดรหัสต้นฉบับไม่ได้</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>ไม่พบคีย์เฟรม</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>ส่วนที่เข้ารหัสแล้วไม่มีภาพ</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>รหัสสตรีม %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>โปรไฟล์ %1, ระดับ %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>ส่วนของตัวเข้ารหัสไม่ตรงกัน: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>ส่วนขอบของมันไม่ได้ถูกเข้ารหัส</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg ล้มเหลว</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>ค่าขีดแบ่งการตรวจจับฉากไม่ใช่ตัวเลขตั้งแต่ 0 ถึง 1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>ไม่มีสตรีม</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg ไม่ได้เริ่มทำงาน</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>สร้างโฟลเดอร์ %1 ไม่ได้</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>ชื่อไฟล์มีการขึ้นบรรทัดใหม่</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>เสียงพูดไม่มีอัตราสุ่มตัวอย่าง</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>สุ่มตัวอย่างเสียงพูดใหม่ไม่ได้</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>ไม่มีอะไรให้พูด: แถวที่เลือกไม่มีข้อความ</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>การสร้างเสียงพูดใช้ espeak-ng ซึ่งไม่พบข้อมูลเสียงในเครื่องนี้ โปรดติดตั้งแพ็กเกจ espeak-ng-data (ตัวอย่าง: sudo apt install espeak-ng-data)</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>ไม่มี: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>เขียนไม่ได้: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>ไม่ใช่ WAV แบบ PCM 16 บิต: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>อ่านไฟล์ระดับของรูปคลื่นไม่ได้: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>อ่านเสียงของรูปคลื่นไม่ได้: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>เสียงของรูปคลื่นไม่ใช่ไฟล์ WAV ที่อ่านได้: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>เสียงของรูปคลื่นถูกตัดสั้น: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>วิเคราะห์เสียงของรูปคลื่นไม่ได้</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>ไฟล์ถูกตัดหรือเสียหาย</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>วาดภาพรูปคลื่นไม่ได้</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>รูปคลื่นถูกยกเลิก</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>เริ่ม ffmpeg ไม่ได้: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg ถอดรหัสเสียงสำหรับรูปคลื่นไม่ได้ (รหัส %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>อ่านชื่อไฟล์ไม่ได้ (ไม่ใช่ UTF-8 ที่ถูกต้อง): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>ไม่มีสิทธิ์เปิดโฟลเดอร์ของ: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>ไม่ใช่ไฟล์ปกติ: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>เข้าถึงไฟล์ไม่ได้: %1 (ไม่มีสิทธิ์อ่าน)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>ไฟล์ว่างเปล่า: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>ไม่ใช่ไฟล์สื่อ หรือไฟล์เสียหาย: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>ไม่พบแทร็กเสียงในไฟล์: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>สื่อจบก่อนกำหนด อ่านได้เพียง %1 วินาทีจาก %2 วินาที ไฟล์เสียหายหรือไม่สมบูรณ์: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>ไฟล์ไม่ตอบสนองทันเวลา: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>ไม่มีสิทธิ์อ่าน: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>ไม่พบโฟลเดอร์ผลลัพธ์: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>สร้างไฟล์ผลลัพธ์ไม่ได้: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>ชิ้นส่วน %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>จุดตัด %1 ที่ %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>ชื่อบทบาท</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>ตัวเลือกแชท</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>ล็อกเทมเพลต</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>ปลดล็อกเทมเพลต</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>ข้อความที่จะส่ง</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>ที่อยู่เพลย์ลิสต์</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>ไม่ทราบ (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>ไม่มีโปรแกรมที่ติดตั้งซึ่งมีรายการ &quot;%1&quot;</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>ไฟล์ไม่มีแทร็ก</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>ไม่มีหน่วยความจำสำหรับแทร็ก</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>ไฟล์ไม่มีสื่อ</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>ไม่มีตัวเข้ารหัส AAC</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>ไม่มีตัวเข้ารหัส PCM</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>ไม่มีลูปหลัก</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>ไม่มีการตอบกลับทันเวลา</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>การเชื่อมต่อถูกปฏิเสธ</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>เซิร์ฟเวอร์เสียงปฏิเสธการเข้าถึง</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>ไม่มีอุปกรณ์เสียงนี้</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>เซิร์ฟเวอร์อีเมลปฏิเสธชื่อผู้ใช้หรือรหัสผ่าน</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>ไม่สามารถสร้างการเชื่อมต่อที่ปลอดภัย (TLS) กับเซิร์ฟเวอร์อีเมลได้</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>เซิร์ฟเวอร์อีเมลปฏิเสธข้อความ หรือการเชื่อมต่อกับเซิร์ฟเวอร์ขาดหาย</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>ไม่มีโฟลเดอร์ชั่วคราวส่วนตัว</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>มีไฟล์นี้อยู่แล้ว: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>ไม่สามารถวางสำเนาไว้ที่ตำแหน่งได้: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>ไม่มีตัวเข้ารหัสวิดีโอ %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>ไม่มีหน่วยความจำสำหรับภาพ</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>ไม่มีตัวเข้ารหัสเสียง %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>ไม่สามารถปรับขนาดเฟรมได้</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>ไฟล์ที่ผสมแล้วมีแทร็กเสียง %1 แทร็ก</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>ไฟล์ที่ผสมแล้วไม่มีภาพ</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>ไฟล์ที่ผสมแล้วยาว %1 วินาทีแทนที่จะเป็น %2 วินาที</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>ไม่ใช่ไฟล์ WAV แบบ 16 บิตหรือทศนิยม</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>ประเภทเนื้อหาที่ไม่รู้จัก: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>ประเภทรายการที่ไม่รู้จัก: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>ค่าของ enum ไม่ถูกต้อง</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>ไม่มีชื่อฟังก์ชัน</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>ไม่พบคีย์</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>ไม่พบค่า</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>ชนิดไม่ตรงกัน</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>ข้อมูลเสียหาย</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 ที่ %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>ข้อความ</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>ไม่สามารถเขียน %1: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>ค่า</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>ข้อความใหญ่กว่า %1 ไบต์</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>ข้อความซ้อนกันลึกกว่า %1 ระดับ</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>ข้อความไม่ใช่ JSON ที่ถูกต้อง</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>ตัวเลขไม่ใช่จำนวนเต็มภายใน 64 บิต</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>ข้อมูลเสียงที่เข้ารหัส base64 ไม่ถูกต้อง</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>ต้องการ %1 แต่พบ %2</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>ไม่มีค่าสำหรับคีย์ &quot;%1&quot;</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>ต้องการค่าสำหรับคีย์ &quot;%1&quot; แต่พบ null</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>จำนวนเต็ม</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>ตัวเลข</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>สตริง</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>อาร์เรย์</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>บูลีน</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>การตอบกลับไม่ใช่ JSON (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>การตอบกลับไม่ใช่รายการ (%1, รหัส -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>การตอบกลับไม่มีคำแปล</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>ไม่สามารถอ่านการตอบกลับได้</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>โควตาตัวอักษรหมดแล้ว (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>การตอบกลับไม่มี &quot;translations&quot; (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>ไม่สามารถอ่านคำแปลในการตอบกลับได้</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>การตอบกลับของเซิร์ฟเวอร์ภายในไม่ใช่ JSON (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>การตอบกลับของเซิร์ฟเวอร์ภายในไม่มี &quot;code&quot;</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>เซิร์ฟเวอร์ภายในตอบกลับด้วยรหัส %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>การตอบกลับของเซิร์ฟเวอร์ภายในไม่มีคำแปล</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>การตอบกลับว่างเปล่า (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>หน้าเว็บไม่มีคำแปล (HTTP %1; หน้าขอความยินยอมหรือเค้าโครงที่เปลี่ยนไป)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>โมเดลไม่ได้ตอบอะไรเลย</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>คำขอถูกปฏิเสธ (HTTP 403; ตรวจสอบคีย์และที่อยู่)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>บริการปฏิเสธคำขอ</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>บริการปฏิเสธคำขอ (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>รหัส %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>ปลายทางไม่ใช่ที่อยู่ http หรือ https (%1, รหัส -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>คีย์จะถูกส่งผ่าน https หรือไปยังคอมพิวเตอร์เครื่องนี้เท่านั้น</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>โทเค็นจะถูกส่งผ่าน https หรือไปยังคอมพิวเตอร์เครื่องนี้เท่านั้น</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>ไม่สามารถสร้างที่อยู่ได้</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>ที่อยู่ไม่ใช่ที่อยู่ http หรือ https</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>ไม่ได้ตั้งที่อยู่สำหรับประเภทโฮสต์ที่เลือก</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>ไม่สามารถใช้ที่อยู่ของบริการได้</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>ไม่สามารถสร้างผลจากเทมเพลตได้: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>ไม่มีการตอบกลับ</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>เซิร์ฟเวอร์ส่งการตอบกลับว่างเปล่า (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>การตอบกลับของเซิร์ฟเวอร์ไม่ใช่ JSON (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>ไม่สามารถสร้างที่อยู่ของหน้าเว็บได้</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>การตอบกลับไม่มี &quot;translatedText&quot; (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>ไม่สามารถใช้ที่อยู่เซิร์ฟเวอร์ &quot;%1&quot; ได้</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>ไม่สามารถเริ่มบริบทของ Whisper ได้: %1, พาธ: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>หน่วยความจำไม่พอสำหรับการถอดความด้วย Whisper</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>การถอดความด้วย Whisper ล้มเหลว</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>ไม่ใช่โมเดล %1 (ตัวระบุไม่ถูกต้อง)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>ส่วนหัวถูกตัดขาด</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>ส่วนหัวของเทนเซอร์ถูกตัดขาด</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>ส่วนหัวของเทนเซอร์อยู่นอกช่วง</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>เทนเซอร์มีชนิดสมาชิกที่ไม่รู้จัก</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>เทนเซอร์มีรูปร่างที่เป็นไปไม่ได้</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>ข้อมูลเทนเซอร์ถูกตัดขาด</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>คำศัพท์ถูกตัดขาด</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>คำศัพท์อยู่นอกช่วง</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>ไม่สามารถเปิดไฟล์ได้</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>ไฮเปอร์พารามิเตอร์อยู่นอกช่วง</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>ตัวกรอง mel ถูกตัดขาด</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>ตัวกรอง mel อยู่นอกช่วง</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>ไฟล์โมเดลเล็กเกินไป (%1 ไบต์) อาจเสียหาย</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params ไม่ได้คืนค่าใด (โมเดลอาจเสียหายหรือเข้ากันไม่ได้)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>ไม่สามารถโหลดโมเดล Parakeet ได้: %1, พาธ: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>ตัวกรอง mel ถูกตัดขาดหรืออยู่นอกช่วง</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>หน้าต่างถูกตัดขาดหรืออยู่นอกช่วง</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>ตารางระยะเวลาถูกตัดขาด</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>ไม่ใช่โมเดล Parakeet ที่ใช้ได้ (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>ไม่มีแบ็กเอนด์การคำนวณใน %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>ไลบรารี Parakeet ปฏิเสธโมเดล</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>เสียงยาวเกินไปสำหรับการประมวลผล Parakeet หนึ่งครั้ง</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>การรู้จำด้วย Parakeet ล้มเหลว</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>โหลดโมเดลไม่ได้: บิลด์นี้ไม่มีเอนจิน whisper.cpp</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>โหลดโมเดลไม่ได้: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>การตรวจสอบล่วงหน้าของ QuickCut ล้มเหลว: ไม่มีไฟล์ผลลัพธ์: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>ไม่มีไฟล์ส่วนย่อยของ QuickCut: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>อ่าน %1 ไม่ได้</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>ไม่ใช่ไฟล์ WAV แบบ PCM 16 บิต: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>การส่งออกช่วงเสียงล้มเหลว (สถานะ=4, ข้อความ=%1)</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>ไม่สามารถสร้าง AVAssetExportSession ได้</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>สร้างโฟลเดอร์ %1 ไม่ได้</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>เขียน %1 ไม่ได้</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>การส่งออกช่วงเสียงเสร็จแล้วแต่ไม่มีไฟล์ผลลัพธ์: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>ไม่สามารถลบ %1 ได้</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>ไม่สามารถสร้างเอกสาร Word ได้: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>ไม่สามารถอ่านไฟล์บีบอัดกลับได้</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>ไม่สามารถเข้าถึงไฟล์สื่อได้</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>ไม่สามารถสร้างเอกสาร PDF ได้</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>ไม่สามารถอ่าน %1: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON ซ้อนกันลึกกว่า %1 ระดับ</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 ต้องเป็นจำนวนเต็ม</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 ต้องเป็นจำนวนเต็มตั้งแต่ 0 ขึ้นไป</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 ไม่ใช่จำนวนจำกัด</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>รูปแบบการค้นหาว่างเปล่า</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>รูปแบบการค้นหายาวเกิน %1 อักขระ</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>รูปแบบการค้นหาไม่ถูกต้องที่ตำแหน่ง %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>รูปแบบการค้นหาใช้เวลาจับคู่นานเกินไป</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>บริการส่งการตอบกลับที่ไม่มีข้อมูลเลย</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>บริการตอบกลับด้วยสถานะ HTTP %1</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>บริการตอบกลับด้วยสถานะ HTTP %1: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>การตอบกลับแบบสตรีมบางส่วนไม่ใช่ข้อความ UTF-8 จึงถูกทิ้งไป</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>อ่านการตอบกลับไม่ได้: %1</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>อ่านการตอบกลับไม่ได้: %1 ที่ &quot;%2&quot;</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>เขียนคำขอไม่ได้: %1</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>ข้อผิดพลาดของการตอบกลับ (สถานะ %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>ข้อผิดพลาดในการถอดรหัส (สถานะ %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>ข้อผิดพลาดของคำขอ: ไม่มีที่อยู่เซิร์ฟเวอร์ใน &quot;%1&quot;</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>ข้อผิดพลาดของคำขอ: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>สร้างโฟลเดอร์ของ %1 ไม่ได้</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>ลบ %1 ไม่ได้</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>ไม่มีที่อยู่ของฟีดอัปเดต</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>ฟีดไม่ได้ระบุรุ่นใดเลย</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>อีเมลถูกยกเลิก</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>หน่วยความจำไม่พอ</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>เริ่มโปรแกรมอีเมลไม่ได้</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>อ่านไฟล์แนบ %1 ไม่ได้</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>ที่อยู่ของบริการแบบเรียลไทม์ไม่ใช่ที่อยู่ที่ถูกต้อง</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>ที่อยู่ของบริการแบบเรียลไทม์ต้องใช้ wss:// (ws:// เฉพาะไปยังคอมพิวเตอร์เครื่องนี้) เพื่อไม่ให้คีย์ถูกส่งโดยไม่เข้ารหัส</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>สร้างโฟลเดอร์โปรเจกต์ %1 ไม่ได้</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>ปฏิเสธการเปลี่ยนเส้นทางไปยังที่อยู่ที่ไม่ใช่ http หรือ https</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>การเรียกใช้ถูกยกเลิก</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>การเรียกใช้ถูกหยุด</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>สคริปต์ถูกหยุด: ทำงานนานกว่า %1 วินาที</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>สคริปต์ถูกหยุด: หน่วยความจำไม่พอ (เกิน %1 MB)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>สคริปต์ถูกหยุด: การทำงานถูกยกเลิก</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>ปฏิเสธการเขียนคลิปบอร์ด: เขียนเกิน %1 ครั้งในการทำงานครั้งเดียว</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>ปฏิเสธการบันทึกเป็นไฟล์: หน้าต่างบันทึกเกิน %1 หน้าต่างในการทำงานครั้งเดียว</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>คำตอบไม่ใช่ข้อความ UTF-8</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>ชื่อส่วนหัวต้องเป็นโทเค็นและค่าต้องไม่ตัดบรรทัด จึงไม่ได้บันทึก</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>ไม่มีเครือข่ายสำหรับคำขอ</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>คำขอไม่สามารถรอบนเธรดที่ส่งคำขอนั้นได้</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>บรรทัด %1 คอลัมน์ %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>บรรทัด %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 รับอาร์เรย์ของแถว</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st รับแถวหรือ null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>อ่าน %1 ไม่ได้: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>ไม่รองรับความกว้าง &quot;*&quot;</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>ไม่รองรับความละเอียด &quot;*&quot;</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>ไม่รองรับความกว้างที่เกิน %1</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>ไม่รองรับความละเอียดที่เกิน %1</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>รูปแบบจบลงกลางการแปลง</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>ไม่รองรับการแปลง &quot;%1&quot;</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>รูปแบบหนึ่งมีการแปลงได้ไม่เกิน %1 รายการ</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: ไม่เกิน %2 อักขระ</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>รูปแบบ &quot;%1&quot; ไม่ถูกต้อง: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>เครื่องหมายอัญประกาศคู่ในช่องข้อมูลที่ไม่มีอัญประกาศต้องเขียนซ้ำสองครั้ง</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>ช่องข้อมูลในอัญประกาศไม่มีอัญประกาศคู่ปิดท้าย</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>ช่องข้อมูลในอัญประกาศต้องตามด้วยตัวคั่นหรือการขึ้นบรรทัดใหม่</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>บรรทัด %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>ไม่มีโมเดลให้ใช้</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon กำลังเล่นวิดีโอ</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>ไม่ใช่ ID โปรเจกต์ของ Deepgram: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>โหลดโมเดลเสียงพูดของ %1 ไม่ได้</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>อ่านไวยากรณ์สำหรับการรู้จำไม่ได้</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>เริ่มตัวถอดรหัสเสียงพูดไม่ได้</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>ตัวถอดรหัสเสียงพูดอ่านเสียงไม่ได้</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>ตัวรู้จำเสียงต้องใช้เสียงโมโน 16 kHz: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>ข้อผิดพลาดในการถอดเสียงของ Deepgram ส่วนใหญ่เกิดจากภาษาและโมเดลที่ไม่ตรงกัน กรุณาเข้าไปที่ %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>การทดสอบโมเดลถูกยกเลิก</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>ผู้ใช้ยกเลิก</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>ถูกปฏิเสธ (รหัส %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>ไม่มีการตอบกลับภายใน %1 วินาที</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>การตอบกลับไม่ใช่ออบเจกต์ JSON เดียว</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>การตอบกลับไม่ใช่ออบเจกต์ JSON</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>การตอบกลับไม่มีข้อความ</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>ข้อความในการตอบกลับไม่มีเนื้อหา</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>ตัดคำฟุ่มเฟือย (&quot;um&quot;, &quot;uh&quot;, ...) ออกจากทุกแถว
แถวที่มีแต่คำฟุ่มเฟือยจะถูกทำเครื่องหมายให้แก้ไข
แทนที่จะถูกล้างให้ว่างโดยไม่แจ้ง</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>รวมแถวเป็นประโยค: ข้อความของแต่ละแถวจะถูกตัดหลัง &quot;.&quot;, &quot;?&quot; และ &quot;!&quot;
และแต่ละประโยคจะกลายเป็นแถวของตัวเอง โดยใช้เวลาจากแถวที่ประโยคนั้นมา</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>เปลี่ยนชื่อผู้พูดเป็นตัวพิมพ์ใหญ่ในทุกแถวที่มีชื่อผู้พูด</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>ไลบรารีกลางที่ประเมินก่อนตัวประมวลผลทุกตัว
ฟังก์ชันช่วยของไลบรารีใช้เฉพาะสะพานของรันไทม์ (console.log, qnLib,
_http) และ lodash เท่านั้น ทุกสิ่งที่ใช้ร่วมกันประกาศด้วย var หรือ
function เพื่อให้ตัวประมวลผลมองเห็น</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>เขียนอาร์กิวเมนต์ทั้งหมดลงในบันทึกเป็นบรรทัดเดียว ออบเจ็กต์แสดงผ่าน
toString() ของตัวเอง</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>ใส่ข้อความลงในคลิปบอร์ด</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>เสนอให้บันทึกข้อความโดยใช้ชื่อไฟล์ที่แนะนำ</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>คำที่ไม่มีความหมายในข้อความถอดเสียง
จับคู่เฉพาะทั้งคำและไม่สนใจตัวพิมพ์เล็กใหญ่</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>ข้อความที่ตัดคำฟุ่มเฟือย (และจุลภาคหลังคำนั้น) ออกแล้ว
และจัดช่องว่างให้เรียบร้อย</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>ข้อความที่เปลี่ยนตัวอักษรแรกเป็นตัวพิมพ์ใหญ่</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>ใส่หมายเลขแถวไว้หน้าข้อความ: &quot;1. สวัสดี&quot;</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>ลบแถวที่บรรยายเพียงเสียง: &quot;[ดนตรี]&quot;, &quot;(เสียงปรบมือ)&quot;, &quot;♪ ... ♪&quot;</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>ตัดบรรทัดแถวที่ยาว: แถวที่ยาวเกิน maxLength
ตัวอักษรจะถูกตัดที่ช่องว่างสุดท้ายก่อนความยาวนั้น
และส่วนที่เหลือจะขึ้นบรรทัดที่สอง</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>รวมแถวเป็นประโยค: ข้อความของแถวจะถูกตัดที่เครื่องหมายจบประโยคด้านล่าง
และแต่ละประโยคจะกลายเป็นแถวของตัวเอง โดยใช้เวลาจากแถวที่ประโยคนั้นมา</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>แทนที่คำหรือสัญลักษณ์ทุกแห่ง:
แต่ละคู่คือสิ่งที่จะค้นหาและสิ่งที่จะใส่แทน</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>ตัดคำฟุ่มเฟือยที่ต้นแถวออก (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;)</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>ขึ้นต้นทุกแถวด้วยตัวพิมพ์ใหญ่</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>คัดลอกข้อความของแถวลงในคลิปบอร์ด บรรทัดละหนึ่งแถว</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>แปลทุกแถวผ่านบริการโมเดลภาษาอื่นที่รองรับรูปแบบ chat-completions
ที่ใช้กันทั่วไป เปลี่ยนที่อยู่ โมเดล และคีย์เป็นของบริการของคุณก่อน:
ค่าด้านล่างเป็นเพียงตัวยึดตำแหน่งและไม่ได้เชื่อมต่อบริการใด</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>ทำเครื่องหมายแถวที่เป็นคำถาม เพื่อให้เด่นในตาราง</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>บันทึกแถวพร้อมเวลาเป็นไฟล์ข้อความ หน้าต่างบันทึกจะถามตำแหน่ง</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>แยกแถวที่มีหลายประโยคเป็นหนึ่งแถวต่อหนึ่งประโยค
เวลาของแถวจะแบ่งตามความยาวของประโยค</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>ซีเควนซ์สำหรับ Premiere Pro (XML แลกเปลี่ยนของ Final Cut Pro 7): คลิปข้อความหนึ่งคลิปต่อแถว
บนแทร็กวิดีโอหนึ่งแทร็ก ตามเฟรมเรตของโปรเจกต์ (25 เมื่อไม่มี) เวลาเป็นจำนวนเฟรม
23.98, 29.97 และ 59.94 คือ timebase 24, 30 และ 60 พร้อม ntsc TRUE</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>ไฟล์คำบรรยายสำหรับเอฟเฟกต์ SubCap ของ Media Composer (รูปแบบ Avid DS) ที่ 25 เฟรมต่อวินาที
ไทม์โค้ดนับจาก 00:00:00:00 สำหรับซีเควนซ์ที่เริ่มที่ 10:00:00:00 ให้ตั้ง start เป็น 900000
(จำนวนเฟรมที่ 25 fps) สำหรับ 01:00:00:00 ให้ตั้งเป็น 90000</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>มาร์กเกอร์สำหรับหน้าต่าง Markers ของ Media Composer (Import Markers): มาร์กเกอร์หนึ่งตัวต่อแถว
บนแทร็ก V1 ที่เฟรมแรกของแถวนับจากต้นซีเควนซ์ ยาวเท่าแถว โดยมีผู้พูดเป็นผู้ใช้ของมาร์กเกอร์
และข้อความเป็นความคิดเห็น เฟรมนับตามเฟรมเรตของโปรเจกต์ (25 เมื่อไม่มี 23.98, 29.97 และ 59.94
นับ 24, 30 และ 60 ต่อวินาทีของไทม์โค้ด)</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>หลายโปรเจกต์ใน CSV เดียว: &quot;projects&quot; เก็บทุกโปรเจกต์ที่ส่งออกพร้อมกัน (หนึ่งโปรเจกต์เมื่อส่งออก
โปรเจกต์เดียว) หนึ่งบรรทัดต่อแถว ชื่อโปรเจกต์อยู่ก่อน</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>หลายโปรเจกต์ในข้อความ Markdown เดียว: &quot;projects&quot; เก็บทุกโปรเจกต์ที่ส่งออกพร้อมกัน
(หนึ่งโปรเจกต์เมื่อส่งออกโปรเจกต์เดียว) แต่ละโปรเจกต์มีแถวของตัวเอง</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha พร้อมคำแปล: แต่ละอีเวนต์แสดงข้อความของแถว และด้านล่างแสดงคำแปล
ด้วยสไตล์ Translation ที่เล็กกว่า ขนาดของสคริปต์เท่ากับขนาดวิดีโอ (1920 × 1080 เมื่อโปรเจกต์ไม่มี)</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: ขนาดของสคริปต์เท่ากับขนาดวิดีโอ (1920 × 1080 เมื่อโปรเจกต์ไม่มี)
ผู้พูดอยู่ในช่อง Name การขึ้นบรรทัดใหม่กลายเป็น \N และตัวเอียง ตัวหนา และสีฟอนต์ของแถว
กลายเป็น override ของ ASS</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>XML คำบรรยายสำหรับ Flame และ Smoke: หนึ่งไตเติลต่อแถว ตามเฟรมเรตของโปรเจกต์ (25 เมื่อไม่มี
23.98, 29.97 และ 59.94 นับ 24, 30 และ 60 เฟรมต่อวินาทีของไทม์โค้ด แบบ non-drop-frame)
ไทม์โค้ดเริ่มจาก 00:00:00:00 การขึ้นบรรทัดใหม่ในแถวเขียนเป็น &amp;#13;</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>สคริปต์เชลล์ที่ส่งแต่ละแถวไปยังบริการเว็บด้วย curl เป็นฟอร์มที่ curl เข้ารหัส URL ให้
ข้อความทุกข้อความอยู่ในเครื่องหมายคำพูดเดี่ยว อะพอสทรอฟีในข้อความเขียนเป็น &apos;\&apos;&apos;
เพื่อให้เชลล์อ่านข้อความตามที่เป็น เปลี่ยน URL เป็นที่อยู่ของบริการ</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (รูปแบบข้อความกำหนดเวลาที่เครื่องเล่นเว็บอ่าน)
เวลาเป็นเวลาสื่อในรูปแบบ ชั่วโมง:นาที:วินาที.มิลลิวินาที ตัวเอียง ตัวหนา ขีดเส้นใต้ และขีดฆ่าของแถว
เป็น span (ฟิลเตอร์ ttml) ตั้ง xml:lang เป็นภาษา</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>มาร์กเกอร์ไทม์ไลน์สำหรับ DaVinci Resolve (Import &gt; Timeline Markers from EDL): มาร์กเกอร์หนึ่งตัว
ต่อแถว ยาวเท่าแถว ตั้งชื่อตามผู้พูดและข้อความ ไทม์โค้ดเป็นไปตามเฟรมเรตของโปรเจกต์ (25 เมื่อไม่มี
23.98, 29.97 และ 59.94 นับ 24, 30 และ 60 เฟรมต่อวินาที แบบ non-drop-frame) และเริ่มที่ 01:00:00:00
ซึ่งเป็นจุดเริ่มของไทม์ไลน์ใหม่ สำหรับไทม์ไลน์ที่เริ่มที่ 00:00:00:00 ให้ตั้ง startHours เป็น 0</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>ตัวกรองผู้พูด: SRT ที่ไม่มีแถวของผู้พูดคนหนึ่ง ใส่ชื่อผู้พูดคนนั้นในเครื่องหมายคำพูดหลัง !=
หากมีผู้พูดเพิ่ม ให้เติม &quot;and st.speaker != ...&quot; สำหรับแต่ละชื่อ แถวที่เหลือจะเรียงเลขจาก 1</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ที่ 23.98 เฟรมต่อวินาที (24000/1001) ทุกเวลาเป็นจำนวนเต็มของเฟรม เขียนเป็น เฟรม × 1001/24000s
ข้อความของไตเติลคือข้อความของแถว (รูปแบบคำแปลในเมนูตัวอย่างจะแทนที่ด้วยคำแปล
หรือด้วยข้อความและคำแปล)</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ที่ 24 เฟรมต่อวินาที ทุกเวลาเป็นจำนวนเต็มของเฟรม เขียนเป็น เฟรม × 1/24s
ข้อความของไตเติลคือข้อความของแถว (รูปแบบคำแปลในเมนูตัวอย่างจะแทนที่ด้วยคำแปล
หรือด้วยข้อความและคำแปล)</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ที่ 25 เฟรมต่อวินาที ทุกเวลาเป็นจำนวนเต็มของเฟรม เขียนเป็น เฟรม × 1/25s
ข้อความของไตเติลคือข้อความของแถว (รูปแบบคำแปลในเมนูตัวอย่างจะแทนที่ด้วยคำแปล
หรือด้วยข้อความและคำแปล)</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ที่ 29.97 เฟรมต่อวินาที (30000/1001), ไทม์โค้ดแบบ non-drop-frame ทุกเวลาเป็นจำนวนเต็มของเฟรม เขียนเป็น เฟรม × 1001/30000s
ข้อความของไตเติลคือข้อความของแถว (รูปแบบคำแปลในเมนูตัวอย่างจะแทนที่ด้วยคำแปล
หรือด้วยข้อความและคำแปล)</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ที่ 30 เฟรมต่อวินาที ทุกเวลาเป็นจำนวนเต็มของเฟรม เขียนเป็น เฟรม × 1/30s
ข้อความของไตเติลคือข้อความของแถว (รูปแบบคำแปลในเมนูตัวอย่างจะแทนที่ด้วยคำแปล
หรือด้วยข้อความและคำแปล)</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ที่ 50 เฟรมต่อวินาที ทุกเวลาเป็นจำนวนเต็มของเฟรม เขียนเป็น เฟรม × 1/50s
ข้อความของไตเติลคือข้อความของแถว (รูปแบบคำแปลในเมนูตัวอย่างจะแทนที่ด้วยคำแปล
หรือด้วยข้อความและคำแปล)</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ที่ 59.94 เฟรมต่อวินาที (60000/1001), ไทม์โค้ดแบบ non-drop-frame ทุกเวลาเป็นจำนวนเต็มของเฟรม เขียนเป็น เฟรม × 1001/60000s
ข้อความของไตเติลคือข้อความของแถว (รูปแบบคำแปลในเมนูตัวอย่างจะแทนที่ด้วยคำแปล
หรือด้วยข้อความและคำแปล)</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro ที่ 60 เฟรมต่อวินาที ทุกเวลาเป็นจำนวนเต็มของเฟรม เขียนเป็น เฟรม × 1/60s
ข้อความของไตเติลคือข้อความของแถว (รูปแบบคำแปลในเมนูตัวอย่างจะแทนที่ด้วยคำแปล
หรือด้วยข้อความและคำแปล)</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text เวลาเป็นไทม์โค้ด SMPTE (ชั่วโมง:นาที:วินาที:เฟรม) ตามเฟรมเรตของโปรเจกต์
25 เมื่อไม่มี 23.98, 29.97 และ 59.94 เขียนเป็น 24, 30 และ 60 พร้อมตัวคูณ 1000/1001
ตัวเอียง ตัวหนา ขีดเส้นใต้ และขีดฆ่าของแถวเป็น span (ฟิลเตอร์ ttml) ตั้ง xml:lang เป็นภาษาของคำบรรยาย</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: โปรเจกต์และหนึ่งออบเจกต์ต่อแถว เวลาเป็นมิลลิวินาทีและเป็นข้อความ ข้อความถูก escape
สำหรับสตริง JSON ด้วย esc ซึ่ง JSON ไม่ต้องการอะพอสทรอฟีที่ถูก escape ของมัน
replace ที่ตามมาจึงเขียนอะพอสทรอฟีกลับตามที่เป็น</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>เนื้อเพลง: หนึ่งบรรทัดต่อแถวที่จุดเริ่มของแถว [นาที:วินาที.เศษร้อยวินาที]
นาทีนับต่อไปเมื่อเกินหนึ่งชั่วโมง</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown ที่มีแถวอยู่ในตาราง เส้นตั้งในข้อความจะถูก escape และการขึ้นบรรทัดใหม่กลายเป็น &lt;br&gt;</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: ตารางหนึ่งตารางและ INSERT หนึ่งคำสั่งต่อแถว ในทรานแซกชันเดียว ข้อความอยู่ในเครื่องหมายคำพูด
แบบสตริงลิเทอรัลของ SQL มาตรฐาน อะพอสทรอฟีทุกตัวเขียนซ้ำสองครั้ง (SQLite, PostgreSQL)
สำหรับ MySQL ที่ไม่มี NO_BACKSLASH_ESCAPES ให้เติม |replace:&quot;\&quot;,&quot;\\&quot; ก่อน |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot;
ทุกตัว เพื่อให้แบ็กสแลชยังคงเป็นแบ็กสแลช</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>ข้อความถอดเสียงเป็นย่อหน้า: ย่อหน้าใหม่ที่ขึ้นต้นด้วยผู้พูดและเวลา ตรงที่ผู้พูดเปลี่ยน
แถวของผู้พูดคนเดียวกันต่อกันในย่อหน้าเดียว</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language เวลาเป็นเวลาสื่อในรูปแบบ ชั่วโมง:นาที:วินาที.มิลลิวินาที
คำแปล เมื่อแถวมี จะเป็นบรรทัดที่สอง ตัวเอียง ตัวหนา ขีดเส้นใต้ และขีดฆ่าของแถวเป็น span
(ฟิลเตอร์ ttml) ตั้ง xml:lang เป็นภาษา</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>แถวล่าสุดก่อน: ข้อความถอดเสียงสดอ่านจากด้านบน</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>แต่ละแถวพร้อมเวลา แล้วตามด้วยคำแปลในบรรทัดถัดไป</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>ข้อความถูกเปลี่ยนระหว่างที่คำตอบกำลังมา จึงคงการเปลี่ยนแปลงของคุณไว้</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>ยังไม่ได้บันทึก: %1 ข้อความยังคงอยู่ที่นี่และจะถูกบันทึกทันทีที่ทำได้</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>คืนค่า “%1” ที่มีมาในตัว</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>การคืนค่าข้อความที่มีมาในตัวจะแทนที่ข้อความในตัวแก้ไข</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>ไม่ได้วางสิ่งใด: บรรทัดจะมี %1 อักขระ และช่องนี้รับบรรทัดได้ไม่เกิน %2 ข้อความยังอยู่ในคลิปบอร์ด</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>ไม่ได้วางสิ่งใด: อักขระ %1 ตัวจากคลิปบอร์ดจะทำให้บรรทัดยาว %2 แต่ช่องนี้รับบรรทัดได้ไม่เกิน %3 ข้อความยังอยู่ในคลิปบอร์ด</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>ไม่ได้วางสิ่งใด: อักขระที่เลือก %1 ตัวจะทำให้บรรทัดยาว %2 แต่ช่องนี้รับบรรทัดได้ไม่เกิน %3 อักขระเหล่านั้นยังถูกเลือกอยู่ที่เดิม</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>ไม่ได้วางสิ่งใดที่ลากมา: บรรทัดจะมี %1 อักขระ และช่องนี้รับบรรทัดได้ไม่เกิน %2</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>ไฟล์บันทึกถูกเปลี่ยนชื่อเป็น %1 ระหว่างการบันทึก การบันทึกดำเนินต่อในไฟล์นั้นและแสดงอยู่ในรายการด้วยชื่อใหม่</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>ไฟล์บันทึกถูกย้ายไปถังขยะระหว่างการบันทึก ได้นำออกจากถังขยะแล้ว และสิ่งที่บันทึกไว้ทั้งหมดอยู่ที่ %1</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>ไฟล์บันทึกถูกลบระหว่างการบันทึก สิ่งที่บันทึกไว้ทั้งหมดถูกนำกลับไปไว้ที่ %1</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>ไฟล์บันทึกถูกลบระหว่างการบันทึก และไม่สามารถนำสิ่งที่บันทึกไว้กลับมาได้: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>ไฟล์บันทึกถูกทำให้ว่างหรือถูกตัดจากภายนอกโปรแกรมระหว่างการบันทึก และไม่มีส่วนใดที่เล่นได้อีก จึงไม่ได้เก็บไฟล์ไว้</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>ไฟล์บันทึก %1 ถูกทำให้ว่างหรือถูกตัดจากภายนอกโปรแกรมระหว่างการบันทึก: สิ่งที่เขียนไว้ก่อนหน้านั้นสูญหาย และเก็บส่วนที่เหลือที่ยังเล่นได้ไว้</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>ไฟล์ %1 ถูกทำให้ว่างหรือถูกตัดจากภายนอกโปรแกรม: เหลือ %2 จาก %3 จึงไม่เล่น แปลง หรือรวมไฟล์นี้</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>เสียงที่กำลังแยกออกไปยัง %1 ถูกทำให้ว่างหรือถูกตัดจากภายนอกโปรแกรม จึงไม่ได้เก็บไว้</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>หยุดก่อนถึงคิว</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>หยุดระหว่างการแปล</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>หยุดการแปลแบบกลุ่มแล้ว</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>แปลทุกโปรเจกต์แล้ว</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>ไม่มีโปรเจกต์ที่ถูกแปล</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>บางโปรเจกต์ไม่ได้ถูกแปล</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>แปลแล้ว:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 จะว่างเปล่า: แถวจะถูกลบด้วยเครื่องหมายของมัน ไม่ใช่ด้วยข้อความว่าง</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow คืนค่า %1 ซึ่งไม่ใช่แถว รายการแถว หรือค่าว่าง</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>รายการที่ %1 ในรายการที่ processRow คืนค่าเป็น %2 ไม่ใช่แถว: รายการนี้ถูกข้ามไป</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(บรรทัดนี้มีทั้งหมด %1 อักขระ)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>%1 แถวแรกล้มเหลวทั้งหมด จึงไม่ได้ส่งแถวที่เหลือ</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>หยุดก่อนที่บริการจะตอบ</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>บริการส่งคำตอบที่ไม่มีอะไรให้แสดง %n รายการ</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>ดาวน์โหลดเป็นชุด</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>การลบโปรเจกต์</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>การรีเซ็ตโปรเจกต์</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>การย้ายโปรเจกต์ไปยังกลุ่ม</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>เริ่มอีกครั้ง</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 ถูกตัดเมื่อโปรแกรมปิดลง: เสร็จแล้ว %2 จาก %3 โปรเจกต์</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>ยังไม่เสร็จ: %1</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>ย้ายไปยังกลุ่ม “%1” แล้ว</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>เล่นเสียงของแถวนี้ไม่ได้: อ่านไฟล์เสียงไม่ได้</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>เล่นเสียงของแถวนี้ไม่ได้: คอมพิวเตอร์เครื่องนี้ไม่มีเอาต์พุตเสียงที่ทำงานอยู่</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>การเลื่อนเวลาทำให้แถวนี้ย้ายไปก่อน 0:00 และถูกตัดที่ตรงนั้น</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>แทนที่การตั้งค่าของโปรเจกต์อื่นที่เลือกไว้ด้วยการตั้งค่าของ “%1” หรือไม่</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>ข้อมูลของสื่อเสียหายหรืออยู่ในรูปแบบที่อ่านไม่ได้</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>สื่อจบเร็วกว่าที่คาดไว้</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>FFmpeg ที่ติดตั้งไว้จัดการรูปแบบหรือโคเดกนี้ไม่ได้</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>สื่อไม่มีแทร็กนี้</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>เซิร์ฟเวอร์ปฏิเสธสื่อหรือส่งไม่ได้</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg หยุดทำงานเพราะเกิดข้อผิดพลาด ข้อความต้นฉบับอยู่ในบันทึกของโปรแกรม</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>ภาษาที่แสดง</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>ไม่มีเซิร์ฟเวอร์เสียงให้บันทึก</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>กำลังรอ ยังไม่ได้เตรียม (%1): %2 จะเตรียมทันทีเมื่อมีพื้นที่</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>โฟลเดอร์นี้ถูกเฝ้าดูอยู่แล้ว: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>โฟลเดอร์นี้อยู่ภายในโฟลเดอร์ที่เฝ้าดูอยู่แล้ว: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>โฟลเดอร์นี้มีโฟลเดอร์ที่เฝ้าดูอยู่แล้วอยู่ข้างใน: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>โฟลเดอร์ที่เฝ้าดู %1 หายไป: จะเฝ้าดูอีกครั้งทันทีที่กลับมา</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>โฟลเดอร์ที่เฝ้าดู %1 กลับมาแล้วและเฝ้าดูอีกครั้ง</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>สื่อ %1 เปลี่ยนไปหลังจากแยกเสียงออกมาแล้ว: กำลังแยกเสียงอีกครั้ง</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>เสียงที่แยกจาก %1 หายไปหรือเสียหาย: กำลังแยกใหม่จากสื่อ</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>เป็นโปรเจกต์อยู่แล้ว ไม่ได้เพิ่มอีก: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>เปลี่ยนชื่อในโฟลเดอร์ที่เฝ้าดู โปรเจกต์ตามไปด้วย: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>ไม่ได้เริ่ม ไม่ได้รอเพื่อทำงาน (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>สิ่งที่คุณพิมพ์ยังไม่ได้บันทึก</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>ยังไม่ได้บันทึก: %1 ข้อความจะรออยู่และบันทึกทันทีที่ทำได้ เว้นแต่คุณจะละทิ้ง</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>ยังไม่ได้บันทึก: %1 การออกตอนนี้จะละทิ้งข้อความ หากให้รอไว้ จะบันทึกทันทีที่ทำได้</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>ให้รอไว้</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>ละทิ้งและออก</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon อ่านไฟล์เหล่านี้ไม่ได้ จึงเก็บแต่ละไฟล์ไว้โดยไม่แตะต้องภายใต้ชื่อใหม่ข้างไฟล์เดิม:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (ย้ายออกไม่ได้ จึงปล่อยไว้ตามเดิม)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon เริ่มด้วยการตั้งค่ามาตรฐาน โปรเจกต์ของคุณยังอยู่ครบ</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>ไม่พบไฟล์การตั้งค่าของ Quillon Quillon จึงเริ่มด้วยการตั้งค่ามาตรฐาน โปรเจกต์ของคุณยังอยู่ครบ: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>การตั้งค่านี้ถูกใช้ครั้งล่าสุดโดย Quillon รุ่นที่ใหม่กว่า (บิลด์ %1 รุ่นนี้คือบิลด์ %2) ซึ่งรุ่นนี้อาจอ่านข้อมูลได้ไม่ถูกต้อง ไม่มีสิ่งใดถูกเปลี่ยน เริ่มรุ่นที่ใหม่กว่าอีกครั้ง หรือย้ายไฟล์การตั้งค่าออกไป: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>บันทึกการตั้งค่าของ Quillon ลงใน %1 ไม่ได้ การเปลี่ยนแปลงที่ทำตอนนี้จึงมีผลจนกว่าจะปิด Quillon เท่านั้น</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>บางแถวใช้เวลาพูดนานกว่าเวลาของแถว เสียงพูดหลังจากนั้นจึงเริ่มช้ากว่าแถวของมันได้ถึง %1 วินาที</translation>
    </message>
</context>
</TS>
