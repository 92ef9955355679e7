// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/EventStreamReader.h"

#include <gtest/gtest.h>

namespace {

// What a reader reports for a reply given in pieces: each record, each failure
// as "!" and its domain and code, and the end as "end" or "end!" with the same.
struct Run {
    QStringList events;

    static Run of(const QList<QByteArray>& pieces, int status = 200,
                  const std::optional<DomainError>& transport = std::nullopt) {
        Run run;
        EventStreamReader reader({[&run](const QByteArray& payload) { run.events << QString::fromUtf8(payload); },
                                  [&run](const OpenAIFailure& f) { run.events << describe(f); }});
        reader.response(HTTPResponse{status, {}});
        for (const QByteArray& piece : pieces)
            reader.data(piece);
        const auto end = reader.finish(transport);
        run.events << (end ? QStringLiteral("end") + describe(*end) : QStringLiteral("end"));
        return run;
    }
    static QString describe(const DomainError& f) { return QStringLiteral("!%1/%2").arg(f.domain()).arg(f.code()); }
};

// Every way of cutting the bytes in two, and in single bytes, gives the same.
void expectEverySplit(const QByteArray& reply, const QStringList& expected) {
    for (qsizetype cut = 0; cut <= reply.size(); ++cut)
        EXPECT_EQ(Run::of({reply.left(cut), reply.mid(cut)}).events, expected) << "cut at " << cut;
    QList<QByteArray> bytes;
    for (char c : reply)
        bytes.append(QByteArray(1, c));
    EXPECT_EQ(Run::of(bytes).events, expected) << "byte by byte";
}

TEST(EventStream, RecordsSurviveEveryCutOfTheBytes) {
    // A three-byte character ("语"), "data:" inside the content, a record
    // without a blank after the colon, CRLF line ends and a final [DONE].
    const QByteArray reply = "data: {\"c\":\"\xE8\xAF\xAD data: x\"}\n\n"
                             "data:{\"c\":2}\r\n\r\n"
                             "data: [DONE]\n\n";
    expectEverySplit(reply, {QString::fromUtf8("{\"c\":\"\xE8\xAF\xAD data: x\"}"), "{\"c\":2}", "end"});
}

TEST(EventStream, SkipsCommentsFieldsAndDoneWhereverTheyStand) {
    const QByteArray reply = ": keep-alive\n"
                             "event: message\n"
                             "id: 7\n"
                             "retry: 100\n"
                             "data: [DONE]\n"
                             "data: {\"a\":1}\n\n"
                             "data: \n"
                             "data: {\"a\":2}\n";
    EXPECT_EQ(Run::of({reply}).events, QStringList({"{\"a\":1}", "{\"a\":2}", "end"}));
    expectEverySplit(reply, {"{\"a\":1}", "{\"a\":2}", "end"});
}

TEST(EventStream, ALastLineWithoutItsEndIsReadWhenTheReplyEnds) {
    EXPECT_EQ(Run::of({"data: {\"a\":1}"}).events, QStringList({"{\"a\":1}", "end"}));
    // A transfer that failed drops it; the end carries the transport's error.
    const DomainError cut(OpenAIErrors::kTransportDomain, 2, QStringLiteral("closed"));
    EXPECT_EQ(Run::of({"data: {\"a\":1}\n", "data: {\"a\""}, 200, cut).events,
              QStringList({"{\"a\":1}", "end!OpenAI.Transport/2"}));
}

TEST(EventStream, LinesThatAreNotUTF8AreReportedAndDropped) {
    EXPECT_EQ(Run::of({"data: {\"a\":\"\xFF\xFE\"}\n", "data: {\"a\":1}\n"}).events,
              QStringList({"!OpenAI.StreamingError/0", "{\"a\":1}", "end"}));
}

TEST(EventStream, ARepliesThatIsNoEventStreamIsReadWhole) {
    const QByteArray errorObject = "{\"error\": {\n  \"message\": \"Invalid key\",\n  \"type\": \"auth\"\n}}\n";
    struct Case {
        const char* name;
        int status;
        QList<QByteArray> pieces;
        QStringList expected;
    };
    const Case cases[] = {
        {"error object, 401", 401, {errorObject.left(10), errorObject.mid(10)}, {"!OpenAI.APIErrorResponse/0", "end"}},
        {"error object, 200", 200, {errorObject}, {"!OpenAI.APIErrorResponse/0", "end"}},
        {"html, 502", 502, {"<html><body>Bad gateway</body></html>"}, {"end!OpenAI.Request/4"}},
        {"html, 200", 200, {"<html>\n<body>proxy</body>\n</html>\n"}, {"end!OpenAI.Request/5"}},
        {"empty, 500", 500, {}, {"end!OpenAI.Request/4"}},
        {"empty, 200", 200, {}, {"end"}},
        // "data:" in a non-2xx body is no record: it is read whole.
        {"records, 500", 500, {"data: {\"a\":1}\n\n"}, {"end!OpenAI.Request/4"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run::of(c.pieces, c.status).events, c.expected) << c.name;
}

} // namespace
