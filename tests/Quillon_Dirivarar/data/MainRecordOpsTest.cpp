// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainRecordsFixture.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/AppPaths.h"
#include "shared/CrashReporter.h"
#include "shared/MFileBook.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

// Checks the operations of the main records: the time texts and sort keys of subtitle rows, the
// paths, labels and titles of tasks and projects, and the summary line of chunks. Tests of plain
// computation fill a record in memory, while those on MainRecordsTest store records first, because
// the methods look up related ones by key. Many path methods depend on what is on disk, so these
// tests create files step by step and ask the same object again after each step; the order of
// those steps matters.
RSubtitle timed(qint64 t0, qint64 t1) {
    RSubtitle r;
    r.t0 = t0;
    r.t1 = t1;
    return r;
}

// Creates the missing parent folders and an empty file, and truncates a file that is already
// there. A failed ASSERT leaves only this helper: the test is marked as failed but carries on.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Collects the crash-report breadcrumbs written while it lives.
struct Breadcrumbs {
    QStringList texts;
    Breadcrumbs() {
        // The observer captures this, so a Breadcrumbs object must stay where it was built and not
        // be copied or moved.
        CrashReporter::setObserver([this](const CrashReporter::Event& e) {
            if (e.kind == CrashReporter::Event::Kind::breadcrumb)
                texts.append(e.description);
        });
    }
    // Removes the observer while texts still exists, since a destructor's body runs before the
    // members are destroyed.
    ~Breadcrumbs() { CrashReporter::setObserver({}); }
};

} // namespace

TEST(RSubtitleTimeTexts, SplitTimesIntoTheirFixedForms) {
    struct Case {
        qint64 ms;
        const char* srt;
        const char* colonCenti;
        const char* dotMilli;
        const char* semicolonCenti;
        const char* dotCenti;
        const char* fullDotMilli;
        const char* minuteCenti;
        const char* clock;
    };
    // 3723004 ms is 1 h 2 min 3 s 4 ms. Hundredths are cut, not rounded: 4 ms gives 00, and 59999
    // ms gives 59.99 instead of turning into a full minute. Negative times show as zero. At 100
    // hours the hour field grows to three digits, while the minute form drops the hours and shows
    // 00:00.00.
    const Case cases[] = {
        {3723004, "01:02:03,004", "01:02:03:00", "1:02:03.004", "1:02:03;00", "1:02:03.00", "01:02:03.004", "02:03.00",
         "01:02:03"},
        {59999, "00:00:59,999", "00:00:59:99", "0:00:59.999", "0:00:59;99", "0:00:59.99", "00:00:59.999", "00:59.99",
         "00:00:59"},
        {-20, "00:00:00,000", "00:00:00:00", "0:00:00.000", "0:00:00;00", "0:00:00.00", "00:00:00.000", "00:00.00",
         "00:00:00"},
        {360000000, "100:00:00,000", "100:00:00:00", "100:00:00.000", "100:00:00;00", "100:00:00.00", "100:00:00.000",
         "00:00.00", "100:00:00"},
    };
    for (const auto& c : cases) {
        // Start and end are equal, so one expected text serves for the methods of either side.
        const RSubtitle r = timed(c.ms, c.ms);
        EXPECT_EQ(r.startTimeSrtText(), QLatin1String(c.srt)) << c.ms;
        EXPECT_EQ(r.endTimeSrtText(), QLatin1String(c.srt)) << c.ms;
        EXPECT_EQ(r.startTimeColonCentiText(), QLatin1String(c.colonCenti)) << c.ms;
        EXPECT_EQ(r.startTimeDotMilliText(), QLatin1String(c.dotMilli)) << c.ms;
        EXPECT_EQ(r.startTimeSemicolonCentiText(), QLatin1String(c.semicolonCenti)) << c.ms;
        EXPECT_EQ(r.endTimeDotCentiText(), QLatin1String(c.dotCenti)) << c.ms;
        EXPECT_EQ(r.endTimeFullDotMilliText(), QLatin1String(c.fullDotMilli)) << c.ms;
        EXPECT_EQ(r.endTimeMinuteCentiText(), QLatin1String(c.minuteCenti)) << c.ms;
        EXPECT_EQ(r.startClockText(), QLatin1String(c.clock)) << c.ms;
    }

    // The ASS form has hundredths and a one-digit hour, so 1500 ms becomes 0:00:01.50 there and
    // 00:00:01,500 in the SRT form.
    const RSubtitle r = timed(1500, 62500);
    EXPECT_EQ(r.srtTimeLine(), QStringLiteral("00:00:01,500 --> 00:01:02,500"));
    EXPECT_EQ(r.timeRangeText(), QStringLiteral("00:00:01,500 - 00:01:02,500"));
    EXPECT_EQ(r.assTimeRange(), QStringLiteral("0:00:01.50,0:01:02.50"));
    EXPECT_EQ(r.clockRangeText(), QStringLiteral("00:00:01 - 00:01:02"));
    // Files get no cue that ends before it starts; the editor shows the row as it is.
    const RSubtitle backwards = timed(5000, 4000);
    EXPECT_EQ(backwards.srtTimeLine(), QStringLiteral("00:00:05,000 --> 00:00:05,000"));
    EXPECT_EQ(backwards.assTimeRange(), QStringLiteral("0:00:05.00,0:00:05.00"));
    EXPECT_EQ(backwards.timeRangeText(), QStringLiteral("00:00:05,000 - 00:00:04,000"));

    // 7384567 ms is 2 h 3 min 4 s 567 ms. The thumbnail name keeps the milliseconds, with
    // underscores because it is a file name, and the centisecond text cuts 567 to 56.
    const RSubtitle late = timed(7384567, 0);
    EXPECT_EQ(late.thumbnailFileName(), QStringLiteral("02_03_04_567.png"));
    EXPECT_EQ(late.startTimeDotCentiText(), QStringLiteral("2:03:04.56"));
}

