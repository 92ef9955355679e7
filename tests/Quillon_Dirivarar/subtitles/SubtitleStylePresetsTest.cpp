// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitleStylePresets.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Export.h"
#include "settings/SubtitleStyleSettings.h"
#include "texts/Texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace SubtitleStylePresets;
using Kind = PresetOutcome::Kind;

// Saves and reloads subtitle style presets through the shared settings store. An SRT preset is one
// comma-separated line put together from the separate embed_st_ settings, while an ASS preset is
// the whole previewer_ass_format text. The tests write settings, call savePreset or loadPreset
// with a slot number, then check both the returned PresetOutcome and what the store holds
// afterwards. Since that store is the only link between saving and loading, clearing it between
// the two steps shows what a preset really carries.
class SubtitleStyleTest : public testing::Test {
protected:
    // Starts from the defaults and leaves them behind: the export tests of the
    // same program read the ASS style lines these tests change.
    void SetUp() override { UserDefaults::standard().removePersistentDomain(); }
    void TearDown() override { UserDefaults::standard().removePersistentDomain(); }
};

// The settings a preset load may touch, by their stored names. A style key missing from this list
// would let a rejected preset change it without the failure test noticing.
const char* const kPreviewKeys[] = {"embed_st_font_size",    "embed_st_font_scale",   "embed_st_font_size_fixed",
                                    "embed_st_font_color",   "embed_st_bg_color",     "embed_st_border_size",
                                    "embed_st_border_color", "embed_st_font",         "embed_st_font_name",
                                    "embed_st_bold",         "embed_st_italic",       "embed_st_spacing",
                                    "embed_st_marginy",      "embed_st_shadow_color", "embed_st_shadow_offset",
                                    "embed_st_line_spacing", "previewer_ass_format"};

// Looks for stored objects by raw key, because a read through SettingsStore yields a default for
// an unset key and so can't tell whether anything was written.
bool anyPreviewKeyWritten() {
    for (const char* name : kPreviewKeys) {
        if (UserDefaults::standard().persistentObject(QLatin1String(name)))
            return true;
    }
    return false;
}

TEST_F(SubtitleStyleTest, LayoutNoticeHasText) {
    EXPECT_FALSE(layoutNoticeText().isEmpty());
}

TEST_F(SubtitleStyleTest, SrtPresetSavesAndLoadsTheWholeStyle) {
    // With nothing stored the line is built from defaults. Its eleven fields are font, text
    // colour, background colour, border size, border colour, shadow colour, shadow offset,
    // spacing, vertical margin, bold and italic.
    EXPECT_EQ(srtPresetLine(), "Arial,&H00FFFFFF,&HFF000000,3,&H00000000,&H00000000,0,0,20,false,false");

    using namespace SettingsKey;
    SettingsStore::write(embed_st_font, QStringLiteral("DejaVu Sans"));
    // Colours are written as inverted alpha, blue, green, red: opaque (255, 128, 0) becomes
    // &H000080FF, and the blue border below becomes &H00FF0000.
    SettingsStore::write(embed_st_font_color, QColor(255, 128, 0));
    SettingsStore::write(embed_st_border_color, QColor(0, 0, 255));
    SettingsStore::write(embed_st_border_size, qint64(5));
    SettingsStore::write(embed_st_shadow_offset, qint64(2));
    SettingsStore::write(embed_st_spacing, qint64(4));
    SettingsStore::write(embed_st_marginy, qint64(33));
    SettingsStore::write(embed_st_italic, true);
    EXPECT_EQ(savePreset(PresetStyle::srt, 2), (PresetOutcome{Kind::done, "✅ " + Texts::textSaveTo() + " SRT-2"}));
    const QString saved = SettingsStore::read(srt_2);
    EXPECT_EQ(saved, "DejaVu Sans,&H000080FF,&HFF000000,5,&H00FF0000,&H00000000,2,4,33,false,true");

    // Only the saved line is put back, so every style value read after the load must have come
    // from that line and not from the writes above.
    UserDefaults::standard().removePersistentDomain();
    SettingsStore::write(srt_2, saved);
    EXPECT_EQ(loadPreset(PresetStyle::srt, 2), (PresetOutcome{Kind::done, "🎉 Load SRT-2"}));
    EXPECT_EQ(srtPresetLine(), saved);
    EXPECT_EQ(SettingsStore::read(embed_st_font), "DejaVu Sans");
    // The line has no field for this key. Loading derives it from the font family, here DejaVu
    // Sans giving DejaVuSans.
    EXPECT_EQ(SettingsStore::read(embed_st_font_name), "DejaVuSans");
}

