// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/DictFile.h"

#include "shared/TextFileDecoding.h"
#include "texts/Texts.h"
#include "velkkit/UIDKit.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace DictFile {

namespace {

// Writes dictionary entries as tab-separated text and turns delimited text back into entries. On
// the way out exportText() calls exportLine() for an entry, and appendField() quotes the fields
// that need it. On the way in decode() makes text from bytes, parse() makes rows keyed by column
// name, and entryFromRow() makes one entry from a row. The parsing is done by a Reader whose
// methods share one forward-moving position and one line counter, and the first error ends it.
// Both directions use the column names below, so a renamed one would no longer find its column in
// files written before.
const QString kKeyword = QStringLiteral("keyword");
const QString kReplace = QStringLiteral("replace");
const QString kPriority = QStringLiteral("priority");
const QString kOptions = QStringLiteral("options");

constexpr QChar kQuote = u'"';

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r';
}

// The field as the reader gives it back: quoted when it holds what would end
// or split it, or white space at an end that the reader would skip.
bool needsQuotes(const QString& field) {
    // Tested first because front() and back() must not be called on an empty string.
    if (field.isEmpty())
        return false;
    if (field.front().isSpace() || field.back().isSpace())
        return true;
    // A comma or semicolon needs no quotes here: the header that exportText() writes has a tab
    // before anything else that could split, so the reader settles on the tab.
    for (const QChar c : field)
        if (c == u'\t' || c == kQuote || isLineBreak(c))
            return true;
    return false;
}

void appendField(QString& line, const QString& field) {
    if (!needsQuotes(field)) {
        line += field;
        return;
    }
    line += kQuote;
    // The field say "hi" is written as "say ""hi""", and readQuoted() undoes the doubling.
    for (const QChar c : field) {
        if (c == kQuote)
            line += kQuote;
        line += c;
    }
    line += kQuote;
}

// ---- parsing ----

// The delimiter: the first comma, semicolon or tab on the first line of the
// text without its white space (tabs aside) at the start, outside stretches
// from a double quote to the next one.
QChar sniffDelimiter(const QChar* p, qsizetype n) {
    qsizetype i = 0;
    // A tab is not skipped, since it may be the delimiter after an empty first column name.
    while (i < n && p[i] != u'\t' && p[i].isSpace())
        ++i;
    while (i < n && !isLineBreak(p[i])) {
        const QChar c = p[i];
        if (c == kQuote) {
            ++i;
            // For "a,b";c the comma is passed over and the semicolon is found. An unclosed quote
            // stops at the line break, so the search stays on the first line.
            while (i < n && p[i] != kQuote && !isLineBreak(p[i]))
                ++i;
            if (i < n && p[i] == kQuote)
                ++i;
            continue;
        }
        if (c == u',' || c == u';' || c == u'\t')
            return c;
        ++i;
    }
    return u',';
}

class Reader {
public:
    explicit Reader(QStringView text)
        : m_p(text.constData()), m_n(text.size()), m_delimiter(sniffDelimiter(m_p, m_n)) {}

    std::variant<QList<Row>, ParseError> read() {
        QList<Row> rows;
        // Without this, readRow() would turn empty text into a header with one empty column name.
        if (m_n == 0)
            return rows;
        QStringList header;
        QStringList fields;
        bool haveHeader = false;
        while (true) {
            fields.clear();
            // Rows read so far are dropped with the error, so a caller gets the whole text or none
            // of it.
            if (!readRow(fields))
                return m_error;
            if (!haveHeader) {
                header = fields;
                haveHeader = true;
            } else {
                Row row;
                row.reserve(header.size());
                // Under the header a, b, c the row 1, 2 gives c an empty value, and a fourth field
                // would be ignored. insert() overwrites, which is why the later of two equal names
                // wins.
                for (qsizetype k = 0; k < header.size(); ++k)
                    row.insert(header.at(k), k < fields.size() ? fields.at(k) : QString());
                rows.append(std::move(row));
            }
            // The line break that ended the last row starts no new one.
            if (m_i >= m_n)
                break;
        }
        return rows;
    }

private:
    // The delimiter is ruled out first: in a tab-separated text a tab must end a field, while in a
    // comma-separated one it is white space to skip.
    bool skippable(QChar c) const { return c != m_delimiter && !isLineBreak(c) && c.isSpace(); }

