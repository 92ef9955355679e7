// SPDX-License-Identifier: GPL-3.0-or-later
// The recording files of a live project: selection and buttons, delete,
// merge, the text file and project names, sort memory, replay, the replay
// bar and the file row, over tone recordings made by ffmpeg.
#include "RecordSessionFixture.h"

#include "../media/MediaFixtures.h"
#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordFileListVM.h"
#include "recording/RecordFilePort.h"
#include "recording/SpeechRecordReplayHandler.h"
#include "recording/views/SpeechRecordReplayView.h"
#include "recording/views/StreamFileListView.h"
#include "recording/views/StreamFileSideBarView.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/AppPaths.h"
#include "texts/Texts.h"
#include "velkkit/DateKit.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A player whose position the test moves.
class FakePlayer : public ReplayAudioPlayer {
public:
    // The player doesn't own the position: it reads and moves a number that belongs to the port,
    // so a test can set the playing position from outside and see where a seek went. That number
    // must outlive the player.
    explicit FakePlayer(double* position) : m_position(position) {}
    void setVolume(double) override {}
    void play() override {}
    void pause() override {}
    void stop() override {}
    double currentTime() const override { return *m_position; }
    void setCurrentTime(double seconds) override { *m_position = seconds; }

private:
    double* m_position;
};

// The desktop as the file list uses it, recorded; deletion answered as told.
class RecordingFilePort : public RecordFilePort {
public:
    // The reply to the next delete question. It stays as set until a test changes it, so one
    // answer serves several questions.
    bool answer = true;
    QStringList questions, saves, reveals, opens, previews;
    // One position shared by all players this port opens. It isn't reset when a new player is
    // made, so a test that switches files still finds the value it set last until the code under
    // test moves it.
    double position = 0;
    // The question is noted before the answer is given, so a refused delete leaves its question in
    // the list too. The lists grow over the whole test, so a second delete adds a second entry.
    bool confirmDelete(const QString& message) override {
        questions << message;
        return answer;
    }
    void saveCopy(const QString& path, const QString& name) override { saves << path + " as " + name; }
    void reveal(const QString& path) override { reveals << path; }
    void open(const QString& path) override { opens << path; }
    void preview(const QString& path) override { previews << path; }
    // The path and the parent are ignored, so a replay starts whatever the media holds. What the
    // tests check about time therefore comes from `position` and from the length in the file's
    // row, not from the sound.
    std::unique_ptr<ReplayAudioPlayer> openPlayer(const QString&, QObject*) override {
        return std::make_unique<FakePlayer>(&position);
    }
    // `m_runner` has to be set before this is called, since calling an empty std::function throws.
    // The fixture's constructor sets it first of all.
    WorkRunner runner() override { return m_runner(); }
    std::function<WorkRunner()> m_runner;
};

class RecordFilesTest : public RecordSessionTest {
protected:
    // The port gets its runner and is entered in the registry before the project and its session
    // are made, so nothing built from them can meet a port that isn't ready. `list` is taken from
    // the session and so comes last.
    RecordFilesTest() {
        filePort.m_runner = [this] { return work.runner(); };
        registry->services().files = &filePort;
        live = addLiveProject(QStringLiteral("live-files"));
        vm = session(live);
        list = RecordFileListVM::of(*vm);
    }
    // The session is released here in the body, while the ports declared in this class are still
    // alive. Members are destroyed only after the body has run, so releasing can still reach them.
    ~RecordFilesTest() override {
        vm->releaseResources();
        vm.reset();
    }

    // A recording of the project: its media (a copy of the source) in the
    // project's folder, its row and its place in `streams`.
    RFile addFile(qint64 id, const QString& source, qint64 audioLen, bool video = false,
                  const std::function<void(RFile&)>& adjust = {}) {
        // The returned file is a copy of what was stored at this moment. Later changes of state,
        // mark or deletion show only in `stored(id)`.
        RFile f;
        f.id = id;
        f.projectId = live.projectId;
        f.taskId = vm->task.taskId;
        f.audioLen = audioLen;
        f.video = video;
        f.source = StreamSource::mic;
        // The id is also the file's offset in seconds, so a higher id is created later: file 2
        // comes one second after file 1. A test that needs a real age sets `createTime` in
        // `adjust`.
        f.createTime = QDateTime::currentDateTime().addSecs(id);
        // With an empty source the row gets neither a path nor a size. That is enough for tests of
        // names, selection and sorting, and no media has to be made for them.
        if (!source.isEmpty()) {
            f.url = QDir(live.makeProjectFolder())
                        .filePath(QStringLiteral("stream_%1.").arg(id) + QFileInfo(source).suffix());
            QFile::copy(source, f.url);
            f.fileSize = QFileInfo(f.url).size();
        }
        // This runs after the path and size are filled in and before the row is stored, so it can
        // replace either: a test can give a path outside the project, or a size the copied media
        // doesn't have.
        if (adjust)
            adjust(f);
        // The row and its entry in the project's `streams` go into one write, so the store never
        // holds a file its project doesn't list.
        ObjectStore::write([&](WriteTxn& t) {
            t.put(f);
            t.modify<RProject>(live.projectId, [&](RProject& p) { p.streams.append(f); });
        });
        // The session holds its own copy of the project, which would still lack the file just
        // added. `live` isn't refreshed and keeps the streams it had at the start.
        vm->project = project(live.projectId);
        return f;
    }
    // Times are in milliseconds and `fileId` ties the row to its recording through `sid`. The
    // row's own id is the highest stored one plus 1, starting at 1 in an empty store, so tests
    // needn't choose ids that are free.
    void addRow(qint64 fileId, qint64 oid, qint64 t0, qint64 t1, const QString& text) {
        RSubtitle row;
        row.id = ObjectStore::maxOf<RSubtitle, qint64>(QStringLiteral("id")).value_or(0) + 1;
        row.taskId = vm->task.taskId;
        row.oid = double(oid);
        row.t0 = t0;
        row.t1 = t1;
        row.text = text;
        row.sid = fileId;
        ObjectStore::write([&](WriteTxn& t) { t.add(row); });
    }
    // Read from the store each time, because the `live` copy doesn't learn of files added or
    // removed after the start.
    QList<qint64> streamIds() { return project(live.projectId).streams.keys(); }
    // The result is dereferenced unchecked, so the id must be in the store. A deleted file still
    // qualifies: its row stays, with `deleted` set.
    static RFile stored(qint64 id) { return *ObjectStore::object<RFile>(id); }

