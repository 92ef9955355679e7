// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/DomainError.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <variant>

class QNetworkAccessManager;

// A client of an Ollama server's REST interface, over the application's
// network manager: the non-streaming chat call only. Its failures are
// DomainErrors of the domain kDomain, described as "Request error: ...",
// "Response error (Status N): ...", "Decoding error (Status N): ..." or
// "Unexpected error: ...". It sends no credential.
class OllamaClient {
public:
    static inline const QString kDomain = QStringLiteral("Ollama.Error");
    // unreachableError: a request error where no server listens at the
    // address (refused, unknown name), described as a request error.
    enum Code { requestError = 1, responseError = 2, decodingError = 3, unexpectedError = 4, unreachableError = 5 };

    struct Message {
        QString role; // "system" or "user"
        QString content;
    };
    struct Reply {
        QString content;
        QString model; // as the server names it
    };
    using Outcome = std::variant<Reply, DomainError>;

    OllamaClient(QNetworkAccessManager& network, QUrl baseURL, QString userAgent);

    const QUrl& baseURL() const { return m_baseURL; }
    const QString& userAgent() const { return m_userAgent; }

    // A model name as the server takes it ("name", "name:tag", "namespace/name:tag"); none when refused.
    static std::optional<QString> modelIdentifier(const QString& name);

    // POST "/api/chat" with "stream": false and "keep_alive"; the outcome
    // arrives on the network manager's thread, never inside the call, and
    // not at all once the context is gone. What it returns ends the request,
    // its connection closed, and done is then never called.
    std::function<void()> chat(const QString& model, const QList<Message>& messages,
                               const nlohmann::ordered_json& options, const QString& keepAlive, QObject* context,
                               std::function<void(const Outcome&)> done) const;

    // How a reply becomes the outcome: any status outside 200-299 is a
    // response error with the server's "error" text (or the body); a 2xx
    // body must be one JSON object with a message's content.
    static Outcome readReply(int status, const QByteArray& body);

private:
    QNetworkAccessManager& m_network;
    QUrl m_baseURL;
    QString m_userAgent;
};
