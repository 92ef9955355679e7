// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/ServiceRequest.h"

#include "texts/Texts.h"

#include "texts/NetworkWords.h"
#include "velkkit/NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace ServiceRequest {
namespace {

// The largest reply body read on the main thread (a sentence's JSON is a few
// hundred bytes); a larger one is read on a worker.
constexpr qsizetype kReadInPlaceBytes = 64 * 1024;

// Reads the finished network reply into plain values, which can be handed to a worker without the
// QNetworkReply.
Reply replyOf(QNetworkReply* pending) {
    Reply reply;
    reply.status = pending->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply.body =
        NetworkAccess::utf8Body(pending->readAll(), pending->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    const QNetworkReply::NetworkError error = pending->error();
    // Status 0 means no HTTP answer came, so there is always a reason to give, even when Qt
    // reports no error. An HTTP error such as 404 that came whole is no transport error: its
    // status and body are left for the parser.
    if (reply.status == 0)
        reply.transportError = error == QNetworkReply::NoError ? Texts::textNoReply() : NetworkWords::failure(pending);
    else if (NetworkAccess::cameIncomplete(pending))
        reply.transportError = NetworkWords::failure(pending); // the reply was cut short
    // A body cut short is dropped, so a parser cannot take half an answer for a whole one.
    if (!reply.transportError.isEmpty())
        reply.body.clear();
    // Needs status 0 as well: a server that answered at all was reached, whatever the error code
    // says.
    reply.unreachable = reply.status == 0 && NetworkAccess::unreachable(int(error));
    return reply;
}

} // namespace

CancelRequest send(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray& verb,
                   const QByteArray& body, int timeoutMs, Handler handler) {
    request.setTransferTimeout(timeoutMs);
    // The same text may be asked again, so the cache is neither read nor, by the next attribute,
    // written.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    return NetworkAccess::send(network, std::move(request), verb, body,
                               [handler = std::move(handler)](QNetworkReply* pending) { handler(replyOf(pending)); });
}

CancelRequest send(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray& verb,
                   const QByteArray& body, int timeoutMs, Parser parse, TranslateReply reply) {
    // Shared by the handler, the worker and the returned cancel. Ending the network request cannot
    // call back a worker that is already parsing, so this flag is what holds its reply back.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    CancelRequest cancel = send(network, std::move(request), verb, body, timeoutMs,
                                [parse = std::move(parse), reply = std::move(reply), ended](const Reply& answer) {
                                    // A reply of a few kilobytes is read in less time than a worker's
                                    // hand-over and the way back take; it is read in place.
                                    if (answer.body.size() <= kReadInPlaceBytes) {
                                        if (!ended->load())
                                            reply(judged(answer, parse(answer)));
                                        return;
                                    }
                                    // Read off the main thread, so a large or slow reply never holds the window.
                                    QThreadPool::globalInstance()->start([parse, reply, ended, answer] {
                                        TranslateOutcome outcome = judged(answer, parse(answer));
                                        // Queued on the application object, which brings the
                                        // outcome back to the main thread.
                                        QMetaObject::invokeMethod(
                                            QCoreApplication::instance(),
                                            [reply, ended, outcome = std::move(outcome)] {
                                                // Tested here and not before parsing, since a cancel
                                                // may come while the worker reads or while this call
                                                // waits in the queue.
                                                if (!ended->load())
                                                    reply(outcome);
                                            },
                                            Qt::QueuedConnection);
                                    });
                                });
    return [cancel = std::move(cancel), ended] {
        // Set before the request is ended, so a handler called during cancel already finds it and
        // does not reply.
        ended->store(true);
        cancel();
    };
}

// Encodes the name as well as the value: "a+b&c" goes in as "a%2Bb%26c".
void addQueryItem(QUrlQuery& query, const QString& name, const QString& value) {
    // Encoded values are taken as they are: "%2B" stays an encoded plus.
    query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(name)),
                       QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

// Fields keep their order and repeated names are kept. A space becomes %20 and not "+": q = "a b"
// and to = "de" give "q=a%20b&to=de". An empty list gives an empty body.
QByteArray formBody(const QList<QPair<QString, QString>>& fields) {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        // The body is empty just before the first field, as each field adds at least its "=".
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

std::optional<QUrl> webAddress(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // A bare host name without a scheme is parsed as a path, so it has no host and is refused
    // here.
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

// Raises the flag on a failure alone; a translated text passes through unchanged. The parser need
// not look at reply.unreachable itself, as both roads of send pass its outcome through here.
TranslateOutcome judged(const Reply& reply, TranslateOutcome outcome) {
    if (auto* failed = std::get_if<TranslateFailure>(&outcome); failed && reply.unreachable)
        failed->unreachable = true;
    return outcome;
}

// The transport's reason comes first, because the body is then empty. Otherwise status 403 with
// the words "Bad key" gives "HTTP 403: Bad key", and without words "HTTP 403".
QString replyProblem(const Reply& reply) {
    if (!reply.transportError.isEmpty())
        return reply.transportError;
    const QString said = serviceMessage(reply.body);
    // The service's words are filled in last, so a "%1" inside them is not taken for a
    // placeholder.
    return said.isEmpty() ? QStringLiteral("HTTP %1").arg(reply.status)
                          : QStringLiteral("HTTP %1: %2").arg(reply.status).arg(said);
}

QString serviceMessage(const QByteArray& body) {
    return NetworkAccess::serviceMessage(body);
}

} // namespace ServiceRequest
