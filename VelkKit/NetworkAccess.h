// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

// The application's one network access manager. The launch code makes it on
// the main thread and lends its manager to every HTTP client, which makes its
// requests on that thread; clients never make managers of their own, so
// connections, the disk cache and the proxy choice are shared. Making it also
// switches Qt to the desktop's proxy settings, a process-wide choice.
//
// The request policy every client keeps: a redirect is followed only to the
// same scheme, host and port (a request carrying a key or a person's text
// never goes to an address nobody typed); downloads of files that move to
// other hosts say so on their own request. A reply is read only as far as
// its call can use it (replyLimit); the typed address's path is kept and the
// service's endpoint appended to it (withEndpoint).
class NetworkAccess {
public:
    // Replies that allow caching are kept in the cache folder; an empty folder
    // keeps none on disk. Requests that must reach the network say so themselves.
    explicit NetworkAccess(const QString& cacheFolder = QString());
    NetworkAccess(const NetworkAccess&) = delete;
    NetworkAccess& operator=(const NetworkAccess&) = delete;

    QNetworkAccessManager& manager() { return m_manager; }

    // The one rule for credentials (keys, tokens, passwords in a header): they
    // only travel over an encrypted connection (https, wss), or in the clear to
    // this computer (http, ws to localhost or a loopback address). Every client
    // that sends one asks here before it sends anything.
    static bool mayCarryCredential(const QUrl& url);

    // What a service's answer to one call may weigh: a translation, a chat
    // turn, a transcript. Downloads of files set no limit.
    static constexpr qint64 kServiceReplyBytes = 8 * 1024 * 1024;
    // Ends the reply once more than maxBytes have come or are announced; it
    // then finishes with OperationCanceledError and tooLarge() is true.
    static void limitReply(QNetworkReply* reply, qint64 maxBytes = kServiceReplyBytes);
    static bool tooLarge(const QNetworkReply* reply);
    // The address a redirect pointed to that the policy did not follow.
    static std::optional<QUrl> refusedRedirect(const QNetworkReply* reply);
    // Ended by the policy (too large, sent elsewhere) or by the transport
    // before any status came: its body is no answer, whatever it holds.
    static bool cameToNothing(const QNetworkReply* reply);
    // Whether the reply is no whole answer, whatever its status: it came to
    // nothing, or its connection was cut, failed or timed out before the
    // body was whole.
    static bool cameIncomplete(const QNetworkReply* reply);
    // Why a reply came to nothing, in words for the person: a refused
    // redirect with its address, a reply too large, a cut connection, or the
    // transport's own message. Empty when the reply came whole.
    static QString transportProblem(const QNetworkReply* reply);
    // The typed address with the endpoint's path after its own path
    // ("http://h/libre/" and "/translate": "http://h/libre/translate"). A
    // typed path that already ends with the endpoint is kept as typed.
    static QUrl withEndpoint(QUrl address, const QString& endpoint);
    // The body as text in the character set its Content-Type names (UTF-8
    // when it names none); none for a set this program cannot read.
    static std::optional<QString> decodedBody(const QByteArray& body, const QByteArray& contentType);
    // The body as UTF-8 for a JSON reader, from the declared character set.
    static QByteArray utf8Body(const QByteArray& body, const QByteArray& contentType);
    // The seconds a 429 or 503 asks to wait (Retry-After in seconds or as an
    // HTTP date), none when it asks nothing readable.
    static std::optional<int> retryAfterSeconds(const QByteArray& value);

    // The words of a service's own error in its JSON body ("error" as a
    // text or an object with "message", "msg" or "detail"; or those names at
    // the top), cut to a line; empty when it says none.
    static QString serviceMessage(const QByteArray& body);

    // The longest wait a reply may ask for (Retry-After) before it is asked
    // again; a longer one is no retry, and the reply is told as it came.
    static constexpr int kLongestRetryWaitSeconds = 30;

