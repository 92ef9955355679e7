// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/STTextColorModifier.h"

#include "shared/ui/UiColors.h"

#include <algorithm>

QColor TextLook::resolved(const QColor& textColor) const {
    QColor c = color.isValid() ? color : textColor;
    if (emphasis == 2)
        c.setAlphaF(c.alphaF() * 0.6);
    else if (emphasis >= 3)
        c.setAlphaF(c.alphaF() * 0.35);
    return c;
}

namespace STTextColorModifier {

TextLook sourceText(const RSubtitle& row, const RTask& task, const QStringList& projectSpeakers) {
    TextLook look;
    if (row.erased) {
        look.emphasis = 3;
        look.strikeOut = true;
    } else if (task.showSpeaker) {
        look.color = speakerColor(row.speaker, projectSpeakers);
    } else if (row.highlight) {
        look.color = UiColors::systemBlue();
    }
    // Dimmed while translations show, relative to the colour chosen above.
    if (task.showText1)
        look.emphasis = std::max(look.emphasis, 2);
    return look;
}

TextLook sourceField(const RTask& task) {
    TextLook look;
    if (task.showText1)
        look.emphasis = 2;
    return look;
}

TextLook translationText(const RSubtitle& row) {
    TextLook look;
    if (row.erased) {
        look.emphasis = 3;
        look.strikeOut = true;
    } else if (row.highlight) {
        look.color = UiColors::systemBlue();
    }
    return look;
}

} // namespace STTextColorModifier
