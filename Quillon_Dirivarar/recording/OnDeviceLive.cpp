// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/OnDeviceLive.h"

#include "engines/coreml/ParakeetEngine.h"
#include "engines/coreml/ParakeetRun.h"
#include "engines/coreml/WhisperKitEngine.h"
#include "engines/coreml/WhisperKitModels.h"
#include "recording/LiveLineWriter.h"
#include "recording/RecordPort.h"
#include "recording/RecordViewModel.h"
#include "recording/SerialWorker.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/CancelToken.h"
#include "velkkit/DomainError.h"
#include "velkkit/TextHead.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Turns captured audio into live lines with a model held on this machine, one run per session.
// start() has the run's own worker load the model and begins recording once that has settled.
// feedSession() then copies each block of samples to a worker, where a stream recognises a growing
// window of audio repeatedly and hands its guesses to the session's line writer. The stream
// classes work on plain 16 kHz samples and get their recogniser as a function, so they know
// nothing of sessions. stop() flags the run and leaves its destruction to another worker.
constexpr double kRate = 16000.0;

// Rounds rather than truncates, so a product that lands just under a whole number does not lose a
// sample: 2 seconds give 32000.
size_t samplesOf(double seconds) {
    return size_t(std::llround(seconds * kRate));
}

} // namespace

uint32_t parakeetOutputCapacity(uint32_t frames, uint32_t sourceRate) {
    if (sourceRate == 0)
        return 0;
    // 48000 frames at 48000 Hz give 768000000 / 48000 = 16000. Multiplying first keeps the
    // fraction that dividing first would lose.
    return uint32_t(frames * uint32_t(16000)) / sourceRate;
}

// An RMS of 0.1 is -20 dB, so (-20 + 60) / 60 gives about 0.67; full scale gives 1. Empty input
// and pure zeros return 0 before the logarithm is taken.
float liveRelativeEnergy(std::span<const float> samples) {
    if (samples.empty())
        return 0;
    double sum = 0;
    for (float s : samples)
        sum += double(s) * double(s);
    const double rms = std::sqrt(sum / double(samples.size()));
    if (rms <= 0)
        return 0;
    return float(std::clamp((20.0 * std::log10(rms) + 60.0) / 60.0, 0.0, 1.0));
}

// ---- The sliding Parakeet stream ---------------------------------------------------------------------

ParakeetSlidingStream::ParakeetSlidingStream(Recognize recognize, ParakeetStreamConfig config)
    : m_recognize(std::move(recognize)), m_config(config) {}

