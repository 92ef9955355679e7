// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/OpenAIRealtimeManager.h"

#include "editor/ServiceAnswers.h"
#include "platform/settings/SettingsStore.h"
#include "realtime/Conversation.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/TextHead.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Realtime {

OpenAIRealtimeManager::OpenAIRealtimeManager(QObject* parent) : QObject(parent) {
    m_warmupTimer.setSingleShot(true);
    connect(&m_warmupTimer, &QTimer::timeout, this,
            [this] { abandon(Texts::textTheRealtimeServiceDidNotGetReadyInTimeSoTheR()); });
    m_alertTimer.setSingleShot(true);
    m_alertTimer.setInterval(kAlertGatherMs);
    connect(&m_alertTimer, &QTimer::timeout, this, [this] {
        const QStringList messages = takePendingAlerts();
        if (m_recorder && !messages.isEmpty())
            m_recorder->showAlert(messages.join(QLatin1Char('\n')));
    });
    m_textTimer.setSingleShot(true);
    m_textTimer.setInterval(0);
    connect(&m_textTimer, &QTimer::timeout, this, [this] { storeTexts(); });
}

OpenAIRealtimeManager::~OpenAIRealtimeManager() {
    delete m_conversation.data();
}

void OpenAIRealtimeManager::dropConversation() {
    if (!m_conversation)
        return;
    // Often called from inside one of its callbacks: it goes on the next turn,
    // deaf to everything from now.
    Conversation* conversation = m_conversation.data();
    m_conversation.clear();
    conversation->onConnectSuccess = nullptr;
    conversation->onTextDone = nullptr;
    conversation->onFail = nullptr;
    conversation->onSpeechStarted = nullptr;
    conversation->onSpeechStopped = nullptr;
    conversation->deleteLater();
}

OpenAIRealtimeManager& OpenAIRealtimeManager::shared() {
    // Lives with the application object; made on first use on the main thread.
    static QPointer<OpenAIRealtimeManager> manager;
    if (!manager)
        manager = new OpenAIRealtimeManager(QCoreApplication::instance());
    return *manager;
}

void OpenAIRealtimeManager::warmup(RealtimeRecorder& recorder) {
    LogMan::app().debug(QStringLiteral("realtime warm-up"));
    m_recorder = &recorder;
    m_rowStored = false;
    if (!std::exchange(m_restarting, false))
        m_dropsInARow = 0;
    recorder.setRealtimeConnecting();
    prepareConversation();
    // One warm-up at a time: a new one restarts the limit of the last.
    m_warmupTimer.start(m_warmupTimeoutMs);
}

void OpenAIRealtimeManager::release(RealtimeRecorder& recorder) {
    if (m_recorder != &recorder)
        return;
    takePendingAlerts();
    // The recording is going away: texts of this last moment have no row left to go to.
    m_textTimer.stop();
    m_texts.clear();
    m_warmupTimer.stop();
    m_feeding = false;
    ++m_generation;
    dropConversation();
    m_recorder = nullptr;
    m_audioInited = false;
}

void OpenAIRealtimeManager::endSession(RealtimeRecorder& recorder) {
    if (m_recorder != &recorder)
        return;
    // The person ended the session: what the service said in its last moment
    // is not shown after the stop they asked for.
    for (const QString& message : takePendingAlerts())
        LogMan::app().info(QStringLiteral("realtime: not shown after the stop: ") + message);
    storeTexts();
    m_warmupTimer.stop();
    m_feeding = false;
    ++m_generation;
    dropConversation();
    m_audioInited = false;
}

void OpenAIRealtimeManager::prepareConversation() {
    m_feeding = false;
    ++m_generation;
    {
        std::lock_guard lock(m_audioLock);
        m_converter = std::make_unique<LiveAudioConverter>(kServiceRate);
    }
    dropConversation();
    m_audioInited = false;
    m_nextRow = 0;
    m_lastRow.reset();
    m_conversation = Conversation::fromSettings(false, this);
    m_prompt = SettingsStore::read(SettingsKey::openai_realtime_system_prompt);
    m_conversation->conversationMode = ConversationMode::transcribe;
    m_conversation->onConnectSuccess = [this] { onSessionCreated(); };
    m_conversation->onTextDone = [this](const QString& text) { handleText(text); };
    m_conversation->onFail = [this](const ServerError& error) { handleFailure(error); };
    m_conversation->onSpeechStarted = [this](qint64 ms) { m_speechStart = ms; };
    m_conversation->onSpeechStopped = [this](qint64 ms) {
        const qint64 start = std::min(m_speechStart.value_or(m_lastSpeechEnd), ms);
        m_speechStart.reset();
        m_lastSpeechEnd = ms;
        m_speech.emplace_back(start, ms);
    };
    resetSpeech();
}

