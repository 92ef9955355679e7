// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/OllamaClient.h"

#include "llm/core/LLMPort.h"
#include "texts/NetworkWords.h"

#include "texts/Texts.h"
#include "velkkit/NetworkAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>

namespace {

DomainError failure(OllamaClient::Code code, const QString& text) {
    return DomainError(OllamaClient::kDomain, code, text);
}

QString bodyText(const QByteArray& body) {
    return QString::fromUtf8(body).trimmed();
}

} // namespace

OllamaClient::OllamaClient(QNetworkAccessManager& network, QUrl baseURL, QString userAgent)
    : m_network(network), m_baseURL(std::move(baseURL)), m_userAgent(std::move(userAgent)) {}

// Accepts an optional owner and slash, a name, and an optional colon and tag, each part beginning
// with a letter or digit. "llama3:8b" and "library/llama3:8b" come back unchanged; "a/b/c", ":8b"
// and an empty name give none.
std::optional<QString> OllamaClient::modelIdentifier(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^(?:[A-Za-z0-9][A-Za-z0-9._-]*/)?[A-Za-z0-9][A-Za-z0-9._-]*(?::[A-Za-z0-9][A-Za-z0-9._-]*)?$"));
    if (name.isEmpty() || !pattern.match(name).hasMatch())
        return std::nullopt;
    return name;
}

// Turns a status and body into a Reply or an error, checking from the outside in: status, JSON,
// message, content. It uses no member of the client, so it can run on another thread. A missing
// status arrives as 0 and is reported as a response error.
OllamaClient::Outcome OllamaClient::readReply(int status, const QByteArray& body) {
    if (status < 200 || status > 299) {
        // The service's own words ({"error": "..."} or {"error": {"message": "..."}}), else its body.
        QString detail = NetworkAccess::serviceMessage(body);
        if (detail.isEmpty())
            detail = bodyText(body);
        return failure(responseError, Texts::textResponseErrorStatus12().arg(status).arg(detail));
    }
    // The last argument turns exceptions off: a malformed body, or one with text after its first
    // JSON value, gives a discarded value, tested below, instead of a throw.
    const nlohmann::json object = nlohmann::json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    const auto decoding = [status](const QString& detail) {
        return failure(decodingError, Texts::textDecodingErrorStatus12().arg(status).arg(detail));
    };
    if (object.is_discarded())
        return decoding(Texts::textTheReplyIsNotOneJSONObject());
    if (!object.is_object())
        return decoding(Texts::textTheReplyIsNotAJSONObject());
    const auto message = object.find("message");
    if (message == object.end() || !message->is_object()) {
        // An error sent with a 2xx status: the service's own words and the status.
        if (const QString said = NetworkAccess::serviceMessage(body); !said.isEmpty())
            return failure(responseError, Texts::textResponseErrorStatus12().arg(status).arg(said));
        return decoding(Texts::textTheReplyHasNoMessage());
    }
    const auto content = message->find("content");
    // An empty string still counts as content and makes a Reply; only a missing or non-string
    // value is refused.
    if (content == message->end() || !content->is_string())
        return decoding(Texts::textTheReplySMessageHasNoContent());
    Reply reply;
    reply.content = QString::fromStdString(content->get<std::string>());
    // The model's name is optional: without it the reply stands and its model field keeps its
    // default.
    if (const auto model = object.find("model"); model != object.end() && model->is_string())
        reply.model = QString::fromStdString(model->get<std::string>());
    return reply;
}

// Posts one non-streamed request and hands the outcome to done, later and only while context
// lives; if context is destroyed first, done is not called from here. An unusable address also
// ends in done, with a request error, and the function returned then does nothing.
std::function<void()> OllamaClient::chat(const QString& model, const QList<Message>& messages,
                                         const nlohmann::ordered_json& options, const QString& keepAlive,
                                         QObject* context, std::function<void(const Outcome&)> done) const {
    QPointer<QObject> guard(context);
    QUrl url = m_baseURL;
    QString path = url.path();
    // Drops one trailing slash so the joined path has no double one: "/ollama/" becomes
    // "/ollama/api/chat", and "/" becomes "/api/chat".
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/api/chat"));
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        // Posted rather than called directly, so the caller has its return value before done runs.
        // A user name or password in the address is left out of the message.
        LLMMain::post(context, [guard, done, url] {
            if (guard)
                done(failure(requestError, Texts::textRequestErrorNoServerAddressIn1().arg(
                                               url.toDisplayString(QUrl::RemoveUserInfo))));
        });
        return [] {};
    }

    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["model"] = model.toStdString();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Message& message : messages)
        list.push_back({{"role", message.role.toStdString()}, {"content", message.content.toStdString()}});
    body["messages"] = std::move(list);
    // Without streaming the answer comes as one JSON object, which is what readReply parses; a
    // stream of several objects would fail there.
    body["stream"] = false;
    // Options that are not an object, such as null, are replaced by an empty object.
    body["options"] = options.is_object() ? options : nlohmann::ordered_json::object();
    body["keep_alive"] = keepAlive.toStdString();

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    // Under the one request policy: redirects within the origin, the size
    // limit, and one more try after the wait a 429 or 503 asks for.
    return NetworkAccess::send(
        m_network, request, "POST", QByteArray::fromStdString(body.dump()), [guard, done](QNetworkReply* reply) {
            if (!guard)
                return;
            const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            // Cut, too large, sent elsewhere: no answer, said as what it was.
            if (NetworkAccess::cameIncomplete(reply)) {
                // Tells a server that could not be reached from any other failed request, so
                // callers can act on the code without reading the text.
                done(failure(NetworkAccess::unreachable(int(reply->error())) ? unreachableError : requestError,
                             Texts::textRequestError1().arg(NetworkWords::failure(reply))));
                return;
            }
            const QByteArray bytes = NetworkAccess::utf8Body(
                reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
            // Read off the window's thread: a long answer never holds it.
            NetworkAccess::readAway<Outcome>(
                guard.data(), [status = statusAttribute.toInt(), bytes] { return readReply(status, bytes); },
                [done](Outcome outcome) { done(outcome); });
        });
}
