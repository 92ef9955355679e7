// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/Conversation.h"
#include "support/RealtimeStubServer.h"

#include <QNetworkRequest>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Realtime;
using Content = Item::Message::Content;

// The rules of the service's events over a conversation whose connection
// stays silent.
class RealtimeConversationTest : public testing::Test {
protected:
    // The connection is built straight from the stub's address, without the settings. The stub is
    // given nothing to send, so what a test sees comes from the events it applies itself.
    void SetUp() override {
        ASSERT_TRUE(stub.listen());
        conversation = std::make_unique<Conversation>(new RealtimeAPI(QNetworkRequest(stub.url())));
        conversation->onTextDone = [this](const QString& text) {
            texts << text;
            // Inside the callback the entry still holds what it had before.
            const Item::Message* message = conversation->entries.front().message();
            // Reads the first entry whatever item the text belongs to, so a test that looks at
            // textsBefore must finish a text of the first item. Without a message or content it
            // records an empty string.
            textsBefore << (message && !message->content.empty() ? message->content[0].textValue() : QString());
        };
    }

    // Decodes the line and applies it directly, bypassing the socket, so changes to the entries
    // can be checked as soon as it returns. A failed assertion leaves only this helper, and the
    // test goes on.
    void apply(const QString& line) {
        const auto decoded = ServerEvent::decode(line.toUtf8());
        ASSERT_TRUE(decoded.ok()) << decoded.error().debugDescription().toStdString();
        conversation->applyServerEvent(decoded.value());
    }
    // The message starts with no content, so a part has to be added before a delta or a finished
    // text has anything to change.
    static QString item(const QString& id) {
        return QStringLiteral(R"({"type":"conversation.item.created","event_id":"e","item":{"id":"%1",)"
                              R"("type":"message","status":"in_progress","role":"assistant","content":[]}})")
            .arg(id);
    }
    // The extra fields follow the index directly and must bring their own leading comma: index 0
    // with ,"delta":"x" ends as "content_index":0,"delta":"x"}. They are filled in last, so a
    // percent sign in them is not taken for a placeholder.
    static QString withIndex(const QString& type, const QString& id, int index, const QString& extra) {
        return QStringLiteral(R"({"type":"%1","event_id":"e","response_id":"r","item_id":"%2","output_index":0,)"
                              R"("content_index":%3%4})")
            .arg(type, id)
            .arg(index)
            .arg(extra);
    }
    // Throws when there is no such entry, and the entry must be a message, since the pointer is
    // used unchecked.
    const Item::Message& message(std::size_t at = 0) const { return *conversation->entries.at(at).message(); }

    // Declared before the conversation and so destroyed after it: the server is still there when
    // the connection is released.
    RealtimeStubServer stub;
    std::unique_ptr<Conversation> conversation;
    QStringList texts;
    // Runs parallel to texts: each position holds what the first entry showed when the text at
    // that position was reported.
    QStringList textsBefore;
};

TEST_F(RealtimeConversationTest, TextDeltasAssembleAndTextDoneReplacesThem) {
    EXPECT_TRUE(conversation->connecting);
    EXPECT_FALSE(conversation->connected);
    apply(item("it"));
    apply(withIndex("response.content_part.added", "it", 0, R"(,"part":{"type":"text","text":""})"));
    for (const char* delta : {"Hel", "lo ", "there"})
        apply(withIndex("response.text.delta", "it", 0, QStringLiteral(R"(,"delta":"%1")").arg(delta)));
    EXPECT_EQ(message().content.at(0), Content::text("Hello there"));
    // Differs from the joined deltas by a comma and a full stop, so a replaced text can be told
    // from one left as it was.
    apply(withIndex("response.text.done", "it", 0, R"(,"text":"Hello, there.")"));
    EXPECT_EQ(texts, QStringList{"Hello, there."});
    EXPECT_EQ(textsBefore, QStringList{"Hello there"});
    EXPECT_EQ(message().content.at(0), Content::text("Hello, there."));
}

// Events whose item or index does not fit change nothing and run no callback.
TEST_F(RealtimeConversationTest, EventsForUnknownItemsOrIndexesChangeNothing) {
    apply(item("it"));
    apply(withIndex("response.content_part.added", "it", 0, R"(,"part":{"type":"text","text":"a"})"));
    // The item has one part, so only index 0 exists. The cases are an unknown id, indexes past the
    // end and below zero, index 1 where a part must already exist, an insertion at 5 that would
    // leave a gap, and audio for a text part.
    const QString cases[] = {
        withIndex("response.text.done", "other", 0, R"(,"text":"x")"),
        withIndex("response.text.done", "it", 99, R"(,"text":"x")"),
        withIndex("response.text.done", "it", -1, R"(,"text":"x")"),
        withIndex("response.text.delta", "it", 1, R"(,"delta":"x")"),
        withIndex("response.content_part.added", "it", 5, R"(,"part":{"type":"text","text":"x"})"),
        withIndex("response.content_part.done", "it", 1, R"(,"part":{"type":"text","text":"x"})"),
        withIndex("response.audio.delta", "it", 0, R"(,"delta":"AQI=")"),
    };
    for (const QString& line : cases) {
        SCOPED_TRACE(line.toStdString());
        apply(line);
        ASSERT_EQ(conversation->entries.size(), 1u);
        EXPECT_EQ(message().content, std::vector<Content>{Content::text("a")});
    }
    // The first three cases are finished texts, and none of them may reach onTextDone.
    EXPECT_TRUE(texts.isEmpty());
    // Appending at the end is an insertion inside the list.
    apply(withIndex("response.content_part.added", "it", 1, R"(,"part":{"type":"text","text":"b"})"));
    // Index 1 equals the number of parts, which is accepted for adding although the same index was
    // refused for a delta.
    EXPECT_EQ(message().content.size(), 2u);
}

