// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "search/SearchHighlight.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>

#include <optional>

class SearchHitTableModel;
class QHeaderView;

// What the cells of one hit show, as values: the view draws them, tests read
// them.
namespace SearchHitCells {

// The time cell: the project's file name without its extension (when the
// row has one) above the row's start as hours, minutes and seconds.
struct TimeCell {
    std::optional<QString> projectName;
    QString startTime;
};
TimeCell timeCell(const RSubtitle& row);

// One line of the text cell.
struct TextLine {
    enum class Kind { text, translation, memo };
    Kind kind = Kind::text;
    QString text;
    QList<SearchHighlight::Range> red;
    int maxLines = 0; // 0: as many as it takes
};
// The row text, its translation while translations show and it has one, and
// its memo when it has one; the key of the last search (else the row's own
// stored keys) in red in the first two.
QList<TextLine> textCell(const RSubtitle& row, const QString& matching, bool showTranslate);

} // namespace SearchHitCells

// Draws the hit table's cells: the time cell, the text cell at the font size
// of the subtitle tables, and the action column's marks. The action column's
// buttons are widgets of their own.
class SearchHitDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SearchHitDelegate(SearchHitTableModel& model, QHeaderView* header, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int columnWidth(int column) const;

    SearchHitTableModel& m_model;
    QHeaderView* m_header;
};
