// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/URLSession.h"

#include "llm/api/APIError.h"
#include "texts/NetworkWords.h"
#include "texts/Texts.h"
#include "velkkit/NetworkAccess.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <cmath>
#include <limits>

QByteArray HTTPRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool HTTPRequest::hasHeader(const QByteArray& name) const {
    for (const auto& header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void HTTPRequest::setHeader(const QByteArray& name, const QByteArray& value) {
    for (auto& header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    headers.append({name, value});
}

namespace {

QNetworkRequest networkRequest(const HTTPRequest& request) {
    QNetworkRequest out(request.url);
    for (const auto& [name, value] : request.headers)
        out.setRawHeader(name, value);
    const double ms = request.timeoutInterval * 1000.0;
    if (std::isfinite(ms) && ms > 0)
        out.setTransferTimeout(int(std::min<double>(std::ceil(ms), std::numeric_limits<int>::max())));
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return out;
}

// Qt marks an HTTP status of 400 and above as an error of the reply; for this
// client those are replies like any other, judged by their body.
bool isStatusError(QNetworkReply::NetworkError error) {
    const int code = int(error);
    return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

std::optional<HTTPResponse> responseOf(QNetworkReply* reply) {
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return std::nullopt;
    HTTPResponse response;
    response.statusCode = status.toInt();
    for (const auto& pair : reply->rawHeaderPairs())
        response.headers.append({pair.first, pair.second});
    return response;
}

// The transport's failure, or none when the reply arrived whole (any status).
std::optional<DomainError> transportError(QNetworkReply* reply, double timeoutInterval) {
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError)
        return std::nullopt;
    // Ended for its size, or sent on to an address nobody typed: said with
    // what it was, before the status counts.
    if (NetworkAccess::tooLarge(reply) || NetworkAccess::refusedRedirect(reply))
        return OpenAIErrors::transport(int(error), NetworkWords::failure(reply));
    if (isStatusError(error) && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return std::nullopt;
    // The client never cancels a request itself: a cancelled transfer is the time-out.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        return OpenAIErrors::transport(QNetworkReply::TimeoutError,
                                       Texts::textTheRequestGotNoDataFor1SecondsAndWasEnded().arg(timeoutInterval));
    return OpenAIErrors::transport(int(error), NetworkWords::failure(reply));
}

QNetworkReply* send(QNetworkAccessManager& manager, const HTTPRequest& request) {
    const QNetworkRequest out = networkRequest(request);
    QNetworkReply* reply = request.body ? manager.sendCustomRequest(out, request.method, *request.body)
                                        : manager.sendCustomRequest(out, request.method);
    NetworkAccess::limitReply(reply);
    return reply;
}

// Runs the work on the manager's thread: now when the caller is on it.
void onManagerThread(QNetworkAccessManager& manager, std::function<void()> work) {
    if (QThread::currentThread() == manager.thread())
        work();
    else
        QMetaObject::invokeMethod(&manager, std::move(work), Qt::QueuedConnection);
}

class NetworkDataTask : public URLSessionDataTaskProtocol {
public:
    NetworkDataTask(QNetworkAccessManager& manager, HTTPRequest request,
                    URLSessionProtocol::DataTaskCompletion completion)
        : m_manager(manager), m_request(std::move(request)), m_completion(std::move(completion)) {}

    void resume() override {
        QPointer<QNetworkAccessManager> manager(&m_manager);
        onManagerThread(m_manager, [manager, request = m_request, completion = m_completion] {
            if (!manager)
                return;
            // Under the one request policy: a 429 or 503 that asks to wait is
            // asked once more after the wait.
            NetworkAccess::send(*manager, networkRequest(request), request.method, request.body.value_or(QByteArray()),
                                [completion, timeout = request.timeoutInterval](QNetworkReply* reply) {
                                    const std::optional<DomainError> error = transportError(reply, timeout);
                                    if (error) {
                                        completion(std::nullopt, responseOf(reply), error);
                                        return;
                                    }
                                    // Read in the character set the reply declares.
                                    const QByteArray body = NetworkAccess::utf8Body(
                                        reply->readAll(),
                                        reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
                                    // No bytes at all is no body.
                                    completion(body.isEmpty() ? std::nullopt : std::optional<QByteArray>(body),
                                               responseOf(reply), std::nullopt);
                                });
        });
    }

private:
    QNetworkAccessManager& m_manager;
    HTTPRequest m_request;
    URLSessionProtocol::DataTaskCompletion m_completion;
};

class NetworkStreamTask : public URLSessionDataTaskProtocol {
public:
    NetworkStreamTask(QNetworkAccessManager& manager, HTTPRequest request, StreamHandlers handlers)
        : m_manager(manager), m_request(std::move(request)), m_handlers(std::move(handlers)) {}

    void resume() override {
        QPointer<QNetworkAccessManager> manager(&m_manager);
        onManagerThread(m_manager, [manager, request = m_request, handlers = m_handlers] {
            if (!manager)
                return;
            QNetworkReply* reply = send(*manager, request);
            auto responded = std::make_shared<bool>(false);
            auto respondOnce = [reply, handlers, responded] {
                if (*responded)
                    return;
                if (const auto response = responseOf(reply)) {
                    *responded = true;
                    if (handlers.response)
                        handlers.response(*response);
                }
            };
            // Each piece is handed on as it arrives, in order; the handlers run
            // one at a time on this thread.
            QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, handlers, respondOnce] {
                respondOnce();
                const QByteArray piece = reply->readAll();
                if (!piece.isEmpty() && handlers.data)
                    handlers.data(piece);
            });
            QObject::connect(reply, &QNetworkReply::finished, reply,
                             [reply, handlers, respondOnce, timeout = request.timeoutInterval] {
                                 reply->deleteLater();
                                 respondOnce();
                                 const std::optional<DomainError> error = transportError(reply, timeout);
                                 if (!error) {
                                     const QByteArray rest = reply->readAll();
                                     if (!rest.isEmpty() && handlers.data)
                                         handlers.data(rest);
                                 }
                                 if (handlers.complete)
                                     handlers.complete(error);
                             });
        });
    }

private:
    QNetworkAccessManager& m_manager;
    HTTPRequest m_request;
    StreamHandlers m_handlers;
};

} // namespace

std::unique_ptr<URLSessionDataTaskProtocol> NetworkSession::dataTask(HTTPRequest request,
                                                                     DataTaskCompletion completion) {
    return std::make_unique<NetworkDataTask>(m_manager, std::move(request), std::move(completion));
}

std::unique_ptr<URLSessionDataTaskProtocol> NetworkSession::streamTask(HTTPRequest request, StreamHandlers handlers) {
    return std::make_unique<NetworkStreamTask>(m_manager, std::move(request), std::move(handlers));
}

void NetworkSession::decodeAway(std::function<std::function<void()>()> work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || m_manager.thread() != app->thread()) {
        work()();
        return;
    }
    QThreadPool::globalInstance()->start(
        [app, work = std::move(work)] { QMetaObject::invokeMethod(app, work(), Qt::QueuedConnection); });
}

void NetworkSession::post(std::function<void()> work) {
    QMetaObject::invokeMethod(&m_manager, std::move(work), Qt::QueuedConnection);
}
