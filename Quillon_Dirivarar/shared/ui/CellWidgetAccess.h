// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A control placed in a table's or list's cell (a download button, a field,
// a switch; QAbstractItemView::setIndexWidget) has no place in the view's
// accessibility tree: the toolkit's table offers its cells, and a cell no
// children, so a screen reader walking the window never meets the control.
// Once `follow` runs, every item view also offers the controls shown in its
// cells (and a cell's open editor) as children after its cells; the view's
// cells, headers and table navigation stay the toolkit's own.
namespace CellWidgetAccess {

// Installs the accessibility factory; once is enough. Needs the application object.
void follow();

} // namespace CellWidgetAccess
