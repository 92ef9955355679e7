// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/Conversation.h"

#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <QPointer>
#include <QTimer>

namespace Realtime {

namespace {

// Trace lines name the event's type and id, never a text, a prompt or audio.
void trace(const ServerEvent& event) {
    // Runs for each event before it is applied, so the log also shows events that change nothing.
    LogMan::app().debug(QStringLiteral("realtime apply ") + event.type() + QLatin1Char(' ') + event.id());
}

} // namespace

// Takes ownership of the client and routes its three signals and its disconnect callback into this
// object. The client must not be null, as it is used at once.
Conversation::Conversation(RealtimeAPI* client, QObject* parent) : QObject(parent), m_client(client) {
    m_client->setParent(this);
    QPointer<Conversation> self(this);
    // The address is read in a later turn of the event loop, not during construction, so
    // lastActiveWssURL keeps its initial value until then. No changed() follows when it is set.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->lastActiveWssURL = self->m_client->activeWssURL();
    });
    // Each event is applied in the order the client emits it; the delta events depend on that,
    // since they append to what came before.
    connect(m_client, &RealtimeAPI::eventReceived, this, &Conversation::applyServerEvent);
    connect(m_client, &RealtimeAPI::sequenceFailed, this, &Conversation::endWithError);
    // Only a close by the service gets here: the connection releasing its
    // socket (our own close) says nothing. No more text would come, so it ends
    // the session as a lost connection does.
    // The service's own word is kept: the error it sent last before closing
    // (a refused key, a quota), else the reason of its close frame.
    connect(m_client, &RealtimeAPI::sequenceFinished, this, [this] {
        // A last service error of "quota exceeded" wins over any close reason. With both empty the
        // message is the plain text without a reason.
        const QString reason = m_lastServiceError.isEmpty() ? m_client->closeReason() : m_lastServiceError;
        endWithError(reason.isEmpty() ? Texts::textTheRealtimeServiceClosedTheConnection()
                                      : Texts::textTheRealtimeServiceClosedTheConnection1().arg(reason));
    });
    // This path clears the flag and tells the views, but reports no error. The callback is a plain
    // function and not a Qt connection, so it guards itself with the QPointer.
    m_client->onDisconnect = [self] {
        if (self) {
            self->connected = false;
            emit self->changed();
        }
    };
}

// The caller gets a conversation owned by the given parent; with a null parent the caller has to
// delete it.
Conversation* Conversation::fromSettings(bool isTestMode, QObject* parent) {
    auto* conversation = new Conversation(RealtimeAPI::fromSettings(), parent);
    conversation->isTestMode = isTestMode;
    return conversation;
}

Conversation::~Conversation() {
    // The connection goes with its conversation; its release closes the socket.
    m_client->onDisconnect = nullptr;
    // Signals sent while the client shuts down must not reach slots of an object whose members are
    // about to go.
    m_client->disconnect(this);
    // As a child the client would be deleted by the QObject destructor too, but only after this
    // class's members are gone. Deleting it here keeps them alive until its release is over.
    delete m_client;
}

// Clears both flags, so a connection that fails before it was established does not stay in the
// connecting state.
void Conversation::sequenceEnded() {
    connecting = false;
    connected = false;
    emit changed();
}

// Wraps the text in a ServerError with the code kConnectionEndedCode, which lets onFail tell a
// lost connection from an error the service sent. The report is queued while the flags change at
// once, so connected is already false when onFail runs.
void Conversation::endWithError(const QString& description) {
    ServerError error;
    error.type = QStringLiteral("Throw");
    error.code = QString(kConnectionEndedCode);
    error.message = description;
    report(error);
    sequenceEnded();
}

void Conversation::report(const ServerError& error) {
    // Later than the event that caused it, through the main queue.
    QPointer<Conversation> self(this);
    // The error is captured by value, because the event it came from may be gone when this runs.
    // The message is set and announced before onFail is called, so the callback already finds it
    // in errorMessage.
    QTimer::singleShot(0, this, [self, error] {
        if (!self)
            return;
        self->errorMessage = error.message;
        emit self->changed();
        // A copy: the callback may clear or replace it.
        if (const auto onFail = self->onFail)
            onFail(error);
    });
    // Logs the type and code but not the message. This line is written at once, ahead of the
    // queued report.
    LogMan::app().debug(QStringLiteral("realtime error reported: ") + error.type + QLatin1Char(' ') +
                        error.code.value_or(QString()));
}

// An empty result means no failure; otherwise it holds the description. The other send methods
// pass the same convention on.
std::optional<QString> Conversation::sendEvent(const ClientEvent& event) {
    return m_client->sendEvent(event);
}

