// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/Images.h"

#include "llm/api/JSONCoding.h"

using namespace JSONCoding;

namespace {

// Encodes the three image requests and reads and writes their JSON forms and the shared result.
// ImagesQuery has JSON alone, while edits and variations also build a multipart body through
// encode(), with PNG as the content type of their files. In JSON their image bytes travel as
// base64 text. The readers hand checked values to the constructors, and a missing or null optional
// key becomes an empty optional that the writers leave out again.
const QString kImageContentType = QStringLiteral("image/png");

// Keeps an absent count apart from a count of 0: only the former becomes an empty optional for the
// form entry.
std::optional<MultipartFormDataEntry::Value> imageCount(const std::optional<qint64>& n) {
    if (!n)
        return std::nullopt;
    return MultipartFormDataEntry::Value(*n);
}

std::optional<MultipartFormDataEntry::Value> imageText(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return MultipartFormDataEntry::Value(*text);
}

// Missing and null both give an empty optional, but a value that is present and not a base64
// string still throws.
std::optional<QByteArray> optionalBytes(const json& object, const char* key, const QString& path) {
    const json* value = member(object, key);
    if (!value)
        return std::nullopt;
    return bytes(*value, childPath(path, key));
}

QByteArray requiredBytes(const json& object, const char* key, const QString& path) {
    return bytes(required(object, key, path), childPath(path, key));
}

} // namespace

// These names must match the ones ImagesQuery::fromJSON compares against, or a written query could
// not be read back.
QString rawValue(ImageResponseFormat format) {
    return format == ImageResponseFormat::b64_json ? QStringLiteral("b64_json") : QStringLiteral("url");
}

QString ImagesQuery::rawValue(CodingKeys key) {
    switch (key) {
    case CodingKeys::model:
        return QStringLiteral("model");
    case CodingKeys::prompt:
        return QStringLiteral("prompt");
    case CodingKeys::n:
        return QStringLiteral("n");
    case CodingKeys::size:
        return QStringLiteral("size");
    case CodingKeys::user:
        return QStringLiteral("user");
    case CodingKeys::style:
        return QStringLiteral("style");
    case CodingKeys::responseFormat:
        return QStringLiteral("response_format");
    // Leaves the switch for the return below, so that the function ends in a return on every path.
    case CodingKeys::quality:
        break;
    }
    return QStringLiteral("quality");
}

// The reverse of rawValue(), found by trying each listed key. A new key must be added to this list
// as well as to the switch. The match is exact and uses the JSON spelling: "response_format" is
// found, "responseFormat" is not.
std::optional<ImagesQuery::CodingKeys> ImagesQuery::codingKey(const QString& text) {
    for (const CodingKeys key : {CodingKeys::model, CodingKeys::prompt, CodingKeys::n, CodingKeys::size,
                                 CodingKeys::user, CodingKeys::style, CodingKeys::responseFormat, CodingKeys::quality})
        if (rawValue(key) == text)
            return key;
    return std::nullopt;
}

// The parameters take style before user, while the members are declared with user first. Both have
// the same type, so swapped arguments compile without complaint.
ImagesQuery::ImagesQuery(QString prompt, std::optional<QString> model,
                         std::optional<ImageResponseFormat> responseFormat, std::optional<qint64> n,
                         std::optional<QString> size, std::optional<QString> style, std::optional<QString> user,
                         std::optional<QString> quality)
    : m_prompt(std::move(prompt)), m_model(std::move(model)), m_responseFormat(responseFormat), m_n(n),
      m_size(std::move(size)), m_user(std::move(user)), m_style(std::move(style)), m_quality(std::move(quality)) {}

ordered_json ImagesQuery::toJSON() const {
    ordered_json out = ordered_json::object();
    out["prompt"] = text(m_prompt);
    if (m_model)
        out["model"] = text(*m_model);
    // The leading :: in the next line is needed, since inside the class the name rawValue finds
    // the static member, which takes a CodingKeys.
    if (m_responseFormat)
        out["response_format"] = text(::rawValue(*m_responseFormat));
    if (m_n)
        out["n"] = *m_n;
    if (m_size)
        out["size"] = text(*m_size);
    if (m_user)
        out["user"] = text(*m_user);
    if (m_style)
        out["style"] = text(*m_style);
    if (m_quality)
        out["quality"] = text(*m_quality);
    return out;
}

ImagesQuery ImagesQuery::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    std::optional<ImageResponseFormat> format;
    // A null pointer from member() means missing or null, and format then stays empty.
    if (const json* raw = member(value, "response_format")) {
        const QString keyPath = childPath(path, "response_format");
        // A value that is no string fails here as a type mismatch; a string with an unknown name
        // fails below as corrupted data, at the same path.
        const QString name = string(*raw, keyPath);
        if (name == QLatin1String("url"))
            format = ImageResponseFormat::url;
        else if (name == QLatin1String("b64_json"))
            format = ImageResponseFormat::b64_json;
        else
            throw DecodingFailure{OpenAIErrors::dataCorrupted, keyPath,
                                  QStringLiteral("\"%1\" is not an image response format").arg(name)};
    }
    // The arguments follow the constructor's order, style before user, not the order of the JSON
    // keys.
    return ImagesQuery(requiredString(value, "prompt", path), optionalString(value, "model", path), format,
                       optionalInteger(value, "n", path), optionalString(value, "size", path),
                       optionalString(value, "style", path), optionalString(value, "user", path),
                       optionalString(value, "quality", path));
}

