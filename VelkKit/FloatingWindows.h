// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// The rules of the windows that stay on top of the others (the floating
// level: the snapshot window, preview and caption windows, the clip cutter,
// the row windows, the chat and result windows, save panels...), kept in one
// place for every such window the program has or will have:
//  - A modal window (an alert, a question, a dialog, a panel) shown while a
//    floating window it does not belong to is up opens on the floating level
//    too, above that window, and takes the keys: an alert of the main window
//    would otherwise open under a floating window that covers it and hold
//    the input out of sight, so that the program looks frozen. (One that
//    belongs to a floating window stands above it already, as its own.)
//  - An Escape that none of its widgets took closes a floating window that
//    is no dialog (a dialog answers Escape itself), unless the window keeps
//    Escape for its own use (keepEscape).
// The windows' own flags are left as they are: only where the modal window
// opens changes.
class FloatingWindows : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on.
    explicit FloatingWindows(QObject* parent = nullptr);
    ~FloatingWindows() override;

    // The window uses Escape itself (the live windows' full screen and
    // sidebar, a window lifted to the floating level for a while).
    static void keepEscape(QWidget* window, bool keep = true);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
