// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/api/JSONCoding.h"

#include <cmath>
#include <limits>

namespace JSONCoding {

namespace {

// Supplies the checked readers and the writers that the API types build on. The readers come in
// layers: member() and required() find a key, string(), integer() and the like check and convert
// one value, and the required and optional forms join the two. Failures are thrown with the path
// built so far, which childPath() and elementPath() extend one step at a time. The writers guard
// against numbers JSON cannot hold, and parse() and dump() stand at the byte ends.
QString typeName(const json& value) {
    return QString::fromLatin1(value.type_name());
}

// Never returns, so callers can use it as the last statement of a function that must give a value.
[[noreturn]] void mismatch(const json& value, const QString& path, const char* expected) {
    throw DecodingFailure{OpenAIErrors::typeMismatch, path,
                          QStringLiteral("expected %1, found %2").arg(QLatin1String(expected), typeName(value))};
}

} // namespace

// An empty path is the root and adds no dot: "usage" under it gives "usage", and "total_tokens"
// under that gives "usage.total_tokens".
QString childPath(const QString& path, const char* key) {
    return path.isEmpty() ? QString::fromUtf8(key) : path + QLatin1Char('.') + QString::fromUtf8(key);
}

QString elementPath(const QString& path, std::size_t index) {
    return path + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

void expectObject(const json& value, const QString& path) {
    if (!value.is_object())
        mismatch(value, path, "an object");
}

// The pointer leads into the object and is valid only while that object lives unchanged.
const json* member(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

// A missing key and a null value get different codes. The result is a reference into the object,
// not a copy.
const json& required(const json& object, const char* key, const QString& path) {
    const auto it = object.find(key);
    if (it == object.end())
        throw DecodingFailure{OpenAIErrors::keyNotFound, childPath(path, key), QStringLiteral("the key is missing")};
    if (it->is_null())
        throw DecodingFailure{OpenAIErrors::valueNotFound, childPath(path, key), QStringLiteral("the value is null")};
    return *it;
}

QString string(const json& value, const QString& path) {
    if (!value.is_string())
        mismatch(value, path, "a string");
    return QString::fromStdString(value.get_ref<const std::string&>());
}

qint64 integer(const json& value, const QString& path) {
    // Must come before the signed test, which is true for unsigned values as well:
    // 9223372036854775808 would pass there and turn negative.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > std::uint64_t(std::numeric_limits<qint64>::max()))
            mismatch(value, path, "a 64-bit integer");
        return qint64(n);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    // A number written with a fraction counts when it is whole, as 3.0.
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The bounds lie a little inside the 64-bit range of about 9.223e18, so the cast cannot
        // overflow. 1e3 gives 1000, while 3.5 and 1e19 fall through to the mismatch.
        if (std::isfinite(d) && std::floor(d) == d && d >= -9.2e18 && d <= 9.2e18)
            return qint64(d);
    }
    mismatch(value, path, "an integer");
}

// Integers are accepted and converted; beyond 2^53 they may be rounded.
double number(const json& value, const QString& path) {
    if (!value.is_number())
        mismatch(value, path, "a number");
    return value.get<double>();
}

bool boolean(const json& value, const QString& path) {
    if (!value.is_boolean())
        mismatch(value, path, "a boolean");
    return value.get<bool>();
}

// Hands back the same value, so a caller can check and bind it in one line; the reference lives as
// long as the argument.
const json& array(const json& value, const QString& path) {
    if (!value.is_array())
        mismatch(value, path, "an array");
    return value;
}

QString requiredString(const json& object, const char* key, const QString& path) {
    return string(required(object, key, path), childPath(path, key));
}

// Only absence is forgiven: a present value of the wrong type still throws.
std::optional<QString> optionalString(const json& object, const char* key, const QString& path) {
    const json* value = member(object, key);
    if (!value)
        return std::nullopt;
    return string(*value, childPath(path, key));
}

qint64 requiredInteger(const json& object, const char* key, const QString& path) {
    return integer(required(object, key, path), childPath(path, key));
}

std::optional<qint64> optionalInteger(const json& object, const char* key, const QString& path) {
    const json* value = member(object, key);
    if (!value)
        return std::nullopt;
    return integer(*value, childPath(path, key));
}

std::optional<double> optionalNumber(const json& object, const char* key, const QString& path) {
    const json* value = member(object, key);
    if (!value)
        return std::nullopt;
    return number(*value, childPath(path, key));
}

double requiredNumber(const json& object, const char* key, const QString& path) {
    return number(required(object, key, path), childPath(path, key));
}

bool requiredBoolean(const json& object, const char* key, const QString& path) {
    return boolean(required(object, key, path), childPath(path, key));
}

std::optional<bool> optionalBoolean(const json& object, const char* key, const QString& path) {
    const json* value = member(object, key);
    if (!value)
        return std::nullopt;
    return boolean(*value, childPath(path, key));
}

// One element that is no string, null included, fails the whole list, and the path names its
// index.
QStringList stringList(const json& value, const QString& path) {
    QStringList out;
    const json& list = array(value, path);
    for (std::size_t i = 0; i < list.size(); ++i)
        out << string(list[i], elementPath(path, i));
    return out;
}

QByteArray bytes(const json& value, const QString& path) {
    const QByteArray encoded = string(value, path).toLatin1();
    // Without the abort flag Qt skips characters outside the alphabet, and damaged text would
    // yield wrong bytes instead of a failure.
    auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw DecodingFailure{OpenAIErrors::dataCorrupted, path, QStringLiteral("the text is not base64")};
    return *decoded;
}

json parse(const QByteArray& bytes) {
    // The last argument turns the library's own exceptions off; bad input comes back as a
    // discarded value, which becomes a DecodingFailure at the root path.
    json value = json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (value.is_discarded())
        throw DecodingFailure{OpenAIErrors::dataCorrupted, QString(), QStringLiteral("the data is not valid JSON")};
    return value;
}

ordered_json text(const QString& value) {
    return value.toStdString();
}

ordered_json finite(double value, const char* key) {
    // The library would otherwise write NaN and infinity as null without a word.
    if (!std::isfinite(value))
        throw EncodingFailure{QStringLiteral("\"%1\" is not a finite number").arg(QString::fromUtf8(key))};
    return value;
}

ordered_json strings(const QStringList& values) {
    ordered_json out = ordered_json::array();
    for (const QString& value : values)
        out.push_back(value.toStdString());
    return out;
}

ordered_json base64(const QByteArray& value) {
    return value.toBase64().toStdString();
}

QByteArray dump(const ordered_json& value) {
    // An indent of -1 puts everything on one line, false leaves non-ASCII characters unescaped,
    // and replace writes U+FFFD for invalid UTF-8 where the default handler would throw.
    const std::string out = value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    return QByteArray(out.data(), qsizetype(out.size()));
}

} // namespace JSONCoding
