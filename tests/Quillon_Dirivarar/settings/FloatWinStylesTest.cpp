// SPDX-License-Identifier: GPL-3.0-or-later
// The floating captions' colour styles: what each style writes into the
// colour settings, the stored raw values, and stored values that do not parse.
#include "settings/FloatWinStyles.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <gtest/gtest.h>

namespace {

class FloatWinStylesTest : public testing::Test {
protected:
    void SetUp() override { UserDefaults::standard().removePersistentDomain(); }

    struct State {
        qint64 bgOption, fontOption, tranOption;
        QString bg, font, tran;
    };
    static State state() {
        return {SettingsStore::read(SettingsKey::float_realtime_win_bgcolor_option),
                SettingsStore::read(SettingsKey::float_realtime_win_fontcolor_option),
                SettingsStore::read(SettingsKey::float_realtime_win_tranfontcolor_option),
                SettingsStore::read(SettingsKey::float_realtime_win_bgcolor).name(QColor::HexArgb).toUpper(),
                SettingsStore::read(SettingsKey::float_realtime_win_fontcolor).name(QColor::HexArgb).toUpper(),
                SettingsStore::read(SettingsKey::float_realtime_win_tranfontcolor).name(QColor::HexArgb).toUpper()};
    }
};

TEST_F(FloatWinStylesTest, StylesWriteTheirOptionsAndColours) {
    FloatWinStyles::applyToSettings(FloatWinPredefinedStyle::lightClarity);
    State s = state();
    EXPECT_EQ(s.bgOption + s.fontOption + s.tranOption, 3);
    EXPECT_EQ(s.bg, "#FFFCFCFD");
    EXPECT_EQ(s.font, "#FF868686");
    EXPECT_EQ(s.tran, "#FF202A5C");

    // System: the options go to 0, the colours stay for later.
    FloatWinStyles::applyToSettings(FloatWinPredefinedStyle::system);
    s = state();
    EXPECT_EQ(s.bgOption + s.fontOption + s.tranOption, 0);
    EXPECT_EQ(s.bg, "#FFFCFCFD");
    EXPECT_EQ(s.tran, "#FF202A5C");

    // None brings the same colours back.
    FloatWinStyles::applyToSettings(FloatWinPredefinedStyle::none);
    s = state();
    EXPECT_EQ(s.bgOption + s.fontOption + s.tranOption, 3);
    EXPECT_EQ(s.font, "#FF868686");

    // Soft beige's source text is its own blue, not the usual grey.
    FloatWinStyles::applyToSettings(FloatWinPredefinedStyle::softBeige);
    EXPECT_EQ(state().font, "#FF000888");

    // Custom switches the options on and leaves the user's colours.
    SettingsStore::write(SettingsKey::float_realtime_win_bgcolor, QColor(10, 20, 30, 128));
    FloatWinStyles::applyToSettings(FloatWinPredefinedStyle::system);
    FloatWinStyles::applyToSettings(FloatWinPredefinedStyle::custom);
    s = state();
    EXPECT_EQ(s.bgOption, 1);
    EXPECT_EQ(s.bg, "#800A141E") << "the alpha survives the store";
    EXPECT_EQ(s.font, "#FF000888");
}

TEST_F(FloatWinStylesTest, RawValuesLabelsAndStoredValuesThatDoNotParse) {
    ASSERT_EQ(FloatWinStyles::allStyles.size(), 17u);
    EXPECT_EQ(FloatWinStyles::allStyles.front(), FloatWinPredefinedStyle::none);
    EXPECT_EQ(FloatWinStyles::allStyles.back(), FloatWinPredefinedStyle::custom);
    for (qint64 raw = 0; raw <= 15; ++raw)
        EXPECT_EQ(FloatWinStyles::fromRawValue(raw), FloatWinStyles::allStyles[std::size_t(raw)]) << raw;
    EXPECT_FALSE(FloatWinStyles::fromRawValue(16));
    EXPECT_EQ(FloatWinStyles::fromRawValue(99), FloatWinPredefinedStyle::custom);

    EXPECT_TRUE(FloatWinStyles::description(FloatWinPredefinedStyle::none).isEmpty());
    EXPECT_EQ(FloatWinStyles::description(FloatWinPredefinedStyle::system), MText::sysSystem());
    EXPECT_EQ(FloatWinStyles::description(FloatWinPredefinedStyle::goldenNight), Texts::textGoldenNightDark());
    EXPECT_EQ(FloatWinStyles::description(FloatWinPredefinedStyle::custom), MText::sysCustom());

    // A settings file with a value no style has, or colours that are not
    // colours, reads as the defaults.
    UserDefaults::standard().setObject(QStringLiteral("float_stream_win_color_style"), QStringLiteral("16"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_stream_win_color_style), FloatWinPredefinedStyle::system);
    UserDefaults::standard().setObject(QStringLiteral("float_stream_win_color_style"), QStringLiteral("99"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_stream_win_color_style), FloatWinPredefinedStyle::custom);
    UserDefaults::standard().setObject(QStringLiteral("float_realtime_win_fontcolor"), QStringLiteral("#12345"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_realtime_win_fontcolor), QColor(Qt::white));
    UserDefaults::standard().setObject(QStringLiteral("float_realtime_win_bgcolor"), QStringLiteral("cyan-ish"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::float_realtime_win_bgcolor), QColor(0x32, 0xAD, 0xE6));
}

} // namespace
