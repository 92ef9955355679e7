// SPDX-License-Identifier: GPL-3.0-or-later
// The LLM core's pure pieces: token counts, request log entries, thinking
// removal, the context walk and API addresses.
#include "LLMFixture.h"

#include "llm/core/LLMAIHelper.h"
#include "llm/core/LLMChatContext.h"
#include "llm/core/LLMLogText.h"
#include "llm/core/TokenCounter.h"
#include "velkkit/MText.h"

namespace {

// Content is optional, so a test can tell a message without content (std::nullopt) from one whose
// text is empty.
Chat msg(Chat::Role role, const std::optional<QString>& content) {
    Chat c;
    c.role = role;
    c.content = content;
    return c;
}

} // namespace

// Counts checked once against the tiktoken package's own encoder
// (encode_ordinary of cl100k_base under Node.js).
TEST(TokenCounter, MatchesTheReferenceEncoder) {
    // One counter serves the whole table, so a count must not depend on the texts counted before
    // it.
    const BPETokenCounter counter{QStringLiteral(QUILLON_TEST_RANKS)};
    // The literals are UTF-8 bytes, hence fromUtf8 in the loop. The endoftext marker is counted as
    // plain text, 10 tokens with the rest of its sentence, because encode_ordinary gives special
    // tokens no meaning of their own.
    const std::pair<const char*, qint64> cases[] = {
        {"", 0},
        {"hello world", 2},
        {"Hello, World! It's a test.", 9},
        {"I'm here, you're there, they've gone, we'll see, he'd say.", 20},
        {"  leading and trailing   ", 5},
        {"line one\nline two\r\n\r\nline three\n\n\n", 9},
        {"12345678901 3.14159 1,000,000", 15},
        {"日本語のテキストです。", 10},
        {"Ünïcödé café naïve résumé", 13},
        {"emoji 😀👍🏽 and 🇳🇱 flags", 16},
        {"tabs\tand\u00a0nbsp\u2003em space", 8},
        {"x = f(a, b) -> {return a+b;} // comment", 15},
        {"'''quoted''' \"double\" 'S 'LL 'Re", 12},
        {"ſtrange 'ſ long s", 9},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 13},
        {"Please say what i say, the first sentence is:  Connect success", 14},
        {"\n", 1},
        {"   \n  x", 3},
        {"a\n \nb", 3},
        {"<|endoftext|> is text here", 10},
        {"Привет, как дела? Всё хорошо.", 17},
        {"مرحبا بالعالم", 10},
        {"١٢٣٤ ٥٦ numbers ²³ ½", 19},
        {"  ?!  ...\n\n--", 6},
        {"don't DON'T Don'T", 6},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(counter.count(QString::fromUtf8(text)), expected) << text;
    // A counter that fell back to estimates reports false, as the next test shows, so this proves
    // the counts above came from the ranks.
    EXPECT_TRUE(counter.isReady());
}

TEST(TokenCounter, WithoutRanksEstimatesAndSaysSo) {
    const BPETokenCounter counter{QStringLiteral("/nonexistent/cl100k_base.json")};
    // A missing ranks file must not fail the call: eight characters still give 2, which fits an
    // estimate of one token for four characters.
    EXPECT_EQ(counter.count(QStringLiteral("abcdefgh")), 2);
    EXPECT_FALSE(counter.isReady());
}

TEST(LLMLogText, RequestEntries) {
    const ChatQuery userOnly(QStringLiteral("gpt-4o"), {msg(Chat::Role::user, QStringLiteral("Hi"))});
    // The query has no temperature, so the header line ends after the model.
    EXPECT_EQ(LLMLogText::requestEntry(userOnly), QStringLiteral("👤 model: gpt-4o\n\n[Prompt]\nHi"));

    // Of the three roles here, system alone goes under [Instruction]; user and assistant both go
    // under [Prompt]. The user message without content keeps its heading with an empty body, which
    // is why three newlines stand between the two [Prompt] headings.
    const ChatQuery both(QStringLiteral("m"),
                         {msg(Chat::Role::system, QStringLiteral("Be brief")), msg(Chat::Role::user, std::nullopt),
                          msg(Chat::Role::assistant, QStringLiteral("ok"))},
                         std::nullopt, std::nullopt, std::nullopt, 1.0);
    EXPECT_EQ(LLMLogText::requestEntry(both),
              QStringLiteral("👤 model: m temperature: 1.0\n\n[Instruction]\nBe brief\n\n[Prompt]\n\n\n[Prompt]\nok"));
}

