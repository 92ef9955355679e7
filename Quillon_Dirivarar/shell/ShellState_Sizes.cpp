// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellState.h"

#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shell/SubtitleSizes.h"

// Supplies the window title, steps the subtitle font sizes kept in the settings and asks the
// preview windows to refresh. A step reads its setting, lets SubtitleSizes find the next value and
// writes only if there is one. The embedded style then goes to the windows through the
// refreshPreviewSubtitles hook, which does nothing while unset.
QString appWindowTitle() {
    return QStringLiteral("Quillon");
}

void ShellState::stepTableFontSize(bool tiny, bool up) {
    const auto& key = tiny ? SettingsKey::st_font_size_tiny : SettingsKey::st_font_size;
    if (const auto next = SubtitleSizes::step(SubtitleSizes::fontSizes, SettingsStore::read(key), up))
        SettingsStore::write(key, *next);
}

void ShellState::stepEmbeddedSubtitleSize(bool up) {
    // Only the setting of the mode in force is stepped, a size when fixed and a scale otherwise;
    // the other keeps its value for when the mode changes back.
    if (SettingsStore::read(SettingsKey::embed_st_font_size_fixed)) {
        if (const auto next = SubtitleSizes::step(SubtitleSizes::fontSizesPreviewer,
                                                  SettingsStore::read(SettingsKey::embed_st_font_size), up))
            SettingsStore::write(SettingsKey::embed_st_font_size, *next);
    } else if (const auto next = SubtitleSizes::stepScale(SettingsStore::read(SettingsKey::embed_st_font_scale), up)) {
        SettingsStore::write(SettingsKey::embed_st_font_scale, *next);
    }
    refreshEmbeddedSubtitleStyleInWindows();
}

void ShellState::refreshEmbeddedSubtitleStyleInWindows() {
    if (m_hooks.refreshPreviewSubtitles)
        m_hooks.refreshPreviewSubtitles(true);
}

void ShellState::refreshPreviewSubtitlesInEditorWindows() {
    if (m_hooks.refreshPreviewSubtitles)
        m_hooks.refreshPreviewSubtitles(false);
}

void ShellState::schedulePreviewSubtitlesRefresh() {
    refreshPreviewSubtitlesInEditorWindows();
    // The second pass picks up what changed within 300 ms of the first.
    m_global.services().clock.after(300, this, [this] { refreshPreviewSubtitlesInEditorWindows(); });
}
