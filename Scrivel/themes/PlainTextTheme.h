// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/Theme.h"

#include <QColor>
#include <QString>

#include <optional>

// Black text on white with no colours per highlight name: only keywords stand
// out, in bold. It needs no colour table.
namespace Scrivel {

class PlainTextTheme final : public EditorTheme {
public:
    PlainTextTheme();

    // None for every name: all text is drawn in the text colour.
    std::optional<QColor> textColorFor(const QString& highlightName) const override;
    // Bold for keywords, nothing else.
    FontTraits fontTraits(const QString& highlightName) const override;
};

} // namespace Scrivel
