// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchResultMenuPlan.h"

#include "texts/Texts.h"
#include "velkkit/MText.h"

// Lays out the context menu as plain values, appended from top to bottom in the order they are
// shown. Only a count of exactly 1 puts the editor entry and its separator in front; 0 gives the
// same two entries as 5.
QList<SearchMenuEntry> searchResultMenuPlan(qsizetype selectionCount) {
    using K = SearchMenuEntry::Kind;
    QList<SearchMenuEntry> plan;
    if (selectionCount == 1) {
        plan.append({K::item, SearchMenuAction::openInEditor, QStringLiteral("square.and.pencil"),
                     Texts::textOpenInEditor(), QString()});
        plan.append({K::separator, SearchMenuAction::none, QString(), QString(), QString()});
    }
    plan.append({K::item, SearchMenuAction::toggleMark, QStringLiteral("bookmark"), MText::sysBookmark(), QString()});
    plan.append({K::item, SearchMenuAction::saveAudioClips, QStringLiteral("arrow.down.doc"),
                 Texts::textDownloadAudioClip(), Texts::textIfYouSelectMultiRowsThe()});
    return plan;
}
