// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "llm/api/APIError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// Reading and writing the client's JSON values. Reading follows each type's
// presence table: a missing or null optional key is absent, a missing or null
// required key and a value of the wrong type fail the whole value, keys of no
// field are skipped. Writing keeps the keys in the order they are added and
// leaves absent fields out.
namespace JSONCoding {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// Thrown by the readers below; the decode boundary turns it into a DomainError.
struct DecodingFailure {
    OpenAIErrors::DecodingCode code;
    QString path; // where it failed: choices[0].message.role
    QString what;
};
// Thrown while writing a value that JSON cannot hold.
struct EncodingFailure {
    QString what;
};

QString childPath(const QString& path, const char* key);
QString elementPath(const QString& path, std::size_t index);

// The value must be an object.
void expectObject(const json& value, const QString& path);
// The member, or null when the key is missing or holds null.
const json* member(const json& object, const char* key);
// The member, which must be present and not null.
const json& required(const json& object, const char* key, const QString& path);

QString string(const json& value, const QString& path);
qint64 integer(const json& value, const QString& path);
double number(const json& value, const QString& path);
bool boolean(const json& value, const QString& path);
const json& array(const json& value, const QString& path);

QString requiredString(const json& object, const char* key, const QString& path);
std::optional<QString> optionalString(const json& object, const char* key, const QString& path);
qint64 requiredInteger(const json& object, const char* key, const QString& path);
std::optional<qint64> optionalInteger(const json& object, const char* key, const QString& path);
std::optional<double> optionalNumber(const json& object, const char* key, const QString& path);
double requiredNumber(const json& object, const char* key, const QString& path);
bool requiredBoolean(const json& object, const char* key, const QString& path);
std::optional<bool> optionalBoolean(const json& object, const char* key, const QString& path);
// An array of strings.
QStringList stringList(const json& value, const QString& path);
// Bytes written as base64 text (standard alphabet, padded); any other text fails.
QByteArray bytes(const json& value, const QString& path);

// The bytes as JSON; a DecodingFailure when they are not JSON.
json parse(const QByteArray& bytes);

// A decode of T from a reply body, the failure as an OpenAIFailure. T offers
// static T fromJSON(const json&, const QString& path).
template <class T> OpenAIResult<T> decode(const QByteArray& bytes) {
    try {
        return T::fromJSON(parse(bytes), QString());
    } catch (const DecodingFailure& failure) {
        return OpenAIErrors::decoding(failure.code, failure.path, failure.what);
    }
}

// Writers. A number that is not finite throws an EncodingFailure naming the key.
ordered_json text(const QString& value);
ordered_json finite(double value, const char* key);
ordered_json strings(const QStringList& values);
ordered_json base64(const QByteArray& value);

// The JSON text of a value, its bytes UTF-8.
QByteArray dump(const ordered_json& value);

} // namespace JSONCoding
