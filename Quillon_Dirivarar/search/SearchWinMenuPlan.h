// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSearchKey.h"
#include "search/SearchResultMenuPlan.h"

#include <QList>
#include <QString>

// One entry of the search window's history or settings menu, as a value: the
// window draws it, tests read it.
struct SearchWinMenuEntry {
    enum class Kind {
        heading,       // a disabled title
        separator,
        savedKey,      // searches the key's keyword again
        cleanHistory,  // forgets every saved key
        showTranslate, // a switch of the setting search_show_translate
        fontSizes,     // a submenu of the font sizes, one picked
        fontSize,      // one size of that submenu
    };
    Kind kind = Kind::separator;
    QString text;
    bool checked = false;
    qint64 value = 0; // the font size
    QList<SearchWinMenuEntry> children;
    bool operator==(const SearchWinMenuEntry& other) const;
};

namespace SearchWinMenuPlan {

// The history: its heading and a divider, then one entry per saved key in
// the order given (the most recently used first), labelled as typed.
QList<SearchWinMenuEntry> history(const QList<RSearchKey>& keys);

// The settings: clearing the history, a divider, the translation switch and
// the font size picker with one entry per size ("%lld"), the current one
// checked.
QList<SearchWinMenuEntry> settings(bool showTranslate, qint64 fontSize, const QList<qint64>& fontSizes);

// The hit table's context menu for a selection of that many hits: opening in
// the editor (and a divider after it) only for exactly one, then the audio
// clips. The window's table has a column of marks of its own and no mark item.
QList<SearchMenuEntry> contextMenu(qsizetype selectionCount);

} // namespace SearchWinMenuPlan
