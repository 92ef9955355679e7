// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/coreml/WhisperKitRun.h"

#include "texts/Texts.h"

#include "engines/coreml/EngineRunSupport.h"
#include "engines/coreml/WhisperKitModels.h"
#include "engines/whisper/WhisperContext.h"
#include "media/MediaKit.h"
#include "pipeline/AutoLangDetect.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "subtitles/WordTimestamps.h"
#include "velkkit/FileWrite.h"
#include "velkkit/VelkApp.h"
#include "velkkit/TextHead.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <thread>

namespace WhisperKitRun {
namespace {

// Runs one transcription task with WhisperKitEngine and hands its outcome to the pipeline.
// runCoreMLWhisperTask checks the model, records the start and copies what the run needs into
// RunInputs. performRun works from that copy in the background: it posts rows through RunEvents
// and reaches the view model and its stored task only through onMain. A completed run ends in
// finishRun, while a cancelled or empty one ends through EngineRunSupport. detectLanguage stands
// apart from this path and changes no task.
qint64 wholeMs(float seconds) {
    const float ms = seconds * 1000.0f;
    // An infinite or NaN time becomes 0, because converting it to an integer is undefined. The
    // fraction is cut, not rounded: 1.2345 s gives 1234 ms.
    return std::isfinite(ms) ? qint64(ms) : 0;
}

// The offset is added in seconds before the conversion to milliseconds, so a start of 2.5 with
// offset 0 gives t0 = 2500. Streamed rows in voice-activity mode carry an orderKey, merged rows
// carry a segmentId, and no caller sets both.
SegmentEvent rowOf(const EngineTranscription::Segment& segment, float offsetSeconds, std::optional<qint64> orderKey,
                   std::optional<qint64> segmentId) {
    TranscribedSegment row;
    row.t0 = wholeMs(segment.start + offsetSeconds);
    row.t1 = wholeMs(segment.end + offsetSeconds);
    row.text = segment.text;
    row.segmentId = segmentId;
    return SegmentEvent{row, std::nullopt, orderKey, QString()};
}

// Writes the word timings beside the project; false when the file could not be written.
bool writeWordTimestamps(const QString& projectFolder, const EngineTranscription& merged) {
    // The records come from the merged result, not from the rows streamed earlier.
    const auto [segments, words] = wordTimestampRecords(merged);
    const QString path = QDir(projectFolder).filePath(QStringLiteral("word-timestamps.json"));
    VelkApp::makePath(projectFolder);
    // writeText hands back a failure only when something went wrong, so an empty result means the
    // file is written.
    if (const auto failure = FileWrite::writeText(path, wordTimestampsJSON(segments, words))) {
        LogMan::app().error(failure->text());
        // A failed write does not fail the task: finishRun still completes it and only leaves
        // exportedWordTiming untouched.
        return false;
    }
    LogMan::app().info(QStringLiteral("word-timestamps.json generated to -> ") + path);
    return true;
}

// Joins the texts in segment order with nothing between them. Blank segments are included here,
// although they never become rows.
QString fullText(const EngineTranscription& merged) {
    QString text;
    for (const auto& segment : merged.segments)
        text += segment.text;
    return text;
}

// On the main thread, after every streamed row: the merged rows in
// voice-activity mode, the engine state and counts, then the pipeline's finish.
void finishRun(ProjectViewModel& vm, const RTask& task, const EngineTranscription& merged, bool written, bool vad,
               RunEvents& events) {
    // An abandoned run still posts its FinishEvent, with empty text, so the listener learns that
    // it ended. Nothing is stored for it.
    if (vm.isAbandoned()) {
        events.post(FinishEvent{task, QString()});
        return;
    }
    // The streamed rows are marked deleted before the merged ones are added; in the other order
    // the query would catch the merged rows as well.
    if (vad) {
        const auto streamed = ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), vm.taskId));
        if (!streamed.isEmpty())
            ObjectStore::write([&](WriteTxn& t) {
                for (RSubtitle row : streamed) {
                    // The loop works on a copy of each row, so the new state reaches the store
                    // only through update.
                    row.state = SubtitleState::deleted;
                    t.update(row);
                }
            });
        QList<SegmentEvent> rows;
        for (size_t i = 0; i < merged.segments.size(); ++i) {
            if (TextHead::isBlank(merged.segments[i].text)) {
                LogMan::app().debug(QStringLiteral("skip empty subtitle"));
                continue;
            }
            // The segmentId is the index in merged.segments, and skipped blanks leave gaps: with
            // segment 1 of three blank, the rows get ids 0 and 2.
            rows.append(rowOf(merged.segments[i], 0.0f, std::nullopt, qint64(i)));
        }
        if (!rows.isEmpty())
            vm.addTranscribedSegments(rows);
    }
    // The task's end and the project's export flag go into one transaction, so they are stored
    // together.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(task.taskId, [&](RTask& stored) {
            stored.wkState = RWKState::finished;
            // Counts every merged segment, blank ones too, so it can exceed the number of rows.
            stored.finishSTCount = qint64(merged.segments.size());
        });
        if (written)
            t.modify<RProject>(vm.projectId, [](RProject& stored) { stored.exportedWordTiming = true; });
    });
    // Posted after the write, so whoever handles the event finds the finished state already
    // stored.
    events.post(FinishEvent{task, fullText(merged)});
}

