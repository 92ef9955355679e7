// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/Theme.h"

#include <QColor>
#include <QString>

#include <optional>

// The dark Tomorrow Night palette: light grey text on near-black, keywords
// purple and bold, strings green, numbers orange.
// Its colours are read by name from the palette's colour table inside the
// library, which is read once per process.
namespace Scrivel {

class TomorrowNightTheme final : public EditorTheme {
public:
    TomorrowNightTheme();

    // The palette colour of a capture name's most specific highlight name;
    // none for names without one ("variable", "").
    std::optional<QColor> textColorFor(const QString& highlightName) const override;
    // Bold for keywords, nothing else.
    FontTraits fontTraits(const QString& highlightName) const override;
};

} // namespace Scrivel