// Returns at most one update per call, however long the block is. m_left followed by m_pending is
// at all times the newest stretch of the stream without a gap, and the timing below depends on
// that.
QList<LiveStreamUpdate> ParakeetSlidingStream::append(std::span<const float> samples) {
    QList<LiveStreamUpdate> updates;
    m_pending.insert(m_pending.end(), samples.begin(), samples.end());
    m_appended += samples.size();
    m_sinceHypothesis += samples.size();
    if (m_sinceHypothesis < samplesOf(m_config.hypothesisSeconds))
        return updates;
    // Reset before the recogniser runs, so a pass that throws is tried again after another full
    // step and not on the very next block. The pending audio is kept for it.
    m_sinceHypothesis = 0;
    std::vector<float> window = m_left;
    window.insert(window.end(), m_pending.begin(), m_pending.end());
    const Heard heard = m_recognize(window);
    QString text = heard.text.trimmed();
    std::optional<AudioTimeRange> range;
    if (heard.tokens) {
        // The left context is heard again for its sound only: its words were confirmed before.
        const double leftSeconds = double(m_left.size()) / kRate;
        const double windowSeconds = double(window.size()) / kRate;
        // With 11 s appended, 2 s of left context and 1 s pending, the window is 3 s long and
        // starts at 8 s. A word 2.5 s into it was therefore spoken at 10.5 s.
        const double windowStart = double(m_appended - window.size()) / kRate;
        QString kept;
        std::optional<double> first;
        double last = 0;
        for (const Token& token : *heard.tokens) {
            // A word that begins inside the left context is dropped even if it ends after it,
            // because the start alone decides.
            if (token.start < leftSeconds)
                continue;
            kept += token.text;
            // Blank tokens stay in the text, where they separate words, but must not stretch the
            // time range.
            if (TextHead::isBlank(token.text))
                continue;
            if (!first)
                first = std::clamp(token.start, 0.0, windowSeconds);
            // The lower bound is the first word's clamped start, which cannot exceed the window,
            // so the clamp's bounds stay in order and the range never runs backwards.
            last = std::max(last, std::clamp(token.end, *first, windowSeconds));
        }
        text = kept.trimmed();
        if (first)
            range = AudioTimeRange::between(windowStart + *first, windowStart + std::max(last, *first));
    }
    const double pendingSeconds = double(m_pending.size()) / kRate;
    const bool enoughContext = pendingSeconds >= m_config.minContextForConfirmation;
    // Compared with the guess of the step before. An empty text is never steady, so silence is
    // only cleared once the chunk is full.
    const bool steady =
        !text.isEmpty() && LiveLines::liveTextSimilarity(text, m_previous) >= m_config.confirmationThreshold;
    const bool full = pendingSeconds >= m_config.chunkSeconds;
    // With the default values a steady guess is confirmed from 10 s of pending audio on, and a
    // changing one at 11 s regardless. This keeps the window from growing with the length of the
    // recording.
    if (enoughContext && (steady || full)) {
        updates.append({text, true, range});
        // The new left context comes from the pending audio alone and replaces the old one: the
        // last 32000 samples by default, or fewer if less is pending.
        const size_t keep = std::min(m_pending.size(), samplesOf(m_config.leftContextSeconds));
        m_left.assign(m_pending.end() - std::ptrdiff_t(keep), m_pending.end());
        m_pending.clear();
        // The next guess covers new words, so it must not be measured against the line just
        // closed.
        m_previous.clear();
        return updates;
    }
    // An unchanged guess gives no update, which spares the writer a repeated line.
    if (text != m_previous)
        updates.append({text, false, range});
    m_previous = text;
    return updates;
}

LiveStreamListener::LiveStreamListener(std::shared_ptr<LiveLineWriter> writer, bool isMic,
                                       std::function<bool()> stopping)
    : m_writer(std::move(writer)), m_isMic(isMic), m_stopping(std::move(stopping)) {}

bool LiveStreamListener::update(const LiveStreamUpdate& update) {
    if (m_ended)
        return false;
    // Asked before the text is written, so a result that was being computed when the session
    // stopped is dropped. m_ended makes that final without asking again.
    if (m_stopping && m_stopping()) {
        m_ended = true;
        return false;
    }
    if (!update.text.isEmpty())
        m_writer->post(update.text, update.confirmed, m_isMic, std::nullopt, update.heard);
    return true;
}

// ---- One session's run -------------------------------------------------------------------------------

class OnDeviceLiveEngine::Run {
public:
    using Feed = std::function<void(std::span<const float>)>;

    std::shared_ptr<LiveLineWriter> writer;
    // Set by stop() and read on the workers, hence atomic.
    std::atomic<bool> stopped{false};
    // True only for an application recording that also records the microphone. Otherwise all audio
    // goes through the app feed, including that of a microphone recording.
    bool micApart = false;
    RecordSource source = RecordSource::mic;
    // Empty leaves the language open; English chosen in the project wins over its language
    // setting.
    std::optional<QString> language;
    bool vad = true;
    // Set by the load, used on the workers: none drops that source's audio.
    Feed app;
    Feed mic;
    std::shared_ptr<void> model;
    // Last, so that their queued work ends before the rest goes.
    std::unique_ptr<SerialWorker> appWorker = std::make_unique<SerialWorker>();
    std::unique_ptr<SerialWorker> micWorker = std::make_unique<SerialWorker>();

