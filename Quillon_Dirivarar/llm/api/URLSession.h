// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/DomainError.h"
#include "velkkit/NetworkAccess.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

// A ready HTTP request: what a request description builds and a session sends.
struct HTTPRequest {
    using Header = QPair<QByteArray, QByteArray>;

    // The caller asks again itself, by the request policy: the session hands
    // on a reply that asks to wait instead of waiting once.
    bool retriedByCaller = false;

    QUrl url;
    QByteArray method = "GET";
    QList<Header> headers; // in the order they were set
    std::optional<QByteArray> body;
    double timeoutInterval = 60; // seconds without any data before the request fails

    // The value of a header (names match in any case); empty when it is not set.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    void setHeader(const QByteArray& name, const QByteArray& value);
};

struct HTTPResponse {
    int statusCode = 0;
    QList<HTTPRequest::Header> headers;
};

// The facts the request policy reads (NetworkAccess::retryWait) from a data
// task's outcome: its status and Retry-After, and the transport's failure
// as the network session words it (a reply too large ends as cancelled, a
// refused redirect as an insecure one).
NetworkAccess::RetryFacts retryFactsOf(const std::optional<HTTPResponse>& response,
                                       const std::optional<DomainError>& error);

class URLSessionDataTaskProtocol {
public:
    virtual ~URLSessionDataTaskProtocol() = default;
    // Starts the request; returns at once. The task object may go after it.
    virtual void resume() = 0;
    // Ends the request wherever it is, its connection closed: its completion
    // (or its stream's handlers) is then never called. Nothing once it ended.
    virtual void cancel() {}
};

// What a streamed reply is handed to, in this order and one call at a time:
// the response once its head is in, each piece of the body as it arrives, and
// the end, with the transport's error when it failed. The response may be
// skipped when the request failed before any head arrived.
struct StreamHandlers {
    std::function<void(const HTTPResponse&)> response;
    std::function<void(const QByteArray&)> data;
    std::function<void(const std::optional<DomainError>&)> complete;
};

// The exchangeable HTTP stack of the API client: one data task per request,
// one streaming task per streamed request. Tests hand in a double.
class URLSessionProtocol {
public:
    // Body bytes (absent when the reply had none), the response (absent when no
    // reply arrived) and the transport's error (absent when the reply ended
    // normally, whatever its status).
    using DataTaskCompletion =
        std::function<void(const std::optional<QByteArray>& data, const std::optional<HTTPResponse>& response,
                           const std::optional<DomainError>& error)>;

    virtual ~URLSessionProtocol() = default;
    virtual std::unique_ptr<URLSessionDataTaskProtocol> dataTask(HTTPRequest request,
                                                                 DataTaskCompletion completion) = 0;
    virtual std::unique_ptr<URLSessionDataTaskProtocol> streamTask(HTTPRequest request, StreamHandlers handlers) = 0;
    // Runs the work later on the thread where this session delivers its
    // completions: outcomes known before anything is sent arrive the same way
    // as the others, never inside the call that asked.
    virtual void post(std::function<void()> work) = 0;
    // Runs the work (the reading of a reply) away from the thread where
    // completions are delivered, then the step it returns on that thread, so
    // a large reply never holds the window. Stand-ins run both at once.
    virtual void decodeAway(std::function<std::function<void()>()> work) { work()(); }
};

// The session over the application's network manager. Requests are made on
// the manager's thread (a call from another thread is handed over to it), and
// every completion and stream handler runs there. The request's time-out is
// the time the transfer may go without any data. Redirects are followed only
// within the same origin, so a key never follows one to another host. Header
// values are never logged.
class NetworkSession : public URLSessionProtocol {
public:
    explicit NetworkSession(QNetworkAccessManager& manager) : m_manager(manager) {}

    std::unique_ptr<URLSessionDataTaskProtocol> dataTask(HTTPRequest request, DataTaskCompletion completion) override;
    std::unique_ptr<URLSessionDataTaskProtocol> streamTask(HTTPRequest request, StreamHandlers handlers) override;
    void post(std::function<void()> work) override;
    // On the application's thread pool, when the manager lives on the main thread.
    void decodeAway(std::function<std::function<void()>()> work) override;

    QNetworkAccessManager& manager() const { return m_manager; }

private:
    QNetworkAccessManager& m_manager;
};
