// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The colour of a speaker, the same wherever a name is drawn (the table's
// speaker label and text, the speaker bar): the project's known speakers take
// the palette in their sorted order, any other name its hash's place.

// The ten speaker colours, light and dark theme.
struct SpeakerPaletteEntry {
    QColor light;
    QColor dark;
};
const QList<SpeakerPaletteEntry>& speakerColorPalette();
// 64-bit FNV-1a over the string's Unicode scalar values (not its bytes).
quint64 speakerNameHash(const QString& text);
// The palette index of a speaker: its place among the project's distinct
// speakers (trimmed, lower-cased, sorted by scalar values after canonical
// normalisation), else its hash's; none for an empty name.
std::optional<int> speakerColorIndex(const QString& name, const QStringList& projectSpeakers);
// The speaker's colour in the current theme; invalid (the text colour) for an empty name.
QColor speakerColor(const QString& name, const QStringList& projectSpeakers);
