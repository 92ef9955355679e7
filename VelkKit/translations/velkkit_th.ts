<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>อ่าน</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>เราจะขอบคุณมากหากคุณให้รีวิวห้าดาว!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>แน่ใจหรือไม่</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>การเปลี่ยนภาษาจะมีผลหลังเริ่มใหม่</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>เริ่มใหม่</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>คืนค่า</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>รายงานบน Discord</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>ฝ่ายสนับสนุนทางอีเมล</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>บันทึกของแอป</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>โมเดล</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>โมเดล</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>โมเดล AI</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>แอป</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>โมเดล AI</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>สถานะ</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>อยู่ด้านบนเสมอ</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>ธีมสว่าง/มืด</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>ภาษาของส่วนติดต่อ</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>ตัดแบ่ง</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>ทำซ้ำ</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>อีโมจิ</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>อีโมจิและสัญลักษณ์</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>มุมมอง</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>เข้าสู่เต็มหน้าจอ</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>สลับธีมสว่าง/มืด</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>เซิร์ฟเวอร์หลัก (สหรัฐฯ)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>สำรอง (สิงคโปร์)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>สำรอง (โตเกียว)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>กำลังหยุด...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>เอาออก</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>เข้าถึงไฟล์ในตำแหน่งนี้ไม่ได้:</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>ตัวเลือก</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>กำลังประมวลผล...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>พรอมต์</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>ฟอนต์</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>ใช้</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>พื้นหลัง</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>ขอบ</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>คีย์ API</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>เข้าถึงไฟล์ไม่ได้</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>โน้ต</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>ย่อเล็กสุด</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>ซูม</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>ตรวจหาอัปเดต...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>กำลังตรวจสอบ...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>เปิดโฟลเดอร์ในตัวจัดการไฟล์</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>เปลี่ยน</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>ตั้งค่าตอนนี้</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>ทดสอบ</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>พร็อกซี</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>คุกกี้</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>ใช้งานอยู่</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>แน่ใจหรือไม่ว่าต้องการลบ</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>อ่านเนื้อหาของไฟล์ไม่ได้</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>คลิปบอร์ด</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>เอาต์พุต</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>คัดลอกไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>ที่เลือก</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>บุ๊กมาร์ก</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>เคล็ดลับ</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>ชุดเครื่องมือ</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>ปัญหาที่ทราบ</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>ปุ่มลัด</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>สำรองข้อมูล</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>อยู่ด้านบนเสมอ</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>ทดลอง</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>ภาษา</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>เทมเพลต</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>ทดสอบสำเร็จ</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>ทดสอบไม่สำเร็จ</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>ลำดับความสำคัญ</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>ด้วยตนเอง</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>การกระทำ</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>ละเว้น</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>รัน</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>ทำเครื่องหมายแล้ว</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>วาดใหม่</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>เหตุผล</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>ไม่ได้ตั้ง</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>เลือก</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>เปิดใช้</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>เอนจิน</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>ทำสำเนา</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>คลาวด์</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>ดาวน์โหลดจากเซิร์ฟเวอร์หลัก</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>ดาวน์โหลดจากเซิร์ฟเวอร์สำรอง</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>ระบบอัตโนมัติ</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>ต้นฉบับ</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>ถึง</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>จาก</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>คลิก</translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation>สูงสุด</translation>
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
        <translation>ใหญ่</translation>
    </message>
    <message id="sysReportOnGithub">
        <source>Report on GitHub</source>
        <translation>รายงานบน GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>รวม</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>เซิร์ฟเวอร์ดาวน์โหลดหลัก</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>เซิร์ฟเวอร์ดาวน์โหลดสำรอง</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>เธรด</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>อัปเกรด</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>ความเป็นส่วนตัว</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>แคช</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>พาธ</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>ไปต่อเพื่อตั้งค่าโฟลเดอร์แคช</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>เปิดใช้งานแล้ว</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>เมนูคลิกขวา</translation>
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
        <translation>โปรเจกต์</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>โปรเจกต์</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>คิว</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>คู่มือผู้ใช้</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>อีเมล</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>ส่งถึง</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>เนื้อหา</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>สำเร็จ</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>โฮสต์</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>เพิ่มแล้ว</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>รูปแบบ</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>สไตล์</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>ส่ง</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>ตั้งค่าความเป็นส่วนตัว</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>เปิดการวิเคราะห์</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>เปิดรายงานการแครช</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>เปิดบันทึกในเครื่อง</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>ให้คะแนนแอป</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>กลยุทธ์</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>ไม่มีข้อความ</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>คลิกเพื่อดูรายละเอียด</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>พารามิเตอร์</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>ชุดเครื่องมือนักพัฒนา</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>สิทธิ์ไฟล์</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>สิทธิ์โฟลเดอร์</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>สีพื้นหลัง</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>สีกำหนดเอง</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>ตามระบบ</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>สไตล์กำหนดเอง</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>สีฟอนต์</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>เสียง</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>แท็ก</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>แยกวิเคราะห์</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>ว่าง</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>รายงานปัญหา</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>ขนาด</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>ฝัง</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>ล้าง</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>คุณภาพ</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>ฟีเจอร์</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>คำสำคัญ</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>เฝ้าดู</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>เสียง</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>ระบบ</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>ต้นฉบับ</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>เป้าหมาย</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>ทั้งสอง</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>หน้าจอ</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>ดีที่สุด</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>พื้นที่ไม่พอสำหรับข้อความ กรุณาย่อให้สั้นลง</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>ขนาดฟอนต์</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>กำลังลองใหม่...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>บริบท</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>ซ่อนอยู่</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>สั้น</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>เต็ม</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>ไม่ใช่ไฟล์ JSON ที่ถูกต้อง</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>กฎ</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>เสียงพูด</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>ภาษาอังกฤษ</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>ชาย</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>หญิง</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>เสียง (ผู้พูด)</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>แซนด์บ็อกซ์</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>ข้อความ</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>บันทึก</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>อยู่ในคิว</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>ขัดจังหวะ</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>กำลังบันทึก...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>ส่งออกแบบกลุ่ม</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>เพิ่มเดโม</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>เพิ่มไฟล์</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>พจนานุกรม</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>นำเข้า</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>รายการ</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>ปิดใช้</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>กลุ่ม</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>ความช่วยเหลือ</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>ต้องใช้ระบบที่ใหม่กว่า</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>ต้องใช้ระบบที่ใหม่กว่า</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>ต้องใช้ระบบที่ใหม่กว่า</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>ต้องใช้ระบบที่ใหม่กว่า</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>ต้องใช้ระบบที่ใหม่กว่า</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>ต้องใช้ระบบที่ใหม่กว่า</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>URL ฐาน</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>เวอร์ชัน API</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>การปรับใช้</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>รีเซ็ตเป็นค่าเริ่มต้น</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>แชต</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>ผู้ช่วย</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>แถว</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>ชื่อเรื่อง</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>กำลังวิเคราะห์...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>วิเคราะห์</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>เปิดในเบราว์เซอร์</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>ทันที</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>สคริปต์</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>ตาราง</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>แชร์</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>วินาที</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>แก้ปัญหา</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>ความคิดเห็น</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>ไม่บังคับ</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>ตระกูลอุปกรณ์</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>เวอร์ชันระบบปฏิบัติการ</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>เกณฑ์</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>แปลง</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>รูปแบบไฟล์</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>กลับด้าน</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>พรีเซ็ต</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>สื่อ</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>การกระทำ</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>ว่างเปล่า</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>ไม่มีชื่อ</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>ป๊อปอัป</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>แถบด้านข้าง</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>การตอบกลับ</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>ต้นทาง</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>มัลติเธรด</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>ขนาดชิ้นส่วน</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>รอดำเนินการ</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>ตอบกลับแล้ว</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>วางแผนไว้</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>ถูกแบน</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>คุณมีข้อความใหม่</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>เลย์เอาต์</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>การหน่วง</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>ไม่รองรับ</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>ตัวแปร</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>สร้าง</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>โหลด</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>เวอร์ชันใหม่</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>วิธีการ</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>ด้านล่าง</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>ด้านบน</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>การสะกด</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>ตรวจการสะกด</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>ตรวจการสะกดขณะพิมพ์</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>ลักษณะที่ปรากฏ</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>แสดงหน้าต่างหลัก</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>โทนสว่าง</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>ธีม</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>ไอคอน</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>ซ่อน</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>รายการ</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>เขียน &quot;%1&quot; ไม่ได้: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>ไม่สามารถเปิดโฟลเดอร์ &quot;%1&quot;: ไม่มีโปรแกรมจัดการไฟล์ตอบสนอง</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>ไม่สามารถเปิด &quot;%1&quot;: ไม่มีสิ่งใดบนเดสก์ท็อปนี้เปิดได้</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>ประวัติ</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>นำทาง</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>แสดง/ซ่อนแถบด้านข้าง</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>ซ่อนรายการอื่น</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>แสดงทั้งหมด</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>ดีบัก</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>นาที</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>แถบเครื่องมือ</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>ข้อมูล</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>เครือข่ายใช้ไม่ได้</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>ยาว</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>ส่วนกลาง</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>ย่อ</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>คัดลอก Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>คัดลอก Markdown แล้ว</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>มืด</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>สว่าง</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>เก็บถาวร</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>รอง</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>ลิงก์</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>ความอ่านง่าย</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>เดโม</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>ราก</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>พบแล้ว</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>แอตทริบิวต์</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>ล่าสุด</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>ช่วงเวลา</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>แดง</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>น้ำเงิน</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>เหลือง</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>เขียว</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>ม่วง</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>ส้ม</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>ชมพู</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>เทา</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>คราม</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>เขียวอมฟ้า</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>ฟ้าอมเขียว</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>มิ้นต์</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>ตรวจสอบความถูกต้อง</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>ความเป็นส่วนตัวและความปลอดภัย</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>การวิเคราะห์</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>รายงานการแครช</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>บันทึกในเครื่อง</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>จัดการ</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>สร้างแล้ว</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>เปิดแคช</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>ระเบียนซ้ำ</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>ปรับขนาด</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>ความกว้าง</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>ความสูง</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>รูปภาพ</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>ช่องว่างเสริม</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>หมุน</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>ค่าเลื่อน</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>ความทึบ</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>เงา</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>ระยะห่าง</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>คอลัมน์</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>ช่วง</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>ช่วง</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>ไม่มีไฟล์นี้</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>เลิกใช้แล้ว</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>อัลตรา</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>ชิ้นส่วน</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>รีวิว</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>งาน</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>บันทึก</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>รายงาน</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>ฉบับร่าง</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>รายสัปดาห์</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>รายวัน</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>ตัวจัดการไฟล์</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>แอปยังไม่ได้ตั้งตัวระบุ จึงไม่พบหน้านี้</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>ภายหลัง</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>เรียนผู้ใช้</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>หากคุณชอบแอปนี้ ช่วยเขียนรีวิวได้ไหม จะช่วยเราได้มาก</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>อัปเกรด</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>มีเวอร์ชันใหม่แล้ว</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>ภาษาแอฟริกานส์</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>ภาษาอาหรับ</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>ภาษาอาร์เมเนีย</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>ภาษาอาเซอร์ไบจาน</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>ภาษาเบลารุส</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>ภาษาเบงกาลี</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>ภาษาบอสเนีย</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>ภาษาบัลแกเรีย</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>ภาษากวางตุ้ง</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>ภาษาคาตาลัน</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>ภาษาจีน</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>ภาษาจีนตัวเต็ม</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>ภาษาโครเอเชีย</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>ภาษาเช็ก</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>ภาษาเดนมาร์ก</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>ภาษาดัตช์</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>ภาษาอังกฤษ</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>ภาษาเอสโตเนีย</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>ภาษาฟินแลนด์</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>ภาษาฝรั่งเศส</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>ภาษากาลิเซีย</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>ภาษาเยอรมัน</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>ภาษากรีก</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>ภาษาฮีบรู</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>ภาษาฮินดี</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>ภาษาฮังการี</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>ภาษาไอซ์แลนด์</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>ภาษาอินโดนีเซีย</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>ภาษาอิตาลี</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>ภาษาญี่ปุ่น</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>ภาษากันนาดา</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>ภาษาคาซัค</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>ภาษาเกาหลี</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>ภาษาลัตเวีย</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>ภาษาลิทัวเนีย</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>ภาษามาซิโดเนีย</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>ภาษามาเลย์</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>ภาษามาลายาลัม</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>ภาษาเมารี</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>ภาษามราฐี</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>หลายภาษา</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>ภาษาเนปาล</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>ภาษานอร์เวย์</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>ภาษาเปอร์เซีย</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>ภาษาโปแลนด์</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>ภาษาโปรตุเกส</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>ภาษาโรมาเนีย</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>ภาษารัสเซีย</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>ภาษาเซอร์เบีย</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>ภาษาสโลวัก</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>ภาษาสโลวีเนีย</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>ภาษาสเปน</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>ภาษาสวาฮีลี</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>ภาษาสวีเดน</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>ภาษาทมิฬ</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>ภาษาไทย</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>ภาษาตุรกี</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>ภาษายูเครน</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>ภาษาเวียดนาม</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>ภาษาอัมฮาริก</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>ภาษาอัสสัม</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>ภาษาบัชคีร์</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>ภาษาแฟโร</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>ภาษาจอร์เจีย</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>ภาษาคุชราต</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>ภาษาเฮาซา</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>ภาษาฮาวาย</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>ภาษาชวา</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>ภาษาเขมร</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>ภาษาลาว</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>ภาษาลิงกาลา</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>ภาษาลักเซมเบิร์ก</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>ภาษามาลากาซี</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>ภาษามอลตา</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>ภาษาพม่า</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>ภาษานือนอชก์</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>ภาษาอ็อกซิตัน</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>ภาษาพัชโต</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>ภาษาปัญจาบ</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>ภาษาสันสกฤต</translation>
    </message>
    <message id="sysLang_Shona">
        <source>Shona</source>
        <translation>ภาษาโชนา</translation>
    </message>
    <message id="sysLang_Sindhi">
        <source>Sindhi</source>
        <translation>ภาษาสินธี</translation>
    </message>
    <message id="sysLang_Sinhala">
        <source>Sinhala</source>
        <translation>ภาษาสิงหล</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>ภาษาโซมาลี</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>ภาษาซุนดา</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>ภาษาตากาล็อก</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>ภาษาทาจิก</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>ภาษาตาตาร์</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>ภาษาเตลูกู</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>ภาษาทิเบต</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>ภาษาเติร์กเมน</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>ภาษาอูรดู</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>ภาษาอุซเบก</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>ภาษาเวลส์</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>ภาษายิดดิช</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>เมื่อสักครู่</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 นาทีที่แล้ว</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 ชั่วโมงที่แล้ว</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>แอปของ Pelloran</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>ขอดูหน่อย</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>ทักทายผู้สร้าง</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>เรียนผู้ใช้ทุกท่าน</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>ทุกแอปที่นี่สร้างโดยทีมเล็ก ๆ ทีมเดียวกัน ด้วยความใส่ใจต่อเวลาและความเป็นส่วนตัวของคุณเช่นเดียวกัน</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>รับ</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>คำตอบใหญ่กว่า %1 MB จึงไม่ได้อ่าน</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>เซิร์ฟเวอร์ส่งคำขอต่อไปยังที่อยู่อื่น (%1) ซึ่งไม่ได้ตามไป</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>การเชื่อมต่อถูกตัดก่อนได้รับคำตอบครบ (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>ดิสก์เต็ม</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>ดิสก์หรือโฟลเดอร์เป็นแบบอ่านอย่างเดียว</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>คุณไม่มีสิทธิ์เขียนที่นั่น</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>ไม่มีโฟลเดอร์หรือไฟล์นี้</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>มีโฟลเดอร์ที่ใช้ชื่อนี้</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>ชื่อยาวเกินไป</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>เปิดไฟล์ &quot;%1&quot; ไม่ได้ เพราะไม่มีไฟล์นี้</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>เขียนไฟล์ไม่ได้: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>บันทึกไฟล์ &quot;%1&quot; ไม่ได้: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>เปิดไฟล์ &quot;%1&quot; ไม่ได้: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>อ่านไฟล์ &quot;%1&quot; ไม่ได้: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>การตอบกลับของฟีดอัปเดตไม่อยู่ในรูปแบบที่คาดไว้</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>ไม่มีข้อมูลโปรแกรมหรือที่อยู่ของฟีดอัปเดต</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>ข้อผิดพลาดที่ไม่ทราบสาเหตุ</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>ตั้งวันที่ของไฟล์ไม่ได้: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>มีไฟล์หรือโฟลเดอร์ชื่อนี้อยู่แล้ว</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>ไฟล์หรืออุปกรณ์กำลังถูกใช้งาน</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>อ่านหรือเขียนดิสก์ไม่ได้</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>ไฟล์ใหญ่เกินกว่าที่ดิสก์จะรับได้</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>หน่วยความจำไม่พอ</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>ระบบแจ้งข้อผิดพลาด (%1)</translation>
    </message>
</context>
</TS>
