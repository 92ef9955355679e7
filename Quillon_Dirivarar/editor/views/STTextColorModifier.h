// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// The ten speaker colours, light and dark theme.
struct SpeakerPaletteEntry {
    QColor light;
    QColor dark;
};
const QList<SpeakerPaletteEntry>& speakerColorPalette();
// The palette index of a speaker: its place among the project's distinct
// speakers (trimmed, lower-cased, sorted), else a 64-bit FNV-1a hash of the
// name; none for an empty name.
std::optional<int> speakerColorIndex(const QString& name, const QStringList& projectSpeakers);
// The speaker's colour in the current theme; invalid (the text colour) for an empty name.
QColor speakerColor(const QString& name, const QStringList& projectSpeakers);

// The colour rules of a row's texts. The source text takes the row's
// attributes (erased, speaker colour, highlight) and is dimmed while the task
// shows translations; the translation takes erased and highlight only.
namespace STTextColorModifier {
TextLook sourceText(const RSubtitle& row, const RTask& task, const QStringList& projectSpeakers);
// The editable source field: dimmed while translations show, nothing else.
TextLook sourceField(const RTask& task);
TextLook translationText(const RSubtitle& row);
} // namespace STTextColorModifier