void OpenAIRealtimeManager::resetSpeech() {
    m_speech.clear();
    m_speechStart.reset();
    m_lastSpeechEnd = 0;
}

void OpenAIRealtimeManager::onSessionCreated() {
    if (!m_conversation || !m_recorder || !m_conversation->session)
        return;
    // Replies as text, so they arrive as "response.text.done"; input as
    // 24 kHz 16-bit mono, the samples this manager sends.
    Session update = *m_conversation->session;
    update.modalities = {Session::Modality::text};
    update.inputAudioFormat = Session::AudioFormat::pcm16;
    if (auto failure = m_conversation->sendSessionUpdate(update)) {
        abandon(Texts::textTheRealtimeServiceCouldNotBeGivenTheSystemPr().arg(*failure));
        return;
    }
    // A system item without a response request: the service's answer to the
    // prompt cannot become a row.
    if (auto failure = m_conversation->sendText(m_prompt, Item::ItemRole::system, false)) {
        abandon(Texts::textTheRealtimeServiceCouldNotBeGivenTheSystemPr().arg(*failure));
        return;
    }
    if (m_audioInited)
        return; // a second "session.created": the prompt went in again, capture runs already
    m_warmupTimer.stop();
    m_audioInited = true;
    m_nextRow = 0;
    m_lastRow.reset();
    m_recorder->startCapture();
    m_t0 = m_recorder->now();
    m_captureStart = m_t0;
    resetSpeech();
    m_feeding = true;
    LogMan::app().debug(QStringLiteral("realtime session ready"));
    emit ready();
}

void OpenAIRealtimeManager::abandon(const QString& message) {
    storeTexts();
    m_warmupTimer.stop();
    m_feeding = false;
    ++m_generation;
    dropConversation();
    m_audioInited = false;
    if (!m_recorder)
        return;
    RealtimeRecorder& recorder = *m_recorder;
    recorder.stopCapture();
    recorder.showAlert(message);
}

void OpenAIRealtimeManager::handleText(const QString& text) {
    // Texts without a capture have no row to fill; a text that shows
    // nothing (zero-width spaces alone) is no row either.
    if (!m_recorder || TextHead::isBlank(text) || !m_audioInited || !m_recorder->isCapturing())
        return;
    ArrivedText arrived{text, m_recorder->now(), std::nullopt};
    if (!m_speech.empty()) {
        // The speech this text is of, however late the text came.
        arrived.speech = m_speech.front();
        m_speech.pop_front();
    }
    m_texts.push_back(std::move(arrived));
    // Texts the service sent together are stored together, on the next turn
    // of the event loop: a service flooding answers costs one write a turn.
    if (!m_textTimer.isActive())
        m_textTimer.start();
}

void OpenAIRealtimeManager::storeTexts() {
    m_textTimer.stop();
    if (m_texts.empty())
        return;
    std::vector<ArrivedText> texts = std::exchange(m_texts, {});
    if (!m_recorder)
        return;
    // The rows these texts change, in order, each written once.
    std::vector<StoredRow> changed;
    std::optional<StoredRow> last = m_lastRow;
    double rowsEnd = m_t0;
    qint64 refused = 0;
    QString refusedReason;
    for (const ArrivedText& arrived : texts) {
        double t0 = rowsEnd;
        double t1 = arrived.at;
        if (arrived.speech) {
            const auto [startMs, endMs] = *arrived.speech;
            t0 = std::max(rowsEnd, m_captureStart + double(startMs) / 1000.0);
            t1 = std::max(t0, m_captureStart + double(endMs) / 1000.0);
        }
        t1 = std::max(t0, t1);
        // A text that brings no time of its own (nothing was heard between it
        // and the row before) continues that row: no row is ever too short to
        // be read.
        if (last && t1 - t0 < kJoinSeconds && t0 - last->end < kJoinSeconds) {
            const QString joined = last->text + QLatin1Char(' ') + arrived.text;
            const double end = std::max(last->end, t1);
            // More text than the row's time can hold: the text is refused, the row kept.
            if (const std::optional<QString> problem = ServiceAnswers::transcriptProblem(joined, end - last->start)) {
                if (refused++ == 0)
                    refusedReason = *problem;
                continue;
            }
            last->text = joined;
            last->end = end;
            if (changed.empty() || changed.back().index != last->index)
                changed.push_back(*last);
            else
                changed.back() = *last;
        } else {
            last = StoredRow{m_nextRow++, arrived.text, t0, t1};
            changed.push_back(*last);
        }
        rowsEnd = last->end;
    }
    for (const StoredRow& row : changed) {
        if (!m_recorder->storeRow(row.index, row.text, row.start, row.end))
            continue;
        m_lastRow = row;
        m_t0 = row.end;
        m_rowStored = true;
    }
    if (refused > 0)
        m_recorder->noteRefused(refused, refusedReason);
}