TEST(LLMLogText, ResponseEntries) {
    // The error's own text, "down", is not expected in the entry: the whole entry equals the fixed
    // failure text.
    EXPECT_EQ(LLMLogText::responseEntry(OpenAIResult<ChatResult>(DomainError::text(QStringLiteral("down")))),
              MText::sysFailed());

    // A result with an id but no choices gives no entry at all, unlike the bare result at the end
    // of this test.
    ChatResult empty;
    empty.id = QStringLiteral("x");
    EXPECT_FALSE(LLMLogText::responseEntry(empty));

    ChatResult full;
    full.id = QStringLiteral("x");
    full.model = QStringLiteral("gpt-4o");
    // The two missing counts are treated differently: one is left out of the header, while the
    // total is written as 0.
    full.usage = ChatResult::Usage{7, std::nullopt, std::nullopt};
    full.choices.push_back({0, msg(Chat::Role::assistant, QStringLiteral("Hello")), QStringLiteral("stop")});
    EXPECT_EQ(*LLMLogText::responseEntry(full),
              QStringLiteral("🤖 model: gpt-4o promptToken: 7 total: 0\n\n[Response]\nHello"));

    // One choice is left but nothing in it can be printed. The entry then exists and is empty, so
    // the dereference below is valid.
    ChatResult bare = full;
    bare.model.reset();
    bare.usage.reset();
    bare.choices.front().message.content.reset();
    EXPECT_EQ(*LLMLogText::responseEntry(bare), QString());
}

TEST(LLMLogText, OllamaEntryAndNumbers) {
    // Widening 0.7f to double exposes the float's rounding, so the text reads 0.699999988079071
    // and not 0.7. The empty system prompt still gets its [Instruction] heading here, whereas
    // requestEntry above writes none when there is no system message.
    EXPECT_EQ(LLMLogText::ollamaRequestEntry(QStringLiteral("llama3.3"), double(0.7f), QStringLiteral("http://h"),
                                             QString(), QStringLiteral("Hi")),
              QStringLiteral("👤 model: llama3.3  temperature: 0.699999988079071  host: http://h\n[Instruction]\n\n"
                             "[Prompt]\nHi"));
    EXPECT_EQ(LLMLogText::doubleText(0.7), QStringLiteral("0.7"));
    // Whole numbers keep one decimal, so 1.0 and 0 do not turn into "1" and "0".
    EXPECT_EQ(LLMLogText::doubleText(1.0), QStringLiteral("1.0"));
    EXPECT_EQ(LLMLogText::doubleText(0), QStringLiteral("0.0"));
}

TEST(RemoveThinking, Table) {
    // Tags match in either letter case, and every closed block goes, as "One Two" shows. A text
    // that is nothing but thinking comes back whole, since removal would leave an empty answer,
    // and a block without its end is left alone. The last row has no block, yet its ends are
    // trimmed and its four newlines shrink to two.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("<THINK>\nplan\nmore\n</THINK>\n\n\n\nAnswer  "), QStringLiteral("Answer")},
        {QStringLiteral("<think>only thinking</think>"), QStringLiteral("<think>only thinking</think>")},
        {QStringLiteral("<think>unterminated\nAnswer"), QStringLiteral("<think>unterminated\nAnswer")},
        {QStringLiteral("<think>a</think>One<think>b</think> Two"), QStringLiteral("One Two")},
        {QStringLiteral("<thinking>x</thinking>A"), QStringLiteral("A")},
        {QStringLiteral("[Thinking]x\ny[/thinking]B"), QStringLiteral("B")},
        {QStringLiteral("```thinking\nx\n```\nC"), QStringLiteral("C")},
        {QStringLiteral("<!-- thinking x -->D"), QStringLiteral("D")},
        {QStringLiteral("  no block\n\n\n\nhere \n"), QStringLiteral("no block\n\nhere")},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(LLMChatOllama::removeThinking(input), expected) << input.toStdString();
}

TEST(LLMAIHelper, Addresses) {
    // Scheme and host come out in lower case, the endpoint's path replaces the base path "/base",
    // and the query survives.
    EXPECT_EQ(
        LLMAIHelper::makeURL(QStringLiteral("HTTPS://Example.com/base?q=1"), QStringLiteral("/v1/models"))->toString(),
        QStringLiteral("https://example.com/v1/models?q=1"));
    // An address without a scheme gets https.
    EXPECT_EQ(LLMAIHelper::makeURL(QStringLiteral("api.example.com"), QStringLiteral("/v1/chat"))->toString(),
              QStringLiteral("https://api.example.com/v1/chat"));
    // No URL is returned when the host is missing or holds spaces.
    EXPECT_FALSE(LLMAIHelper::makeURL(QStringLiteral("http://"), QString()));
    EXPECT_FALSE(LLMAIHelper::makeURL(QStringLiteral("bad host name"), QString()));

    RLLMConnect connect;
    connect.connectKey = QStringLiteral("c");
    // One trailing slash is taken off, not all: two go in and one is left.
    connect.host = QStringLiteral("https://h.example//");
    connect.timeout = 30;
    const auto config = LLMAIHelper::configuration(connect);
    EXPECT_EQ(config.host, QStringLiteral("https://h.example/"));
    EXPECT_EQ(config.timeoutInterval, 30.0);
    EXPECT_EQ(config.token, QString());

    EXPECT_EQ(LLMAIHelper::firstModel(QStringLiteral("a;b"), QStringLiteral("d")), QStringLiteral("a"));
    EXPECT_EQ(LLMAIHelper::firstModel(QString(), QStringLiteral("d")), QStringLiteral("d"));
    // An empty first entry selects the fallback; the search does not go on to "b".
    EXPECT_EQ(LLMAIHelper::firstModel(QStringLiteral(";b"), QStringLiteral("d")), QStringLiteral("d"));
}

