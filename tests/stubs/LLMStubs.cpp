// SPDX-License-Identifier: GPL-3.0-or-later
#include "LLMStubs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace LLMStubs {

namespace {

// Builds canned chat replies for two protocols, choosing each from the request alone, so no state
// passes between requests. A handler first checks the request's form and takes the last user text
// from its messages; then the model name selects a failure, an odd reply or the normal echo. The
// normal echo goes out whole or in pieces, depending on the body's "stream" value. Errors share
// one builder per protocol, and an empty code here becomes JSON null rather than an empty string.
LoopbackHttpServer::Reply openAIError(int status, const QString& message, const QString& code) {
    const QJsonObject error{{QStringLiteral("message"), message},
                            {QStringLiteral("type"), QStringLiteral("invalid_request_error")},
                            {QStringLiteral("param"), QJsonValue::Null},
                            {QStringLiteral("code"), code.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(code)}};
    return LoopbackHttpServer::json(QJsonDocument(QJsonObject{{QStringLiteral("error"), error}}).toJson(), status);
}

LoopbackHttpServer::Reply ollamaError(int status, const QString& message) {
    return LoopbackHttpServer::json(QJsonDocument(QJsonObject{{QStringLiteral("error"), message}}).toJson(), status);
}

// The messages' texts when every one has a known role and a text; none otherwise.
std::optional<QString> lastUserText(const QJsonValue& messages, const QStringList& roles) {
    // An empty list is refused like a value that is no list, so past this point there is at least
    // one message.
    if (!messages.isArray() || messages.toArray().isEmpty())
        return std::nullopt;
    // Stays empty when no message has the user role. That still counts as success, and the echo
    // then has nothing after its prefix.
    QString last;
    for (const QJsonValue& item : messages.toArray()) {
        const QJsonObject message = item.toObject();
        // An item that is no object turns into an empty one, whose missing role reads as an empty
        // string and fails here. One bad message rejects the whole list, even after a good user
        // text was found.
        if (!roles.contains(message.value(QStringLiteral("role")).toString()) ||
            !message.value(QStringLiteral("content")).isString())
            return std::nullopt;
        // Later user messages overwrite earlier ones: user "a", assistant "b", user "c" gives "c".
        if (message.value(QStringLiteral("role")).toString() == QLatin1String("user"))
            last = message.value(QStringLiteral("content")).toString();
    }
    return last;
}

} // namespace

