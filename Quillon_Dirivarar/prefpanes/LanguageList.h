// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RModel.h"
#include "vocab/LanguageListCategory.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the language list shows of the language catalogue: the categories of
// its menu, the order of its rows and the filter. Codes are matched exactly
// ("pt-BR" is in no region).
namespace LanguageList {

// The cases in menu order.
QList<LanguageListCategory> categories();
// The 19 codes of `most`.
const QStringList& mostUsedCodes();
// The region whose list holds the code, tried in the order Asia, Europe,
// Africa, Middle East; `all` (no region) for a code in none of them.
LanguageListCategory category(const QString& code);
// Whether a code is listed under the category.
bool isShown(const QString& code, LanguageListCategory category);

// The keys the table sorts by: the order in which the records were stored,
// the display order, and the two flags (set before unset when descending).
enum class SortKey { storedOrder, mOrder, whisper, translate };
struct SortComparator {
    SortKey key = SortKey::mOrder;
    bool ascending = true;
    friend bool operator==(const SortComparator&, const SortComparator&) = default;
};
// mOrder ascending, then transcription descending, then translation ascending.
QList<SortComparator> initialSortOrder();
// The order after a click on a column's header: that key first, reversed
// when it was first already; the other keys keep their order behind it.
QList<SortComparator> clickedSortOrder(const QList<SortComparator>& order, SortKey key);

// One row of the table: the record and its place in the stored order.
struct Row {
    RLang lang;
    qint64 storedOrder = 0;
};
// Every record except "auto", in stored order.
QList<Row> catalogueRows();
// The rows sorted by the comparators (the first decides, the later ones break
// ties), then filtered by the category.
QList<Row> shownRows(QList<Row> rows, const QList<SortComparator>& order, LanguageListCategory category);

} // namespace LanguageList
