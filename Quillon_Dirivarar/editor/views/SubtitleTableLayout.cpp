// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/SubtitleTableLayout.h"

#include "texts/Texts.h"

namespace SubtitleTableLayout {

// Settles which columns the transcript table shows and what each one carries: title, width limits,
// sort key and in-place editor key. The switches are tested in a fixed order, speaker first, then
// zen mode, then the hidden sidebar, so the sidebar switch has no effect while speakers show or
// zen mode is on. A header click goes through spec() to find its sort key. Nothing here keeps
// state; each answer follows from the arguments alone.
QList<TableColumn> columns(bool showSpeaker, bool zenMode, bool liveSidebarHidden) {
    using C = TableColumn;
    if (showSpeaker)
        return zenMode ? QList<C>{C::speaker, C::subtitle} : QList<C>{C::speaker, C::timestamp, C::subtitle, C::mark};
    if (zenMode)
        return {C::subtitle};
    if (liveSidebarHidden)
        return {C::subtitle, C::mark};
    return {C::timestamp, C::subtitle, C::mark};
}

TableColumnSpec spec(TableColumn column, bool liveTask) {
    switch (column) {
    case TableColumn::speaker:
        return {column, Texts::textSpeaker(), 80, 120, RowSortKey::speaker};
    case TableColumn::timestamp:
        return liveTask ? TableColumnSpec{column, Texts::textTimestamp(), 160, 180, RowSortKey::oid}
                        : TableColumnSpec{column, Texts::textTimestamp(), 220, 240, RowSortKey::oid};
    case TableColumn::subtitle:
        return {column, Texts::textSubtitle(), 0, 0, RowSortKey::text};
    case TableColumn::mark:
        return {column, QStringLiteral("M"), 20, 20, RowSortKey::flagRank};
    }
    return {};
}

std::optional<QString> editorKey(TableColumn column) {
    switch (column) {
    case TableColumn::speaker:
        return QStringLiteral("speaker");
    case TableColumn::timestamp:
        return QStringLiteral("time");
    case TableColumn::subtitle:
        return QStringLiteral("text");
    case TableColumn::mark:
        return std::nullopt;
    }
    return std::nullopt;
}

QList<RowComparator> sortOrderAfterClick(const QList<RowComparator>& current, TableColumn column, bool descending) {
    // The sort key is the same for live and other tasks, so the flag passed here does not matter.
    const RowSortKey key = spec(column, false).sortKey;
    // With text then speaker as the current order, a descending click on speaker gives speaker
    // descending, then text. The old speaker entry is dropped, so a key never stands behind its
    // own newer direction.
    QList<RowComparator> order{{key, descending}};
    for (const RowComparator& c : current)
        if (c.key != key)
            order.append(c);
    return order;
}

} // namespace SubtitleTableLayout
