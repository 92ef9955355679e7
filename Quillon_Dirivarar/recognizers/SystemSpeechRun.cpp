// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/SystemSpeechRun.h"

#include "data/RTask.h"
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/RunEvents.h"
#include "platform/objectstore/ObjectStore.h"
#include "recognizers/PocketsphinxDecoder.h"
#include "recognizers/SentenceGrouping.h"
#include "shared/LogMan.h"
#include "shared/MSysKit.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "velkkit/TextHead.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// Seconds of pause that close a sentence of the recognizer's unpunctuated words.
constexpr double kPauseBreakSeconds = 0.6;
// The shortest time between two progress steps of a run.
constexpr std::chrono::milliseconds kProgressInterval{250};

using Weak = std::weak_ptr<ProjectViewModel>;

// Runs fn on the main thread while the view model lives, in order with the
// run's events, as one step of the run (a write the store refuses ends it);
// lastStep: the run's last.
void onMain(const Weak& weak, std::function<void(ProjectViewModel&)> fn, bool lastStep = false) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak, fn = std::move(fn), lastStep] {
            if (const auto vm = weak.lock())
                vm->runStep(fn, lastStep);
        },
        Qt::QueuedConnection);
}

void modifyTask(const QString& taskId, const std::function<void(RTask&)>& change) {
    ObjectStore::write([&](WriteTxn& t) { t.modify<RTask>(taskId, change); });
}

struct RunInputs {
    QString localeId;
    QString wavPath;
    RTask task;
    SentenceOptions options;
    bool moreBreaks = false;
    SystemSpeechSetup setup;
    // What an earlier run of the task, cut off, left: its rows stay, and this
    // run goes on after the end of the last of them.
    qint64 resumeAt = 0;
    QStringList keptTexts;
    // The order value of the first row this run writes.
    qint64 firstOid = 0;
};

SegmentEvent rowOf(const TranscriptSegment& sentence) {
    TranscribedSegment row;
    row.t0 = SentenceGrouping::milliseconds(sentence.startTime);
    row.t1 = SentenceGrouping::milliseconds(sentence.endTime);
    row.text = sentence.text;
    return SegmentEvent{row, std::nullopt, std::nullopt, QString()};
}

// The words of the pieces that begin at or after the time (milliseconds).
QList<TranscriptSegment> wordsFrom(const QList<TranscriptSegment>& words, qint64 fromMs) {
    if (fromMs <= 0)
        return words;
    QList<TranscriptSegment> kept;
    for (const TranscriptSegment& word : words)
        if (SentenceGrouping::milliseconds(word.startTime) >= fromMs)
            kept.append(word);
    return kept;
}

class Cancelled {};

