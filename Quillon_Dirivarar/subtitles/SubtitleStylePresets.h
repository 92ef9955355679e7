// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

// The subtitle style presets (slots 1 to 3 of each kind) and the texts the
// style commands show. Showing them belongs to the callers.
namespace SubtitleStylePresets {

// Shown when the top-translation lines were applied to a single-text layout
// (see SubtitleStyleSettings::applyTopTranslationAssFormat).
QString layoutNoticeText();
QString replaceAssFormatQuestion();

enum class PresetStyle { srt, ass };
QString presetSlotName(PresetStyle style, int slot);

struct PresetOutcome {
    enum class Kind { done, alert, cancelled };
    Kind kind = Kind::done;
    QString text; // the toast when done, the alert otherwise; empty when cancelled
    bool operator==(const PresetOutcome&) const = default;
};

// The preview player's style as the 11 comma-separated fields of an SRT slot.
QString srtPresetLine();
PresetOutcome savePreset(PresetStyle style, int slot);
// Nothing changes unless the outcome is `done`. An ASS load asks `confirm`
// (with replaceAssFormatQuestion()) before it replaces the style lines.
PresetOutcome loadPreset(PresetStyle style, int slot, const std::function<bool(const QString&)>& confirm = {});

// The 12-point font of a name that is either a font's own name or a
// family's; none when no installed font answers to it.
std::optional<QFont> fontForName(const QString& name);

// A colour whose ASS form begins with "&HFF": no opacity left.
bool isFullyTransparent(const QColor& colour);
// The border colour a new SRT border size asks for: clear for the box sizes
// (above 9) while both the border and the background show, else black for
// any size from 1 while the border is fully transparent, else none (keep it).
std::optional<QColor> borderColourForSize(qint64 size, const QColor& border, const QColor& background);

} // namespace SubtitleStylePresets
