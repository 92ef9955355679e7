// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class AlertToastModifier;
class QWidget;

// What a finished export tells the user, the one way every export tells it:
// a toast over the window in front names the written file, with its full
// path under the name, and a button that opens the file's folder. Nothing is
// opened unless the person clicks it (a desktop without a file manager is
// told so then), and the toast shows whether or not one would answer. Main
// thread.
namespace SavedFileToast {

// How long the toast stays unless it is tapped or its button is clicked.
inline constexpr double kDurationSeconds = 8.0;

// One written file.
void announce(const QString& path);
// The same toast (a save that has already said where the file went).
void show(const QString& path);
// Several files written into one folder: the toast names how many and the
// folder.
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
