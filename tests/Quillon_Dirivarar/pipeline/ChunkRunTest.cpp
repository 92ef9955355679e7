// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "data/TaskDBHelper.h"
#include "media/MediaKit.h"
#include "media/WavFile.h"
#include "pipeline/CutPointList.h"
#include "pipeline/WhisperCppRun.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/AppPaths.h"
#include "velkkit/DomainError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>
#include <vector>

namespace {

using ChunkRunTest = PipelineTest;

// A cut point is a time in seconds, an equals sign and a type, with entries separated by "&". Left
// out are the empty entry, " 40=1" for its leading space, "45=1=1" for its second equals sign and
// "x=1" for its time. The type is read as a whole number, so "+1" and "01" mean process, while
// "1.0" does not count as 1 and gives ignore.
TEST(CutPointList, ReadsPairsAndSkipsMalformedOnes) {
    const auto points = QCCutPoint::parseList("12.5=1&&30.0=0& 40=1&45=1=1&x=1&50=+1&55=1.0&61.25=01");
    QList<double> seconds;
    QList<QCChunkType> types;
    for (const auto& p : points) {
        seconds << p->cutOnSecond;
        // The type belongs to the chunk that ends at this point, not to the one that starts there.
        types << p->leftChunkType;
    }
    EXPECT_EQ(seconds, (QList<double>{12.5, 30.0, 50, 55, 61.25}));
    EXPECT_EQ(types, (QList<QCChunkType>{QCChunkType::process, QCChunkType::ignore, QCChunkType::process,
                                         QCChunkType::ignore, QCChunkType::process}));
    // Three points give three chunks, each starting where the one before ended: the second spans
    // 12.5 to 30.0 and takes its type from the point at 30.0.
    const auto chunks = QCChunk::makeChunks(QCCutPoint::parseList("12.5=1&30.0=0&61.25=1"));
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(chunks[1].t0, 12.5);
    EXPECT_EQ(chunks[1].t1, 30.0);
    EXPECT_FALSE(chunks[1].isProcess());
    // The position is a fraction of the whole length, so the last chunk ends at 1.0.
    EXPECT_DOUBLE_EQ(chunks[2].positionPercent, 1.0);
    EXPECT_TRUE(QCChunk::makeChunks({}).isEmpty());
}

// Each sample value tells its frame and its channel, so a copy that starts one frame off or swaps
// the channels fails the comparison.
TEST(ChunkAudio, AChunkFileHoldsTheSourceSamplesOfItsSpan) {
    QTemporaryDir dir;
    const QString source = dir.filePath("audio.wav");
    // Stereo at 1 kHz: frame f holds the samples 2f and -2f.
    constexpr int kFrames = 1000;
    {
        // The inner block destroys the writer before the file is read.
        WavWriter writer(source, 1000, 2);
        std::vector<int16_t> samples;
        for (int f = 0; f < kFrames; ++f)
            samples.insert(samples.end(), {int16_t(2 * f), int16_t(-2 * f)});
        writer.append(samples.data(), samples.size());
        writer.finish();
    }
    // Every call writes the same target, so each export also has to replace the file of the one
    // before.
    const auto expectSpan = [&](double start, double end, int firstFrame, int frames) {
        const QString target = dir.filePath("chunk_1.wav");
        exportAudioSegment(source, target, start, end);
        // The work file beside the target has to be gone once the export is done.
        EXPECT_FALSE(QFileInfo::exists(target + ".part"));
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto layout = readWavLayout(file);
        ASSERT_TRUE(layout) << start;
        EXPECT_EQ(layout->channels, 2);
        EXPECT_EQ(layout->sampleRate, 1000);
        EXPECT_EQ(layout->frames(), frames) << start;
        // Reading the layout moves the file position, so the samples are looked up by their
        // offset.
        ASSERT_TRUE(file.seek(layout->dataOffset));
        const QByteArray data = file.readAll();
        // A stereo frame of 16-bit samples takes 4 bytes, the first channel at offset 0 and the
        // second at offset 2.
        ASSERT_EQ(data.size(), frames * 4) << start;
        for (int f = 0; f < frames; ++f) {
            EXPECT_EQ(qFromLittleEndian<int16_t>(data.constData() + 4 * f), 2 * (firstFrame + f));
            EXPECT_EQ(qFromLittleEndian<int16_t>(data.constData() + 4 * f + 2), -2 * (firstFrame + f));
        }
    };
    struct Case {
        double start, end;
        int firstFrame, frames;
    };
    // At 1 kHz a second is 1000 frames. A start of -1 is raised to 0, and an end of 0.0104 is 10.4
    // frames, cut to 10. An end of 5 stops at frame 1000, leaving 100 frames from 900. An end
    // before the start gives a valid file with no frames.
    for (const Case& c :
         {Case{0.25, 0.75, 250, 500}, Case{-1, 0.0104, 0, 10}, Case{0.9, 5, 900, 100}, Case{0.5, 0.4, 500, 0}})
        expectSpan(c.start, c.end, c.firstFrame, c.frames);
    // A source cut short after its header was written holds fewer frames than
    // the header says: the chunk gets the frames there are.
    QFile::resize(source, QFileInfo(source).size() - 400);
    // 400 bytes less are 100 frames less, so 900 remain and the span from frame 500 gets 400 of
    // the 500 it asked for.
    expectSpan(0.5, 1.0, 500, 400);
}

// The export's own failures, in its error domain: no source it can copy (1),
// a copy that cannot be written (2); folders on the way are made, a file at
// the target is replaced.
TEST(ChunkAudio, SegmentExportErrorsAndTargets) {
    QTemporaryDir dir;
    const QString source = dir.filePath("audio.wav");
    {
        WavWriter writer(source, 1000, 1);
        const std::vector<int16_t> samples(1000, 7);
        writer.append(samples.data(), samples.size());
        writer.finish();
    }
    const QString domain = QString::fromLatin1(kExportAudioSegmentDomain);
    // Returns the code of the error thrown, or 0 when the call went through. Other kinds of
    // exception are not caught.
    const auto codeOf = [](const std::function<void()>& call) -> qint64 {
        try {
            call();
        } catch (const DomainError& error) {
            return error.code();
        }
        return 0;
    };
    QFile junk(dir.filePath("junk.wav"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a wav");
    junk.close();
    EXPECT_EQ(codeOf([&] { exportAudioSegment(junk.fileName(), dir.filePath("a.wav"), 0, 1); }), 1);
    EXPECT_EQ(codeOf([&] { exportAudioSegment(dir.filePath("missing.wav"), dir.filePath("a.wav"), 0, 1); }), 1);
    // A folder stands at the target path, which a file cannot replace, so the failure belongs to
    // writing and not to the source.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("taken.wav")));
    EXPECT_EQ(codeOf([&] { exportAudioSegment(source, dir.filePath("taken.wav"), 0, 1); }), 2);
    // The helper keeps only the code, so the call is repeated to look at the domain and the text.
    try {
        exportAudioSegment(source, dir.filePath("taken.wav"), 0, 1);
    } catch (const DomainError& error) {
        EXPECT_EQ(error.domain(), domain);
        EXPECT_TRUE(error.localizedDescription().startsWith("Audio segment export failed (status=4, message="));
    }
    const QString nested = dir.filePath("a/b/c/chunk_0.wav");
    EXPECT_EQ(codeOf([&] { exportAudioSegment(source, nested, 0, 0.5); }), 0);
    EXPECT_TRUE(QFileInfo(nested).isFile());
    // The second export is shorter on purpose: 250 frames instead of 500 tell a replaced file from
    // one left in place.
    exportAudioSegment(source, nested, 0, 0.25);
    QFile replaced(nested);
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(readWavLayout(replaced)->frames(), 250) << "the earlier file is replaced";
}

TEST_F(ChunkRunTest, AChunkedRunTranscribesItsVoiceChunksAndFinishes) {
    addModel();
    // Two scripted calls serve three chunks, because the first chunk is ignored and never reaches
    // the engine. Segment times count from the start of their own chunk.
    whisper.script = {ScriptedCall{{seg(0, 400, "a"), seg(400, 900, "b")}, false, {}},
                      ScriptedCall{{seg(100, 2000, "c")}, false, {}}};
    // An older chunk elsewhere: the plan's ids continue after it.
    RChunk older;
    older.id = 40;
    ObjectStore::write([&](WriteTxn& t) { t.add(older); });
    const RProject p = addReadyProject("p", [](RProject& r) {
        r.chunkMode = true;
        // The chunks are 0 to 0.5 s ignored, then 0.5 to 1.2 s and 1.2 to 2.0 s processed.
        r.qcConf = "0.5=0&1.2=1&2.0=1";
    });
    runToEnd(p);

    const RTask t = task(*project("p").latestTask.key());
    const auto chunks = TaskDBHelper::chunks(t);
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(chunks[0].id, 41);
    EXPECT_EQ(chunks[2].mOrder, 2);
    EXPECT_EQ(chunks[0].activity, RChunkActivity::silent);
    EXPECT_EQ(chunks[1].state, RChunkState::finished);
    EXPECT_EQ(chunks[2].state, RChunkState::finished);
    // Only the chunks to be processed are counted, so the silent one is in neither number.
    EXPECT_EQ(t.chunkState, QString("2/2"));
    // The number in the file name is the chunk's order, which starts at 0, and not its id.
    EXPECT_TRUE(QFileInfo(QDir(p.projectFolder()).filePath("chunk_1.wav")).isFile());

    // Each chunk got its own audio: 0.7 s and 0.8 s at 16 kHz.
    const auto seen = whisper.seen();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].samples, 11200);
    EXPECT_EQ(seen[1].samples, 12800);
    // The plan took the ids 41 to 43, so the last chunk is 43.
    EXPECT_EQ(seen[1].chunkId, 43);

    const auto written = rows(t.taskId);
    ASSERT_EQ(written.size(), 3);
    // The chunk's start is added to each segment: 0 to 400 ms in the chunk at 500 ms becomes 500
    // to 900.
    EXPECT_EQ(written[0].t0, 500);
    EXPECT_EQ(written[0].t1, 900);
    // The flag marks the first row of each chunk, so "a" and "c" carry it and "b" does not.
    EXPECT_TRUE(written[0].chunkFirst);
    EXPECT_FALSE(written[1].chunkFirst);
    EXPECT_TRUE(written[2].chunkFirst);
    // The segment's end at 2000 ms in a chunk that starts at 1200 would be 3200.
    EXPECT_EQ(written[2].t1, 2000); // cut to the chunk's end
    EXPECT_EQ(written[2].chunkId, 43);

    EXPECT_EQ(t.state, TaskState::finished);
    EXPECT_EQ(t.currentPrecent, 1.0f);
    EXPECT_EQ(t.transcription, "abc"); // every chunk's text
    EXPECT_EQ(t.finishSTCount, 3);
    EXPECT_EQ(project("p").state, ProjectState::finished);
    // The run holds off system sleep while it works and has to release every hold when it ends.
    EXPECT_EQ(sleep.unSleepActivityCount(), 0);
}

TEST_F(ChunkRunTest, ACancelInsideAChunkResumesThatChunkWithoutItsPartialRows) {
    addModel();
    // The second call delivers one row and then waits, so the cancel falls between a chunk's first
    // row and its end.
    whisper.script = {ScriptedCall{{seg(0, 300, "a")}, false, {}}, ScriptedCall{{seg(0, 200, "partial")}, true, {}}};
    const RProject p = addReadyProject("p", [](RProject& r) {
        r.chunkMode = true;
        r.qcConf = "1.0=1&2.0=1";
    });
    global->startProject(p, true);
    whisper.waitUntilWaiting();
    global->runningProjectMap.value("p")->cancelRun();
    ASSERT_TRUE(waitFor([&] { return !isRunning("p"); }));
    const RTask t = task(*project("p").latestTask.key());
    auto chunks = TaskDBHelper::chunks(t);
    EXPECT_EQ(chunks[0].state, RChunkState::finished);
    EXPECT_EQ(chunks[1].state, RChunkState::pause);
    EXPECT_EQ(t.state, TaskState::paused);
    EXPECT_EQ(project("p").state, ProjectState::waitExec);
    // The partial row is still stored after the cancel. It is removed only when the chunk runs
    // again.
    EXPECT_EQ(rows(t.taskId).size(), 2);

    whisper.script = {ScriptedCall{{seg(0, 900, "whole")}, false, {}}};
    // The project is read again because it now names its latest task, which lets the run resume
    // that task and not plan a new one.
    runToEnd(project("p"));
    QStringList texts;
    for (const auto& row : rows(t.taskId))
        texts << row.text;
    // The finished chunk keeps its row, and the interrupted one starts over with "partial" gone.
    EXPECT_EQ(texts, (QStringList{"a", "whole"}));
    EXPECT_EQ(whisper.seen().last().chunkId, chunks[1].id);
    EXPECT_EQ(task(t.taskId).chunkState, QString("2/2"));
}

TEST_F(ChunkRunTest, AChunkPlanNeedsCutPoints) {
    addModel();
    struct Case {
        std::optional<QString> qcConf;
        qint64 code;
    };
    // A list that was never set and one that yields no usable cut point are told apart by their
    // codes.
    for (const Case& c : {Case{std::nullopt, 4024}, Case{QString("junk"), 4023}}) {
        const RProject p = addReadyProject("p" + QString::number(c.code), [&](RProject& r) {
            r.chunkMode = true;
            r.qcConf = c.qcConf;
        });
        global->startProject(p, true);
        // The error is reported within startProject, so there is nothing to wait for and no run is
        // left behind.
        ASSERT_FALSE(port.errors.isEmpty());
        EXPECT_EQ(port.errors.last().code(), c.code);
        EXPECT_FALSE(isRunning(p.projectId));
    }
}

TEST_F(ChunkRunTest, RunOptionsComeFromTheProject) {
    addModel();
    whisper.script = {ScriptedCall{{seg(0, 100, "x")}, false, {}}};
    runToEnd(addReadyProject("p", [](RProject& r) {
        r.beamSize = 8;
        r.lang = "autoDetect";
        r.langDetected = "de";
        r.prompt = "names";
    }));
    const auto seen = whisper.seen();
    ASSERT_EQ(seen.size(), 1);
    // The beam size of 8 does not go through unchanged; the engine gets 6.
    EXPECT_EQ(seen[0].options.whisperBeamSize, 6.0f);
    // With the language on automatic, the one detected earlier is passed on.
    EXPECT_EQ(seen[0].lang, "de");
    EXPECT_EQ(seen[0].prompt, "names");
    // A run without chunks gets the whole audio in one call, 2 seconds at 16 kHz.
    EXPECT_EQ(seen[0].samples, 32000);
}

TEST_F(ChunkRunTest, ARangeTaskRunsWithItsRangePrompt) {
    addModel();
    const RProject p = addReadyProject("p");
    const auto vm = global->adopt(ProjectViewModel::make(services, p));
    RTask range = vm->createTask(ObjectStore::resolve(p.model), {}, {}, {}, "en", 0);
    range.taskType = RTaskType::range;
    // The line break in the prompt reaches the engine as a space.
    range.taskRangePreprompt = "a\nb";
    range.taskRangePrepromptActive = true;
    range.subRangeStart = 1000;
    range.subRangeEnd = 1500;
    ObjectStore::write([&](WriteTxn& t) { t.update(range); });
    // The task reads its own audio file, which has to exist before the run. Half a second at 16
    // kHz gives the 8000 samples expected below.
    exportAudioSegment(QUrl(*p.audioUrl).toLocalFile(), *range.audioPath(), 1.0, 1.5);
    whisper.script = {ScriptedCall{{seg(0, 800, "r")}, false, {}}};
    // The stored task is read again so that the run gets the type, prompt and range written above.
    vm->runTask(task(range.taskId));
    ASSERT_TRUE(waitFor([&] { return task(range.taskId).state == TaskState::finished; }));
    EXPECT_EQ(whisper.seen().value(0).prompt, "a b");
    EXPECT_EQ(whisper.seen().value(0).samples, 8000);
    const auto written = rows(range.taskId);
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].t0, 1000);
    // The segment would end at 1000 plus 800 ms, so it is cut to the end of the range.
    EXPECT_EQ(written[0].t1, 1500);
}

