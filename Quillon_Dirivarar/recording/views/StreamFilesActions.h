// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAction;
class QMenu;
class QWidget;
class RecordFileListVM;

// The actions on the selected recording files, by how many are selected:
// with one, view rows, play and save; with one or more, convert, delete and
// merge (enabled from two on), and in the context menu the file manager too.
namespace StreamFilesActions {

// The button row: icon buttons, added to the bar's layout, rebuilt by the caller on each change.
QList<QWidget*> makeButtons(RecordFileListVM& files, QWidget* parent);
// The same actions as the items of the menu.
void fillMenu(RecordFileListVM& files, QMenu& menu);

} // namespace StreamFilesActions
