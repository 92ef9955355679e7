// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's neighbours as the application makes them: a pasted
// diarization result, row thumbnails and saved row clips, through the editor
// model and the real media tools.
#include "app/AppEditorNeighbours.h"

#include "../analysis/FakeDiarizer.h"
#include "../editor/EditorFixture.h"
#include "../media/MediaFixtures.h"
#include "support/TestWork.h"

#include "editorwin/bars/EditorTopThumbnailView.h"
#include "media/MediaAnalysis.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"

#include "data/RTemplate.h"
#include "shared/MFileBook.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Runs the editor model against the real application neighbours and checks what ends up in the
// object store, on the recording port and on disk. A test fills the store and the project folder
// first, then calls openWithApp, which builds the model from the stored state, and then acts
// through the model or directly on the neighbours. Longer work finishes through the event loop, so
// results are awaited with waitUntil before they are read. Speakers and flags are read back mostly
// from the store, which shows that a change was saved and not just displayed.
class AppNeighboursTest : public EditorTest {
protected:
    // Each test starts with an empty project folder (thumbnails, clips, audio).
    AppNeighboursTest() : app(work.runner(), fileBook) {
        // Files left under the same project id would change results: an old audio.wav would make
        // QFile::copy fail, and old images could pass for new ones. The folder is made again at
        // once because tests write straight into it.
        QDir(projectFolderPath(project.projectId)).removeRecursively();
        QDir().mkpath(projectFolderPath(project.projectId));
    }

    // The editor model over the application's neighbours instead of the recording ones.
    TaskEditorViewModel& openWithApp() {
        // What a test wrote to the store before opening must reach the new model, so the stored
        // objects replace the fixture's copies. If nothing is stored under the id, the copy is
        // used as it stands.
        if (auto p = ObjectStore::object<RProject>(project.projectId))
            project = *p;
        if (auto t = ObjectStore::object<RTask>(task.taskId))
            task = *t;
        // A second call destroys the model of the first, so references and pointers to the earlier
        // one must not be used afterwards. Tests that loop rely on this to start each pass with a
        // fresh model.
        vm = std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, app}, project, task);
        settle();
        return *vm;
    }
    QStringList speakers() {
        QStringList out;
        // Sorted by oid so that the list can be compared position by position with the rows a test
        // added. A row without a speaker gives an empty string and still keeps its place.
        for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(
                 Query().where(QStringLiteral("taskId"), task.taskId).orderBy(QStringLiteral("oid"))))
            out << row.speaker;
        return out;
    }
    QString storedSpeakerList() const {
        // The task must be in the store, as the result is dereferenced unchecked. A list that was
        // never set and an empty one both read as an empty string.
        return ObjectStore::object<RTask>(task.taskId)->pyannoteSpeakers.value_or(QString());
    }
    // Runs the event loop until the condition holds (ten seconds at most).
    static bool waitUntil(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        // The condition is tested before any event is processed, so one that already holds returns
        // at once. Each round handles events for at most 20 ms before testing again.
        while (!done() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asked once more after the loop, so a result that arrived with the last events still
        // counts. The condition therefore runs at least twice and should have no side effects.
        return done();
    }
    // Seconds of audio in a WAV file, as ffprobe reads it.
    static double durationOf(const QString& path) {
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                     QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
        probe.waitForFinished(10000);
        return probe.readAllStandardOutput().trimmed().toDouble();
    }

    // Members are built in the order declared, and app takes the runner and the file book in its
    // constructor, so both must stay above it. They are also destroyed after it.
    TestWork work;
    MFileBook fileBook;
    AppEditorNeighbours app;
    MediaFixtures media;
};

// --- Pasting a diarization result ------------------------------------------------------------------

TEST_F(AppNeighboursTest, PastedDiarizationGivesTheRowsSpeakersAndListsThem) {
    addRows({{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}, {3, 5000, 6000, "c", "Old"}});
    updateTask([](RTask& t) {
        t.pyannoteSpeakers = QStringLiteral("Old;Keep");
        t.showSpeaker = false;
    });
    openWithApp();
    // Segments are in seconds and rows in milliseconds: 0.0 to 1.0 covers the first row (0 to
    // 1000), 1.0 to 2.0 the second, and nothing reaches the third at 5000.
    port.clipboardIn = QStringLiteral("start=0.0s stop=1.0s SPEAKER_10\nstart=1.0s stop=2.0s SPEAKER_2\n");
    vm->pasteFromClipboard();
    settle();
    ASSERT_EQ(port.questions.size(), 1) << "asked before anything is written";
    EXPECT_EQ(speakers(), QStringList({"SPEAKER_10", "SPEAKER_2", "Old"})) << "a row no segment covers keeps its own";
    // The new list replaces "Old;Keep" entirely, even though the third row still carries Old.
    // Names are ordered by their number: 2 comes before 10, while plain text order or the order of
    // the paste would put SPEAKER_10 first.
    EXPECT_EQ(storedSpeakerList(), "SPEAKER_2;SPEAKER_10");
    EXPECT_TRUE(ObjectStore::object<RTask>(task.taskId)->showSpeaker);
    EXPECT_TRUE(port.alerts.isEmpty());
}

