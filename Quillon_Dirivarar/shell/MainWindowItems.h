// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The identifiers of the main toolbar's items and the rules of what the main
// window and the tray icon show, apart from any widget.
namespace MainToolbarItem {
inline const QString flexibleSpace = QStringLiteral("flexibleSpace");
inline const QString quickCut = QStringLiteral("quickCut");
inline const QString addProjectMedia = QStringLiteral("addProjectMedia");
inline const QString addProjectURL = QStringLiteral("addProjectURL");
inline const QString confItemNew = QStringLiteral("confItemNew");
inline const QString recordApp = QStringLiteral("recordApp");
inline const QString searchSt = QStringLiteral("searchSt");

// The items shown, in order: the online-download item only while its plug-in
// is on and the program runs outside a sandbox.
QStringList defaultIdentifiers(bool downloadPluginOn, bool outsideSandbox);
// Every item the toolbar may hold.
QStringList allowedIdentifiers();
} // namespace MainToolbarItem

// The tray icon's progress text: empty without a percent text; else the
// percent text and, once runs finished in this session, " F" and their count
// ("42.5% F3").
QString statusBarTitle(const std::optional<QString>& percent, qint64 finishedCount);

// The fraction done that a percent text such as "42.5%" names, 0 to 1; none
// for a text that names none.
std::optional<double> percentFraction(const std::optional<QString>& percent);
