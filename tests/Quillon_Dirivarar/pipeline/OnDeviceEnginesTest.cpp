// SPDX-License-Identifier: GPL-3.0-or-later
// The Whisper variant engine and Parakeet through the pipeline, on generated
// model files: a file run to its end, a cancelled run, and model files that
// cannot be used.
#include "PipelineFixture.h"

#include "engines/coreml/ParakeetRun.h"
#include "engines/coreml/WhisperKitModels.h"
#include "engines/coreml/WhisperKitRun.h"
#include "media/MediaKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/AppPaths.h"
#include "support/TinyWhisperModel.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

enum class Engine { whisperKit, parakeet };

const QString kWhisperKitModel = QStringLiteral("openai_whisper-tiny-test");
const QString kParakeetModel = QStringLiteral("parakeet-tdt-0.6b-v3-coreml");

class OnDeviceEnginesTest : public PipelineTest {
protected:
    OnDeviceEnginesTest() {
        neighbours.whisperKit = [](ProjectViewModel& vm, const RTask& task, const QString& wav) {
            WhisperKitRun::runCoreMLWhisperTask(vm, task, wav, vm.project.vad);
        };
        neighbours.parakeet = [](ProjectViewModel& vm, const RTask& task, const QString& wav) {
            ParakeetRun::runParakeetTask(vm, task, wav);
        };
    }

    static QString modelFile(Engine engine) {
        if (engine == Engine::whisperKit)
            return WhisperKitModels::modelFilePath(*WhisperKitModels::modelFolderPath(kWhisperKitModel));
        return *ParakeetRun::modelFolderPath(kParakeetModel) + QStringLiteral("/ggml-parakeet.bin");
    }

    // Puts the engine's generated model in place (for Parakeet, speaking:
    // the one that hears a letter every 80 ms); false when it cannot be made here.
    static bool putModel(Engine engine, bool speaking = false) {
        const QString path = modelFile(engine);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (engine == Engine::whisperKit)
            return TinyWhisperModel::write(path);
#ifdef QUILLON_PARAKEET_TEST_MODEL
        QFile::remove(path);
        return QFile::copy(speaking ? QStringLiteral(QUILLON_PARAKEET_SPEAKING_MODEL)
                                    : QStringLiteral(QUILLON_PARAKEET_TEST_MODEL),
                           path);
#else
        return false;
#endif
    }

    RProject addProject(Engine engine, const QString& name, double seconds = 2.0) {
        return addReadyProject(name, [&](RProject& p) {
            p.audioUrl = QUrl::fromLocalFile(makeWav(name + QStringLiteral(".wav"), seconds)).toString();
            p.audioLen = qint64(seconds * 1000);
            p.vad = false;
            if (engine == Engine::whisperKit) {
                p.engine = TranscribeEngine::whisperkit;
                p.modelWK = kWhisperKitModel;
                p.wkWorkers = 1;
                // No temperature fallback keeps a run on the weightless model short.
                p.wkMaxFallbackCount = 0;
            } else {
                p.engine = TranscribeEngine::parakeet;
                p.modelParakeet = kParakeetModel;
                // One thread: the test model's many tiny steps are slowest when threads wait on each other.
                p.threads = 1;
            }
        });
    }

    RTask latestTask(const QString& projectId) {
        return task(*project(projectId).latestTask.key());
    }

    // Starts the project and lets its run and the steps after it end; a busy
    // machine may take a while over the run.
    void runUntilFinished(const RProject& p) {
        global->startProject(p, true);
        ASSERT_TRUE(waitFor([&] { return project(p.projectId).state == ProjectState::finished; }, 120000));
        clock.advance(1000);
        ASSERT_TRUE(waitFor([&] { return !isRunning(p.projectId); }, 30000));
    }
};

#define SKIP_WITHOUT_PARAKEET_MODEL(engine)                                                                            \
    if ((engine) == Engine::parakeet && !putModel(Engine::parakeet)) {                                                 \
        GTEST_SKIP() << "no Parakeet test model: install python3-numpy and rebuild";                                   \
    }

TEST_F(OnDeviceEnginesTest, EachEngineRunsAFileToItsEnd) {
    for (const Engine engine : {Engine::whisperKit, Engine::parakeet}) {
        SCOPED_TRACE(int(engine));
        SKIP_WITHOUT_PARAKEET_MODEL(engine);
        ASSERT_TRUE(putModel(engine));
        const QString id = engine == Engine::whisperKit ? QStringLiteral("wk") : QStringLiteral("pk");
        runUntilFinished(addProject(engine, id));
        const RTask t = latestTask(id);
        EXPECT_EQ(t.state, TaskState::finished);
        EXPECT_EQ(t.wkState, RWKState::finished);
        EXPECT_FLOAT_EQ(t.currentPrecent, 1.0f);
        // Weightless models hear nothing: no rows and an empty transcription.
        EXPECT_TRUE(rows(t.taskId).isEmpty());
        EXPECT_EQ(t.finishSTCount, 0);
        if (engine == Engine::whisperKit) {
            EXPECT_TRUE(QFile::exists(project(id).projectFolder() + QStringLiteral("/word-timestamps.json")));
            EXPECT_TRUE(project(id).exportedWordTiming);
        }
        EXPECT_TRUE(port.errors.isEmpty()) << port.errors.value(0, DomainError::text(QString()));
        EXPECT_FALSE(isRunning(id));
    }
}

