// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAction;
class QWidget;

// An entry whose feature is not in this build yet is shown disabled, with a
// tooltip that says so, instead of doing nothing when clicked. `detail`, when
// given, names what is missing on a second line.
namespace NotYetAvailable {

// The tooltip text such an entry carries.
QString tooltip(const QString& detail = {});

void mark(QAction* action, const QString& detail = {});
void mark(QWidget* widget, const QString& detail = {});
// The feature arrived after the entry was built: enabled again, tooltip gone.
void unmark(QWidget* widget);

// True for an entry marked above (tests walk every entry and ask).
bool isMarked(const QAction* action);
bool isMarked(const QWidget* widget);

} // namespace NotYetAvailable
