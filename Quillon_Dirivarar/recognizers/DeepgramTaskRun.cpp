// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/DeepgramTaskRun.h"

#include "data/RTask.h"
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/RunEvents.h"
#include "platform/objectstore/ObjectStore.h"
#include "recognizers/DeepGramClient.h"
#include "shared/LogMan.h"
#include "shared/MSysKit.h"
#include "texts/Texts.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/TextHead.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

using json = nlohmann::json;

namespace {

// Looks up a key without failing: a missing key or a value that is no object gives a shared null,
// so lookups can be nested without checks between them. The result is a reference into the given
// value and lives only as long as that does.
const json& member(const json& value, const char* key) {
    static const json null;
    if (!value.is_object())
        return null;
    const auto it = value.find(key);
    return it == value.end() ? null : *it;
}

// The same for arrays: an index past the end gives null, where operator[] on a const array would
// be undefined.
const json& element(const json& value, size_t index) {
    static const json null;
    return value.is_array() && index < value.size() ? value[index] : null;
}

// get would throw on another type, so a value that is no string becomes an empty text.
QString text(const json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// Fractions of a millisecond are cut, not rounded: 1.2345 seconds give 1234. A missing,
// non-numeric or non-finite value gives 0.
qint64 milliseconds(const json& seconds) {
    const double s = seconds.is_number() ? seconds.get<double>() : 0.0;
    return std::isfinite(s) ? qint64(std::trunc(s * 1000.0)) : 0;
}

} // namespace

// Reads the first alternative of the first channel. A body that cannot be parsed gives an empty
// transcript, not an error, and missing parts are left empty in the same way.
DeepgramTranscript parseDeepgramTranscript(const QByteArray& body) {
    DeepgramTranscript result;
    const json root = json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (root.is_discarded())
        return result;
    const json& alternative =
        element(member(element(member(member(root, "results"), "channels"), 0), "alternatives"), 0);
    // Set before the paragraphs are looked at, so the full text is kept when the reply has no
    // paragraphs.
    result.transcript = text(member(alternative, "transcript"));
    const json& paragraphs = member(member(alternative, "paragraphs"), "paragraphs");
    if (!paragraphs.is_array())
        return result;
    for (const json& paragraph : paragraphs) {
        // The speaker stands on the paragraph and is copied to each of its sentences. Speaker 0 is
        // a valid number, so absence is kept as an empty optional.
        std::optional<qint64> speaker;
        if (const json& s = member(paragraph, "speaker"); s.is_number_integer())
            speaker = s.get<qint64>();
        const json& sentences = member(paragraph, "sentences");
        if (!sentences.is_array())
            continue;
        for (const json& sentence : sentences)
            result.sentences.append(DeepgramSentence{milliseconds(member(sentence, "start")),
                                                     milliseconds(member(sentence, "end")),
                                                     text(member(sentence, "text")), speaker});
    }
    return result;
}

namespace {

// The transcript's rows and counts stored, then the run's finish.
void storeTranscript(ProjectViewModel& vm, const DeepgramTranscript& transcript, const QString& taskId, bool diarize) {
    QList<SegmentEvent> rows;
    // A set drops repeats and sorts by number, so speakers 10, 0, 1, 0 are stored as "0;1;10".
    std::set<qint64> speakers;
    for (const DeepgramSentence& sentence : transcript.sentences) {
        // Noted before the blank check, so a speaker whose sentences are all blank is still listed
        // on the task.
        if (sentence.speaker)
            speakers.insert(*sentence.speaker);
        if (TextHead::isBlank(sentence.text)) {
            LogMan::app().debug(QStringLiteral("skip empty subtitle"));
            continue;
        }
        TranscribedSegment segment;
        segment.t0 = sentence.t0;
        segment.t1 = sentence.t1;
        segment.text = sentence.text;
        rows.append(SegmentEvent{segment, std::nullopt, std::nullopt,
                                 sentence.speaker ? QString::number(*sentence.speaker) : QString()});
    }
    vm.addTranscribedSegments(rows);
    // Counts the transcript's sentences, blank ones included: with five sentences of which one is
    // blank, four rows are added and the count is 5.
    const qint64 count = transcript.sentences.size();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(taskId, [&](RTask& stored) {
            // Without speaker numbers in the reply, the task keeps the speakers it had stored.
            if (!speakers.empty()) {
                QStringList numbers;
                for (const qint64 s : speakers)
                    numbers << QString::number(s);
                stored.taskSpeakers = numbers.join(QLatin1Char(';'));
            }
            stored.finishSTCount = count;
            // Only switched on: a run without diarization leaves the stored choice as it is.
            if (diarize)
                stored.showSpeaker = true;
        });
    });
    vm.services().port.trackEvent(QStringLiteral("DG Project Finish"),
                                  {{QStringLiteral("MDGRows"), QString::number(count)}}, false);
    // Read again after the write so that finishTask gets the speakers and the count just stored; a
    // task deleted meanwhile is not finished.
    if (const auto stored = ObjectStore::object<RTask>(taskId))
        vm.finishTask(*stored, transcript.transcript);
}

} // namespace