TEST(RSubtitleMarks, FlagSortKeyTakesTheFirstMarkThatHolds) {
    struct Case {
        const char* name;
        std::function<void(RSubtitle&)> set;
        qint64 key;
    };
    // The table follows the order in which the marks are tested. The merge row also has mic set
    // and still gives -3, which shows that the earlier mark wins. A marked value other than 1
    // doesn't count and falls through to the oid. Matches and shown memos share -21. Without a
    // mark the oid is cut toward zero, so 7.9 gives 7 and -2.5 gives -2, not -3.
    const Case cases[] = {
        {"editable and marked",
         [](RSubtitle& r) {
             r.editable = true;
             r.marked = 1;
         },
         -1},
        {"marked", [](RSubtitle& r) { r.marked = 1; }, -2},
        {"marked other than 1",
         [](RSubtitle& r) {
             r.marked = 2;
             r.oid = 4;
         },
         4},
        {"merge",
         [](RSubtitle& r) {
             r.merge = true;
             r.mic = true;
         },
         -3},
        {"erased", [](RSubtitle& r) { r.erased = true; }, -11},
        {"highlight", [](RSubtitle& r) { r.highlight = true; }, -20},
        {"match", [](RSubtitle& r) { r.match = true; }, -21},
        {"memo shown", [](RSubtitle& r) { r.memoState = MemoState::view; }, -21},
        {"merge mark", [](RSubtitle& r) { r.mergeMark = true; }, -22},
        {"mic", [](RSubtitle& r) { r.mic = true; }, -24},
        {"plain", [](RSubtitle& r) { r.oid = 7.9; }, 7},
        {"plain negative", [](RSubtitle& r) { r.oid = -2.5; }, -2},
    };
    for (const auto& c : cases) {
        RSubtitle r;
        c.set(r);
        EXPECT_EQ(r.flagSortKey(), c.key) << c.name;
    }
    RSubtitle r;
    // An empty text comes back as one space, never as an empty string.
    EXPECT_EQ(r.text1OrBlank(), QStringLiteral(" "));
    r.text1 = QStringLiteral("x");
    EXPECT_EQ(r.text1OrBlank(), QStringLiteral("x"));
}