TEST_F(OnDeviceEnginesTest, ACancelledRunIsCleanedWithoutAnAlert) {
    for (const Engine engine : {Engine::whisperKit, Engine::parakeet}) {
        SCOPED_TRACE(int(engine));
        SKIP_WITHOUT_PARAKEET_MODEL(engine);
        ASSERT_TRUE(putModel(engine));
        const QString id = engine == Engine::whisperKit ? QStringLiteral("wkc") : QStringLiteral("pkc");
        // Five minutes of audio: the run is still reading it when the cancel comes.
        const RProject p = addProject(engine, id, 300.0);
        global->startProject(p, true);
        ASSERT_TRUE(waitFor([&] { return isRunning(id) && global->runningProjectMap.value(id)->hasTaskThread; }));
        global->runningProjectMap.value(id)->cancelRun();
        ASSERT_TRUE(waitFor([&] { return project(id).state != ProjectState::running; }, 30000));
        EXPECT_EQ(project(id).state, ProjectState::waitExec);
        EXPECT_EQ(latestTask(id).state, TaskState::paused);
        EXPECT_TRUE(latestTask(id).transcription.isEmpty());
        EXPECT_TRUE(port.errors.isEmpty());
        EXPECT_FALSE(QFile::exists(project(id).projectFolder() + QStringLiteral("/word-timestamps.json")));
    }
}

// A long Parakeet run stores each piece's rows as it goes. Stopped while the
// first piece's rows are being stored, it keeps them and stores nothing more
// once it reports stopped, its thread gone; the task waits, paused. Started
// again, it goes on after the kept rows and ends with one row per piece of
// the file, none twice, each within its piece.
TEST_F(OnDeviceEnginesTest, AParakeetRunStoresEachPieceAsItGoesAndAStopKeepsWhatItStored) {
    if (!putModel(Engine::parakeet, true))
        GTEST_SKIP() << "no Parakeet test model: install python3-numpy and rebuild";
    const QString id = QStringLiteral("pk long d'été");
    const RProject p = addProject(Engine::parakeet, id, 150.0);
    const QList<float> samples = MediaKit::decodeWaveFile(QUrl(*p.audioUrl).toLocalFile());
    const auto pieces = ParakeetRun::pieces(std::span<const float>(samples.constData(), size_t(samples.size())));
    ASSERT_EQ(pieces.size(), 3u);

    global->startProject(p, true);
    ASSERT_TRUE(isRunning(id));
    const std::shared_ptr<ProjectViewModel> vm = global->runningProjectMap.value(id);
    // The stop comes from the first piece's step on the main thread, as a
    // person's click between two pieces would.
    qsizetype rowsAtStop = -1;
    bool finishedAtStop = true;
    QObject::connect(vm.get(), &ProjectViewModel::completePercentChanged, vm.get(), [&] {
        if (rowsAtStop >= 0)
            return;
        const RTask t = latestTask(id);
        rowsAtStop = rows(t.taskId).size();
        finishedAtStop = t.wkState == RWKState::finished;
        vm->interruptSubTask();
    });
    ASSERT_TRUE(waitFor([&] { return rowsAtStop >= 0 && !isRunning(id); }, 120000));
    EXPECT_FALSE(vm->hasTaskThread);
    EXPECT_EQ(rowsAtStop, 1) << "the first piece's row was stored before the run went on";
    EXPECT_FALSE(finishedAtStop);
    const RTask stopped = latestTask(id);
    EXPECT_EQ(stopped.state, TaskState::paused);
    EXPECT_EQ(project(id).state, ProjectState::waitExec);
    const QList<RSubtitle> kept = rows(stopped.taskId);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(port.errors.isEmpty());

    runUntilFinished(project(id));
    const RTask finished = latestTask(id);
    EXPECT_EQ(finished.taskId, stopped.taskId);
    const QList<RSubtitle> all = rows(finished.taskId);
    // The rest of the file after the kept row, in its own pieces.
    const auto rest = ParakeetRun::pieces(std::span<const float>(samples.constData(), size_t(samples.size())),
                                          size_t(kept.first().t1) * 16);
    ASSERT_EQ(all.size(), qsizetype(1 + rest.size())) << "one row a piece, the kept one not twice";
    EXPECT_EQ(all.first().id, kept.first().id);
    EXPECT_EQ(all.first().text, kept.first().text);
    EXPECT_LE(all.first().t1, qint64(pieces.front().second / 16) + 100) << "a token's end is at most a frame late";
    for (qsizetype i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(all[i].oid, double(i + 1));
        EXPECT_FALSE(all[i].text.isEmpty());
        if (i > 0) {
            EXPECT_GE(all[i].t0, all[i - 1].t1) << "after the row before";
            EXPECT_GE(all[i].t0, qint64(rest[size_t(i - 1)].first / 16));
            EXPECT_LE(all[i].t1, qint64(rest[size_t(i - 1)].second / 16) + 100);
        }
    }
    EXPECT_EQ(finished.finishSTCount, all.size());
    EXPECT_FALSE(finished.transcription.isEmpty());
    EXPECT_TRUE(port.errors.isEmpty());
}

