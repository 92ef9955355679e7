// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/BingTranslator.h"

#include "texts/Texts.h"

#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_Translation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

using ServiceRequest::configurationFailure;
using ServiceRequest::failure;

// Translates one text through the Microsoft Translator web service and turns its answer into a
// translation or a readable failure. translate checks the address and the key's transport, builds
// the request and hands it to ServiceRequest, which gets readReply to interpret the answer.
// rowTranslator wraps this for callers that work row by row. No state is kept between requests:
// what a request needs comes in as a BingConfig and arguments. Failure messages pass through the
// prefix added here, so they name the service.
QString bingText(const QString& message) {
    return QStringLiteral("Microsoft Translator: ") + message;
}

// {"error": {"code": 401000, "message": ...}}: the 401 and 403 families are
// the key's or the subscription's, the same for every text.
TranslateFailure serviceError(const QJsonObject& error, int status) {
    // A code that is missing or not a number reads as 0, and the message then gives the HTTP
    // status instead.
    const qint64 code = error.value(QStringLiteral("code")).toInteger();
    const QString message = error.value(QStringLiteral("message")).toString();
    QString text = bingText(Texts::textTheServiceRefusedTheRequest());
    if (code != 0)
        text += QStringLiteral(" (") + Texts::textCode1().arg(code) + QLatin1Char(')');
    else
        text += QStringLiteral(" (HTTP %1)").arg(status);
    if (!message.isEmpty())
        text += QStringLiteral(": ") + message;
    // Integer division leaves the first three digits: 401000 gives 401 and sets the flag, while
    // 400036 gives 400 and leaves it to the HTTP status. The status is tested as well because the
    // code may be missing.
    const qint64 family = code / 1000;
    return TranslateFailure{text, family == 401 || family == 403 || status == 401 || status == 403};
}

} // namespace

// Takes a snapshot, so a later change of the settings does not reach a config already made. The
// values are given by position: endpoint, key, region.
BingConfig BingConfig::fromSettings() {
    return BingConfig{SettingsStore::read(SettingsKey::microsoft_translate_endpoint),
                      SettingsStore::read(SettingsKey::microsoft_translate_key),
                      SettingsStore::read(SettingsKey::microsoft_translate_region)};
}

namespace BingTranslator {

std::optional<QUrl> makeURL(const QString& endpoint, const QString& from, const QString& to, bool isHTML) {
    std::optional<QUrl> url = ServiceRequest::webAddress(endpoint);
    if (!url)
        return std::nullopt;
    // Starts from the query the endpoint already has, because setQuery below replaces the whole of
    // it. An endpoint ending in ?api-version=3.0 keeps that part.
    QUrlQuery query(*url);
    ServiceRequest::addQueryItem(query, QStringLiteral("from"), from);
    ServiceRequest::addQueryItem(query, QStringLiteral("to"), to);
    if (isHTML)
        ServiceRequest::addQueryItem(query, QStringLiteral("textType"), QStringLiteral("html"));
    url->setQuery(query);
    if (!url->isValid())
        return std::nullopt;
    return url;
}

// The service takes a list of texts; this sends a list of one, such as [{"text":"Hello"}].
// QJsonDocument escapes quotes and line breaks in the text.
QByteArray requestBody(const QString& text) {
    return QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("text"), text}}}).toJson(QJsonDocument::Compact);
}

TranslateOutcome readReply(const ServiceRequest::Reply& reply) {
    if (!reply.transportError.isEmpty())
        return failure(bingText(reply.transportError));
    // The body is parsed whatever the HTTP status, since an error reply can carry a JSON object
    // that says more than the number. An empty body fails here and is reported with its status.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply.body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failure(bingText(Texts::textTheReplyIsNotJSONHTTP1().arg(reply.status)));
    if (document.isObject()) {
        const QJsonValue error = document.object().value(QStringLiteral("error"));
        if (error.isObject())
            return serviceError(error.toObject(), reply.status);
    }
    if (!document.isArray())
        return failure(bingText(Texts::textTheReplyIsNotAList1Code2().arg(kErrorDomain)));
    // The first usable translation wins: [{"translations":[{"text":"Hallo","to":"de"}]}] gives
    // "Hallo". An element without translations is passed over, but one that is not an object ends
    // the reading with a failure.
    for (const QJsonValue& element : document.array()) {
        if (!element.isObject())
            return failure(bingText(Texts::textTheReplyIsNotAList1Code2().arg(kErrorDomain)));
        const QJsonArray translations = element.toObject().value(QStringLiteral("translations")).toArray();
        if (translations.isEmpty() || !translations.first().isObject())
            continue;
        // One value that is not a string, as in {"text":"Hallo","to":5}, rules out the whole
        // element, and the loop goes on to the next.
        bool allTexts = true;
        for (const QJsonValue& t : translations) {
            const QJsonObject object = t.toObject();
            for (auto it = object.begin(); it != object.end(); ++it)
                allTexts = allTexts && it.value().isString();
        }
        const QJsonValue text = translations.first().toObject().value(QStringLiteral("text"));
        if (allTexts && text.isString())
            return text.toString();
    }
    return failure(bingText(Texts::textTheReplyHoldsNoTranslation()));
}

CancelRequest translate(const BingConfig& config, const QString& text, const QString& from, const QString& to,
                        bool isHTML, QNetworkAccessManager& network, TranslateReply reply) {
    const std::optional<QUrl> url = makeURL(config.endpoint, from, to, isHTML);
    if (!url) {
        // A configuration failure is reported before this function returns, so the caller must be
        // ready for its reply during the call. The returned cancel handle is then empty.
        reply(configurationFailure(bingText(Texts::textTheEndpointIsNotAnHttpOrHttpsAddress1Code1().arg(kErrorDomain))));
        return {};
    }
    // Checked before the key is put into a header. Without a key there is no credential to carry,
    // and the address is used as it is.
    if (!config.key.isEmpty() && !ServiceSettings::mayCarryCredential(*url)) {
        reply(configurationFailure(bingText(Texts::textTheKeyIsOnlySentOverHttpsOrToThisComputer())));
        return {};
    }
    QNetworkRequest request(*url);
    if (!config.key.isEmpty())
        request.setRawHeader("Ocp-Apim-Subscription-Key", config.key.toUtf8());
    if (!config.region.isEmpty())
        request.setRawHeader("Ocp-Apim-Subscription-Region", config.region.toUtf8());
    request.setRawHeader("Content-type", "application/json");
    return ServiceRequest::send(network, request, "POST", requestBody(text), kTimeoutMs, readReply, std::move(reply));
}

RowTranslator rowTranslator(const BingConfig& config, const QString& from, const QString& to,
                            QNetworkAccessManager& network) {
    // Config and languages are copied, but the network manager is held by reference and must
    // outlive the returned function. The row itself is not used, and the text goes out as plain
    // text, without the textType item.
    return [config, from, to, &network](const QString& text, const RSubtitle&, TranslateReply reply) {
        return translate(config, text, from, to, false, network, std::move(reply));
    };
}

} // namespace BingTranslator