// Everything the background run needs, held by value so that it never reads the view model's live
// project or task from another thread.
struct RunInputs {
    RTask task;
    QString modelFile;
    QString wavPath;
    QString projectFolder;
    WKContext context;
};

// Body of the background run. It ends in one of three ways: cancelled, failed without a result, or
// finished through finishRun on the main thread.
void performRun(const RunInputs& in, const QPointer<ProjectViewModel>& vm, RunEvents& channel,
                const CancelToken& cancel) {
    // The closing lambda below keeps a share of the channel, so the channel lives until finishRun
    // has used it. This requires that a shared_ptr already owns the channel.
    const std::shared_ptr<RunEvents> events = channel.shared_from_this();
    {
        // The engine is built before the started event, so a constructor that throws posts no
        // start. It is released at the end of this block.
        WhisperKitEngine engine(in.modelFile);
        events->post(EngineEvent{EngineEvent::Kind::started, {}, false, 0});
        const QList<float> samples = MediaKit::decodeWaveFile(in.wavPath);
        const bool vad = in.context.isVAD;
        const auto onSegments = [&](const std::vector<EngineTranscription::Segment>& segments) {
            for (const auto& segment : segments) {
                if (TextHead::isBlank(segment.text)) {
                    LogMan::app().debug(QStringLiteral("skip empty subtitle"));
                    continue;
                }
                // whisper.cpp gives times over the whole audio, voice-activity chunks included.
                events->post(rowOf(segment, 0.0f, vad ? std::optional<qint64>(wholeMs(segment.start)) : std::nullopt,
                                   std::nullopt));
            }
        };
        // The running maximum belongs to the main thread's writes.
        auto highest = std::make_shared<float>(0.0f);
        const QString taskId = in.task.taskId;
        // Stores the largest fraction seen so far, so the progress never runs backwards: reports
        // of 0.4, 0.3 and 0.6 store 0.4, 0.4 and 0.6. The lambda copies the id and the shared
        // maximum and so holds no reference to locals of this function.
        const auto onProgress = [&](float fraction) {
            EngineRunSupport::onMain(vm, [taskId, highest, fraction](ProjectViewModel&) {
                *highest = std::max(*highest, fraction);
                ObjectStore::write([&](WriteTxn& t) {
                    t.modify<RTask>(taskId, [&](RTask& stored) { stored.currentPrecent = *highest; });
                });
            });
        };
        // The span only views samples, which must stay alive and unchanged until transcribe
        // returns.
        const std::optional<EngineTranscription> merged =
            engine.transcribe(std::span<const float>(samples.constData(), size_t(samples.size())), in.context,
                              onSegments, onProgress, cancel);
        // Cancellation is tested before the result, so a cancelled run without a result is not
        // reported as a failure, and one that still produced a result is not finished.
        if (cancel.isCancelled()) {
            EngineRunSupport::endCancelled(*events);
        } else if (!merged) {
            // Nothing to finish with: the task is cleaned so the queue goes on.
            EngineRunSupport::endFailed(*events, DomainError::text(Texts::textWhisperTranscriptionFailed()));
        } else {
            // Sets the progress to full whatever the last reported fraction was.
            EngineRunSupport::onMain(vm, [taskId](ProjectViewModel&) {
                ObjectStore::write(
                    [&](WriteTxn& t) { t.modify<RTask>(taskId, [](RTask& stored) { stored.currentPrecent = 1.0f; }); });
            });
            // The file is written here in the background; only the outcome travels on to
            // finishRun.
            const bool written = writeWordTimestamps(in.projectFolder, *merged);
            EngineRunSupport::onMain(
                vm,
                [task = in.task, result = *merged, written, vad, events](ProjectViewModel& m) {
                    finishRun(m, task, result, written, vad, *events);
                },
                true);
        }
    }
}

} // namespace

