// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SubtitleStyleSettings.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "settings/Steps.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace SubtitleStyleSettings {

// ---- The larger and smaller commands

std::span<const qint64> embeddedFontSizes() {
    // Static storage keeps the returned span valid after the function ends. The order must stay
    // ascending, because "larger" means the next entry.
    static constexpr std::array<qint64, 10> sizes{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    return sizes;
}

// The table is built on the first call and lives until the program ends, so the span can be kept.
std::span<const double> embeddedFontScales() {
    // Tenths divided once, so each entry is the double nearest its decimal.
    static const std::array<double, 16> scales = [] {
        std::array<double, 16> values{};
        // Index 0 gives 0.5 and index 15 gives 2.0, in steps of 0.1.
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = double(i + 5) / 10.0;
        return values;
    }();
    return scales;
}

// The two modes treat a value outside their list differently: a fixed size must match an entry
// exactly, while a scale is first matched to its nearest entry.
bool stepEmbeddedSubtitleSize(bool larger) {
    if (SettingsStore::read(SettingsKey::embed_st_font_size_fixed)) {
        // A hand-written size such as 35 is no entry, so there is no next value, nothing is
        // written and the result is false. The same happens with 100 when going larger.
        const auto next =
            steppedValue(embeddedFontSizes(), SettingsStore::read(SettingsKey::embed_st_font_size), larger);
        if (next)
            SettingsStore::write(SettingsKey::embed_st_font_size, *next);
        return next.has_value();
    }
    const double scale = SettingsStore::read(SettingsKey::embed_st_font_scale);
    const auto scales = embeddedFontScales();
    // A stored scale may lie between entries, and steppedValue() compares doubles exactly, so the
    // search finds the closest entry and passes that very value on. With 1.23 stored, the nearest
    // is 1.2 and "larger" writes 1.3. The strict comparison keeps the smaller entry on a tie.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < scales.size(); ++i) {
        if (std::fabs(scales[i] - scale) < std::fabs(scales[nearest] - scale))
            nearest = i;
    }
    // Beyond the ends the stored scale stays as it is: 2.4 is nearest to 2.0, which has no larger
    // neighbour, while "smaller" moves it to 1.9.
    const auto next = steppedValue(scales, scales[nearest], larger);
    if (!next)
        return false;
    SettingsStore::write(SettingsKey::embed_st_font_scale, *next);
    return *next != scale;
}

// ---- ASS style lines

QString defaultAssFormat() {
    // Taken from the key itself, so that a reset and a setting never written give the same lines.
    return SettingsKey::previewer_ass_format.defaultValue();
}

QString topTranslationAssFormat() {
    // In the ASS fields the alignment is the value after outline and shadow: 2 puts ORI at the
    // bottom centre, 8 puts TRA at the top centre. The size placeholders are filled later by
    // resolvedAssStyles().
    return QStringLiteral(
        "Style: ORI,Arial,${FontSize},&H00FFFFFF,&H00777777,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,3,3,2,15,15,"
        "20,1\n"
        "Style: TRA,Arial,${FontSize},&H00FFFFFF,&H0055060A,&H0055060A,&H00000000,-1,0,0,0,100,100,0,0,1,4.5,3,8,15,"
        "15,20,1");
}

// The limit itself is not doubled: with a size of 40, a width of 3000 gives 40 and 3840 gives 80.
qint64 assFontSize(double videoWidth) {
    const qint64 size = SettingsStore::read(SettingsKey::embed_st_font_size);
    return videoWidth > 3000 ? size * 2 : size;
}

// Works in one pass from left to right, copying the text between placeholders unchanged. Inserted
// numbers are not scanned again.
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
            // The sign is cut off and only the digits are parsed, so with a font size of 40
            // "${FontSize-10}" gives 30. Digits too long for 64 bits clear ok before any sum is
            // made.
            const qint64 digits = offset.mid(1).toLongLong(&ok);
            ok = ok && !(offset.startsWith(u'-') ? __builtin_sub_overflow(value, digits, &value)
                                                 : __builtin_add_overflow(value, digits, &value));
        }
        out += QStringView(styles).mid(copied, match.capturedStart() - copied);
        // After an overflow value holds a wrapped number, so the placeholder's own text is put
        // back instead.
        out += ok ? QString::number(value) : match.captured();
        copied = match.capturedEnd();
    }
    // Adds what follows the last placeholder, or the whole text when there was none.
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

} // namespace SubtitleStyleSettings
