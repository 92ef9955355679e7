// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include <optional>

// The PostScript names of installed fonts, the names the custom-font settings
// store: a font's own name rather than its family's.
namespace FontNames {

// The PostScript name the font file gives; built from family and style when it gives none.
QString postScriptName(const QFont& font);
// The installed font with that PostScript name at the given size; none when no
// installed font has it.
std::optional<QFont> fontNamed(const QString& postScriptName, double pointSize);
// The member of a family at the regular weight without traits; none when the family has no member.
std::optional<QFont> regularFont(const QString& family, double pointSize);

} // namespace FontNames
