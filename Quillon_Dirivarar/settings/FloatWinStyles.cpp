// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FloatWinStyles.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "texts/Texts.h"
#include "velkkit/Colours.h"
#include "velkkit/MText.h"

namespace FloatWinStyles {
namespace {

// Maps caption styles to labels and colours and writes a chosen style into the settings store. The
// colour table feeds colours(), and applyToSettings() asks that function whether there are colours
// to write besides the three option values, so a style without a table row changes only the
// options. Labels take a separate path: lookUp() fetches one text, and description() keeps the
// results in an array that runs parallel to allStyles.
struct Named {
    FloatWinPredefinedStyle style;
    const char* background;
    const char* sourceText;
    const char* translation;
};

constexpr Named kNamed[] = {
    {FloatWinPredefinedStyle::softBeige, "#EFE7DD", "#000888", "#593E22"},
    {FloatWinPredefinedStyle::goldenNight, "#26211C", "#AB916D", "#D7C0A3"},
    {FloatWinPredefinedStyle::shadowGlow, "#1E1E1E", "#868686", "#DADADA"},
    {FloatWinPredefinedStyle::typeWriter, "#FCF5E4", "#888888", "#262626"},
    {FloatWinPredefinedStyle::typeWriterDark, "#262626", "#888888", "#C5B8A1"},
    {FloatWinPredefinedStyle::underWater, "#201D2E", "#888888", "#E0DEF4"},
    {FloatWinPredefinedStyle::darkElegance, "#25262A", "#888888", "#DBD3CA"},
    {FloatWinPredefinedStyle::nightSimplicity, "#2C2E39", "#868686", "#CCCFE0"},
    {FloatWinPredefinedStyle::lightClarity, "#FCFCFD", "#868686", "#202A5C"},
    {FloatWinPredefinedStyle::softNeutral, "#F4F4F0", "#868686", "#161616"},
    {FloatWinPredefinedStyle::pastelHarmony, "#F3ECF3", "#868686", "#4C5069"},
    {FloatWinPredefinedStyle::mildElegance, "#EAE4DD", "#888888", "#333333"},
    {FloatWinPredefinedStyle::softSimplicity, "#DDDBC7", "#888888", "#000000"},
    {FloatWinPredefinedStyle::subtleSimplicity, "#E0E2EA", "#898A8A", "#2C2E33"},
};

// Runs once per style, when description() fills its array. The switch has no default, so a
// compiler can warn about an enumerator without a label; the return after it covers values outside
// the enumeration.
QString lookUp(FloatWinPredefinedStyle style) {
    switch (style) {
    case FloatWinPredefinedStyle::none:
        return QString();
    case FloatWinPredefinedStyle::system:
        return MText::sysSystem();
    case FloatWinPredefinedStyle::softBeige:
        return Texts::textSoftBeige();
    case FloatWinPredefinedStyle::goldenNight:
        return Texts::textGoldenNightDark();
    case FloatWinPredefinedStyle::shadowGlow:
        return Texts::textShadowGlowDark();
    case FloatWinPredefinedStyle::typeWriter:
        return Texts::textTypeWriter();
    case FloatWinPredefinedStyle::typeWriterDark:
        return Texts::textTypeWriterDark();
    case FloatWinPredefinedStyle::underWater:
        return Texts::textUnderWaterDark();
    case FloatWinPredefinedStyle::darkElegance:
        return Texts::textDarkElegance();
    case FloatWinPredefinedStyle::nightSimplicity:
        return Texts::textNightSimplicity();
    case FloatWinPredefinedStyle::lightClarity:
        return Texts::textLightClarity();
    case FloatWinPredefinedStyle::softNeutral:
        return Texts::textSoftNeutral();
    case FloatWinPredefinedStyle::pastelHarmony:
        return Texts::textPastelHarmony();
    case FloatWinPredefinedStyle::mildElegance:
        return Texts::textMildElegance();
    case FloatWinPredefinedStyle::softSimplicity:
        return Texts::textSoftSimplicity();
    case FloatWinPredefinedStyle::subtleSimplicity:
        return Texts::textSubtleSimplicity();
    case FloatWinPredefinedStyle::custom:
        return MText::sysCustom();
    }
    return QString();
}

} // namespace

const QString& description(FloatWinPredefinedStyle style) {
    // The lambda runs on the first call only, and initialisation of a local static is thread-safe.
    // The labels therefore keep the language in force at that moment, and the returned reference
    // stays valid for later calls.
    static const auto labels = [] {
        std::array<QString, allStyles.size()> out;
        for (std::size_t i = 0; i < allStyles.size(); ++i)
            out[i] = lookUp(allStyles[i]);
        return out;
    }();
    for (std::size_t i = 0; i < allStyles.size(); ++i)
        if (allStyles[i] == style)
            return labels[i];
    // A reference must refer to something that outlives the call, so a style outside allStyles
    // gets the first entry's label.
    return labels[0];
}

// Scans the table for the style and converts its hex texts at full opacity: goldenNight gives
// #26211C, #AB916D and #D7C0A3. Without a row the answer is empty, which applyToSettings() takes
// as "leave the stored colours alone".
std::optional<Colours> colours(FloatWinPredefinedStyle style) {
    for (const Named& named : kNamed)
        if (named.style == style)
            return Colours{NSColor::fromHex(QString::fromLatin1(named.background), 1.0),
                           NSColor::fromHex(QString::fromLatin1(named.sourceText), 1.0),
                           NSColor::fromHex(QString::fromLatin1(named.translation), 1.0)};
    return std::nullopt;
}

std::optional<FloatWinPredefinedStyle> fromRawValue(qint64 raw) {
    return StoredEnum<FloatWinPredefinedStyle>::fromCode(raw);
}

void applyToSettings(FloatWinPredefinedStyle style) {
    // Only system gives 0; none and custom count as 1 like the named styles, though they bring no
    // colours of their own.
    const qint64 option = style == FloatWinPredefinedStyle::system ? 0 : 1;
    SettingsStore::write(SettingsKey::float_realtime_win_bgcolor_option, option);
    SettingsStore::write(SettingsKey::float_realtime_win_fontcolor_option, option);
    SettingsStore::write(SettingsKey::float_realtime_win_tranfontcolor_option, option);
    // For custom the earlier colours stay in the store: after goldenNight and then custom, the
    // options are 1 and the background is still #26211C, so customising starts from the last named
    // style.
    if (const auto named = colours(style)) {
        SettingsStore::write(SettingsKey::float_realtime_win_bgcolor, named->background);
        SettingsStore::write(SettingsKey::float_realtime_win_fontcolor, named->sourceText);
        SettingsStore::write(SettingsKey::float_realtime_win_tranfontcolor, named->translation);
    }
}

} // namespace FloatWinStyles
