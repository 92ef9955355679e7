// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Key combinations written with the modifier symbols of the texts ("⌘⇧Y",
// "⌥←", "⌘+Z") in the names this desktop's menus use ("Ctrl+Shift+Y",
// "Alt+←", "Ctrl+Z"). Command is Ctrl here and Control is Meta, as this
// program binds its shortcuts. Text without those symbols comes back
// unchanged.
QString desktopKeyNames(const QString& text);
