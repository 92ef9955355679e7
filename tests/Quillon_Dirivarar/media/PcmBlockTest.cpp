// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/PcmBlock.h"

#include <gtest/gtest.h>

namespace {

// Checks that PcmBlocks builds one block of interleaved float samples from interleaved or planar
// input, with rate and time passed through, and that channel() picks a single channel out again.
// Input that does not fit its format gives no block.
TEST(PcmBlockTest, InterleavedStereoKeepsEverySample) {
    const std::vector<float> data{0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f};
    const auto block = PcmBlocks::fromInterleaved(data, 2, 48000, 1'500'000);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->samples, data);
    EXPECT_EQ(block->frameCount(), 3);
    EXPECT_EQ(block->sampleRate, 48000);
    EXPECT_EQ(block->timeUs, 1'500'000);
    EXPECT_EQ(block->channel(1), (std::vector<float>{-0.1f, -0.2f, -0.3f}));
}

TEST(PcmBlockTest, PlanarStereoCopiesBothChannelsNotOnlyTheFirst) {
    const std::vector<float> left{1, 2, 3, 4};
    const std::vector<float> right{-1, -2, -3, -4};
    // The planes are woven frame by frame: frame 0 is 1, -1 and frame 1 is 2, -2.
    const auto block = PcmBlocks::fromPlanar({left, right}, 4, 16000, 0);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->channelCount, 2);
    EXPECT_EQ(block->samples, (std::vector<float>{1, -1, 2, -2, 3, -3, 4, -4}));
    EXPECT_EQ(block->channel(0), left);
    EXPECT_EQ(block->channel(1), right);
}

TEST(PcmBlockTest, AFormatThatIsNoneOrShortPlanesGiveNoBlock) {
    const std::vector<float> three{1, 2, 3};
    EXPECT_FALSE(PcmBlocks::fromInterleaved(three, 2, 16000, 0)); // half a frame
    EXPECT_FALSE(PcmBlocks::fromInterleaved(three, 0, 16000, 0));
    EXPECT_FALSE(PcmBlocks::fromInterleaved(three, 1, 0, 0));
    EXPECT_FALSE(PcmBlocks::fromPlanar({}, 3, 16000, 0));
    // The second plane holds two of the three declared frames.
    EXPECT_FALSE(PcmBlocks::fromPlanar({three, std::span<const float>(three).first(2)}, 3, 16000, 0));
    // No samples in a valid format is not an error: it gives a block of zero frames.
    const auto empty = PcmBlocks::fromInterleaved({}, 1, 16000, 0);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->frameCount(), 0);
}

} // namespace
