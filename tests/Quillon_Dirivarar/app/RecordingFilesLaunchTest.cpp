// SPDX-License-Identifier: GPL-3.0-or-later
// The recording files as the launch wires them: the live editor's Files tab
// can be chosen and shows the project's files in the table.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppLiveEditor.h"
#include "app/AppRecording.h"
#include "data/RFile.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/InspectorTabs.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/RecordFileListVM.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/SpeechRecordReplayHandler.h"
#include "recording/views/StreamFileListView.h"
#include "recording/views/StreamProjectEditorWin.h"
#include "shell/ShellState.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QFile>

#include <QTableWidget>
#include <QTest>

// These tests make a live project through the shell's command, write RFile rows straight into the
// object store and link them to the project's streams, so no recording has to run. They then drive
// the file list, either through the live editor's table or through the session's RecordFileListVM.
// The store is the state the steps share: a row and its link go in with one write, before the
// editor is opened or the session's model is asked for. Results arrive through the event loop, so
// the checks wait with qWaitFor before reading, and an ASSERT ends a test before a missing object
// would be used.
TEST_F(AppSessionTest, TheLiveEditorsFilesTabShowsTheRecordings) {
    const auto lives = [] {
        QList<RProject> out;
        for (const RProject& p : ObjectStore::objects<RProject>())
            if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
                out.append(p);
        return out;
    };
    // The store may already hold live projects, so the wait is for one more than now, not for a
    // fixed count.
    const qsizetype before = lives().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lives().size() == before + 1; }, 30000));
    const RProject project = lives().last();
    RFile file;
    file.id = 41;
    file.projectId = project.projectId;
    // In milliseconds: 61000 is 61 seconds, which the duration column checked below writes as "1m
    // 1s".
    file.audioLen = 61000;
    file.fileSize = 2048;
    file.source = StreamSource::mic;
    ObjectStore::write([&](WriteTxn& t) {
        t.put(file);
        t.modify<RProject>(project.projectId, [&](RProject& p) { p.streams.append(file); });
    });

    // Read from the store again, because the copy in project was taken before the write and its
    // streams lack the file.
    StreamProjectEditorWin* live = session().liveEditor().open(*ObjectStore::object<RProject>(project.projectId));
    ASSERT_TRUE(live);
    live->taskEditor()->inspectorView = InspectorViewObject::files;
    emit live->taskEditor()->changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return live->findChild<StreamFileListView*>() != nullptr; }, 30000));
    auto* table = live->findChild<StreamFileListView*>()->table();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, StreamFileListView::durationColumn)->text(), "1m 1s");
}

namespace {

// A live project made as the Live command makes one; empty when none came.
RProject newLiveProject(AppSession& app) {
    // This counts projects of every kind and state, unlike the filtered count in the test above;
    // the wait needs exactly one more.
    const qsizetype before = ObjectStore::objects<RProject>().size();
    app.shell().createNamedLiveProject();
    // On a timeout the caller gets a default project, which it recognises by the empty projectId.
    if (!QTest::qWaitFor([&] { return ObjectStore::objects<RProject>().size() == before + 1; }, 30000))
        return {};
    RProject project;
    for (const RProject& p : ObjectStore::objects<RProject>())
        if (p.fileKind == ProjectFileKind::stream)
            project = p;
    return project;
}

} // namespace

// Show in File Manager on a desktop where nothing shows files: the person is
// told so, with the folder, instead of nothing happening.
TEST_F(AppSessionTest, ShowInFileManagerWithoutAFileManagerSaysSo) {
    const RProject project = newLiveProject(session());
    ASSERT_FALSE(project.projectId.isEmpty());
    const QString folder = QDir(qEnvironmentVariable("HOME")).filePath("recordings");
    QDir().mkpath(folder);
    QFile audio(QDir(folder).filePath("take.m4a"));
    ASSERT_TRUE(audio.open(QIODevice::WriteOnly));
    audio.write("x");
    audio.close();
    RFile file;
    file.id = 42;
    file.projectId = project.projectId;
    file.url = audio.fileName();
    file.state = RFileState::inited;
    ObjectStore::write([&](WriteTxn& t) {
        t.put(file);
        t.modify<RProject>(project.projectId, [&](RProject& p) { p.streams.append(file); });
    });
    int asked = 0;
    // Returning false answers as a desktop where nothing took the request, and the counter proves
    // that the desktop was asked at all.
    DesktopGate::setHandlerForTesting([&asked](DesktopGate::Request, const QStringList&) {
        ++asked;
        return false;
    });
    ModalCloser closer(true);
    RecordFileListVM* files = RecordFileListVM::of(*session().recording().registry().modelFor(project));
    ASSERT_TRUE(files);
    files->revealFile(file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
    DesktopGate::setHandlerForTesting({});
    EXPECT_GE(asked, 1);
    // Comparing the whole list also proves that the failure was told in one alert only.
    EXPECT_EQ(closer.alertTexts(),
              QStringList{MText::sysCouldNotOpenTheFolder1NoFileManagerAnswered().arg(QDir::toNativeSeparators(folder))});
}

// Switching the replay from one recording to another while it plays, again
// and again, with the program's own player: each switch drops a player whose
// wake-ups may still be queued, and the program goes on.
TEST_F(AppSessionTest, SwitchingTheReplayBetweenRecordingsWhilePlayingGoesOn) {
    const RProject project = newLiveProject(session());
    ASSERT_FALSE(project.projectId.isEmpty());
    QList<RFile> files;
    for (qint64 id : {51, 52}) {
        RFile file;
        file.id = id;
        file.projectId = project.projectId;
        file.url = makeTone(QStringLiteral("replay-%1.wav").arg(id));
        file.audioLen = 2000;
        file.state = RFileState::inited;
        files << file;
    }
    ObjectStore::write([&](WriteTxn& t) {
        for (const RFile& file : files) {
            t.put(file);
            t.modify<RProject>(project.projectId, [&](RProject& p) { p.streams.append(file); });
        }
    });
    RecordFileListVM* list = RecordFileListVM::of(*session().recording().registry().modelFor(project));
    ASSERT_TRUE(list);
    for (int round = 0; round < 12; ++round) {
        // The index alternates 0, 1, 0, so each round selects the recording that is not playing.
        const qint64 id = files[round % 2].id;
        list->setSelection({id});
        list->playSelectedFiles();
        ASSERT_TRUE(list->replayHandler().record());
        EXPECT_EQ(list->replayHandler().record()->id, id);
        // The waits run 60, 100, 140 ms and repeat every three rounds while the files alternate
        // every two, so in 12 rounds each file meets each wait twice. All are far below the 2000
        // ms length given above, so the switch is meant to land in mid-play.
        QTest::qWait(60 + 40 * (round % 3));
    }
    list->replayHandler().stop();
    // Keeps the event loop turning after the stop, so that wake-ups still queued from dropped
    // players are delivered inside this test.
    QTest::qWait(200);
}
