// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TaskEditorViewModel.h"

#include <QList>
#include <QString>

#include <optional>

// The columns of the transcript table. Which ones show depends on the task's
// speaker switch, the project's zen mode and whether a live task hides its
// sidebar; the order is fixed per layout.
enum class TableColumn { speaker, timestamp, subtitle, mark };

struct TableColumnSpec {
    TableColumn column = TableColumn::subtitle;
    QString title;
    int minWidth = 0; // 0: no limit
    int maxWidth = 0; // 0: no limit, the column takes the rest
    RowSortKey sortKey = RowSortKey::oid;
};

namespace SubtitleTableLayout {

// Left to right.
QList<TableColumn> columns(bool showSpeaker, bool zenMode, bool liveSidebarHidden);
// Title, width limits and sort key; a live (stream) task has a narrower Timestamp.
TableColumnSpec spec(TableColumn column, bool liveTask);
// The key an in-place editor is asked for ("speaker", "time"; the Subtitle
// column asks for "text", "translation" or "memo" by the line clicked); none for M.
std::optional<QString> editorKey(TableColumn column);
// The sort order after a click on a column's header: its key first, in the
// direction asked, then the earlier keys in their order.
QList<RowComparator> sortOrderAfterClick(const QList<RowComparator>& current, TableColumn column, bool descending);

} // namespace SubtitleTableLayout
