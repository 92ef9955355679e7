// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

// The code editor's own resources, apart from the application's: the named
// colours of its default theme in a light and a dark variant, and the texts
// of its context menu and undo actions. They ship as Qt resources of the
// library; a missing resource or colour is a broken installation and stops
// the program.
namespace Scrivel {

enum class Appearance { light, dark };

namespace EditorResources {

// The colour of that name in the appearance the view asks for.
QColor colour(const QString& name, Appearance appearance);

// The texts, looked up once in the "Scrivel" translation context of the
// running application (the English fallback when it has none) and kept.
QString cutMenuTitle();
QString copyMenuTitle();
QString pasteMenuTitle();
QString typingUndoActionName();
// The text of a key with its fallback, "%%" read as "%".
QString text(const char* key, const char* fallback);

} // namespace EditorResources

} // namespace Scrivel
