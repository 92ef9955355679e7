// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchWinMenuPlan.h"

#include "texts/Texts.h"

// Builds a history menu, a settings menu and a context menu as values that can be compared. Font
// sizes hang as children under one settings entry, so equality compares an entry's own fields and
// child count first, then descends into the children in order. The context menu is derived from
// searchResultMenuPlan and follows changes made there.
bool SearchWinMenuEntry::operator==(const SearchWinMenuEntry& other) const {
    if (kind != other.kind || text != other.text || checked != other.checked || value != other.value ||
        children.size() != other.children.size())
        return false;
    for (qsizetype i = 0; i < children.size(); ++i)
        if (!(children[i] == other.children[i]))
            return false;
    return true;
}

namespace SearchWinMenuPlan {

using K = SearchWinMenuEntry::Kind;

QList<SearchWinMenuEntry> history(const QList<RSearchKey>& keys) {
    QList<SearchWinMenuEntry> plan{{K::heading, Texts::textSearchKeywordsHistory()}, {K::separator}};
    for (const RSearchKey& key : keys)
        plan.append({K::savedKey, key.keyword});
    return plan;
}

QList<SearchWinMenuEntry> settings(bool showTranslate, qint64 fontSize, const QList<qint64>& fontSizes) {
    SearchWinMenuEntry sizes{K::fontSizes, Texts::textSubtitlesFontSize()};
    // With 14 chosen out of 12, 14 and 16, only 14 is checked; a size outside the list leaves none
    // checked.
    for (const qint64 size : fontSizes)
        sizes.children.append({K::fontSize, QString::number(size), size == fontSize, size});
    return {{K::cleanHistory, Texts::textCleanKeywordsHistory()},
            {K::separator},
            {K::showTranslate, Texts::textShowTranslate(), showTranslate},
            sizes};
}

QList<SearchMenuEntry> contextMenu(qsizetype selectionCount) {
    QList<SearchMenuEntry> plan = searchResultMenuPlan(selectionCount);
    // Separators carry another action and stay.
    plan.removeIf([](const SearchMenuEntry& entry) { return entry.action == SearchMenuAction::toggleMark; });
    return plan;
}

} // namespace SearchWinMenuPlan