    // The function holds a bare pointer to the run, so it may only be kept by something the run
    // outlives, such as its feeds.
    std::function<bool()> stopping() {
        return [this] { return stopped.load(); };
    }
};

OnDeviceLiveEngine::OnDeviceLiveEngine(RecordPort& port, SessionClock& clock)
    : m_port(port), m_clock(clock), m_reaper(std::make_unique<SerialWorker>()) {}

OnDeviceLiveEngine::~OnDeviceLiveEngine() {
    m_runs.stopAll();
}

void OnDeviceLiveEngine::start(RecordViewModel& session) {
    auto run = std::make_shared<Run>();
    run->writer = LiveLineWriter::make(session, m_clock, LiveLineWriter::Mode::plain);
    run->source = session.project.recordSource;
    run->micApart = session.projectRecordMic && session.project.recordSource == RecordSource::app;
    const QString lang = session.project.lang;
    if (session.project.whisperEnglish)
        run->language = QStringLiteral("en");
    else if (!lang.isEmpty() && lang != QStringLiteral("auto"))
        run->language = lang;
    run->vad = true;
    std::optional<QString> file;
    std::optional<QString> problem;
    // The file is looked up here, while the session is at hand. A failure is carried along and
    // reported through the same path as a failed load, so there is one place where a start
    // settles.
    try {
        file = modelFile(session);
    } catch (const DomainError& e) {
        problem = e.localizedDescription();
    }
    // Registered before the load is queued, so that a stop() during loading finds the run.
    m_runs.put(session, run);
    session.setStreamState(StreamState::modelLoading);
    QPointer<RecordViewModel> target(&session);
    Run* raw = run.get();
    // The job gets a bare pointer because the worker belongs to the run: a shared one in its queue
    // would let the run keep itself alive.
    raw->appWorker->post([this, raw, target, file, problem] {
        std::optional<QString> error = problem;
        if (!error) {
            try {
                load(*raw, *file);
            } catch (const DomainError& e) {
                error = e.localizedDescription();
            } catch (const std::exception& e) {
                error = QString::fromUtf8(e.what());
            }
        }
        if (!target)
            return;
        // Queued to the session's own thread, and Qt discards the call if the session is destroyed
        // first. The run may be gone by then, so this function only passes its pointer on and does
        // not read through it.
        QMetaObject::invokeMethod(
            target.data(),
            [this, raw, target, error] {
                if (m_runs.settleWarmUp(*target, raw, error, m_port,
                                        QStringLiteral("the live engine's warm-up failed")))
                    target->startRecording();
            },
            Qt::QueuedConnection);
    });
}

// Blocks of one source keep their order, as each source has a single worker. Audio for the app
// feed also queues behind the load, which runs on the same worker.
void OnDeviceLiveEngine::feedSession(RecordViewModel& session, std::span<const float> samples, bool isMic) {
    const std::shared_ptr<Run> run = m_runs.find(session);
    if (!run || run->stopped || samples.empty())
        return;
    Run* raw = run.get();
    const bool toMic = isMic && raw->micApart;
    SerialWorker& worker = toMic ? *raw->micWorker : *raw->appWorker;
    // The samples are copied because the span belongs to the caller and the job runs later.
    worker.post([raw, toMic, copy = std::vector<float>(samples.begin(), samples.end())] {
        // Checked again here, so that a backlog queued before stop() is skipped quickly and not
        // recognised.
        if (raw->stopped)
            return;
        const Run::Feed& feed = toMic ? raw->mic : raw->app;
        if (feed)
            feed(copy);
    });
}