// The returned handler keeps its own copy of the key, since it runs after this call has ended. The
// order of its checks decides which error wins: a request with both a malformed body and a wrong
// key gets 400, not 401.
LoopbackHttpServer::Handler openAIChat(const QString& expectedKey) {
    return [expectedKey](const LoopbackHttpServer::Request& request) {
        if (request.method != "POST")
            return openAIError(405, QStringLiteral("Only POST is served here."), {});
        // A prefix test, so a charset parameter after the type is accepted.
        if (!request.header("Content-Type").startsWith("application/json"))
            return openAIError(400, QStringLiteral("The body must be JSON."), {});
        // Bytes that don't parse give a null document and an empty object, so they end in the same
        // 400 as a missing model.
        const QJsonDocument document = QJsonDocument::fromJson(request.body);
        const QJsonObject body = document.object();
        if (!document.isObject() || !body.value(QStringLiteral("model")).isString())
            return openAIError(400, QStringLiteral("you must provide a model parameter"), {});
        const auto last = lastUserText(body.value(QStringLiteral("messages")),
                                       {QStringLiteral("system"), QStringLiteral("user"), QStringLiteral("assistant")});
        if (!last)
            return openAIError(400, QStringLiteral("'messages' must be a list of role and content"), {});
        const QString model = body.value(QStringLiteral("model")).toString();
        // An empty expected key turns the key check off, while "fail-401" is refused whatever key
        // came. The header must match in full, including "Bearer " and its one space.
        if (model == QLatin1String("fail-401") ||
            (!expectedKey.isEmpty() && request.header("Authorization") != "Bearer " + expectedKey.toUtf8()))
            return openAIError(401, QStringLiteral("Incorrect API key provided."), QStringLiteral("invalid_api_key"));
        if (model == QLatin1String("fail-503"))
            return openAIError(503, QStringLiteral("The server is overloaded."), {});
        if (model == QLatin1String("fail-429"))
            return openAIError(429, QStringLiteral("slow down"), {});
        // The error object comes with a success status, so a client that looks only at the status
        // misses it.
        if (model == QLatin1String("error-200"))
            return openAIError(200, QStringLiteral("Your credit is used up."), QStringLiteral("insufficient_quota"));
        if (model == QLatin1String("bare-error-200"))
            return LoopbackHttpServer::json(R"({"error": "The model is asleep."})");
        if (model == QLatin1String("silent")) {
            LoopbackHttpServer::Reply reply;
            reply.silent = true;
            return reply;
        }
        if (model == QLatin1String("no-choices"))
            return LoopbackHttpServer::json(
                QJsonDocument(QJsonObject{{QStringLiteral("id"), QStringLiteral("chatcmpl-0")},
                                          {QStringLiteral("object"), QStringLiteral("chat.completion")},
                                          {QStringLiteral("created"), 1},
                                          {QStringLiteral("model"), model},
                                          {QStringLiteral("choices"), QJsonArray()}})
                    .toJson(QJsonDocument::Compact));
        // Returned before "stream" is looked at, so this model gets a whole chat result even when
        // the request asked for events.
        if (model == QLatin1String("blank"))
            return openAIAnswer(QStringLiteral(" \n "), model);
        // The 3,000 letters hold no space, so when streamed they make a single content event. The
        // huge answer keeps the echo in front of its filler, separated by a space.
        const QString answer = model == QLatin1String("absurd") ? QString(3000, u'y')
                               : model == QLatin1String("huge")
                                   ? QStringLiteral("Echo: ") + *last + u' ' + QString(2'000'000, u'z')
                                   : QStringLiteral("Echo: ") + *last;
        // A missing or non-boolean "stream" reads as false and leads to the whole result below.
        if (body.value(QStringLiteral("stream")).toBool()) {
            LoopbackHttpServer::Reply reply;
            reply.headers = {{"Content-Type", "text/event-stream"}, {"Cache-Control", "no-cache"}};
            // Each piece gets its space back, so the joined pieces equal the answer plus one
            // trailing space: "Echo: Hi" is sent as "Echo: " and "Hi ". Double spaces survive,
            // because empty pieces are kept.
            for (const QString& piece : answer.split(QLatin1Char(' '))) {
                const QJsonObject delta{{QStringLiteral("content"), piece + QLatin1Char(' ')}};
                const QJsonObject choice{{QStringLiteral("index"), 0},
                                         {QStringLiteral("delta"), delta},
                                         {QStringLiteral("finish_reason"), QJsonValue::Null}};
                const QJsonObject chunk{{QStringLiteral("id"), QStringLiteral("chatcmpl-stub")},
                                        {QStringLiteral("object"), QStringLiteral("chat.completion.chunk")},
                                        {QStringLiteral("created"), 1},
                                        {QStringLiteral("model"), model},
                                        {QStringLiteral("choices"), QJsonArray{choice}}};
                // The compact form puts the JSON on one line, as a data field needs, and the blank
                // line ends the event. A line break inside the text is escaped by the JSON writer.
                reply.pieces.append("data: " + QJsonDocument(chunk).toJson(QJsonDocument::Compact) + "\n\n");
            }
            // The only end marker: every chunk before it has a null finish_reason.
            reply.pieces.append("data: [DONE]\n\n");
            return reply;
        }
        // The padding means a client must trim the content to get exactly the echo.
        return openAIAnswer(QStringLiteral("  ") + answer + QStringLiteral("\n\n"), model);
    };
}

// The error code is always null here. The Retry-After bytes are passed on unchanged, so the caller
// chooses their form.
LoopbackHttpServer::Reply openAIRefusal(int status, const QString& message, const QByteArray& retryAfter) {
    LoopbackHttpServer::Reply reply = openAIError(status, message, {});
    if (!retryAfter.isEmpty())
        reply.headers.append(LoopbackHttpServer::Header("Retry-After", retryAfter));
    return reply;
}

LoopbackHttpServer::Reply openAIAnswer(const QString& content, const QString& model) {
    const QJsonObject message{{QStringLiteral("role"), QStringLiteral("assistant")},
                              {QStringLiteral("content"), content}};
    const QJsonObject choice{{QStringLiteral("index"), 0},
                             {QStringLiteral("message"), message},
                             {QStringLiteral("finish_reason"), QStringLiteral("stop")}};
    // The total is not the sum of the parts: a client that adds them gets 41, one that reads the
    // total gets 99.
    const QJsonObject usage{{QStringLiteral("prompt_tokens"), 11},
                            {QStringLiteral("completion_tokens"), 30},
                            {QStringLiteral("total_tokens"), 99}};
    const QJsonObject result{{QStringLiteral("id"), QStringLiteral("chatcmpl-stub")},
                             {QStringLiteral("object"), QStringLiteral("chat.completion")},
                             {QStringLiteral("created"), 1},
                             {QStringLiteral("model"), model},
                             {QStringLiteral("choices"), QJsonArray{choice}},
                             {QStringLiteral("usage"), usage}};
    return LoopbackHttpServer::json(QJsonDocument(result).toJson(QJsonDocument::Compact));
}

