// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/SystemSpeechLive.h"

#include "platform/objectstore/ObjectStore.h"
#include "recognizers/PocketsphinxStream.h"
#include "recording/LiveLineWriter.h"
#include "recording/RecordPort.h"
#include "recording/RecordViewModel.h"
#include "recording/SerialWorker.h"
#include "recording/SessionClock.h"
#include "recording/SessionMemory.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <vector>

namespace {

// Runs live speech recognition for recording sessions with Pocketsphinx. start() settles the
// languages, makes a Run for the session and loads its decoders on a worker thread; the outcome
// comes back through the event loop, and success starts the recording. feedSession() then turns
// samples into 16-bit PCM and queues them on a serial worker, whose decoders pass their results
// through SystemSpeechResults to the LiveLineWriter. stop() marks the Run as stopped, closes the
// writer and keeps the Run alive until its workers have drained; only then is it released, on the
// main thread.
const QString kDefaultLocale = QStringLiteral("en_US");

bool cutsAtScript(const QString& language) {
    return language.startsWith(QStringLiteral("zh")) || language.startsWith(QStringLiteral("ko")) ||
           language.startsWith(QStringLiteral("ja")) || language.startsWith(QStringLiteral("yue"));
}

// The languages the session's task will hold once the start has synced it.
SystemSpeechLanguages languagesAtStart(const RecordViewModel& session) {
    // Makes the same choice as syncAppleSpeechLanguages() without storing it, so startProblem()
    // checks the languages that start() will load. Change both together, or the check may pass one
    // language while another is loaded.
    const QString projectPrimary = session.project.modelApple.value_or(QString());
    if (session.task.modelKeyApple != projectPrimary || projectPrimary.isEmpty())
        return SystemSpeechLanguages::of(projectPrimary.isEmpty() ? kDefaultLocale : projectPrimary,
                                         session.project.modelAppleLang2);
    return SystemSpeechLanguages::of(session.task.modelKeyApple, session.task.modelKeyAppleLang2);
}

std::vector<int16_t> toPcm16(std::span<const float> samples) {
    std::vector<int16_t> pcm(samples.size());
    // Clamping comes first so that samples beyond full scale do not wrap around: 0.5 becomes
    // 16384, 1.7 becomes 32767 and -1.0 becomes -32767.
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

} // namespace

SystemSpeechLanguages SystemSpeechLanguages::of(const QString& primary, const std::optional<QString>& second) {
    SystemSpeechLanguages languages{primary, std::nullopt};
    // A second language counts only beside an English primary: en_US with zh_CN keeps both, de_DE
    // with zh_CN keeps de_DE alone. An empty second or one equal to the primary is dropped.
    if (primary.startsWith(QStringLiteral("en_")) && second && !second->isEmpty() && *second != primary)
        languages.second = second;
    return languages;
}

// ---- The result loops ------------------------------------------------------------------------------

SystemSpeechResults::SystemSpeechResults(SystemSpeechLanguages languages, Accepted accepted,
                                         std::function<double()> clock)
    : m_languages(std::move(languages)), m_accepted(std::move(accepted)) {
    // The switch exists only with two languages; without it handle() passes every non-empty app
    // result straight on.
    if (m_languages.second)
        m_switch = std::make_unique<LanguageSwitchManager>(m_languages.primary, *m_languages.second, std::move(clock));
}

void SystemSpeechResults::handle(Loop loop, const QString& text, bool isFinal, const AudioTimeRange& range) {
    // Microphone results bypass the language switch and leave its last output untouched, so speech
    // there does not sway the choice between the two app languages.
    if (loop == Loop::mic) {
        if (!text.isEmpty())
            m_accepted(text, isFinal, true, m_languages.primary, range);
        return;
    }
    if (text.isEmpty())
        return;
    if (loop == Loop::second && !m_languages.second)
        return;
    const QString language = loop == Loop::primary ? m_languages.primary : *m_languages.second;
    if (!m_switch) {
        m_accepted(text, isFinal, false, language, range);
        return;
    }
    QString shown = text;
    // For these languages the second loop's text has to contain the language's script: with no
    // index the result is dropped, and an index of 3 takes off the three leading scalars. The
    // primary loop's text is not cut.
    if (loop == Loop::second && cutsAtScript(language)) {
        const std::optional<qsizetype> first = LanguageSwitchManager::firstTargetScriptIndex(text, language);
        if (!first)
            return;
        if (*first > 0) {
            shown = LanguageSwitchManager::dropLeadingScalars(text, *first);
            if (shown.isEmpty())
                return;
        }
    }
    if (!m_switch->shouldAccept(language, shown, range, isFinal))
        return;
    // Reached only by accepted app results, so a rejected one leaves the record of the last output
    // as it was.
    m_switch->lastOutputTimeRange = range;
    m_switch->lastOutputLanguage = language;
    m_accepted(shown, isFinal, false, language, range);
}

// ---- One session's recognizers ----------------------------------------------------------------------

class SystemSpeechLiveEngine::Run {
public:
    using Loop = SystemSpeechResults::Loop;
    struct Decoder {
        Loop loop;
        std::unique_ptr<PocketsphinxStream> stream;
    };

