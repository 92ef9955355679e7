// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QByteArray>
#include <QJSValue>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

class JSCommunicationHandler;
class QNetworkAccessManager;

// The script's _http object: get, post and header. A request blocks only the
// run's thread: it is made on the main thread through the application's
// shared manager (its proxy choice, its cache), and the run's thread waits on
// a semaphore that the reply, the transfer time-out or a stop of the run
// releases; the wait itself stops a few seconds after the time-out in case the
// main thread never gets to the request. Only http and https addresses are
// fetched, redirects are followed only to http and https, and TLS certificate
// checks stay as the manager has them. A failure never throws in the script:
// get gives "", post {}, and a log line of the run says why.
class JsHttp : public QObject {
    Q_OBJECT
public:
    struct Answer {
        std::optional<QByteArray> body; // none: no answer (transport error, refused redirect, time-out)
        QString failure;                // why there is none
    };

    JsHttp(JSCommunicationHandler& handler, QNetworkAccessManager* network, std::chrono::milliseconds timeout,
           CancelToken cancel);

    // The body of the answer as text, whatever its status; "" on failure or
    // when the body is not UTF-8.
    Q_INVOKABLE QString get(const QJSValue& address);
    // POSTs the body (an object or array) as compact JSON with the content
    // type "Application/json" unless a stored header names another; the
    // answer parsed as a JSON object, else an empty object.
    Q_INVOKABLE QJSValue post(const QJSValue& address, const QJSValue& body);
    // Stores a header field that every later request of the run sends; a
    // name already stored (same letter case) gets the new value.
    Q_INVOKABLE void header(const QJSValue& name, const QJSValue& value);

    const QMap<QString, QString>& headers() const { return m_headers; }

    // http or https with a host: the addresses a request may go to or be
    // redirected to.
    static bool isAllowedAddress(const QUrl& url);

private:
    std::optional<QUrl> checkedAddress(const QJSValue& address, const char* method);
    Answer send(const QUrl& url, const QByteArray& method, const std::optional<QByteArray>& payload);
    std::optional<QByteArray> jsonPayload(const QJSValue& body);
    QJSValue parsedObject(const QString& text);

    JSCommunicationHandler& m_handler;
    QNetworkAccessManager* m_network;
    std::chrono::milliseconds m_timeout;
    CancelToken m_cancel;
    QMap<QString, QString> m_headers;
    // The engine's own JSON functions, taken before any script could replace them.
    QJSValue m_stringify;
    QJSValue m_parse;
};
