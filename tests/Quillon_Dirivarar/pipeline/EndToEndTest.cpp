// SPDX-License-Identifier: GPL-3.0-or-later
// The pipeline with the real whisper.cpp engine on a generated model and media
// made by ffmpeg and espeak-ng: from an added file to a finished project.
#include "PipelineFixture.h"

#include "../media/MediaFixtures.h"
#include "data/TaskDBHelper.h"
#include "engines/whisper/WhisperContext.h"
#include "pipeline/ProjectMediaPreparation.h"
#include "pipeline/WhisperCppRun.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/AppPaths.h"
#include "support/TinyWhisperModel.h"

#include <QDir>
#include <QProcess>

namespace {

// Runs the pipeline with a real whisper.cpp engine on a generated model. The constructor stores
// the model as a downloaded record, writes its file into the models folder, and points the
// services at the real engine and the real media preparation. The test then adds two media files,
// waits until both are ready, starts both, and follows the first to its finish and the second out
// of the queue. Background work is awaited with waitFor, and the clock is advanced by hand to move
// the steps after a run along.
class EndToEndTest : public PipelineTest {
protected:
    EndToEndTest() {
        RModel model;
        model.modelKey = QStringLiteral("ggml-tiny-test");
        model.fileName = QStringLiteral("ggml-tiny-test.bin");
        model.state = QNModelState::downloaded;
        model.lang = ModelLang::multiLang;
        ObjectStore::write([&](WriteTxn& t) { t.put(model); });
        TinyWhisperModel::write(QDir(AppPaths::modelsPath()).filePath(model.fileName));
        // Comes after the record and the file are written, so that the refresh can see both.
        global->refreshModels();
        SettingsStore::write(SettingsKey::latest_use_model, std::optional<QString>(model.modelKey));
        // With automatic start off, added projects rest at waitExec, which leaves the test room to
        // change their settings before it starts them.
        SettingsStore::write(SettingsKey::auto_start_transcribe, false);
        // Two threads and no temperature fallback keep runs on the weightless model short.
        SettingsStore::write(SettingsKey::use_extra_whispercpp, true);
        services.whisperContexts = &m_engine;
        services.prepareAddedProjects = [this](const QList<RProject>& projects, std::function<void()> then) {
            prepareAddedProjects(services, projects, std::move(then));
        };
    }

    // Four seconds of spoken English over a blue picture.
    QString spokenVideo() {
        const QString speech = media.path("speech.wav");
        QProcess espeak;
        espeak.start("espeak-ng", {"-w", speech, "Four seconds of speech for the pipeline."});
        EXPECT_TRUE(espeak.waitForFinished(30000));
        // Silence pads the speech to four seconds and -t cuts both streams there, so the length
        // does not depend on how long the spoken sentence turns out.
        return media.make("talk.mp4", {"-f", "lavfi", "-i", "color=c=blue:s=320x240:r=10:d=4", "-i", speech,
                                       "-filter_complex", "[1:a]apad=whole_dur=4[a]", "-map", "0:v", "-map", "[a]",
                                       "-t", "4", "-c:v", "libx264", "-c:a", "aac"});
    }

    MediaFixtures media;
    WhisperContexts m_engine;
};

TEST_F(EndToEndTest, AnAddedFileIsExtractedQueuedChunkedRunAndFinished) {
    const QList<RProject> added =
        global->addProjects({QUrl::fromLocalFile(spokenVideo()), QUrl::fromLocalFile(media.tone("tone.m4a", 2))});
    ASSERT_EQ(added.size(), 2);
    const QString a = added[0].projectId;
    const QString b = added[1].projectId;
    ASSERT_TRUE(waitFor(
        [&] { return project(a).state == ProjectState::waitExec && project(b).state == ProjectState::waitExec; },
        60000));
    EXPECT_NEAR(double(project(a).audioLen), 4000, 150);
    EXPECT_FALSE(project(a).isNoVideoStream);

    for (const QString& id : {a, b})
        update(id, [](RProject& p) {
            p.threads = 2;
            p.temperatureInc = 0;
        });
    update(a, [](RProject& p) {
        p.chunkMode = true;
        // Three pairs give the three chunks checked below: the one flagged 0 comes out silent, the
        // two flagged 1 come out as voice.
        p.qcConf = "1.0=0&2.5=1&4.0=1";
    });
    // The order matters: the first project takes the run, so the second one can only be queued.
    global->startProject(project(a), true);
    global->startProject(project(b), true);
    EXPECT_EQ(project(b).state, ProjectState::queued);

    ASSERT_TRUE(waitFor(
        [&] {
            // The link is tested first because its key is dereferenced right after, and there may
            // be no task yet.
            return !project(a).latestTask.isNull() && task(*project(a).latestTask.key()).state == TaskState::finished;
        },
        60000));
    const RTask t = task(*project(a).latestTask.key());
    EXPECT_EQ(project(a).state, ProjectState::finished);
    EXPECT_EQ(t.engine, TranscribeEngine::localWhisper);
    EXPECT_EQ(t.modelKey, QString("ggml-tiny-test"));
    EXPECT_FLOAT_EQ(t.currentPrecent, 1.0f);
    EXPECT_EQ(t.currentPrecentFromC, 100);
    EXPECT_FALSE(t.lang.isEmpty());
    EXPECT_FALSE(t.useCoreML);
    // Only voiced chunks are counted: of the three chunks one is silent, which leaves two to run.
    EXPECT_EQ(t.chunkState, QString("2/2"));
    const QList<RChunk> chunks = TaskDBHelper::chunks(t);
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(chunks[0].activity, RChunkActivity::silent);
    for (int i : {1, 2}) {
        EXPECT_EQ(chunks[i].activity, RChunkActivity::voice);
        EXPECT_EQ(chunks[i].state, RChunkState::finished);
        EXPECT_TRUE(QFileInfo::exists(chunkAudioPath(project(a).projectFolder(), chunks[i])));
    }
    // A model without weights hears nothing: the run writes no rows.
    EXPECT_TRUE(rows(t.taskId).isEmpty());
    // A finished task does not yet free the queue; the second project starts only after the clock
    // has moved below.
    EXPECT_EQ(project(b).state, ProjectState::queued);

    // The chain after the run ends it; the queue starts the waiting project.
    clock.advance(1000);
    ASSERT_TRUE(waitFor([&] { return project(b).state == ProjectState::finished; }, 60000));
    // The second run has follow-up steps of its own, which must end before the map of running
    // projects is empty.
    clock.advance(1000);
    EXPECT_TRUE(global->runningProjectMap.isEmpty());
    EXPECT_EQ(task(*project(b).latestTask.key()).state, TaskState::finished);
    EXPECT_TRUE(port.errors.isEmpty());
}

} // namespace