// Taking the run out of the map first means later feeds find nothing; a second stop() returns at
// once.
void OnDeviceLiveEngine::stop(RecordViewModel& session) {
    std::shared_ptr<Run> run = m_runs.take(session);
    if (!run)
        return;
    run->stopped = true;
    run->writer->close();
    // A pass still running ends on the engine's own thread, not on this one.
    m_reaper->post([run = std::move(run)]() mutable { run.reset(); });
}

// ---- Parakeet ---------------------------------------------------------------------------------------

QString ParakeetLiveEngine::modelFile(const RecordViewModel& session) const {
    const QString name = session.project.modelParakeet.value_or(QString());
    const std::optional<QString> folder = ParakeetRun::modelFolderPath(name);
    if (name.isEmpty() || !folder || !QFileInfo(*folder).isDir())
        throw DomainError::text(Texts::textModelFileCanNotBeAccessed());
    const QString file = QDir(*folder).filePath(ParakeetEngine::kModelFileName);
    // A folder that exists but is incomplete gets its own, more exact message.
    if (const auto problem = ParakeetEngine::layoutProblem(file))
        throw DomainError::text(*problem);
    return file;
}

void ParakeetLiveEngine::load(Run& run, const QString& modelFile) {
    auto engine = std::make_shared<ParakeetEngine>(modelFile);
    auto lock = std::make_shared<std::mutex>(); // both streams share the one model
    run.model = engine;
    // Called from both workers when the microphone is apart, so the lock makes one stream wait
    // while the other is recognised.
    const auto recognize = [engine, lock](std::span<const float> samples) {
        std::lock_guard guard(*lock);
        ParakeetSlidingStream::Heard heard;
        const std::optional<ParakeetResult> result = engine->recognize(samples, 2, CancelToken());
        if (!result)
            return heard;
        heard.text = result->text;
        // Without timings the tokens stay unset, which differs from an empty list: the stream then
        // uses the whole text and gives no time range.
        if (result->tokenTimings) {
            std::vector<ParakeetSlidingStream::Token> tokens;
            for (const ParakeetTokenTiming& t : *result->tokenTimings)
                tokens.push_back({t.text, t.start, t.end});
            heard.tokens = std::move(tokens);
        }
        return heard;
    };
    // Each feed owns its own stream and listener, so the two sources never mix their windows. The
    // references captured here are used only during load(); the returned feed holds shared
    // pointers.
    const auto makeFeed = [&](bool isMic) {
        auto stream = std::make_shared<ParakeetSlidingStream>(recognize);
        auto listener = std::make_shared<LiveStreamListener>(run.writer, isMic, run.stopping());
        return Run::Feed([stream, listener](std::span<const float> samples) {
            try {
                for (const LiveStreamUpdate& update : stream->append(samples))
                    if (!listener->update(update))
                        return;
            } catch (const std::exception& e) {
                LogMan::app().error(QStringLiteral("a Parakeet live pass failed: ") + QString::fromUtf8(e.what()));
            }
        });
    };
    LogMan::app().info(QStringLiteral("Parakeet live streams ready"));
    run.app = makeFeed(false);
    if (run.micApart)
        run.mic = makeFeed(true);
}

// ---- The Whisper variant ------------------------------------------------------------------------------

WhisperKitStream::WhisperKitStream(Transcribe transcribe) : m_transcribe(std::move(transcribe)) {}