    MediaFixtures media;
    QuietEditorPort editorPort;
    NoEditorNeighbours editorNeighbours;
    RecordingFilePort filePort;
    RProject live;
    std::shared_ptr<RecordViewModel> vm;
    RecordFileListVM* list = nullptr;
};

TEST_F(RecordFilesTest, ButtonsFollowHowManyFilesAreSelected) {
    addFile(1, {}, 1000);
    addFile(2, {}, 1000);
    struct Case {
        QSet<qint64> selection;
        bool merge, trash, turn, download, play;
    };
    // None, one and two files cover the three rules: merge needs at least two, trash and turn need
    // at least one, and download and play need exactly one.
    for (const Case& c : {Case{{}, false, false, false, false, false}, Case{{1}, false, true, true, true, true},
                          Case{{1, 2}, true, true, true, false, false}}) {
        list->setSelection(c.selection);
        EXPECT_EQ(list->isEnableMergeButton, c.merge) << c.selection.size();
        EXPECT_EQ(list->isEnableTrashButton, c.trash) << c.selection.size();
        EXPECT_EQ(list->isEnableTurnButton, c.turn) << c.selection.size();
        EXPECT_EQ(list->isEnableDownloadButton, c.download) << c.selection.size();
        EXPECT_EQ(list->isEnablePlayButton, c.play) << c.selection.size();
    }
    // The live recording selecting its new file moves the buttons too.
    vm->stSelectionStream = {2};
    // The selection was written straight into the session, past `setSelection`, so the signal is
    // sent by hand. Play was off for {1, 2} and has to come on for {2}, which shows that the
    // signal alone updates the buttons.
    emit vm->changed();
    EXPECT_TRUE(list->isEnablePlayButton);
}

TEST_F(RecordFilesTest, DeleteAsksWithTheIdsAndKeepsRowsAndRecord) {
    const QString tone = media.tone(QStringLiteral("tone.m4a"), 1, 48000, 2);
    const RFile three = addFile(3, tone, 1000);
    const RFile seven = addFile(7, tone, 1000);
    addRow(3, 1, 0, 900, QStringLiteral("hello"));
    addRow(7, 2, 0, 900, QStringLiteral("world"));
    // Selected as 7, 3 but asked about as "3,7" below: a set has no order of its own, so the
    // question has to sort the ids to read the same every time.
    list->setSelection({7, 3});

    // Refused first, on the same selection: the files, the project's list and the selection must
    // all be untouched, so that the second call can delete the very same files.
    filePort.answer = false;
    list->deleteSelectedFiles();
    ASSERT_EQ(filePort.questions, QStringList{Texts::textDeleteFile() + " 3,7"});
    EXPECT_EQ(streamIds(), (QList<qint64>{3, 7}));
    EXPECT_TRUE(QFileInfo::exists(three.url));
    EXPECT_EQ(vm->stSelectionStream.size(), 2);

    filePort.answer = true;
    list->deleteSelectedFiles();
    EXPECT_TRUE(streamIds().isEmpty());
    EXPECT_TRUE(stored(3).deleted);
    EXPECT_TRUE(stored(7).deleted);
    EXPECT_FALSE(QFileInfo::exists(three.url));
    EXPECT_FALSE(QFileInfo::exists(seven.url));
    EXPECT_TRUE(vm->stSelectionStream.isEmpty());
    // The spoken text outlives its recording. Both rows remain and only their `sid` is emptied, so
    // they don't point at a file that was deleted.
    const QList<RSubtitle> kept = rows(vm->task.taskId);
    ASSERT_EQ(kept.size(), 2);
    for (const RSubtitle& row : kept)
        EXPECT_FALSE(row.sid.has_value()) << row.text.toStdString();
}

TEST_F(RecordFilesTest, DeleteLeavesMediaOutsideTheProjectFolder) {
    const QString outside = media.tone(QStringLiteral("mine.m4a"), 1, 48000, 2);
    // `adjust` replaces the path with one outside the project's folder. Deleting then marks the
    // row but leaves the media on disk, because only files within the project's folder are the
    // program's to remove.
    addFile(4, {}, 1000, false, [&](RFile& f) { f.url = outside; });
    filePort.answer = true;
    list->confirmDeleteFile(stored(4));
    EXPECT_TRUE(stored(4).deleted);
    EXPECT_TRUE(QFileInfo::exists(outside));
    ASSERT_EQ(filePort.questions.size(), 1);
    EXPECT_TRUE(filePort.questions.first().startsWith(Texts::textDeleteFile() + " 4 - "));
}