void OpenAIRealtimeManager::queueAlert(const QString& message) {
    if (message.isEmpty())
        return;
    if (!m_pendingAlerts.contains(message))
        m_pendingAlerts.append(message);
    if (!m_alertTimer.isActive())
        m_alertTimer.start();
}

QStringList OpenAIRealtimeManager::takePendingAlerts() {
    m_alertTimer.stop();
    return std::exchange(m_pendingAlerts, {});
}

void OpenAIRealtimeManager::handleFailure(const ServerError& error) {
    if (!error.code || !m_recorder)
        return;
    if (*error.code == kConnectionEndedCode) {
        storeTexts();
        m_warmupTimer.stop();
        m_feeding = false;
        ++m_generation;
        RealtimeRecorder* recorder = m_recorder;
        const bool restart = m_rowStored;
        QStringList messages = takePendingAlerts();
        recorder->stopCapture();
        if (restart && ++m_dropsInARow >= kMaxDropsInARow) {
            LogMan::app().warning(QStringLiteral("realtime: the service ended the connection again; stopped"));
            messages.append(Texts::textTheRecordingStoppedTheRealtimeServiceEndedTh());
            recorder->showAlert(messages.join(QLatin1Char('\n')));
            return;
        }
        if (restart) {
            if (!messages.isEmpty())
                recorder->showAlert(messages.join(QLatin1Char('\n')));
            // A stop the person asks for while this one finishes, or after
            // it, ends the restart: nothing connects again.
            recorder->whenFinished(this, [this, recorder, stops = recorder->stopsAsked()] {
                if (m_recorder != recorder)
                    return;
                if (recorder->stopsAsked() != stops) {
                    LogMan::app().info(QStringLiteral("realtime: the restart was ended by a stop"));
                    return;
                }
                m_restarting = true;
                recorder->restartStream();
            });
            return;
        }
        // Without a row to go on from, the person learns why nothing came:
        // in one alert with what the service said before, each once.
        messages.removeIf([&](const QString& message) { return error.message.contains(message); });
        messages.append(Texts::textTheRecordingStopped1().arg(error.message));
        recorder->showAlert(messages.join(QLatin1Char('\n')));
        return;
    }
    queueAlert(error.message);
}

QByteArray OpenAIRealtimeManager::toPcm16(const std::vector<float>& samples) {
    QByteArray bytes(qsizetype(samples.size() * 2), Qt::Uninitialized);
    char* out = bytes.data();
    for (const float sample : samples) {
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        const auto s = quint16(qint16(value));
        *out++ = char(s & 0xff);
        *out++ = char(s >> 8);
    }
    return bytes;
}

void OpenAIRealtimeManager::sendAudio(const LiveAudioInput& input) {
    if (!m_feeding)
        return;
    std::vector<float> samples;
    quint64 generation = 0;
    {
        std::lock_guard lock(m_audioLock);
        generation = m_generation;
        if (!m_converter || m_converter->convert(input, samples) != LiveAudioConverter::Outcome::converted)
            return;
    }
    if (samples.empty())
        return;
    // Encoded here, on the capture thread; sent from the main thread in the
    // order the buffers came.
    ClientEvent event = ClientEvent::appendInputAudioBuffer(std::nullopt, toPcm16(samples));
    QMetaObject::invokeMethod(
        this, [this, generation, event = std::move(event)] { sendBlock(generation, event); }, Qt::QueuedConnection);
}

void OpenAIRealtimeManager::sendBlock(quint64 generation, const ClientEvent& event) {
    if (generation != m_generation || !m_conversation)
        return; // of an earlier session: dropped
    if (auto failure = m_conversation->client().sendEvent(event))
        LogMan::app().debug(QStringLiteral("realtime audio block not sent"));
}

} // namespace Realtime
