// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/TextSearch.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace TextSearch {

namespace {

// Searches a text in a normalised form and reports the places in offsets of the text as given.
// MappedText builds the compared form one character at a time and records where each character
// begins in both forms; given() translates a match back, or refuses it when it cuts a character.
// find() compares folded text with a folded term, and findAny() and replaceAll() build on its
// ranges. findPattern() uses the same mapping without case folding and leaves letter case to the
// regular expression.
bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// A text in a compared form, character by character, with the offsets of
// each character in both forms, so a place found in the compared form is
// told back in the text as given.
class MappedText {
public:
    MappedText(const QString& text, bool caseFold) {
        const auto form = [caseFold](const QString& piece) {
            const QString composed = piece.normalized(QString::NormalizationForm_KC);
            return caseFold ? composed.toCaseFolded() : composed;
        };
        // Normalisation leaves ASCII alone and lowercasing keeps its length, so offsets agree in
        // both forms and no lists are needed.
        if (isAscii(text)) {
            m_text = caseFold ? text.toLower() : text;
            m_identity = true;
            return;
        }
        // Going by grapheme keeps a letter and its mark together, so they compose before the
        // comparison. The text "ﬁx", with the ligature, becomes "fix": m_given holds 0, 1, 2 and
        // m_compared holds 0, 2, 3.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        qsizetype at = 0;
        while (at < text.size()) {
            qsizetype next = characters.toNextBoundary();
            // The finder answers -1 when it has no further boundary; taking the rest of the text
            // then makes sure the loop ends.
            if (next <= at)
                next = text.size();
            m_given.append(at);
            m_compared.append(m_text.size());
            m_text += form(text.mid(at, next - at));
            at = next;
        }
        // The closing pair of offsets lets a match that reaches the end of the text find its end
        // in the lists.
        m_given.append(text.size());
        m_compared.append(m_text.size());
    }

    const QString& text() const { return m_text; }

    // The range of the text as given, when the compared range begins and
    // ends between characters.
    std::optional<Range> given(qsizetype start, qsizetype length) const {
        // The lists are empty in this case, so the lookup below would refuse every range.
        if (m_identity)
            return Range{start, length};
        // Both ends must be recorded character starts. In "ﬁx", the compared range 0 to 2 ("fi")
        // gives the given range 0 to 1, while "i" starts at 1, inside the ligature, and gives
        // nothing.
        const auto first = std::lower_bound(m_compared.cbegin(), m_compared.cend(), start);
        const auto last = std::lower_bound(m_compared.cbegin(), m_compared.cend(), start + length);
        if (first == m_compared.cend() || *first != start || last == m_compared.cend() || *last != start + length)
            return std::nullopt;
        const qsizetype from = m_given[first - m_compared.cbegin()];
        return Range{from, m_given[last - m_compared.cbegin()] - from};
    }

private:
    QString m_text;
    bool m_identity = false;
    QList<qsizetype> m_given;
    QList<qsizetype> m_compared;
};

} // namespace

QString folded(const QString& text) {
    if (isAscii(text))
        return text.toLower();
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

QList<Range> find(const QString& text, const QString& term) {
    const QString wanted = folded(term);
    // An empty term would match without moving the search position on, and the loop below would
    // not end.
    if (wanted.isEmpty() || text.isEmpty())
        return {};
    const MappedText mapped(text, true);
    QList<Range> out;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = mapped.text().indexOf(wanted, from);
        if (at < 0)
            break;
        if (const std::optional<Range> range = mapped.given(at, wanted.size())) {
            out.append(*range);
            // Going on behind the match keeps ranges apart: "aa" in "aaaa" is found at 0 and 2.
            // After a refused place the search moves by one unit only, since a valid match may
            // overlap it.
            from = at + wanted.size();
        } else {
            from = at + 1;
        }
    }
    return out;
}

QList<Range> findAny(const QString& text, const QList<QString>& terms) {
    QList<Range> all;
    for (const QString& term : terms)
        all.append(find(text, term));
    // With the longer range first among equal starts, one pass can keep the first and drop what
    // overlaps it. In "carton", the terms "car", "cart" and "art" leave only "cart" (0, length 4).
    std::sort(all.begin(), all.end(), [](const Range& a, const Range& b) {
        return a.start != b.start ? a.start < b.start : a.length > b.length;
    });
    QList<Range> out;
    for (const Range& range : all)
        if (out.isEmpty() || range.start >= out.last().start + out.last().length)
            out.append(range);
    return out;
}

QString replaceAll(const QString& text, const QString& term, const QString& replacement) {
    const QList<Range> places = find(text, term);
    if (places.isEmpty())
        return text;
    QString out;
    qsizetype at = 0;
    // The places are offsets into the unchanged source, and the result is built apart from it, so
    // a replacement that contains the term is not searched again.
    for (const Range& place : places) {
        out += QStringView(text).mid(at, place.start - at);
        out += replacement;
        at = place.start + place.length;
    }
    out += QStringView(text).mid(at);
    return out;
}

QList<Range> findPattern(const QString& text, const QString& pattern, bool caseInsensitive) {
    // Lets classes such as \w and \d match letters and digits beyond ASCII.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (caseInsensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    // The pattern is composed but not case folded: folding would turn \W into \w and change its
    // meaning.
    const QRegularExpression expression(pattern.normalized(QString::NormalizationForm_KC), options);
    if (!expression.isValid() || text.isEmpty())
        return {};
    const MappedText mapped(text, false);
    QList<Range> out;
    auto matches = expression.globalMatch(mapped.text());
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.capturedLength() <= 0)
            continue;
        if (const std::optional<Range> range = mapped.given(match.capturedStart(), match.capturedLength()))
            out.append(*range);
    }
    return out;
}

} // namespace TextSearch