TEST_F(MainRecordsTest, NextOidFollowsTheLargestOidOfTheTask) {
    EXPECT_EQ(RSubtitle::nextOid(QStringLiteral("t1")), 0);
    struct Case {
        double largest;
        qint64 next;
    };
    // The results fit rounding to the nearest integer, with halves going to the even one, and then
    // adding 1: 2.5 becomes 2 and gives 3, while 3.5 becomes 4 and gives 5. Plain rounding up or
    // cutting would fail one of these cases.
    for (const auto& c : {Case{0, 1}, Case{2.5, 3}, Case{3.5, 5}, Case{7.4, 8}}) {
        ObjectStore::write([&](WriteTxn& t) {
            // Each case starts from an empty table, or the largest oid of an earlier case could
            // decide the result. The other task's row is 100 higher to show that it is ignored.
            t.removeAll<RSubtitle>();
            t.add(row(QStringLiteral("t1"), c.largest, SubtitleState::deleted)); // deleted rows count too
            t.add(row(QStringLiteral("t1"), c.largest - 1));
            t.add(row(QStringLiteral("other"), c.largest + 100));
        });
        EXPECT_EQ(RSubtitle::nextOid(QStringLiteral("t1")), c.next) << c.largest;
    }
}

TEST_F(MainRecordsTest, RowsFindTheirAudio) {
    const QDir folder(projectFolderPath(QStringLiteral("pa")));
    RSubtitle r = row(QStringLiteral("t"), 12.7);
    r.projectId = QStringLiteral("pa");
    EXPECT_FALSE(r.clipAudioPath()); // no project folder yet
    EXPECT_FALSE(r.audioFilePath()); // no project

    RProject p = project(QStringLiteral("pa"));
    p.denoise = RDenoise::denoiseV2;
    add(p);
    QDir().mkpath(folder.path());
    // The clip number is the oid without its fraction, 12.7 to 12. The clip file and audio.wav
    // don't exist at this point, so both paths depend on the project and its folder, not on the
    // files.
    EXPECT_EQ(r.clipAudioPath(), folder.filePath(QStringLiteral("clip_12.wav")));
    EXPECT_EQ(r.audioFilePath(), folder.filePath(QStringLiteral("audio.wav")));
    touch(folder.filePath(QStringLiteral("audio_dn.wav")));
    // The denoised file is chosen once it exists and the project has denoising set; with denoising
    // off, audio.wav is used again although audio_dn.wav is still there.
    EXPECT_EQ(r.audioFilePath(), folder.filePath(QStringLiteral("audio_dn.wav")));
    // Only the stored project changes and r stays the same, so the row has to look its project up
    // again on each call.
    ObjectStore::write(
        [](WriteTxn& t) { t.modify<RProject>(QStringLiteral("pa"), [](RProject& p) { p.denoise = RDenoise::none; }); });
    EXPECT_EQ(r.audioFilePath(), folder.filePath(QStringLiteral("audio.wav")));

    // A live project's rows play from their recording: WAV before CAF, nothing when neither exists.
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RProject>(QStringLiteral("pa"), [](RProject& p) { p.fileKind = ProjectFileKind::stream; });
        RFile f;
        f.id = 9;
        f.fileId = QStringLiteral("rec");
        t.add(f);
    });
    EXPECT_FALSE(r.audioFilePath()); // no sid
    // The sid leads to the file record with id 9, whose fileId "rec" gives the name stream_rec.
    // The next check still finds nothing, because neither recording is on disk yet.
    r.sid = 9;
    EXPECT_FALSE(r.audioFilePath());
    touch(folder.filePath(QStringLiteral("stream_rec.caf")));
    EXPECT_EQ(r.audioFilePath(), folder.filePath(QStringLiteral("stream_rec.caf")));
    touch(folder.filePath(QStringLiteral("stream_rec.wav")));
    EXPECT_EQ(r.audioFilePath(), folder.filePath(QStringLiteral("stream_rec.wav")));
}