// The chunk files are cut before any chunk runs. A chunk that cannot be cut
// ends the run with its error before the engine hears of any chunk; the files
// cut meanwhile stay for the next run.
TEST_F(ChunkRunTest, AChunkFileThatCannotBeCutEndsTheRunBeforeAnyChunkRuns) {
    addModel();
    // The engine could answer a call, so an empty record of calls means that it was never asked.
    whisper.script = {ScriptedCall{{seg(0, 100, "a")}, false, {}}};
    const RProject p = addReadyProject("p", [](RProject& r) {
        r.chunkMode = true;
        // Four chunks of half a second each, all to be processed, with the failure in the third.
        r.qcConf = "0.5=1&1.0=1&1.5=1&2.0=1";
    });
    // A folder stands where the third chunk's file goes.
    ASSERT_TRUE(QDir().mkpath(QDir(p.makeProjectFolder()).filePath("chunk_2.wav")));
    runToEnd(p);

    ASSERT_EQ(port.errors.size(), 1);
    EXPECT_TRUE(port.errors[0].is(QString::fromLatin1(kExportAudioSegmentDomain), 2))
        << port.errors[0].domain().toStdString() << " " << port.errors[0].code();
    EXPECT_TRUE(whisper.seen().isEmpty());
    EXPECT_EQ(project("p").state, ProjectState::waitExec);
    for (const char* cut : {"chunk_0.wav", "chunk_1.wav"})
        EXPECT_TRUE(QFileInfo(QDir(p.projectFolder()).filePath(cut)).isFile()) << cut;
    // No chunk left its first state, so the next run can take up the whole plan.
    for (const RChunk& chunk : TaskDBHelper::chunks(task(*project("p").latestTask.key())))
        EXPECT_EQ(chunk.state, RChunkState::normal) << chunk.mOrder;
}