TEST_F(AppNeighboursTest, ADiarizationResultThatFitsNoRowKeepsTheSpeakersAndSaysSo) {
    addRows({{1, 0, 1000, "a", "Ann"}, {2, 1000, 2000, "b"}});
    updateTask([](RTask& t) { t.pyannoteSpeakers = QStringLiteral("Ann;Bob"); });
    openWithApp();
    const QStringList broken{
        "start=9.0s stop=9.5s SPEAKER_00\n",                                  // after every row
        "start=2.0s stop=1.0s SPEAKER_00\n",                                  // ends before it starts
        "start=0.0s stop=0.0s SPEAKER_00\nstart=3.0s stop=4.0s SPEAKER_01\n", // empty, then past the rows
    };
    for (const QString& result : broken) {
        // Cleared for each result, so that the count of one alert below belongs to this paste
        // alone.
        port.alerts.clear();
        port.clipboardIn = result;
        vm->pasteFromClipboard();
        settle();
        EXPECT_EQ(speakers(), QStringList({"Ann", ""})) << result.toStdString();
        EXPECT_EQ(storedSpeakerList(), "Ann;Bob") << result.toStdString();
        ASSERT_EQ(port.alerts.size(), 1) << result.toStdString();
        EXPECT_TRUE(port.alerts.first().contains(Texts::textTheDiarizationResultGaveNoRowASpeakerTheSpea()));
    }
}

// --- On-device diarization ------------------------------------------------------------------------

TEST_F(AppNeighboursTest, OnDeviceDiarizationReplacesTheListedSpeakersOnceItHasAResult) {
    // All three rows start as Old, and the last lies beyond both segments. A pasted result leaves
    // such a row its speaker, while this run empties it.
    addRows({{1, 0, 1000, "a", "Old"}, {2, 1000, 2000, "b", "Old"}, {3, 9000, 9500, "c", "Old"}});
    updateTask([](RTask& t) { t.showSpeaker = false; });
    writeTestWav(16000, *project.audioWavPath());
    auto toolkit = std::make_shared<FakeDiarizationToolkit>();
    toolkit->segments = {speakerSegment("A", 0, 1), speakerSegment("B", 1, 2)};
    app.diarizationToolkit = toolkit;
    openWithApp().startDiarization();
    // Checked before the event loop runs again: the flag and the speaker column are switched on
    // inside the start call itself, not when the result arrives.
    EXPECT_TRUE(vm->isDiarizationProcessing);
    EXPECT_TRUE(ObjectStore::object<RTask>(task.taskId)->showSpeaker);
    // Has to follow without waiting, while the first run is still marked as in progress; after a
    // wait it could simply start a new run.
    vm->startDiarization();
    EXPECT_EQ(vm->showToastString, Texts::textDiarizationInProgress()) << "a second start is refused";
    ASSERT_TRUE(waitUntil([&] { return !vm->isDiarizationProcessing; }));
    settle();
    EXPECT_EQ(speakers(), QStringList({"A", "B", ""})) << "the listed row no segment reaches is cleared";
    EXPECT_EQ(storedSpeakerList(), "A;B");
    // The open model's own copy of the task must follow the store, or the editor would go on
    // showing the old list.
    EXPECT_EQ(vm->task().pyannoteSpeakers, QStringLiteral("A;B"));
    EXPECT_EQ(vm->showToastString, QStringLiteral("✅ ") + Texts::textRecognitionIsCompletePleaseUseTheBatchRename());
    EXPECT_EQ(toolkit->sampleRate, 16000);
}

