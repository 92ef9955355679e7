// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/CloudGoogleTranslate.h"

#include "texts/Texts.h"

#include "settings/ServiceSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

// Sends Google Cloud Translation v2 requests and turns the answers into results or failures. Each
// operation goes through send, which builds the address with makeURL, checks that the key may
// travel there and hands the request to ServiceRequest; the operation's callback then runs the
// matching read function. Those read functions start with replyData, which settles transport,
// status and service errors, so they only have to look inside "data". A key must be set with start
// before a request is made or a row translator is taken, because both use the key held at that
// moment.
const QString kTranslatePath = QStringLiteral("/language/translate/v2");
const QString kDetectPath = QStringLiteral("/language/translate/v2/detect");
const QString kLanguagesPath = QStringLiteral("/language/translate/v2/languages");

QString cloudText(const QString& message) {
    return QStringLiteral("Google Cloud Translation: ") + message;
}

// The reply's "data" object, or why there is none: the transport's reason,
// the service's error object ({"error": {"code", "message"}}), the status.
std::variant<QJsonObject, TranslateFailure> replyData(const ServiceRequest::Reply& reply) {
    // Goes first, so a request that failed in transport is reported with that reason and its body
    // is not parsed.
    if (!reply.transportError.isEmpty())
        return ServiceRequest::failure(cloudText(reply.transportError));
    // A body that is not JSON gives a null document and an empty object, so the lookups below find
    // nothing instead of needing their own parse check.
    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    const QJsonObject object = document.object();
    // A status outside 200 to 299 is a failure whatever the body holds. With 404 and an HTML body
    // the text ends after the status; with 404 and the error message "Gone" it ends in ": Gone".
    if (reply.status < 200 || reply.status > 299) {
        const QJsonObject error = object.value(QStringLiteral("error")).toObject();
        QString text = cloudText(Texts::textTheServiceRefusedTheRequestHTTP1().arg(reply.status));
        if (const QString message = error.value(QStringLiteral("message")).toString(); !message.isEmpty())
            text += QStringLiteral(": ") + message;
        // A refused key or project is the same for every text.
        return TranslateFailure{text, reply.status == 400 || reply.status == 401 || reply.status == 403};
    }
    // Catches a body that is not JSON, a top level that is not an object, and a "data" that is
    // missing or of another type.
    if (!document.isObject() || !object.value(QStringLiteral("data")).isObject()) {
        // An error sent with a 2xx status is a refusal all the same: its words and the status.
        if (const QString said = ServiceRequest::serviceMessage(reply.body); !said.isEmpty())
            return ServiceRequest::failure(cloudText(Texts::textTheServiceRefusedTheRequestHTTP1().arg(reply.status) +
                                                     QStringLiteral(": ") + said));
        return ServiceRequest::failure(cloudText(Texts::textTheReplyCannotBeRead()));
    }
    return object.value(QStringLiteral("data")).toObject();
}

} // namespace

// Keeps only a pointer to the network manager, which must outlive this client and its copies,
// including those inside row translators. The key starts empty, so no key header is sent until
// start is called.
CloudGoogleTranslate::CloudGoogleTranslate(QNetworkAccessManager& network, QUrl baseURL)
    : m_network(&network), m_baseURL(std::move(baseURL)) {}

