// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/JsHttp.h"

#include "texts/Texts.h"
#include "tools/JSCommunicationHandler.h"

#include "shared/LogMan.h"

#include <QJSEngine>
#include <QJSManagedValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSemaphore>
#include <QStringDecoder>
#include <QThread>

#include <cstdio>
#include <memory>
#include <mutex>

namespace {

// One request between the run's thread, which waits, and the main thread,
// which makes it. The run's thread may leave first (cancel, back-stop): it
// marks the exchange abandoned, and the main thread then drops or aborts it.
struct JsHttpExchange {
    QSemaphore done;
    std::mutex mutex;
    bool finished = false;
    bool abandoned = false;
    bool refusedRedirect = false;
    JsHttp::Answer answer;
    QPointer<QNetworkReply> reply; // main thread only
};

// How long the run's thread waits beyond the transfer time-out before it
// gives up on a main thread that never made the request.
constexpr std::chrono::milliseconds kJsHttpBackstop{5000};

// An HTTP status came back: its body is the answer, whatever the status.
// Transport failures, aborts and time-outs are not answers even when a status
// line arrived before them.
bool jsHttpAnswered(QNetworkReply::NetworkError error, const QVariant& status) {
    if (error == QNetworkReply::NoError)
        return true;
    if (!status.isValid())
        return false;
    const int code = int(error);
    return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

void jsHttpFinish(QNetworkReply* reply, const std::shared_ptr<JsHttpExchange>& exchange) {
    JsHttp::Answer answer;
    bool refused = false;
    {
        std::lock_guard lock(exchange->mutex);
        refused = exchange->refusedRedirect;
    }
    if (refused)
        answer.failure = Texts::textARedirectToAnAddressThatIsNotHttpOrHttpsWasR();
    else if (jsHttpAnswered(reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute)))
        answer.body = reply->readAll();
    else
        answer.failure = reply->errorString();
    {
        std::lock_guard lock(exchange->mutex);
        exchange->answer = std::move(answer);
        exchange->finished = true;
    }
    exchange->done.release();
    reply->deleteLater();
}

// On the main thread.
void jsHttpStart(QNetworkAccessManager* manager, const QNetworkRequest& request, const QByteArray& method,
                 const std::optional<QByteArray>& payload, const std::shared_ptr<JsHttpExchange>& exchange) {
    {
        std::lock_guard lock(exchange->mutex);
        if (exchange->abandoned)
            return;
    }
    // A POST that cannot be encoded goes with an empty body (Content-Length 0).
    QNetworkReply* reply = method == "GET"
                               ? manager->get(request)
                               : manager->sendCustomRequest(request, method, payload.value_or(QByteArray()));
    exchange->reply = reply;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, exchange](const QUrl& target) {
        if (JsHttp::isAllowedAddress(target)) {
            emit reply->redirectAllowed();
            return;
        }
        {
            std::lock_guard lock(exchange->mutex);
            exchange->refusedRedirect = true;
        }
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, exchange] { jsHttpFinish(reply, exchange); });
}

// RFC 9110 token characters: what a header name may hold.
bool jsHttpIsToken(const QString& name) {
    if (name.isEmpty())
        return false;
    static const QString extra = QStringLiteral("!#$%&'*+-.^_`|~");
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool alnum = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        if (!alnum && !extra.contains(c))
            return false;
    }
    return true;
}

// A value that cannot end its header line and start another.
bool jsHttpIsFieldValue(const QString& value) {
    for (const QChar c : value)
        if (c == u'\r' || c == u'\n' || c == u'\0')
            return false;
    return true;
}

} // namespace

JsHttp::JsHttp(JSCommunicationHandler& handler, QNetworkAccessManager* network, std::chrono::milliseconds timeout,
               CancelToken cancel)
    : m_handler(handler), m_network(network), m_timeout(timeout), m_cancel(std::move(cancel)) {
    if (QJSEngine* engine = handler.context()) {
        const QJSValue json = engine->globalObject().property(QStringLiteral("JSON"));
        m_stringify = json.property(QStringLiteral("stringify"));
        m_parse = json.property(QStringLiteral("parse"));
    }
}

bool JsHttp::isAllowedAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

std::optional<QUrl> JsHttp::checkedAddress(const QJSValue& address, const char* method) {
    const QUrl url(address.toString(), QUrl::StrictMode);
    if (isAllowedAddress(url))
        return url;
    m_handler.appendLog(QStringLiteral("_http error: %1: ").arg(QLatin1String(method)) +
                        Texts::textTheAddressIsNotAnHttpOrHttpsAddress());
    return std::nullopt;
}