TEST_F(AppNeighboursTest, AFailedOnDeviceDiarizationLeavesEverySpeakerAndSaysWhy) {
    addRows({{1, 0, 1000, "a", "Ann"}, {2, 1000, 2000, "b"}});
    updateTask([](RTask& t) { t.pyannoteSpeakers = QStringLiteral("Ann;Bob"); });
    struct Case {
        const char* name;
        FakeDiarizationToolkit::Fail fail;
        bool audio;
        bool available;
        QString reason;
    };
    using Fail = FakeDiarizationToolkit::Fail;
    // Each case breaks one thing and leaves the rest working, so the reason in the toast can be
    // tied to it. The last one breaks nothing: the toolkit is given no segments, and the run ends
    // with the same text as a paste that fits no row.
    const QList<Case> cases{
        {"no audio", Fail::nothing, false, true, "no extracted audio"},
        {"no models", Fail::prepare, true, true, "model unavailable"},
        {"the diarizer fails", Fail::diarize, true, true, "diarizer failed"},
        {"the diarizer cannot start", Fail::initialize, true, true, "cannot initialise"},
        {"no toolkit here", Fail::nothing, true, false, Texts::textModelUnavailable()},
        {"no segments", Fail::nothing, true, true, Texts::textTheDiarizationResultGaveNoRowASpeakerTheSpea()},
    };
    for (const Case& c : cases) {
        // Removed on every pass and written again only where the case has audio, so a file from
        // the pass before cannot hide a missing one.
        QFile::remove(*project.audioWavPath());
        if (c.audio)
            writeTestWav(16000, *project.audioWavPath());
        auto toolkit = std::make_shared<FakeDiarizationToolkit>();
        toolkit->fail = c.fail;
        toolkit->available = c.available;
        app.diarizationToolkit = toolkit;
        openWithApp().startDiarization();
        ASSERT_TRUE(waitUntil([&] { return !vm->isDiarizationProcessing; })) << c.name;
        settle();
        EXPECT_EQ(speakers(), QStringList({"Ann", ""})) << c.name;
        EXPECT_EQ(storedSpeakerList(), "Ann;Bob") << c.name;
        EXPECT_TRUE(vm->showToastString.contains(c.reason)) << c.name << ": " << vm->showToastString.toStdString();
    }
}

// --- Thumbnails -----------------------------------------------------------------------------------