// Starts the run and returns while the upload is under way; the outcome arrives in the callbacks
// below. Failures before the upload are thrown, later ones are posted as a CleanEvent.
void runDeepgramTask(ProjectViewModel& vm, const RTask& task, QNetworkAccessManager& network, const QUrl& host) {
    const RProject p = vm.freshProject();
    // Thrown before the task or the project is touched, as is the missing audio of a range task.
    if (!p.audioUrl)
        throw ProjectViewModel::error(ProjectViewModel::audioNotExtracted, Texts::textAudioFileNotExtract());
    // A range task sends its own audio file, a base task the project's audio if that is a local
    // file. Otherwise the path stays empty and the run ends at the check further down.
    std::optional<QString> path;
    if (task.taskType == RTaskType::range) {
        path = task.audioPath();
        if (!path)
            throw ProjectViewModel::error(ProjectViewModel::audioNotExtracted, Texts::textAudioFileNotExtract());
    } else if (task.taskType == RTaskType::base) {
        const QUrl address(*p.audioUrl);
        if (address.isValid() && address.isLocalFile())
            path = address.toLocalFile();
    }
    vm.taskExecStartTime = vm.services().clock.now();
    vm.currentTask = task;
    vm.taskT1 = task.currentT1;
    vm.taskId = task.taskId;
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(task.taskId, [](RTask& stored) { stored.state = TaskState::uploading; });
        t.modify<RProject>(vm.projectId, [](RProject& stored) {
            // A project deleted in the meantime must not come back as running.
            if (stored.state != ProjectState::deleted)
                stored.state = ProjectState::running;
        });
    });
    // Both copies are read again so that they carry the states just written; the passed task
    // serves if the stored one is gone.
    vm.project = vm.freshProject();
    vm.currentTask = ObjectStore::object<RTask>(task.taskId).value_or(task);
    // Checked after the task became the current one and was stored as uploading, so this failure
    // leaves those changes in place for the caller.
    if (!path || path->isEmpty())
        throw ProjectViewModel::error(ProjectViewModel::mediaNotAccessible, Texts::textCantAccessMediaFile());
    vm.services().neighbours.sendStartedEmail(vm);
    const QString query = DeepgramQuery::preRecorded(task);
    vm.currentTaskPreProcessingState = TaskPreProcessingState::working;
    emit vm.changed();

    LogMan::app().info(QStringLiteral("new task ") + task.taskId + QStringLiteral(" start"));
    // Taken as a plain pointer because the callbacks must release it even when the view model is
    // gone. Each way out of them calls stopUnsleepActivity() once, and a new exit must do so too.
    MSysKit* sleep = &vm.services().sleepPrevention;
    sleep->startUnsleepActivity();
    LogMan::app().info(QStringLiteral("will send wav file to deepgram: ") + *path);
    auto* client = new DeepGramClient(network, host, &vm);
    // A strong pointer in the callback would keep the view model alive for the whole upload. The
    // task's values are copied below because the reference may not outlive this call.
    const std::weak_ptr<ProjectViewModel> weak = vm.weak_from_this();
    const QString taskId = task.taskId;
    const bool diarize = task.dgDiarize;
    // Stop ends the request; the run stops as a stopped one does, the task
    // paused to be started again.
    vm.stopRemoteRun = [client = QPointer<DeepGramClient>(client)] {
        // The guarded pointer turns null once the client is deleted, so a late stop does nothing.
        if (client)
            client->cancel();
    };
    client->transcribeFile(*path, taskId, query, [=](DeepGramClient::Reply reply) {
        // Deferred because the client is still running this callback.
        client->deleteLater();
        LogMan::app().info(QStringLiteral("full transcribe finished"));
        const auto vm = weak.lock();
        if (!vm) {
            sleep->stopUnsleepActivity();
            return;
        }
        // The request is over, so there is nothing left for a stop to cancel.
        vm->stopRemoteRun = nullptr;
        // Tested before the error: a stop posts a CleanEvent without one, so it is not reported as
        // a failure.
        if (reply.cancelled) {
            LogMan::app().info(QStringLiteral("deepgram transcribe task stopped"));
            vm->runEvents()->post(CleanEvent{std::nullopt, QString()});
            sleep->stopUnsleepActivity();
            return;
        }
        if (reply.error) {
            LogMan::app().error(QStringLiteral("deepgram transcribe task failed: ") +
                                reply.error->localizedDescription());
            vm->runEvents()->post(CleanEvent{reply.error, QString()});
            sleep->stopUnsleepActivity();
            return;
        }
        // Read off the window's thread; the rows are stored on it.
        NetworkAccess::readAway<DeepgramTranscript>(
            QCoreApplication::instance(), [json = reply.json] { return parseDeepgramTranscript(json); },
            [=](const DeepgramTranscript& transcript) {
                // Locked again because the view model may have gone while the reply was being
                // parsed. The application object is the context of this step, not the view model,
                // so the sleep block is still released then.
                const auto vm = weak.lock();
                if (!vm) {
                    sleep->stopUnsleepActivity();
                    return;
                }
                // The rows are stored and the task finished inside this step; the sleep block is
                // released only after it returns.
                vm->runStep([&](ProjectViewModel& m) { storeTranscript(m, transcript, taskId, diarize); }, true);
                LogMan::app().info(QStringLiteral("deepgram transcribe task completed"));
                sleep->stopUnsleepActivity();
            });
    });
}
