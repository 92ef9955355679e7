// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/ui/SpeakerColors.h"

#include "data/RSubtitle.h"
#include "data/RTask.h"

#include <QColor>
#include <QStringList>

// How a row's text is drawn: a colour of its own (none: the table's text
// colour), an emphasis level (1 primary, 2 secondary, 3 tertiary: the same hue
// dimmed) and a strike-out line in the text's colour.
struct TextLook {
    QColor color;
    int emphasis = 1;
    bool strikeOut = false;
    bool operator==(const TextLook&) const = default;
    // The colour to paint with over the given text colour.
    QColor resolved(const QColor& textColor) const;
};


// The colour rules of a row's texts. The source text takes the row's
// attributes (erased, speaker colour, highlight) and is dimmed while the task
// shows translations; the translation takes erased and highlight only.
namespace STTextColorModifier {
TextLook sourceText(const RSubtitle& row, const RTask& task, const QStringList& projectSpeakers);
// The editable source field: dimmed while translations show, nothing else.
TextLook sourceField(const RTask& task);
TextLook translationText(const RSubtitle& row);
} // namespace STTextColorModifier
