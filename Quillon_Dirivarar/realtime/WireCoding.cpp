// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/WireCoding.h"

#include "texts/Texts.h"

#include <cmath>
#include <limits>

namespace Realtime {

namespace {

// Tells toSnakeCase whether an underscore belongs before position i, which must be a valid index.
// The first character never gets one, so a leading capital adds no underscore, and that also makes
// the look at i - 1 below valid.
bool startsWord(const QString& field, qsizetype i) {
    const QChar c = field.at(i);
    if (!c.isUpper() || i == 0)
        return false;
    const QChar before = field.at(i - 1);
    // Covers a capital after a lower-case letter or a digit, as the P in prefixPaddingMs. An
    // underscore already in front is neither letter nor number, so a_B does not get a second one.
    // In baseURLPath the U passes here, R and L pass neither test, and the P passes the last one
    // because a lower-case a follows, which gives base_url_path.
    if (before.isLetterOrNumber() && !before.isUpper())
        return true;
    // The last of a run of capitals begins the word its lower-case letters finish.
    return before.isUpper() && i + 1 < field.size() && field.at(i + 1).isLower();
}

QString kindName(DecodingError::Kind kind) {
    switch (kind) {
    case DecodingError::Kind::keyNotFound:
        return Texts::textKeyNotFound();
    case DecodingError::Kind::valueNotFound:
        return Texts::textValueNotFound();
    case DecodingError::Kind::typeMismatch:
        return Texts::textTypeMismatch();
    case DecodingError::Kind::dataCorrupted:
        break;
    }
    return Texts::textDataCorrupted();
}

// A kind of JSON value in words, from the name the decoders expect ("an
// array") or the one the JSON library gives ("array").
QString kindOfValue(std::string_view name) {
    // Removing the article brings both sources of names to one form, so "an array" and "array" end
    // in the same text. Only the view shrinks; the caller's characters stay untouched.
    if (name.starts_with("an "))
        name.remove_prefix(3);
    else if (name.starts_with("a "))
        name.remove_prefix(2);
    // "integer" comes just from the decoders, as the JSON library calls integers and fractions
    // alike "number".
    if (name == "integer")
        return Texts::textAnInteger();
    if (name == "number")
        return Texts::textANumber();
    if (name == "string")
        return Texts::textAString();
    if (name == "array")
        return Texts::textAnArray();
    if (name == "object")
        return Texts::textAnObject();
    if (name == "boolean")
        return Texts::textABoolean();
    // Names without a text of their own, such as "null", are shown as they are.
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString fieldName(std::string_view field) {
    return QString::fromUtf8(field.data(), qsizetype(field.size()));
}

} // namespace

// The word boundaries are found in the untouched field, whose capitals mark them, and lower-casing
// waits until the end. The four extra characters are room for underscores; a name with more of
// them just makes the string grow.
QString toSnakeCase(const QString& field) {
    QString out;
    out.reserve(field.size() + 4);
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (startsWord(field, i))
            out += QLatin1Char('_');
        out += field.at(i);
    }
    return out.toLower();
}

// Turns a message key into the name the decoders ask for: prefix_padding_ms becomes
// prefixPaddingMs. It does not undo toSnakeCase for runs of capitals: baseURL is written as
// base_url, which reads back as baseUrl. A field name given to Object must therefore be spelled in
// the form this function produces.
QString fromSnakeCase(const QString& key) {
    // Underscores at either end are set aside and put back unchanged, so _item_id_ becomes
    // _itemId_.
    qsizetype first = 0;
    while (first < key.size() && key.at(first) == QLatin1Char('_'))
        ++first;
    qsizetype last = key.size();
    while (last > first && key.at(last - 1) == QLatin1Char('_'))
        --last;
    // Skipping empty parts treats several underscores in a row as one: a__b becomes aB.
    const QStringList words = key.mid(first, last - first).split(QLatin1Char('_'), Qt::SkipEmptyParts);
    // A single word keeps its case, so a key already written as toolChoice is found under that
    // name too. This also catches an empty key or one made of underscores alone, where words is
    // empty and words.first() below would be invalid.
    if (words.size() <= 1)
        return key;
    QString out = key.left(first) + words.first().toLower();
    for (qsizetype i = 1; i < words.size(); ++i)
        out += words.at(i).left(1).toUpper() + words.at(i).mid(1).toLower();
    return out + key.mid(last);
}

// An empty path stands for the message as a whole. The three values go into one arg call so that a
// percent sign in a path, which can contain keys from the message, is not taken for a placeholder.
QString DecodingError::debugDescription() const {
    return Texts::text1At23().arg(kindName(kind), path.isEmpty() ? Texts::textTheMessage() : path, description);
}

QString EncodingError::debugDescription() const {
    return Texts::textCannotWrite12().arg(path.isEmpty() ? Texts::textTheValue() : path, description);
}

namespace Wire {

// Every decoding error raised in these functions leaves through here. It must not return: callers
// go straight on to use what they have just checked, as Object::required does when it dereferences
// its iterator.
void fail(DecodingError::Kind kind, const QString& path, const QString& description) {
    throw DecodingFailure{DecodingError{kind, path, description}};
}

// The empty root path adds no dot: "" and tools give tools, while tools[0] and name give
// tools[0].name.
QString childPath(const QString& path, const QString& key) {
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

QString elementPath(const QString& path, std::size_t index) {
    return path + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

namespace {

// The deepest nesting of arrays and objects in the text, counted without
// parsing it (brackets inside strings skipped); stops once past the limit.
bool nestsDeeperThan(const QByteArray& bytes, int limit) {
    // Only the depth is counted, not whether brackets pair up. A stray closing bracket can take it
    // below zero, but the parser rejects such text afterwards.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        // Inside a string, a backslash shields exactly one following character. An escaped quote
        // therefore does not end the string, while a quote after two backslashes does.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth equal to the limit is still allowed: with a limit of 2, [[ passes and the
            // third bracket in [[[ returns true.
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

// The order matters: the size is checked before any byte is scanned, and the nesting before the
// parser runs, so the recursive decoders get no value deeper than kMaxNestingDepth from here.
// Errors carry an empty path because they concern the whole message.
json parse(const QByteArray& bytes) {
    if (bytes.size() > kMaxMessageBytes)
        fail(DecodingError::Kind::dataCorrupted, QString(),
             Texts::textTheMessageIsLargerThan1Bytes().arg(kMaxMessageBytes));
    if (nestsDeeperThan(bytes, kMaxNestingDepth))
        fail(DecodingError::Kind::dataCorrupted, QString(),
             Texts::textTheMessageNestsMoreThan1LevelsDeep().arg(kMaxNestingDepth));
    // The last argument turns exceptions off, so bad text comes back as a discarded value and is
    // reported as a DecodingFailure like other errors. The text null is valid JSON and passes;
    // Object rejects it later.
    json value = json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (value.is_discarded())
        fail(DecodingError::Kind::dataCorrupted, QString(), Texts::textTheMessageIsNotValidJSON());
    return value;
}

QString string(const json& value, const QString& path) {
    if (!value.is_string())
        Object::mismatch(value, path, "a string");
    return QString::fromStdString(value.get_ref<const std::string&>());
}

// Accepts each form in which the library stores a number, provided the value is whole and fits in
// 64 signed bits. Other kinds of value are a type mismatch, and numbers that do not fit fall
// through to the failure at the end.
qint64 integer(const json& value, const QString& path) {
    // Must come before the signed test, since is_number_integer is true for unsigned values as
    // well. 9223372036854775808 would otherwise be converted to a negative number; here it fails
    // the comparison and reaches the error below.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return qint64(n);
    } else if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        // A whole number written with a fraction (3.0) counts.
        const double d = value.get<double>();
        // The upper bound is exclusive because it is 2^63, one more than qint64 holds; the largest
        // qint64 turned into a double rounds up to that same value, so comparing against it with
        // <= would let 2^63 through. The lower bound is exactly the smallest qint64 and is
        // included. 3.5 fails the floor test.
        if (std::isfinite(d) && std::floor(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return qint64(d);
    } else {
        Object::mismatch(value, path, "an integer");
    }
    fail(DecodingError::Kind::dataCorrupted, path, Texts::textTheNumberIsNotAWholeValueWithin64Bits());
}

// Integers are accepted and converted; beyond 2^53 the nearest double may differ from the number
// written.
double number(const json& value, const QString& path) {
    if (!value.is_number())
        Object::mismatch(value, path, "a number");
    return value.get<double>();
}

// Nothing is converted: 0, 1 and "true" are all mismatches.
bool boolean(const json& value, const QString& path) {
    if (!value.is_boolean())
        Object::mismatch(value, path, "a boolean");
    return value.get<bool>();
}

// The element's index goes into the path, so a number in third place of required is reported at
// required[2]. A null element is an error too, and an empty array gives an empty list.
QStringList strings(const json& value, const QString& path) {
    if (!value.is_array())
        Object::mismatch(value, path, "an array");
    QStringList out;
    out.reserve(qsizetype(value.size()));
    for (std::size_t i = 0; i < value.size(); ++i)
        out << string(value[i], elementPath(path, i));
    return out;
}

// Needed because QByteArray::fromBase64 by default skips characters outside the alphabet instead
// of reporting them. The length must be a multiple of four, so unpadded text is refused, while
// empty text passes and decodes to no bytes.
bool isStrictBase64(const QByteArray& text) {
    if (text.size() % 4 != 0)
        return false;
    qsizetype end = text.size();
    // At most two "=" and only at the end.
    for (int pad = 0; pad < 2 && end > 0 && text.at(end - 1) == '='; ++pad)
        --end;
    // A third "=" is still within this range and fails: T=== is cut to T= and refused, while TQ==
    // is cut to TQ and accepted. Line breaks and the URL variant's - and _ fail as well.
    for (qsizetype i = 0; i < end; ++i) {
        const char c = text.at(i);
        const bool inAlphabet =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!inAlphabet)
            return false;
    }
    return true;
}

QByteArray base64Audio(const json& value, const QString& path) {
    if (!value.is_string())
        Object::mismatch(value, path, "a string");
    const std::string& text = value.get_ref<const std::string&>();
    // Wraps the JSON string's bytes without copying them, which holds because value outlives this
    // call; the decoded result is an array of its own.
    const QByteArray encoded = QByteArray::fromRawData(text.data(), qsizetype(text.size()));
    if (!isStrictBase64(encoded))
        fail(DecodingError::Kind::dataCorrupted, path, Texts::textInvalidBase64EncodedAudioData());
    return QByteArray::fromBase64(encoded);
}

// Indexes the members by converted name, keeping each original key for error messages and a
// pointer to its value. The values are not copied, so the JSON value must outlive this Object and
// stay unchanged meanwhile.
Object::Object(const json& value, const QString& path) : m_path(path) {
    if (!value.is_object())
        mismatch(value, path, "an object");
    for (auto it = value.begin(); it != value.end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        // tool_choice and toolChoice both convert to toolChoice; try_emplace keeps whichever is
        // met first and ignores the other.
        m_fields.try_emplace(fromSnakeCase(key), key, &it.value());
    }
}

// Ends in fail and so does not return, which lets callers use the value right after their check.
// The expected kind is passed with its article, as "an array".
void Object::mismatch(const json& value, const QString& path, const char* expected) {
    fail(DecodingError::Kind::typeMismatch, path,
         Texts::textExpected1ButFound2Instead().arg(
             kindOfValue(expected), value.is_null() ? QStringLiteral("null") : kindOfValue(value.type_name())));
}

// Treats null like a missing key, which gives all the optional readers their common rule. A
// pointer that is returned points into the value given to the constructor.
const json* Object::find(std::string_view field) const {
    const auto it = m_fields.find(fieldName(field));
    if (it == m_fields.end() || it->second.second->is_null())
        return nullptr;
    return it->second.second;
}

// Missing and null are separate errors. For a missing key there is no spelling from the message to
// quote, so the snake-case form of the field is named; for a null the key is quoted as it was
// written.
const json& Object::required(std::string_view field) const {
    const auto it = m_fields.find(fieldName(field));
    if (it == m_fields.end())
        fail(DecodingError::Kind::keyNotFound, pathOf(field),
             Texts::textNoValueAssociatedWithKey1().arg(toSnakeCase(fieldName(field))));
    if (it->second.second->is_null())
        fail(DecodingError::Kind::valueNotFound, pathOf(field),
             Texts::textExpectedAValueForKey1ButFoundNullInstead().arg(it->second.first));
    return *it->second.second;
}

// Follows the message's own spelling where it can: a key sent as toolChoice appears that way in
// the path, and a missing one as tool_choice.
QString Object::pathOf(std::string_view field) const {
    const auto it = m_fields.find(fieldName(field));
    return childPath(m_path, it == m_fields.end() ? toSnakeCase(fieldName(field)) : it->second.first);
}

// A missing or null field throws from required, a value of the wrong kind from the Wire function.
// The qualifier is needed, as the plain name would find this member.
QString Object::string(std::string_view field) const {
    return Wire::string(required(field), pathOf(field));
}

// Optional covers absence alone: a number found here throws and is not passed off as nullopt.
std::optional<QString> Object::optionalString(std::string_view field) const {
    const json* value = find(field);
    if (!value)
        return std::nullopt;
    return Wire::string(*value, pathOf(field));
}

qint64 Object::integer(std::string_view field) const {
    return Wire::integer(required(field), pathOf(field));
}

std::optional<qint64> Object::optionalInteger(std::string_view field) const {
    const json* value = find(field);
    if (!value)
        return std::nullopt;
    return Wire::integer(*value, pathOf(field));
}

double Object::number(std::string_view field) const {
    return Wire::number(required(field), pathOf(field));
}

std::optional<double> Object::optionalNumber(std::string_view field) const {
    const json* value = find(field);
    if (!value)
        return std::nullopt;
    return Wire::number(*value, pathOf(field));
}

std::optional<bool> Object::optionalBoolean(std::string_view field) const {
    const json* value = find(field);
    if (!value)
        return std::nullopt;
    return Wire::boolean(*value, pathOf(field));
}

// An empty array gives an engaged empty list, distinct from nullopt, and Writer keeps that
// difference by writing [].
std::optional<QStringList> Object::optionalStrings(std::string_view field) const {
    const json* value = find(field);
    if (!value)
        return std::nullopt;
    return Wire::strings(*value, pathOf(field));
}

QString Writer::pathOf(std::string_view field) const {
    return childPath(m_path, toSnakeCase(fieldName(field)));
}

// The other put functions end here, so the change to snake case happens in one place. Putting a
// field twice replaces the earlier value.
void Writer::put(std::string_view field, ordered_json value) {
    m_object[toSnakeCase(fieldName(field)).toStdString()] = std::move(value);
}

void Writer::putString(std::string_view field, const QString& value) {
    put(field, text(value));
}

// As with the other optional fields, an unset value adds no key at all, not a null.
void Writer::putOptionalString(std::string_view field, const std::optional<QString>& value) {
    if (value)
        put(field, text(*value));
}

void Writer::putOptionalInteger(std::string_view field, const std::optional<qint64>& value) {
    if (value)
        put(field, *value);
}

// finite runs before put is entered, so a number that is refused leaves the object without that
// key.
void Writer::putNumber(std::string_view field, double value) {
    put(field, finite(value, pathOf(field)));
}

void Writer::putOptionalNumber(std::string_view field, const std::optional<double>& value) {
    if (value)
        putNumber(field, *value);
}

void Writer::putOptionalBoolean(std::string_view field, const std::optional<bool>& value) {
    if (value)
        put(field, *value);
}

void Writer::putOptionalStrings(std::string_view field, const std::optional<QStringList>& value) {
    if (value)
        put(field, strings(*value));
}

ordered_json text(const QString& value) {
    return value.toStdString();
}

// Starting from an array makes an empty list come out as [] and not as null.
ordered_json strings(const QStringList& values) {
    ordered_json out = ordered_json::array();
    for (const QString& value : values)
        out.push_back(value.toStdString());
    return out;
}

// The check is needed because the JSON library writes NaN and infinity as null without complaint,
// which would lose the value silently.
ordered_json finite(double value, const QString& path) {
    if (!std::isfinite(value))
        throw EncodingFailure{EncodingError{path, QStringLiteral("The number is not finite; JSON cannot hold it.")}};
    return value;
}

// An indent of -1 gives compact output on one line, and false leaves non-ASCII characters as UTF-8
// instead of escaping them. With the replace handler, malformed UTF-8 becomes the replacement
// character U+FFFD, where the default handler would throw.
QByteArray dump(const ordered_json& value) {
    const std::string out = value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    return QByteArray(out.data(), qsizetype(out.size()));
}

} // namespace Wire

} // namespace Realtime