// The detected language counts only while the project's language is "autoDetect". With "de"
// detected, "autoDetect" gives "de", but a project set to "fr" gets task.lang.
QString runLanguage(const RProject& project, const RTask& task) {
    if (project.langDetected && project.lang == QLatin1String("autoDetect")) {
        LogMan::app().info(QStringLiteral("Use Pre-processing langDetected: ") + *project.langDetected);
        return *project.langDetected;
    }
    return task.lang;
}

WKContext makeContext(const RProject& p, const RTask& task, const QString& language) {
    WKContext context;
    context.isVAD = p.vad;
    context.enablePromptPrefill = p.wkPromptPrefill;
    context.enableCachePrefill = p.wkCachePrefill;
    context.concurrentWorkerCount = p.wkWorkers;
    context.temperatureStart = p.wkStartTemperature;
    context.fallbackCount = p.wkMaxFallbackCount;
    context.compressionCheckWindow = p.wkCompressionCheckTokens;
    context.sampleLength = p.wkMaxTokensPerLoop;
    // A range task never falls back to the project prompt: if its own is inactive or empty, no
    // prompt is set. Only the first line is used, so "Names" followed by a second line gives
    // "Names".
    if (task.taskType == RTaskType::range && task.taskRangePrepromptActive && !task.taskRangePreprompt.isEmpty())
        context.initPrompt = task.taskRangePreprompt.section(QLatin1Char('\n'), 0, 0);
    else if (task.taskType == RTaskType::base && !p.prompt.isEmpty())
        context.initPrompt = p.prompt;
    if (language != QLatin1String("auto") && !language.isEmpty())
        context.languageCode = language;
    // Must come after the language assignment because it overrides it: a run in "de" with
    // whisperEnglish set ends up with "en".
    if (p.whisperEnglish)
        context.languageCode = QStringLiteral("en");
    return context;
}

// Everything that can reject the model comes before markStarted, so a refused task is not recorded
// as started.
void runCoreMLWhisperTask(ProjectViewModel& vm, const RTask& task, const QString& wavPath, bool vad) {
    if (task.modelKeyWk.isEmpty())
        throw EngineRunSupport::modelNotAccessible();
    const QString folder = EngineRunSupport::requireModelFolder(WhisperKitModels::modelFolderPath(task.modelKeyWk));
    const RProject p = vm.freshProject();
    const QString language = runLanguage(p, task);
    EngineRunSupport::markStarted(vm, task, language);

    RunInputs in;
    // Read after markStarted; the argument serves only when the view model has no current task.
    in.task = vm.currentTask.value_or(task);
    in.modelFile = WhisperKitModels::modelFilePath(folder);
    in.wavPath = wavPath;
    in.projectFolder = vm.project.makeProjectFolder();
    in.context = makeContext(vm.project, in.task, language);
    // The caller's choice replaces the project setting that makeContext filled in.
    in.context.isVAD = vad;

    EngineRunSupport::launch(vm, [in](const QPointer<ProjectViewModel>& target, RunEvents& events,
                                      const CancelToken& cancel) { performRun(in, target, events, cancel); });
}

// Each missing piece gives none. The path and audio checks come first, so the model is loaded only
// when there is something to listen to.
std::optional<QString> detectLanguage(const RProject& project) {
    const auto wav = project.audioWavPath();
    if (!project.modelWK || !wav)
        return std::nullopt;
    const auto folder = WhisperKitModels::modelFolderPath(*project.modelWK);
    if (!folder)
        return std::nullopt;
    const auto samples = AutoLangDetect::loadAudioSamples(*wav, 30);
    if (!samples)
        return std::nullopt;
    WhisperContexts contexts;
    // Both flags are false, so detection runs on the CPU without flash attention.
    const auto detector = contexts.createLanguageDetector(WhisperKitModels::modelFilePath(*folder), false, false);
    if (!detector)
        return std::nullopt;
    // hardware_concurrency may return 0 when the count is unknown. The clamp turns 0 into 1 thread
    // and 16 into 8.
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const auto guess = detector->detect(*samples, threads);
    if (!guess || guess->code.isEmpty())
        return std::nullopt;
    return guess->code;
}

} // namespace WhisperKitRun