// Returns nothing until a further second has arrived. A silent second is not transcribed but stays
// in the buffer, so it is heard along with the next loud one.
QList<LiveLines::HypothesisLines::Write> WhisperKitStream::append(std::span<const float> samples) {
    m_buffer.insert(m_buffer.end(), samples.begin(), samples.end());
    m_appended += samples.size();
    m_since += samples.size();
    if (m_since < samplesOf(1.0))
        return {};
    // The buffer is only cut after m_since has gone back to zero, so it always holds at least
    // m_since samples here.
    const std::span<const float> latest(m_buffer.data() + (m_buffer.size() - m_since), m_since);
    m_since = 0;
    if (liveRelativeEnergy(latest) < kSilenceThreshold)
        return {};
    const std::optional<EngineTranscription> result = m_transcribe(m_buffer);
    if (!result || result->segments.empty())
        return {};
    const auto& segments = result->segments;
    // The hypothesis where the engine heard it, in the stream's seconds.
    const double bufferSeconds = double(m_buffer.size()) / kRate;
    const double bufferStart = double(m_appended - m_buffer.size()) / kRate;
    // Worked out before the buffer is cut, since the segment times count from its present start.
    // With 20 s appended and 6 s buffered, a segment at 4.5 s lies at 18.5 s in the stream.
    const double from = std::clamp(double(segments.back().start), 0.0, bufferSeconds);
    const double to = std::clamp(double(segments.back().end), from, bufferSeconds);
    const AudioTimeRange heard = AudioTimeRange::between(bufferStart + from, bufferStart + to);
    // Earlier segments are finished, so the buffer moves up to the last one's start: of 6 s with
    // the last segment at 4.5 s, 1.5 s remain.
    if (segments.size() > 1) {
        const size_t cut = std::min(m_buffer.size(), samplesOf(segments.back().start));
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + std::ptrdiff_t(cut));
    } else if (m_buffer.size() > samplesOf(kMaxSeconds)) {
        m_buffer.erase(m_buffer.begin(), m_buffer.end() - std::ptrdiff_t(samplesOf(1.0)));
    }
    return m_lines.next(segments.back().text.trimmed(), heard);
}

namespace {

// Shared by startProblem() and modelFile(), so both judge a model by the same test. An unset name,
// an unknown one and a missing folder all give nothing.
std::optional<QString> whisperKitFolder(const RecordViewModel& session) {
    const QString name = session.project.modelWK.value_or(QString());
    if (name.isEmpty())
        return std::nullopt;
    const std::optional<QString> folder = WhisperKitModels::modelFolderPath(name);
    if (!folder || !QFileInfo(*folder).isDir())
        return std::nullopt;
    return folder;
}

} // namespace

std::optional<QString> WhisperKitLiveEngine::startProblem(const RecordViewModel& session) const {
    if (!whisperKitFolder(session))
        return Texts::textModelFileCanNotBeAccessed();
    return std::nullopt;
}

// Tests the folder again, as it can vanish after startProblem() has passed it.
QString WhisperKitLiveEngine::modelFile(const RecordViewModel& session) const {
    const std::optional<QString> folder = whisperKitFolder(session);
    if (!folder)
        throw DomainError::text(Texts::textModelFileCanNotBeAccessed());
    return WhisperKitModels::modelFilePath(*folder);
}

void WhisperKitLiveEngine::load(Run& run, const QString& modelFile) {
    auto engine = std::make_shared<WhisperKitEngine>(modelFile);
    run.model = engine;
    WKContext context;
    context.isVAD = run.vad;
    context.languageCode = run.language;
    context.compressionCheckWindow = 60;
    context.concurrentWorkerCount = 2;
    auto cancel = std::make_shared<CancelToken>();
    auto streamer = std::make_shared<WhisperKitStream>([engine, context, cancel](std::span<const float> samples) {
        return engine->transcribe(samples, context, {}, {}, *cancel);
    });
    LogMan::app().trace(QStringLiteral("whisper variant live language=%1").arg(run.language.value_or("auto")));
    // The microphone of a program or screen recording is not what this engine hears.
    run.app = [streamer, writer = run.writer](std::span<const float> samples) {
        try {
            for (const LiveLines::HypothesisLines::Write& w : streamer->append(samples))
                writer->post(w.text, w.isFinal, false, std::nullopt, w.heard);
        } catch (const std::exception& e) {
            LogMan::app().error(QStringLiteral("a Whisper variant live pass failed: ") + QString::fromUtf8(e.what()));
        }
    };
}
