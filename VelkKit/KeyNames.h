// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

// Key combinations written with the modifier symbols of the texts ("⌘⇧Y",
// "⌥←", "⌘+Z") in the names this desktop's menus use ("Ctrl+Shift+Y",
// "Alt+←", "Ctrl+Z"), in the interface language as `modifierKeyName` gives
// them. Command is Ctrl here and Control is Meta, as this program binds its
// shortcuts. Text without those symbols comes back unchanged.
QString desktopKeyNames(const QString& text);

// A modifier key's name as Qt's own menus write it in the interface language
// ("Strg" and "Umschalt" in German, "Maj" in French, "Ctrl" and "Shift" in
// English); empty for no single modifier.
QString modifierKeyName(Qt::KeyboardModifier modifier);

// A key's name as every shortcut sheet and help of the program writes it in
// the interface language, the one place they take it from: the kit's own
// words for Enter, Backspace and the menu key (which the editor's texts
// use), else the name Qt's menus give the key beside their commands
// ("Entf", "Leertaste" in German; "Suppr", "Espace" in French). A letter,
// digit or arrow needs none: it is written as it is.
QString keyName(Qt::Key key);

// Key combinations written with the English modifier names ("Ctrl+Shift+C",
// "Shift+(Ctrl+)←→") in the interface language's names ("Strg+Umschalt+C").
QString keyNamesInLanguage(const QString& text);
