#include "settings/SubtitleStyleSettings.h"
#include "shared/AppText.h"

#include "Colours.h"
#include "MText.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "settings/Steps.h"
#include "shared/ui/FontNames.h"
#include "subtitles/ExportDocument.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <limits>

namespace SubtitleStyleSettings {

namespace {

const Setting<QString>* slotKey(PresetStyle style, int slot) {
    static const std::array<const Setting<QString>*, 3> srt{&SettingsKey::srt_1, &SettingsKey::srt_2,
                                                            &SettingsKey::srt_3};
    static const std::array<const Setting<QString>*, 3> ass{&SettingsKey::ass_1, &SettingsKey::ass_2,
                                                            &SettingsKey::ass_3};
    if (slot < 1 || slot > 3)
        return nullptr;
    return (style == PresetStyle::srt ? srt : ass)[std::size_t(slot - 1)];
}

// An optional sign and decimal digits only, within 64 bits.
std::optional<qint64> strictInteger(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = (text.startsWith(u'+') ? text.mid(1) : text).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// A 12-point font for a name that is either a font's own name or a family's.
// A family goes through the font matcher, which picks its upright regular face.
std::optional<QFont> fontForName(const QString& name) {
    if (auto font = FontNames::fontNamed(name, 12))
        return font;
    if (name.isEmpty() || !QFontDatabase::families().contains(name, Qt::CaseInsensitive))
        return std::nullopt;
    QFont font(name);
    font.setPointSizeF(12);
    return font;
}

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

QString twoDigits(qint64 value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString spanText(qint64 ms, QChar separator) {
    const qint64 t = std::max<qint64>(ms, 0);
    return twoDigits(t / 3600000) + separator + twoDigits(t / 60000 % 60) + separator + twoDigits(t / 1000 % 60) +
           u'.' + QStringLiteral("%1").arg(t % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

// ---- The preview player's style

QList<MpvOption> previewPlayerOptions() {
    using namespace SettingsKey;
    QList<MpvOption> options;
    if (SettingsStore::read(embed_st_font_size_fixed))
        options.append({"options/sub-font-size", double(SettingsStore::read(embed_st_font_size))});
    else
        options.append({"sub-scale", std::fabs(SettingsStore::read(embed_st_font_scale))});
    options.append({"options/sub-color", NSColor::argbHexText(SettingsStore::read(embed_st_font_color))});
    options.append({"options/sub-back-color", NSColor::argbHexText(SettingsStore::read(embed_st_bg_color))});
    options.append({"options/sub-border-size", double(SettingsStore::read(embed_st_border_size))});
    options.append({"options/sub-border-color", NSColor::argbHexText(SettingsStore::read(embed_st_border_color))});
    const QString font = SettingsStore::read(embed_st_font);
    if (!font.isEmpty())
        options.append({"sub-font", font});
    options.append({"options/sub-bold", SettingsStore::read(embed_st_bold)});
    options.append({"options/sub-italic", SettingsStore::read(embed_st_italic)});
    options.append({"options/sub-spacing", SettingsStore::read(embed_st_spacing)});
    options.append({"options/sub-margin-y", SettingsStore::read(embed_st_marginy)});
    options.append({"options/sub-shadow-color", NSColor::argbHexText(SettingsStore::read(embed_st_shadow_color))});
    options.append({"options/sub-shadow-offset", SettingsStore::read(embed_st_shadow_offset)});
    options.append({"options/sub-ass-line-spacing", SettingsStore::read(embed_st_line_spacing)});
    return options;
}

// ---- The larger and smaller commands

std::span<const qint64> embeddedFontSizes() {
    static constexpr std::array<qint64, 10> sizes{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    return sizes;
}

std::span<const double> embeddedFontScales() {
    // Tenths divided once, so each entry is the double nearest its decimal.
    static const std::array<double, 16> scales = [] {
        std::array<double, 16> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = double(i + 5) / 10.0;
        return values;
    }();
    return scales;
}

bool stepEmbeddedSubtitleSize(bool larger) {
    if (SettingsStore::read(SettingsKey::embed_st_font_size_fixed)) {
        const auto next =
            steppedValue(embeddedFontSizes(), SettingsStore::read(SettingsKey::embed_st_font_size), larger);
        if (next)
            SettingsStore::write(SettingsKey::embed_st_font_size, *next);
        return next.has_value();
    }
    const double scale = SettingsStore::read(SettingsKey::embed_st_font_scale);
    const auto scales = embeddedFontScales();
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < scales.size(); ++i) {
        if (std::fabs(scales[i] - scale) < std::fabs(scales[nearest] - scale))
            nearest = i;
    }
    const auto next = steppedValue(scales, scales[nearest], larger);
    if (!next)
        return false;
    SettingsStore::write(SettingsKey::embed_st_font_scale, *next);
    return *next != scale;
}

// ---- ASS style lines

QString defaultAssFormat() {
    return SettingsKey::previewer_ass_format.defaultValue();
}

QString topTranslationAssFormat() {
    return QStringLiteral(
        "Style: ORI,Arial,${FontSize},&H00FFFFFF,&H00777777,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,3,3,2,15,15,"
        "20,1\n"
        "Style: TRA,Arial,${FontSize},&H00FFFFFF,&H0055060A,&H0055060A,&H00000000,-1,0,0,0,100,100,0,0,1,4.5,3,8,15,"
        "15,20,1");
}

qint64 assFontSize(double videoWidth) {
    const qint64 size = SettingsStore::read(SettingsKey::embed_st_font_size);
    return videoWidth > 3000 ? size * 2 : size;
}

QString resolvedAssStyles(const QString& styles, qint64 fontSize, qint64 playResY) {
    static const QRegularExpression placeholder(QStringLiteral("\\$\\{(FontSize|PlayResY)([+-]\\d+)?\\}"));
    QString out;
    qsizetype copied = 0;
    for (auto it = placeholder.globalMatch(styles); it.hasNext();) {
        const auto match = it.next();
        qint64 value = match.captured(1) == QLatin1String("FontSize") ? fontSize : playResY;
        const QString offset = match.captured(2);
        bool ok = true;
        if (!offset.isEmpty()) {
            const qint64 digits = offset.mid(1).toLongLong(&ok);
            ok = ok && !(offset.startsWith(u'-') ? __builtin_sub_overflow(value, digits, &value)
                                                 : __builtin_add_overflow(value, digits, &value));
        }
        out += QStringView(styles).mid(copied, match.capturedStart() - copied);
        out += ok ? QString::number(value) : match.captured();
        copied = match.capturedEnd();
    }
    out += QStringView(styles).mid(copied);
    return out;
}

void resetAssFormat() {
    SettingsStore::write(SettingsKey::previewer_ass_format, defaultAssFormat());
}

bool applyTopTranslationAssFormat() {
    SettingsStore::write(SettingsKey::previewer_ass_format, topTranslationAssFormat());
    const PlayerSubtitleLayout layout = SettingsStore::read(SettingsKey::player_subtitle_layout);
    return layout == PlayerSubtitleLayout::bottomSrc || layout == PlayerSubtitleLayout::bottomTrans;
}

void showBothTextsLayout() {
    SettingsStore::write(SettingsKey::player_subtitle_layout, PlayerSubtitleLayout::bottomSrcTrans);
}

QString layoutNoticeText() {
    return AppText::text("textWhenUseUpDownLayoutPleaseSelectLayoutToDispl");
}

QString replaceAssFormatQuestion() {
    return AppText::text("textReplaceCurrentAssFormatText");
}

// ---- Style presets

QString presetSlotName(PresetStyle style, int slot) {
    return (style == PresetStyle::srt ? QStringLiteral("SRT-") : QStringLiteral("ASS-")) + QString::number(slot);
}

QString srtPresetLine() {
    using namespace SettingsKey;
    const QString font = SettingsStore::read(embed_st_font);
    const QStringList fields{
        font.isEmpty() ? QStringLiteral("Arial") : font,
        Color::assText(SettingsStore::read(embed_st_font_color)),
        Color::assText(SettingsStore::read(embed_st_bg_color)),
        QString::number(SettingsStore::read(embed_st_border_size)),
        Color::assText(SettingsStore::read(embed_st_border_color)),
        Color::assText(SettingsStore::read(embed_st_shadow_color)),
        QString::number(SettingsStore::read(embed_st_shadow_offset)),
        QString::number(SettingsStore::read(embed_st_spacing)),
        QString::number(SettingsStore::read(embed_st_marginy)),
        SettingsStore::read(embed_st_bold) ? QStringLiteral("true") : QStringLiteral("false"),
        SettingsStore::read(embed_st_italic) ? QStringLiteral("true") : QStringLiteral("false"),
    };
    return fields.join(u',');
}

PresetOutcome savePreset(PresetStyle style, int slot) {
    const Setting<QString>* key = slotKey(style, slot);
    if (!key)
        return {PresetOutcome::Kind::alert, presetSlotName(style, slot) + u' ' + MText::text("sysEmpty")};
    SettingsStore::write(*key, style == PresetStyle::srt ? srtPresetLine()
                                                         : SettingsStore::read(SettingsKey::previewer_ass_format));
    return {PresetOutcome::Kind::done,
            QStringLiteral("✅ ") + AppText::text("textSaveTo") + u' ' + presetSlotName(style, slot)};
}

namespace {

void applySrtFields(const QStringList& fields) {
    using namespace SettingsKey;
    if (auto font = fontForName(fields[0])) {
        SettingsStore::write(embed_st_font, QFontInfo(*font).family());
        SettingsStore::write(embed_st_font_name, FontNames::postScriptName(*font));
    }
    SettingsStore::write(embed_st_font_color, Color::fromAssText(fields[1]));
    SettingsStore::write(embed_st_bg_color, Color::fromAssText(fields[2]));
    SettingsStore::write(embed_st_border_size, strictInteger(fields[3]).value_or(2));
    SettingsStore::write(embed_st_border_color, Color::fromAssText(fields[4]));
    SettingsStore::write(embed_st_shadow_color, Color::fromAssText(fields[5]));
    SettingsStore::write(embed_st_shadow_offset, strictInteger(fields[6]).value_or(0));
    SettingsStore::write(embed_st_spacing, strictInteger(fields[7]).value_or(0));
    SettingsStore::write(embed_st_marginy, strictInteger(fields[8]).value_or(20));
    SettingsStore::write(embed_st_bold, fields[9] == QLatin1String("true"));
    SettingsStore::write(embed_st_italic, fields[10] == QLatin1String("true"));
}

} // namespace

PresetOutcome loadPreset(PresetStyle style, int slot, const std::function<bool(const QString&)>& confirm) {
    const Setting<QString>* key = slotKey(style, slot);
    const QString name = presetSlotName(style, slot);
    const QString stored = key ? SettingsStore::read(*key) : QString();
    if (stored.isEmpty())
        return {PresetOutcome::Kind::alert, name + u' ' + MText::text("sysEmpty")};
    if (style == PresetStyle::srt) {
        const QStringList fields = stored.split(u',');
        if (fields.size() != 11)
            return {PresetOutcome::Kind::alert, AppText::text("textSrtStyleFormatError")};
        applySrtFields(fields);
    } else {
        if (confirm && !confirm(replaceAssFormatQuestion()))
            return {PresetOutcome::Kind::cancelled, {}};
        SettingsStore::write(SettingsKey::previewer_ass_format, stored);
    }
    return {PresetOutcome::Kind::done, QStringLiteral("🎉 ") + MText::text("sysLoad") + u' ' + name};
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
    if (const auto font = FontNames::fontNamed(SettingsStore::read(export_font_name), 12)) {
        // The subtitles filter splits its style at every comma with no way to
        // escape one, so a comma in a family name would start another item.
        QString family = font->family();
        family.remove(u',');
        items << QStringLiteral("FontName=") + family;
    }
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
    return spanText(ms, u':');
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
        name += u'_' + spanText(span->startMs, u'.') + u'-' + spanText(span->endMs, u'.');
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
    return {QStringLiteral("-af"), QStringLiteral("volume=") + QString::asprintf("%.1f", factor)};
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

} // namespace SubtitleStyleSettings
