// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// The realtime service's JSON. Every record's keys are its field names: they
// go out in snake case (eventId as "event_id") and come back read from snake
// case, so "event_id" and "eventId" both fill eventId. The keys of string maps
// (a schema's "properties", a tool choice's "function") and every value pass
// as they are. An optional field is left out when absent and read as absent
// when missing or null; a required one must be present and not null; keys of
// no field are skipped.
//
// Nothing here logs, and no error text carries a value that was read or
// written beyond an unknown "type" it names: audio and function arguments
// stay out of every description.
namespace Realtime {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// A field name in its wire form: a new word before an upper-case letter that
// follows a lower-case letter or a digit, and before the last of a run of
// upper-case letters when a lower-case one follows; words joined with "_",
// all lower case, leading and trailing "_" kept.
QString toSnakeCase(const QString& field);
// A wire key read back: leading and trailing "_" kept, the rest split at runs
// of "_"; a single word stays as it is, otherwise the first word is lower case
// and each later one capitalised, joined without "_".
QString fromSnakeCase(const QString& key);

// Why a message, or a value in it, could not be read.
struct DecodingError {
    enum class Kind { keyNotFound, valueNotFound, typeMismatch, dataCorrupted };
    Kind kind = Kind::dataCorrupted;
    // The wire keys from the top of the message down to the value, as
    // "session.turn_detection.threshold" or "rate_limits[0].limit"; empty for
    // the message itself.
    QString path;
    QString description;

    friend bool operator==(const DecodingError&, const DecodingError&) = default;
    // One line for a trace: the kind, the path and the description.
    QString debugDescription() const;
};

// Why a value could not be written (a number JSON cannot hold).
struct EncodingError {
    QString path;
    QString description;

    friend bool operator==(const EncodingError&, const EncodingError&) = default;
    QString debugDescription() const;
};

// A decoded value or why it could not be decoded.
template <class T> class Decoded {
public:
    Decoded(T value) : m_value(std::in_place_index<0>, std::move(value)) {}
    Decoded(DecodingError error) : m_value(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<0>(m_value); }
    T& value() { return std::get<0>(m_value); }
    const DecodingError& error() const { return std::get<1>(m_value); }

private:
    std::variant<T, DecodingError> m_value;
};

// The wire text of a value, or why it could not be written.
class Encoded {
public:
    Encoded(QByteArray text) : m_value(std::in_place_index<0>, std::move(text)) {}
    Encoded(EncodingError error) : m_value(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return ok(); }
    const QByteArray& text() const { return std::get<0>(m_value); }
    const EncodingError& error() const { return std::get<1>(m_value); }

private:
    std::variant<QByteArray, EncodingError> m_value;
};

namespace Wire {

// Limits on what the decoder takes in: a message larger than this, or nested
// deeper, fails as corrupted before it is parsed.
inline constexpr qsizetype kMaxMessageBytes = 16 * 1024 * 1024;
inline constexpr int kMaxNestingDepth = 64;

// Thrown inside the readers and writers; the boundaries below turn them into
// the Decoded and Encoded values callers see.
struct DecodingFailure {
    DecodingError error;
};
struct EncodingFailure {
    EncodingError error;
};

[[noreturn]] void fail(DecodingError::Kind kind, const QString& path, const QString& description);
QString childPath(const QString& path, const QString& key);
QString elementPath(const QString& path, std::size_t index);

// Parses one message within the limits; throws a DecodingFailure.
json parse(const QByteArray& bytes);

// Plain values.
QString string(const json& value, const QString& path);
qint64 integer(const json& value, const QString& path);
double number(const json& value, const QString& path);
bool boolean(const json& value, const QString& path);
QStringList strings(const json& value, const QString& path);
// Standard base64 (RFC 4648 alphabet, "=" padding to a multiple of four, no
// line breaks or blanks); anything else throws a data-corrupted failure with
// the description "Invalid base64-encoded audio data.".
QByteArray base64Audio(const json& value, const QString& path);
bool isStrictBase64(const QByteArray& text);

// An object read by field name; the message's keys are matched after
// conversion from snake case.
class Object {
public:
    Object(const json& value, const QString& path);

    const QString& path() const { return m_path; }
    // The value of a field, or null when the key is missing or holds null.
    const json* find(std::string_view field) const;
    // The value of a required field: missing is key-not-found, null value-not-found.
    const json& required(std::string_view field) const;
    // The path of a field's value, with the key as the message spells it.
    QString pathOf(std::string_view field) const;