TEST_F(RecordFilesTest, MixedAudioAndVideoAreRefusedWithoutARow) {
    addFile(1, media.tone(QStringLiteral("a.m4a"), 1, 48000, 2), 1000);
    // The `true` makes this row a video while file 1 is audio. The refusal comes at once: the call
    // returns false, the store still has two files, and no merge is left running.
    addFile(2, media.userVideo(QStringLiteral("v.mp4"), 2), 2000, true);
    list->setSelection({1, 2});
    EXPECT_FALSE(list->mergeSelectedFiles());
    EXPECT_EQ(recordPort.errors, QStringList{Texts::textMergeFilesMustBeAllVideosOr()});
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << "a refused merge is told as a failure";
    EXPECT_EQ(files(live.projectId).size(), 2);
    EXPECT_FALSE(list->isMergingAudioFiles());
}

TEST_F(RecordFilesTest, ThreeTonesMergeIntoOneFinishedRow) {
    const QString tone = media.tone(QStringLiteral("tone.m4a"), 1, 48000, 2);
    for (qint64 id : {1, 2, 3})
        addFile(id, tone, 1000);
    // File 2 is made the current recording beforehand so that a change would be seen: if the merge
    // took its place, the id would be 4.
    vm->currentRStream = stored(2);
    list->setSelection({1, 2, 3});
    ASSERT_TRUE(list->mergeSelectedFiles());
    EXPECT_TRUE(list->isMergingAudioFiles());
    // The merged file's row exists as soon as the call returns, under the next free id, 4 after 1
    // to 3, and in the state `merging`. The work itself goes on afterwards, so its length and size
    // are checked only after the wait.
    EXPECT_EQ(stored(4).state, RFileState::merging);
    EXPECT_EQ(stored(4).source, StreamSource::merge);
    EXPECT_EQ(vm->currentRStream->id, 2) << "a merge does not move the current recording";
    ASSERT_TRUE(waitFor([&] { return !list->isMergingAudioFiles(); }, 60000));
    const RFile merged = stored(4);
    EXPECT_EQ(merged.state, RFileState::inited);
    // Three tones of 1 s make 3000 ms. The tolerance leaves room for what encoding and joining add
    // or cut at the ends.
    EXPECT_NEAR(double(merged.audioLen), 3000, 150);
    EXPECT_EQ(merged.fileSize, QFileInfo(merged.url).size());
    EXPECT_GT(merged.fileSize, 0);
    EXPECT_EQ(streamIds().last(), 4);
    EXPECT_TRUE(recordPort.errors.isEmpty()) << recordPort.errors.join("; ").toStdString();
}

TEST_F(RecordFilesTest, TwoCameraClipsMergeIntoOneVideo) {
    const QString clip = media.userVideo(QStringLiteral("clip.mp4"), 3);
    addFile(1, clip, 3000, true);
    addFile(2, clip, 3000, true);
    list->setSelection({1, 2});
    ASSERT_TRUE(list->mergeSelectedFiles());
    ASSERT_TRUE(waitFor([&] { return !list->isMergingAudioFiles(); }, 60000));
    const RFile merged = stored(3);
    EXPECT_TRUE(merged.video);
    EXPECT_EQ(merged.state, RFileState::inited);
    // Two clips of 3 s make 6000 ms, with a little room because a video ends on a whole frame.
    EXPECT_NEAR(double(merged.audioLen), 6000, 200);
    EXPECT_EQ(merged.fileSize, QFileInfo(merged.url).size());
    EXPECT_TRUE(recordPort.errors.isEmpty()) << recordPort.errors.join("; ").toStdString();
}

TEST_F(RecordFilesTest, AFailedMergeLeavesNoFinishedRow) {
    // What the camera app left half-copied: a name that promises video.
    const QString broken = media.path(QStringLiteral("broken.mp4"));
    // The file is 4096 bytes of the letter x, so its name passes as video but nothing in it can be
    // read as one. It has to be closed before `addFile` copies it, or the copy could miss bytes
    // that are still buffered.
    QFile out(broken);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(4096, 'x'));
    out.close();
    addFile(1, broken, 1000, true);
    addFile(2, broken, 1000, true);
    list->setSelection({1, 2});
    // The merge still starts and returns true: both rows say video and both files exist, so the
    // damage shows only once the work reads them. That is why row 3 exists at all and ends up
    // deleted.
    ASSERT_TRUE(list->mergeSelectedFiles());
    ASSERT_TRUE(waitFor([&] { return !list->isMergingAudioFiles(); }, 60000));
    EXPECT_TRUE(stored(3).deleted);
    EXPECT_NE(stored(3).state, RFileState::inited);
    EXPECT_FALSE(streamIds().contains(3));
    // Told once, with why.
    ASSERT_EQ(recordPort.errors.size(), 1);
    const QString told = recordPort.errors.constFirst();
    EXPECT_TRUE(told.startsWith(Texts::textMergeAudioFilesFail())) << told.toStdString();
    // The heading must appear just once, so a reason that already carries it isn't wrapped in it
    // again. The check after it asks for more than 10 further characters, so the heading alone
    // doesn't pass as an explanation.
    EXPECT_EQ(told.count(Texts::textMergeAudioFilesFail()), 1) << told.toStdString();
    EXPECT_GT(told.size(), Texts::textMergeAudioFilesFail().size() + 10) << "no reason: " << told.toStdString();
}

