// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A control placed in a table's or list's cell (a download button, a field,
// a switch; QAbstractItemView::setIndexWidget) has no place in the view's
// accessibility tree: the toolkit's table offers its cells, and a cell no
// children, so a screen reader walking the window never meets the control.
// Once `follow` runs, every item view also offers the controls shown in its
// cells (and a cell's open editor) as children after its cells; the view's
// cells, headers and table navigation stay the toolkit's own.
//
// A cell that acts when clicked (a button the delegate draws in it) is
// offered with a press action that does what the click does, next to the
// toolkit's own actions of a cell.
#include <functional>

class QAbstractItemView;
class QModelIndex;

namespace CellWidgetAccess {

// Installs the accessibility factory; once is enough. Needs the application object.
void follow();

// What pressing a cell of a view does: `offered` says whether the cell at
// the index acts now, `press` does what a click on it does. The view's rows
// are its model's rows under its root (a list or a table, not a tree of
// nested rows). Kept until the view goes; main thread.
struct CellPress {
    std::function<bool(const QModelIndex&)> offered;
    std::function<void(const QModelIndex&)> press;
};
void setCellPress(QAbstractItemView* view, CellPress press);

} // namespace CellWidgetAccess