TEST_F(MainRecordsTest, TaskOperations) {
    RTask t;
    t.taskId = QStringLiteral("20250101abcdefghij");
    EXPECT_EQ(t.snapshotDisplayName(), MText::sysDefault());
    EXPECT_EQ(t.snapshotFromDisplayName(), MText::sysDefault());
    t.snapshotName = QStringLiteral(" ");
    // Only an empty name is replaced by the default text; a single space counts as a name.
    EXPECT_EQ(t.snapshotDisplayName(), QStringLiteral(" "));

    t.subRangeStart = 1000;
    t.subRangeEnd = 2999;
    // Whole seconds, with the rest cut: 2999 - 1000 = 1999 ms shows as 1 second, and 76000 - 1000
    // as 75.
    EXPECT_EQ(t.rangeDurationText(), Int::secondsDurationText(1, UnitsStyle::abbreviated));
    t.subRangeEnd = 76000;
    EXPECT_EQ(t.rangeDurationText(), Int::secondsDurationText(75, UnitsStyle::abbreviated));

    EXPECT_FALSE(t.audioPath());
    t.project = Link<RProject>(QStringLiteral("p9"));
    // Built from the link's key and the task id; this test stores no project p9 and creates no
    // such file.
    EXPECT_EQ(t.audioPath(), QDir(AppPaths::projectsPath()).filePath(QStringLiteral("p9/20250101abcdefghij.wav")));

    struct Label {
        RTaskType type;
        TranscribeEngine engine;
        qint64 number;
        const char* label;
    };
    t.snapshotName = QStringLiteral("Imported");
    // A range task gets R, and the base and translate tasks here get S, followed by the number as
    // it is, even -1. An imported task shows its snapshot name instead, whatever its type.
    for (const auto& c : {Label{RTaskType::range, TranscribeEngine::localWhisper, 2, "R2"},
                          Label{RTaskType::base, TranscribeEngine::localWhisper, 2, "S2"},
                          Label{RTaskType::translate, TranscribeEngine::deepgram, -1, "S-1"},
                          Label{RTaskType::range, TranscribeEngine::importFromMedia, 2, "Imported"}}) {
        t.taskType = c.type;
        t.engine = c.engine;
        EXPECT_EQ(t.shortLabel(c.number), QLatin1String(c.label));
    }

    // The sidebar is hidden only when both hold, the setting and a live task; the setting alone
    // changes nothing.
    SettingsStore::write(SettingsKey::stream_project_hidesidebar, true);
    EXPECT_FALSE(t.hidesSidebar());
    t.fileKind = TaskFileKind::stream;
    EXPECT_TRUE(t.hidesSidebar());
    SettingsStore::write(SettingsKey::stream_project_hidesidebar, false);
    EXPECT_FALSE(t.hidesSidebar());
}