TEST_F(RecordFilesTest, AddressesThatLeadNowhereAreSkippedWithAMessage) {
    const QString folder = media.path(QStringLiteral("a folder"));
    QDir().mkpath(folder);
    // The three paths fail in different ways: the first isn't a path to anything, the second
    // exists but is a folder, and the third names a file that is gone. A check for mere existence
    // would let the folder through.
    addFile(1, {}, 1000, false, [](RFile& f) { f.url = QStringLiteral("not an address"); });
    addFile(2, {}, 1000, false, [&](RFile& f) { f.url = folder; });
    addFile(3, {}, 1000, false, [&](RFile& f) { f.url = QStringLiteral("file:///nowhere/gone.m4a"); });
    for (qint64 id : {1, 2, 3}) {
        recordPort.errors.clear();
        list->setSelection({id});
        list->playSelectedFiles();
        list->saveSelectedFiles();
        list->revealSelectedFiles();
        // Play, save and reveal each complain once, which makes three. The errors are cleared at
        // the top of the loop, so the count belongs to this file alone.
        EXPECT_EQ(recordPort.errors.size(), 3) << id;
        EXPECT_EQ(recordPort.errors.value(0), MText::sysCantAccessFile() + " " + stored(id).url);
    }
    EXPECT_TRUE(filePort.saves.isEmpty());
    EXPECT_TRUE(filePort.reveals.isEmpty());
    // A refused play must not become the replay bar's file either, or the bar would show a
    // recording that can't be played.
    EXPECT_FALSE(list->currentSelectSingleFile.has_value());
    list->setSelection({1, 2});
    EXPECT_FALSE(list->mergeSelectedFiles());
    EXPECT_EQ(files(live.projectId).size(), 3) << "no merge row for inputs that are not files";
}

TEST_F(RecordFilesTest, TextFileAndProjectNames) {
    const RFile plain = addFile(12, {}, 1000);
    // A file without a snapshot name takes the name given by the caller. The file's id goes into
    // both names, which keeps two recordings made under the same name apart.
    EXPECT_EQ(RecordFileListVM::textFileName(plain, QStringLiteral("20261228-abc")), "Stream-12-20261228-abc.txt");
    EXPECT_EQ(RecordFileListVM::projectName(plain), "Stream2P-12");
    // A name the list shows already (the live project's own, a project
    // converted before) gets the first free number.
    const RFile snapshot = addFile(14, {}, 1000, false, [](RFile& f) { f.taskSnapShotName = "Meeting_20261228"; });
    EXPECT_EQ(RecordFileListVM::projectName(snapshot, {"Demo.flac", "Demo"}), "Meeting_20261228");
    EXPECT_EQ(RecordFileListVM::projectName(snapshot, {"Meeting_20261228"}), "Meeting_20261228 (2)");
    EXPECT_EQ(RecordFileListVM::projectName(snapshot, {"Meeting_20261228", "Meeting_20261228 (2)"}),
              "Meeting_20261228 (3)");
    // A name numbered already (the live project "Zoë's talk (2)") counts on
    // from its number instead of gaining a second one.
    const RFile second = addFile(15, {}, 1000, false, [](RFile& f) { f.taskSnapShotName = "Zoë's talk (2)"; });
    EXPECT_EQ(RecordFileListVM::projectName(second, {"Demo"}), "Zoë's talk (2)");
    EXPECT_EQ(RecordFileListVM::projectName(second, {"Zoë's talk (2)"}), "Zoë's talk (3)");
    EXPECT_EQ(RecordFileListVM::projectName(second, {"Zoë's talk (2)", "Zoë's talk (3)"}), "Zoë's talk (4)");

    // A snapshot name that tries to climb out stays one name in the private folder.
    const RFile named = addFile(13, {}, 1000, false, [](RFile& f) { f.taskSnapShotName = "../../etc/x"; });
    addRow(13, 1, 0, 900, QStringLiteral("first words"));
    list->viewFileText(named);
    const QString written = list->lastTextFile();
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(QFileInfo(written).absolutePath(), QFileInfo(RecordFileListVM::textFolder()).absoluteFilePath());
    // Each of the three slashes in "../../etc/x" became an underscore. Without a separator the
    // dots are only part of a name and can't lead to another folder, which the check of the
    // absolute path above confirms.
    EXPECT_TRUE(QFileInfo(written).fileName().startsWith(".._.._etc_x-")) << written.toStdString();
    // In Qt's permission flags the last two hex digits stand for the group and for others. Masking
    // with 0x0077 and expecting nothing means that only the owner can read, write or enter the
    // folder.
    EXPECT_EQ(QFileInfo(RecordFileListVM::textFolder()).permissions() & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(filePort.opens, QStringList{written});
    QFile text(written);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains("first words"));
}

TEST_F(RecordFilesTest, AFailingTemplateGivesAnEmptyTextFile) {
    // This template takes the place of the one for viewing text. Its loop names nothing to go
    // over, so it can't be rendered. The file is still written and opened, but empty, instead of
    // the action ending without a result.
    RTemplate broken;
    broken.id = QStringLiteral("mine");
    broken.menuName = QStringLiteral("viewtext");
    broken.content = QStringLiteral("{% for x in %}");
    ObjectStore::write([&](WriteTxn& t) { t.put(broken); });
    const RFile file = addFile(5, {}, 1000);
    addRow(5, 1, 0, 900, QStringLiteral("words"));
    list->viewFileText(file);
    ASSERT_EQ(filePort.opens.size(), 1);
    EXPECT_EQ(QFileInfo(filePort.opens.first()).size(), 0);
}

