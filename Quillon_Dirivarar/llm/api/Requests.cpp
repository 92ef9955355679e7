// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/Requests.h"

#include "llm/api/JSONCoding.h"
#include "velkkit/NetworkAccess.h"

#include <QLocale>
#include <QUuid>

#include <cmath>

namespace {

// Checks the address, key and organisation id of a request, then builds the JSON or multipart
// HTTPRequest to send. The request classes run RequestHeaders::problem before either build
// function, because those functions check nothing themselves. A JSON body is encoded before that
// check, a multipart body only after it. For multipart, one fresh boundary goes both into the
// Content-Type header and into encode(), and the two must match for the reply side to find the
// parts.
bool holdsLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

} // namespace

namespace RequestHeaders {

// The first failing check decides the error, so the address is judged before the credentials. Both
// addresses quoted in messages drop their user info, which keeps a password in the URL out of the
// error text.
std::optional<DomainError> problem(const QUrl& url, const QString& token,
                                   const std::optional<QString>& organizationIdentifier) {
    if (!url.isValid() || url.host().isEmpty())
        return OpenAIErrors::request(OpenAIErrors::invalidURL,
                                     QStringLiteral("The service address is not a valid address: ") +
                                         url.toString(QUrl::RemoveUserInfo));
    if (holdsLineBreak(token) || (organizationIdentifier && holdsLineBreak(*organizationIdentifier)))
        return OpenAIErrors::request(OpenAIErrors::invalidHeader,
                                     QStringLiteral("The API key or organisation id holds a line break."));
    // A request without a key skips this check, so plain http to another host passes here when the
    // token is empty.
    if (!token.isEmpty() && !NetworkAccess::mayCarryCredential(url))
        return OpenAIErrors::request(OpenAIErrors::credentialRefused,
                                     QStringLiteral("The API key is only sent over https, or over http to this "
                                                    "computer; nothing was sent to ") +
                                         url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemovePath));
    return std::nullopt;
}

} // namespace RequestHeaders

namespace RequestDetail {

// Runs body() inside the try as well as dump(), since building the JSON can throw EncodingFailure
// too. Other exception types pass through to the caller.
OpenAIResult<QByteArray> encodeBody(const std::function<nlohmann::ordered_json()>& body) {
    try {
        return JSONCoding::dump(body());
    } catch (const JSONCoding::EncodingFailure& failure) {
        return OpenAIErrors::encoding(failure.what);
    }
}

} // namespace RequestDetail

HTTPRequest buildJSONRequest(const QUrl& url, const QByteArray& method, const std::optional<QByteArray>& body,
                             const QString& token, const std::optional<QString>& organizationIdentifier,
                             double timeoutInterval) {
    HTTPRequest request;
    request.url = url;
    request.timeoutInterval = timeoutInterval;
    request.setHeader("Content-Type", "application/json");
    if (!token.isEmpty()) {
        if (url.host().contains(RequestHeaders::kAzureDomain))
            request.setHeader("api-key", token.toUtf8());
        else
            request.setHeader("Authorization", "Bearer " + token.toUtf8());
    }
    if (organizationIdentifier && !organizationIdentifier->isEmpty())
        request.setHeader("OpenAI-Organization", organizationIdentifier->toUtf8());
    request.method = method;
    // Stays nullopt for a request without a body, which is distinct from a body that is present
    // but empty.
    request.body = body;
    return request;
}

HTTPRequest buildMultipartRequest(const QUrl& url, const MultipartFormDataBodyEncodable& body, const QString& token,
                                  const std::optional<QString>& organizationIdentifier, double timeoutInterval) {
    const QString boundary = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    HTTPRequest request;
    request.url = url;
    request.timeoutInterval = timeoutInterval;
    request.method = "POST";
    // Azure hosts take the key as "api-key" here too: a bearer token is refused there.
    if (!token.isEmpty()) {
        if (url.host().contains(RequestHeaders::kAzureDomain))
            request.setHeader("api-key", token.toUtf8());
        else
            request.setHeader("Authorization", "Bearer " + token.toUtf8());
    }
    request.setHeader("Content-Type", "multipart/form-data; boundary=" + boundary.toUtf8());
    if (organizationIdentifier)
        request.setHeader("OpenAI-Organization", organizationIdentifier->toUtf8());
    request.body = body.encode(boundary);
    return request;
}

// For example, a"b followed by CR LF and c becomes a%22bc.
QByteArray MultipartFormDataBodyBuilder::escapedHeaderText(const QString& text) {
    QByteArray out = text.toUtf8();
    out.replace('"', "%22");
    out.replace("\r", "");
    out.replace("\n", "");
    return out;
}

QString MultipartFormDataBodyBuilder::valueText(const MultipartFormDataEntry::Value& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* integer = std::get_if<qint64>(&value))
        return QString::number(*integer);
    // QString and qint64 have been ruled out above, so double is the one alternative left and
    // std::get cannot throw.
    const double number = std::get<double>(value);
    QString out = QString::number(number, 'g', QLocale::FloatingPointShortest);
    // 2.0 prints as "2" and becomes "2.0", while 0.5 and 1e+20 already show a point or exponent.
    // Infinity and NaN are left without a suffix.
    if (std::isfinite(number) && !out.contains(QLatin1Char('.')) && !out.contains(QLatin1Char('e')))
        out += QStringLiteral(".0");
    return out;
}

QByteArray MultipartFormDataBodyBuilder::build() const {
    const QByteArray boundary = m_boundary.toUtf8();
    QByteArray out;
    // Parts keep the order of the entries, and repeated parameter names each get their own part.
    for (const MultipartFormDataEntry& item : m_entries) {
        if (const auto* text = std::get_if<MultipartFormDataEntry::String>(&item.entry)) {
            if (!text->value)
                continue;
            out += "--" + boundary + "\r\n";
            // The second CRLF is the blank line that ends the part's headers; the value starts
            // right after it.
            out += "Content-Disposition: form-data; name=\"" + escapedHeaderText(text->paramName) + "\"\r\n\r\n";
            out += valueText(*text->value).toUtf8() + "\r\n";
            continue;
        }
        const auto& file = std::get<MultipartFormDataEntry::File>(item.entry);
        // Tests presence, not length: a file with zero bytes still gets a part.
        if (!file.fileName || !file.fileData)
            continue;
        out += "--" + boundary + "\r\n";
        out += "Content-Disposition: form-data; name=\"" + escapedHeaderText(file.paramName) + "\"; filename=\"" +
               escapedHeaderText(*file.fileName) + "\"\r\n";
        out += "Content-Type: " + escapedHeaderText(file.contentType) + "\r\n\r\n";
        // File bytes go in unescaped; the added CRLF belongs to the next delimiter, not to the
        // file.
        out += *file.fileData + "\r\n";
    }
    // The trailing "--" marks the end of the body. It is written even when every entry was
    // skipped, so with boundary B an empty form is just "--B--" and a CRLF.
    out += "--" + boundary + "--\r\n";
    return out;
}