TEST_F(ChunkRunTest, FailuresEndTheRunAndAreReportedWithTheModelPath) {
    // Each case sets up one failure and gives the error code it has to end with. A code of 0
    // belongs to an error made from text alone.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        qint64 code;
    };
    const QList<Case> cases{
        {"model file gone", [&] { QFile::remove(QDir(AppPaths::modelsPath()).filePath("ggml-tiny.bin")); }, 4003},
        {"model does not load",
         [&] { whisper.loadFailure = DomainError::text("couldn't load model: model file is empty (0 bytes)"); }, 0},
        {"engine fails",
         [&] {
             whisper.script = {ScriptedCall{{seg(0, 100, "x")}, false, DomainError("whisper", 7, "full failed")}};
         },
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addModel();
        // The fakes are reset before the case is arranged; afterwards the reset would undo the
        // failure it sets up, and without it one case would leak into the next.
        whisper.loadFailure.reset();
        whisper.script = {ScriptedCall{}};
        port.errors.clear();
        port.errorContexts.clear();
        c.arrange();
        const RProject p = addReadyProject(c.name);
        runToEnd(p);
        ASSERT_EQ(port.errors.size(), 1);
        EXPECT_EQ(port.errors[0].code(), c.code);
        EXPECT_FALSE(isRunning(p.projectId));
        EXPECT_EQ(project(p.projectId).state, ProjectState::waitExec);
        // The missing file error names the model path in its own text. For the other failures the
        // path comes in the context reported beside the error.
        if (c.code == 4003)
            EXPECT_TRUE(
                port.errors[0].localizedDescription().endsWith(QDir(AppPaths::modelsPath()).filePath("ggml-tiny.bin")));
        else
            EXPECT_TRUE(port.errorContexts[0].startsWith(" path:"));
        // A failed run has to release its hold on system sleep just as a finished one does.
        EXPECT_EQ(sleep.unSleepActivityCount(), 0);
    }
}

} // namespace
