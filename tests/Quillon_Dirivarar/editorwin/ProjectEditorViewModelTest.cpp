// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorWinFixture.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"

namespace {

// Runs the project editor's view model and the session around it against a recording port, made-up
// media paths and a clock moved by hand. A test stores its state with updateProject() or
// updateTask(), builds the model through make() or a ProjectEditorSession, acts on it, and
// compares the stored RProject, the port's recorded calls and the editor's fields. The write has
// to come before make(), which reads the record from the store. Delayed work is checked after
// clock.advance().
QUrl file(const QString& path) {
    return QUrl::fromLocalFile(path);
}

class ProjectEditorModelTest : public EditorWinTest {
protected:
    // Takes over the stored record first, so that what updateProject() wrote reaches the model;
    // without a stored record the fixture's copy stays in use. The access functions from
    // services() point at the fixture's media, so a later change of media still reaches a model
    // already built.
    std::unique_ptr<ProjectEditorViewModel> make() {
        if (auto p = ObjectStore::object<RProject>(project.projectId))
            project = *p;
        return std::make_unique<ProjectEditorViewModel>(services(), project);
    }
    // Gives an editor for the fixture's task over the same freshly read project. The caller owns
    // it until it is handed to appendTaskEditor().
    std::unique_ptr<TaskEditorViewModel> editor() {
        if (auto p = ObjectStore::object<RProject>(project.projectId))
            project = *p;
        return std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, neighbours}, project, task);
    }
};

// One row of the media table: what the project stores, what the fake file system holds, and what
// must come out. fileUrl is a URL; the other addresses are local paths.
struct MediaCase {
    const char* name;
    ProjectFileKind kind;
    const char* fileUrl;
    QStringList existing;
    QStringList inContainer;
    QStringList refused;
    QString movedTo; // where the bookmark store finds the media
    // What getMediaURL() gives; nullopt when no address can be opened.
    std::optional<QString> expected;
    // What permissionURL() holds afterwards; nullopt when access was not needed, as in the data
    // root, or could not be had.
    std::optional<QString> accessed;
    bool alert = false;
};

// The restored-inside row shows why the data root check matters: /new/a.mp4 is not in existing, so
// start() would return false for it, yet the address is expected with no access and no alert. It
// can pass only if the restored path is looked up in the data root and start() is not required. An
// empty address gives nothing and raises no alert, unlike a missing file.
TEST_F(ProjectEditorModelTest, ResolvesTheMediaAddressAndTheAccessItNeeds) {
    const QList<MediaCase> cases{
        {"online media present",
         ProjectFileKind::url,
         "file:///media/a.mp4",
         {"/media/a.mp4"},
         {},
         {},
         {},
         "/media/a.mp4",
         "/media/a.mp4"},
        {"online media in the data root",
         ProjectFileKind::url,
         "file:///data/a.mp4",
         {"/data/a.mp4"},
         {"/data/a.mp4"},
         {},
         {},
         "/data/a.mp4",
         std::nullopt},
        {"moved file restored outside the data root",
         ProjectFileKind::file,
         "file:///old/a.mp4",
         {"/new/a.mp4"},
         {},
         {},
         "/new/a.mp4",
         "/new/a.mp4",
         "/new/a.mp4"},
        // The address in force is the restored one, not the one that is gone.
        {"moved file restored inside the data root",
         ProjectFileKind::file,
         "file:///old/a.mp4",
         {},
         {"/new/a.mp4"},
         {},
         "/new/a.mp4",
         "/new/a.mp4",
         std::nullopt},
        {"access refused",
         ProjectFileKind::url,
         "file:///locked/a.mp4",
         {"/locked/a.mp4"},
         {},
         {"/locked/a.mp4"},
         {},
         std::nullopt,
         std::nullopt,
         true},
        {"missing and not restorable",
         ProjectFileKind::file,
         "file:///gone/a.mp4",
         {},
         {},
         {},
         {},
         std::nullopt,
         std::nullopt,
         true},
        {"no address", ProjectFileKind::file, "", {}, {}, {}, {}, std::nullopt, std::nullopt},
    };
    for (const MediaCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied in place, because the access functions hold a pointer to this object; paths of
        // the row before must not count for this one.
        media = {};
        media.existing = QSet<QString>(c.existing.begin(), c.existing.end());
        media.inContainer = QSet<QString>(c.inContainer.begin(), c.inContainer.end());
        media.refused = QSet<QString>(c.refused.begin(), c.refused.end());
        // Without an entry here restore() gives nullopt, which is how a row says that the store
        // cannot find the media. The key is the old local path, the value the new address.
        if (!c.movedTo.isEmpty())
            media.moved.insert(QUrl(QString::fromLatin1(c.fileUrl)).toLocalFile(), file(c.movedTo));
        updateProject([&](RProject& p) {
            p.fileKind = c.kind;
            p.fileUrl = QString::fromLatin1(c.fileUrl);
        });
        // The port lives as long as the test, so alerts of earlier rows would be counted again.
        projectPort.errors.clear();
        auto model = make();
        const auto result = model->getMediaURL();
        EXPECT_EQ(result ? std::optional<QString>(result->toLocalFile()) : std::nullopt, c.expected);
        EXPECT_EQ(model->permissionURL() ? std::optional<QString>(model->permissionURL()->toLocalFile()) : std::nullopt,
                  c.accessed);
        // Settled before counting, so that an alert which arrives late is counted too.
        settle();
        // An ASSERT, since first() below must not be called on an empty list.
        ASSERT_EQ(projectPort.errors.size(), c.alert ? 1 : 0);
        if (c.alert) {
            // The alert ends with the path the project stores, for example /locked/a.mp4.
            EXPECT_TRUE(projectPort.errors.first().endsWith(QUrl(QString::fromLatin1(c.fileUrl)).toLocalFile()));
        }
    }
}

