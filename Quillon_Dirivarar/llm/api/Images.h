// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/api/Requests.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// How generated images come back: as addresses or as base64 text.
enum class ImageResponseFormat { url, b64_json };
QString rawValue(ImageResponseFormat format);

// A request for new images from a prompt, sent as JSON. Size, style and
// quality are free texts the service judges.
class ImagesQuery {
public:
    enum class CodingKeys { model, prompt, n, size, user, style, responseFormat, quality };
    static QString rawValue(CodingKeys key);
    static std::optional<CodingKeys> codingKey(const QString& text);

    // Style comes before user here, unlike in the JSON.
    explicit ImagesQuery(QString prompt, std::optional<QString> model = std::nullopt,
                         std::optional<ImageResponseFormat> responseFormat = std::nullopt,
                         std::optional<qint64> n = std::nullopt, std::optional<QString> size = std::nullopt,
                         std::optional<QString> style = std::nullopt, std::optional<QString> user = std::nullopt,
                         std::optional<QString> quality = std::nullopt);

    const QString& prompt() const { return m_prompt; }
    const std::optional<QString>& model() const { return m_model; }
    const std::optional<ImageResponseFormat>& responseFormat() const { return m_responseFormat; }
    const std::optional<qint64>& n() const { return m_n; }
    const std::optional<QString>& size() const { return m_size; }
    const std::optional<QString>& user() const { return m_user; }
    const std::optional<QString>& style() const { return m_style; }
    const std::optional<QString>& quality() const { return m_quality; }

    // Keys in the order prompt, model, response_format, n, size, user, style,
    // quality; absent fields write none.
    nlohmann::ordered_json toJSON() const;
    static ImagesQuery fromJSON(const nlohmann::json& value, const QString& path);

private:
    QString m_prompt;
    std::optional<QString> m_model;
    std::optional<ImageResponseFormat> m_responseFormat;
    std::optional<qint64> m_n;
    std::optional<QString> m_size;
    std::optional<QString> m_user;
    std::optional<QString> m_style;
    std::optional<QString> m_quality;
};

// An image to change by a prompt, with an optional mask, sent as a multipart
// form: image, mask (only with both its bytes and its name), prompt, n, size.
// Both files go as "image/png" whatever they hold.
class ImageEditsQuery : public MultipartFormDataBodyEncodable {
public:
    ImageEditsQuery(QByteArray image, QString fileName, std::optional<QByteArray> mask,
                    std::optional<QString> maskFileName, QString prompt, std::optional<qint64> n = std::nullopt,
                    std::optional<QString> size = std::nullopt);

    const QByteArray& image() const { return m_image; }
    const QString& fileName() const { return m_fileName; }
    const std::optional<QByteArray>& mask() const { return m_mask; }
    const std::optional<QString>& maskFileName() const { return m_maskFileName; }
    const QString& prompt() const { return m_prompt; }
    const std::optional<qint64>& n() const { return m_n; }
    const std::optional<QString>& size() const { return m_size; }

    QByteArray encode(const QString& boundary) const override;
    nlohmann::ordered_json toJSON() const;
    static ImageEditsQuery fromJSON(const nlohmann::json& value, const QString& path);

private:
    QByteArray m_image;
    QString m_fileName;
    std::optional<QByteArray> m_mask;
    std::optional<QString> m_maskFileName;
    QString m_prompt;
    std::optional<qint64> m_n;
    std::optional<QString> m_size;
};

// An image to vary, sent as a multipart form: image, n, size.
class ImageVariationsQuery : public MultipartFormDataBodyEncodable {
public:
    ImageVariationsQuery(QByteArray image, QString fileName, std::optional<qint64> n = std::nullopt,
                         std::optional<QString> size = std::nullopt);

    const QByteArray& image() const { return m_image; }
    const QString& fileName() const { return m_fileName; }
    const std::optional<qint64>& n() const { return m_n; }
    const std::optional<QString>& size() const { return m_size; }

    QByteArray encode(const QString& boundary) const override;
    nlohmann::ordered_json toJSON() const;
    static ImageVariationsQuery fromJSON(const nlohmann::json& value, const QString& path);

private:
    QByteArray m_image;
    QString m_fileName;
    std::optional<qint64> m_n;
    std::optional<QString> m_size;
};

// The images of any of the three image operations. An entry may hold
// neither an address nor data; the caller decides what that means.
struct ImagesResult {
    struct URLResult {
        std::optional<QString> url;
        std::optional<QString> b64_json;

        friend bool operator==(const URLResult&, const URLResult&) = default;
    };

    double created = 0; // as sent
    std::vector<URLResult> data;

    friend bool operator==(const ImagesResult&, const ImagesResult&) = default;
    nlohmann::ordered_json toJSON() const;
    static ImagesResult fromJSON(const nlohmann::json& value, const QString& path);
};

size_t qHash(const ImagesResult::URLResult& result, size_t seed = 0);
