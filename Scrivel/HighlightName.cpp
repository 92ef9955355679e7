// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/HighlightName.h"

#include <array>
#include <utility>

namespace Scrivel {

namespace {
constexpr std::array<std::pair<HighlightName, const char*>, 11> kNames{{
    {HighlightName::comment, "comment"},
    {HighlightName::function, "function"},
    {HighlightName::keyword, "keyword"},
    {HighlightName::number, "number"},
    {HighlightName::operator_, "operator"},
    {HighlightName::property, "property"},
    {HighlightName::punctuation, "punctuation"},
    {HighlightName::string, "string"},
    {HighlightName::variableBuiltin, "variable.builtin"},
    {HighlightName::constantBuiltin, "constant.builtin"},
    {HighlightName::tag, "tag"},
}};
} // namespace

QString rawValue(HighlightName name) {
    for (const auto& [value, raw] : kNames)
        if (value == name)
            return QString::fromLatin1(raw);
    return {};
}

std::optional<HighlightName> highlightNameFromRawValue(const QString& raw) {
    for (const auto& [value, text] : kNames)
        if (raw == QLatin1String(text))
            return value;
    return std::nullopt;
}

std::optional<HighlightName> highlightNameFromCaptureName(const QString& captureName) {
    return matchDottedName<HighlightName>(captureName, highlightNameFromRawValue);
}

} // namespace Scrivel