// The audio file is left out of media.existing, so the expected address can come only from
// videoUrl.
TEST_F(ProjectEditorModelTest, MaskedAudioPlaysTheProjectsVideo) {
    updateProject([](RProject& p) {
        p.fileKind = ProjectFileKind::url;
        p.fileUrl = QStringLiteral("file:///media/a.wav");
        p.isPreviewMaskAudio = true;
        p.videoUrl = QStringLiteral("file:///media/a.mp4");
    });
    media.existing = {QStringLiteral("/media/a.mp4")};
    auto model = make();
    EXPECT_EQ(model->getMediaURL(), file(QStringLiteral("/media/a.mp4")));
}

TEST_F(ProjectEditorModelTest, ReleaseStopsTheAccessOnceAndLetsTheEditorsGo) {
    updateProject([](RProject& p) {
        p.fileKind = ProjectFileKind::url;
        p.fileUrl = QStringLiteral("file:///media/a.mp4");
    });
    media.existing = {QStringLiteral("/media/a.mp4")};
    auto model = make();
    model->appendTaskEditor(editor());
    // A QPointer turns null when its object is destroyed, so it tells a deleted editor from one
    // merely taken off the list.
    QPointer<TaskEditorViewModel> held = model->lastTaskEditor();
    // Access has to be started first, or release would have nothing to stop.
    ASSERT_TRUE(model->getMediaURL());
    model->releaseResources();
    model->releaseResources();
    EXPECT_EQ(media.stopped, QStringList{QStringLiteral("/media/a.mp4")});
    EXPECT_TRUE(model->isResReleased());
    EXPECT_TRUE(held.isNull());
    EXPECT_TRUE(model->taskEditViewModels().isEmpty());
    // Destroying a model already released must not stop the access again, so the count stays at
    // one.
    model.reset();
    EXPECT_EQ(media.stopped.size(), 1);
}

// task-1 is the fixture's own task and is stored before these two. In order of insertion the list
// would be task-1, task-0, task-2; the age of task-0, three days back, puts it first.
TEST_F(ProjectEditorModelTest, ReadsTheProjectsTasksOldestFirst) {
    addTask(QStringLiteral("task-0"), clock.current.addDays(-3));
    addTask(QStringLiteral("task-2"), clock.current);
    auto model = make();
    QStringList ids;
    for (const RTask& t : model->tasks())
        ids << t.taskId;
    EXPECT_EQ(ids, (QStringList{"task-0", "task-1", "task-2"}));
}

TEST_F(ProjectEditorModelTest, FloatingPreviewWithoutAnEditorStoresTheChoiceOnly) {
    auto model = make();
    model->toggleFloatingPreview(true);
    EXPECT_TRUE(model->isFloatPreviewWindow());
    EXPECT_TRUE(ObjectStore::object<RProject>(project.projectId)->floatingWin);
    // The port was never asked for a window, as there is no editor whose preview could float.
    EXPECT_TRUE(projectPort.windows.isEmpty());
}

