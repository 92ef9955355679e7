// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/LibreTranslator.h"

#include "texts/Texts.h"

#include "translation/ServiceRequest.h"
#include "velkkit/NetworkAccess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace {

// Sends one text to a LibreTranslate server and turns what comes back into a translation or a
// failure. translate() builds the address, checks that a key may travel to it, and hands the
// request to ServiceRequest::send, whose answer goes through readReply(). Trouble with the address
// or the key is replied inside the call, before anything is sent. rowTranslator() wraps a copy of
// the client for use row by row.
constexpr int kLibreTimeoutMs = 60'000;

// The false flag sets these failures apart from the address and key failures in translate(), which
// pass true because they stem from the configuration and not from one text.
TranslateFailure libreFailure(const QString& message) {
    return TranslateFailure{QStringLiteral("LibreTranslate: ") + message, false};
}

} // namespace

// The network manager is kept as a plain pointer and not owned, so it must outlive this client and
// its copies.
LibreTranslator::LibreTranslator(QString url, std::optional<QString> apiKey, QNetworkAccessManager& network)
    : m_url(std::move(url)), m_apiKey(std::move(apiKey)), m_network(&network) {}

std::optional<QUrl> LibreTranslator::makeURL(const QString& url, const QString& path) {
    QUrl address(url.trimmed(), QUrl::StrictMode);
    if (!address.isValid() || address.scheme().isEmpty() || address.host().isEmpty())
        return std::nullopt;
    if (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))
        return std::nullopt;
    address = NetworkAccess::withEndpoint(address, path);
    if (!address.isValid())
        return std::nullopt;
    return address;
}

QByteArray LibreTranslator::requestBody(const QString& text, const QString& source, const QString& target,
                                        const std::optional<QString>& apiKey) {
    QJsonObject body{
        {QStringLiteral("q"), text}, {QStringLiteral("source"), source}, {QStringLiteral("target"), target}};
    // The test is for presence, not content: a key that is set but empty is still written. Without
    // a key the body for "Hi" is {"q":"Hi","source":"en","target":"de"}.
    if (apiKey)
        body.insert(QStringLiteral("api_key"), *apiKey);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// The order of the checks decides what the user is told: transport trouble first, then an empty
// body, then bad JSON, then the fields of the object.
TranslateOutcome LibreTranslator::readReply(const QByteArray& body, int httpStatus, const QString& transportError) {
    // A reply cut off, too large or sent elsewhere is no answer, whatever came of it.
    if (!transportError.isEmpty())
        return libreFailure(transportError);
    if (body.isEmpty()) {
        return libreFailure(Texts::textTheServerSentAnEmptyReplyHTTP1().arg(httpStatus));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // Valid JSON of another shape, such as an array, is refused here as well, since the fields
    // below are read from an object.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return libreFailure(Texts::textTheServerSReplyIsNotJSONHTTP1().arg(httpStatus));
    const QJsonObject object = document.object();
    const QJsonValue translated = object.value(QStringLiteral("translatedText"));
    // A string is taken as the answer even when it is empty or came with an error status; a
    // number, an array or a missing field goes on to the error handling.
    if (translated.isString())
        return translated.toString();
    // The service's own words, with the status that carried them (an error sent with 200 too).
    if (const QString said = ServiceRequest::serviceMessage(body); !said.isEmpty())
        return libreFailure(QStringLiteral("HTTP %1: %2").arg(httpStatus).arg(said));
    return libreFailure(Texts::textTheReplyHasNoTranslatedTextHTTP1().arg(httpStatus));
}

CancelRequest LibreTranslator::translate(const QString& text, const QString& source, const QString& target,
                                         TranslateReply reply) const {
    const auto address = makeURL(m_url, QStringLiteral("/translate"));
    if (!address) {
        reply(TranslateFailure{
            QStringLiteral("LibreTranslate: ") + Texts::textTheServerAddress1CannotBeUsed().arg(m_url), true});
        return {};
    }
    // A key only travels encrypted or to this computer.
    if (m_apiKey && !NetworkAccess::mayCarryCredential(*address)) {
        reply(TranslateFailure{
            QStringLiteral("LibreTranslate: ") + Texts::textTheKeyIsOnlySentOverHttpsOrToThisComputer(), true});
        return {};
    }
    QNetworkRequest request(*address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // The handler captures nothing and readReply() is static, so the client may be gone by the
    // time the answer arrives.
    return ServiceRequest::send(
        *m_network, request, "POST", requestBody(text, source, target, m_apiKey), kLibreTimeoutMs,
        [](const ServiceRequest::Reply& answer) {
            return readReply(answer.body, answer.status, answer.transportError);
        },
        std::move(reply));
}

RowTranslator LibreTranslator::rowTranslator(const QString& source, const QString& target) const {
    // Capturing a copy of the client lets the returned function outlive this object. The row
    // itself is not used; the language pair is the same for each call.
    return [client = *this, source, target](const QString& text, const RSubtitle&, TranslateReply reply) {
        return client.translate(text, source, target, std::move(reply));
    };
}