void backgroundRun(const RunInputs& in, const Weak& weak, RunEvents& events, MSysKit& sleep,
                   const CancelToken& cancel) {
    sleep.startUnsleepActivity();
    const QString taskId = in.task.taskId;
    try {
        if (const auto problem = localeProblem(in.setup.models, in.localeId)) {
            LogMan::app().info(*problem);
            throw DomainError::text(*problem);
        }
        const auto model = in.setup.models.model(in.localeId);
        const std::vector<int16_t> samples = readRecognizerWav(in.wavPath);
        PocketsphinxDecoder decoder(*model, in.setup.grammar);
        onMain(weak, [taskId](ProjectViewModel&) {
            modifyTask(taskId, [](RTask& t) { t.state = TaskState::processingAnalytics; });
        });
        // The words of each stretch are the run's timed pieces: from the first
        // of them the task shows its progress, the share of the audio the
        // last piece reaches, while the rest is still being decoded. The
        // sentences they settle are stored as they come, so that a run the
        // program's end cuts off keeps what it had heard (a stretch is at
        // most 30 s), each step writing its rows and the share heard so far
        // in one transaction: the share never shows the rows' end, which
        // lags behind the decoding. Short stretches decode faster than anyone
        // reads a percentage: after the first and the first with rows, a step
        // goes to the main thread at most every kProgressInterval, each a
        // write of the task and a redraw of its row, with the rows settled
        // meanwhile. A step is handed over only once the one before is
        // stored (StepGate), and a stop is looked at between stretches and
        // every quarter of a second of a stretch's search: the run ends
        // within that, keeping the rows it had settled.
        const double duration = double(samples.size()) / double(PocketsphinxDecoder::kSampleRate);
        SentenceGrouping::SentenceFeed feed(in.localeId, in.moreBreaks, in.options);
        const size_t fromSample = size_t(std::max<qint64>(0, in.resumeAt)) * PocketsphinxDecoder::kSampleRate / 1000;
        bool heardAny = false;
        bool storedAny = false;
        float heardShare = 0;
        QList<SegmentEvent> pending;
        QElapsedTimer sinceStep;
        StepGate gate;
        decoder.recognize(
            samples, cancel,
            [&](const QList<TranscriptSegment>& stretch) {
                for (const TranscriptSegment& sentence : feed.add(wordsFrom(stretch, in.resumeAt)))
                    if (!TextHead::isBlank(sentence.text))
                        pending.append(rowOf(sentence));
                const bool heard = !stretch.isEmpty() && duration > 0;
                if (heard)
                    heardShare =
                        std::max(heardShare, float(std::min(1.0, stretch.last().endTime.seconds() / duration)));
                if (!heard && pending.isEmpty())
                    return;
                // The first rows go at once, so they show as soon as they are settled.
                if (heardAny && (storedAny || pending.isEmpty()) && sinceStep.elapsed() < kProgressInterval.count())
                    return;
                // The step before is stored first: a stop made in it is seen
                // here, and at most one step's rows wait unstored.
                gate.awaitPrevious(cancel);
                if (cancel.isCancelled())
                    return;
                sinceStep.start();
                const bool first = heard && !std::exchange(heardAny, true);
                storedAny = storedAny || !pending.isEmpty();
                onMain(weak, [taskId, rows = std::exchange(pending, {}), share = heardShare, first,
                              through = gate.pass()](ProjectViewModel& vm) {
                    if (vm.isAbandoned())
                        return;
                    ObjectStore::write(
                        [&](WriteTxn&) {
                            if (!rows.isEmpty())
                                vm.addTranscribedSegments(rows);
                            modifyTask(taskId, [&](RTask& t) {
                                if (first)
                                    t.state = TaskState::processing;
                                t.currentPrecent = std::max(t.currentPrecent, share);
                            });
                        },
                        ObjectStore::Notify::yes);
                });
            },
            fromSample);
        gate.awaitPrevious(cancel);
        if (cancel.isCancelled()) {
            // The sentences settled before the stop and not stored yet (a
            // step waits up to kProgressInterval) are kept with the others;
            // the words after them are decoded again by the next run.
            if (!pending.isEmpty())
                onMain(weak, [rows = std::exchange(pending, {})](ProjectViewModel& vm) {
                    if (!vm.isAbandoned())
                        ObjectStore::write([&](WriteTxn&) { vm.addTranscribedSegments(rows); },
                                           ObjectStore::Notify::yes);
                });
            throw Cancelled{};
        }
        if (!heardAny)
            onMain(weak, [taskId](ProjectViewModel&) {
                modifyTask(taskId, [](RTask& t) { t.state = TaskState::processing; });
            });
        const SentenceGrouping::SentenceFeed::Ending ending = feed.finish();
        QStringList texts = in.keptTexts;
        for (const TranscriptSegment& sentence : ending.all)
            texts << sentence.text;
        const qint64 count = qint64(in.keptTexts.size()) + ending.all.size();
        const QString transcription = texts.join(QLatin1Char(' '));
        // The rows settled since the last step, then the rest; or, to write
        // the run's rows again, all of them.
        QList<SegmentEvent> rows = ending.rewrite ? QList<SegmentEvent>() : pending;
        for (const TranscriptSegment& sentence : ending.sentences)
            if (!TextHead::isBlank(sentence.text))
                rows.append(rowOf(sentence));
        onMain(
            weak,
            [taskId, count, transcription, rows, share = heardShare, rewrite = ending.rewrite,
             firstOid = in.firstOid](ProjectViewModel& vm) {
                // The last rows and the run's end in one transaction, so the
                // share shown does not step back to the last row's end.
                ObjectStore::write(
                    [&](WriteTxn& t) {
                        if (rewrite && !vm.isAbandoned()) {
                            // Later words changed a sentence already stored:
                            // this run's rows are written again from the
                            // grouping of all its words.
                            for (RSubtitle row : ObjectStore::objects<RSubtitle>(
                                     Query()
                                         .where(QStringLiteral("taskId"), taskId)
                                         .where(QStringLiteral("oid"), Query::Op::ge, double(firstOid))
                                         .where(QStringLiteral("state"), Query::Op::ne, SubtitleState::deleted))) {
                                row.state = SubtitleState::deleted;
                                t.update(row);
                            }
                        }
                        if (!rows.isEmpty() && !vm.isAbandoned())
                            vm.addTranscribedSegments(rows);
                        t.modify<RTask>(taskId, [&](RTask& stored) {
                            stored.wkState = RWKState::finished;
                            stored.finishSTCount = count;
                            stored.currentPrecent = std::max(stored.currentPrecent, share);
                            // The row writer's estimate from the last rows
                            // (the audio after them at the run's average
                            // speed) is no time still to come; left in place
                            // it shows beside the finished mark like a run time.
                            stored.currentRemainTime.reset();
                        });
                    },
                    ObjectStore::Notify::yes);
                if (const auto task = ObjectStore::object<RTask>(taskId))
                    vm.finishTask(*task, transcription);
            },
            true);
    } catch (const Cancelled&) {
        LogMan::app().info(QStringLiteral("user cancel system recognizer task"));
        events.post(CleanEvent{});
    } catch (const DomainError& error) {
        LogMan::app().error(error.localizedDescription());
        events.post(CleanEvent{error, QString()});
    } catch (const std::exception& error) {
        LogMan::app().error(QString::fromUtf8(error.what()));
        events.post(CleanEvent{DomainError::text(Texts::textTranscriptionFail()), QString()});
    }
    sleep.stopUnsleepActivity();
}

} // namespace