    std::shared_ptr<LiveLineWriter> writer;
    std::unique_ptr<SystemSpeechResults> results;
    // The primary decoder comes first, then the second language's if there is one; both are given
    // the same samples.
    std::vector<Decoder> app;
    // Empty unless micApart is set; microphone samples then go through the app decoders.
    std::vector<Decoder> mic;
    bool micApart = false;
    // Atomic because stop() sets it while the workers read it.
    std::atomic<bool> stopped{false};
    // Last, so that their queued work ends before the decoders go.
    std::unique_ptr<SerialWorker> appWorker = std::make_unique<SerialWorker>();
    std::unique_ptr<SerialWorker> micWorker;

    void decode(std::vector<Decoder>& decoders, const std::vector<int16_t>& pcm) {
        if (stopped)
            return;
        for (Decoder& d : decoders)
            d.stream->process(pcm, [this, loop = d.loop](const PocketsphinxStream::Result& r) {
                results->handle(loop, r.text, r.isFinal, AudioTimeRange::between(r.start, r.end));
            });
    }
};

SystemSpeechLiveEngine::SystemSpeechLiveEngine(SystemSpeechSetup setup, RecordPort& port, SessionClock& clock)
    : m_setup(std::move(setup)), m_port(port), m_clock(clock) {}

SystemSpeechLiveEngine::~SystemSpeechLiveEngine() {
    m_runs.stopAll();
}

void SystemSpeechLiveEngine::syncAppleSpeechLanguages(RecordViewModel& session) {
    const QString primary = session.project.modelApple.value_or(QString());
    // A task that already has the project's primary language keeps its own second language, even
    // if the project's differs.
    if (!primary.isEmpty() && session.task.modelKeyApple == primary)
        return;
    const QString newPrimary = primary.isEmpty() ? kDefaultLocale : primary;
    const std::optional<QString> second = session.project.modelAppleLang2;
    const QString taskId = session.task.taskId;
    ObjectStore::write(
        [&](WriteTxn& t) {
            t.modify<RTask>(taskId, [&](RTask& stored) {
                stored.modelKeyApple = newPrimary;
                if (stored.modelKeyAppleLang2 != second)
                    stored.modelKeyAppleLang2 = second;
            });
        },
        ObjectStore::Notify::no);
    // Comes after the write, so if that throws, the session keeps its old languages and start()
    // goes on with those.
    session.task.modelKeyApple = newPrimary;
    session.task.modelKeyAppleLang2 = second;
}

std::optional<QString> SystemSpeechLiveEngine::startProblem(const RecordViewModel& session) const {
    const SystemSpeechLanguages languages = languagesAtStart(session);
    if (auto problem = localeProblem(m_setup.models, languages.primary))
        return problem;
    if (languages.second)
        return localeProblem(m_setup.models, *languages.second);
    return std::nullopt;
}

void SystemSpeechLiveEngine::start(RecordViewModel& session) {
    try {
        syncAppleSpeechLanguages(session);
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("the live task's languages could not be stored: ") +
                            QString::fromUtf8(e.what()));
    }
    const SystemSpeechLanguages languages =
        SystemSpeechLanguages::of(session.task.modelKeyApple, session.task.modelKeyAppleLang2);
    auto run = std::make_shared<Run>();
    run->writer = LiveLineWriter::make(session, m_clock, LiveLineWriter::Mode::systemSpeech);
    // The callback shares ownership of the writer, but the clock is held by reference and has to
    // outlive the run.
    run->results = std::make_unique<SystemSpeechResults>(
        languages,
        [writer = run->writer](const QString& text, bool isFinal, bool isMic, const QString& language,
                               const AudioTimeRange& heard) { writer->post(text, isFinal, isMic, language, heard); },
        [&clock = m_clock] { return clock.now(); });
    // The microphone gets its own decoder and worker only when it is recorded beside app sound.
    // Otherwise its samples use the app path and their results are not marked as microphone
    // speech.
    run->micApart = session.projectRecordMic && session.project.recordSource == RecordSource::app;
    if (run->micApart)
        run->micWorker = std::make_unique<SerialWorker>();
    // Registered before the loading job is posted, so stop() can find the run while its models are
    // still loading.
    m_runs.put(session, run);
    session.setStreamState(StreamState::modelLoading);

