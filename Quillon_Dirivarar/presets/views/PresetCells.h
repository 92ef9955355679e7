// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProjectPreset.h"

#include <QList>
#include <QMetaType>
#include <QString>

// What the cells of a preset row say, as plain values: the preset list and
// the watched-folder table draw them, the tests read them. A cell is a run of
// parts, each a text or a symbol (drawn as the symbol's icon, see MIcons);
// record strings are shown as stored.
struct PresetCellPart {
    QString text;
    // A symbol name ("arrow.forward"); empty for a text part.
    QString symbol;

    static PresetCellPart plain(const QString& text) { return {text, {}}; }
    static PresetCellPart icon(const QString& symbol) { return {{}, symbol}; }
    bool operator==(const PresetCellPart&) const = default;
};
using PresetCell = QList<PresetCellPart>;
Q_DECLARE_METATYPE(PresetCell)

namespace PresetCells {

// The Engine column: the engine's name.
QString engineText(TranscribeEngine engine);
// The Type column: stream or project.
QString kindText(PresetFileKind kind);
// The model the preset's engine uses; the kit's "unset" text where an
// engine's model is absent (an empty name is shown empty).
QString modelText(const RProjectPreset& preset);
// The preset's language; the system recognizer's locale for that engine.
QString languageText(const RProjectPreset& preset);
// The automatic translation: engine, source language where the engine takes
// one, an arrow and the target where it takes one; nothing while neither file
// nor live translation is on.
PresetCell translateCell(const RProjectPreset& preset);
// The automatic steps a file preset switches on as one letter each, in a
// fixed order; for a live preset the screen-recording and keyword marks.
PresetCell otherCell(const RProjectPreset& preset);
// The automatic export: template name, an arrow, the folder written under
// "~/" when it lies in home; nothing while export is off. The template is
// looked up by key in the database (its key itself when there is none).
PresetCell exportCell(const RProjectPreset& preset, const QString& home);
// A folder address as shown: percent-decoding undone, "file://" dropped, home as "~/".
QString folderText(const QString& address, const QString& home);

// The cell as one line of text, symbols as small stand-in characters.
QString plainText(const PresetCell& cell);

} // namespace PresetCells
