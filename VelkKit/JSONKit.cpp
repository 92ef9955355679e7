// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/JSONKit.h"

#include "platform/bundle/Bundle.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"

#include <QFile>
#include <QStringDecoder>

namespace JSONKit {

namespace detail {
void writeBytes(const std::string& bytes, const QString& path) {
    // The write returns a value only when it failed. Its text becomes the error's description.
    if (const auto failure = FileWrite::write(path, QByteArray::fromStdString(bytes)))
        throw DomainError(QStringLiteral("NSCocoaErrorDomain"), 512, failure->text());
}
} // namespace detail

std::optional<nlohmann::json> parseJSON(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    // The text "null" is a valid document and gives a JSON null, not an empty optional.
    nlohmann::json value = nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<nlohmann::json> loadJSON(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The text's encoding from its byte-order mark, else UTF-8, and Latin-1
    // for bytes that are not UTF-8 (every byte sequence reads as Latin-1).
    const auto encoding = QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    QStringDecoder decoder(encoding);
    // decode() returns a lazy object, and the conversion runs when it is assigned to a QString.
    // The type must stay spelled out: with auto, hasError() below would be asked before anything
    // was decoded.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        text = QString::fromLatin1(bytes);
    // parseJSON encodes the text as UTF-8 again, so the parser sees one encoding whatever the file
    // used.
    return parseJSON(text);
}

std::optional<nlohmann::json> loadBundledJSON(const QString& name) {
    const QString path = Bundle::resourcePath(name, QStringLiteral("json"));
    if (path.isEmpty())
        return std::nullopt;
    return loadJSON(path);
}

} // namespace JSONKit
