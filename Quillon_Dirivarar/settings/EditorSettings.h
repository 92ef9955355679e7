// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Steps.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QString>

#include <optional>
#include <span>

// What the editor makes of its settings beyond single values: the frequently
// used search entries, the font-size steps and the arrangement of a new editor.
namespace EditorSettings {

struct SearchKeyOption {
    QString searchKey;
    std::optional<QString> replaceKey;
    // An entry "---" is a divider in the search menu, not a search.
    bool isDivider() const { return searchKey == QLatin1String("---"); }
    bool operator==(const SearchKeyOption&) const = default;
};

// One entry per non-empty line: "search" or "search-->replacement"; text after
// a second "-->" is ignored, and nothing is trimmed around the arrows.
QList<SearchKeyOption> parseSearchReplaceConf(const QString& text);

// The table font sizes that the larger and smaller commands step through.
std::span<const qint64> tableFontSizes();

// The arrangement a new editor opens with: the project's own, else the
// setting, where the large preview is never a starting arrangement.
EditorLayout initialEditorLayout(std::optional<EditorLayout> projectLayout);

} // namespace EditorSettings
