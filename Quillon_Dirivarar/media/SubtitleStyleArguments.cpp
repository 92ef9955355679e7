// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/SubtitleStyleArguments.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/ui/FontNames.h"
#include "subtitles/ExportDocument.h"
#include "velkkit/Colours.h"
#include "vocab/TimeTexts.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace SubtitleStyleArguments {

namespace {

// Shortest decimal text that reads back as the same number, keeping ".0" on whole numbers.
QString shortestDecimal(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    static const QRegularExpression wholeNumber(QStringLiteral("\\A-?[0-9]+\\z"));
    if (wholeNumber.match(text).hasMatch())
        text += QStringLiteral(".0");
    return text;
}

// FFmpeg's quoting rule: a backslash makes the next character literal, and
// whitespace at either end is dropped unless escaped.
QString escapedFor(const QString& text, QStringView specials) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].isSpace())
        ++first;
    while (last > first && text[last - 1].isSpace())
        --last;
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (specials.contains(text[i]) || i < first || i >= last)
            out += u'\\';
        out += text[i];
    }
    return out;
}

// TimeForm::point, or TimeForm::dotted where a colon cannot stand (file names).
QString spanText(qint64 ms, TimeForm form) {
    return TimeTexts::text(TimePosition::fromMilliseconds(ms).notNegative(), form);
}

} // namespace

// ---- The preview player's style

namespace {

// The burn hands the SRT rows to FFmpeg's subtitles filter, which lays them
// out in a script 288 units high (libavcodec's default header: PlayResY 288,
// margins 10). The player scales its own sizes from 720 units onto that
// script, so a burned size of n reads as 2.5 n in the player.
constexpr double kPlayerUnitsPerBurnUnit = 720.0 / 288.0;

// The family of the burned-in font, without commas; none when no font is named.
std::optional<QString> namedFontFamily() {
    const QString fontName = SettingsStore::read(SettingsKey::export_font_name);
    std::optional<QFont> font = fontName.isEmpty() ? std::nullopt : FontNames::regularFont(fontName, 12);
    if (!font)
        font = FontNames::fontNamed(fontName, 12);
    if (!font)
        return std::nullopt;
    QString family = font->family();
    family.remove(u',');
    return family;
}

// The family the burn draws with: its font's, or the burn's default style's Arial.
QString burnedFontFamily() {
    return namedFontFamily().value_or(QStringLiteral("Arial"));
}

} // namespace

QList<MpvOption> previewPlayerOptions() {
    using namespace SettingsKey;
    QList<MpvOption> options;
    // Sizes and places are relative to the video's picture, as in the
    // burned video, not to the player's area around it.
    options.append({"options/sub-scale-with-window", false});
    options.append({"options/sub-use-margins", false});
    const bool fixed = SettingsStore::read(embed_st_font_size_fixed);
    if (fixed) {
        options.append({"options/sub-font-size", double(SettingsStore::read(embed_st_font_size))});
    } else {
        // The burned style's size, so the preview breaks a row's lines where
        // the burn does; the preview's scale enlarges or shrinks it from
        // there (1 by default).
        options.append({"options/sub-font-size", SettingsStore::read(export_st_font_size) * kPlayerUnitsPerBurnUnit});
        options.append({"sub-scale", std::fabs(SettingsStore::read(embed_st_font_scale))});
    }
    options.append({"options/sub-color", NSColor::argbHexText(SettingsStore::read(embed_st_font_color))});
    options.append({"options/sub-back-color", NSColor::argbHexText(SettingsStore::read(embed_st_bg_color))});
    // With the scale, what the preview's own style leaves at its default
    // follows the burn; what the person set there is the preview's.
    const auto own = [fixed](const auto& key) { return fixed || SettingsStore::read(key) != key.defaultValue(); };
    options.append({"options/sub-border-size",
                    own(embed_st_border_size) ? double(SettingsStore::read(embed_st_border_size))
                                              : SettingsStore::read(export_st_border_width) * kPlayerUnitsPerBurnUnit});
    options.append({"options/sub-border-color", NSColor::argbHexText(SettingsStore::read(embed_st_border_color))});
    if (const QString font = SettingsStore::read(embed_st_font); !font.isEmpty())
        options.append({"sub-font", font});
    else
        // The player's own sans-serif when a fixed-size preview names no font.
        options.append({"sub-font", fixed ? QStringLiteral("sans-serif") : burnedFontFamily()});
    options.append({"options/sub-bold", own(embed_st_bold) ? SettingsStore::read(embed_st_bold)
                                                           : SettingsStore::read(export_st_font_bold)});
    options.append({"options/sub-italic", own(embed_st_italic) ? SettingsStore::read(embed_st_italic)
                                                               : SettingsStore::read(export_st_font_italic)});
    options.append({"options/sub-spacing", own(embed_st_spacing) ? double(SettingsStore::read(embed_st_spacing))
                                                                 : double(SettingsStore::read(export_st_font_spacing)) *
                                                                       kPlayerUnitsPerBurnUnit});
    options.append({"options/sub-margin-y",
                    own(embed_st_marginy)
                        ? SettingsStore::read(embed_st_marginy)
                        : qint64(std::lround(SettingsStore::read(export_st_margin_bottom) * kPlayerUnitsPerBurnUnit))});
    // The burn's side margins of 10, which are also the player's own.
    options.append({"options/sub-margin-x", qint64(std::lround(10 * kPlayerUnitsPerBurnUnit))});
    options.append({"options/sub-shadow-color", NSColor::argbHexText(SettingsStore::read(embed_st_shadow_color))});
    options.append({"options/sub-shadow-offset", SettingsStore::read(embed_st_shadow_offset)});
    options.append({"options/sub-ass-line-spacing", SettingsStore::read(embed_st_line_spacing)});
    return options;
}