    QString string(std::string_view field) const;
    std::optional<QString> optionalString(std::string_view field) const;
    qint64 integer(std::string_view field) const;
    std::optional<qint64> optionalInteger(std::string_view field) const;
    double number(std::string_view field) const;
    std::optional<double> optionalNumber(std::string_view field) const;
    std::optional<bool> optionalBoolean(std::string_view field) const;
    std::optional<QStringList> optionalStrings(std::string_view field) const;

    // A nested value through T::fromJSON(const json&, const QString& path).
    template <class T> T decode(std::string_view field) const { return T::fromJSON(required(field), pathOf(field)); }
    template <class T> std::optional<T> decodeOptional(std::string_view field) const {
        const json* value = find(field);
        if (!value)
            return std::nullopt;
        return T::fromJSON(*value, pathOf(field));
    }
    // An array of nested values; each element through Reader::fromJSON.
    template <class T, class Reader = T> std::vector<T> decodeList(std::string_view field) const {
        const QString path = pathOf(field);
        const json& list = required(field);
        if (!list.is_array())
            mismatch(list, path, "an array");
        std::vector<T> out;
        out.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back(Reader::fromJSON(list[i], elementPath(path, i)));
        return out;
    }

    [[noreturn]] static void mismatch(const json& value, const QString& path, const char* expected);

private:
    QString m_path;
    // Field name (read back from snake case) to the key as sent and its value.
    std::map<QString, std::pair<QString, const json*>> m_fields;
};

// An object written field by field in the order they are put, each key the
// field's snake-case form.
class Writer {
public:
    explicit Writer(QString path = {}) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }
    QString pathOf(std::string_view field) const;

    void put(std::string_view field, ordered_json value);
    void putString(std::string_view field, const QString& value);
    void putOptionalString(std::string_view field, const std::optional<QString>& value);
    void putInteger(std::string_view field, qint64 value) { put(field, value); }
    void putOptionalInteger(std::string_view field, const std::optional<qint64>& value);
    // Throws an EncodingFailure for a number that is not finite.
    void putNumber(std::string_view field, double value);
    void putOptionalNumber(std::string_view field, const std::optional<double>& value);
    void putOptionalBoolean(std::string_view field, const std::optional<bool>& value);
    void putOptionalStrings(std::string_view field, const std::optional<QStringList>& value);

    // A nested value through value.toJSON(const QString& path).
    template <class T> void encode(std::string_view field, const T& value) { put(field, value.toJSON(pathOf(field))); }
    template <class T> void encodeOptional(std::string_view field, const std::optional<T>& value) {
        if (value)
            encode(field, *value);
    }
    template <class T, class List> void encodeList(std::string_view field, const List& values) {
        const QString path = pathOf(field);
        ordered_json out = ordered_json::array();
        std::size_t i = 0;
        for (const T& value : values)
            out.push_back(value.toJSON(elementPath(path, i++)));
        put(field, std::move(out));
    }

    ordered_json take() { return std::move(m_object); }

private:
    QString m_path;
    ordered_json m_object = ordered_json::object();
};

ordered_json text(const QString& value);
ordered_json strings(const QStringList& values);
// Throws an EncodingFailure naming the path for a number that is not finite.
ordered_json finite(double value, const QString& path);

// The compact UTF-8 text of a value.
QByteArray dump(const ordered_json& value);

// The boundaries: a decode of T from a message or a JSON value (T offers
// static T fromJSON(const json&, const QString& path)), and an encode of a
// value (T offers ordered_json toJSON(const QString& path) const).
template <class T> Decoded<T> decodeMessage(const QByteArray& bytes) {
    try {
        return T::fromJSON(parse(bytes), QString());
    } catch (const DecodingFailure& failure) {
        return failure.error;
    }
}
template <class T> Decoded<T> decodeValue(const json& value) {
    try {
        return T::fromJSON(value, QString());
    } catch (const DecodingFailure& failure) {
        return failure.error;
    }
}
template <class T> Encoded encodeMessage(const T& value) {
    try {
        return dump(value.toJSON(QString()));
    } catch (const EncodingFailure& failure) {
        return failure.error;
    }
}

} // namespace Wire

} // namespace Realtime
