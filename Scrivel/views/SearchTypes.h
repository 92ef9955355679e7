// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/StringView.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

// The editor's vocabulary for searching and replacing: a query, its results,
// replacement results, a batch of replacements and a parsed replacement
// template. Plain values to compare, hash and keep in sets; the find bar does
// its own matching, so nothing here searches.
namespace Scrivel {

// A place in the text: a zero-based line number and a UTF-16 column in it.
struct TextLocation {
    qint64 lineNumber = 0;
    qint64 column = 0;
    friend bool operator==(const TextLocation&, const TextLocation&) = default;
};
size_t qHash(const TextLocation& location, size_t seed = 0);

// The string form of a fresh UUID, the default id of a result.
QString newSearchResultID();

struct SearchQuery {
    enum class MatchMethod { contains, fullWord, startsWith, endsWith, regularExpression };

    QString text;
    MatchMethod matchMethod = MatchMethod::contains;
    bool isCaseSensitive = false;
    // Limits the search; no range and an empty range are different queries.
    std::optional<Utf16Range> range;

    friend bool operator==(const SearchQuery&, const SearchQuery&) = default;
};
size_t qHash(const SearchQuery& query, size_t seed = 0);

// Results compare their ids too: two at the same place with different ids differ.
struct SearchResult {
    QString id = newSearchResultID();
    Utf16Range range;
    TextLocation startLocation;
    TextLocation endLocation;
    friend bool operator==(const SearchResult&, const SearchResult&) = default;
};
size_t qHash(const SearchResult& result, size_t seed = 0);

struct SearchReplaceResult {
    QString id = newSearchResultID();
    Utf16Range range;
    TextLocation startLocation;
    TextLocation endLocation;
    QString replacementText;
    friend bool operator==(const SearchReplaceResult&, const SearchReplaceResult&) = default;
};
size_t qHash(const SearchReplaceResult& result, size_t seed = 0);

struct BatchReplaceSet {
    struct Replacement {
        Utf16Range range;
        QString text;
        friend bool operator==(const Replacement&, const Replacement&) = default;
    };
    QList<Replacement> replacements;
    friend bool operator==(const BatchReplaceSet&, const BatchReplaceSet&) = default;
};
size_t qHash(const BatchReplaceSet::Replacement& replacement, size_t seed = 0);
size_t qHash(const BatchReplaceSet& set, size_t seed = 0);

// Case changes a replacement template can apply to a placeholder; written
// as "u", "U", "l" and "L".
enum class StringModifier { uppercaseLetter, uppercaseAllLetters, lowercaseLetter, lowercaseAllLetters };
QChar rawValue(StringModifier modifier);
// The modifier a character stands for; none for any other character.
std::optional<StringModifier> stringModifier(QChar character);
size_t qHash(StringModifier modifier, size_t seed = 0);

// A replacement template as literal texts and numbered placeholders.
struct ParsedReplacementString {
    struct TextParameters {
        QString text;
        friend bool operator==(const TextParameters&, const TextParameters&) = default;
    };
    struct PlaceholderParameters {
        QList<StringModifier> modifiers;
        qint64 index = 0;
        friend bool operator==(const PlaceholderParameters&, const PlaceholderParameters&) = default;
    };
    // Either a literal text or a placeholder.
    struct Component {
        std::variant<TextParameters, PlaceholderParameters> value;

        static Component text(const QString& text) { return {TextParameters{text}}; }
        static Component placeholder(const QList<StringModifier>& modifiers, qint64 index) {
            return {PlaceholderParameters{modifiers, index}};
        }
        bool isText() const { return std::holds_alternative<TextParameters>(value); }
        bool isPlaceholder() const { return std::holds_alternative<PlaceholderParameters>(value); }
        // The payload of the case it is; none for the other case.
        const TextParameters* textParameters() const { return std::get_if<TextParameters>(&value); }
        const PlaceholderParameters* placeholderParameters() const {
            return std::get_if<PlaceholderParameters>(&value);
        }
        // .text("abc") or .placeholder(lU"2")
        QString debugDescription() const;
        friend bool operator==(const Component&, const Component&) = default;
    };

    QList<Component> components;

    // The components' descriptions joined with ", ".
    QString debugDescription() const;
    friend bool operator==(const ParsedReplacementString&, const ParsedReplacementString&) = default;
};
size_t qHash(const ParsedReplacementString::Component& component, size_t seed = 0);
size_t qHash(const ParsedReplacementString& string, size_t seed = 0);

} // namespace Scrivel
