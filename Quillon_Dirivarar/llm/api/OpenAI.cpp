// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/OpenAI.h"

#include <QUrl>

#include <cstdio>

OpenAI::Configuration::Configuration(QString token, std::optional<QString> organizationIdentifier, QString host,
                                     double timeoutInterval, bool no_v1)
    : token(std::move(token)), organizationIdentifier(std::move(organizationIdentifier)), host(std::move(host)),
      timeoutInterval(timeoutInterval), no_v1(no_v1) {
    if (this->host.endsWith(QLatin1Char('/')))
        this->host.chop(1);
}

OpenAI::OpenAI(Configuration configuration, std::shared_ptr<URLSessionProtocol> session)
    : m_session(std::move(session)),
      m_streamingSessions(std::make_shared<ArrayWithThreadSafety<std::shared_ptr<void>>>()),
      m_configuration(std::move(configuration)) {}

OpenAI::OpenAI(Configuration configuration, QNetworkAccessManager& network)
    : OpenAI(std::move(configuration), std::make_shared<NetworkSession>(network)) {}

OpenAI::OpenAI(const QString& apiToken, bool no_v1, QNetworkAccessManager& network)
    : OpenAI(Configuration(apiToken, std::nullopt, kDefaultHost, 60, no_v1), network) {}

QUrl OpenAI::makeURL(const QString& path) const {
    const QString& host = m_configuration.host;
    if (!host.toLower().startsWith(QLatin1String("http"))) {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        url.setHost(host);
        url.setPath(path);
        return url;
    }
    QUrl url(host, QUrl::StrictMode);
    if (!url.isValid())
        return QUrl(host + path);
    if (host.contains(RequestHeaders::kAzureDomain) || m_configuration.no_v1) {
        QString apiPath = path;
        apiPath.remove(QStringLiteral("/v1"));
        url.setPath(url.path() + apiPath);
    } else {
        url.setPath(path);
    }
    return url;
}

void OpenAI::chats(const ChatQuery& query, OpenAICompletion<ChatResult> completion) {
    performRequest(JSONRequest<ChatResult>(query, makeURL(QStringLiteral("/v1/chat/completions")), "POST"),
                   std::move(completion));
}

void OpenAI::chatsStream(const ChatQuery& query, OpenAICompletion<ChatStreamResult> onResult,
                         OpenAIStreamCompletion completion) {
    ChatQuery streamed = query;
    streamed.setStream(true);
    performStreamingRequest<ChatStreamResult>(
        JSONRequest<ChatStreamResult>(streamed, makeURL(QStringLiteral("/v1/chat/completions")), "POST"),
        std::move(onResult), std::move(completion));
}

void OpenAI::printUndecodable(const QByteArray& data) {
    if (!data.isValidUtf8())
        return;
    // The quoted, escaped form of a debug print.
    QByteArray line = "\"\xE6\x97\xA0\xE6\xB3\x95\xE8\xA7\xA3\xE6\x9E\x90\xE7\x9A\x84\xE6\x95\xB0\xE6\x8D\xAE: ";
    for (const char c : data) {
        switch (c) {
        case '"':
            line += "\\\"";
            break;
        case '\\':
            line += "\\\\";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        case '\t':
            line += "\\t";
            break;
        default:
            line += c;
        }
    }
    line += "\"\n";
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fflush(stdout);
}
