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
#include <utility>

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

// Runs the work on the manager's thread: now when the caller is on it.
void onManagerThread(QNetworkAccessManager& manager, std::function<void()> work) {
    if (QThread::currentThread() == manager.thread())
        work();
    else
        QMetaObject::invokeMethod(&manager, std::move(work), Qt::QueuedConnection);
}

// What ends one task's request, made once the request is sent on the
// manager's thread; a cancel before that keeps it from being sent.
struct Ending {
    std::function<void()> end;
    bool cancelled = false;
};

// A task over the manager: its request is sent under the one request policy
// (redirects within the origin, the size limit, one wait for a 429 or 503
// that asks for it) and can be ended at any point.
class NetworkTask : public URLSessionDataTaskProtocol {
public:
    NetworkTask(QNetworkAccessManager& manager, HTTPRequest request)
        : m_manager(manager), m_request(std::move(request)) {}

    void resume() override {
        QPointer<QNetworkAccessManager> manager(&m_manager);
        onManagerThread(m_manager, [manager, ending = m_ending, start = starter()] {
            if (manager && !ending->cancelled)
                ending->end = start(*manager);
        });
    }
    void cancel() override {
        onManagerThread(m_manager, [ending = m_ending] {
            ending->cancelled = true;
            if (const std::function<void()> end = std::exchange(ending->end, {}))
                end();
        });
    }

protected:
    // Sends the request on the manager's thread; returns what ends it.
    virtual std::function<std::function<void()>(QNetworkAccessManager&)> starter() const = 0;
    const HTTPRequest& request() const { return m_request; }

private:
    QNetworkAccessManager& m_manager;
    HTTPRequest m_request;
    std::shared_ptr<Ending> m_ending = std::make_shared<Ending>();
};

class NetworkDataTask : public NetworkTask {
public:
    NetworkDataTask(QNetworkAccessManager& manager, HTTPRequest request,
                    URLSessionProtocol::DataTaskCompletion completion)
        : NetworkTask(manager, std::move(request)), m_completion(std::move(completion)) {}

protected:
    std::function<std::function<void()>(QNetworkAccessManager&)> starter() const override {
        return [request = request(), completion = m_completion](QNetworkAccessManager& manager) {
            return NetworkAccess::send(
                manager, networkRequest(request), request.method, request.body.value_or(QByteArray()),
                [completion, timeout = request.timeoutInterval](QNetworkReply* reply) {
                    const std::optional<DomainError> error = transportError(reply, timeout);
                    if (error) {
                        completion(std::nullopt, responseOf(reply), error);
                        return;
                    }
                    // Read in the character set the reply declares.
                    const QByteArray body = NetworkAccess::utf8Body(
                        reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
                    // No bytes at all is no body.
                    completion(body.isEmpty() ? std::nullopt : std::optional<QByteArray>(body), responseOf(reply),
                               std::nullopt);
                },
                NetworkAccess::kServiceReplyBytes,
                request.retriedByCaller ? NetworkAccess::Waits::byCaller : NetworkAccess::Waits::once);
        };
    }

private:
    URLSessionProtocol::DataTaskCompletion m_completion;
};

class NetworkStreamTask : public NetworkTask {
public:
    NetworkStreamTask(QNetworkAccessManager& manager, HTTPRequest request, StreamHandlers handlers)
        : NetworkTask(manager, std::move(request)), m_handlers(std::move(handlers)) {}

protected:
    std::function<std::function<void()>(QNetworkAccessManager&)> starter() const override {
        return [request = request(), handlers = m_handlers](QNetworkAccessManager& manager) {
            auto responded = std::make_shared<bool>(false);
            auto respondOnce = [handlers, responded](QNetworkReply* reply) {
                if (*responded)
                    return;
                if (const auto response = responseOf(reply)) {
                    *responded = true;
                    if (handlers.response)
                        handlers.response(*response);
                }
            };
            // Each piece is handed on as it arrives, in order; the handlers
            // run one at a time on this thread. A reply that asks to wait
            // reaches neither: the request after the wait does.
            return NetworkAccess::sendStreamed(
                manager, networkRequest(request), request.method, request.body.value_or(QByteArray()),
                [handlers, respondOnce](QNetworkReply* reply) {
                    respondOnce(reply);
                    const QByteArray piece = reply->readAll();
                    if (!piece.isEmpty() && handlers.data)
                        handlers.data(piece);
                },
                [handlers, respondOnce, timeout = request.timeoutInterval](QNetworkReply* reply) {
                    respondOnce(reply);
                    const std::optional<DomainError> error = transportError(reply, timeout);
                    if (!error) {
                        const QByteArray rest = reply->readAll();
                        if (!rest.isEmpty() && handlers.data)
                            handlers.data(rest);
                    }
                    if (handlers.complete)
                        handlers.complete(error);
                });
        };
    }

private:
    StreamHandlers m_handlers;
};

} // namespace

NetworkAccess::RetryFacts retryFactsOf(const std::optional<HTTPResponse>& response,
                                       const std::optional<DomainError>& error) {
    NetworkAccess::RetryFacts facts;
    if (response) {
        facts.status = response->statusCode;
        for (const auto& [name, value] : response->headers)
            if (name.compare("Retry-After", Qt::CaseInsensitive) == 0)
                facts.retryAfter = value;
    }
    if (error && error->domain() == OpenAIErrors::kTransportDomain) {
        facts.networkError = int(error->code());
        // The session never cancels a request itself (a cancelled transfer
        // is told as the time-out): a cancelled one was too large.
        facts.tooLarge = error->code() == QNetworkReply::OperationCanceledError;
        facts.refusedRedirect = error->code() == QNetworkReply::InsecureRedirectError ||
                                error->code() == QNetworkReply::TooManyRedirectsError;
    }
    return facts;
}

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