    // One row up to and past its line break, or to the end of the text.
    bool readRow(QStringList& fields) {
        while (true) {
            while (m_i < m_n && skippable(m_p[m_i]))
                ++m_i;
            QString value;
            if (m_i < m_n && m_p[m_i] == kQuote) {
                if (!readQuoted(value))
                    return false;
            } else if (!readPlain(value)) {
                return false;
            }
            fields.append(std::move(value));
            // Tested only after the field is stored, so text ending in a delimiter still gets its
            // last, empty field: "a,b," reads as three fields.
            if (m_i >= m_n)
                return true;
            const QChar c = m_p[m_i++];
            if (c == m_delimiter)
                continue;
            // A line break: CR, LF or CR LF.
            if (c == u'\r' && m_i < m_n && m_p[m_i] == u'\n')
                ++m_i;
            ++m_line;
            return true;
        }
    }

    // An unquoted field, to the delimiter, a line break or the end; a quote
    // in it must be doubled.
    bool readPlain(QString& value) {
        qsizetype start = m_i;
        bool escaped = false;
        while (m_i < m_n) {
            const QChar c = m_p[m_i];
            if (c == m_delimiter || isLineBreak(c))
                break;
            if (c == kQuote) {
                if (m_i + 1 >= m_n || m_p[m_i + 1] != kQuote)
                    return fail(Texts::textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl());
                // Copies up to and including the first quote of the pair, then steps over both:
                // for a""b this adds a" and the rest starts at b.
                value.append(m_p + start, m_i + 1 - start);
                m_i += 2;
                start = m_i;
                escaped = true;
                continue;
            }
            ++m_i;
        }
        if (escaped)
            value.append(m_p + start, m_i - start);
        else
            value = QString(m_p + start, m_i - start);
        return true;
    }

    // A quoted field from its opening quote through its closing one, and the
    // white space after it.
    bool readQuoted(QString& value) {
        // A missing closing quote shows only at the end of the text, perhaps many lines on, so the
        // error is reported for the line where the field opened.
        const qsizetype openLine = m_line;
        ++m_i;
        qsizetype start = m_i;
        bool escaped = false;
        while (true) {
            if (m_i >= m_n) {
                m_line = openLine;
                return fail(Texts::textAQuotedFieldHasNoClosingDoubleQuote());
            }
            const QChar c = m_p[m_i];
            if (c == kQuote) {
                if (m_i + 1 < m_n && m_p[m_i + 1] == kQuote) {
                    value.append(m_p + start, m_i + 1 - start);
                    m_i += 2;
                    start = m_i;
                    escaped = true;
                    continue;
                }
                break;
            }
            // CR LF counts once: the CR is passed over when an LF follows, and the LF is counted.
            if (c == u'\n' || (c == u'\r' && (m_i + 1 >= m_n || m_p[m_i + 1] != u'\n')))
                ++m_line;
            ++m_i;
        }
        if (escaped)
            value.append(m_p + start, m_i - start);
        else
            value = QString(m_p + start, m_i - start);
        ++m_i;
        while (m_i < m_n && skippable(m_p[m_i]))
            ++m_i;
        // After the closing quote and white space nothing else may stand before the delimiter, so
        // "a" x is an error.
        if (m_i < m_n && m_p[m_i] != m_delimiter && !isLineBreak(m_p[m_i]))
            return fail(Texts::textAQuotedFieldMustBeFollowedByADelimiterOrALin());
        return true;
    }