// The walk back over the loaded chats, against the channel's count and budget.
TEST(LLMChatContext, Walk) {
    // A chat's weight is its prompt and completion tokens together. The id goes into both texts,
    // so the message checks below can tell which chat a text came from.
    const auto chat = [](qint64 id, qint64 prompt, qint64 completion, RLLMChatState state = RLLMChatState::active) {
        RLLMChat c;
        c.id = id;
        c.promptTokens = prompt;
        c.completionTokens = completion;
        c.state = state;
        c.userContent = QStringLiteral("q%1").arg(id);
        c.aiContent = QStringLiteral("a%1").arg(id);
        return c;
    };
    const auto ids = [](const QList<RLLMChat>& chats) {
        QList<qint64> out;
        for (const auto& c : chats)
            out << c.id;
        return out;
    };
    RLLMChannel channel;
    channel.context = 2;
    channel.maxSendTokens = RLLMNodeMaxTokens::t1024;
    // The order of the list counts, not the ids. Chat 6 stands first and weighs only 2, so it
    // would show up if the walk skipped a chat that is too large and went on. Chats 1 and 4 weigh
    // 600 each.
    const QList<RLLMChat> rows{chat(6, 1, 1),     chat(1, 500, 100),
                               chat(2, 0, 0),     chat(3, 50, 50, RLLMChatState::deleted),
                               chat(4, 300, 300), chat(5, 10, 0)};
    struct Case {
        const char* what;
        qint64 context;
        RLLMNodeMaxTokens budget;
        qint64 message;
        QList<qint64> expected;
    };
    // In the third case chat 4 fits the 1024 budget, but chat 1 would bring the sum to at least
    // 1200, so the walk ends before chat 6. In the second case the deleted chat 3 and the
    // weightless chat 2 use up none of the two context places.
    const Case cases[] = {
        {"context 0 sends the current message only", 0, RLLMNodeMaxTokens::t1024, 5, {5}},
        {"weightless and deleted chats are skipped", 2, RLLMNodeMaxTokens::t8192, 5, {1, 4, 5}},
        {"the walk stops at the first chat that does not fit", 4, RLLMNodeMaxTokens::t1024, 5, {4, 5}},
        {"a message not loaded has no context", 2, RLLMNodeMaxTokens::t8192, 9, {}},
    };
    for (const Case& c : cases) {
        channel.context = c.context;
        channel.maxSendTokens = c.budget;
        EXPECT_EQ(ids(LLMChatContext::contextChats(rows, c.message, channel, channel, std::nullopt, true)), c.expected)
            << c.what;
    }
    // A current message larger than the budget sends nothing.
    channel.maxSendTokens = RLLMNodeMaxTokens::t1024;
    EXPECT_TRUE(LLMChatContext::contextChats({chat(1, 2000, 0)}, 1, channel, channel, std::nullopt, true).isEmpty());
    // With a lock, every loaded row from the mark on, whatever the budget.
    RLLMChannel locked = channel;
    locked.contextLockToChatId = 4;
    // The start is the mark 1 passed here, not the 4 in contextLockToChatId. Chats 2 and 3 are now
    // included, and the sum of 1310 passes the budget of 1024. Chat 6 stays out because it stands
    // before the marked row.
    EXPECT_EQ(ids(LLMChatContext::contextChats(rows, 5, channel, locked, qint64(1), true)),
              (QList<qint64>{1, 2, 3, 4, 5}));

    // Messages: own empty system prompt sends none; a user-deleted chat its answer only.
    channel.systemPrompt = QStringLiteral("channel prompt");
    RLLMChat current = chat(5, 10, 0);
    current.aiContent.reset();
    current.systemPrompt = QString();
    // A bot-deleted chat is the mirror case: its question is sent without the answer. The current
    // chat has no answer yet, so it adds its question alone.
    const QList<RLLMChat> context{chat(1, 1, 1, RLLMChatState::userDeleted), chat(2, 1, 1, RLLMChatState::botDeleted),
                                  current};
    auto messages = LLMChatContext::contextMessages(current, context, channel);
    QStringList texts;
    for (const Chat& m : messages)
        texts << roleName(m.role) + u':' + m.content.value_or(QString());
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("assistant:a1"), QStringLiteral("user:q2"), QStringLiteral("user:q5")}));
    // An unset prompt differs from an empty one: unset falls back to the channel's prompt, empty
    // suppresses it.
    current.systemPrompt.reset();
    messages = LLMChatContext::contextMessages(current, {current}, channel);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages.front().content, QStringLiteral("channel prompt"));
}
