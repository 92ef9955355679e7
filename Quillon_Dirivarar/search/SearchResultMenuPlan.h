// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// What an entry of the result panel's context menu does. Every entry acts on
// the search's selection, not on the rows the menu was opened over.
enum class SearchMenuAction { none, openInEditor, toggleMark, saveAudioClips };

// One entry of the menu, as a value: the view draws it, tests read it.
struct SearchMenuEntry {
    enum class Kind { item, separator };
    Kind kind = Kind::item;
    SearchMenuAction action = SearchMenuAction::none;
    QString icon; // a symbol name
    QString text;
    QString tip;
    bool operator==(const SearchMenuEntry&) const = default;
};

// The menu for a selection of that many hits: opening in the editor (and a
// divider after it) only for exactly one, then the bookmark and the audio
// clips.
QList<SearchMenuEntry> searchResultMenuPlan(qsizetype selectionCount);