TEST_F(ProjectEditorModelTest, FloatingPreviewHidesTheEditorsPreviewOnlyOnTheBaseTab) {
    for (const InspectorViewObject tab : {InspectorViewObject::base, InspectorViewObject::chapters}) {
        SCOPED_TRACE(int(tab));
        // The round before leaves floatingWin stored as true, so it is put back before the next
        // model reads it.
        updateProject([](RProject& p) { p.floatingWin = false; });
        auto model = make();
        model->appendTaskEditor(editor());
        TaskEditorViewModel& vm = *model->lastTaskEditor();
        vm.projectShowPreview = true;
        vm.inspectorView = tab;
        model->toggleFloatingPreview(true);
        // On the base tab the preview goes from true to false; on the chapters tab it stays true.
        EXPECT_EQ(vm.projectShowPreview, tab != InspectorViewObject::base);
        // The floating window closing by itself brings the editor's preview
        // back and leaves the stored choice, so it opens again next time.
        model->closeFloatingPreview();
        clock.advance(100);
        EXPECT_TRUE(vm.projectShowPreview);
        EXPECT_FALSE(model->isFloatPreviewWindow());
        EXPECT_TRUE(ObjectStore::object<RProject>(project.projectId)->floatingWin);
    }
}

TEST_F(ProjectEditorModelTest, AStoredFloatingPreviewOpensSoonAfterTheEditor) {
    updateProject([](RProject& p) { p.floatingWin = true; });
    // No path exists, so the fake start() returns false whatever address it is given.
    media.existing = {};
    ProjectEditorSession session(sessionServices(), project, task, std::nullopt, QSizeF(1400, 900));
    // Without a player there is nothing to float; the choice stays.
    clock.advance(300);
    EXPECT_TRUE(session.projectEditor().isFloatPreviewWindow());
    EXPECT_TRUE(ObjectStore::object<RProject>(project.projectId)->floatingWin);
}

// --- The session --------------------------------------------------------------------------------------

TEST_F(ProjectEditorModelTest, ClosingInterruptsStoresReleasesInThatOrder) {
    ProjectEditorSessionServices s = sessionServices();
    QStringList steps;
    // The hook and the closeStep signal write into one list, so the interruption is placed in
    // order with the session's own steps. The list is declared before the session and outlives it,
    // so a step emitted during destruction still has somewhere to go.
    s.interruptTranslation = [&](TaskEditorViewModel&) {
        steps << QStringLiteral("interrupt");
        return true;
    };
    ProjectEditorSession session(s, project, task, std::nullopt, QSizeF(1400, 900));
    QObject::connect(&session, &ProjectEditorSession::closeStep, [&](const QString& step) { steps << step; });
    TaskEditorViewModel* vm = session.taskEditor();
    ASSERT_NE(vm, nullptr);
    vm->setProjectEditorLayout(EditorLayout::vstack);
    // Set on the editor only; the value must arrive in the record as editorUpHeight through the
    // layout step.
    vm->projectUpHeight = 240;
    session.close();
    // A second close adds no step: the list below still has four entries.
    session.close();
    EXPECT_EQ(steps, (QStringList{"interrupt", "translation", "layout", "release"}));
    const RProject stored = *ObjectStore::object<RProject>(project.projectId);
    EXPECT_EQ(stored.editorLayout, EditorLayout::vstack);
    EXPECT_EQ(stored.editorUpHeight, 240);
    // The editor is gone after closing, so vm must not be used from here on.
    EXPECT_EQ(session.taskEditor(), nullptr);
    EXPECT_FALSE(SettingsStore::read(SettingsKey::isWelcomeFirstStyleChange));
}

TEST_F(ProjectEditorModelTest, ResizesFollowTheirRules) {
    ProjectEditorSession session(sessionServices(), project, task, std::nullopt, QSizeF(1400, 900));
    TaskEditorViewModel& vm = *session.taskEditor();
    int subtitleReloads = 0;
    QObject::connect(&session, &ProjectEditorSession::previewSubtitlesWanted, [&] { ++subtitleReloads; });
    vm.projectLeftWidth = 800;
    // The first size is only recorded.
    session.windowDidResize(QSizeF(1400, 900));
    clock.advance(300);
    EXPECT_EQ(session.projectWinSize(), QSizeF(1400, 900));
    EXPECT_EQ(vm.projectLeftWidth, 800);
    EXPECT_EQ(subtitleReloads, 1);
    // Without a player the split stays; the size is still kept.
    session.windowDidResize(QSizeF(1300, 900));
    EXPECT_EQ(vm.projectLeftWidth, 800);
    EXPECT_EQ(session.projectWinSize(), QSizeF(1300, 900));
    // During a full-screen transition nothing is recorded.
    session.windowWillEnterFullScreen();
    session.windowDidResize(QSizeF(1920, 1080));
    EXPECT_EQ(session.projectWinSize(), QSizeF(1300, 900));
    // The transition is over once the clock has moved by 100, and the same 1920 by 1080 that was
    // ignored before is then recorded.
    clock.advance(100);
    EXPECT_FALSE(session.isFullScreenActioning());
    session.windowDidResize(QSizeF(1920, 1080));
    EXPECT_EQ(session.projectWinSize(), QSizeF(1920, 1080));
}

