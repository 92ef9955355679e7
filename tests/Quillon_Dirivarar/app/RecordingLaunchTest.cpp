// SPDX-License-Identifier: GPL-3.0-or-later
// Recording sessions as the launch wires them: a new live project (the
// shell's command behind the Live button), the launch's registry lends its session, a start this build cannot
// capture for is refused with the reason shown and leaves nothing behind, and
// deleting the project releases its session.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "app/AppRecording.h"
#include "app/AppServices.h"
#include "data/RFile.h"
#include "data/RProject.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"

#include <QTest>

namespace {

QList<RProject> liveProjects() {
    QList<RProject> out;
    for (const RProject& p : ObjectStore::objects<RProject>())
        if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
            out.append(p);
    return out;
}

} // namespace

TEST_F(AppSessionTest, ANewLiveProjectGetsItsSessionFromTheLaunch) {
    // The shell's command behind the toolbar's Live button makes the project.
    const qsizetype before = liveProjects().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 5000));
    RProject project = liveProjects().last();

    RecordSessionRegistry& registry = session().recording().registry();
    const auto vm = registry.modelFor(project);
    EXPECT_EQ(registry.modelFor(project), vm);
    ASSERT_FALSE(vm->task.taskId.isEmpty());

    // A whisper.cpp project without a model: the start check says so.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) {
            p.engine = TranscribeEngine::localWhisper;
            p.model = {};
        });
    });
    {
        ModalCloser closer(true);
        vm->startStream();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 5000));
        EXPECT_EQ(closer.alertTexts().first(), Texts::textPleaseSelectProcessMode());
    }
    EXPECT_EQ(vm->streamState(), StreamState::modelNotInited);

    // This build has no platform capture: the start is rolled back.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) {
            p.engine = TranscribeEngine::importFromMedia;
            p.recordSource = RecordSource::pureAudioApp;
            p.recordTranscribe = false;
        });
    });
    {
        ModalCloser closer(true);
        vm->startStream();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 5000));
        EXPECT_EQ(closer.alertTexts().first(), Texts::textTheRecordingCouldNotStart1().arg(
                                                   Texts::textNotAvailableYetThisPartOfQuillonIsStillBeing()));
    }
    EXPECT_EQ(vm->streamState(), StreamState::finished);
    EXPECT_EQ(session().services().sleepPrevention.unSleepActivityCount(), 0);
    EXPECT_EQ(ObjectStore::count<RFile>(Query().where(QStringLiteral("projectId"), project.projectId)), 0);

    session().pipeline().global().deleteProject(project);
    EXPECT_TRUE(vm->isResReleased());
    EXPECT_FALSE(registry.find(project.projectId));
}
