// SPDX-License-Identifier: GPL-3.0-or-later
// The cut list a QuickCut session writes is what the pipeline chunks a
// chunk-mode project by: the real whisper.cpp engine on a generated model,
// over a file cut in two, and the session restored from the chunks it made.
#include "../pipeline/PipelineFixture.h"

#include "../media/MediaFixtures.h"
#include "FakePlayer.h"
#include "data/TaskDBHelper.h"
#include "engines/whisper/WhisperContext.h"
#include "pipeline/ProjectMediaPreparation.h"
#include "pipeline/WhisperCppRun.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "quickcut/QCCutPointEditor.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/AppPaths.h"
#include "support/TinyWhisperModel.h"

#include <QDir>
#include <QProcess>

namespace {

// One list of cuts goes all the way round: an editor writes it as text, the project stores that
// text, the run cuts the audio by it into chunk records, and a second editor restored from those
// records must write the same text again. The fixture sets up the model, the settings and the
// services before a project is added. The order in the test matters: the media must be prepared
// before its length can be read, and the list must be stored before the project starts.
class QuickCutPipelineTest : public PipelineTest {
protected:
    QuickCutPipelineTest() {
        RModel model;
        model.modelKey = QStringLiteral("ggml-tiny-test");
        model.fileName = QStringLiteral("ggml-tiny-test.bin");
        model.state = QNModelState::downloaded;
        model.lang = ModelLang::multiLang;
        // The record and the model file are both in place before refreshModels runs, so the
        // refresh meets a complete model.
        ObjectStore::write([&](WriteTxn& t) { t.put(model); });
        TinyWhisperModel::write(QDir(AppPaths::modelsPath()).filePath(model.fileName));
        global->refreshModels();
        SettingsStore::write(SettingsKey::latest_use_model, std::optional<QString>(model.modelKey));
        // With automatic start on, the run could begin before the test has stored the cut list in
        // the project.
        SettingsStore::write(SettingsKey::auto_start_transcribe, false);
        SettingsStore::write(SettingsKey::use_extra_whispercpp, true);
        services.whisperContexts = &m_engine;
        services.prepareAddedProjects = [this](const QList<RProject>& projects, std::function<void()> then) {
            prepareAddedProjects(services, projects, std::move(then));
        };
    }

    // Speech for two seconds, then two seconds of tone.
    QString twoPartFile() {
        const QString speech = media.path("speech.wav");
        QProcess espeak;
        espeak.start("espeak-ng", {"-w", speech, "Two seconds."});
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns a string.
        EXPECT_TRUE(espeak.waitForFinished(30000));
        // The speech is padded and then trimmed to exactly 2 seconds, however long the voice
        // takes, so the tone begins at 2 s, right where the test makes its cut. Joined, the parts
        // last 4 seconds.
        return media.make("two.m4a",
                          {"-i", speech, "-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-filter_complex",
                           "[0:a]apad=whole_dur=2,atrim=0:2[s];[s][1:a]concat=n=2:v=0:a=1", "-c:a", "aac"});
    }

    MediaFixtures media;
    WhisperContexts m_engine;
};

TEST_F(QuickCutPipelineTest, AChunkModeProjectRunsInTheChunksOfTheWrittenList) {
    const QList<RProject> added = global->addProjects({QUrl::fromLocalFile(twoPartFile())});
    ASSERT_EQ(added.size(), 1);
    const QString id = added[0].projectId;
    // The audio length is read only after the project has reached its waiting state, when
    // preparation is over.
    ASSERT_TRUE(waitFor([&] { return project(id).state == ProjectState::waitExec; }, 60000));
    // The project holds milliseconds while the editor works in seconds. AAC coding may change the
    // length slightly, hence the tolerance below.
    const double duration = double(project(id).audioLen) / 1000;
    ASSERT_NEAR(duration, 4, 0.15);

    // One cut at 2 s, the second chunk dropped and kept again.
    FakePlayer player;
    QCCutPointEditor session;
    session.setPlayer(&player);
    session.mediaReady(duration);
    player.at = 2;
    session.cutAtPlayhead();
    // Chunk 1 runs from the cut to the media end, so its flag belongs to the end point. It is
    // dropped directly and then taken back through selection and toggle, which is why the text
    // must end in "=1".
    session.setChunkProcess(1, false);
    session.toggleChunkSelection(1);
    session.toggleSelectedChunkProcess();
    const QString text = session.cutPointsText();
    ASSERT_TRUE(text.startsWith(QStringLiteral("2.0=1&"))) << text.toStdString();
    ASSERT_TRUE(text.endsWith(QStringLiteral("=1"))) << text.toStdString();

    update(id, [&](RProject& p) {
        p.threads = 2;
        p.temperatureInc = 0;
        p.chunkMode = true;
        p.qcConf = text;
    });
    global->startProject(project(id), true);
    ASSERT_TRUE(waitFor(
        [&] {
            // The link to the task is empty until one has been created, so it is tested before the
            // task is looked up.
            return !project(id).latestTask.isNull() && task(*project(id).latestTask.key()).state == TaskState::finished;
        },
        60000));
    const RTask t = task(*project(id).latestTask.key());
    EXPECT_EQ(t.chunkState, QString("2/2"));
    const QList<RChunk> chunks = TaskDBHelper::chunks(t);
    ASSERT_EQ(chunks.size(), 2);
    EXPECT_EQ(chunks[0].start, 0);
    // Records count in whole milliseconds, so the cut at 2.0 s becomes 2000. The final end may
    // differ by 1 through rounding.
    EXPECT_EQ(chunks[0].end, 2000);
    EXPECT_EQ(chunks[1].start, 2000);
    EXPECT_NEAR(double(chunks[1].end), duration * 1000, 1);
    for (const RChunk& chunk : chunks) {
        // Both chunks are marked as voice although the second holds only a tone: the mark follows
        // the kept flag of the list and not the sound.
        EXPECT_EQ(chunk.activity, RChunkActivity::voice);
        EXPECT_EQ(chunk.state, RChunkState::finished);
        EXPECT_TRUE(QFileInfo::exists(chunkAudioPath(project(id).projectFolder(), chunk)));
    }
    EXPECT_TRUE(port.errors.isEmpty());

    // Opened again, the session takes its cuts from those chunks.
    QCCutPointEditor reopened;
    reopened.mediaReady(duration);
    ASSERT_TRUE(reopened.restoreFromChunkRecords(chunks));
    EXPECT_EQ(reopened.chunks().size(), 2);
    // Equal text needs the end times to come back from the records without loss, otherwise the
    // digits of the last entry would differ.
    EXPECT_EQ(reopened.cutPointsText(), text);
    clock.advance(1000);
}

} // namespace