// The layout goes from hstack to largeSizePreview through toggleFullScreenLayout(), which keeps
// hstack as the one to return to; leaving full screen reads it back.
TEST_F(ProjectEditorModelTest, LeavingFullScreenRestoresTheLayoutInUseBefore) {
    ProjectEditorSession session(sessionServices(), project, task, std::nullopt, QSizeF(1400, 900));
    TaskEditorViewModel& vm = *session.taskEditor();
    vm.setProjectEditorLayout(EditorLayout::hstack);
    vm.toggleFullScreenLayout();
    EXPECT_EQ(vm.projectEditorLayout(), EditorLayout::largeSizePreview);
    session.windowWillEnterFullScreen();
    EXPECT_TRUE(session.isFullScreen());
    session.windowWillExitFullScreen();
    EXPECT_EQ(vm.projectEditorLayout(), EditorLayout::hstack);
    // Read after the layout is back, so that only a write made later, while the clock moves, can
    // raise it.
    const qint64 previews = vm.exportSRTToProjectSandboxCount;
    clock.advance(400);
    EXPECT_GT(vm.exportSRTToProjectSandboxCount, previews) << "the preview subtitle file is written again";
    // Again, with the window's own button: the same stored layout comes back.
    vm.setProjectEditorLayout(EditorLayout::vstack);
    // toggleFullScreenLayout() is not called this time, so the vstack set just above is not kept
    // and the earlier hstack returns.
    session.windowWillEnterFullScreen();
    session.windowWillExitFullScreen();
    EXPECT_EQ(vm.projectEditorLayout(), EditorLayout::hstack);
}

TEST_F(ProjectEditorModelTest, EscapeLeavesTheFloatingPreviewStepByStep) {
    ProjectEditorSession session(sessionServices(), project, task, std::nullopt, QSizeF(1400, 900));
    ProjectEditorViewModel& model = session.projectEditor();
    const EditorKeyEvent escape{Qt::Key_Escape, Qt::NoModifier, false};
    // No floating preview: the key is the editor's.
    session.handleKeyDown(escape);
    EXPECT_FALSE(model.isFloatPreviewWindow());

    model.toggleFloatingPreview(true);
    // Set by hand to stand for a floating window in full screen. The first Escape clears this flag
    // alone, the second ends the floating preview.
    session.isFloatPreviewWindowFullScreen = true;
    EXPECT_EQ(session.handleKeyDown(escape), KeyResult::consumed);
    EXPECT_FALSE(session.isFloatPreviewWindowFullScreen);
    EXPECT_TRUE(model.isFloatPreviewWindow());
    EXPECT_EQ(session.handleKeyDown(escape), KeyResult::consumed);
    EXPECT_FALSE(model.isFloatPreviewWindow());
    // Escape also clears the stored choice, unlike closeFloatingPreview(), which leaves it for the
    // next opening.
    EXPECT_FALSE(ObjectStore::object<RProject>(project.projectId)->floatingWin);
}

// Only the last suffix is cut, so interview.final.mp4 gives interview.final. The snapshot name is
// written to the task after the first title was made and shows in the second, so the task is
// looked up on each call.
TEST_F(ProjectEditorModelTest, TheTitleNamesTheSnapshotOfTheLatestTask) {
    updateProject([](RProject& p) { p.fileName = QStringLiteral("interview.final.mp4"); });
    EXPECT_EQ(ProjectEditorSession::editorWindowTitle(project), QStringLiteral("interview.final"));
    updateTask([](RTask& t) { t.snapshotName = QStringLiteral("before cuts"); });
    EXPECT_EQ(ProjectEditorSession::editorWindowTitle(project), QStringLiteral("interview.final - before cuts"));
}

} // namespace
