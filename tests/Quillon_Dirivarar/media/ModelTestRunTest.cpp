// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaFixtures.h"

#include "data/RProject.h"
#include "data/RTask.h"
#include "media/ModelTest.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/AppPaths.h"
#include "support/TinyWhisperModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Runs model tests against the object store with a small generated model file, and checks what
// each run leaves behind. SetUp writes the model file and stores its record; a test then adds the
// "sys.compile" project with its media and calls testModel. The returned result is compared with
// the stored task, project and testing flag. The report test at the end needs no store and checks
// just the text made from a result.
class ModelTestRunTest : public MediaStoreTest {
protected:
    void SetUp() override {
        MediaStoreTest::SetUp();
        QDir().mkpath(AppPaths::modelsPath());
        ASSERT_TRUE(TinyWhisperModel::write(QDir(AppPaths::modelsPath()).filePath("ggml-tiny-test.bin")));
        m_model.modelKey = QStringLiteral("tiny-test");
        m_model.fileName = QStringLiteral("ggml-tiny-test.bin");
        ObjectStore::write([&](WriteTxn& t) { t.add(m_model); });
    }
    void addSystemProject(const QString& media) {
        RProject p;
        p.projectId = QStringLiteral("sys.compile");
        p.fileUrl = QUrl::fromLocalFile(media).toString();
        p.fileName = QFileInfo(media).fileName();
        p.type = ProjectType::system;
        ObjectStore::write([&](WriteTxn& t) { t.add(p); });
    }
    // Dereferences without a check, so a test must call addSystemProject first.
    static RProject systemProject() { return *ObjectStore::object<RProject>(QStringLiteral("sys.compile")); }
    static QList<RTask> tasks() { return ObjectStore::objects<RTask>(); }
    // Asks the stored record and not m_model, because the flag of interest is the one testModel
    // leaves in the store.
    bool testing() const { return ObjectStore::object<RModel>(m_model.modelKey)->isTesting; }

    RModel m_model;
};

TEST_F(ModelTestRunTest, WithoutTheSystemProjectNothingRuns) {
    // The run is refused before a task is added, and the testing flag is not left set.
    EXPECT_EQ(mediaErrorCode([&] { MediaKit::testModel(m_model, {}, 1); }), 4020);
    EXPECT_TRUE(tasks().isEmpty());
    EXPECT_FALSE(testing());
}

// The project's audio is made once; each run adds a finished task with its language and text.
TEST_F(ModelTestRunTest, RunsOnTheSystemProjectsAudio) {
    MediaFixtures media;
    // Silence: the generated model has no weights, and on anything else it decodes at length.
    const QString sample = media.make("jfk.flac", {"-f", "lavfi", "-i", "anullsrc=r=44100:cl=stereo", "-t", "2"});
    addSystemProject(sample);

    const ModelTestResult first = MediaKit::testModel(m_model, {}, 1);
    const RProject project = systemProject();
    EXPECT_EQ(project.state, ProjectState::waitExec);
    // Stops the test here, since the next line dereferences the URL.
    ASSERT_TRUE(project.audioUrl);
    const QString wav = QUrl(*project.audioUrl).toLocalFile();
    EXPECT_EQ(wav, QDir(project.projectFolder()).filePath("audio.wav"));
    EXPECT_TRUE(QFileInfo(wav).isFile());
    EXPECT_EQ(first.lang, "en");
    EXPECT_EQ(first.modelKey, "tiny-test");
    EXPECT_FALSE(testing());
    const auto task = ObjectStore::object<RTask>(first.taskId);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->state, TaskState::finished);
    EXPECT_EQ(task->project.key(), std::optional<QString>("sys.compile"));
    EXPECT_EQ(task->lang, "en");
    EXPECT_EQ(task->transcription, first.transcription);
    EXPECT_EQ(task->totalUseTime, first.totalUseTime);

    // With its WAV in place the project is not extracted again, even without its media.
    QFile::remove(sample);
    // Only the type differs from the first run, and that alone changes the language from "en" to
    // "auto". Had the audio been extracted again, the removed sample would have made this call
    // throw.
    RModel local = m_model;
    local.type = ModelType::local;
    EXPECT_EQ(MediaKit::testModel(local, {}, 1).lang, "auto");
    EXPECT_EQ(tasks().size(), 2);

    // Without the WAV it is: here the media is gone too, so the extraction's error comes back.
    QFile::remove(wav);
    EXPECT_EQ(mediaErrorCode([&] { MediaKit::testModel(m_model, {}, 1); }), 4002);
    // The failed extraction adds no task, so the count stays at the two finished runs.
    EXPECT_EQ(tasks().size(), 2);
}

TEST_F(ModelTestRunTest, AModelThatCannotLoadFailsClearly) {
    MediaFixtures media;
    addSystemProject(media.make("jfk.wav", {"-f", "lavfi", "-i", "anullsrc=r=16000:cl=mono", "-t", "1"}));
    QFile broken(QDir(AppPaths::modelsPath()).filePath("ggml-broken.bin"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a model");
    broken.close();
    // Only the file name changes; the key stays "tiny-test", so testing() still looks at the
    // record this run works on.
    RModel model = m_model;
    model.fileName = QStringLiteral("ggml-broken.bin");

    EXPECT_EQ(mediaErrorCode([&] { MediaKit::testModel(model, {}, 1); }), 4050);
    EXPECT_FALSE(testing());
    ASSERT_EQ(tasks().size(), 1);
    // Unlike a missing project or failed extraction, a load failure comes after the task was
    // added. The task stays in the store, marked deleted.
    EXPECT_EQ(tasks()[0].state, TaskState::deleted);
}

TEST(ModelTestReportTest, Lines) {
    ModelTestResult result{"t1", "base.en", false, "en", 75, "And so my fellow listeners"};
    EXPECT_EQ(MediaKit::modelTestReportText(result),
              "Model: base.en \nLanguage: en\nTotal convert time: " + MediaKit::modelTestDurationText(75) + "\n" +
                  QString(28, u'-') + "\nResult: And so my fellow listeners");
    // The expected report above calls the same duration function, so an empty duration would match
    // on both sides; this line rules that out.
    EXPECT_FALSE(MediaKit::modelTestDurationText(75).isEmpty());
    result.coreMLActive = true;
    // The CoreML line stands between model and language, and appears only when the flag is set.
    EXPECT_TRUE(MediaKit::modelTestReportText(result).startsWith("Model: base.en \nCoreML module: ✅\nLanguage: en\n"));
}

} // namespace
