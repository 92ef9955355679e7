// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/DomainError.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>
#include <variant>

// The error object an OpenAI-compatible service sends in its replies. Only
// read, never written.
struct APIError {
    QString message; // "message" as a string, or its array of strings joined by line breaks
    QString type;
    std::optional<QString> param;
    std::optional<QString> code;

    APIError(QString message, QString type, std::optional<QString> param, std::optional<QString> code)
        : message(std::move(message)), type(std::move(type)), param(std::move(param)), code(std::move(code)) {}

    const QString& errorDescription() const { return message; }
    friend bool operator==(const APIError&, const APIError&) = default;
};

// The envelope {"error": {...}} in which services send their error object;
// this, never a bare APIError, is what callers receive.
struct APIErrorResponse {
    APIError error;

    const QString& errorDescription() const { return error.message; }
    friend bool operator==(const APIErrorResponse&, const APIErrorResponse&) = default;

    // None when the bytes are not an error envelope: not JSON, no "error"
    // object, "type" missing, "code" a number and so on.
    static std::optional<APIErrorResponse> decode(const QByteArray& bytes);
};

// The domains and codes of the client's errors. Every failure a caller sees
// is an OpenAIFailure in one of these domains.
namespace OpenAIErrors {
// The service's error object; code 0, described by its message.
inline const QString kAPIErrorDomain = QStringLiteral("OpenAI.APIErrorResponse");
// OpenAIError: the client's own error for a reply without body bytes.
inline const QString kOpenAIErrorDomain = QStringLiteral("OpenAI.OpenAIError");
enum OpenAIErrorCode : int { emptyDataCode = 0 };
// StreamingSession.StreamingError
inline const QString kStreamingErrorDomain = QStringLiteral("OpenAI.StreamingError");
enum StreamingErrorCode : int { unknownContentCode = 0, emptyContentCode = 1 }; // emptyContent is never raised
// A body that is not the expected JSON value.
inline const QString kDecodingDomain = QStringLiteral("OpenAI.DecodingError");
enum DecodingCode : int { dataCorrupted = 0, keyNotFound = 1, valueNotFound = 2, typeMismatch = 3 };
// A query that cannot be written as JSON (a number that is not finite).
inline const QString kEncodingDomain = QStringLiteral("OpenAI.EncodingError");
enum EncodingCode : int { invalidValue = 0 };
// What the network reported; the code is the QNetworkReply::NetworkError.
inline const QString kTransportDomain = QStringLiteral("OpenAI.Transport");
// Requests the client refuses to send, and replies it cannot use.
inline const QString kRequestDomain = QStringLiteral("OpenAI.Request");
enum RequestCode : int {
    invalidURL = 1,        // no address can be formed from the host and path
    credentialRefused = 2, // the key would travel in the clear to another computer
    invalidHeader = 3,     // a key or organisation id holding a line break
    httpStatus = 4,        // a reply with a non-2xx status and no error object
    notAnEventStream = 5,  // a streamed reply with a 2xx status that holds no event
};

DomainError emptyData();
// A reply with a non-2xx status and no error object of the service's own
// form: the status and the words the body says ("error", "message"...).
DomainError statusRefusal(int status, const QByteArray& body);
DomainError unknownContent();
DomainError decoding(DecodingCode code, const QString& path, const QString& what);
DomainError encoding(const QString& what);
DomainError transport(int networkError, const QString& description);
DomainError request(RequestCode code, const QString& description);
} // namespace OpenAIErrors

// What an operation reports in place of its result: a DomainError, and when
// the service sent its error object, that object too.
class OpenAIFailure : public DomainError {
public:
    OpenAIFailure(DomainError error) : DomainError(std::move(error)) {}
    OpenAIFailure(APIErrorResponse response)
        : DomainError(OpenAIErrors::kAPIErrorDomain, 0, response.errorDescription()), m_response(std::move(response)) {}
    // The same, told with the HTTP status that carried it, whatever it was
    // (a 429, or an error object sent with 200).
    OpenAIFailure(APIErrorResponse response, int status);

    // Set only when the service's error object is the failure.
    const std::optional<APIErrorResponse>& apiErrorResponse() const { return m_response; }
    bool isAPIError() const { return m_response.has_value(); }

    // What the request policy says of asking again (NetworkAccess::retryWait):
    // the seconds to wait first, none when the request is not to be sent
    // again. Set for failures of a request that was sent.
    const std::optional<double>& retryWait() const { return m_retryWait; }
    // No server listens at the address (refused, unknown name).
    bool unreachable() const { return m_unreachable; }
    void setRetry(std::optional<double> wait, bool unreachable) {
        m_retryWait = wait;
        m_unreachable = unreachable;
    }

    friend bool operator==(const OpenAIFailure& a, const OpenAIFailure& b) {
        return static_cast<const DomainError&>(a) == static_cast<const DomainError&>(b) && a.m_response == b.m_response;
    }

private:
    std::optional<APIErrorResponse> m_response;
    std::optional<double> m_retryWait;
    bool m_unreachable = false;
};

// A result or the failure in its place.
template <class T> class OpenAIResult {
public:
    OpenAIResult(T value) : m_value(std::in_place_index<0>, std::move(value)) {}
    OpenAIResult(OpenAIFailure failure) : m_value(std::in_place_index<1>, std::move(failure)) {}
    OpenAIResult(DomainError error) : m_value(std::in_place_index<1>, OpenAIFailure(std::move(error))) {}

    bool hasValue() const { return m_value.index() == 0; }
    explicit operator bool() const { return hasValue(); }
    const T& value() const { return std::get<0>(m_value); }
    const OpenAIFailure& error() const { return std::get<1>(m_value); }
    // Tells a failure what the request policy says of asking again.
    void setRetry(std::optional<double> wait, bool unreachable) {
        if (auto* failure = std::get_if<1>(&m_value))
            failure->setRetry(wait, unreachable);
    }

private:
    std::variant<T, OpenAIFailure> m_value;
};
