// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/SearchTypes.h"

#include <QHashFunctions>
#include <QStringList>
#include <QUuid>

namespace Scrivel {

namespace {

size_t searchTypesHashRange(Utf16Range range, size_t seed) {
    return qHashMulti(seed, range.location, range.length);
}

} // namespace

QString newSearchResultID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

size_t qHash(const TextLocation& location, size_t seed) {
    return qHashMulti(seed, location.lineNumber, location.column);
}

size_t qHash(const SearchQuery& query, size_t seed) {
    seed = qHashMulti(seed, query.text, int(query.matchMethod), query.isCaseSensitive, query.range.has_value());
    return query.range ? searchTypesHashRange(*query.range, seed) : seed;
}

size_t qHash(const SearchResult& result, size_t seed) {
    return qHashMulti(searchTypesHashRange(result.range, ::qHash(result.id, seed)), result.startLocation,
                      result.endLocation);
}

size_t qHash(const SearchReplaceResult& result, size_t seed) {
    return qHashMulti(searchTypesHashRange(result.range, ::qHash(result.id, seed)), result.startLocation,
                      result.endLocation, result.replacementText);
}

size_t qHash(const BatchReplaceSet::Replacement& replacement, size_t seed) {
    return ::qHash(replacement.text, searchTypesHashRange(replacement.range, seed));
}

size_t qHash(const BatchReplaceSet& set, size_t seed) {
    return qHashRange(set.replacements.cbegin(), set.replacements.cend(), seed);
}

QChar rawValue(StringModifier modifier) {
    switch (modifier) {
    case StringModifier::uppercaseLetter:
        return QLatin1Char('u');
    case StringModifier::uppercaseAllLetters:
        return QLatin1Char('U');
    case StringModifier::lowercaseLetter:
        return QLatin1Char('l');
    case StringModifier::lowercaseAllLetters:
        return QLatin1Char('L');
    }
    return {};
}

std::optional<StringModifier> stringModifier(QChar character) {
    switch (character.unicode()) {
    case u'u':
        return StringModifier::uppercaseLetter;
    case u'U':
        return StringModifier::uppercaseAllLetters;
    case u'l':
        return StringModifier::lowercaseLetter;
    case u'L':
        return StringModifier::lowercaseAllLetters;
    default:
        return std::nullopt;
    }
}

size_t qHash(StringModifier modifier, size_t seed) {
    return ::qHash(int(modifier), seed);
}

QString ParsedReplacementString::Component::debugDescription() const {
    if (const auto* text = textParameters())
        return QStringLiteral(".text(\"%1\")").arg(text->text);
    const auto* placeholder = placeholderParameters();
    QString modifiers;
    for (StringModifier modifier : placeholder->modifiers)
        modifiers += rawValue(modifier);
    return QStringLiteral(".placeholder(%1\"%2\")").arg(modifiers).arg(placeholder->index);
}

QString ParsedReplacementString::debugDescription() const {
    QStringList parts;
    for (const Component& component : components)
        parts.append(component.debugDescription());
    return parts.join(QStringLiteral(", "));
}

size_t qHash(const ParsedReplacementString::Component& component, size_t seed) {
    if (const auto* text = component.textParameters())
        return qHashMulti(seed, 0, text->text);
    const auto* placeholder = component.placeholderParameters();
    return qHashRange(placeholder->modifiers.cbegin(), placeholder->modifiers.cend(),
                      qHashMulti(seed, 1, placeholder->index));
}

size_t qHash(const ParsedReplacementString& string, size_t seed) {
    return qHashRange(string.components.cbegin(), string.components.cend(), seed);
}

} // namespace Scrivel
