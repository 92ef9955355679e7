// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/template/TemplateValue.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace Template {

namespace {

// Gives Value::text() something lasting to refer to when the value holds no text.
const QString& emptyText() {
    static const QString empty;
    return empty;
}

// The same rules for both precisions: shortest digits, one fraction digit at
// least inside [1e-4, 2^53), an exponent outside.
template <class F> QString printFloating(F v) {
    // NaN and the infinities are dealt with first, as the magnitude test and the digit rules below
    // suit finite numbers only.
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    char buffer[64];
    const F magnitude = std::fabs(v);
    // Zero is named apart because it lies below 1e-4 yet prints plainly. So 0.5 gives "0.5", 3
    // gives "3.0" and 0.00001 gives "1e-05".
    const bool plain = magnitude == 0 || (magnitude >= F(1e-4) && double(magnitude) < 9007199254740992.0);
    // Called with the value in its own precision, so the float 0.1 prints as "0.1" and not with
    // the extra digits it would show as a double. to_chars writes no terminator, hence the length
    // taken from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (plain && !text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

// Used for the items of arrays and dictionaries, where text stands in quotes; a text printed by
// itself has none.
void printQuoted(const Value& v, QString& out) {
    if (v.isText()) {
        out += u'"';
        out += v.text();
        out += u'"';
    } else {
        v.printTo(out);
    }
}

// Grapheme boundaries through ICU; the iterator is costly to make, so each
// thread keeps one.
icu::BreakIterator* characterIterator() {
    // Setting a text changes the iterator, so threads cannot share one. The initializer runs once
    // per thread; if ICU fails there, the null pointer stays and graphemes takes its fallback on
    // that thread.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

// Accepts ASCII digits without a sign, so a name such as "-1" is not taken for an index.
bool isAllDigits(const QString& s) {
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

Value elementOf(const Array& items, const QString& name) {
    if (name == u"count")
        return qint64(items.size());
    if (name == u"first")
        return items.isEmpty() ? Value() : items.first();
    if (name == u"last")
        return items.isEmpty() ? Value() : items.last();
    if (isAllDigits(name)) {
        // A run of digits too long for qint64 clears ok and ends as absent, as does an index past
        // the end. With three items, "2" is the last valid index.
        bool ok = false;
        const qint64 index = name.toLongLong(&ok);
        if (ok && index < items.size())
            return items.at(qsizetype(index));
    }
    return {};
}

} // namespace

QString printDouble(double v) {
    return printFloating(v);
}

QStringList graphemes(const QString& text) {
    QStringList pieces;
    icu::BreakIterator* iterator = characterIterator();
    if (!iterator) {
        // Without an iterator the text falls apart into UTF-16 units, so a character made of a
        // surrogate pair becomes two pieces.
        for (const QChar c : text)
            pieces.append(QString(c));
        return pieces;
    }
    // This constructor wraps the characters without copying them, so text has to stay alive while
    // the iterator uses it. ICU and QString both count in UTF-16 units, which lets the boundaries
    // serve as positions for mid.
    const icu::UnicodeString unicode(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
    iterator->setText(unicode);
    int32_t start = iterator->first();
    // Each boundary closes one piece and opens the next. An "e" with a combining accent followed
    // by "x" has boundaries 0, 2 and 3 and gives two pieces; an empty text gives none.
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; start = end, end = iterator->next())
        pieces.append(text.mid(start, end - start));
    // The iterator must not keep a view of a text that goes away.
    iterator->setText(icu::UnicodeString());
    return pieces;
}

// Yields 0 for anything but a number, so callers for whom that matters must ask isNumber as well.
double Value::toDouble() const {
    switch (kind()) {
    case Kind::Int:
        return double(std::get<qint64>(m_data));
    case Kind::Float:
        return double(std::get<float>(m_data));
    case Kind::Double:
        return std::get<double>(m_data);
    default:
        return 0;
    }
}

const QString& Value::text() const {
    return isText() ? std::get<QString>(m_data) : emptyText();
}

// The pointer is borrowed: it lasts while some Value still shares the array. Null tells the caller
// that the kind is another one, which the renderer uses as its type test; dict and record work
// alike.
const Array* Value::array() const {
    return kind() == Kind::Array ? std::get<std::shared_ptr<const Array>>(m_data).get() : nullptr;
}

const Dict* Value::dict() const {
    return kind() == Kind::Dict ? std::get<std::shared_ptr<const Dict>>(m_data).get() : nullptr;
}

const Record* Value::record() const {
    return kind() == Kind::Record ? std::get<std::shared_ptr<const Record>>(m_data).get() : nullptr;
}

bool Value::isTruthy() const {
    switch (kind()) {
    case Kind::Absent:
        return false;
    case Kind::Int:
    case Kind::Float:
    case Kind::Double:
        // Numbers are true above zero, so -1 and NaN are false just as 0 is.
        return toDouble() > 0;
    case Kind::Text:
        return !text().isEmpty();
    case Kind::Bool:
        return toBool();
    case Kind::Array:
        return !array()->isEmpty();
    case Kind::Dict:
        return !dict()->empty();
    case Kind::Date:
    case Kind::Record:
        return true;
    }
    return false;
}

QString Value::print() const {
    if (isText())
        return text();
    QString out;
    printTo(out);
    return out;
}

// Appends to what out already holds, which lets nested containers and the renderer write into one
// buffer. An absent value adds nothing.
void Value::printTo(QString& out) const {
    switch (kind()) {
    case Kind::Absent:
        return;
    case Kind::Int:
        out += QString::number(toInt());
        return;
    case Kind::Float:
        out += printFloating(std::get<float>(m_data));
        return;
    case Kind::Double:
        out += printFloating(std::get<double>(m_data));
        return;
    case Kind::Text:
        out += text();
        return;
    case Kind::Bool:
        out += toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return;
    case Kind::Date:
        // The time is converted to UTC first, which is what makes the fixed offset at the end
        // correct.
        out += date().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
        return;
    case Kind::Array: {
        out += u'[';
        bool first = true;
        for (const Value& item : *array()) {
            if (!first)
                out += QStringLiteral(", ");
            first = false;
            printQuoted(item, out);
        }
        out += u']';
        return;
    }
    case Kind::Dict: {
        if (dict()->empty()) {
            // Tells an empty dictionary from an empty array, which prints as "[]".
            out += QStringLiteral("[:]");
            return;
        }
        out += u'[';
        bool first = true;
        for (const auto& [key, item] : *dict()) {
            if (!first)
                out += QStringLiteral(", ");
            first = false;
            out += u'"' + key + QStringLiteral("\": ");
            printQuoted(item, out);
        }
        out += u']';
        return;
    }
    case Kind::Record:
        out += record()->jsonText();
        return;
    }
}

// Looks up one step of a path. Whatever cannot be found is absent, not an error, so a lookup over
// several steps simply ends there.
Value Value::member(const QString& name) const {
    switch (kind()) {
    case Kind::Dict: {
        // The dictionary's own keys come first: one that has a key "count" returns that entry and
        // not its size.
        const auto found = dict()->find(name);
        if (found != dict()->end())
            return found->second;
        if (name == u"count")
            return qint64(dict()->size());
        return {};
    }
    case Kind::Record:
        return record()->field(name);
    case Kind::Array:
        return elementOf(*array(), name);
    case Kind::Text: {
        // Names that cannot match are turned away before the text is split, as finding graphemes
        // costs far more than this test. For "abc", the name "1" gives "b".
        if (name != u"count" && name != u"first" && name != u"last" && !isAllDigits(name))
            return {};
        Array pieces;
        for (const QString& piece : graphemes(text()))
            pieces.append(piece);
        return elementOf(pieces, name);
    }
    default:
        return {};
    }
}

Value Value::member(const Value& key) const {
    // An integer becomes its decimal text, so 2 picks the third item of an array and the key "2"
    // of a dictionary. Negative integers, doubles and other kinds give an absent value.
    if (key.isInt())
        return key.toInt() < 0 ? Value() : member(QString::number(key.toInt()));
    if (key.isText())
        return member(key.text());
    return {};
}

// Numbers compare across kinds, so 1 equals 1.0, with two integers compared exactly. Otherwise the
// kinds must match: true does not equal 1.
bool operator==(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) {
        if (a.isInt() && b.isInt())
            return a.toInt() == b.toInt();
        return a.toDouble() == b.toDouble();
    }
    if (a.kind() != b.kind())
        return false;
    switch (a.kind()) {
    case Value::Kind::Absent:
        return true;
    case Value::Kind::Text:
        return a.text() == b.text();
    case Value::Kind::Bool:
        return a.toBool() == b.toBool();
    case Value::Kind::Date:
        return a.date() == b.date();
    case Value::Kind::Array:
        // Values that share one array are equal without a walk through the items; dictionaries
        // take the same shortcut.
        return a.array() == b.array() || *a.array() == *b.array();
    case Value::Kind::Dict:
        return a.dict() == b.dict() || *a.dict() == *b.dict();
    case Value::Kind::Record:
        // Records are equal by identity: two separate ones differ even if their fields agree.
        return a.record() == b.record();
    default:
        return false;
    }
}

} // namespace Template
