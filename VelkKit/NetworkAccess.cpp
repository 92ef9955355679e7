// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/NetworkAccess.h"

#include "velkkit/MText.h"

#include <QDateTime>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkDiskCache>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Set by limitReply() and read by tooLarge(); it tells an abort for size from other cancelled
// replies, which carry the same error code.
constexpr char kTooLargeProperty[] = "quillonReplyTooLarge";

// The charset parameter of a Content-Type, lower case; empty when none.
QByteArray charsetOf(const QByteArray& contentType) {
    // The first charset parameter wins, and its name may be in any case: text/html;
    // Charset="UTF-8" gives utf-8. The 8 below is the length of "charset=".
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray item = part.trimmed();
        if (item.toLower().startsWith("charset=")) {
            QByteArray value = item.mid(8).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value.toLower();
        }
    }
    return {};
}

} // namespace

// The proxy setting applies to the whole process, not just to this manager. An empty folder means
// no disk cache; otherwise the manager owns the cache.
NetworkAccess::NetworkAccess(const QString& cacheFolder) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    m_manager.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    if (cacheFolder.isEmpty())
        return;
    auto* disk = new QNetworkDiskCache(&m_manager);
    disk->setCacheDirectory(cacheFolder);
    m_manager.setCache(disk);
}

bool NetworkAccess::mayCarryCredential(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        return true;
    if (scheme != QLatin1String("http") && scheme != QLatin1String("ws"))
        return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

// Watches both the announced length and the bytes received, since a reply may announce no length.
// Call it right after the request is made, before the event loop delivers anything. A limit of 0
// or less means no limit, and a reply of exactly maxBytes passes.
void NetworkAccess::limitReply(QNetworkReply* reply, qint64 maxBytes) {
    if (!reply || maxBytes <= 0)
        return;
    const auto tooMuch = [reply] {
        // Marked before the abort, because abort() emits finished at once and the handlers of that
        // signal ask tooLarge().
        reply->setProperty(kTooLargeProperty, true);
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, tooMuch] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes)
            tooMuch();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [maxBytes, tooMuch](qint64 received, qint64) {
        if (received > maxBytes)
            tooMuch();
    });
}

bool NetworkAccess::tooLarge(const QNetworkReply* reply) {
    return reply && reply->property(kTooLargeProperty).toBool();
}

// The address a server pointed to when Qt did not follow it, whether for the redirect policy or
// for too many hops. No value for any other outcome or when no target was given.
std::optional<QUrl> NetworkAccess::refusedRedirect(const QNetworkReply* reply) {
    if (!reply || (reply->error() != QNetworkReply::InsecureRedirectError &&
                   reply->error() != QNetworkReply::TooManyRedirectsError))
        return std::nullopt;
    QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    // Falls back to the raw header when Qt has not filled in its attribute.
    if (target.isEmpty())
        target = QUrl::fromEncoded(reply->rawHeader("Location"));
    if (target.isEmpty())
        return std::nullopt;
    // The target may be relative: "/login" is completed with the scheme and host of the reply's
    // own address.
    return reply->url().resolved(target);
}

// True when there is no answer to read: no HTTP status arrived, the reply was over its limit or
// its redirect was refused. A null reply counts as false.
bool NetworkAccess::cameToNothing(const QNetworkReply* reply) {
    return reply && (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() || tooLarge(reply) ||
                     refusedRedirect(reply));
}

// Adds to cameToNothing() the replies that had a status but broke off on the way. An HTTP error
// such as 404 is a complete reply and gives false.
bool NetworkAccess::cameIncomplete(const QNetworkReply* reply) {
    if (!reply)
        return false;
    if (cameToNothing(reply))
        return true;
    switch (reply->error()) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::TimeoutError:
        return true;
    default:
        return false;
    }
}

