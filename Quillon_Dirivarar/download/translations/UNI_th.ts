<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>กรุณาเลือกรูปแบบดาวน์โหลด</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>กรุณาป้อน URL ที่ถูกต้อง</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>คลิกเพื่อเปลี่ยนโฟลเดอร์ดาวน์โหลด</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>ดาวน์โหลดต่อ</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>บันทึกของตัวดาวน์โหลด</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>ตัวดาวน์โหลดใช้เครื่องมือ yt-dlp ยอดนิยมเพื่อดาวน์โหลดวิดีโอและเสียงออนไลน์ แล้วถอดเสียงเหมือนไฟล์สื่ออื่น ๆ</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>คู่มือตัวดาวน์โหลด</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>แนะนำให้ตั้งคุกกี้ด้วยไฟล์คุกกี้ เพราะการอ่านคุกกี้ของเบราว์เซอร์อาจล้มเหลวขณะเบราว์เซอร์ทำงาน และอาจขอรหัสผ่านพวงกุญแจ</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>กรุณาระบุ URL ของวิดีโอที่ต้องการดาวน์โหลด</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>เลือกรูปแบบดาวน์โหลดของ URL แบบกลุ่ม</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>เมื่อไม่ได้ให้ข้อมูลการเข้าสู่ระบบผ่านคุกกี้ บางเว็บไซต์อาจปฏิเสธการดาวน์โหลดหรือมีรูปแบบให้เลือกน้อยลง</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>ไม่ได้ติดตั้ง yt-dlp</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>งานดาวน์โหลดเริ่มไปแล้ว</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube หมุนเวียนคุกกี้บัญชีในแท็บเบราว์เซอร์ที่เปิดอยู่บ่อยครั้ง: ส่งออกคุกกี้จากหน้าต่างส่วนตัว แล้วปิดหน้าต่างนั้น</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>การกระทำนี้เปลี่ยนตำแหน่งบันทึกเฉพาะโปรเจกต์ปัจจุบันเท่านั้น</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>แสดงข้อมูลดีบักการสื่อสาร HTTP เพื่อตรวจว่าส่งคุกกี้หรือไม่เป็นหลัก ค่าคุกกี้และการยืนยันตัวตนจะถูกซ่อน</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>ดึงข้อมูลดีบักของ yt-dlp</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>สำหรับวิดีโอส่วนใหญ่ เวอร์ชันเต็มต้องใช้ FFmpeg เพื่อรวมภาพและเสียง ติดตั้งแพ็กเกจ ffmpeg ด้วยตัวจัดการแพ็กเกจของระบบ</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>ดาวน์โหลด FFmpeg + deno (94 MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>ดาวน์โหลด FFmpeg ใหม่</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>ตรวจสอบสภาพแวดล้อม</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>ไม่ได้ติดตั้ง FFmpeg การติดตั้งจะเปิดใช้รูปแบบขั้นสูง เช่น รวมภาพกับเสียงและแปลงเป็น MP4</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>ใช้เครื่องมือดีบักเพื่อทดสอบลิงก์นี้และหาสาเหตุของปัญหา</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>ไฟล์ไบนารี ffmpeg, ffprobe และ deno ต้องอยู่ในโฟลเดอร์เดียวกัน: yt-dlp จะได้รับโฟลเดอร์นั้น deno เป็นตัวเลือกเสริม</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>ดูเหมือนว่ามีไฟล์นี้อยู่แล้ว</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>รูปแบบที่มี</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>แปลงเป็น MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>โฟลเดอร์ย่อย</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>เปลี่ยนตำแหน่งฐาน</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>กำลังถ่ายทอดสด</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>เนื้อหานี้กำลังถ่ายทอดสดอยู่และดาวน์โหลดไม่ได้</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>ตรวจหาอัปเดตอัตโนมัติ</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>ตรวจหาอัปเดตที่มีทุกครั้งที่เปิดแอป</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>ใช้โฟลเดอร์บันทึกไม่ได้</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>ยังเพิ่มที่อยู่เพลย์ลิสต์ไม่ได้: กรุณาเพิ่มที่อยู่ของแต่ละวิดีโอแทน</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>ยกเลิกการดาวน์โหลดแล้ว</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>ไม่สามารถอ่านข้อมูลวิดีโอได้: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>ไม่มีชุดเครื่องมือให้ดาวน์โหลด: ติดตั้ง ffmpeg (พร้อม ffprobe) ด้วยตัวจัดการแพ็กเกจของระบบ เช่น &quot;sudo apt install ffmpeg&quot;</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>URL ไม่ถูกต้อง</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>ไม่สามารถดำเนินการให้เสร็จได้ (ข้อผิดพลาด HTMLParsingError -1)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>ไม่มีคีย์ &quot;%1&quot;%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>ค่าของ &quot;%1&quot;%2 ไม่ใช่%3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>ค่า%1 ไม่ใช่รายการ</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>รายการ%1 ไม่ใช่ออบเจ็กต์</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>รายการของ &quot;formats&quot; ไม่ใช่ออบเจ็กต์</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>ผลลัพธ์ไม่ใช่ JSON (%1 ที่ตำแหน่ง %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>ผลลัพธ์ไม่ใช่ออบเจ็กต์ JSON</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> ใน &quot;%1&quot;.&quot;%2&quot;</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> ของรูปแบบหนึ่ง</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> ของรูปแบบ %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>รายการ</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>รายการของ &quot;chapters&quot; ไม่ใช่ออบเจ็กต์</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>ไม่พบ yt-dlp</translation>
    </message>
</context>
</TS>