// ---- The burned-in style

QString burnedInStyleText() {
    using namespace SettingsKey;
    QStringList items;
    if (SettingsStore::read(export_st_outer_box)) {
        items << QStringLiteral("BorderStyle=4")
              << QStringLiteral("BackColour=") + NSColor::assText(SettingsStore::read(export_st_outer_box_bg))
              << QStringLiteral("Shadow=") + QString::number(SettingsStore::read(export_st_box_padding));
    } else {
        items << QStringLiteral("BorderStyle=1");
    }
    items << QStringLiteral("Fontsize=") + QString::number(SettingsStore::read(export_st_font_size));
    items << QStringLiteral("PrimaryColour=") + NSColor::assText(SettingsStore::read(export_st_font_color));
    if (SettingsStore::read(export_st_font_bold))
        items << QStringLiteral("Bold=-1");
    if (SettingsStore::read(export_st_font_italic))
        items << QStringLiteral("Italic=-1");
    if (const qint64 spacing = SettingsStore::read(export_st_font_spacing); spacing != 0)
        items << QStringLiteral("Spacing=") + QString::number(spacing);
    items << QStringLiteral("MarginV=") + QString::number(SettingsStore::read(export_st_margin_bottom));
    items << QStringLiteral("Outline=") + shortestDecimal(SettingsStore::read(export_st_border_width));
    items << QStringLiteral("OutlineColour=") + NSColor::assText(SettingsStore::read(export_st_font_outline_color));
    // The burn form keeps a family's name; older settings kept a font's own
    // name. The subtitles filter splits its style at every comma with no way
    // to escape one, so a comma in a family name would start another item.
    if (const std::optional<QString> family = namedFontFamily())
        items << QStringLiteral("FontName=") + *family;
    return items.join(u',');
}

QString filterOptionValue(const QString& value) {
    const QString inOptionList = escapedFor(value, u"\\':");
    return escapedFor(inOptionList, u"\\'[],;");
}

QString subtitlesFilter(const QString& subtitleFilePath, const QString& forceStyle) {
    return QStringLiteral("subtitles=filename=") + filterOptionValue(subtitleFilePath) +
           QStringLiteral(":force_style=") + filterOptionValue(forceStyle);
}

// ---- Pieces of an export command

std::optional<ExportSpan> exportSpan(qint64 firstRowStartMs, qint64 lastRowEndMs) {
    if (SettingsStore::read(SettingsKey::eburn_target) != ExportTargetRange::selectedSubtitle)
        return std::nullopt;
    ExportSpan span{firstRowStartMs, lastRowEndMs};
    if (spanTimeText(span.startMs) == spanTimeText(span.endMs))
        span.endMs += 100;
    return span;
}

QString spanTimeText(qint64 ms) {
    return spanText(ms, TimeForm::point);
}

QStringList spanArguments(const std::optional<ExportSpan>& span) {
    if (!span)
        return {};
    return {QStringLiteral("-ss"), spanTimeText(span->startMs), QStringLiteral("-to"), spanTimeText(span->endMs)};
}

QString suggestedExportName(const QString& projectFileName, const QString& extension,
                            const std::optional<ExportSpan>& span) {
    const qsizetype dot = projectFileName.lastIndexOf(u'.');
    QString name = (dot > 0 ? projectFileName.left(dot) : projectFileName) + QStringLiteral("_export");
    if (span)
        name += u'_' + spanText(span->startMs, TimeForm::dotted) + u'-' + spanText(span->endMs, TimeForm::dotted);
    return ExportDocument::safeFileName(name + u'.' + extension);
}