// Takes no key and does not look at the Content-Type, unlike the other handler.
LoopbackHttpServer::Handler ollamaChat() {
    return [](const LoopbackHttpServer::Request& request) {
        if (request.method != "POST")
            return ollamaError(405, QStringLiteral("method not allowed"));
        const QJsonDocument document = QJsonDocument::fromJson(request.body);
        const QJsonObject body = document.object();
        if (!document.isObject() || !body.value(QStringLiteral("model")).isString())
            return ollamaError(400, QStringLiteral("model is required"));
        // Assistant messages are not among the roles accepted here, so a conversation that
        // includes an earlier answer gets a 400.
        const auto last =
            lastUserText(body.value(QStringLiteral("messages")), {QStringLiteral("system"), QStringLiteral("user")});
        if (!last)
            return ollamaError(400, QStringLiteral("messages must be a list of role and content"));
        // An empty object passes, but leaving the field out does not.
        if (!body.value(QStringLiteral("options")).isObject())
            return ollamaError(400, QStringLiteral("options must be an object"));
        // Only the JSON type is checked: a number is refused, and any string passes.
        if (!body.value(QStringLiteral("keep_alive")).isString())
            return ollamaError(400, QStringLiteral("keep_alive must be a duration"));
        const QString model = body.value(QStringLiteral("model")).toString();
        if (model == QLatin1String("missing"))
            return ollamaError(404, QStringLiteral("model \"missing\" not found, try pulling it first"));
        if (model == QLatin1String("html")) {
            LoopbackHttpServer::Reply page;
            page.headers = {{"Content-Type", "text/html"}};
            page.body = "<html><body><h1>Welcome</h1></body></html>";
            return page;
        }
        if (model == QLatin1String("error-200"))
            return LoopbackHttpServer::json(R"({"error": "model 'error-200' is not loaded"})");
        if (model == QLatin1String("nomessage"))
            return LoopbackHttpServer::json(R"({"model":"nomessage","done":true})");
        QString answer = QStringLiteral("Ollama says: ") + *last;
        // Replaces the echo altogether. The upper-case tags, the blank lines after the block and
        // the trailing spaces all reach the client as they stand.
        if (model == QLatin1String("think"))
            answer = QStringLiteral("<THINK>\nThe user wants a greeting.\nKeep it short.\n</THINK>\n\n\n\nAnswer  ");
        const QJsonValue stream = body.value(QStringLiteral("stream"));
        // One object needs an explicit JSON false. A missing "stream", true, or the string "false"
        // all give lines, and "ndjson" gives them even for false.
        const bool oneObject = stream.isBool() && !stream.toBool() && model != QLatin1String("ndjson");
        // Captures by reference, which holds because it is used only within this request. The
        // done_reason field appears only on an object marked done.
        const auto object = [&](const QString& content, bool done) {
            QJsonObject o{{QStringLiteral("model"), model},
                          {QStringLiteral("created_at"), QStringLiteral("2026-01-01T00:00:00Z")},
                          {QStringLiteral("message"), QJsonObject{{QStringLiteral("role"), QStringLiteral("assistant")},
                                                                  {QStringLiteral("content"), content}}},
                          {QStringLiteral("done"), done}};
            if (done)
                o.insert(QStringLiteral("done_reason"), QStringLiteral("stop"));
            return QJsonDocument(o).toJson(QJsonDocument::Compact);
        };
        if (oneObject)
            return LoopbackHttpServer::json(object(answer, true));
        LoopbackHttpServer::Reply lines;
        lines.headers = {{"Content-Type", "application/x-ndjson"}};
        // "Ollama says: Hi" becomes three lines holding "Ollama ", "says: " and "Hi ", followed by
        // the closing line with empty content. Compact JSON keeps each object on its own line,
        // even when the text has line breaks.
        for (const QString& piece : answer.split(QLatin1Char(' ')))
            lines.body += object(piece + QLatin1Char(' '), false) + '\n';
        lines.body += object(QString(), true) + '\n';
        return lines;
    };
}

// The key guards only the two OpenAI-style paths, which behave alike.
void install(LoopbackHttpServer& server, const QString& expectedKey) {
    server.setRoute(QStringLiteral("/v1/chat/completions"), openAIChat(expectedKey));
    server.setRoute(QStringLiteral("/chat/completions"), openAIChat(expectedKey));
    server.setRoute(QStringLiteral("/api/chat"), ollamaChat());
}

} // namespace LLMStubs
