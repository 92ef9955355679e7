// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/Theme.h"

#include <QColor>
#include <QString>

#include <optional>

// The dark One Dark palette: grey-blue text on a slate background, keywords
// purple and bold, strings green, numbers yellow.
// Its colours are read by name from the palette's colour table inside the
// library, which is read once per process.
namespace Scrivel {

class OneDarkTheme final : public EditorTheme {
public:
    OneDarkTheme();

    // The palette colour of a capture name's most specific highlight name;
    // none for names without one ("variable", "").
    std::optional<QColor> textColorFor(const QString& highlightName) const override;
    // Bold for keywords, nothing else.
    FontTraits fontTraits(const QString& highlightName) const override;
};

} // namespace Scrivel
