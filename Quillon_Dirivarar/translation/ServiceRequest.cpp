// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/ServiceRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace ServiceRequest {

CancelRequest send(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray& verb,
                   const QByteArray& body, int timeoutMs, Handler handler) {
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply* pending = verb == "GET" ? network.get(request) : network.sendCustomRequest(request, verb, body);
    const QPointer<QNetworkReply> guard(pending);
    auto done = std::make_shared<Handler>(std::move(handler));
    QObject::connect(pending, &QNetworkReply::finished, pending, [pending, done] {
        pending->deleteLater();
        if (!*done)
            return;
        const Handler deliver = std::move(*done);
        *done = nullptr;
        Reply reply;
        reply.status = pending->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply.body = pending->readAll();
        if (reply.status == 0)
            reply.transportError =
                pending->error() == QNetworkReply::NoError ? QStringLiteral("no reply") : pending->errorString();
        else if (pending->error() == QNetworkReply::OperationCanceledError ||
                 pending->error() == QNetworkReply::RemoteHostClosedError)
            reply.transportError = pending->errorString(); // the reply was cut short
        deliver(reply);
    });
    return [guard, done] {
        *done = nullptr;
        if (guard)
            guard->abort();
    };
}

void addQueryItem(QUrlQuery& query, const QString& name, const QString& value) {
    // Encoded values are taken as they are: "%2B" stays an encoded plus.
    query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(name)),
                       QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

QByteArray formBody(const QList<QPair<QString, QString>>& fields) {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

std::optional<QUrl> webAddress(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

TranslateFailure configurationFailure(const QString& message) {
    return TranslateFailure{message, true};
}

TranslateFailure failure(const QString& message) {
    return TranslateFailure{message, false};
}

QString replyProblem(const Reply& reply) {
    if (!reply.transportError.isEmpty())
        return reply.transportError;
    return QStringLiteral("HTTP %1").arg(reply.status);
}

} // namespace ServiceRequest
