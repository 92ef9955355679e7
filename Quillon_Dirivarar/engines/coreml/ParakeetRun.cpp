// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/coreml/ParakeetRun.h"

#include "engines/coreml/EngineRunSupport.h"
#include "engines/coreml/OnDeviceModelNames.h"
#include "engines/coreml/ParakeetEngine.h"
#include "engines/coreml/ParakeetRows.h"
#include "media/MediaKit.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/AppPaths.h"
#include "shared/LogMan.h"

#include "texts/Texts.h"
#include "velkkit/NumberText.h"
#include "velkkit/TextHead.h"

#include <QDir>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace ParakeetRun {
namespace {

constexpr size_t kSampleRate = 16000;

struct RunInputs {
    RTask task;
    QString modelFile;
    QString wavPath;
    int threads = 1;
    // What an earlier run of the task, cut off, left: its rows stay, and this
    // run goes on after the end of the last of them (ms of the task's audio
    // file), its order values after theirs.
    qint64 resumeAt = 0;
    QStringList keptTexts;
    ParakeetRows::Stretch stored;
};

// Where the run's rows stand, kept on the main thread between its steps.
struct StoredRows {
    ParakeetRows::Stretch stretch;
};

// On the main thread: one piece's rows and the share heard so far, in one write.
void storePiece(ProjectViewModel& vm, const QString& taskId, const ParakeetResult& piece, qint64 from, qint64 to,
                float share, StoredRows& stored) {
    if (vm.isAbandoned())
        return;
    const auto task = ObjectStore::object<RTask>(taskId);
    if (!task)
        return;
    stored.stretch.from = from;
    stored.stretch.to = to;
    ObjectStore::write(
        [&](WriteTxn& t) {
            ParakeetRows::makeStretchRows(vm.freshProject(), *task, piece, stored.stretch);
            t.modify<RTask>(taskId, [&](RTask& row) {
                row.currentT1 = std::max(row.currentT1, to);
                row.currentPrecent = std::max(row.currentPrecent, share);
            });
        },
        ObjectStore::Notify::yes);
    emit vm.completePercentChanged(Double::percentText(double(share), 1, 1));
}

// On the main thread, after every piece: the text stored, then the pipeline's finish.
void finishRun(ProjectViewModel& vm, const RTask& task, const QString& text, bool anySentence, RunEvents& events) {
    if (vm.isAbandoned()) {
        events.post(FinishEvent{task, QString()});
        return;
    }
    // The toast the editor would show when there was no sentence to make a row of.
    if (!anySentence)
        LogMan::app().info(QStringLiteral(u"⚠️ ") + Texts::textTableViewIsNotAvailableInParakeetMode());
    const qint64 rows =
        ObjectStore::count<RSubtitle>(Query()
                                          .where(QStringLiteral("taskId"), task.taskId)
                                          .where(QStringLiteral("state"), Query::Op::ne, SubtitleState::deleted));
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(task.taskId, [&](RTask& stored) {
            stored.wkState = RWKState::finished;
            stored.transcription = text;
            stored.finishSTCount = rows;
            stored.currentPrecent = 1.0f;
        });
    });
    events.post(FinishEvent{task, text});
}

// The project's thread count when it sets one; else half the processors, at
// most four: the recogniser's small steps gain little from more threads and
// lose much to their waiting on a busy machine.
int threadCount(qint64 projectThreads) {
    const int processors = int(std::max(1u, std::thread::hardware_concurrency()));
    if (projectThreads > 0)
        return int(std::clamp<qint64>(projectThreads, 1, processors));
    return std::clamp(processors / 2, 1, 4);
}