TEST(RProjectOperations, EngineAndKindChecks) {
    RProject p;
    EXPECT_FALSE(p.isAutoDetectLang()); // "auto" is not "autoDetect"
    p.lang = QStringLiteral("autoDetect");
    struct Case {
        TranscribeEngine engine;
        ProjectFileKind kind;
        bool autoDetect;
        bool localStream;
    };
    // Language detection depends on the engine as well as on the language: Deepgram says no with
    // the same "autoDetect". A local stream needs both localWhisper and the stream kind, so each
    // of the last three rows breaks one of the two conditions or both.
    for (const auto& c : {Case{TranscribeEngine::localWhisper, ProjectFileKind::stream, true, true},
                          Case{TranscribeEngine::whisperkit, ProjectFileKind::stream, true, false},
                          Case{TranscribeEngine::deepgram, ProjectFileKind::stream, false, false},
                          Case{TranscribeEngine::localWhisper, ProjectFileKind::file, true, false}}) {
        p.engine = c.engine;
        p.fileKind = c.kind;
        EXPECT_EQ(p.isAutoDetectLang(), c.autoDetect) << caseName(c.engine);
        EXPECT_EQ(p.isLocalWhisperStream(), c.localStream) << caseName(c.engine) << caseName(c.kind);
    }

    struct Ratio {
        qint64 len, assetLen;
        const char* text;
    };
    // Audio length divided by asset length, to one decimal: 1/3 gives 0.3 and 2500/1000 gives 2.5.
    // A zero on either side or a negative audio length gives a single space, so nothing is divided
    // by zero.
    for (const auto& c : {Ratio{0, 100, " "}, Ratio{100, 0, " "}, Ratio{-5, 100, " "}, Ratio{1000, 1000, "1.0"},
                          Ratio{1, 3, "0.3"}, Ratio{2500, 1000, "2.5"}}) {
        p.audioLen = c.len;
        p.audioAssetLen = c.assetLen;
        EXPECT_EQ(p.audioLenRatioText(), QLatin1String(c.text)) << c.len << "/" << c.assetLen;
    }

    EXPECT_TRUE(p.autoExportedURLList().isEmpty());
    p.autoExportedUrls = QStringLiteral("file:///a/x.srt,/b/y.txt,,http://h/z");
    // The list is split at commas and the empty entry between two of them is dropped. An entry
    // with a scheme is kept as it is, and a bare path becomes a file URL.
    EXPECT_EQ(p.autoExportedURLList(),
              QList<QUrl>({QUrl(QStringLiteral("file:///a/x.srt")), QUrl::fromLocalFile(QStringLiteral("/b/y.txt")),
                           QUrl(QStringLiteral("http://h/z"))}));

    p.fileUrl = QStringLiteral("file:///media/talks/one.mp4");
    EXPECT_EQ(p.fileFolderURL(), QUrl(QStringLiteral("file:///media/talks/")));
    p.fileUrl.clear();
    EXPECT_FALSE(p.fileFolderURL());

    p.audioChannelsMeta = QString();
    p.audioSelected = 5;
    // With no channel data there is no track 5 to select, so a placeholder with index 99 and the
    // default language text comes back instead of an error.
    const AudioTrack placeholder = p.selectedAudioTrack();
    EXPECT_EQ(placeholder.idx, 99);
    EXPECT_EQ(placeholder.lang, MText::sysDefault());
}

