// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/SettingsEnums.h"

#include <QColor>

// Subtitle style, burning and video export settings.
namespace SettingsKey {
// Declares how subtitles look and how a video is written: styling, burning, container formats,
// sound, GIF output and line wrapping. Two style families live side by side, embed_st_ and
// export_st_, with their own defaults: font size 60 and a whole-number border of 3 in the first,
// size 16 and a fractional border of 0.5 in the second. A change to one family does not reach the
// other. Colours carry their opacity, so export_st_outer_box_bg is black at 60 percent.
SETTINGS_KEY(qint64, embed_st_font_size, 60)
SETTINGS_KEY(double, embed_st_font_scale, 1.0)
SETTINGS_KEY(bool, embed_st_font_size_fixed, false)
SETTINGS_KEY(QColor, embed_st_font_color, QColor(Qt::white))
SETTINGS_KEY(QColor, embed_st_bg_color, QColor(Qt::transparent))
SETTINGS_KEY(qint64, embed_st_border_size, 3)
SETTINGS_KEY(QColor, embed_st_border_color, QColor(Qt::black))
SETTINGS_KEY(QString, embed_st_font, QString())
SETTINGS_KEY(QString, embed_st_font_name, QString())
SETTINGS_KEY(bool, embed_st_bold, false)
SETTINGS_KEY(bool, embed_st_italic, false)
SETTINGS_KEY(qint64, embed_st_spacing, 0)
SETTINGS_KEY(qint64, embed_st_marginy, 20)
SETTINGS_KEY(QColor, embed_st_shadow_color, QColor(Qt::black))
SETTINGS_KEY(qint64, embed_st_shadow_offset, 0)
SETTINGS_KEY(qint64, embed_st_line_spacing, 0)
SETTINGS_KEY(QString, previewer_ass_format,
             QStringLiteral("Style: "
                            "ORI,Arial,${FontSize},&H00FFFFFF,&H00777777,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,3,"
                            "3,2,15,15,10,1\nStyle: "
                            "TRA,Arial,${FontSize},&H00FFFFFF,&H0055060A,&H0055060A,&H00000000,-1,0,0,0,100,100,0,0,1,"
                            "4.5,3,2,15,15,${FontSize+20},1"))
SETTINGS_KEY(bool, ass_style_show_more, false)
SETTINGS_KEY(bool, subtitle_custom_layout, false)
SETTINGS_KEY(QString, srt_1, QString())
SETTINGS_KEY(QString, srt_2, QString())
SETTINGS_KEY(QString, srt_3, QString())
SETTINGS_KEY(QString, ass_1, QString())
SETTINGS_KEY(QString, ass_2, QString())
SETTINGS_KEY(QString, ass_3, QString())
SETTINGS_KEY(bool, export_st_outer_box, false)
SETTINGS_KEY(QColor, export_st_outer_box_bg, QColor::fromRgbF(0, 0, 0, 0.6))
SETTINGS_KEY(qint64, export_st_box_padding, 2)
SETTINGS_KEY(qint64, export_st_font_size, 16)
SETTINGS_KEY(QColor, export_st_font_color, QColor(Qt::white))
SETTINGS_KEY(bool, export_st_font_bold, false)
SETTINGS_KEY(bool, export_st_font_italic, false)
SETTINGS_KEY(qint64, export_st_font_spacing, 0)
SETTINGS_KEY(qint64, export_st_margin_bottom, 10)
SETTINGS_KEY(double, export_st_border_width, 0.5)
SETTINGS_KEY(QColor, export_st_font_outline_color, QColor(Qt::black))
SETTINGS_KEY(QString, export_font_name, QString())
SETTINGS_KEY(EBurnType, eburn_type, EBurnType::pack)
SETTINGS_KEY(BurnMethod, burn_action_type, BurnMethod::v3Embed)
SETTINGS_KEY(ExportTargetRange, eburn_target, ExportTargetRange::full)
SETTINGS_KEY(ExportEmbedTrack, eburn_embed_track, ExportEmbedTrack::original)
SETTINGS_KEY(ExportHardFileFormat, export_hard_st_file_format, ExportHardFileFormat::mkv)
SETTINGS_KEY(BurnHardFileFormat, burn_hard_file_format, BurnHardFileFormat::mp4)
SETTINGS_KEY(bool, burn_without_subtitles, false)
SETTINGS_KEY(bool, export_with_chapters, true)
SETTINGS_KEY(qint64, export_st_mp4_quality, 2)
SETTINGS_KEY(QString, mkv_lang0text, QStringLiteral("eng"))
SETTINGS_KEY(QString, mkv_lang1text, QStringLiteral("kor"))
SETTINGS_KEY(qint64, export_gif_scale_width, 320)
SETTINGS_KEY(qint64, export_gif_fps, 8)
SETTINGS_KEY(bool, export_volume_enable, false)
SETTINGS_KEY(double, export_volume_change, 1.0)
SETTINGS_KEY(bool, cjk_options_enable, false)
SETTINGS_KEY(qint64, eburn_cjk_line_maxchars, 20)
SETTINGS_KEY(qint64, wrap_common_line_maxchars, 37)
} // namespace SettingsKey