TEST_F(RealtimeConversationTest, TextDoneOverAudioBecomesTextAndDeletionRemovesSharedIds) {
    apply(item("dup"));
    apply(item("keep"));
    apply(item("dup"));
    apply(withIndex("response.content_part.added", "dup", 0, R"(,"part":{"type":"audio","transcript":"t"})"));
    apply(withIndex("response.text.done", "dup", 0, R"(,"text":"now text")"));
    // The finished text replaces the audio part in place, so the kind of the content changes as
    // well as its words.
    EXPECT_EQ(message(0).content.at(0), Content::text("now text"));
    EXPECT_TRUE(message(2).content.empty()); // changes go to the first entry of an id
    apply(R"({"type":"conversation.item.deleted","event_id":"e","item_id":"dup"})");
    // Three entries become one: deletion takes both entries with the id, while changes reach only
    // the first.
    ASSERT_EQ(conversation->entries.size(), 1u);
    EXPECT_EQ(conversation->entries[0].id(), "keep");
}

TEST_F(RealtimeConversationTest, FiveBoundaryEventsEachInvertTheSkipFlag) {
    apply(item("it"));
    const QString inverting[] = {
        R"({"type":"input_audio_buffer.committed","event_id":"e","item_id":"it"})",
        R"({"type":"input_audio_buffer.speech_started","event_id":"e","audio_start_ms":1,"item_id":"it"})",
        R"({"type":"input_audio_buffer.speech_stopped","event_id":"e","audio_end_ms":2,"item_id":"it"})",
        R"({"type":"response.done","event_id":"e","response":{"object":"realtime.response","id":"r",)"
        R"("status":"completed","output":[]}})",
        R"({"type":"response.output_item.done","event_id":"e","response_id":"r","output_index":0,)"
        R"("item":{"id":"it","type":"message","status":"completed","role":"assistant","content":[]}})",
    };
    // The last type is made up. It still has to decode, because apply asserts that, and then has
    // no effect.
    const QString neutral[] = {
        R"({"type":"input_audio_buffer.cleared","event_id":"e"})",
        R"({"type":"conversation.item.truncated","event_id":"e","item_id":"it","content_index":0,"audio_end_ms":1})",
        R"({"type":"rate_limits.updated","event_id":"e","rate_limits":[]})",
        R"({"type":"some.future.event","event_id":"e"})",
    };
    for (const QString& line : inverting) {
        SCOPED_TRACE(line.toStdString());
        // Read anew for each event, as the flag alternates: the check is that it changed, not
        // which value it has.
        const bool before = conversation->skipProcessLine;
        apply(line);
        EXPECT_NE(conversation->skipProcessLine, before);
    }
    for (const QString& line : neutral) {
        SCOPED_TRACE(line.toStdString());
        const bool before = conversation->skipProcessLine;
        // A copy of the whole list, so a change inside an entry is noticed as well as one added or
        // removed.
        const auto entries = conversation->entries;
        apply(line);
        EXPECT_EQ(conversation->skipProcessLine, before);
        EXPECT_EQ(conversation->entries, entries);
    }
}

TEST_F(RealtimeConversationTest, ErrorsReachOnFailLaterThanTheirEvent) {
    QList<ServerError> failures;
    apply(RealtimeStubServer::errorEvent("bad", "Something went wrong"));
    // The event has been applied, but its error is delivered from the event loop, which has not
    // run yet.
    EXPECT_FALSE(conversation->errorMessage.has_value());
    // No onFail is set yet, and the message is kept all the same. Waiting here also keeps this
    // first error out of the list filled below.
    WAIT_UNTIL(conversation->errorMessage == std::optional<QString>("Something went wrong"));
    conversation->onFail = [&](const ServerError& error) { failures << error; };
    apply(R"({"type":"conversation.item.input_audio_transcription.failed","event_id":"e","item_id":"i",)"
          R"("content_index":0,"error":{"type":"t","code":"c2","message":"no transcript"}})");
    WAIT_UNTIL(failures.size() == 1);
    // The code comes from the error object inside the event, so a failed transcription is reported
    // the way an error event is.
    EXPECT_EQ(failures[0].code, "c2");
    EXPECT_TRUE(conversation->entries.empty());
}

} // namespace