TEST_F(AppNeighboursTest, ThumbnailsTakeTheWidthOfTheSettingAndShowTheirProgress) {
    // testsrc is 320 pixels wide.
    const QString video =
        media.make(QStringLiteral("clip.mp4"), {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                QStringLiteral("testsrc=duration=3:size=320x240:rate=10"),
                                                QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")});
    updateProject([&](RProject& p) { p.fileUrl = QUrl::fromLocalFile(video).toString(); });
    const auto rows = addRows({{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}});
    openWithApp();
    EditorTopThumbnailView bar(*vm);
    QList<bool> barShowedProgress;
    // The progress is gone by the time the wait ends, so the button's state is noted at every
    // change. isHidden is used because the bar itself is never shown: isVisible would be false
    // throughout, whereas isHidden tells whether the button was hidden explicitly.
    QObject::connect(vm.get(), &TaskEditorViewModel::changed, &bar,
                     [&] { barShowedProgress << bar.runButton()->isHidden(); });

    // The setting governs the width: the 320 pixel source is scaled down to 240 in the first case
    // and keeps its 320 in the second.
    const struct {
        ThumbnailExtractSize setting;
        int width;
    } cases[] = {{ThumbnailExtractSize::s240, 240}, {ThumbnailExtractSize::sAsSrc, 320}};
    for (const auto& c : cases) {
        // Images and row flags are both reset, so the second size cannot pass on what the first
        // one left behind.
        QDir(project.thumbnailsFolder()).removeRecursively();
        ObjectStore::write([&](WriteTxn& txn) {
            for (const RSubtitle& row : rows)
                txn.modify<RSubtitle>(row.id, [](RSubtitle& r) { r.thumbnail = false; });
        });
        SettingsStore::write(SettingsKey::thumbnail_extract_image_size, c.setting);
        barShowedProgress.clear();
        app.requestThumbnails(*vm, vm->subtitles());
        // Read straight after the request, before any event is processed: both rows must already
        // be counted as running by then.
        EXPECT_TRUE(app.thumbnailProgress(*vm).generating);
        EXPECT_EQ(app.thumbnailProgress(*vm).running, 2);
        ASSERT_TRUE(waitUntil([&] { return !app.thumbnailProgress(*vm).generating; }));
        EXPECT_TRUE(barShowedProgress.contains(true)) << "the bar showed the progress while the batch ran";
        EXPECT_FALSE(bar.runButton()->isHidden()) << "and its run button again after";
        EXPECT_TRUE(port.alerts.isEmpty()) << port.alerts.join(u'\n').toStdString();
        for (const RSubtitle& row : rows) {
            const QImage image(QDir(project.thumbnailsFolder()).filePath(MediaKit::thumbnailFileName(row.t0)));
            ASSERT_FALSE(image.isNull()) << row.t0;
            EXPECT_EQ(image.width(), c.width) << row.t0;
            EXPECT_TRUE(stored(row.id).thumbnail);
        }
    }
    EXPECT_TRUE(ObjectStore::object<RTask>(task.taskId)->thumbnailGenerated);
}

TEST_F(AppNeighboursTest, AFailedThumbnailBatchEmptiesTheQueueAndSaysSo) {
    updateProject([&](RProject& p) { p.fileUrl = QUrl::fromLocalFile(m_dir.filePath("missing.mp4")).toString(); });
    addRows({{1, 0, 1000, "a"}});
    openWithApp();
    app.requestThumbnails(*vm, vm->subtitles());
    // Generating has to end on failure too. Both counters must return to zero, and the batch
    // reports with a single alert.
    ASSERT_TRUE(waitUntil([&] { return !app.thumbnailProgress(*vm).generating; }));
    EXPECT_EQ(app.thumbnailProgress(*vm).queued, 0);
    EXPECT_EQ(app.thumbnailProgress(*vm).running, 0);
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_TRUE(port.alerts.first().contains(Texts::textGenerateThumbnailFail()));
}

// --- Row clips ------------------------------------------------------------------------------------

TEST_F(AppNeighboursTest, SavingRowClipsWritesOneClipOrSeveralJoined) {
    // The project's extracted audio: three seconds of tone.
    const QString tone = media.tone(QStringLiteral("tone.wav"), 3.0, 16000, 1);
    ASSERT_TRUE(QFile::copy(tone, QDir(projectFolderPath(project.projectId)).filePath(QStringLiteral("audio.wav"))));
    const auto rows = addRows({{1, 0, 1000, "a"}, {2, 1500, 2500, "b"}});
    openWithApp();

    // The joined clip holds only the rows, not the gap between them: 1000 ms plus 1000 ms gives
    // 2.0 seconds, although the span from 0 to 2500 is 2.5. Its proposed name does carry the whole
    // span, from the first start to the last end.
    const struct {
        QList<RSubtitle> rows;
        QString file;
        QString proposed;
        double seconds;
    } cases[] = {
        {{rows[0]}, "one.wav", "talk_clip_1.wav", 1.0},
        {rows, "both.wav", "talk_clips_00.00.00.000-00.00.02.500.wav", 2.0},
    };
    for (const auto& c : cases) {
        port.revealed.clear();
        port.savePanels.clear();
        port.savePath = m_dir.filePath(c.file);
        app.saveSubtitleAudioClips(*vm, c.rows);
        EXPECT_EQ(port.savePanels, QStringList({c.proposed}));
        // Waits for either outcome, so a failed export stops here with its alert text instead of
        // running out the ten seconds.
        ASSERT_TRUE(waitUntil([&] { return !port.revealed.isEmpty() || !port.alerts.isEmpty(); }));
        ASSERT_TRUE(port.alerts.isEmpty()) << port.alerts.join(u'\n').toStdString();
        EXPECT_EQ(port.revealed, QStringList({*port.savePath}));
        EXPECT_NEAR(durationOf(*port.savePath), c.seconds, 0.05) << c.file.toStdString();
        EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(".partial-" + c.file))) << "no partial file is left";
    }

    // Over the audio the clips are cut from, also through a link to it: refused, the audio kept.
    const QString audio = QDir(projectFolderPath(project.projectId)).filePath(QStringLiteral("audio.wav"));
    const QString link = m_dir.filePath(QStringLiteral("link.wav"));
    ASSERT_TRUE(QFile::link(audio, link));
    const qint64 size = QFileInfo(audio).size();
    for (const QString& over : {audio, link}) {
        port.alerts.clear();
        port.revealed.clear();
        port.savePath = over;
        app.saveSubtitleAudioClips(*vm, rows);
        ASSERT_TRUE(waitUntil([&] { return !port.alerts.isEmpty(); }));
        // The message names the path as the user chose it, so in the second pass it shows the link
        // and not the audio behind it.
        EXPECT_TRUE(port.alerts.first().contains(
            QStringLiteral("The export cannot be saved over the media it is made from (\"") + over + u'"'))
            << port.alerts.first().toStdString();
        EXPECT_TRUE(port.revealed.isEmpty());
        EXPECT_EQ(QFileInfo(audio).size(), size);
        // The link must still be a link: a refusal that came too late could have put a regular
        // file in its place and left the audio's size unchanged.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    port.alerts.clear();

    // A cancelled panel writes nothing; audio that is not there is reported.
    port.savePath.reset();
    port.revealed.clear();
    app.saveSubtitleAudioClips(*vm, {rows[1]});
    EXPECT_TRUE(port.revealed.isEmpty());
    QFile::remove(QDir(projectFolderPath(project.projectId)).filePath(QStringLiteral("audio.wav")));
    // The row's own clip file goes as well as the project audio, so that neither is left to cut
    // the row from.
    QFile::remove(*rows[1].clipAudioPath());
    port.savePath = m_dir.filePath(QStringLiteral("lost.wav"));
    app.saveSubtitleAudioClips(*vm, {rows[1]});
    ASSERT_TRUE(waitUntil([&] { return !port.alerts.isEmpty(); }));
    EXPECT_TRUE(port.alerts.first().startsWith(Texts::textCutAudioFail()));
    EXPECT_FALSE(QFileInfo::exists(*port.savePath));
}

} // namespace

