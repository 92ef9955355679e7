// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The fixed vocabulary of capture names that colour themes style. A capture
// name more specific than any theme knows falls back to a more general one by
// dropping trailing components: "punctuation.bracket" is styled as
// "punctuation".
namespace Scrivel {

enum class HighlightName {
    comment,
    function,
    keyword,
    number,
    operator_,
    property,
    punctuation,
    string,
    variableBuiltin,
    constantBuiltin,
    tag,
};

QString rawValue(HighlightName name);
std::optional<HighlightName> highlightNameFromRawValue(const QString& raw);
// The longest prefix of the name's dotted components that is a raw value
// (empty components dropped); none when no prefix is.
std::optional<HighlightName> highlightNameFromCaptureName(const QString& captureName);

// The lookup every theme shares: tries the joined components, then fewer,
// until match answers something.
template <class T>
std::optional<T> matchDottedName(const QString& name, const std::function<std::optional<T>(const QString&)>& match) {
    QStringList components = name.split(u'.', Qt::SkipEmptyParts);
    while (!components.isEmpty()) {
        if (auto found = match(components.join(u'.')))
            return found;
        components.removeLast();
    }
    return std::nullopt;
}

} // namespace Scrivel