void performRun(const RunInputs& in, const QPointer<ProjectViewModel>& vm, RunEvents& events,
                const CancelToken& cancel) {
    const std::shared_ptr<RunEvents> channel = events.shared_from_this();
    const auto stored = std::make_shared<StoredRows>();
    stored->stretch = in.stored;
    QStringList texts = in.keptTexts;
    bool anySentence = !in.keptTexts.isEmpty();
    {
        ParakeetEngine engine(in.modelFile);
        events.post(EngineEvent{EngineEvent::Kind::started, {}, false, 0});
        const QList<float> samples = MediaKit::decodeWaveFile(in.wavPath);
        const std::span<const float> all(samples.constData(), size_t(samples.size()));
        const size_t fromSample = size_t(std::max<qint64>(0, in.resumeAt)) * kSampleRate / 1000;
        // Each piece's rows are stored before the next piece's are handed over.
        StepGate gate;
        for (const auto& [first, last] : pieces(all, fromSample)) {
            if (cancel.isCancelled())
                break;
            std::optional<ParakeetResult> result =
                engine.recognize(all.subspan(first, last - first), in.threads, cancel);
            if (!result)
                break;
            const double offset = double(first) / double(kSampleRate);
            if (result->tokenTimings)
                for (ParakeetTokenTiming& token : *result->tokenTimings) {
                    token.start += offset;
                    token.end += offset;
                }
            const QString text = result->text.trimmed();
            if (!TextHead::isBlank(text))
                texts << text;
            anySentence = anySentence || !ParakeetRows::breakIntoSentenceLines(text).isEmpty();
            gate.awaitPrevious(cancel);
            if (cancel.isCancelled())
                break;
            const qint64 from = qint64(first * 1000 / kSampleRate);
            const qint64 to = qint64(last * 1000 / kSampleRate);
            const float share = all.empty() ? 1.0f : float(double(last) / double(all.size()));
            EngineRunSupport::onMain(vm, [taskId = in.task.taskId, piece = *result, from, to, share, stored,
                                          through = gate.pass()](ProjectViewModel& m) {
                storePiece(m, taskId, piece, from, to, share, *stored);
            });
        }
        // A stop made in the last piece's step ends the run as stopped too.
        gate.awaitPrevious(cancel);
    }
    if (cancel.isCancelled()) {
        EngineRunSupport::endCancelled(events);
        return;
    }
    EngineRunSupport::onMain(
        vm,
        [task = in.task, text = texts.join(QLatin1Char(' ')), anySentence, channel](ProjectViewModel& m) {
            finishRun(m, task, text, anySentence, *channel);
        },
        true);
}

} // namespace

std::vector<std::pair<size_t, size_t>> pieces(std::span<const float> samples, size_t fromSample) {
    constexpr size_t kFrame = kSampleRate / 100;
    constexpr size_t kLongest = size_t(kPieceSeconds) * kSampleRate;
    constexpr size_t kSearch = size_t(kCutSearchSeconds) * kSampleRate;
    std::vector<std::pair<size_t, size_t>> result;
    size_t start = std::min(fromSample, samples.size());
    while (start < samples.size()) {
        if (samples.size() - start <= kLongest) {
            result.emplace_back(start, samples.size());
            break;
        }
        const size_t limit = start + kLongest;
        size_t cut = limit;
        double quietest = std::numeric_limits<double>::infinity();
        for (size_t frame = limit - kSearch; frame + kFrame <= limit; frame += kFrame) {
            double loudness = 0;
            for (size_t i = frame; i < frame + kFrame; ++i)
                loudness += std::abs(double(samples[i]));
            // The latest of equally quiet moments: the piece as long as it may be.
            if (loudness <= quietest) {
                quietest = loudness;
                cut = frame + kFrame / 2;
            }
        }
        result.emplace_back(start, cut);
        start = cut;
    }
    return result;
}

std::optional<QString> modelFolderPath(const QString& name) {
    return OnDeviceModelNames::folderUnder(AppPaths::speechToolkitModelsPath(), name);
}

void runParakeetTask(ProjectViewModel& vm, const RTask& task, const QString& wavPath) {
    if (task.modelKeyParakeet.isEmpty())
        throw EngineRunSupport::modelNotAccessible();
    const QString folder = EngineRunSupport::requireModelFolder(modelFolderPath(task.modelKeyParakeet));
    EngineRunSupport::markStarted(vm, task, task.lang);

    RunInputs in;
    in.task = vm.currentTask.value_or(task);
    // Rows an earlier run of the task stored before it was cut off (the
    // program ended, the disk filled) stay; this run goes on after them.
    const qint64 shift = in.task.taskType == RTaskType::range ? in.task.subRangeStart : 0;
    for (const RSubtitle& row :
         ObjectStore::objects<RSubtitle>(Query()
                                             .where(QStringLiteral("taskId"), in.task.taskId)
                                             .where(QStringLiteral("state"), Query::Op::ne, SubtitleState::deleted)
                                             .orderBy(QStringLiteral("oid")))) {
        in.keptTexts << row.text;
        in.resumeAt = std::max(in.resumeAt, row.t1 - shift);
    }
    // The rows' order values count from 1.
    in.stored.rowsBefore = qsizetype(std::max<qint64>(0, RSubtitle::nextOid(in.task.taskId) - 1));
    in.stored.previousEnd = in.resumeAt;
    if (!in.keptTexts.isEmpty())
        LogMan::app().info(QStringLiteral("Parakeet goes on after %1 kept rows, from %2 ms")
                               .arg(in.keptTexts.size())
                               .arg(in.resumeAt));
    in.modelFile = QDir(folder).filePath(ParakeetEngine::kModelFileName);
    in.wavPath = wavPath;
    in.threads = threadCount(vm.project.threads);

    EngineRunSupport::launch(vm, [in](const QPointer<ProjectViewModel>& target, RunEvents& events,
                                      const CancelToken& cancel) { performRun(in, target, events, cancel); });
}

} // namespace ParakeetRun
