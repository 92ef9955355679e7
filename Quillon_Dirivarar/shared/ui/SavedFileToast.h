// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class AlertToastModifier;
class QWidget;

// What a finished export tells the user: a toast over the window in front
// names the written file, with its full path under the name, and a button
// that opens the file's folder; then the file manager is asked to show the
// file. The toast shows whether or not a file manager answers, so the user
// learns where the file went on a desktop that has none (and when opening the
// folder fails too, the toast's text has the path). Main thread.
namespace SavedFileToast {

// How long the toast stays unless it is tapped or its button is clicked.
inline constexpr double kDurationSeconds = 8.0;

// One written file: the toast, then the file shown in the file manager.
void announce(const QString& path);
// The toast alone, for a save that shows the file itself.
void show(const QString& path);
// Several files written into one folder: the toast names how many and the
// folder; the file manager is asked to show the folder with them selected.
void announceInFolder(const QString& folder, const QStringList& files);

// The title and the subtitle the toast of a written file shows.
QString titleFor(const QString& path);
QString subTitleFor(const QString& path);

// The window the toast goes over: the active window, else a visible
// top-level window; null when none shows.
QWidget* hostWindow();
// The saved-file toast attached to the window; null when it never had one.
AlertToastModifier* toastOf(QWidget* window);

} // namespace SavedFileToast