TEST_F(RecordFilesTest, ConvertAddsAProjectFromACopy) {
    const RFile file = addFile(12, media.tone(QStringLiteral("tone.m4a"), 1, 48000, 2), 1000);
    QStringList toasts;
    QObject::connect(vm.get(), &RecordViewModel::toastRequested, vm.get(),
                     [&toasts](const QString& text) { toasts << text; });
    list->convertFileToProject(file);
    // What was made is said, by its name.
    EXPECT_EQ(toasts, QStringList{"✅ " + MText::sysAdded() + ": Stream2P-12"});
    const QList<RProject> made =
        ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), QStringLiteral("Stream2P-12")));
    ASSERT_EQ(made.size(), 1) << recordPort.errors.join("; ").toStdString() << port.alerts.join("; ").toStdString();
    // A project keeps its media as a URL, whereas a recording's `url` is used as a plain path,
    // hence the conversion here. A parent equal to the stream folder shows that the project has
    // its own copy.
    EXPECT_EQ(QFileInfo(QUrl(made.first().fileUrl).toLocalFile()).absolutePath(),
              QFileInfo(AppPaths::streamPath()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(file.url)) << "the recording itself stays";
    // Converted again, or named as the live project is: a name of its own.
    list->convertFileToProject(file);
    EXPECT_EQ(
        ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), QStringLiteral("Stream2P-12 (2)")))
            .size(),
        1);
    // The live project's name is taken too, although no recording was ever converted under it.
    // Exactly one project may still have it afterwards, and the new one must be called the same
    // with " (2)" added.
    const QString liveName = ObjectStore::object<RProject>(live.projectId)->fileName;
    const RFile sameName = addFile(15, media.tone(QStringLiteral("tone2.m4a"), 1, 48000, 2), 1000, false,
                                   [&](RFile& f) { f.taskSnapShotName = liveName; });
    list->convertFileToProject(sameName);
    EXPECT_EQ(ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), liveName)).size(), 1);
    EXPECT_EQ(ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), liveName + " (2)")).size(), 1);

    recordPort.errors.clear();
    list->convertFileToProject(addFile(13, {}, 1000, false, [](RFile& f) { f.url = QStringLiteral("%%"); }));
    EXPECT_EQ(recordPort.errors, QStringList{MText::sysCantAccessFile() + " %%"});
}

TEST_F(RecordFilesTest, ConvertOntoAFullDiskSaysSoAndLeavesNothing) {
    SmallDisk disk;
    SKIP_UNLESS_MOUNTED(disk);
    const QString stream = AppPaths::streamPath();
    // A link can't be made where something already exists, so an earlier stream folder is removed
    // first. If that fails, the test is skipped, because the copy would otherwise go to the normal
    // disk and simply succeed.
    if (QFileInfo::exists(stream) && !QDir(stream).removeRecursively())
        GTEST_SKIP() << "the stream folder is in use";
    // Only the parent folder is made here. The stream folder itself must stay absent, since the
    // link made below takes its name and sends the copy to the small disk.
    QDir().mkpath(QFileInfo(stream).absolutePath());
    ASSERT_TRUE(QDir().mkpath(disk.path(QStringLiteral("stream"))));
    ASSERT_TRUE(QFile::link(disk.path(QStringLiteral("stream")), stream));
    const RFile file = addFile(12, media.tone(QStringLiteral("long.m4a"), 60, 48000, 2), 60000);
    list->convertFileToProject(file);
    // Removes the link, not the folder it points to, which is still examined below. It comes
    // before the first check because a failing ASSERT leaves the test at once, and later tests
    // would then find the stream folder on this disk.
    QFile::remove(stream);
    ASSERT_EQ(recordPort.errors.size(), 1);
    EXPECT_TRUE(recordPort.errors.first().startsWith(MText::sysFailed() + ": "));
    EXPECT_TRUE(QDir(disk.path(QStringLiteral("stream"))).isEmpty()) << "no partial copy is left";
    EXPECT_TRUE(ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), QStringLiteral("Stream2P-12")))
                    .isEmpty());
    // The recording must come through a failed conversion at its full size, since the conversion
    // only reads it.
    EXPECT_EQ(QFileInfo(file.url).size(), file.fileSize);
}

// A finished recording damaged outside the program at its full size (its
// bytes written over, as a disk tool or a sync gone wrong leaves it): Play and
// Convert say so with its path, no replay starts and no project is made.
TEST_F(RecordFilesTest, AFinishedRecordingThatNoLongerDecodesIsSaidOnPlayAndConvert) {
    const RFile file = addFile(21, media.tone(QStringLiteral("tone.m4a"), 2, 48000, 2), 2000);
    {
        // The inner block closes the file before its size is read, so that all written bytes have
        // reached it. ReadWrite matters as well: it keeps the old contents in place to be written
        // over, whereas WriteOnly would empty the file first.
        QFile damaged(file.url);
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        ASSERT_EQ(damaged.write(QByteArray(int(file.fileSize), '\0')), file.fileSize);
    }
    ASSERT_EQ(QFileInfo(file.url).size(), file.fileSize) << "the file keeps its size";
    const QString told =
        QDir::toNativeSeparators(file.url) + ": " + Texts::textTheFinishedFileCannotBeRead1().arg(Texts::textNotDecoded());
    struct Action {
        const char* what;
        std::function<void()> run;
    };
    // Both actions must give the very same message, so one expected text serves for both. The
    // errors are cleared before each, which also catches a message told twice.
    const Action actions[] = {
        {"Play",
         [&] {
             list->setSelection({21});
             list->playSelectedFiles();
         }},
        {"Convert", [&] { list->convertFileToProject(file); }},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.what);
        recordPort.errors.clear();
        action.run();
        EXPECT_EQ(recordPort.errors, QStringList{told});
    }
    EXPECT_FALSE(list->replayHandler().isPlaying());
    EXPECT_EQ(stored(21).state, RFileState::inited);
    EXPECT_TRUE(ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), QStringLiteral("Stream2P-21")))
                    .isEmpty());
}