TEST(RProjectOperations, FolderPaths) {
    RProject p;
    p.projectId = QStringLiteral("20250202folderpath");
    const QString folder = projectFolderPath(p.projectId);
    EXPECT_EQ(folder, QDir(AppPaths::projectsPath()).filePath(p.projectId));

    // Paths that do not create the folder.
    EXPECT_EQ(p.waveformLogPath(), folder + QStringLiteral("/waveform.log"));
    SettingsStore::write(SettingsKey::waveform_denoise, true);
    // The setting is read at each call, so the same project switches between the two file names.
    EXPECT_EQ(p.waveformDataPath(), folder + QStringLiteral("/waveform_denoise.bin"));
    SettingsStore::write(SettingsKey::waveform_denoise, false);
    EXPECT_EQ(p.waveformDataPath(), folder + QStringLiteral("/waveform.bin"));
    for (auto kind : {ProjectFileKind::stream, ProjectFileKind::srt, ProjectFileKind::fcpxml}) {
        p.fileKind = kind;
        EXPECT_FALSE(p.audioWavPath()) << caseName(kind);
    }
    p.fileKind = ProjectFileKind::url;
    EXPECT_EQ(p.audioWavPath(), folder + QStringLiteral("/audio.wav"));
    // Holds only while no call above has made the folder, so a method that creates it must be
    // tested after this line.
    EXPECT_FALSE(QFileInfo::exists(folder));

    // Paths that create it.
    EXPECT_FALSE(p.wordTimestampsPath());
    // The call before found no word timestamps and returned nothing, yet it left the folder
    // behind.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(p.defaultExportSrtPath(), folder + QStringLiteral("/default_export.srt"));
    EXPECT_EQ(p.default1ExportAssPath(), folder + QStringLiteral("/default1_export.ass"));
    touch(folder + QStringLiteral("/word-timestamps.json"));
    EXPECT_EQ(p.wordTimestampsPath(), folder + QStringLiteral("/word-timestamps.json"));
    EXPECT_EQ(p.thumbnailsFolder(), folder + QStringLiteral("/thumbnails"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/thumbnails")).isDir());

    // A file where the folder should be: paths still come back, nothing throws.
    RProject blocked;
    blocked.projectId = QStringLiteral("blocked");
    // Puts a plain file at the place of the project folder; the next project then uses that file
    // as its parent, where no folder can be made.
    touch(projectFolderPath(blocked.projectId));
    EXPECT_NO_THROW(blocked.makeProjectFolder());
    EXPECT_EQ(blocked.projectFolder(), projectFolderPath(blocked.projectId));
    EXPECT_EQ(blocked.defaultExportAssPath(),
              projectFolderPath(blocked.projectId) + QStringLiteral("/default_export.ass"));

    // A folder that cannot be made is an error.
    RProject deep;
    deep.projectId = QStringLiteral("blocked/inside");
    EXPECT_THROW(deep.makeProjectFolder(), DomainError);
}

TEST(RProjectOperations, FavIconIsLookedUpByTheHostWithoutDots) {
    RProject p;
    p.url = QStringLiteral("https://www.video.example.com/watch?v=1");
    EXPECT_FALSE(p.favIconPath());
    const QString icon = QDir(AppPaths::favIconsPath()).filePath(QStringLiteral("wwwvideoexamplecom.png"));
    touch(icon);
    EXPECT_EQ(p.favIconPath(), icon);
    p.url = QStringLiteral("not a url");
    EXPECT_FALSE(p.favIconPath());
}

TEST(RProjectOperations, PermissionAddressByKind) {
    Breadcrumbs crumbs;
    const MFileBook book;
    RProject p;
    p.fileKind = ProjectFileKind::srt;
    EXPECT_FALSE(p.getPermissionURL(book));
    EXPECT_TRUE(crumbs.texts.isEmpty());
    p.videoUrl = QStringLiteral("/media/v.mp4");
    EXPECT_EQ(p.getPermissionURL(book), QUrl::fromLocalFile(QStringLiteral("/media/v.mp4")));

    p.fileKind = ProjectFileKind::stream;
    EXPECT_FALSE(p.getPermissionURL(book));
    // value(0) gives an empty string when nothing was recorded, so a missing breadcrumb fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(crumbs.texts.value(0), QStringLiteral("filekind stream permission url is nil"));

    p.fileKind = ProjectFileKind::url;
    p.fileUrl = QStringLiteral("https://example.org/v.mp4");
    EXPECT_EQ(p.getPermissionURL(book), QUrl(QStringLiteral("https://example.org/v.mp4")));

    // A file inside the data root needs no bookmark.
    p.fileKind = ProjectFileKind::file;
    const QString inside = QDir(AppPaths::dataRootPath()).filePath(QStringLiteral("media/in.mp4"));
    p.fileUrl = QUrl::fromLocalFile(inside).toString();
    EXPECT_EQ(p.getPermissionURL(book), QUrl::fromLocalFile(inside));
}

TEST_F(MainRecordsTest, ProjectQueriesOverItsTasksAndRows) {
    QDateTime t0 = QDateTime::fromMSecsSinceEpoch(1700000000000);
    ObjectStore::write([&](WriteTxn& t) {
        // p4 is live, p5 deleted and p6 one of the system's own: none is offered.
        for (int i = 0; i < 7; ++i) {
            RProject p =
                project(QStringLiteral("p%1").arg(i), i == 4 ? ProjectFileKind::stream : ProjectFileKind::file);
            // Creation times rise with the index, which is what puts p3 before p1 and p0 in the
            // list of recent projects.
            p.createTime = t0.addSecs(i);
            p.fileName = QStringLiteral("talk %1.mp4").arg(i);
            if (i == 5)
                p.state = ProjectState::deleted;
            if (i == 6)
                p.type = ProjectType::system;
            t.add(p);
        }
        // The imported task is the oldest and the deleted one comes next, so both must be skipped.
        // "second" is added before "first" but created a second later, so the order of insertion
        // can't produce the right answer.
        RTask imported = task(QStringLiteral("imp"), QStringLiteral("p1"));
        imported.engine = TranscribeEngine::importFromMedia;
        imported.createTime = t0;
        t.add(imported);
        RTask gone = task(QStringLiteral("gone"), QStringLiteral("p1"));
        gone.state = TaskState::deleted;
        gone.createTime = t0.addSecs(1);
        t.add(gone);
        RTask second = task(QStringLiteral("second"), QStringLiteral("p1"));
        second.createTime = t0.addSecs(3);
        second.snapshotName = QStringLiteral("Snap");
        t.add(second);
        RTask first = task(QStringLiteral("first"), QStringLiteral("p1"));
        first.createTime = t0.addSecs(2);
        t.add(first);
        // p2 is left out and so has no latest task. p4, p5 and p6 do get one, so that only their
        // kind, state or type can keep them off the recent list.
        for (const char* id : {"p0", "p1", "p3", "p4", "p5", "p6"})
            t.modify<RProject>(QString::fromLatin1(id),
                               [](RProject& p) { p.latestTask = Link<RTask>(QStringLiteral("second")); });

        // Rows are ordered by oid, and on a tie the one created later comes first: c and b share
        // oid 1, then a follows with 2. The deleted row has the lowest oid and must not appear.
        RSubtitle a = row(QStringLiteral("second"), 2);
        RSubtitle b = row(QStringLiteral("second"), 1);
        b.createTime = t0;
        RSubtitle c = row(QStringLiteral("second"), 1);
        c.createTime = t0.addSecs(5);
        RSubtitle d = row(QStringLiteral("second"), 0, SubtitleState::deleted);
        a.text = QStringLiteral("a"), b.text = QStringLiteral("b"), c.text = QStringLiteral("c");
        for (const auto& r : {a, b, c, d})
            t.add(r);
    });

    const auto p1 = ObjectStore::object<RProject>(QStringLiteral("p1"));
    EXPECT_EQ(p1->firstTranscriptionTask()->taskId, QStringLiteral("first"));
    EXPECT_FALSE(ObjectStore::object<RProject>(QStringLiteral("p2"))->firstTranscriptionTask());
    // The file name without its extension, followed by the latest task's snapshot name; p2 has no
    // task and shows the file name alone.
    EXPECT_EQ(p1->displayTitle(), QStringLiteral("talk 1 - Snap"));
    EXPECT_EQ(ObjectStore::object<RProject>(QStringLiteral("p2"))->displayTitle(), QStringLiteral("talk 2"));

    QStringList texts;
    for (const auto& r : p1->frozenSortedSubtitles())
        texts.append(r.text);
    EXPECT_EQ(texts, QStringList({QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));

    QStringList recent;
    for (const auto& p : RProject::recentProjectsWithTask())
        recent.append(p.projectId);
    EXPECT_EQ(recent, QStringList({QStringLiteral("p3"), QStringLiteral("p1"), QStringLiteral("p0")}));
}

TEST(RChunkOperations, SummaryLineOfTimesLengthAndState) {
    RChunk c;
    c.start = 61000;
    c.end = 125500;
    c.state = RChunkState::finished;
    // 125500 - 61000 = 64500 ms, shown as 64 whole seconds.
    const QString head = QStringLiteral("00:01:01,000 - 00:02:05,500 \u23F0") +
                         Int::hmsDurationText(64, UnitsStyle::abbreviated) + QStringLiteral(" -> ");
    EXPECT_EQ(c.summaryText(), head + c.stateText());
    EXPECT_FALSE(c.stateText().isEmpty());

    c.state = RChunkState::processing;
    EXPECT_EQ(c.stateText(), MText::sysProcessing());
    // These states have no text of their own, so the line ends right after the arrow.
    for (auto state : {RChunkState::pause, RChunkState::deleted}) {
        c.state = state;
        EXPECT_TRUE(c.stateText().isEmpty());
        EXPECT_TRUE(c.summaryText().endsWith(QLatin1String(" -> ")));
    }
    c.start = -500;
    // A negative start is shown as zero.
    EXPECT_TRUE(c.summaryText().startsWith(QLatin1String("00:00:00,000 - ")));
}