// The empty text means no problem. Size and redirect are tested before the error code, because an
// oversized reply was aborted here and would otherwise read as merely cancelled.
QString NetworkAccess::transportProblem(const QNetworkReply* reply) {
    if (!reply)
        return {};
    if (tooLarge(reply))
        return MText::sysTheReplyIsLargerThan1MBAndWasNotRead().arg(
            QLocale().toString(double(kServiceReplyBytes) / (1024 * 1024), 'f', 0));
    // User info and query are left out of the shown address, as they can carry passwords or keys.
    if (const auto target = refusedRedirect(reply))
        return MText::sysTheServerSentTheRequestOnToAnotherAddress1Whi().arg(
            target->toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
    switch (reply->error()) {
    case QNetworkReply::NoError:
        return {};
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProtocolFailure:
        // Qt names a body shorter than announced as either.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return MText::sysTheConnectionWasCutOffBeforeTheWholeReplyCame().arg(
                reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
        break;
    default:
        break;
    }
    return reply->errorString();
}

// Adds the endpoint once, with a single slash between: path "/v1/" with "chat" becomes "/v1/chat".
// A path that already ends with the endpoint, in any case, loses only its trailing slashes.
QUrl NetworkAccess::withEndpoint(QUrl address, const QString& endpoint) {
    QString path = address.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    QString tail = endpoint;
    if (!tail.isEmpty() && !tail.startsWith(u'/'))
        tail.prepend(u'/');
    if (!tail.isEmpty() && path.endsWith(tail, Qt::CaseInsensitive)) {
        address.setPath(path);
        return address;
    }
    address.setPath(path + tail);
    return address;
}

// A body without a charset is read as UTF-8, where bad bytes become replacement characters. For
// other charsets, an unknown name or a decoding error gives no value.
std::optional<QString> NetworkAccess::decodedBody(const QByteArray& body, const QByteArray& contentType) {
    const QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty() || charset == "utf-8" || charset == "utf8")
        return QString::fromUtf8(body);
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Returns the bytes as they came when they are already UTF-8 and also when they can't be decoded,
// so a caller always gets a body.
QByteArray NetworkAccess::utf8Body(const QByteArray& body, const QByteArray& contentType) {
    const QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty() || charset == "utf-8" || charset == "utf8")
        return body;
    const std::optional<QString> text = decodedBody(body, contentType);
    return text ? text->toUtf8() : body;
}

// Reads both forms of the header, a number of seconds or a date. "120" gives 120, a negative
// number gives none and a date already past gives 0. Both forms are capped at 86400, one day,
// which also keeps the conversion to int in range.
std::optional<int> NetworkAccess::retryAfterSeconds(const QByteArray& value) {
    const QByteArray trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool number = false;
    const qlonglong seconds = trimmed.toLongLong(&number);
    if (number)
        return seconds < 0 ? std::nullopt : std::optional<int>(int(std::min<qlonglong>(seconds, 86400)));
    const QDateTime when = QDateTime::fromString(QString::fromLatin1(trimmed), Qt::RFC2822Date);
    if (!when.isValid())
        return std::nullopt;
    return int(std::clamp<qint64>(QDateTime::currentDateTimeUtc().secsTo(when), 0, 86400));
}

// Finds a service's own words in a JSON error body. The four names are tried in order, and each
// may hold the text itself or an object with the text inside: {"error": {"message": "Quota used
// up"}} gives "Quota used up". A body that is not a JSON object gives the empty text.
QString NetworkAccess::serviceMessage(const QByteArray& body) {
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
        if (const QString said = words(object.value(QLatin1String(name))); !said.isEmpty()) {
            // Line breaks and runs of spaces become single spaces, so the result is one line.
            // Longer texts are cut to 299 characters plus the ellipsis, 300 in all.
            const QString line = said.simplified();
            return line.size() > 300 ? line.left(299) + QChar(0x2026) : line;
        }
    return {};
}

// Copies out what retryWait() needs, so the decision no longer depends on the reply being alive.
// The status is 0 when none arrived.
NetworkAccess::RetryFacts NetworkAccess::retryFacts(const QNetworkReply* reply) {
    RetryFacts facts;
    if (!reply)
        return facts;
    facts.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    facts.networkError = int(reply->error());
    facts.retryAfter = reply->rawHeader("Retry-After");
    facts.tooLarge = tooLarge(reply);
    facts.refusedRedirect = refusedRedirect(reply).has_value();
    return facts;
}

bool NetworkAccess::unreachable(int networkError) {
    return networkError == QNetworkReply::ConnectionRefusedError || networkError == QNetworkReply::HostNotFoundError;
}

