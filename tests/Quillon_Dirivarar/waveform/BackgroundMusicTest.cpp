// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/BackgroundMusic.h"

#include <gtest/gtest.h>

namespace {

TEST(BackgroundMusicTest, FewValuesUseTheLowPercentileCappedByTheMean) {
    // 40 values of hum and 10 peaks: no windows (50 values), the floor is P15
    // = 0.1, capped at 0.3 x the mean 0.28.
    QList<float> values(40, 0.1f);
    values << QList<float>(10, 1.0f);
    ASSERT_TRUE(BackgroundMusic::remove(values));
    const float floor = 0.3f * 0.28f;
    EXPECT_NEAR(values.first(), 0.1f - floor, 1e-5);
    EXPECT_NEAR(values.last(), 1.0f - floor, 1e-5); // no rescale: the peaks stay above half
}

TEST(BackgroundMusicTest, HumUnderSpeechIsZeroedAndTheRestDropsByTheFloor) {
    QList<float> values;
    for (int i = 0; i < 2000; ++i)
        values << ((i / 100) % 2 == 0 ? 0.04f + float(i % 7) * 0.001f : 0.6f);
    const QList<float> before = values;
    ASSERT_TRUE(BackgroundMusic::remove(values));
    const float floor = before[100] - values[100]; // a speech value: no rescale at this height
    EXPECT_GT(floor, 0.03f);
    EXPECT_LE(floor, 0.047f);
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (before[i] <= floor)
            EXPECT_EQ(values[i], 0.0f) << i;
        else
            EXPECT_NEAR(values[i], before[i] - floor, 1e-6) << i; // every value above it drops alike
    }
}

TEST(BackgroundMusicTest, DigitalSilenceOrNothingLeavesTheValuesAlone) {
    QList<float> none;
    EXPECT_FALSE(BackgroundMusic::remove(none));
    // Over 30 % exact zeros: every low percentile is 0 and so is the floor.
    QList<float> values;
    for (int i = 0; i < 1000; ++i)
        values << (i % 3 == 0 ? 0.0f : 0.2f + float(i % 50) * 0.01f);
    const QList<float> before = values;
    EXPECT_FALSE(BackgroundMusic::remove(values));
    EXPECT_EQ(values, before);
}

TEST(BackgroundMusicTest, TheRescaleFactorIsCappedAtTwo) {
    struct Case {
        float maximum, newMaximum, factor;
    } cases[] = {{1.0f, 0.3f, 2.0f}, {1.0f, 0.45f, 0.8f / 0.45f}, {1.0f, 0.5f, 1.0f}, {1.0f, 0.0f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(BackgroundMusic::rescaleFactor(c.maximum, c.newMaximum), c.factor) << c.newMaximum;
}

} // namespace
