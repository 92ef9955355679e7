// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/APIError.h"

#include "llm/api/JSONCoding.h"
#include "texts/Texts.h"
#include "velkkit/NetworkAccess.h"

using namespace JSONCoding;

namespace {

// "message" is a string or an array of strings, joined by line breaks.
QString messageText(const json& object) {
    const auto it = object.find("message");
    if (it != object.end()) {
        if (it->is_string())
            return QString::fromStdString(it->get<std::string>());
        // ["a", "b"] gives two lines, and an empty array gives an empty message. A single element
        // that is not a string rejects the whole array, and control falls through to the throw
        // below.
        if (it->is_array()) {
            QStringList parts;
            bool allStrings = true;
            for (const json& part : *it) {
                if (!part.is_string()) {
                    allStrings = false;
                    break;
                }
                parts << QString::fromStdString(part.get<std::string>());
            }
            if (allStrings)
                return parts.join(QLatin1Char('\n'));
        }
    }
    // Reached for a missing message as well as for one of the wrong type. APIErrorResponse::decode
    // turns it into an empty result.
    throw DecodingFailure{OpenAIErrors::typeMismatch, QStringLiteral("error.message"),
                          QStringLiteral("message: expected String or [String]")};
}

// message and type must be there, while param and code may be absent.
APIError errorFromJSON(const json& value) {
    const QString path = QStringLiteral("error");
    expectObject(value, path);
    QString message = messageText(value);
    QString type = requiredString(value, "type", path);
    return APIError(std::move(message), std::move(type), optionalString(value, "param", path),
                    optionalString(value, "code", path));
}

} // namespace

// {"error": "busy"} gives none, because the inner value is not an object. Only DecodingFailure is
// caught; any other exception passes to the caller.
std::optional<APIErrorResponse> APIErrorResponse::decode(const QByteArray& bytes) {
    try {
        const json value = parse(bytes);
        expectObject(value, QString());
        return APIErrorResponse{errorFromJSON(required(value, "error", QString()))};
    } catch (const DecodingFailure&) {
        return std::nullopt;
    }
}

namespace OpenAIErrors {

DomainError emptyData() {
    return DomainError(kOpenAIErrorDomain, emptyDataCode, Texts::textTheServiceSentAReplyWithoutAnyData());
}

// The service's words are filled in last, so a "%1" inside them is not taken for a placeholder.
DomainError statusRefusal(int status, const QByteArray& body) {
    const QString said = NetworkAccess::serviceMessage(body);
    return request(RequestCode::httpStatus,
                   said.isEmpty() ? Texts::textTheServiceAnsweredWithHTTPStatus1().arg(status)
                                  : Texts::textTheServiceAnsweredWithHTTPStatus12().arg(status).arg(said));
}

DomainError unknownContent() {
    return DomainError(kStreamingErrorDomain, unknownContentCode,
                       Texts::textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr());
}

// The two-argument arg() replaces both marks in one pass, so a "%2" inside what stays as it is.
DomainError decoding(DecodingCode code, const QString& path, const QString& what) {
    return DomainError(kDecodingDomain, code,
                       path.isEmpty() ? Texts::textTheReplyCouldNotBeRead1().arg(what)
                                      : Texts::textTheReplyCouldNotBeRead1At2().arg(what, path));
}

DomainError encoding(const QString& what) {
    return DomainError(kEncodingDomain, invalidValue, Texts::textTheRequestCouldNotBeWritten1().arg(what));
}

// The network error number becomes the error's code unchanged, and the description is passed on
// unworded.
DomainError transport(int networkError, const QString& description) {
    return DomainError(kTransportDomain, networkError, description);
}

DomainError request(RequestCode code, const QString& description) {
    return DomainError(kRequestDomain, code, description);
}

} // namespace OpenAIErrors

// The base is initialised before m_response, so the description is read before the response is
// moved from. The status appears only in the text; the code is 0 for a 429 and a 500 alike.
OpenAIFailure::OpenAIFailure(APIErrorResponse response, int status)
    : DomainError(OpenAIErrors::kAPIErrorDomain, 0,
                  Texts::textTheServiceAnsweredWithHTTPStatus12().arg(status).arg(response.errorDescription())),
      m_response(std::move(response)) {}