TEST_F(RecordFilesTest, SortRemembersTheCreationTimeDirection) {
    // Set to true first, so that the false read back can only come from `saveSortOrder` and not
    // from a default.
    SettingsStore::write(SettingsKey::tb_file_order_createtime, true);
    list->saveSortOrder({{RecordFileSort::Key::createTime, false}});
    EXPECT_FALSE(SettingsStore::read(SettingsKey::tb_file_order_createtime));
    // Sorting by length has a direction of true, yet the stored one stays false: only a sort by
    // creation time may change it. With true the longer file comes first, so the 3000 ms of file 1
    // go before the 1000 ms of file 2.
    list->saveSortOrder({{RecordFileSort::Key::audioLen, true}});
    EXPECT_FALSE(SettingsStore::read(SettingsKey::tb_file_order_createtime));
    addFile(1, {}, 3000);
    addFile(2, {}, 1000);
    EXPECT_EQ(list->sortedStreams().first().id, 1);
}

TEST_F(RecordFilesTest, ReplayCountsWholeSeconds) {
    const QString tone = media.tone(QStringLiteral("tone.m4a"), 1, 48000, 2);
    // 2999 ms count as 2 whole seconds, so 50 % is 1.0 s and a position of 1.5 s is 75 %. The tone
    // itself lasts only 1 s, which shows that the length is taken from the row.
    const RFile a = addFile(1, tone, 2999);
    const RFile b = addFile(2, tone, 800);
    SpeechRecordReplayHandler& replay = list->replayHandler();
    list->setSelection({1});
    list->playSelectedFiles();
    EXPECT_TRUE(replay.isPlaying());
    EXPECT_EQ(stored(1).state, RFileState::playing);
    replay.manProgress = 50;
    EXPECT_EQ(replay.jumpToManualProgress(), 1.0);
    filePort.position = 1.5;
    replay.updateProgress();
    EXPECT_DOUBLE_EQ(replay.replayProgress, 75);

    replay.playerFinished();
    EXPECT_EQ(replay.replayProgress, 0);
    EXPECT_FALSE(replay.isPlaying());
    EXPECT_EQ(stored(1).state, RFileState::inited);
    EXPECT_EQ(filePort.position, 0);

    // Starts the first file again, so that the switch to `b` happens while it plays. Otherwise its
    // state would be `inited` anyway and the check below would prove nothing.
    replay.togglePlay();
    replay.replay(b);
    EXPECT_EQ(stored(1).state, RFileState::inited) << "switching files resets the first";
    EXPECT_EQ(stored(2).state, RFileState::playing);
    EXPECT_TRUE(replay.timerRuns());
    // 800 ms count as 0 whole seconds, and a share of nothing can't be worked out. The progress
    // therefore stays at 0, and a jump to 50 % goes to 0.0.
    filePort.position = 0.5;
    replay.updateProgress();
    EXPECT_EQ(replay.replayProgress, 0) << "under a second never moves the progress";
    replay.manProgress = 50;
    EXPECT_EQ(replay.jumpToManualProgress(), 0.0);

    // A video opens in the desktop's player; the replay bar keeps its file.
    const RFile video = addFile(3, media.userVideo(QStringLiteral("clip.mp4"), 2), 2000, true);
    list->setSelection({3});
    list->playSelectedFiles();
    EXPECT_EQ(filePort.opens, QStringList{video.url});
    // Still file 1: neither the direct `replay(b)` nor the video moved it. Had the video taken its
    // place, the bar would show a file that another program is playing.
    EXPECT_EQ(list->currentSelectSingleFile->id, a.id);
}

TEST_F(RecordFilesTest, ReplayBarShowsTheLengthAsAClock) {
    SpeechRecordReplayView bar(*list);
    EXPECT_TRUE(bar.isHidden());
    const QString tone = media.tone(QStringLiteral("tone.m4a"), 1, 48000, 2);
    // Parts of a second are dropped, not rounded: 59999 ms is 59 s and so "00:59". The hours
    // appear only from 3600000 ms on. Each length also serves as the file's id, which keeps the
    // four rows apart.
    for (auto [ms, text] : {std::pair{999, "00:00"}, {59999, "00:59"}, {3599999, "59:59"}, {3600000, "01:00:00"}}) {
        list->currentSelectSingleFile = addFile(ms, tone, ms);
        emit list->changed();
        EXPECT_EQ(bar.lengthLabel()->text(), text) << ms;
    }
}

TEST_F(RecordFilesTest, ReleasingTheSliderSelectsTheRowSpokenThen) {
    const RFile file = addFile(1, media.tone(QStringLiteral("tone.m4a"), 4, 48000, 2), 4000);
    addRow(1, 1, 0, 1500, QStringLiteral("one"));
    addRow(1, 2, 1500, 4000, QStringLiteral("two"));
    const auto editor =
        std::make_unique<TaskEditorViewModel>(EditorServices{editorPort, clock, editorNeighbours}, live, vm->task);
    // The session gets a plain pointer to an editor owned by this test. It is set back to null at
    // the end, because the editor goes with the test's scope, before the fixture releases the
    // session.
    vm->taskEditorViewModel = editor.get();
    list->setSelection({1});
    list->playSelectedFiles();
    SpeechRecordReplayView bar(*list);
    bar.slider()->setSliderDown(true);
    emit bar.slider()->sliderPressed();
    // The slider counts in steps finer than a percent, hence the factor. 75 % of 4 s is 3 s, shown
    // as "00:03", and 3000 ms lies within the second row, which runs from 1500 to 4000.
    bar.slider()->setValue(75 * SpeechRecordReplayView::kStepsPerPercent);
    EXPECT_EQ(bar.playedLabel()->text(), "00:03");
    EXPECT_EQ(filePort.position, 0) << "the player moves only when the slider is let go";
    bar.slider()->setSliderDown(false);
    emit bar.slider()->sliderReleased();
    EXPECT_DOUBLE_EQ(filePort.position, 3.0);
    ASSERT_EQ(editor->selectedRows().size(), 1);
    EXPECT_EQ(editor->selectedRows().first().text, "two");
    vm->taskEditorViewModel = nullptr;
    Q_UNUSED(file);
}

