// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceStubs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

// Anything that is not an array goes through toObject, so a bare string or number would be sent as
// an empty object. The status defaults to 200, so a refusal has to pass its own.
Reply jsonReply(const QJsonValue& value, int status = 200) {
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return LoopbackHttpServer::json(document.toJson(QJsonDocument::Compact), status);
}

// Percent escapes are decoded in full, while a plus sign stays a plus, since QUrlQuery does not
// read it as a space. A missing name gives an empty string and a repeated one its first value.
QString item(const QUrlQuery& query, const QString& name) {
    return query.queryItemValue(name, QUrl::FullyDecoded);
}

// A key in the address is refused by every service here.
bool keyInAddress(const Request& request) {
    // Only the name counts, so "?key=" without a value is refused too; the names are compared with
    // their case.
    for (const char* name : {"key", "auth_key", "Subscription-Key", "api_key"})
        if (request.query.hasQueryItem(QLatin1String(name)))
            return true;
    return false;
}

// The ampersand has to go first: "a<b" becomes "a&lt;b", while the other order would escape the
// new ampersand again and give "a&amp;lt;b".
QString htmlEscaped(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

} // namespace

namespace ServiceStubs {

// The checks run in a fixed order, credential before form before text, so a request with several
// mistakes gets the reply of the first. The handler holds its own copy of the key because it runs
// long after this call returns.
LoopbackHttpServer::Handler deepl(const QString& expectedKey) {
    return [expectedKey](const Request& request) -> Reply {
        if (keyInAddress(request))
            return jsonReply(QJsonObject{{"message", "Authentication key in the address"}}, 400);
        const QByteArray auth = request.header("Authorization");
        // An empty expected key switches this check off, and a request with any key or none goes
        // on.
        if (!expectedKey.isEmpty() && auth != "DeepL-Auth-Key " + expectedKey.toUtf8())
            return jsonReply(QJsonObject{{"message", "Wrong endpoint. Use https://api.deepl.com"}}, 403);
        // The type is compared by its start, so a charset parameter may follow it.
        if (request.method != "POST" || !request.header("Content-Type").startsWith("application/x-www-form-urlencoded"))
            return jsonReply(QJsonObject{{"message", "Expected a form"}}, 400);
        // A form body has the same name=value&name=value shape as an address query, so the query
        // parser reads it.
        const QUrlQuery form(QString::fromUtf8(request.body));
        const QString text = item(form, "text");
        const QString target = item(form, "target_lang");
        if (text.startsWith("#456"))
            return jsonReply(QJsonObject{{"message", "Quota Exceeded"}}, 456);
        if (text.startsWith("#broken"))
            return jsonReply(QJsonObject{{"message", "Bad request"}}, 400);
        QJsonArray translations;
        // "#empty" still answers 200 with a "translations" key; only the array in it is empty.
        if (!text.startsWith("#empty"))
            translations.append(QJsonObject{{"detected_source_language", "EN"}, {"text", "[" + target + "] " + text}});
        // The usual entry has been added above, so "#two" yields "[DE] #two" first and "second"
        // after it for the target DE.
        if (text.startsWith("#two"))
            translations.append(QJsonObject{{"detected_source_language", "EN"}, {"text", "second"}});
        return jsonReply(QJsonObject{{"translations", translations}});
    };
}

// No key, method or address is checked here. A body that is not a JSON object reads as an empty
// one and is answered with "[] " as its data.
LoopbackHttpServer::Handler deeplLocal() {
    return [](const Request& request) -> Reply {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString text = body.value("text").toString();
        // The failure is told by the code inside the body while the HTTP status stays 200, so a
        // client that looks at the status alone takes it for a success.
        if (text.startsWith("#busy"))
            return jsonReply(QJsonObject{{"code", 500}, {"msg", "busy"}});
        if (text.startsWith("#nodata"))
            return jsonReply(QJsonObject{{"code", 200}});
        return jsonReply(
            QJsonObject{{"code", 200}, {"data", "[" + body.value("target_lang").toString() + "] " + text}});
    };
}

LoopbackHttpServer::Handler microsoft(const QString& expectedKey) {
    return [expectedKey](const Request& request) -> Reply {
        // The code in the body is finer than the HTTP status and is passed apart from it, as
        // 400021 with status 400.
        const auto refused = [](int code, const QString& message, int status) {
            return jsonReply(QJsonObject{{"error", QJsonObject{{"code", code}, {"message", message}}}}, status);
        };
        if (keyInAddress(request))
            return refused(400000, "The key belongs in a header", 400);
        if (!expectedKey.isEmpty() && request.header("Ocp-Apim-Subscription-Key") != expectedKey.toUtf8())
            return refused(401000, "The request is not authorized because credentials are missing or invalid.", 401);
        // The version must be the first parameter: "?api-version=3.0&to=de" passes,
        // "?to=de&api-version=3.0" is refused with 400021.
        const auto items = request.query.queryItems(QUrl::FullyDecoded);
        if (items.isEmpty() || items.first() != qMakePair(QStringLiteral("api-version"), QStringLiteral("3.0")))
            return refused(400021, "The API version parameter is missing or invalid.", 400);
        // Only the first element is translated. A body that is no array, or an empty one, ends as
        // an empty text and not as an error.
        const QJsonArray body = QJsonDocument::fromJson(request.body).array();
        const QString text = body.first().toObject().value("text").toString();
        if (text.startsWith("#empty"))
            return jsonReply(QJsonArray{});
        const QString to = item(request.query, "to");
        // The outer array has one entry per text and the inner one an entry per target language;
        // both hold one here.
        return jsonReply(QJsonArray{
            QJsonObject{{"translations", QJsonArray{QJsonObject{{"text", "[" + to + "] " + text}, {"to", to}}}}}});
    };
}

// Nothing is refused on this road, as the page takes no key. The start of the text alone picks
// which of the three pages comes back.
LoopbackHttpServer::Handler googleWeb() {
    return [](const Request& request) -> Reply {
        const QString text = item(request.query, "q");
        const QString target = item(request.query, "tl");
        Reply reply;
        reply.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        if (text.startsWith("#consent")) {
            reply.body = "<html><body><form action=\"https://consent.example/save\">Before you continue"
                         "</form></body></html>";
        } else if (text.startsWith("#ins")) {
            // The fragments differ on purpose in tag case, attribute, inner markup and entity;
            // read properly they say "Hallo" and "Welt & mehr".
            reply.body = "<html><body><ins class=\"a\"><b>Hallo</b></ins> <INS>Welt &amp; mehr</INS></body></html>";
        } else {
            // The text is escaped so that a "<" in it reaches the reader as text and does not open
            // a tag in the page.
            reply.body = ("<html><body><div class=\"result-container\">[" + target + "] " + htmlEscaped(text) +
                          "</div></body></html>")
                             .toUtf8();
        }
        return reply;
    };
}

// One handler serves the three paths and tells them apart by their ending. The credential and body
// checks come before that, so detection and the language list need the key as well.
LoopbackHttpServer::Handler googleCloud(const QString& expectedKey) {
    return [expectedKey](const Request& request) -> Reply {
        const auto refused = [](int status, const QString& message) {
            return jsonReply(QJsonObject{{"error", QJsonObject{{"code", status}, {"message", message}}}}, status);
        };
        if (keyInAddress(request))
            return refused(400, "The API key belongs in the X-goog-api-key header here.");
        if (!expectedKey.isEmpty() && request.header("X-goog-api-key") != expectedKey.toUtf8())
            return refused(403, "The request is missing a valid API key.");
        // The parameters are read from the address, so a body of any kind means the client built
        // the request differently.
        if (!request.body.isEmpty())
            return refused(400, "Unexpected body");
        const QString q = item(request.query, "q");
        // The candidates are not sorted: the first has confidence 0.9 and the last has 1, written
        // as a whole number. One of them lacks "isReliable", so a reader must cope with a missing
        // field.
        if (request.path.endsWith("/detect")) {
            const QJsonArray inner{QJsonObject{{"language", "en"}, {"isReliable", false}, {"confidence", 0.9}},
                                   QJsonObject{{"language", "de"}, {"confidence", 0.1}},
                                   QJsonObject{{"language", "fr"}, {"isReliable", true}, {"confidence", 1}}};
            return jsonReply(QJsonObject{{"data", QJsonObject{{"detections", QJsonArray{inner}}}}});
        }
        // The entry "xx" has no name and stands between two complete ones, so a reader that stops
        // at it would lose English.
        if (request.path.endsWith("/languages")) {
            const QJsonArray languages{QJsonObject{{"language", "de"}, {"name", "German"}},
                                       QJsonObject{{"language", "xx"}},
                                       QJsonObject{{"language", "en"}, {"name", "English"}}};
            return jsonReply(QJsonObject{{"data", QJsonObject{{"languages", languages}}}});
        }
        // No status is passed, so the error object travels with HTTP 200 and only its own code
        // says 429.
        if (q.startsWith("#error200"))
            return jsonReply(QJsonObject{{"error", QJsonObject{{"code", 429}, {"message", "Quota exceeded."}}}});
        QJsonArray translations;
        if (!q.startsWith("#empty"))
            translations.append(QJsonObject{{"translatedText", "[" + item(request.query, "target") + "] " + q}});
        return jsonReply(QJsonObject{{"data", QJsonObject{{"translations", translations}}}});
    };
}

// The key goes to the three handlers that check one; the local counterpart and the web page are
// installed without it.
void install(LoopbackHttpServer& server, const QString& expectedKey) {
    server.setRoute(QStringLiteral("/v2/translate"), deepl(expectedKey));
    server.setRoute(QStringLiteral("/local/translate"), deeplLocal());
    server.setRoute(QStringLiteral("/translate"), microsoft(expectedKey));
    server.setRoute(QStringLiteral("/m"), googleWeb());
    for (const char* path :
         {"/language/translate/v2", "/language/translate/v2/detect", "/language/translate/v2/languages"})
        server.setRoute(QString::fromLatin1(path), googleCloud(expectedKey));
}

} // namespace ServiceStubs
