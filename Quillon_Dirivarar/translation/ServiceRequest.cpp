// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/ServiceRequest.h"

#include "texts/NetworkWords.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/TextHead.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

namespace ServiceRequest {
namespace {

// One call: its request, kept for the one retry a wait asks for, and the
// handler, emptied once it was called or the call was ended.
struct Call {
    QNetworkAccessManager* network = nullptr;
    QNetworkRequest request;
    QByteArray verb;
    QByteArray body;
    Handler handler;
    QPointer<QNetworkReply> pending;
    QPointer<QTimer> wait;
    bool retried = false;
};

Reply replyOf(QNetworkReply* pending) {
    Reply reply;
    reply.status = pending->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply.body =
        NetworkAccess::utf8Body(pending->readAll(), pending->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    const QNetworkReply::NetworkError error = pending->error();
    if (reply.status == 0)
        reply.transportError =
            error == QNetworkReply::NoError ? QStringLiteral("no reply") : NetworkWords::failure(pending);
    else if (NetworkAccess::tooLarge(pending) || NetworkAccess::refusedRedirect(pending) ||
             error == QNetworkReply::OperationCanceledError || error == QNetworkReply::RemoteHostClosedError ||
             error == QNetworkReply::ProtocolFailure || error == QNetworkReply::TimeoutError)
        reply.transportError = NetworkWords::failure(pending); // the reply was cut short
    if (!reply.transportError.isEmpty())
        reply.body.clear();
    return reply;
}

void start(const std::shared_ptr<Call>& call) {
    QNetworkReply* pending = call->verb == "GET"
                                 ? call->network->get(call->request)
                                 : call->network->sendCustomRequest(call->request, call->verb, call->body);
    NetworkAccess::limitReply(pending);
    call->pending = pending;
    QObject::connect(pending, &QNetworkReply::finished, pending, [pending, call] {
        pending->deleteLater();
        if (!call->handler)
            return;
        const int status = pending->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if ((status == 429 || status == 503) && !call->retried) {
            const auto seconds = NetworkAccess::retryAfterSeconds(pending->rawHeader("Retry-After"));
            if (seconds && *seconds <= kLongestRetryWaitSeconds) {
                // Asked to wait: once, then the answer is what it is.
                call->retried = true;
                auto* timer = new QTimer(call->network);
                timer->setSingleShot(true);
                timer->setTimerType(Qt::PreciseTimer);
                call->wait = timer;
                QObject::connect(timer, &QTimer::timeout, timer, [timer, call] {
                    timer->deleteLater();
                    if (call->handler)
                        start(call);
                });
                timer->start(*seconds * 1000);
                return;
            }
        }
        const Handler deliver = std::move(call->handler);
        call->handler = nullptr;
        deliver(replyOf(pending));
    });
}

} // namespace

CancelRequest send(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray& verb,
                   const QByteArray& body, int timeoutMs, Handler handler) {
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    auto call = std::make_shared<Call>();
    call->network = &network;
    call->request = request;
    call->verb = verb;
    call->body = body;
    call->handler = std::move(handler);
    start(call);
    return [call] {
        call->handler = nullptr;
        if (call->wait)
            call->wait->deleteLater();
        if (call->pending)
            call->pending->abort();
    };
}

CancelRequest send(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray& verb,
                   const QByteArray& body, int timeoutMs, Parser parse, TranslateReply reply) {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    CancelRequest cancel = send(network, std::move(request), verb, body, timeoutMs,
                                [parse = std::move(parse), reply = std::move(reply), ended](const Reply& answer) {
                                    // Read off the main thread, so a large or slow reply never holds the window.
                                    QThreadPool::globalInstance()->start([parse, reply, ended, answer] {
                                        TranslateOutcome outcome = parse(answer);
                                        QMetaObject::invokeMethod(
                                            QCoreApplication::instance(),
                                            [reply, ended, outcome = std::move(outcome)] {
                                                if (!ended->load())
                                                    reply(outcome);
                                            },
                                            Qt::QueuedConnection);
                                    });
                                });
    return [cancel = std::move(cancel), ended] {
        ended->store(true);
        cancel();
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
    const QString said = serviceMessage(reply.body);
    return said.isEmpty() ? QStringLiteral("HTTP %1").arg(reply.status)
                          : QStringLiteral("HTTP %1: %2").arg(reply.status).arg(said);
}

QString serviceMessage(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return {};
    const QJsonObject object = document.object();
    const auto words = [](const QJsonValue& value) -> QString {
        if (value.isString())
            return value.toString().trimmed();
        if (value.isObject())
            for (const char* name : {"message", "msg", "detail"})
                if (const QJsonValue inner = value.toObject().value(QLatin1String(name)); inner.isString())
                    return inner.toString().trimmed();
        return {};
    };
    for (const char* name : {"error", "message", "msg", "detail"})
        if (const QString said = words(object.value(QLatin1String(name))); !said.isEmpty())
            return TextHead::head(said.simplified(), 300);
    return {};
}

} // namespace ServiceRequest