// Missing, empty, truncated and foreign model files: the run fails with the
// reason and the queue goes on; nothing crashes.
TEST_F(OnDeviceEnginesTest, AnUnusableModelFileFailsTheRunWithItsReason) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        const char* whisperReason;
        const char* parakeetReason;
    };
    const auto bytes = [](qint64 size, bool random) {
        return [size, random](const QString& path) {
            QByteArray data(size, '\0');
            if (random)
                for (char& c : data)
                    c = char(QRandomGenerator::global()->bounded(256));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(data);
        };
    };
    const auto truncatedModel = [](Engine engine) {
        return [engine](const QString& path) {
            if (engine == Engine::whisperKit) {
                ASSERT_TRUE(TinyWhisperModel::writeAtLeast(path, 600000));
            }
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // A real header whose sizes promise more than the file holds.
            if (engine == Engine::parakeet) {
                const QByteArray head = file.read(200);
                file.resize(0);
                file.write(head);
                file.write(QByteArray(500000 - head.size(), '\x7f'));
            } else {
                file.resize(500000);
            }
        };
    };
    for (const Engine engine : {Engine::whisperKit, Engine::parakeet}) {
        SCOPED_TRACE(int(engine));
        SKIP_WITHOUT_PARAKEET_MODEL(engine);
        const Case cases[] = {
            {"missing", [](const QString& path) { QFile::remove(path); }, "model file not found",
             "model file not found"},
            {"empty", bytes(0, false), "model file is empty (0 bytes)", "model file is empty (0 bytes)"},
            {"truncated", truncatedModel(engine), "model file too small (500000 bytes), possibly corrupted",
             "not a usable Parakeet model"},
            {"random", bytes(500000, true), "model file too small (500000 bytes), possibly corrupted",
             "not a usable Parakeet model (not a Parakeet model (bad magic))"},
        };
        int n = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            port.errors.clear();
            ASSERT_TRUE(putModel(engine));
            c.make(modelFile(engine));
            const QString id = QStringLiteral("bad%1_%2").arg(int(engine)).arg(n++);
            runToEnd(addProject(engine, id));
            ASSERT_TRUE(waitFor([&] { return !isRunning(id); }, 30000));
            EXPECT_EQ(project(id).state, ProjectState::waitExec);
            ASSERT_EQ(port.errors.size(), 1);
            const QString text = port.errors[0].localizedDescription();
            EXPECT_TRUE(
                text.contains(QString::fromUtf8(engine == Engine::whisperKit ? c.whisperReason : c.parakeetReason)))
                << text.toStdString();
        }
    }
}

TEST_F(OnDeviceEnginesTest, ATaskWithoutAModelFolderIsRefusedBeforeAnyWrite) {
    for (const Engine engine : {Engine::whisperKit, Engine::parakeet}) {
        SCOPED_TRACE(int(engine));
        for (const QString& model : {QStringLiteral("not-downloaded"), QStringLiteral("../escape")}) {
            port.errors.clear();
            const QString id = QStringLiteral("none%1").arg(int(engine)) + QString::number(model.size());
            runToEnd(addReadyProject(id, [&](RProject& p) {
                p.engine = engine == Engine::whisperKit ? TranscribeEngine::whisperkit : TranscribeEngine::parakeet;
                (engine == Engine::whisperKit ? p.modelWK : p.modelParakeet) = model;
            }));
            ASSERT_TRUE(waitFor([&] { return !isRunning(id); }));
            ASSERT_EQ(port.errors.size(), 1);
            EXPECT_TRUE(port.errors[0].is(ProjectViewModel::kErrorDomain, 4034)) << port.errors[0];
            EXPECT_NE(project(id).state, ProjectState::running);
        }
    }
}

} // namespace
