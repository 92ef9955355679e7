// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/EditorSettings.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"

#include <array>

namespace EditorSettings {

// Supplies values the editor derives from settings: parsing works only on the text passed in, the
// size steps are a fixed ascending table, and the layout choice reads the store only when the
// project brings none.
QList<SearchKeyOption> parseSearchReplaceConf(const QString& text) {
    QList<SearchKeyOption> entries;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return entries;
    static const QString arrow = QStringLiteral("-->");
    for (const QString& line : trimmed.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(arrow);
        // No arrow leaves the replacement unset, while "a-->" gives an empty one, so the two stay
        // distinct; "a-->b-->c" gives "a" and "b".
        if (parts.size() == 1)
            entries.append({line, std::nullopt});
        else
            entries.append({parts[0], parts[1]});
    }
    return entries;
}

std::span<const qint64> tableFontSizes() {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<qint64, 20> sizes{10, 11, 12, 13, 14, 15, 16, 18, 20, 22,
                                                  24, 26, 28, 30, 34, 40, 50, 60, 80, 100};
    return sizes;
}

EditorLayout initialEditorLayout(std::optional<EditorLayout> projectLayout) {
    if (projectLayout)
        return *projectLayout;
    const EditorLayout stored = SettingsStore::read(SettingsKey::editor_layout);
    return stored == EditorLayout::largeSizePreview ? EditorLayout::hstackLeft : stored;
}

} // namespace EditorSettings
