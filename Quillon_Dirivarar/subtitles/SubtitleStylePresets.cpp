// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitleStylePresets.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/ui/FontNames.h"
#include "texts/Texts.h"
#include "velkkit/Colours.h"
#include "velkkit/MText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>

#include <array>
#include <optional>

namespace SubtitleStylePresets {

namespace {

// Keeps subtitle styles in three numbered slots for each of two kinds, every slot being one string
// in the settings store. Saving packs the separate embed_st settings into a comma-separated line
// for SRT, or copies the ASS format text whole; loading writes a stored string back over the same
// settings. Both directions find their setting by kind and slot, and turn a slot outside 1 to 3
// into an alert outcome instead of touching the store. The font lookup serves the SRT load, while
// the colour helpers work on their arguments alone.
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
    // The \A and \z anchors cover the whole string, where $ would also let a trailing line feed
    // through. Empty text, "5px" and "2.5" all fail.
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The plus sign is cut off before the conversion, so "+5" gives 5. Digits beyond 64 bits, such
    // as 9223372036854775808, clear ok and give none.
    const qint64 value = (text.startsWith(u'+') ? text.mid(1) : text).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

// A 12-point font for a name that is either a font's own name or a family's.
// A family goes through the font matcher, which picks its upright regular face.
std::optional<QFont> fontForName(const QString& name) {
    // A font's own name is tried first, so a name that fits both ways keeps its specific face.
    if (auto font = FontNames::fontNamed(name, 12))
        return font;
    // QFont accepts any family name and quietly substitutes another font, so an unknown family has
    // to be turned away here.
    if (name.isEmpty() || !QFontDatabase::families().contains(name, Qt::CaseInsensitive))
        return std::nullopt;
    QFont font(name);
    font.setPointSizeF(12);
    return font;
}

QString layoutNoticeText() {
    return Texts::textWhenUseUpDownLayoutPleaseSelectLayoutToDispl();
}

QString replaceAssFormatQuestion() {
    return Texts::textReplaceCurrentAssFormatText();
}

// ---- Style presets

QString presetSlotName(PresetStyle style, int slot) {
    return (style == PresetStyle::srt ? QStringLiteral("SRT-") : QStringLiteral("ASS-")) + QString::number(slot);
}

// The order is a contract with applySrtFields, which reads the fields by index 0 to 10. A change
// here needs the same change there and in loadPreset's count of 11, and lines already stored keep
// the old order.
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
        return {PresetOutcome::Kind::alert, presetSlotName(style, slot) + u' ' + MText::sysEmpty()};
    SettingsStore::write(*key, style == PresetStyle::srt ? srtPresetLine()
                                                         : SettingsStore::read(SettingsKey::previewer_ass_format));
    return {PresetOutcome::Kind::done, QStringLiteral("✅ ") + Texts::textSaveTo() + u' ' + presetSlotName(style, slot)};
}

namespace {

// Needs at least 11 fields, as it indexes without checking; loadPreset tests the count first.
void applySrtFields(const QStringList& fields) {
    using namespace SettingsKey;
    // When no installed font answers to the name, both font settings stay as they were and the
    // other fields still apply.
    if (auto font = fontForName(fields[0])) {
        SettingsStore::write(embed_st_font, QFontInfo(*font).family());
        SettingsStore::write(embed_st_font_name, FontNames::postScriptName(*font));
    }
    SettingsStore::write(embed_st_font_color, Color::fromAssText(fields[1]));
    SettingsStore::write(embed_st_bg_color, Color::fromAssText(fields[2]));
    // A number that does not parse falls back to a fixed value for its field instead of stopping
    // the load: "abc" as the border size gives 2.
    SettingsStore::write(embed_st_border_size, strictInteger(fields[3]).value_or(2));
    SettingsStore::write(embed_st_border_color, Color::fromAssText(fields[4]));
    SettingsStore::write(embed_st_shadow_color, Color::fromAssText(fields[5]));
    SettingsStore::write(embed_st_shadow_offset, strictInteger(fields[6]).value_or(0));
    SettingsStore::write(embed_st_spacing, strictInteger(fields[7]).value_or(0));
    SettingsStore::write(embed_st_marginy, strictInteger(fields[8]).value_or(20));
    // Only the exact lower-case word that srtPresetLine writes counts as true; "True" or "1" loads
    // as false.
    SettingsStore::write(embed_st_bold, fields[9] == QLatin1String("true"));
    SettingsStore::write(embed_st_italic, fields[10] == QLatin1String("true"));
}

} // namespace

PresetOutcome loadPreset(PresetStyle style, int slot, const std::function<bool(const QString&)>& confirm) {
    const Setting<QString>* key = slotKey(style, slot);
    const QString name = presetSlotName(style, slot);
    // An invalid slot reads as empty text, so it ends in the same alert as an unused one.
    const QString stored = key ? SettingsStore::read(*key) : QString();
    if (stored.isEmpty())
        return {PresetOutcome::Kind::alert, name + u' ' + MText::sysEmpty()};
    if (style == PresetStyle::srt) {
        const QStringList fields = stored.split(u',');
        // The split keeps empty parts, so a blank field still counts. The check comes before the
        // first write, so a line of the wrong length changes no setting.
        if (fields.size() != 11)
            return {PresetOutcome::Kind::alert, Texts::textSrtStyleFormatError()};
        applySrtFields(fields);
    } else {
        // Without a confirm function the load goes ahead unasked. A refusal returns before the
        // write.
        if (confirm && !confirm(replaceAssFormatQuestion()))
            return {PresetOutcome::Kind::cancelled, {}};
        SettingsStore::write(SettingsKey::previewer_ass_format, stored);
    }
    return {PresetOutcome::Kind::done, QStringLiteral("🎉 ") + MText::sysLoad() + u' ' + name};
}

bool isFullyTransparent(const QColor& colour) {
    // ASS puts the alpha byte first and inverts it, so FF there means no opacity.
    return Color::assText(colour).startsWith(QLatin1String("&HFF"));
}

// The two cases cannot both hold, as one needs a visible border and the other a clear one. With a
// visible background, size 10 turns a visible border clear and a clear border black; size 0 always
// keeps the border.
std::optional<QColor> borderColourForSize(qint64 size, const QColor& border, const QColor& background) {
    if (size > 9 && !isFullyTransparent(border) && !isFullyTransparent(background))
        return QColor(0, 0, 0, 0);
    if (size >= 1 && isFullyTransparent(border))
        return QColor(Qt::black);
    return std::nullopt;
}

} // namespace SubtitleStylePresets
