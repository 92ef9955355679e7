// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/RowTranslator.h"
#include "velkkit/NetworkAccess.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;

// The exchange the translation services' clients share: one request on the
// application's network manager, answered once on the main thread.
namespace ServiceRequest {

struct Reply {
    // 0 when no HTTP reply came (see transportError).
    int status = 0;
    // In UTF-8, from the character set the reply declares.
    QByteArray body;
    // Why the reply came to nothing (refused, timed out, cut off, too large,
    // sent on to another address); empty when it came whole.
    QString transportError;
    // No server listens at the address (refused, unknown name): every
    // request of the run would fail alike, so the failure a parser makes of
    // it is the same for every text.
    bool unreachable = false;
};
using Handler = std::function<void(const Reply&)>;
// Reads a reply into the engine's outcome; runs on a worker thread (or on the
// main thread for a small reply), so it touches nothing but the reply.
using Parser = std::function<TranslateOutcome(const Reply&)>;

// Sends the request with the verb ("GET", "POST") and body; a time-out of
// timeoutMs, never a cached answer, redirects only to the same scheme, host
// and port, a reply read up to the network layer's service limit. A 429 or
// 503 that asks to wait (Retry-After, up to kLongestRetryWaitSeconds) is
// sent once more after the wait. The handler is called once, later, on the
// main thread, unless the returned call ended the request first.
CancelRequest send(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray& verb,
                   const QByteArray& body, int timeoutMs, Handler handler);
// The same, the reply read by parse and its outcome handed to reply on the
// main thread: a reply of up to 64 kB is read there at once, a larger one off
// the main thread, so it never holds the window. A failure of an unreachable
// server is handed on as the same for every text.
CancelRequest send(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray& verb,
                   const QByteArray& body, int timeoutMs, Parser parse, TranslateReply reply);

inline constexpr int kLongestRetryWaitSeconds = NetworkAccess::kLongestRetryWaitSeconds;

// Appends name=value with every character of the value that is not
// unreserved percent-encoded, so "+", "&", "=", "#" and "%" arrive as
// themselves (a bare "+" would be read as a space by the services).
void addQueryItem(QUrlQuery& query, const QString& name, const QString& value);
// The same pairs as a form body (application/x-www-form-urlencoded).
QByteArray formBody(const QList<QPair<QString, QString>>& fields);

// An http or https address with a host, or none.
std::optional<QUrl> webAddress(const QString& text);

// A failure that is the same for every text (a refused key, an address that
// cannot be used): a run says it once.
TranslateFailure configurationFailure(const QString& message);
TranslateFailure failure(const QString& message);
// What a parser made of the reply, a failure of an unreachable server marked
// so: a run then asks no more and says it once.
TranslateOutcome judged(const Reply& reply, TranslateOutcome outcome);

// What the reply is when it is not what was asked: the transport's reason,
// else the status.
QString replyProblem(const Reply& reply);

// The service's own words in an error object of its reply ({"error":
// {"message": ...}}, {"error": "..."}, {"message": ...}, {"detail": ...}),
// cut to a line; empty when it has none.
QString serviceMessage(const QByteArray& body);

} // namespace ServiceRequest