TEST_F(RecordFilesTest, TableShowsFilesAndTheActionBarWithASelection) {
    addFile(1, media.tone(QStringLiteral("tone.m4a"), 1, 48000, 2), 59999);
    addFile(2, {}, 1000, false, [](RFile& f) { f.state = RFileState::recording; });
    StreamFileListView view(*list);
    view.show();
    ASSERT_EQ(view.table()->rowCount(), 2);
    EXPECT_TRUE(view.actionBar()->isHidden());
    list->setSelection({1});
    // The event loop gets a turn after each selection before the bar is looked at, so that updates
    // the view has put off are done and the buttons counted belong to the new selection.
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.actionBar()->isHidden());
    EXPECT_EQ(view.actionBar()->findChildren<QToolButton*>().size(), 6);
    list->setSelection({1, 2});
    QCoreApplication::processEvents();
    EXPECT_EQ(view.actionBar()->findChildren<QToolButton*>().size(), 3);
}

// A file row's "… ago" moves while the row is on screen: it is shown anew
// when its age reaches the next second, minute or hour, and stays once it is
// a date; hidden, the row waits for nothing.
TEST_F(RecordFilesTest, AFileRowsAgeMovesWhileItIsShown) {
    // Each case uses this one moment for both the age and the present, so the waits come out
    // exact. The wait is what is left of the running unit: at 2300 ms 700 remain to the third
    // second, at 12 min 5 s 55000 to the next minute. From 24 hours on there is none.
    const QDateTime now = QDateTime::currentDateTime();
    const struct {
        qint64 ageMs;
        std::optional<int> wait;
    } cases[] = {
        {0, 1000},
        {2300, 700},
        {59999, 1},
        {60000, 60000},
        {12 * 60000 + 5000, 55000},
        {3600000 + 1, 3600000 - 1},
        {24 * 3600000LL, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StreamFileSideBarView::msecsUntilTheTimeTextChanges(now.addMSecs(-c.ageMs), now), c.wait)
            << c.ageMs;

    const RFile done = addFile(1, media.tone(QStringLiteral("tone.m4a"), 2, 48000, 2), 2000, false,
                               [](RFile& f) { f.createTime = QDateTime::currentDateTime().addMSecs(-1500); });
    QWidget column;
    auto* rows = new QVBoxLayout(&column);
    auto* row = new StreamFileSideBarView(done, 18, *list, true, &column);
    rows->addWidget(row);
    column.show();
    const QString first = row->timeLabel()->text();
    ASSERT_FALSE(first.isEmpty());
    // The next second of its age comes, on any machine, within the hang limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return row->timeLabel()->text() != first; }, 60000))
        << first.toStdString();
    // Hidden, it waits for nothing.
    column.hide();
    // Checks the timer itself, since an unchanged text would prove little: a timer left running
    // would still wake the program for a row nobody sees.
    EXPECT_FALSE(row->findChild<QTimer*>()->isActive());
}

// In a column narrower than the whole row, its time ("12 minutes ago") and
// its size stay whole: the length gives way.
TEST_F(RecordFilesTest, ANarrowFileRowKeepsItsTimeAndSizeWhole) {
    const RFile done = addFile(1, media.tone(QStringLiteral("tone.m4a"), 2, 48000, 2), 80000, false, [](RFile& f) {
        f.createTime = QDateTime::currentDateTime().addSecs(-12 * 60);
        // Replaces the size measured from the copied tone, so the text is long and known. The
        // media on disk keeps its own size, which doesn't matter here because nothing reads it.
        f.fileSize = 1234567;
    });
    QWidget column;
    auto* rows = new QVBoxLayout(&column);
    auto* row = new StreamFileSideBarView(done, 18, *list, true, &column);
    rows->addWidget(row);
    column.show();
    QLabel* time = row->timeLabel();
    QLabel* size = row->statusLabel();
    ASSERT_TRUE(time->text().contains("12")) << time->text().toStdString();
    ASSERT_EQ(size->text(), Int64::fileSizeText(1234567));
    struct Case {
        int width;
        bool length;
    };
    // The narrowest width the row asks for. At 600 the length has room. At this width and at 8
    // pixels more it must be hidden, which shows that the row doesn't count the length in its
    // minimum.
    const int whole = row->minimumSizeHint().width();
    for (const Case& c : {Case{600, true}, Case{whole + 8, false}, Case{whole, false}}) {
        column.resize(c.width, 60);
        QCoreApplication::processEvents();
        SCOPED_TRACE(c.width);
        for (QLabel* label : {time, size}) {
            EXPECT_TRUE(label->isVisible()) << label->text().toStdString();
            // A label narrower than its size hint would cut its text. The next check keeps it
            // inside the row, and the one after this loop keeps time and size from overlapping.
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            EXPECT_LE(label->geometry().right(), row->width()) << label->text().toStdString();
        }
        EXPECT_LT(time->geometry().right(), size->geometry().left());
        EXPECT_EQ(row->lengthLabel()->isVisible(), c.length);
    }
    EXPECT_LT(whole, 240) << "the row asks only for its icon, time and size";
}

// While one file plays, a person selects another and presses Play: the
// press takes (the row of buttons is not made again under the pointer at
// every tick of the replay), the other file plays and the bar shows its
// length.
TEST_F(RecordFilesTest, PlayWhileAnotherFilePlaysSwitchesTheBar) {
    const QString tone = media.tone(QStringLiteral("tone.m4a"), 1, 48000, 2);
    // The lengths of 48 s and 14 s are only in the rows, as both files are the same 1 s tone. The
    // bar's "00:48" and "00:14" therefore tell which file it shows.
    addFile(1, tone, 48000);
    addFile(2, tone, 14000);
    StreamFileListView view(*list);
    view.show();
    // Looked up anew at each call, because a change of selection may replace the buttons and a
    // kept pointer could then lead to one that is gone.
    const auto play = [&] { return view.actionBar()->findChild<QToolButton*>(QStringLiteral("filesPlay")); };
    list->setSelection({1});
    QCoreApplication::processEvents();
    ASSERT_TRUE(play());
    QTest::mouseClick(play(), Qt::LeftButton);
    // The button's action runs a turn later.
    ASSERT_TRUE(waitFor([&] { return list->replayHandler().isPlaying(); }));
    auto* bar = view.findChild<SpeechRecordReplayView*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->lengthLabel()->text(), "00:48");

    list->setSelection({2});
    QCoreApplication::processEvents();
    // A QPointer turns null when its button is destroyed. If the row were made again during the
    // wait, the check after it would fail cleanly instead of the release going to a deleted
    // widget.
    QPointer<QToolButton> pressed = play();
    ASSERT_TRUE(pressed);
    QTest::mousePress(pressed, Qt::LeftButton);
    // A person's press lasts: the replay ticks meanwhile.
    QTest::qWait(350);
    ASSERT_TRUE(pressed) << "the button went from under the pointer";
    QTest::mouseRelease(pressed, Qt::LeftButton);
    // The handler's record is tested before its id is read, as there may be none while the switch
    // is under way.
    ASSERT_TRUE(waitFor([&] { return list->replayHandler().record() && list->replayHandler().record()->id == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->lengthLabel()->text(), "00:14");
}

TEST_F(RecordFilesTest, FileRowRefusesAFileStillRecording) {
    const RFile recording = addFile(1, {}, 0, false, [](RFile& f) { f.state = RFileState::recording; });
    StreamFileSideBarView row(recording, 18, *list, true);
    EXPECT_TRUE(row.lengthLabel()->isHidden());
    EXPECT_TRUE(row.statusLabel()->text().contains(Texts::textRecording()));
    // Made without a parent, so the unique_ptr is its only owner. While the file is still being
    // written, the menu offers just its text and its mark: opening, converting, saving and
    // deleting all need a finished file.
    std::unique_ptr<QMenu> menu(row.makeContextMenu(nullptr));
    QStringList items;
    for (QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(items, (QStringList{"fileViewText", "fileMark", "-"}));
    row.click();
    EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheCurrentStateFileCannotBeOpened()});
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << "a file that cannot be opened is told as a failure";
}

TEST_F(RecordFilesTest, FileRowOfAFinishedRecording) {
    const RFile done =
        addFile(1, media.tone(QStringLiteral("tone.m4a"), 2, 48000, 2), 1500, false, [](RFile& f) { f.marked = true; });
    StreamFileSideBarView row(done, 18, *list, false);
    // 1500 ms are shown as 1 s: the row drops parts of a second as the replay does.
    EXPECT_EQ(row.lengthLabel()->text(), Double::abbreviatedTimeText(1));
    EXPECT_FALSE(row.markLabel()->isHidden());
    EXPECT_EQ(row.statusLabel()->text(), Int64::fileSizeText(done.fileSize));
    std::unique_ptr<QMenu> menu(row.makeContextMenu(nullptr));
    QStringList items;
    for (QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(items, (QStringList{"fileViewText", "fileViewRows", "fileConvert", "-", "fileReveal", "fileSave",
                                  "fileMark", "-", "fileDelete"}));
    // Marking twice leaves the mark as it was.
    for (int i = 0; i < 2; ++i) {
        // Each trigger flips the mark, so the two runs take it from true to false and back to
        // true. The third trigger below clears it, and the row, built from a copy of the file,
        // must notice the change in the store to hide its label.
        menu->findChild<QAction*>("fileMark")->trigger();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(stored(1).marked);
    menu->findChild<QAction*>("fileMark")->trigger();
    EXPECT_TRUE(waitFor([&] { return row.markLabel()->isHidden(); }, 3000)) << "the row follows its stored file";
    row.click();
    EXPECT_EQ(filePort.previews, QStringList{done.url});

    // The source's icon: none for a mix of program and microphone.
    struct IconCase {
        StreamSource source;
        QString symbol;
    };
    for (const IconCase& c :
         {IconCase{StreamSource::mic, "mic"}, IconCase{StreamSource::merge, "rectangle.3.group.bubble.left"},
          IconCase{StreamSource::pureAudio, "waveform.and.mic"}, IconCase{StreamSource::appMic, ""}}) {
        // Only this copy gets the other source and it isn't stored, so the row's icon has to come
        // from the file it was given.
        RFile f = done;
        f.source = c.source;
        StreamFileSideBarView shown(f, 18, *list, false);
        EXPECT_EQ(shown.iconLabel()->accessibleName(), c.symbol) << int(c.source);
    }

    const QDateTime now = QDateTime::currentDateTime();
    // The day is the border: 23 hours ago still reads as a relative time, 25 hours ago as a date.
    // The same `now` goes into both sides, so the time the test takes can't make them differ.
    EXPECT_EQ(StreamFileSideBarView::timeText(now.addSecs(-23 * 3600), now),
              Date::systemRelativeText(now.addSecs(-23 * 3600), now));
    EXPECT_EQ(StreamFileSideBarView::timeText(now.addSecs(-25 * 3600), now),
              QLocale().toString(now.addSecs(-25 * 3600), QStringLiteral("MM-dd ddd")));
}

} // namespace
