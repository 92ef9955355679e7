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

class QAbstractItemView;
class QHeaderView;
class SearchActionCells;
class SearchHitTableModel;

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

// Draws the hit table's cells: the time cell, the project's name, the text
// cell at the font size of the subtitle tables, the row's marks and the
// action cell of its clip (the play button, the progress indicator while it
// plays, the warning button after a failure). A click on the button plays the
// row's clip through the table's action cells.
class SearchHitDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The action cells, when given, live as long as the delegate; without
    // them the action cell stays empty.
    SearchHitDelegate(SearchHitTableModel& model, QHeaderView* header, QObject* parent = nullptr,
                      SearchActionCells* actions = nullptr);

    // The side of the play button's symbol.
    static constexpr int kButtonSymbol = 12;
    // Where the row's button (or indicator) lies in a cell of the column.
    QRect buttonRect(const QRect& cell, int column) const;

    // The view repaints a row's action cell whenever it shows something else,
    // and a screen reader's press on the cell plays the row as a click does.
    void repaintActionsIn(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    int columnWidth(int column) const;
    void drawAction(QPainter* painter, const RSubtitle& row, const QRect& box) const;

    SearchHitTableModel& m_model;
    QHeaderView* m_header;
    SearchActionCells* m_actions;
};