std::optional<QUrl> CloudGoogleTranslate::makeURL(const QString& path,
                                                  const QList<QPair<QString, QString>>& items) const {
    // The host is tested as well because QUrl counts a relative address such as "/x" as valid.
    if (!m_baseURL.isValid() || m_baseURL.host().isEmpty())
        return std::nullopt;
    QUrl url = m_baseURL;
    url.setPath(path);
    QUrlQuery query;
    for (const auto& [name, value] : items)
        ServiceRequest::addQueryItem(query, name, value);
    url.setQuery(query);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// The one way out for all operations. When the address or the key check fails, done runs before
// this method returns and the CancelRequest is empty, so callers must be ready for a callback
// inside their own call.
CancelRequest CloudGoogleTranslate::send(
    const QString& path, const QList<QPair<QString, QString>>& items, const QByteArray& verb,
    std::function<void(const std::variant<ServiceRequest::Reply, TranslateFailure>&)> done) const {
    const std::optional<QUrl> url = makeURL(path, items);
    if (!url) {
        done(ServiceRequest::configurationFailure(cloudText(Texts::textTheAddressCannotBeBuilt())));
        return {};
    }
    // The check looks at the finished address, the one the header would go to. Without a key there
    // is nothing to protect, so a plain http base address is then accepted.
    if (!m_apiKey.isEmpty() && !ServiceSettings::mayCarryCredential(*url)) {
        done(ServiceRequest::configurationFailure(cloudText(Texts::textTheKeyIsOnlySentOverHttpsOrToThisComputer())));
        return {};
    }
    QNetworkRequest request(*url);
    if (!m_apiKey.isEmpty())
        request.setRawHeader("X-goog-api-key", m_apiKey.toUtf8());
    // The request body stays empty even for POST, since the parameters are already in the query.
    // The lambda holds a copy of done and nothing of the client, so the client may be destroyed
    // while the request runs.
    return ServiceRequest::send(*m_network, request, verb, {}, kTimeoutMs,
                                [done](const ServiceRequest::Reply& reply) { done(reply); });
}

CancelRequest CloudGoogleTranslate::translate(const QString& q, const QString& target, const QString& source,
                                              const QString& format, const QString& model, TranslateReply reply) const {
    return send(kTranslatePath,
                {{QStringLiteral("q"), q},
                 {QStringLiteral("target"), target},
                 {QStringLiteral("source"), source},
                 {QStringLiteral("format"), format},
                 {QStringLiteral("model"), model}},
                "POST", [reply](const std::variant<ServiceRequest::Reply, TranslateFailure>& outcome) {
                    // A failure here was made by send before any request went out. Transport
                    // errors come as a Reply instead and are recognised by the read function.
                    if (const auto* failure = std::get_if<TranslateFailure>(&outcome))
                        return reply(*failure);
                    const auto& answer = std::get<ServiceRequest::Reply>(outcome);
                    reply(ServiceRequest::judged(answer, readTranslateReply(answer)));
                });
}

// The order of the languages turns round here: this method takes the source first, translate takes
// the target first. From "EN" to "zh-CN" becomes target "zh-cn" and source "en".
CancelRequest CloudGoogleTranslate::translateAsync(const QString& fLang, const QString& tLang, const QString& text,
                                                   TranslateReply reply) const {
    return translate(text, tLang.toLower(), fLang.toLower(), QStringLiteral("text"), QStringLiteral("base"),
                     std::move(reply));
}

CancelRequest CloudGoogleTranslate::detect(const QString& q, DetectReply reply) const {
    return send(kDetectPath, {{QStringLiteral("q"), q}}, "POST",
                [reply](const std::variant<ServiceRequest::Reply, TranslateFailure>& outcome) {
                    if (const auto* failure = std::get_if<TranslateFailure>(&outcome))
                        return reply(*failure);
                    reply(readDetectReply(std::get<ServiceRequest::Reply>(outcome)));
                });
}

CancelRequest CloudGoogleTranslate::supportedLanguages(const QString& target, const QString& model,
                                                       LanguagesReply reply) const {
    return send(kLanguagesPath, {{QStringLiteral("target"), target}, {QStringLiteral("model"), model}}, "GET",
                [reply](const std::variant<ServiceRequest::Reply, TranslateFailure>& outcome) {
                    if (const auto* failure = std::get_if<TranslateFailure>(&outcome))
                        return reply(*failure);
                    reply(readLanguagesReply(std::get<ServiceRequest::Reply>(outcome)));
                });
}

// Uses the first translation only, as each request carries a single q.
TranslateOutcome CloudGoogleTranslate::readTranslateReply(const ServiceRequest::Reply& reply) {
    const auto data = replyData(reply);
    if (const auto* failure = std::get_if<TranslateFailure>(&data))
        return *failure;
    const QJsonArray translations = std::get<QJsonObject>(data).value(QStringLiteral("translations")).toArray();
    // toArray gives an empty array for a missing or wrongly typed value too, so those cases share
    // this failure with a list that is really empty.
    if (translations.isEmpty())
        return ServiceRequest::failure(cloudText(Texts::textTheReplyHoldsNoTranslation()));
    const QJsonObject first = translations.first().toObject();
    // One member that is not a string rejects the whole entry, even when translatedText itself is
    // fine. An entry that is not an object becomes an empty one, passes this loop and fails at the
    // next check.
    for (auto it = first.begin(); it != first.end(); ++it)
        if (!it.value().isString())
            return ServiceRequest::failure(cloudText(Texts::textTheReplyCannotBeRead()));
    const QJsonValue text = first.value(QStringLiteral("translatedText"));
    if (!text.isString())
        return ServiceRequest::failure(cloudText(Texts::textTheReplyHoldsNoTranslation()));
    return text.toString();
}

// Flattens the nested lists of the reply: [[a, b], [c]] becomes a, b, c. An inner value that is
// not an array fails the whole reply, while a faulty entry within one is merely skipped.
std::variant<QList<CloudGoogleTranslate::Detection>, TranslateFailure>
CloudGoogleTranslate::readDetectReply(const ServiceRequest::Reply& reply) {
    const auto data = replyData(reply);
    if (const auto* failure = std::get_if<TranslateFailure>(&data))
        return *failure;
    const QJsonValue detections = std::get<QJsonObject>(data).value(QStringLiteral("detections"));
    if (!detections.isArray())
        return ServiceRequest::failure(cloudText(Texts::textTheReplyCannotBeRead()));
    QList<Detection> found;
    for (const QJsonValue& inner : detections.toArray()) {
        if (!inner.isArray())
            return ServiceRequest::failure(cloudText(Texts::textTheReplyCannotBeRead()));
        for (const QJsonValue& item : inner.toArray()) {
            const QJsonObject object = item.toObject();
            const QJsonValue language = object.value(QStringLiteral("language"));
            const QJsonValue reliable = object.value(QStringLiteral("isReliable"));
            const QJsonValue confidence = object.value(QStringLiteral("confidence"));
            // isDouble holds for every JSON number, so a confidence written as 1 passes, but the
            // string "1" does not.
            if (!language.isString() || !reliable.isBool() || !confidence.isDouble())
                continue;
            found.append(Detection{language.toString(), reliable.toBool(), float(confidence.toDouble())});
        }
    }
    return found;
}

std::variant<QList<CloudGoogleTranslate::Language>, TranslateFailure>
CloudGoogleTranslate::readLanguagesReply(const ServiceRequest::Reply& reply) {
    const auto data = replyData(reply);
    if (const auto* failure = std::get_if<TranslateFailure>(&data))
        return *failure;
    const QJsonValue languages = std::get<QJsonObject>(data).value(QStringLiteral("languages"));
    // A missing list is a failure; an empty one is a success with no languages.
    if (!languages.isArray())
        return ServiceRequest::failure(cloudText(Texts::textTheReplyCannotBeRead()));
    QList<Language> found;
    for (const QJsonValue& item : languages.toArray()) {
        const QJsonObject object = item.toObject();
        const QJsonValue language = object.value(QStringLiteral("language"));
        const QJsonValue name = object.value(QStringLiteral("name"));
        if (language.isString() && name.isString())
            found.append(Language{language.toString(), name.toString()});
    }
    return found;
}

// The lambda owns a copy of the client, key included, so it may outlive this object, and a later
// start here does not change its key. The subtitle row is ignored; only its text is translated.
RowTranslator CloudGoogleTranslate::rowTranslator(const QString& source, const QString& target) const {
    return [client = *this, source, target](const QString& text, const RSubtitle&, TranslateReply reply) {
        return client.translateAsync(source, target, text, std::move(reply));
    };
}