JsHttp::Answer JsHttp::send(const QUrl& url, const QByteArray& method, const std::optional<QByteArray>& payload) {
    if (!m_network)
        return {std::nullopt, Texts::textNoNetworkForTheRequest()};
    if (QThread::currentThread() == m_network->thread())
        return {std::nullopt, Texts::textARequestCannotWaitOnTheThreadThatMakesIt()};
    if (m_cancel.isCancelled() || m_handler.isStopped())
        return {std::nullopt, Texts::textTheRunWasStopped()};

    QNetworkRequest request(url);
    request.setTransferTimeout(int(m_timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    if (method == "POST")
        request.setRawHeader("Content-Type", "Application/json");
    for (auto it = m_headers.cbegin(); it != m_headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());

    auto exchange = std::make_shared<JsHttpExchange>();
    QNetworkAccessManager* manager = m_network;
    QMetaObject::invokeMethod(
        manager,
        [manager, request, method, payload, exchange] { jsHttpStart(manager, request, method, payload, exchange); },
        Qt::QueuedConnection);

    // The wait is script time: a stop of the run (time or memory limit,
    // cancel) ends it at once.
    m_handler.setStopWaker([exchange] { exchange->done.release(); });
    exchange->done.tryAcquire(1, int((m_timeout + kJsHttpBackstop).count()));
    m_handler.setStopWaker({});

    std::lock_guard lock(exchange->mutex);
    if (exchange->finished)
        return exchange->answer;
    exchange->abandoned = true;
    QMetaObject::invokeMethod(
        manager,
        [exchange] {
            if (exchange->reply)
                exchange->reply->abort();
        },
        Qt::QueuedConnection);
    return {std::nullopt, m_cancel.isCancelled()  ? Texts::textTheRunWasCancelled()
                          : m_handler.isStopped() ? Texts::textTheRunWasStopped()
                                                  : Texts::textNoAnswerInTime()};
}

QString JsHttp::get(const QJSValue& address) {
    const auto url = checkedAddress(address, "get");
    const Answer answer = url ? send(*url, "GET", std::nullopt) : Answer{};
    if (!answer.body) {
        std::puts("error");
        std::fflush(stdout);
        if (url)
            m_handler.appendLog(QStringLiteral("_http error: get: ") + answer.failure);
        return QString();
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(*answer.body);
    if (decoder.hasError()) {
        m_handler.appendLog(QStringLiteral("_http error: get: ") + Texts::textTheAnswerIsNotUTF8Text());
        return QString();
    }
    return text;
}

QJSValue JsHttp::post(const QJSValue& address, const QJSValue& body) {
    QJSEngine* engine = m_handler.context();
    const auto url = checkedAddress(address, "post");
    const std::optional<QByteArray> payload = url ? jsonPayload(body) : std::nullopt;
    const Answer answer = url ? send(*url, "POST", payload) : Answer{};
    if (!answer.body) {
        LogMan::app().error(QStringLiteral("_http error"));
        if (url)
            m_handler.appendLog(QStringLiteral("_http error: post: ") + answer.failure);
        return engine->newObject();
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(*answer.body);
    if (decoder.hasError())
        return engine->newObject();
    return parsedObject(text);
}

void JsHttp::header(const QJSValue& name, const QJSValue& value) {
    const QString field = name.toString();
    const QString text = value.toString();
    if (!jsHttpIsToken(field) || !jsHttpIsFieldValue(text)) {
        m_handler.appendLog(QStringLiteral("_http error: header: ") +
                            Texts::textAHeaderNameMustBeATokenAndAValueMustNotBreak());
        return;
    }
    m_headers.insert(field, text);
}

std::optional<QByteArray> JsHttp::jsonPayload(const QJSValue& body) {
    // An object or an array is encoded; any other value (text, number, null,
    // undefined, a function) cannot be, and the request goes without a body.
    QJSEngine* engine = m_handler.context();
    if (!engine || !body.isObject() || body.isCallable())
        return std::nullopt;
    const QJSValue text = QJSManagedValue(m_stringify, engine).call({body});
    if (engine->hasError()) {
        // A cycle or a throwing toJSON: no body, as for any value that cannot be encoded.
        engine->catchError();
        return std::nullopt;
    }
    if (!text.isString())
        return std::nullopt;
    return text.toString().toUtf8();
}

QJSValue JsHttp::parsedObject(const QString& text) {
    QJSEngine* engine = m_handler.context();
    const QJSValue parsed = QJSManagedValue(m_parse, engine).call({QJSValue(text)});
    if (engine->hasError()) {
        engine->catchError();
        return engine->newObject();
    }
    if (!parsed.isObject() || parsed.isArray() || parsed.isCallable())
        return engine->newObject();
    return parsed;
}
