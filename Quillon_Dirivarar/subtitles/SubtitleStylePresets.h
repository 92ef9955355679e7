// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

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

} // namespace SubtitleStylePresets