QString packExtension() {
    return SettingsStore::read(SettingsKey::export_hard_st_file_format) == ExportHardFileFormat::mp4
               ? QStringLiteral("mp4")
               : QStringLiteral("mkv");
}

QString hardExtension() {
    return SettingsStore::read(SettingsKey::burn_hard_file_format) == BurnHardFileFormat::gif ? QStringLiteral("gif")
                                                                                              : QStringLiteral("mp4");
}

QStringList mp4EncoderArguments(const QString& extension) {
    if (extension.compare(QLatin1String("mp4"), Qt::CaseInsensitive) != 0)
        return {};
    struct Quality {
        const char* crf;
        const char* preset;
    };
    static constexpr std::array<Quality, 4> qualities{
        {{"28", "veryfast"}, {"25", "fast"}, {"23", "medium"}, {"20", "slower"}}};
    const qint64 quality = SettingsStore::read(SettingsKey::export_st_mp4_quality);
    if (quality < 1 || quality > 4)
        return {};
    const Quality& q = qualities[std::size_t(quality - 1)];
    return {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-crf"),
            QLatin1String(q.crf),   QStringLiteral("-preset"), QLatin1String(q.preset)};
}

QStringList videoFilterArguments(const QString& subtitlesFilterText, bool gif, const QStringList& otherFilters) {
    QStringList chain;
    if (!SettingsStore::read(SettingsKey::burn_without_subtitles) && !subtitlesFilterText.isEmpty())
        chain << subtitlesFilterText;
    if (gif) {
        chain << QStringLiteral("fps=") + QString::number(SettingsStore::read(SettingsKey::export_gif_fps));
        if (const qint64 width = SettingsStore::read(SettingsKey::export_gif_scale_width); width != 0)
            chain << QStringLiteral("scale=%1:-1:flags=lanczos").arg(width);
    }
    chain << otherFilters;
    if (chain.isEmpty())
        return {};
    return {QStringLiteral("-vf"), chain.join(u',')};
}

QStringList gifOutputArguments() {
    return {QStringLiteral("-loop"), QStringLiteral("0")};
}

QStringList audioArguments(const QStringList& audioCodecArguments) {
    const double factor = SettingsStore::read(SettingsKey::export_volume_change);
    if (!SettingsStore::read(SettingsKey::export_volume_enable) || factor == 1.0)
        return audioCodecArguments;
    // Every digit the factor needs: rounded to one or two places, 0.04 would be
    // silence and 0.96 no change at all.
    return {QStringLiteral("-af"), QStringLiteral("volume=") + shortestDecimal(factor)};
}

std::optional<ChapterArguments> hardChapterArguments(const QString& extension, const QString& chaptersPath) {
    if (!SettingsStore::read(SettingsKey::export_with_chapters) ||
        extension.compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return ChapterArguments{{QStringLiteral("-i"), chaptersPath},
                            {QStringLiteral("-map_metadata"), QStringLiteral("1")}};
}

bool packWritesChapters() {
    return SettingsStore::read(SettingsKey::export_with_chapters);
}

PackTracks packTracks(bool mp4Container, PreviewerSubtitleStyle previewStyle) {
    const ExportEmbedTrack embed = SettingsStore::read(SettingsKey::eburn_embed_track);
    const QString first = SettingsStore::read(SettingsKey::mkv_lang0text);
    const QString second = SettingsStore::read(SettingsKey::mkv_lang1text);
    PackTracks result;
    QStringList languages;
    switch (embed) {
    case ExportEmbedTrack::translation:
        result.tracks = {TrackText::translation};
        languages = {second};
        break;
    case ExportEmbedTrack::originalAndTranslation:
        result.tracks = {TrackText::original, TrackText::translation};
        languages = {first, second};
        break;
    default:
        result.tracks = {TrackText::original};
        languages = {first};
        break;
    }
    const QString codec = mp4Container                                  ? QStringLiteral("mov_text")
                          : previewStyle == PreviewerSubtitleStyle::ass ? QStringLiteral("ass")
                                                                        : QStringLiteral("srt");
    result.arguments << QStringLiteral("-c:s") << codec;
    // Each code stays inside its own argument, whatever characters it holds.
    for (qsizetype i = 0; i < languages.size(); ++i)
        result.arguments << QStringLiteral("-metadata:s:s:%1").arg(i) << QStringLiteral("language=") + languages[i];
    result.arguments << QStringLiteral("-disposition:s:0") << QStringLiteral("default");
    return result;
}

} // namespace SubtitleStyleArguments