    // The models load on the analyzer's thread; capture starts once they are there.
    QPointer<RecordViewModel> target(&session);
    // The job takes a plain pointer because the run owns the worker: a shared pointer in the job
    // could be the last one and destroy the worker from its own thread. stop() keeps the run in
    // m_retiring until its jobs are done.
    Run* raw = run.get();
    const SystemSpeechSetup setup = m_setup;
    raw->appWorker->post([this, raw, target, setup, languages] {
        std::optional<QString> error;
        try {
            const auto load = [&](const QString& locale) {
                const std::optional<PocketsphinxModel> model = setup.models.model(locale);
                // Thrown to leave the loading at the first missing model; the handler below turns
                // it into the error text. The bare locale name stands in when localeProblem() has
                // nothing to say.
                if (!model)
                    throw DomainError::text(localeProblem(setup.models, locale).value_or(locale));
                return std::make_unique<PocketsphinxStream>(*model, setup.grammar);
            };
            raw->app.push_back({Run::Loop::primary, load(languages.primary)});
            if (languages.second)
                raw->app.push_back({Run::Loop::second, load(*languages.second)});
            if (raw->micApart)
                raw->mic.push_back({Run::Loop::mic, load(languages.primary)});
        } catch (const DomainError& e) {
            error = e.localizedDescription();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        if (!target)
            return;
        // The queued call runs on the thread the session lives on, and Qt discards it if the
        // session is destroyed first.
        QMetaObject::invokeMethod(
            target.data(),
            [this, raw, target, error] {
                if (!m_runs.settleWarmUp(*target, raw, error, m_port,
                                         QStringLiteral("the system recognizer could not start")))
                    return;
                LogMan::app().info(QStringLiteral("the system recognizer is ready"));
                target->startRecording();
            },
            Qt::QueuedConnection);
    });
}

void SystemSpeechLiveEngine::feedSession(RecordViewModel& session, std::span<const float> samples, bool isMic) {
    const std::shared_ptr<Run> run = m_runs.find(session);
    if (!run || run->stopped || samples.empty())
        return;
    Run* raw = run.get();
    const bool toMic = isMic && raw->micApart;
    SerialWorker& worker = toMic ? *raw->micWorker : *raw->appWorker;
    // The span does not own its samples, so the job carries a converted copy that stays valid
    // after this call returns.
    worker.post([raw, toMic, pcm = toPcm16(samples)] { raw->decode(toMic ? raw->mic : raw->app, pcm); });
}

void SystemSpeechLiveEngine::stop(RecordViewModel& session) {
    std::shared_ptr<Run> run = m_runs.take(session);
    if (!run)
        return;
    // Results still on their way are dropped: the session stops.
    run->stopped = true;
    run->writer->close();
    // Jobs queued behind a decode return at once now; the last job of each
    // worker lets the run go on the main thread, where its workers then join
    // idle threads.
    Run* raw = run.get();
    // raw is taken before this move empties run; from here on m_retiring keeps the run alive for
    // the jobs that use the plain pointer.
    m_retiring->push_back(std::move(run));
    // Counts the workers still to drain. With two, the first to finish brings it to 1 and returns,
    // and the second brings it to 0 and queues the release.
    auto left = std::make_shared<std::atomic<int>>(raw->micWorker ? 2 : 1);
    // Held weakly so that a queued release does not keep the list alive; if the list has gone by
    // then, there is nothing left to erase.
    const std::weak_ptr<std::vector<std::shared_ptr<Run>>> retiring = m_retiring;
    for (SerialWorker* worker : {raw->appWorker.get(), raw->micWorker.get()})
        if (worker)
            worker->post([raw, left, retiring] {
                if (--*left != 0)
                    return;
                QMetaObject::invokeMethod(
                    qApp,
                    [raw, retiring] {
                        if (const auto runs = retiring.lock()) {
                            std::erase_if(*runs, [raw](const std::shared_ptr<Run>& r) { return r.get() == raw; });
                            // The decoders went: the pages they held go back too.
                            SessionMemory::returnFreedMemory();
                        }
                    },
                    Qt::QueuedConnection);
            });
    LogMan::app().info(QStringLiteral("the system recognizer's live session finished"));
}