// The update is a copy, so dropping its id leaves both the caller's session and the member session
// as they were. The member changes only when the service answers with a session event.
std::optional<QString> Conversation::sendSessionUpdate(Session update) {
    update.id.reset();
    return sendEvent(ClientEvent::updateSession(std::nullopt, std::move(update)));
}

// Sends the message first and then, if wanted, the request for a response, so the response can
// take the message into account. If the first event fails, the second is not sent. The response
// config is ignored when no response is requested.
std::optional<QString> Conversation::sendText(const QString& text, Item::ItemRole role, bool requestResponse,
                                              std::optional<Response::Config> response) {
    // The item gets its id here, but it is not added to entries. It appears there when the service
    // reports it as created.
    Item::Message message(randomID(32), role, {Item::Message::Content::inputText(text)});
    if (auto failure = sendEvent(ClientEvent::createConversationItem(std::nullopt, std::nullopt, Item(message))))
        return failure;
    if (!requestResponse)
        return std::nullopt;
    return sendEvent(ClientEvent::createResponse(std::nullopt, std::move(response)));
}

// Callers can send many pieces with commit false and commit with the last one. If the append fails
// nothing is committed; if only the commit fails, the audio has already been handed over.
std::optional<QString> Conversation::sendAudio(const QByteArray& audio, bool commit) {
    if (auto failure = sendEvent(ClientEvent::appendInputAudioBuffer(std::nullopt, audio)))
        return failure;
    if (!commit)
        return std::nullopt;
    return sendEvent(ClientEvent::commitInputAudioBuffer(std::nullopt));
}

// Finds an entry through an index from id to position, so a stream of deltas does not search the
// whole list each time. The index is checked lazily, by entry count and by the id at the position
// found, because entries is also changed elsewhere.
std::optional<std::size_t> Conversation::firstEntryOf(const QString& itemId) {
    const auto rebuild = [this] {
        m_firstEntry.clear();
        // Of several entries with the same id the lowest position is kept, which makes the first
        // one the target of changes.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!m_firstEntry.contains(entries[i].id()))
                m_firstEntry.insert(entries[i].id(), i);
        m_firstEntryBuilt = true;
        m_firstEntryBuiltFor = entries.size();
    };
    // Entries that came or went other than one by one at the end: made anew.
    if (!m_firstEntryBuilt || m_firstEntryBuiltFor != entries.size())
        rebuild();
    auto found = m_firstEntry.constFind(itemId);
    // The position is within the list, since the index was built for the present number of
    // entries. The id is still compared, as an entry may have been overwritten without a change in
    // size.
    if (found != m_firstEntry.constEnd() && entries[*found].id() != itemId) {
        rebuild(); // an entry replaced in place
        found = m_firstEntry.constFind(itemId);
    }
    return found != m_firstEntry.constEnd() ? std::optional<std::size_t>(*found) : std::nullopt;
}

// Changes the content of one message in a copy and stores it at the end. An unknown id or an item
// that is not a message is ignored without a signal.
void Conversation::modifyMessage(const QString& itemId, qint64 contentIndex, bool insertion,
                                 const MessageChange& change, const std::function<void(const QString&)>& beforeStore) {
    if (const std::optional<std::size_t> i = firstEntryOf(itemId)) {
        Item::Message* message = entries[*i].message();
        if (!message)
            return;
        // An index from the peer outside the content list changes nothing.
        const qint64 size = qint64(message->content.size());
        // With 2 parts an insertion may use index 0 to 2, where 2 appends, and a change only 0 or
        // 1. Checking this here lets the change functions index the list without a test of their
        // own.
        if (contentIndex < 0 || contentIndex > size || (!insertion && contentIndex == size))
            return;
        // The copy keeps the work apart from entries, so a callback that adds or removes entries
        // cannot invalidate what is being edited.
        std::vector<Item::Message::Content> content = message->content;
        change(content, contentIndex);
        // The callback gets the new text while entries still holds the old content; code it calls
        // must use the argument and not look the message up.
        if (beforeStore)
            beforeStore(content[std::size_t(contentIndex)].textValue());
        // The callback may have changed the entries: store only where the item still is.
        if (const std::optional<std::size_t> at = firstEntryOf(itemId); at && entries[*at].message())
            entries[*at].message()->content = std::move(content);
        // Sent even when the change function left the part as it was, for instance because its
        // kind did not fit.
        emit changed();
        return;
    }
}

