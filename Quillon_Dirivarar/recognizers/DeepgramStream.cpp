// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/DeepgramStream.h"

#include "platform/settings/SettingsStore.h"
#include "recognizers/DeepGramClient.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NetworkAccess.h"

#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using json = nlohmann::json;

namespace {

// Covers the opening handshake only; a stream that is already connected when the time is up goes
// on.
constexpr int kOpenTimeoutMs = 60 * 1000;

// The deleter of m_socket, for a socket dropped without a stop(). Signals are cut first, so that
// the abort cannot call back into the stream, and deletion waits for the event loop because the
// socket may still be on the call stack.
void dropSocket(QWebSocket* socket) {
    if (!socket)
        return;
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

} // namespace

QUrl DeepgramStream::defaultHost() {
    return QUrl(QStringLiteral("wss://api.deepgram.com"));
}

QString DeepgramStream::languagesPage() {
    return QStringLiteral("https://developers.deepgram.com/docs/languages-overview");
}

DeepgramStream::DeepgramStream(DeepgramLiveTarget& target, std::function<double()> wallClock, QUrl host,
                               QObject* parent)
    : QObject(parent), m_target(target), m_clock(std::move(wallClock)), m_host(std::move(host)),
      m_socket(nullptr, dropSocket) {}

// The pending question about a redirect holds this object in its callback, so it is ended here.
// The member is emptied before the call because that callback assigns to it too.
DeepgramStream::~DeepgramStream() {
    if (const std::function<void()> end = std::exchange(m_endAsking, {}))
        end();
}

void DeepgramStream::start(const QString& lang, DeepGramTier tier, DeepGramModel domain) {
    if (m_socket)
        return;
    const QString query = DeepgramQuery::streaming(lang, tier, domain);
    const QUrl url = QUrl::fromEncoded(m_host.toEncoded(QUrl::StripTrailingSlash) + "/v1/listen?" + query.toLatin1(),
                                       QUrl::StrictMode);
    LogMan::app().debug(QStringLiteral("web socket: ") + url.toString());
    // One empty entry stands for the utterance being heard; handleText() overwrites the last
    // entry, so the list must not start empty.
    m_transcript = {QString()};
    m_t0 = m_clock();
    m_t1.reset();
    // The stream is the socket's parent as well as its owner: m_socket's deleter only schedules
    // the deletion, and the parent's destructor then deletes a socket whose event has not yet run.
    m_socket.reset(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this));
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, &DeepgramStream::handleText);
    connect(m_socket.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &DeepgramStream::handleError);
    // Queued, so the failure arrives after start() has returned, as a network error would. The
    // socket already exists at this point because handleError() ignores a stream without one.
    if (!ServiceSettings::mayCarryCredential(url)) {
        LogMan::app().error(QStringLiteral("the Deepgram key is only sent over an encrypted connection"));
        QMetaObject::invokeMethod(
            this, [this] { handleError(QAbstractSocket::SslHandshakeFailedError); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Token " + SettingsStore::read(SettingsKey::deepgram_api_token).toUtf8());
    m_socket->open(request);
    // The opening handshake gets a minute, then the stream counts as failed.
    QTimer::singleShot(kOpenTimeoutMs, m_socket.get(), [this] {
        // The socket is the timer's context, so the timer goes with it and cannot fire for a
        // socket that was deleted.
        if (m_socket && m_socket->state() != QAbstractSocket::ConnectedState)
            handleError(QAbstractSocket::SocketTimeoutError);
    });
}

void DeepgramStream::stop() {
    if (!m_socket)
        return;
    // Released instead of reset: the deleter would abort the connection, while close() sends the
    // close frame. Only the connections to this stream are cut, so late results and errors of the
    // old socket no longer arrive, and isOpen() is false from here on.
    QWebSocket* socket = m_socket.release();
    socket->disconnect(this);
    socket->close(QWebSocketProtocol::CloseCodeNormal);
    socket->deleteLater();
    LogMan::app().info(QStringLiteral("deepgram websocket closed"));
}

void DeepgramStream::sendAudio(const QByteArray& pcm16) {
    // Audio captured during the handshake is dropped, not queued, since the socket is not valid
    // until it is connected.
    if (m_socket && m_socket->isValid())
        m_socket->sendBinaryMessage(pcm16);
}

void DeepgramStream::sendSamples(const float* samples, qsizetype count) {
    QByteArray bytes(count * qsizetype(sizeof(int16_t)), Qt::Uninitialized);
    auto* out = reinterpret_cast<int16_t*>(bytes.data());
    for (qsizetype i = 0; i < count; ++i) {
        // NaN would pass through clamp and has no defined integer value, so it becomes silence, as
        // infinities do. The clamp keeps louder samples from wrapping around in 16 bits.
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        // 0.25 gives 8191.75 and is stored as 8192; -1.0 gives -32767, so the scale is the same on
        // both sides of zero.
        out[i] = int16_t(std::lrint(s * 32767.0f));
    }
    sendAudio(bytes);
}

void DeepgramStream::handleText(const QString& message) {
    const QByteArray utf8 = message.toUtf8();
    // With exceptions off, malformed text yields a discarded value instead of a throw into the
    // socket's signal.
    const json value = json::parse(utf8.constData(), utf8.constData() + utf8.size(), nullptr, false);
    if (value.is_discarded() || !value.is_object()) {
        LogMan::app().info(QStringLiteral("can't decode response json data"));
        return;
    }
    const auto isFinal = value.find("is_final");
    // A missing or non-boolean flag counts as interim; the type is tested first because get would
    // throw on another one.
    const bool final = isFinal != value.end() && isFinal->is_boolean() && isFinal->get<bool>();
    QString text;
    const auto channel = value.find("channel");
    if (channel != value.end() && channel->is_object()) {
        const auto alternatives = channel->find("alternatives");
        // Only the first alternative of a result is read. A message of another shape leaves the
        // text empty and is passed over below.
        if (alternatives != channel->end() && alternatives->is_array() && !alternatives->empty() &&
            alternatives->front().is_object()) {
            const auto transcript = alternatives->front().find("transcript");
            if (transcript != alternatives->front().end() && transcript->is_string())
                text = QString::fromStdString(transcript->get<std::string>());
        }
    }
    // An empty result changes nothing, even a final one: the utterance stays open, and its index
    // and start time serve the next words.
    if (text.isEmpty() || m_transcript.isEmpty())
        return;
    // The end time is when the result arrived by the wall clock; the message's own timing is not
    // read.
    m_t1 = m_clock();
    m_transcript.last() = text;
    // The index names the row, so interim results of one utterance share it. After a final result
    // for index 0 the list is ["hello", ""], and the next words go to index 1.
    const qint64 index = m_transcript.size() - 1;
    if (final) {
        saveFinal(index, text);
        m_transcript.append(QString());
    } else {
        saveInterim(index, text);
    }
}

void DeepgramStream::saveInterim(qint64 index, const QString& text) {
    m_target.saveStreamSubtitle(index, text, m_t0.value_or(0), m_t1.value_or(0), false);
}

void DeepgramStream::saveFinal(qint64 index, const QString& text) {
    const auto row = m_target.saveStreamSubtitle(index, text, m_t0.value_or(0), m_t1.value_or(0), true);
    // Without a stored row the start time stays, so the next utterance's row begins where this one
    // did.
    if (!row)
        return;
    // Rows join without a gap: started at 100.0 and final at 104.2, this row covers 100.0 to 104.2
    // and the next starts at 104.2.
    m_t0 = m_t1;
    // Only final rows are handed to the dictionaries; an interim text is still replaced by later
    // results.
    if (m_target.wantsDictionaries())
        m_target.applyDictionaries(*row);
}

void DeepgramStream::handleError(QAbstractSocket::SocketError) {
    // A stream already stopped (asked by the person, or ended by an earlier
    // failure) fails no more: a refusal queued before the stop, or a socket's
    // word after it, says nothing.
    if (!m_socket)
        return;
    // Both are read before stop(), which gives the socket away and leaves m_socket null.
    const QString description = m_socket->errorString();
    const QUrl asked = m_socket->requestUrl();
    // The stream is closed before the target is told, so a stop() or a further error arriving in
    // return finds no socket and does nothing.
    stop();
    m_target.stopRecording();
    if (!description.isEmpty())
        LogMan::app().error(description);
    // Sent on: never followed, and the person is told where it pointed (the
    // socket tells the status only, so the address is asked once more).
    const std::optional<int> status = NetworkAccess::upgradeStatus(description);
    if (QNetworkAccessManager* network = NetworkAccess::socketsManager();
        network && status && *status >= 300 && *status <= 399) {
        // The returned function ends the question and is kept for the destructor. The alert is
        // then shown by the callback, hence the return below: one failure gives one alert.
        m_endAsking =
            NetworkAccess::askRedirectTarget(*network, asked, [this, status = *status](std::optional<QUrl> target) {
                m_endAsking = nullptr;
                QString where;
                // Without a target the message stays empty and the alert shows the status alone.
                // User info and query are left out of the address shown.
                if (target) {
                    where = MText::sysTheServerSentTheRequestOnToAnotherAddress1Whi().arg(
                        target->toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
                    where = where.left(1).toUpper() + where.mid(1) + QLatin1Char('.');
                }
                m_target.showAlert(Texts::textTheDeepgramServiceAnsweredHTTP1().arg(status), where);
            });
        return;
    }
    m_target.showAlert(QString(), Texts::textMostDeepgramTranscriptionErrorsComeFromALang().arg(languagesPage()));
}