std::optional<QString> localeProblem(const PocketsphinxModels& models, const QString& localeId) {
    const QString locale = canonicalLocaleId(localeId);
    if (models.model(locale))
        return std::nullopt;
    const QString description = PocketsphinxModels::languageDescription(locale);
    QString language = locale.isEmpty() ? Texts::textUnset() : description;
    if (!locale.isEmpty() && description != locale)
        language += QStringLiteral(" (") + locale + QLatin1Char(')');
    const QString package = PocketsphinxModels::packageFor(locale);
    if (!package.isEmpty())
        return Texts::textNoModelOfTheSystemRecognize().arg(language, package);
    return Texts::textTheSystemRecognizerHasNoMod().arg(language);
}

void runAppleSpeechTask(ProjectViewModel& vm, const RTask& task, const QString& mediaPath,
                        const SystemSpeechSetup& setup) {
    RunInputs in;
    in.localeId = canonicalLocaleId(task.modelKeyApple);
    in.wavPath = mediaPath;
    in.setup = setup;
    LogMan::app().info(QStringLiteral("system recognizer transcript to ") + in.localeId);
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(task.taskId, [](RTask& stored) {
            stored.state = TaskState::preProcessing;
            stored.wkState = RWKState::processing;
        });
        t.modify<RProject>(vm.projectId, [](RProject& stored) {
            if (stored.state != ProjectState::deleted)
                stored.state = ProjectState::running;
        });
    });
    vm.project = vm.freshProject();
    vm.currentTask = ObjectStore::object<RTask>(task.taskId).value_or(task);
    in.task = *vm.currentTask;
    // Rows an earlier run of the task stored before it was cut off (the
    // program ended, the disk filled) stay; this run goes on after them.
    for (const RSubtitle& row :
         ObjectStore::objects<RSubtitle>(Query()
                                             .where(QStringLiteral("taskId"), task.taskId)
                                             .where(QStringLiteral("state"), Query::Op::ne, SubtitleState::deleted)
                                             .orderBy(QStringLiteral("oid")))) {
        in.keptTexts << row.text;
        in.resumeAt = std::max(in.resumeAt, row.t1);
    }
    in.firstOid = RSubtitle::nextOid(task.taskId);
    if (!in.keptTexts.isEmpty())
        LogMan::app().info(QStringLiteral("system recognizer goes on after %1 kept rows, from %2 ms")
                               .arg(in.keptTexts.size())
                               .arg(in.resumeAt));
    vm.services().neighbours.sendStartedEmail(vm);
    vm.currentTaskPreProcessingState = TaskPreProcessingState::working;
    vm.shouldRemoveTrailingBreakPunctuation = vm.project.cjkRemoveTrailingComma;
    vm.shouldRemoveTrailingSentenceEnd = vm.project.cjkRemoveTrailingPeriod;
    vm.shouldMoreBreaks = vm.project.cjkMoreBreaks;
    in.options.removeTrailingBreakPunctuation = vm.shouldRemoveTrailingBreakPunctuation;
    in.options.removeTrailingSentenceEnd = vm.shouldRemoveTrailingSentenceEnd;
    in.options.pauseBreakSeconds = kPauseBreakSeconds;
    in.moreBreaks = vm.shouldMoreBreaks;

    const Weak weak = vm.weak_from_this();
    std::shared_ptr<RunEvents> events = vm.runEvents();
    MSysKit* sleep = &vm.services().sleepPrevention;
    vm.currentTaskThread = vm.services().runner.start(
        [in, weak, events, sleep](const CancelToken& cancel) { backgroundRun(in, weak, *events, *sleep, cancel); });
    vm.hasTaskThread = true;
    emit vm.changed();
}