namespace {

// The editor's template entries through the application's neighbours: a test
// render reaches the template editor's state, a file goes through the editor's
// save panel, the first template answers Ctrl+Shift+S, and the thumbnail page
// lands in the chosen folder with its images.
TEST_F(AppNeighboursTest, TemplateExportsReachTheEditorsPortAndState) {
    addRows({{1, 0, 1000, "a"}, {2, 1500, 2500, "b"}});
    RTemplate first;
    first.id = "first";
    first.menuName = "First";
    first.suffix = "txt";
    first.mOrder = 0;
    first.content = "{% for st in subtitles %}{{ st.text }}{% endfor %}";
    RTemplate later = first;
    later.id = "later";
    later.mOrder = 2;
    ObjectStore::write([&](WriteTxn& t) {
        // Stored in reverse on purpose: the first template is the one with the lowest mOrder (0
        // against 2), not the one put first.
        t.put(later);
        t.put(first);
    });
    TaskEditorViewModel& editor = openWithApp();

    editor.exportWithTemplate(later, RTemplateOutputType::testResult);
    // The render comes back from the work runner.
    ASSERT_TRUE(waitUntil([&editor] { return !editor.templateTestResult.isEmpty(); }));
    // The template prints each row's text with no separator, so rows "a" and "b" render as "ab".
    EXPECT_EQ(editor.templateTestResult, "ab");
    EXPECT_EQ(editor.templateTabViewSelection, TaskEditorViewModel::templateTestResultTab);
    EXPECT_EQ(editor.templateTabViewTestResultFromTab, 2);

    QTemporaryDir out;
    port.savePath = out.filePath("first.txt");
    editor.exportWithFirstTemplate();
    // The name is asked first; the file is written once rendered, and then shown.
    EXPECT_EQ(port.savePanels, QStringList{QFileInfo(project.fileName).completeBaseName() + ".txt"});
    // The reveal comes after the file is written, so waiting for it, and not for the file to
    // exist, means the content read below is complete.
    ASSERT_TRUE(waitUntil([this] { return port.revealed.contains(*port.savePath); }));
    QFile written(*port.savePath);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "ab");

    ObjectStore::write([&](WriteTxn& t) {
        // Marks both rows as having a thumbnail without running an extraction. Only the image of
        // the row starting at 0 is then created, so the page must also be written when the second
        // row's file is absent.
        for (RSubtitle row : ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), task.taskId))) {
            row.thumbnail = true;
            t.update(row);
        }
    });
    QFile image(QDir(project.thumbnailsFolder()).filePath("00_00_00_000.png"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    // Not a readable picture; the test checks only that the file arrives in the _images folder. It
    // is closed before the export so that its bytes are on disk.
    image.write("png");
    image.close();
    app.chooseFolder = [&out](const std::optional<QString>&) { return std::optional<QString>(out.path()); };
    // Opens a new model to pick up the changed rows, which ends the one that editor refers to. The
    // files are checked without a wait because the export writes them within the call.
    openWithApp().exportThumbnailHTML();
    EXPECT_TRUE(QFile::exists(out.filePath(QFileInfo(project.fileName).completeBaseName() + ".html")));
    EXPECT_TRUE(QFile::exists(out.filePath("_images/00_00_00_000.png")));
}

} // namespace
