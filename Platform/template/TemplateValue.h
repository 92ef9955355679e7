// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <variant>

// The values a template sees: what the context holds, what literals give and
// what filters take and return.
namespace Template {

class Value;
using Array = QList<Value>;
// Keys in sorted order: loops over a dictionary go by key.
using Dict = std::map<QString, Value>;

// A value with named fields (a row or a project), read by field name and
// printed as its JSON text.
class Record {
public:
    virtual ~Record() = default;
    // Absent when the record has no such field.
    virtual Value field(const QString& name) const = 0;
    virtual QString jsonText() const = 0;
};

class Value {
public:
    enum class Kind { Absent, Int, Float, Double, Text, Bool, Date, Array, Dict, Record };

    Value() = default;
    Value(qint64 v) : m_data(v) {}
    Value(int v) : m_data(qint64(v)) {}
    Value(double v) : m_data(v) {}
    Value(bool v) : m_data(v) {}
    Value(QString v) : m_data(std::move(v)) {}
    Value(const char* v) : m_data(QString::fromUtf8(v)) {}
    Value(QDateTime v) : m_data(std::move(v)) {}
    Value(Array v) : m_data(std::make_shared<const Array>(std::move(v))) {}
    Value(Dict v) : m_data(std::make_shared<const Dict>(std::move(v))) {}
    Value(std::shared_ptr<const Record> v) : m_data(std::move(v)) {}
    // A decimal literal of a template: single precision.
    static Value fromFloat(float v) {
        Value value;
        value.m_data = v;
        return value;
    }

    Kind kind() const { return Kind(m_data.index()); }
    bool isAbsent() const { return kind() == Kind::Absent; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isText() const { return kind() == Kind::Text; }
    // An integer, a decimal literal or a double.
    bool isNumber() const { return kind() == Kind::Int || kind() == Kind::Float || kind() == Kind::Double; }

    qint64 toInt() const { return isInt() ? std::get<qint64>(m_data) : 0; }
    float toFloat() const { return kind() == Kind::Float ? std::get<float>(m_data) : 0.0f; }
    // Any number widened to double precision; 0 for other kinds.
    double toDouble() const;
    bool toBool() const { return kind() == Kind::Bool && std::get<bool>(m_data); }
    // The text of a text value; empty for other kinds (printing is print()).
    const QString& text() const;
    QDateTime date() const { return kind() == Kind::Date ? std::get<QDateTime>(m_data) : QDateTime(); }
    // The array, dictionary or record of such a value; null for other kinds.
    const Array* array() const;
    const Dict* dict() const;
    const Record* record() const;

    // Absent, empty texts, arrays and dictionaries, false and numbers not
    // above 0 are false; everything else is true.
    bool isTruthy() const;

    // The printed form: absent as "", integers in decimal, bools as
    // "true"/"false", doubles in the shortest form that reads back (with a
    // fraction digit between 1e-4 and 2^53, with an exponent outside), dates in
    // UTC "yyyy-MM-dd HH:mm:ss +0000", arrays as ["A", "B"], records as JSON.
    QString print() const;
    void printTo(QString& out) const;

    // One step of a lookup: a dictionary's key or count, a record's field, an
    // array's or text's (by grapheme) first, last, count or index. Anything
    // else is absent.
    Value member(const QString& name) const;
    Value member(const Value& key) const;

    // Numbers compare as numbers, texts exactly, bools and absent by identity.
    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, qint64, float, double, QString, bool, QDateTime, std::shared_ptr<const Array>,
                 std::shared_ptr<const Dict>, std::shared_ptr<const Record>>
        m_data;
};

// Shortest text of a double that reads back, as Value::print() writes it.
QString printDouble(double v);
// A text cut into its user-perceived characters.
QStringList graphemes(const QString& text);

} // namespace Template