    // What a finished request came to, as the retry policy reads it.
    struct RetryFacts {
        int status = 0;       // the HTTP status; 0 when no reply head came
        int networkError = 0; // the QNetworkReply::NetworkError
        QByteArray retryAfter;
        bool tooLarge = false;
        bool refusedRedirect = false;
    };
    static RetryFacts retryFacts(const QNetworkReply* reply);
    // The one retry policy of every client that asks again: the seconds to
    // wait before the request may be sent once more, none when it may not.
    // Asked again: a request whose connection failed, was cut or timed out,
    // and a 408, 429, 500, 502, 503 or 504, after what its Retry-After asks
    // (at most kLongestRetryWaitSeconds; a longer wait is no retry) and never
    // sooner than leastSeconds. Never asked again: any other 4xx, a refused
    // redirect, a reply too large, a whole reply of another status, and a
    // server that is not there (refused connection, unknown name: see
    // unreachable), which the person is told of at once.
    static std::optional<double> retryWait(const RetryFacts& facts, double leastSeconds = 0);
    // Whether the failure says no server listens at the address: the
    // connection was refused or the name is not known.
    static bool unreachable(int networkError);

    // Whether send() waits once itself when a reply asks it to (the policy's
    // wait for a reply with a Retry-After), or hands every reply on to a
    // caller that asks again by the same policy.
    enum class Waits { once, byCaller };
    using Finished = std::function<void(QNetworkReply*)>;
    // Sends the request under the policy (redirects within the origin, the
    // size limit) and calls finished once with the finished reply, on the
    // manager's thread; the reply is deleted after. A reply that asks to wait
    // (Retry-After) and that retryWait() grants a retry is sent once more
    // after the wait, and only that second reply is handed on, unless the
    // caller retries itself. What it returns ends the call at any point (the
    // reply aborted, the wait stopped): finished is then never called.
    static std::function<void()> send(QNetworkAccessManager& manager, QNetworkRequest request, const QByteArray& verb,
                                      const QByteArray& body, Finished finished, qint64 maxBytes = kServiceReplyBytes,
                                      Waits waits = Waits::once);
    // Where an address sends its requests on: it is asked once with GET,
    // without any credential and with no redirect followed, and done gets
    // the address a 3xx reply names in its Location (resolved against the
    // address), none for any other reply or failure. A refused WebSocket
    // upgrade, whose socket tells the status and not the header, is asked so
    // (ws and wss as http and https). What it returns ends the asking: done
    // is then never called.
    static std::function<void()> askRedirectTarget(QNetworkAccessManager& manager, QUrl url,
                                                   std::function<void(std::optional<QUrl>)> done);

    // The HTTP status of a refused WebSocket upgrade in the socket's own
    // text (Qt's socket names it, not its headers); none without one.
    static std::optional<int> upgradeStatus(const QString& socketText);
    // The manager the launch lends to its WebSocket clients, which take no
    // manager of their own: a refused upgrade that was sent on (3xx) is asked
    // through it where it pointed (askRedirectTarget). None once taken back.
    static void lendToSockets(QNetworkAccessManager* manager);
    static QNetworkAccessManager* socketsManager();

    using Readable = std::function<void(QNetworkReply*)>;
    // A streamed call under the same policy and the same one wait: readable
    // gets the reply each time more of it can be read, while it comes, and
    // finished the reply at its end. A 429 or 503 that asks to wait is
    // handed to neither; only the request sent after the wait is.
    static std::function<void()> sendStreamed(QNetworkAccessManager& manager, QNetworkRequest request,
                                              const QByteArray& verb, const QByteArray& body, Readable readable,
                                              Finished finished, qint64 maxBytes = kServiceReplyBytes,
                                              Waits waits = Waits::once);

    // Reads a reply away from the window's thread: read runs on the
    // application's thread pool, then done gets what it made on the main
    // thread, unless the context (a main-thread object) is gone by then.
    // Without an application both run at once.
    template <class T> static void readAway(QObject* context, std::function<T()> read, std::function<void(T)> done) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) {
            done(read());
            return;
        }
        QPointer<QObject> guard(context);
        QThreadPool::globalInstance()->start([app, guard, read = std::move(read), done = std::move(done)] {
            auto made = std::make_shared<T>(read());
            QMetaObject::invokeMethod(
                app,
                [guard, done, made] {
                    if (guard)
                        done(std::move(*made));
                },
                Qt::QueuedConnection);
        });
    }

private:
    QNetworkAccessManager m_manager;
};
