// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "vocab/PersistedEnums.h"

#include <QAbstractSocket>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QWebSocket;

// What a live Deepgram session writes into: the recording's live rows, its
// dictionaries, its stop and its alerts. Main thread.
class DeepgramLiveTarget {
public:
    virtual ~DeepgramLiveTarget() = default;
    // Stores or updates the row of utterance `index` (times are wall-clock
    // seconds); the stored row, or none.
    virtual std::optional<RSubtitle> saveStreamSubtitle(qint64 index, const QString& text, double t0, double t1,
                                                        bool isFinal) = 0;
    // Whether final rows go through the replacement dictionaries (the project
    // asks for it and the session loaded some), and doing so.
    virtual bool wantsDictionaries() const = 0;
    virtual void applyDictionaries(const RSubtitle& row) = 0;
    virtual void stopRecording() = 0;
    virtual void showAlert(const QString& title, const QString& message) = 0;
};

// Live captions through Deepgram's streaming endpoint: a WebSocket that takes
// 16 kHz mono 16-bit PCM frames and answers with interim and final results.
// Each utterance owns one row, updated while its results are interim and
// closed by its final result; the next starts where it ended. Results are
// handled on the main thread, where the socket lives.
class DeepgramStream : public QObject {
    Q_OBJECT
public:
    // "wss://api.deepgram.com"; tests give a loopback ws:// address.
    static QUrl defaultHost();
    // The page the error alert points to.
    static QString languagesPage();

    DeepgramStream(DeepgramLiveTarget& target, std::function<double()> wallClock, QUrl host = defaultHost(),
                   QObject* parent = nullptr);
    ~DeepgramStream() override;

    // Opens the stream for the project's language and tier and the session's
    // domain, and starts a new session (one empty utterance, starting now).
    // Does nothing while a stream is open. The key is not checked here: a
    // refusal arrives as an error.
    void start(const QString& lang, DeepGramTier tier, DeepGramModel domain);
    // Closes the stream (close code 1000).
    void stop();
    bool isOpen() const { return bool(m_socket); }

    // One captured buffer as one binary frame; dropped while no stream is open.
    void sendAudio(const QByteArray& pcm16);
    // 16 kHz mono float samples, converted to 16-bit PCM.
    void sendSamples(const float* samples, qsizetype count);

    QStringList transcript() const { return m_transcript; }

private:
    void handleText(const QString& message);
    void handleError(QAbstractSocket::SocketError error);
    void saveInterim(qint64 index, const QString& text);
    void saveFinal(qint64 index, const QString& text);

    DeepgramLiveTarget& m_target;
    std::function<double()> m_clock;
    QUrl m_host;
    std::unique_ptr<QWebSocket, void (*)(QWebSocket*)> m_socket;
    QStringList m_transcript;
    std::optional<double> m_t0;
    std::optional<double> m_t1;
    // Asking where a refused upgrade was sent, for its alert.
    std::function<void()> m_endAsking;
};
