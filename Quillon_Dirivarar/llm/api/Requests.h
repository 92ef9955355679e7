// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/api/APIError.h"
#include "llm/api/URLSession.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

// The authentication and organisation headers of both request kinds, and the
// checks made before either is built: an address must be formed, a key only
// travels over https or in the clear to this computer, and no header value may
// hold a line break. An empty key sends no key header at all.
namespace RequestHeaders {
// The domain that marks hosts of the Azure OpenAI service.
inline const QString kAzureDomain = QStringLiteral("openai.azure.com");

// None when the request may be sent.
std::optional<DomainError> problem(const QUrl& url, const QString& token,
                                   const std::optional<QString>& organizationIdentifier);
} // namespace RequestHeaders

// Builds a JSON request for a query. The result type only names what the
// reply decodes as.
HTTPRequest buildJSONRequest(const QUrl& url, const QByteArray& method, const std::optional<QByteArray>& body,
                             const QString& token, const std::optional<QString>& organizationIdentifier,
                             double timeoutInterval);

template <class ResultType> class JSONRequest {
public:
    using Result = ResultType;

    // A request without a body (the model listings).
    JSONRequest(QUrl url, QByteArray method) : m_url(std::move(url)), m_method(std::move(method)) {}
    // Body offers toJSON(), which may throw JSONCoding::EncodingFailure.
    template <class Body>
    JSONRequest(const Body& body, QUrl url, QByteArray method)
        : m_body([body] { return body.toJSON(); }), m_url(std::move(url)), m_method(std::move(method)) {}

    const QUrl& url() const { return m_url; }
    const QByteArray& method() const { return m_method; }

    // The request, or why it cannot be sent: the body cannot be written as
    // JSON, or the address or key is refused (RequestHeaders::problem).
    OpenAIResult<HTTPRequest> makeURLRequest(const QString& token, const std::optional<QString>& organizationIdentifier,
                                             double timeoutInterval) const;

private:
    std::function<nlohmann::ordered_json()> m_body;
    QUrl m_url;
    QByteArray m_method;
};

// Encodes a query into a multipart body for a boundary.
class MultipartFormDataBodyEncodable {
public:
    virtual ~MultipartFormDataBodyEncodable() = default;
    virtual QByteArray encode(const QString& boundary) const = 0;
};

// One part of a multipart body.
struct MultipartFormDataEntry {
    struct File {
        QString paramName;
        std::optional<QString> fileName;
        std::optional<QByteArray> fileData;
        QString contentType;
    };
    // Texts are written unchanged, integers in decimal, floating-point numbers
    // in their shortest form that reads back the same, with ".0" when whole.
    using Value = std::variant<QString, qint64, double>;
    struct String {
        QString paramName;
        std::optional<Value> value;
    };

    std::variant<File, String> entry;

    static MultipartFormDataEntry file(QString paramName, std::optional<QString> fileName,
                                       std::optional<QByteArray> fileData, QString contentType) {
        return {File{std::move(paramName), std::move(fileName), std::move(fileData), std::move(contentType)}};
    }
    static MultipartFormDataEntry string(QString paramName, std::optional<Value> value) {
        return {String{std::move(paramName), std::move(value)}};
    }
};

// The bytes of a multipart/form-data body. An entry without its value (or a
// file without its name or bytes) adds nothing. Parameter names, file names
// and content types are escaped as RFC 7578 asks: a quote becomes %22 and
// line breaks are dropped, so no name can end its header line or add one.
class MultipartFormDataBodyBuilder {
public:
    MultipartFormDataBodyBuilder(QString boundary, std::vector<MultipartFormDataEntry> entries)
        : m_boundary(std::move(boundary)), m_entries(std::move(entries)) {}

    QByteArray build() const;

    static QByteArray escapedHeaderText(const QString& text);
    static QString valueText(const MultipartFormDataEntry::Value& value);

private:
    QString m_boundary;
    std::vector<MultipartFormDataEntry> m_entries;
};

// A multipart request: the key as JSON requests send it ("api-key" to Azure
// hosts, else "Authorization: Bearer"), and "OpenAI-Organization" whenever an
// organisation id is given, even empty.
HTTPRequest buildMultipartRequest(const QUrl& url, const MultipartFormDataBodyEncodable& body, const QString& token,
                                  const std::optional<QString>& organizationIdentifier, double timeoutInterval);

template <class ResultType> class MultipartFormDataRequest {
public:
    using Result = ResultType;

    MultipartFormDataRequest(std::shared_ptr<const MultipartFormDataBodyEncodable> body, QUrl url)
        : m_body(std::move(body)), m_url(std::move(url)) {}

    const QUrl& url() const { return m_url; }
    QByteArray method() const { return "POST"; }

    // A new boundary (an upper-case UUID) for every request.
    OpenAIResult<HTTPRequest> makeURLRequest(const QString& token, const std::optional<QString>& organizationIdentifier,
                                             double timeoutInterval) const {
        if (auto problem = RequestHeaders::problem(m_url, token, organizationIdentifier))
            return *problem;
        return buildMultipartRequest(m_url, *m_body, token, organizationIdentifier, timeoutInterval);
    }

private:
    std::shared_ptr<const MultipartFormDataBodyEncodable> m_body;
    QUrl m_url;
};

namespace RequestDetail {
// The body's JSON text, or the failure to write it.
OpenAIResult<QByteArray> encodeBody(const std::function<nlohmann::ordered_json()>& body);
} // namespace RequestDetail

template <class ResultType>
OpenAIResult<HTTPRequest> JSONRequest<ResultType>::makeURLRequest(const QString& token,
                                                                  const std::optional<QString>& organizationIdentifier,
                                                                  double timeoutInterval) const {
    std::optional<QByteArray> bytes;
    if (m_body) {
        OpenAIResult<QByteArray> encoded = RequestDetail::encodeBody(m_body);
        if (!encoded)
            return encoded.error();
        bytes = encoded.value();
    }
    if (auto problem = RequestHeaders::problem(m_url, token, organizationIdentifier))
        return *problem;
    return buildJSONRequest(m_url, m_method, bytes, token, organizationIdentifier, timeoutInterval);
}