TEST_F(SubtitleStyleTest, SrtPresetLoadFailuresAndFallbacks) {
    struct Failure {
        QString stored;
        QString alert;
    };
    const QString formatError = Texts::textSrtStyleFormatError();
    // An empty slot has its own message. The other two lines have ten fields and, through the
    // trailing comma, twelve: the count must be exactly eleven, and an empty last field counts.
    const Failure failures[] = {
        {"", "SRT-1 Empty"},
        {"Arial,&H00FFFFFF,&HFF000000,3,&H00000000,&H00000000,0,0,20,false", formatError},
        {"Arial,&H00FFFFFF,&HFF000000,3,&H00000000,&H00000000,0,0,20,false,false,", formatError},
    };
    for (const auto& f : failures) {
        SettingsStore::write(SettingsKey::srt_1, f.stored);
        EXPECT_EQ(loadPreset(PresetStyle::srt, 1), (PresetOutcome{Kind::alert, f.alert}));
        // The field count has to be checked before the first setting is written, or a refused
        // preset would leave the style half replaced.
        EXPECT_FALSE(anyPreviewKeyWritten()) << f.stored.toStdString();
    }

    using namespace SettingsKey;
    SettingsStore::write(embed_st_font, QStringLiteral("Kept"));
    SettingsStore::write(embed_st_font_name, QStringLiteral("Kept-Regular"));
    // Eleven fields, so the line is accepted although several values are unusable. Each bad field
    // falls back on its own and doesn't stop the ones after it.
    SettingsStore::write(srt_3, QStringLiteral("No Such Family Xq,&Hzz,,abc,&H80000000,&H000000FF,+5,+3,,TRUE,true"));
    EXPECT_EQ(loadPreset(PresetStyle::srt, 3).kind, Kind::done);
    // A family that can't be found leaves both font settings as they were, so the name and the
    // family never drift apart.
    EXPECT_EQ(SettingsStore::read(embed_st_font), "Kept");
    EXPECT_EQ(SettingsStore::read(embed_st_font_name), "Kept-Regular");
    // An unreadable colour (&Hzz) and an empty one both end up fully transparent.
    EXPECT_EQ(SettingsStore::read(embed_st_font_color).alpha(), 0);
    EXPECT_EQ(SettingsStore::read(embed_st_bg_color).alpha(), 0);
    // The alpha byte 0x80 is 128 and counts transparency, so the opacity is 1 - 128/255, about
    // 0.498. The tolerance allows for rounding inside QColor.
    EXPECT_NEAR(SettingsStore::read(embed_st_border_color).alphaF(), 1.0 - 128.0 / 255.0, 1e-4);
    EXPECT_EQ(SettingsStore::read(embed_st_shadow_color), QColor(255, 0, 0));
    // The text abc is no number and gives 2, which differs from the 3 an untouched setting shows
    // in the default line.
    EXPECT_EQ(SettingsStore::read(embed_st_border_size), 2);
    // A leading plus sign is accepted: +5 reads as 5, and +3 as 3 for the spacing.
    EXPECT_EQ(SettingsStore::read(embed_st_shadow_offset), 5);
    EXPECT_EQ(SettingsStore::read(embed_st_spacing), 3);
    // The empty margin field falls back to 20.
    EXPECT_EQ(SettingsStore::read(embed_st_marginy), 20);
    // Upper-case TRUE reads as false; the lower-case true in the next field is taken.
    EXPECT_FALSE(SettingsStore::read(embed_st_bold));
    EXPECT_TRUE(SettingsStore::read(embed_st_italic));
}

TEST_F(SubtitleStyleTest, AssPresetsAskBeforeReplacing) {
    // The commas and the ${FontSize} placeholder must come through unchanged, as an ASS preset is
    // stored as plain text and not split into fields.
    const QString custom = QStringLiteral("Style: ORI,Arial,${FontSize},&H00FFFFFF");
    SettingsStore::write(SettingsKey::previewer_ass_format, custom);
    EXPECT_EQ(savePreset(PresetStyle::ass, 1), (PresetOutcome{Kind::done, "✅ " + Texts::textSaveTo() + " ASS-1"}));
    EXPECT_EQ(SettingsStore::read(SettingsKey::ass_1), custom);
    // Puts the default format back, so that a declined load and an accepted one leave different
    // text behind.
    SubtitleStyleSettings::resetAssFormat();

    int asked = 0;
    // Builds a confirmation callback with a fixed reply that counts its calls. The counter is held
    // by reference, so the callback must not outlive this test.
    auto answer = [&asked](bool yes) {
        return [&asked, yes](const QString&) {
            ++asked;
            return yes;
        };
    };
    // An empty slot is reported before the question is put, so the user isn't asked to confirm a
    // load that can't happen.
    EXPECT_EQ(loadPreset(PresetStyle::ass, 3, answer(true)), (PresetOutcome{Kind::alert, "ASS-3 Empty"}));
    EXPECT_EQ(asked, 0);
    // Declining is an outcome of its own, neither done nor alert, and the current format stays.
    EXPECT_EQ(loadPreset(PresetStyle::ass, 1, answer(false)).kind, Kind::cancelled);
    EXPECT_EQ(SettingsStore::read(SettingsKey::previewer_ass_format), SubtitleStyleSettings::defaultAssFormat());
    EXPECT_EQ(loadPreset(PresetStyle::ass, 1, answer(true)), (PresetOutcome{Kind::done, "🎉 Load ASS-1"}));
    EXPECT_EQ(SettingsStore::read(SettingsKey::previewer_ass_format), custom);
    // One question for the declined load and one for the accepted load, none for the empty slot.
    EXPECT_EQ(asked, 2);
}

} // namespace
