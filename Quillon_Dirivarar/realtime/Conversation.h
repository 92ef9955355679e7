// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/Item.h"
#include "realtime/RealtimeAPI.h"
#include "realtime/Response.h"
#include "realtime/ServerError.h"
#include "realtime/Session.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace Realtime {

enum class ConversationMode { test, transcribe };

// The client's state of one realtime session over one connection, which it
// owns: opening or open, the session the service last reported, the items as
// the service creates and fills them, and the last error. Every server event
// is applied on the main thread in arrival order; errors reach onFail later,
// through the main queue. A connection that ends, lost or closed by the
// service, is an error of code kConnectionEndedCode. A conversation never
// reconnects.
class Conversation : public QObject {
    Q_OBJECT
public:
    // Takes the connection over.
    explicit Conversation(RealtimeAPI* client, QObject* parent = nullptr);
    // A conversation over the configured service's connection.
    static Conversation* fromSettings(bool isTestMode, QObject* parent = nullptr);
    ~Conversation() override;

    RealtimeAPI& client() const { return *m_client; }

    std::optional<QString> id;
    std::optional<Session> session;
    std::vector<Item> entries;
    bool connected = false;
    bool connecting = true;
    std::optional<QString> errorMessage;
    ConversationMode conversationMode = ConversationMode::test;
    std::optional<QString> lastActiveWssURL;
    bool isTestMode = false;
    bool skipProcessLine = false;

    std::function<void()> onConnectSuccess;
    std::function<void(const QString&)> onTextDone;
    std::function<void(const ServerError&)> onFail;
    // The service's voice detection: where speech started and stopped, in
    // milliseconds of the audio sent in this session.
    std::function<void(qint64 audioStartMs)> onSpeechStarted;
    std::function<void(qint64 audioEndMs)> onSpeechStopped;

    // Each returns the failure of the send, or none; a failure sends nothing more.
    std::optional<QString> sendEvent(const ClientEvent& event);
    // "session.update" with a copy of the session without its id.
    std::optional<QString> sendSessionUpdate(Session session);
    // A message item of one input_text value under a new 32-character id,
    // then, when asked, "response.create" with the configuration.
    std::optional<QString> sendText(const QString& text, Item::ItemRole role, bool requestResponse = true,
                                    std::optional<Response::Config> response = std::nullopt);
    std::optional<QString> sendAudio(const QByteArray& audio, bool commit = false);

    // One event applied to the state; main thread.
    void applyServerEvent(const ServerEvent& event);

signals:
    // After any change of the state, for the views.
    void changed();

private:
    // The place of the first entry with the id; none when no entry has it.
    // Kept in a table, checked against the entries at each use: a long
    // session (or a service's flood) holds thousands of them.
    std::optional<std::size_t> firstEntryOf(const QString& itemId);
    QHash<QString, std::size_t> m_firstEntry;
    std::size_t m_firstEntryBuiltFor = 0;
    bool m_firstEntryBuilt = false;

    using MessageChange = std::function<void(std::vector<Item::Message::Content>&, qint64 index)>;
    void modifyMessage(const QString& itemId, qint64 contentIndex, bool insertion, const MessageChange& change,
                       const std::function<void(const QString&)>& beforeStore = {});
    void modifyFunctionCall(const QString& itemId, const std::function<void(QString&)>& change);
    void report(const ServerError& error);
    void sequenceEnded();
    // The sequence's end as the client's own error: reported, then both flags false.
    void endWithError(const QString& description);

    RealtimeAPI* m_client;
    // The message of the service's last error event.
    QString m_lastServiceError;
};

} // namespace Realtime