// The counterpart of modifyMessage() for the arguments of a function call. Unknown ids and items
// of another kind are ignored without a signal.
void Conversation::modifyFunctionCall(const QString& itemId, const std::function<void(QString&)>& change) {
    if (const std::optional<std::size_t> at = firstEntryOf(itemId)) {
        Item& entry = entries[*at];
        if (entry.kind() != Item::Kind::functionCall)
            return;
        // Edits a copy and puts a new item in the same position. The id is kept, so the index of
        // firstEntryOf() remains valid.
        Item::FunctionCall call = *entry.functionCall();
        change(call.arguments);
        entry = Item(std::move(call));
        emit changed();
        return;
    }
}

// The single entry point for what the service sends. State changes are made at once, whereas
// errors go through the queued report(). Callbacks are copied before the call, so a callback may
// replace or clear itself while it runs.
void Conversation::applyServerEvent(const ServerEvent& event) {
    using K = ServerEvent::Kind;
    using Content = Item::Message::Content;
    trace(event);
    // The flag only alternates: two such events bring it back to where it was. Its value alone
    // does not tell which event came last.
    const auto invert = [this] {
        skipProcessLine = !skipProcessLine;
        emit changed();
    };
    switch (event.kind()) {
    case K::error: {
        const ServerError& error = event.as<ServerEvent::ErrorEvent>()->error;
        // Remembered before the queued report, so that a close arriving right afterwards can
        // already name it. An error alone leaves connected and connecting untouched.
        m_lastServiceError = error.message;
        report(error);
        break;
    }
    case K::sessionCreated: {
        // The flags and the session are in place before onConnectSuccess runs, so the callback
        // sees a connected conversation.
        connected = true;
        connecting = false;
        session = event.as<ServerEvent::SessionEvent>()->session;
        emit changed();
        if (const auto callback = onConnectSuccess)
            callback();
        break;
    }
    case K::sessionUpdated:
        session = event.as<ServerEvent::SessionEvent>()->session;
        emit changed();
        break;
    case K::conversationCreated:
        id = event.as<ServerEvent::ConversationCreatedEvent>()->conversation.id;
        emit changed();
        break;
    case K::inputAudioBufferSpeechStarted:
        // The callback comes before the flag flips, so it still sees the old value of
        // skipProcessLine. The stop event below keeps the same order.
        if (const auto callback = onSpeechStarted)
            callback(event.as<ServerEvent::InputAudioBufferSpeechStartedEvent>()->audioStartMs);
        invert();
        break;
    case K::inputAudioBufferSpeechStopped:
        if (const auto callback = onSpeechStopped)
            callback(event.as<ServerEvent::InputAudioBufferSpeechStoppedEvent>()->audioEndMs);
        invert();
        break;
    case K::inputAudioBufferCommitted:
    case K::responseDone:
    case K::responseOutputItemDone:
        invert();
        break;
    case K::conversationItemCreated:
        entries.push_back(event.as<ServerEvent::ConversationItemCreatedEvent>()->item);
        // Extends the index by one instead of rebuilding it: built for 4 entries with 5 present
        // now, it only lacks the last. If the counts differ by more, nothing is done and the next
        // lookup rebuilds it. A repeated id keeps its first position.
        if (m_firstEntryBuilt && m_firstEntryBuiltFor + 1 == entries.size()) {
            if (!m_firstEntry.contains(entries.back().id()))
                m_firstEntry.insert(entries.back().id(), entries.size() - 1);
            m_firstEntryBuiltFor = entries.size();
        }
        emit changed();
        break;
    case K::conversationItemInputAudioTranscriptionCompleted: {
        const auto* e = event.as<ServerEvent::ConversationItemInputAudioTranscriptionCompletedEvent>();
        modifyMessage(e->itemId, e->contentIndex, false, [&](std::vector<Content>& content, qint64 at) {
            Content& value = content[std::size_t(at)];
            // A transcript fits only an input audio part; a part of another kind is left alone.
            if (value.kind() == Content::Kind::input_audio) {
                Item::Audio audio = value.audioValue();
                audio.transcript = e->transcript;
                value = Content::inputAudio(audio);
            }
        });
        break;
    }
    case K::conversationItemInputAudioTranscriptionFailed:
        // Only reported: the message stays in the list, and the error is not kept as the reason
        // for a later close.
        report(event.as<ServerEvent::ConversationItemInputAudioTranscriptionFailedEvent>()->error);
        break;
    case K::conversationItemDeleted: {
        const QString& itemId = event.as<ServerEvent::ConversationItemDeletedEvent>()->itemId;
        // Removes every entry with this id, not just the first. The smaller count makes the next
        // lookup rebuild the index.
        std::erase_if(entries, [&](const Item& item) { return item.id() == itemId; });
        emit changed();
        break;
    }
    case K::responseContentPartAdded: {
        const auto* e = event.as<ServerEvent::ResponseContentPartAddedEvent>();
        // The only insertion: parts at and after the index move up by one, and an index equal to
        // the size appends.
        modifyMessage(e->itemId, e->contentIndex, true, [&](std::vector<Content>& content, qint64 at) {
            content.insert(content.begin() + at, Content(e->part));
        });
        break;
    }
    case K::responseContentPartDone: {
        const auto* e = event.as<ServerEvent::ResponseContentPartDoneEvent>();
        // Replaces the whole part, whatever the deltas had built up and whatever kind it had.
        modifyMessage(e->itemId, e->contentIndex, false,
                      [&](std::vector<Content>& content, qint64 at) { content[std::size_t(at)] = Content(e->part); });
        break;
    }
    case K::responseTextDelta: {
        const auto* e = event.as<ServerEvent::ResponseTextDeltaEvent>();
        modifyMessage(e->itemId, e->contentIndex, false, [&](std::vector<Content>& content, qint64 at) {
            Content& value = content[std::size_t(at)];
            // A delta is appended only to a text part. With "Hel" stored, the delta "lo" gives
            // "Hello".
            if (value.kind() == Content::Kind::text)
                value = Content::text(value.textValue() + e->delta);
        });
        break;
    }
    case K::responseTextDone: {
        const auto* e = event.as<ServerEvent::ResponseTextDoneEvent>();
        modifyMessage(
            e->itemId, e->contentIndex, false,
            [&](std::vector<Content>& content, qint64 at) { content[std::size_t(at)] = Content::text(e->text); },
            [this](const QString& text) {
                if (const auto callback = onTextDone)
                    callback(text);
            });
        break;
    }
    case K::responseAudioTranscriptDelta: {
        const auto* e = event.as<ServerEvent::ResponseAudioTranscriptDeltaEvent>();
        modifyMessage(e->itemId, e->contentIndex, false, [&](std::vector<Content>& content, qint64 at) {
            Content& value = content[std::size_t(at)];
            if (value.kind() == Content::Kind::audio) {
                Item::Audio audio = value.audioValue();
                // The transcript is unset until the first delta, which then starts from an empty
                // string.
                audio.transcript = audio.transcript.value_or(QString()) + e->delta;
                value = Content::audio(audio);
            }
        });
        break;
    }
    case K::responseAudioTranscriptDone: {
        const auto* e = event.as<ServerEvent::ResponseAudioTranscriptDoneEvent>();
        modifyMessage(e->itemId, e->contentIndex, false, [&](std::vector<Content>& content, qint64 at) {
            Content& value = content[std::size_t(at)];
            if (value.kind() == Content::Kind::audio) {
                Item::Audio audio = value.audioValue();
                // Sets the complete transcript in place of the collected one and keeps the audio
                // bytes gathered so far.
                audio.transcript = e->transcript;
                value = Content::audio(audio);
            }
        });
        break;
    }
    case K::responseAudioDelta: {
        const auto* e = event.as<ServerEvent::ResponseAudioDeltaEvent>();
        modifyMessage(e->itemId, e->contentIndex, false, [&](std::vector<Content>& content, qint64 at) {
            Content& value = content[std::size_t(at)];
            if (value.kind() == Content::Kind::audio) {
                Item::Audio audio = value.audioValue();
                // The audio grows piece by piece and each piece rewrites the part, so the
                // transcript collected beside it is kept.
                audio.audio += e->delta;
                value = Content::audio(audio);
            }
        });
        break;
    }
    case K::responseFunctionCallArgumentsDelta: {
        const auto* e = event.as<ServerEvent::ResponseFunctionCallArgumentsDeltaEvent>();
        // The arguments arrive in fragments and need not be complete JSON until the done event has
        // come.
        modifyFunctionCall(e->itemId, [&](QString& arguments) { arguments += e->delta; });
        break;
    }
    case K::responseFunctionCallArgumentsDone: {
        const auto* e = event.as<ServerEvent::ResponseFunctionCallArgumentsDoneEvent>();
        // Overwrites the collected fragments with the complete arguments.
        modifyFunctionCall(e->itemId, [&](QString& arguments) { arguments = e->arguments; });
        break;
    }
    // These kinds change no state and emit no changed(). They are listed by name instead of under
    // a default, so a compiler that checks enum switches can point out a new kind.
    case K::inputAudioBufferCleared:
    case K::conversationItemTruncated:
    case K::responseCreated:
    case K::responseOutputItemAdded:
    case K::responseAudioDone:
    case K::rateLimitsUpdated:
    case K::unknown:
        break;
    }
}

} // namespace Realtime