// The seconds to wait before trying again, or no value when a retry is not worthwhile. A minimum
// of 0 or less counts as 0.
std::optional<double> NetworkAccess::retryWait(const RetryFacts& facts, double leastSeconds) {
    const double least = leastSeconds > 0 ? leastSeconds : 0.0;
    if (facts.tooLarge || facts.refusedRedirect)
        return std::nullopt;
    // Qt numbers the failures of the connection itself below 200; the
    // others are read from the status.
    const bool connectionFailed = facts.networkError > 0 && facts.networkError < 200;
    // A connection that broke after the status line also lands here, so a 200 cut off halfway is
    // retried. Retry-After plays no part in this branch.
    if (connectionFailed || facts.status == 0) {
        if (unreachable(facts.networkError) || facts.networkError == QNetworkReply::OperationCanceledError)
            return std::nullopt; // nobody there to ask, or ended here
        return least;
    }
    // Only these six statuses are retried; others, such as 400 or 404, end the matter.
    switch (facts.status) {
    case 408:
    case 429:
    case 500:
    case 502:
    case 503:
    case 504:
        break;
    default:
        return std::nullopt;
    }
    // A server that asks for longer than the limit gets no retry at all, not a shortened wait.
    const std::optional<int> asked = retryAfterSeconds(facts.retryAfter);
    if (asked && *asked > kLongestRetryWaitSeconds)
        return std::nullopt;
    // The longer of the two counts: a minimum of 2 with 5 asked gives 5, and without a readable
    // header it stays 2.
    return std::max(least, double(asked.value_or(0)));
}

namespace {

// One call under send(): its request, kept for the one retry a wait asks for,
// and what hears its end, emptied once called or once the call was ended.
struct PolicyCall {
    // Borrowed, not owned: it must still exist whenever startCall() runs.
    QNetworkAccessManager* manager = nullptr;
    QNetworkRequest request;
    QByteArray verb;
    QByteArray body;
    qint64 maxBytes = 0;
    // Doubles as the sign that the call is still live; the handlers test it before they act.
    NetworkAccess::Finished finished;
    // A streamed call's reader of what has come so far.
    NetworkAccess::Readable readable;
    // Becomes null by itself when the reply is deleted, so ending a call late touches nothing that
    // is gone. The wait timer below is held the same way.
    QPointer<QNetworkReply> pending;
    QPointer<QTimer> wait;
    bool retried = false;
    NetworkAccess::Waits waits = NetworkAccess::Waits::once;
};

// The seconds a first reply that asks to wait (Retry-After) is given before
// the call's one retry, by the retry policy; none when the policy grants
// none, the reply asks nothing, the call was retried or its caller retries.
std::optional<double> grantedWait(const PolicyCall& call, const QNetworkReply* reply) {
    if (call.retried || call.waits != NetworkAccess::Waits::once || !reply->hasRawHeader("Retry-After"))
        return std::nullopt;
    const NetworkAccess::RetryFacts facts = NetworkAccess::retryFacts(reply);
    // Without this test an unreadable header would count as no wait asked, and retryWait() could
    // grant a retry.
    if (!NetworkAccess::retryAfterSeconds(facts.retryAfter))
        return std::nullopt;
    return NetworkAccess::retryWait(facts);
}

// Runs for the first request and again from the timer for the retry, each time with a new reply
// and its own size limit. The handlers share ownership of the call, which keeps it alive while a
// reply or a wait is pending.
void startCall(const std::shared_ptr<PolicyCall>& call) {
    // The verb is compared exactly, and get() takes no body, so a body given with "GET" is not
    // sent.
    QNetworkReply* pending = call->verb == "GET"
                                 ? call->manager->get(call->request)
                                 : call->manager->sendCustomRequest(call->request, call->verb, call->body);
    NetworkAccess::limitReply(pending, call->maxBytes);
    call->pending = pending;
    if (call->readable)
        QObject::connect(pending, &QNetworkReply::readyRead, pending, [pending, call] {
            // A reply that asks to wait is no part of the answer.
            if (call->finished && !grantedWait(*call, pending))
                call->readable(pending);
        });
    QObject::connect(pending, &QNetworkReply::finished, pending, [pending, call] {
        // Deleted later because this runs inside the reply's own signal. The receiver may read the
        // reply during the callback but must not keep it.
        pending->deleteLater();
        if (!call->finished)
            return;
        if (const std::optional<double> seconds = grantedWait(*call, pending)) {
            // Asked to wait: once, then the answer is what it is.
            call->retried = true;
            // The manager is the parent, so if it is destroyed during the wait the timer goes too
            // and no retry starts.
            auto* timer = new QTimer(call->manager);
            timer->setSingleShot(true);
            // Qt's default coarse timer may fire up to 5% early, which would be sooner than the
            // server asked for.
            timer->setTimerType(Qt::PreciseTimer);
            call->wait = timer;
            QObject::connect(timer, &QTimer::timeout, timer, [timer, call] {
                timer->deleteLater();
                if (call->finished)
                    startCall(call);
            });
            timer->start(int(std::lround(*seconds * 1000)));
            return;
        }
        // Taken out of the call before it runs, so a callback that ends the call again can neither
        // destroy itself nor be called twice. The line after is needed because a moved-from
        // function is not guaranteed to be empty.
        const NetworkAccess::Finished deliver = std::move(call->finished);
        call->finished = nullptr;
        deliver(pending);
    });
}

} // namespace

