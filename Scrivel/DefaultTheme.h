// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/EditorResources.h"
#include "scrivel/Theme.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

// The theme every editor component starts with before the application gives
// its own: the system's monospaced font, the editor's named colours in the
// appearance the view asks for, keywords in bold.
namespace Scrivel {

class DefaultTheme : public Theme {
public:
    explicit DefaultTheme(Appearance appearance = Appearance::dark);

    QColor selectionColor;

    // The colour of a capture name's most specific known prefix; none for
    // "variable" and for names the theme does not know.
    std::optional<QColor> textColorFor(const QString& highlightName) const override;
    FontTraits fontTraits(const QString& highlightName) const override;

private:
    Appearance m_appearance;
};

} // namespace Scrivel