    // Returns false so that the reading methods can record the error and leave in one statement;
    // read() then hands out m_error.
    bool fail(const QString& what) {
        m_error.line = m_line;
        m_error.message = Texts::textLine12().arg(m_line).arg(what);
        return false;
    }

    // Points into the caller's text, which must outlive the Reader. This and m_n must stay
    // declared before m_delimiter, whose initialiser reads both.
    const QChar* m_p;
    qsizetype m_n;
    QChar m_delimiter;
    qsizetype m_i = 0;
    qsizetype m_line = 1;
    ParseError m_error;
};

} // namespace

QString optionsText(const RDict& dict) {
    // The order is part of the file format and must match the flags in entryFromRow(). An entry
    // with only is_fav and is_word set gives YNNNNY.
    const bool flags[] = {dict.is_fav,          dict.is_regex,          dict.is_disabled,
                          dict.is_as_translate, dict.is_case_sensitive, dict.is_word};
    QString text;
    text.reserve(6);
    for (const bool set : flags)
        text += set ? u'Y' : u'N';
    return text;
}

QString exportLine(const RDict& dict) {
    QString line;
    line.reserve(dict.keyword.size() + dict.replace.size() + dict.priority_str.size() + 12);
    appendField(line, dict.keyword);
    line += u'\t';
    appendField(line, dict.replace);
    line += u'\t';
    appendField(line, dict.priority_str);
    line += u'\t';
    line += optionsText(dict);
    return line;
}

QByteArray exportText(const QList<RDict>& dicts) {
    QString text = kKeyword + u'\t' + kReplace + u'\t' + kPriority + u'\t' + kOptions;
    for (const RDict& dict : dicts) {
        text += u'\n';
        text += exportLine(dict);
    }
    return text.toUtf8();
}

std::optional<QString> decode(const QByteArray& bytes) {
    if (auto decoded = TextFileDecoding::decode(bytes))
        return std::move(decoded->text);
    return std::nullopt;
}

std::variant<QList<Row>, ParseError> parse(const QString& text) {
    // decode() drops the byte-order mark; text from elsewhere may still have it.
    const bool marked = text.startsWith(QChar(0xFEFF));
    // The Reader only borrows text, but the rows hold strings of their own, so the result may
    // outlive it.
    return Reader(QStringView(text).sliced(marked ? 1 : 0)).read();
}

qint64 priorityValue(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    if (i >= n)
        return 0;
    // Summed as a negative number, which reaches the lowest value as well.
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return 0;
        const int digit = c - u'0';
        // Checks before multiplying, so value never overflows. With value at -922337203685477580 a
        // digit 8 passes and gives exactly the lowest value, while for a digit 9 the bound is
        // -922337203685477579 and the result is 0.
        if (value < (kMin + digit) / 10)
            return 0;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The lowest value has no positive counterpart in 64 bits, so 9223372036854775808 gives 0
        // although the same digits after a minus are accepted.
        if (value == kMin)
            return 0;
        value = -value;
    }
    return value;
}

RDict entryFromRow(const Row& row, qint64 group) {
    RDict dict;
    dict.id = UIDKit::randomId();
    dict.keyword = row.value(kKeyword);
    dict.replace = row.value(kReplace);
    // The text is kept as written beside its number, so "abc" stays in priority_str while priority
    // becomes 0.
    dict.priority_str = row.value(kPriority);
    dict.priority = priorityValue(dict.priority_str);
    const QString options = row.value(kOptions);
    bool* const flags[] = {&dict.is_fav,          &dict.is_regex,          &dict.is_disabled,
                           &dict.is_as_translate, &dict.is_case_sensitive, &dict.is_word};
    // A short option text leaves the remaining flags alone, and letters past the sixth are
    // ignored.
    const qsizetype letters = std::min<qsizetype>(options.size(), std::size(flags));
    for (qsizetype i = 0; i < letters; ++i)
        if (options.at(i) == u'Y')
            *flags[i] = true;
    dict.group = group;
    return dict;
}

} // namespace DictFile
