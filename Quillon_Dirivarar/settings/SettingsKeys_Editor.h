// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/PersistedEnums.h"
#include "vocab/SettingsEnums.h"

#include <optional>

// Editor, table and player settings.
namespace SettingsKey {
// Holds the remembered state of the editing window: pane sizes, visible panels, fonts, search,
// subtitle preview, waveform, thumbnails and inspector tabs. The type given to a key is the type
// of its default, so enum choices are declared as enums and not as bare numbers. Pane sizes and
// the subtitle delay are doubles and can hold fractions, while font sizes and the show and confirm
// counters are whole numbers. Switches and the values they accompany are separate keys, so
// changing one leaves the other as it was.
SETTINGS_KEY(EditorLayout, editor_layout, EditorLayout::hstackLeft)
SETTINGS_KEY(bool, editor_show_preview, true)
SETTINGS_KEY(double, project_editor_left_width, 700.0)
SETTINGS_KEY(double, project_inspector_left_width, 350.0)
SETTINGS_KEY(double, project_editor_up_height, 300.0)
SETTINGS_KEY(bool, editor_edit_mode, false)
SETTINGS_KEY(bool, editor_sync_player_row, true)
SETTINGS_KEY(bool, edittopbar_hidetext, false)
SETTINGS_KEY(bool, active_editor_toolbar_fcpxml, false)
SETTINGS_KEY(bool, active_editor_toolbar_fcpxml_autoopen, false)
SETTINGS_KEY(bool, plugin_batchjs, true)
// A finished run shows the time it took beside its check mark until a click
// on the mark hides it.
SETTINGS_KEY(bool, show_time_in_column, true)
SETTINGS_KEY(bool, staytop_tunewin, true)
SETTINGS_KEY(bool, staytop_splitwin, true)
SETTINGS_KEY(bool, staytop_retrans_source_win, true)
SETTINGS_KEY(qint64, tune_editor_fontsize, 14)
SETTINGS_KEY(qint64, st_font_size, 14)
SETTINGS_KEY(qint64, st_font_size_tiny, 14)
SETTINGS_KEY(QString, custom_font_table_text, QString())
SETTINGS_KEY(QString, custom_font_table_text1, QString())
SETTINGS_KEY(QString, custom_font_streamtiny_text, QString())
SETTINGS_KEY(QString, custom_font_streamtiny_text1, QString())
SETTINGS_KEY(bool, preview_srt_translate_first, false)
SETTINGS_KEY(bool, realtime_stsearch, true)
SETTINGS_KEY(QString, search_replace_conf, QStringLiteral("can\n can--> can't"))
SETTINGS_KEY(bool, search_show_translate, true)
SETTINGS_KEY(bool, search_current_group_only, false)
SETTINGS_KEY(bool, search_bar, false)
SETTINGS_KEY(PlayerSubtitleLayout, player_subtitle_layout, PlayerSubtitleLayout::bottomSrcTrans)
SETTINGS_KEY(PreviewerSubtitleStyle, previewer_subtitle_style, PreviewerSubtitleStyle::srt)
SETTINGS_KEY(double, previewer_subtitle_delay, 0.0)
SETTINGS_KEY(bool, subtitle_hide_speaker, false)
SETTINGS_KEY(bool, editor_show_preview_marked, true)
SETTINGS_KEY(bool, mediacontrolbox_collapse, false)
SETTINGS_KEY(bool, quick_player_show_delay_option, false)
SETTINGS_KEY(bool, waveform_dragable, false)
SETTINGS_KEY(bool, waveform_denoise, false)
SETTINGS_KEY(double, waveform_scroll_sensitivity, 6.0)
SETTINGS_KEY(bool, waveform_scene_cut_control, false)
SETTINGS_KEY(ThumbnailViewSize, thumbnail_view_size, ThumbnailViewSize::medium)
SETTINGS_KEY(ThumbnailExtractSize, thumbnail_extract_image_size, ThumbnailExtractSize::s640)
SETTINGS_KEY(ThumbnailGenerateMode, thumbnail_generate_mode, ThumbnailGenerateMode::all)
SETTINGS_KEY(bool, inspector_tab_edit, true)
SETTINGS_KEY(bool, inspector_tab_chat, false)
SETTINGS_KEY(bool, inspector_tab_llmrole, true)
SETTINGS_KEY(bool, inspector_tab_memo, false)
SETTINGS_KEY(bool, inspector_tab_chapters, true)
SETTINGS_KEY(bool, inspector_tab_kits, true)
SETTINGS_KEY(bool, inspector_tab_subtitle, true)
SETTINGS_KEY(bool, inspector_tab_export, true)
SETTINGS_KEY(InspectorViewObject, inspector_default_tab, InspectorViewObject::base)
SETTINGS_KEY(std::optional<QString>, latest_open_project_id, std::nullopt)
SETTINGS_KEY(qint64, inspector_tips_show_times, 0)
SETTINGS_KEY(qint64, waveform_alignall_confirmcount, 0)
SETTINGS_KEY(bool, isWelcomeFirstStyleChange, true)
} // namespace SettingsKey