ImageEditsQuery::ImageEditsQuery(QByteArray image, QString fileName, std::optional<QByteArray> mask,
                                 std::optional<QString> maskFileName, QString prompt, std::optional<qint64> n,
                                 std::optional<QString> size)
    : m_image(std::move(image)), m_fileName(std::move(fileName)), m_mask(std::move(mask)),
      m_maskFileName(std::move(maskFileName)), m_prompt(std::move(prompt)), m_n(n), m_size(std::move(size)) {}

// Makes no test for a missing mask: its bytes and name are passed on as optionals, and the form
// code settles whether the part is sent. The count and size pass through the helpers above to
// become entry values.
QByteArray ImageEditsQuery::encode(const QString& boundary) const {
    using E = MultipartFormDataEntry;
    return MultipartFormDataBodyBuilder(boundary,
                                        {
                                            E::file(QStringLiteral("image"), m_fileName, m_image, kImageContentType),
                                            E::file(QStringLiteral("mask"), m_maskFileName, m_mask, kImageContentType),
                                            E::string(QStringLiteral("prompt"), m_prompt),
                                            E::string(QStringLiteral("n"), imageCount(m_n)),
                                            E::string(QStringLiteral("size"), imageText(m_size)),
                                        })
        .build();
}

// A JSON form beside the multipart one, with its own key names such as "fileName", which
// fromJSON() reads back.
ordered_json ImageEditsQuery::toJSON() const {
    ordered_json out = ordered_json::object();
    out["image"] = base64(m_image);
    out["fileName"] = text(m_fileName);
    // Mask and mask name are written independently here, so a query holding just one of them keeps
    // it in JSON.
    if (m_mask)
        out["mask"] = base64(*m_mask);
    if (m_maskFileName)
        out["maskFileName"] = text(*m_maskFileName);
    out["prompt"] = text(m_prompt);
    if (m_n)
        out["n"] = *m_n;
    if (m_size)
        out["size"] = text(*m_size);
    return out;
}

// Reads the form toJSON() writes. A mask without a name, or a name without a mask, is accepted and
// no relation between them is checked.
ImageEditsQuery ImageEditsQuery::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    return ImageEditsQuery(requiredBytes(value, "image", path), requiredString(value, "fileName", path),
                           optionalBytes(value, "mask", path), optionalString(value, "maskFileName", path),
                           requiredString(value, "prompt", path), optionalInteger(value, "n", path),
                           optionalString(value, "size", path));
}

ImageVariationsQuery::ImageVariationsQuery(QByteArray image, QString fileName, std::optional<qint64> n,
                                           std::optional<QString> size)
    : m_image(std::move(image)), m_fileName(std::move(fileName)), m_n(n), m_size(std::move(size)) {}

// The same form as for edits without mask and prompt; the file name goes only into the image
// part's entry.
QByteArray ImageVariationsQuery::encode(const QString& boundary) const {
    using E = MultipartFormDataEntry;
    return MultipartFormDataBodyBuilder(boundary,
                                        {
                                            E::file(QStringLiteral("image"), m_fileName, m_image, kImageContentType),
                                            E::string(QStringLiteral("n"), imageCount(m_n)),
                                            E::string(QStringLiteral("size"), imageText(m_size)),
                                        })
        .build();
}

ordered_json ImageVariationsQuery::toJSON() const {
    ordered_json out = ordered_json::object();
    out["image"] = base64(m_image);
    out["fileName"] = text(m_fileName);
    if (m_n)
        out["n"] = *m_n;
    if (m_size)
        out["size"] = text(*m_size);
    return out;
}

// Image and fileName must be present and not null; the image must also decode as base64, or the
// whole query fails.
ImageVariationsQuery ImageVariationsQuery::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    return ImageVariationsQuery(requiredBytes(value, "image", path), requiredString(value, "fileName", path),
                                optionalInteger(value, "n", path), optionalString(value, "size", path));
}

ordered_json ImagesResult::toJSON() const {
    ordered_json out = ordered_json::object();
    // Throws an EncodingFailure when the time is NaN or infinite, before any image is written.
    out["created"] = finite(created, "created");
    ordered_json list = ordered_json::array();
    for (const URLResult& image : data) {
        ordered_json item = ordered_json::object();
        if (image.url)
            item["url"] = text(*image.url);
        if (image.b64_json)
            item["b64_json"] = text(*image.b64_json);
        // An entry with neither field is still added, as an empty object, so the list keeps its
        // length and positions.
        list.push_back(std::move(item));
    }
    out["data"] = std::move(list);
    return out;
}

ImagesResult ImagesResult::fromJSON(const json& value, const QString& path) {
    expectObject(value, path);
    ImagesResult result;
    // Read as a double, so both 1700000000 and 1700000000.5 are accepted.
    result.created = requiredNumber(value, "created", path);
    const QString dataPath = childPath(path, "data");
    const json& list = array(required(value, "data", path), dataPath);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const QString itemPath = elementPath(dataPath, i);
        expectObject(list[i], itemPath);
        // Both keys are optional, so {} gives an entry with two empty fields, but a url of 5 fails
        // the whole result at, say, data[0].url.
        result.data.push_back(
            {optionalString(list[i], "url", itemPath), optionalString(list[i], "b64_json", itemPath)});
    }
    return result;
}

// Mixes in whether each field is present as well as its text, so that the text "a" as url and the
// same text as b64_json feed different sequences to the hash. Equal results feed the same
// sequence, which a hash container needs; a field added to URLResult, and so to its ==, should be
// mixed in here too.
size_t qHash(const ImagesResult::URLResult& result, size_t seed) {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, result.url.has_value());
    if (result.url)
        seed = combine(seed, *result.url);
    seed = combine(seed, result.b64_json.has_value());
    if (result.b64_json)
        seed = combine(seed, *result.b64_json);
    return seed;
}
