// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/ui/HighlightedText.h"

#include <QList>
#include <QStringList>

// What a row's text cell marks in red: the search keyword while a search is
// on, else the keywords the row was found to contain ("alpha;beta").
//
// A keyword with "|" in it is a list of alternatives (a lone "|" is a literal
// bar). Every alternative is matched as literal text, case-insensitive, so no
// typed keyword can become an expression that stalls the table's painting.
struct RowTextMatch {
    QStringList literals;
    bool operator==(const RowTextMatch&) const = default;

    static RowTextMatch forCell(const QString& keyword, const QString& matchKeys);
    bool isEmpty() const { return literals.isEmpty(); }
    QList<HighlightedText::Range> ranges(const QString& text) const;
};
