// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Writing values to JSON files and reading JSON documents.
namespace JSONKit {

namespace detail {
// Writes the UTF-8 bytes to the file, not atomically; throws DomainError.
void writeBytes(const std::string& bytes, const QString& path);
} // namespace detail

// Encodes the value compactly (anything nlohmann/json can convert) and writes
// it to the file. Throws the encoding error (nlohmann::json::exception) or the
// writing error (DomainError).
template <class T> void writeJSON(const T& value, const QString& path) {
    const nlohmann::json document = value;
    detail::writeBytes(document.dump(), path);
}

// None for anything that is not one JSON document.
std::optional<nlohmann::json> parseJSON(const QString& text);
std::optional<nlohmann::json> loadJSON(const QString& path);
// The application's resource "<name>.json".
std::optional<nlohmann::json> loadBundledJSON(const QString& name);

} // namespace JSONKit