namespace {

// The pointer turns null when the lent manager is destroyed, so socketsManager() returns null
// then, as it does before anything is lent.
QPointer<QNetworkAccessManager>& lentToSockets() {
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

} // namespace

void NetworkAccess::lendToSockets(QNetworkAccessManager* manager) {
    lentToSockets() = manager;
}

QNetworkAccessManager* NetworkAccess::socketsManager() {
    return lentToSockets();
}

// Depends on the wording of the socket's error text: "status code: 302" gives 302, and a text
// without those words gives none.
std::optional<int> NetworkAccess::upgradeStatus(const QString& socketText) {
    static const QRegularExpression status(QStringLiteral("status code: (\\d+)"));
    const QRegularExpressionMatch match = status.match(socketText);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

// Repeats a socket's address as a plain web request to learn where the server redirects it. The
// callback runs at most once, with no value when there is no redirect; after the returned function
// is called it does not run.
std::function<void()> NetworkAccess::askRedirectTarget(QNetworkAccessManager& manager, QUrl url,
                                                       std::function<void(std::optional<QUrl>)> done) {
    if (url.scheme() == QLatin1String("ws"))
        url.setScheme(QStringLiteral("http"));
    else if (url.scheme() == QLatin1String("wss"))
        url.setScheme(QStringLiteral("https"));
    QNetworkRequest request(url);
    // A redirect must arrive as the reply itself, with its Location, and not be followed. The
    // cache is bypassed so that the answer is the server's present one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(10000);
    QNetworkReply* reply = manager.get(request);
    // Only the head counts: a body is never read.
    limitReply(reply, 64 * 1024);
    QPointer<QNetworkReply> pending(reply);
    // One slot shared by the finished handler and the returned function; whichever empties it
    // first silences the other.
    auto answer = std::make_shared<std::function<void(std::optional<QUrl>)>>(std::move(done));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, url, answer] {
        reply->deleteLater();
        const std::function<void(std::optional<QUrl>)> deliver = std::exchange(*answer, {});
        if (!deliver)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray location = reply->rawHeader("Location");
        if (status < 300 || status > 399 || location.isEmpty()) {
            deliver(std::nullopt);
            return;
        }
        // Resolved against the converted address, so a relative target comes back as http or
        // https, not as ws or wss.
        const QUrl target = url.resolved(QUrl::fromEncoded(location));
        deliver(target.isValid() ? std::optional<QUrl>(target) : std::nullopt);
    });
    return [pending, answer] {
        *answer = nullptr;
        // The slot is emptied before this, because abort() emits finished at once and the handler
        // would otherwise still deliver.
        if (pending)
            pending->abort();
    };
}

// Passes an empty reader, so startCall() does not listen for partial data and the caller hears
// only the end.
std::function<void()> NetworkAccess::send(QNetworkAccessManager& manager, QNetworkRequest request,
                                          const QByteArray& verb, const QByteArray& body, Finished finished,
                                          qint64 maxBytes, Waits waits) {
    return sendStreamed(manager, std::move(request), verb, body, {}, std::move(finished), maxBytes, waits);
}

// Returns at once with a function that ends the call, whether it is in flight or waiting for its
// retry; finished is then not called.
std::function<void()> NetworkAccess::sendStreamed(QNetworkAccessManager& manager, QNetworkRequest request,
                                                  const QByteArray& verb, const QByteArray& body, Readable readable,
                                                  Finished finished, qint64 maxBytes, Waits waits) {
    // Replaces any redirect policy the caller's request carried, for the retry as well, since the
    // request is stored after this.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    auto call = std::make_shared<PolicyCall>();
    call->manager = &manager;
    call->request = std::move(request);
    call->verb = verb;
    call->body = body;
    call->maxBytes = maxBytes;
    call->finished = std::move(finished);
    call->readable = std::move(readable);
    call->waits = waits;
    startCall(call);
    return [call] {
        // Cleared first, since the abort below emits finished at once; the handler then only
        // disposes of the reply and starts no retry.
        call->finished = nullptr;
        if (call->wait)
            call->wait->deleteLater();
        if (call->pending)
            call->pending->abort();
    };
}
