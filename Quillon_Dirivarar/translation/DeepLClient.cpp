// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/DeepLClient.h"

#include "texts/Texts.h"

#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_Translation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>

namespace {

using ServiceRequest::configurationFailure;
using ServiceRequest::failure;

// Sends texts to DeepL, a compatible endpoint or a local server, and judges the replies. translate
// picks the address by host type, checks it and the key, builds a form or JSON body and passes
// readReply along as the judge. readReply parses the body once and hands it to readLocal or
// readOfficial, whose formats differ. A client is a snapshot: fromSettings fills it, rowTranslator
// copies it, and later changes to the settings do not reach either.
QString deeplText(const QString& message) {
    return QStringLiteral("DeepL: ") + message;
}

// None for a body that does not parse and also for valid JSON of another shape, such as [1].
std::optional<QJsonObject> jsonObject(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Tests 403 and 456 before the body, so the key and quota messages appear even when the reply is
// not JSON. For other statuses the body decides, and the number is only quoted in some failure
// texts.
TranslateOutcome readOfficial(const ServiceRequest::Reply& reply, const std::optional<QJsonObject>& object) {
    // The service's own words in an error object, when it has any.
    const QString words = ServiceRequest::serviceMessage(reply.body);
    // Either empty or ready to append: the words "Bad key" become " (Bad key)".
    const QString said = words.isEmpty() ? QString() : QStringLiteral(" (") + words + QLatin1Char(')');
    if (reply.status == 403)
        return configurationFailure(deeplText(Texts::textTheRequestWasRefusedHTTP403CheckTheKeyAndThe() + said));
    if (reply.status == 456)
        return configurationFailure(deeplText(Texts::textTheCharacterQuotaIsUsedUpHTTP456() + said));
    if (!object)
        return failure(deeplText(Texts::textTheReplyIsNotJSONHTTP1().arg(reply.status)));
    const QJsonValue translations = object->value(QStringLiteral("translations"));
    if (!translations.isArray())
        return failure(deeplText(Texts::textTheReplyHasNoTranslationsHTTP1().arg(reply.status) + said));
    const QJsonArray list = translations.toArray();
    // Every entry must be well formed although only the first is returned, so one broken entry
    // fails the reply.
    for (const QJsonValue& item : list) {
        const QJsonObject translation = item.toObject();
        if (!item.isObject() || !translation.value(QStringLiteral("detected_source_language")).isString() ||
            !translation.value(QStringLiteral("text")).isString())
            return failure(deeplText(Texts::textATranslationInTheReplyCannotBeRead()));
    }
    // An empty array passes the loop above untouched; without this check, first() would be called
    // on an empty list.
    if (list.isEmpty())
        return failure(deeplText(Texts::textTheReplyHoldsNoTranslation()));
    return list.first().toObject().value(QStringLiteral("text")).toString();
}

// Judges by the "code" inside the JSON; the HTTP status appears only in the text for a body that
// is not a JSON object.
TranslateOutcome readLocal(const ServiceRequest::Reply& reply, const std::optional<QJsonObject>& object) {
    if (!object)
        return failure(deeplText(Texts::textTheLocalServerSReplyIsNotJSONHTTP1().arg(reply.status)));
    const QJsonValue code = object->value(QStringLiteral("code"));
    // Accepts whole numbers only. For 200.5 toInteger falls back to 0, the two values differ, and
    // the reply counts as having no code; 200.0 passes as 200.
    if (!code.isDouble() || code.toDouble() != double(code.toInteger()))
        return failure(deeplText(Texts::textTheLocalServerSReplyHasNoCode()));
    if (code.toInteger() != 200) {
        const QJsonValue msg = object->value(QStringLiteral("msg"));
        const QString why =
            msg.isString() && !msg.toString().isEmpty() ? QStringLiteral(": ") + msg.toString() : QString();
        return failure(deeplText(Texts::textTheLocalServerAnsweredCode1().arg(code.toInteger()) + why));
    }
    const QJsonValue data = object->value(QStringLiteral("data"));
    if (!data.isString())
        return failure(deeplText(Texts::textTheLocalServerSReplyHoldsNoTranslation()));
    return data.toString();
}

} // namespace

DeepLClient DeepLClient::fromSettings() {
    DeepLClient client;
    client.deeplKey = SettingsStore::read(SettingsKey::deepl_key);
    client.deeplHostType = SettingsStore::read(SettingsKey::deepl_host_type);
    client.deeplHost = SettingsStore::read(SettingsKey::deepl_host);
    client.deeplHostCustom = SettingsStore::read(SettingsKey::deepl_host_custom);
    client.deeplHostLocal = SettingsStore::read(SettingsKey::deepl_host_local);
    return client;
}

// Returns a reference to a member, valid only while the client lives. The free type leaves the
// switch and gets deeplHost.
const QString& DeepLClient::address() const {
    switch (deeplHostType) {
    case DeepLHostType::custom:
        return deeplHostCustom;
    case DeepLHostType::local:
        return deeplHostLocal;
    case DeepLHostType::free:
        break;
    }
    return deeplHost;
}

QByteArray DeepLClient::formBody(const QString& target, const QString& text) {
    return ServiceRequest::formBody(
        {{QStringLiteral("text"), text}, {QStringLiteral("target_lang"), target.toUpper()}});
}

QByteArray DeepLClient::localBody(const QString& target, const QString& text) {
    const QJsonObject body{{QStringLiteral("text"), text}, {QStringLiteral("target_lang"), target.toUpper()}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// The order is transport error, empty body, then the reader for the host type.
TranslateOutcome DeepLClient::readReply(DeepLHostType type, const ServiceRequest::Reply& reply) {
    if (!reply.transportError.isEmpty())
        return failure(deeplText(reply.transportError));
    const std::optional<QJsonObject> object = jsonObject(reply.body);
    // An empty 403 or 456 is let through so that readOfficial can name the key or the quota. From
    // a local server the same reply ends as "not JSON" in readLocal.
    if (reply.body.isEmpty() && reply.status != 403 && reply.status != 456)
        return failure(deeplText(Texts::textTheReplyIsEmptyHTTP1().arg(reply.status)));
    return type == DeepLHostType::local ? readLocal(reply, object) : readOfficial(reply, object);
}

// When the address or the key check fails, reply runs before this method returns and nothing is
// sent.
CancelRequest DeepLClient::translate(const QString& target, const QString& text, QNetworkAccessManager& network,
                                     TranslateReply reply) const {
    const std::optional<QUrl> url = ServiceRequest::webAddress(address());
    if (!url) {
        // A blank address and an unusable one get different texts, since the first means the
        // setting was not filled in.
        reply(configurationFailure(address().trimmed().isEmpty()
                                       ? deeplText(Texts::textNoAddressIsSetForTheChosenHostType())
                                       : deeplText(Texts::textTheAddressIsNotAnHttpOrHttpsAddress())));
        return {};
    }
    // Empty for a local server, so a stored key neither blocks a plain http address there nor
    // reaches it.
    const QString key = keyToSend();
    if (!key.isEmpty() && !ServiceSettings::mayCarryCredential(*url)) {
        reply(configurationFailure(deeplText(Texts::textTheKeyIsOnlySentOverHttpsOrToThisComputer())));
        return {};
    }
    QNetworkRequest request(*url);
    if (!key.isEmpty())
        request.setRawHeader("Authorization", "DeepL-Auth-Key " + key.toUtf8());
    const bool local = deeplHostType == DeepLHostType::local;
    request.setHeader(QNetworkRequest::ContentTypeHeader, local
                                                              ? QByteArrayLiteral("application/json")
                                                              : QByteArrayLiteral("application/x-www-form-urlencoded"));
    const QByteArray body = local ? localBody(target, text) : formBody(target, text);
    // Copied so that the lambda does not capture this: the client may be gone when the answer
    // arrives, and the answer must be read in the format that was asked for.
    const DeepLHostType type = deeplHostType;
    return ServiceRequest::send(
        network, request, "POST", body, kTimeoutMs,
        [type](const ServiceRequest::Reply& answer) { return readReply(type, answer); }, std::move(reply));
}

// The client is copied but the network manager is held by reference, so it must outlive the
// returned function.
RowTranslator DeepLClient::rowTranslator(const QString& target, QNetworkAccessManager& network) const {
    return [client = *this, target, &network](const QString& text, const RSubtitle&, TranslateReply reply) {
        return client.translate(target, text, network, std::move(reply));
    };
}
