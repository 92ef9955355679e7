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
#include "platform/settings/SettingsStore.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "settings/SettingsKeys_Live.h"
#include "shell/ShellState.h"
#include "support/RealtimeStubServer.h"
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
    // The toolbar's Live button waits for the live editor; the shell's own
    // command makes the project it will make.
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

// The realtime engine as the launch wires it: the start connects to the
// configured service, and once the service reports the session the capture
// is asked for, which this build refuses with the reason shown.
TEST_F(AppSessionTest, ARealtimeStartConnectsFirstAndThenAsksForCapture) {
    RealtimeStubServer stub;
    ASSERT_TRUE(stub.listen());
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    SettingsStore::write(SettingsKey::openai_realtime_api_url, stub.url().toString());
    SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("tok"));
    const qsizetype before = liveProjects().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 5000));
    const RProject project = liveProjects().last();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) {
            p.engine = TranscribeEngine::openAIRealtimeAPI;
            p.recordSource = RecordSource::pureAudioApp;
            p.recordTranscribe = true;
        });
    });
    const auto vm = session().recording().registry().modelFor(project);
    ModalCloser closer(true);
    vm->startStream();
    EXPECT_EQ(vm->streamState(), StreamState::realtimeAPIConnecting);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.handshakes().size() == 1; }, 5000));
    EXPECT_EQ(stub.handshakes().first().header("Authorization"), "Bearer tok");
    EXPECT_TRUE(closer.alertTexts().isEmpty());

    stub.send(RealtimeStubServer::sessionCreated());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 5000));
    EXPECT_EQ(closer.alertTexts().first(),
              Texts::textTheRecordingCouldNotStart1().arg(Texts::textNotAvailableYetThisPartOfQuillonIsStillBeing()));
    EXPECT_EQ(vm->streamState(), StreamState::finished);
    // The stop closed the conversation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.lastCloseCode() == 1001; }, 5000));
}
