// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaFixtures.h"

#include "media/FFmpegSession.h"
#include "media/MAudioKit.h"
#include "media/MediaJoin.h"
#include "media/MediaKit.h"

#include "shared/MErr.h"
#include "support/TestWork.h"
#include "velkkit/DomainError.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The merges run on real tones of known length, so the joined length shows whether both inputs
// went in.
TEST(MediaJoinTest, ConcatListsAndMerges) {
    // Inside single quotes a quote cannot be escaped, so the one in Tom's closes the quoting, adds
    // an escaped quote and opens it again.
    EXPECT_EQ(MediaKit::concatListText({"/a/Tom's clip_0.mp4", "/b/x.mp4"}),
              "file '/a/Tom'\\''s clip_0.mp4'\nfile '/b/x.mp4'");
    // A line break in a path would end its entry and begin a second one, so such a path yields no
    // list at all.
    EXPECT_FALSE(MediaKit::concatListText({"/a/x.mp4\nfile '/etc/passwd"}));

    MediaFixtures media;
    const QString one = media.tone("Tom's 1.wav", 1);
    const QString two = media.tone("two.wav", 2);
    MediaKit::writeConcatList(media.path("list.txt"), {one, two});
    // Neither new nor new/folder exists beforehand; the merge has to make them.
    MediaKit::mergeFiles(media.path("list.txt"), media.path("new/folder/joined.wav"));
    EXPECT_NEAR(MediaKit::mediaDuration(media.path("new/folder/joined.wav")), 3.0, 0.05);

    // The list is written although its second file is missing; the failure comes only from the
    // merge, which must leave no output.
    MediaKit::writeConcatList(media.path("bad.txt"), {one, media.path("missing.wav")});
    EXPECT_EQ(mediaErrorCode([&] { MediaKit::mergeFiles(media.path("bad.txt"), media.path("joined2.wav")); }), 4011);
    EXPECT_FALSE(QFileInfo::exists(media.path("joined2.wav")));

    // The completion runs later on the main thread and carries the failure for the caller to show.
    std::optional<std::optional<DomainError>> outcome;
    // The outer optional stays empty until the completion has run; the inner one is empty when the
    // merge succeeded.
    const auto record = [&](const std::optional<DomainError>& failure) { outcome = failure; };
    MediaKit::mergeAudioFilesWithFFmpeg({one, two}, media.path("rec.wav"), media.path("no/such/folder"), record);
    EXPECT_FALSE(outcome);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
    ASSERT_TRUE(*outcome);
    EXPECT_EQ((*outcome)->code(), 4011);

    // Without the reset the next wait would end at once on the first call's outcome.
    outcome.reset();
    MediaKit::mergeAudioFilesWithFFmpeg({one, two}, media.path("rec.wav"), media.path(""), record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
    EXPECT_EQ(*outcome, std::nullopt);
    EXPECT_NEAR(MediaKit::mediaDuration(media.path("rec.wav")), 3.0, 0.05);
}

TEST(MediaJoinTest, AudioJoinAndPlaceholderVideos) {
    MediaFixtures media;
    TestWork work;
    const QString three = media.tone("three.wav", 3);
    // It differs from the other tone in format, rate and channel count, so the inputs cannot
    // simply be put end to end.
    const QString five = media.tone("five.mp3", 5, 22050, 2);
    bool completed = false;
    MediaKit::concatenateAudioFiles(work.runner(), media.path("joined.m4a"), {three, five}, [&] { completed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed; }, 20000));
    EXPECT_NEAR(MediaKit::mediaDuration(media.path("joined.m4a")), 8.0, 0.1);

    completed = false;
    // The second input has no audio stream; this completion carries no failure, so the absent file
    // is the only sign of it.
    MediaKit::concatenateAudioFiles(work.runner(), media.path("none.m4a"), {three, media.silentVideo()},
                                    [&] { completed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed; }, 30000));
    EXPECT_FALSE(QFileInfo::exists(media.path("none.m4a")));

    EXPECT_TRUE(MediaKit::makeBlackVideoOfDuration(media.path("black.mp4"), 2.3456));
    // The tolerance admits 1.95 to 3.05 s, so both two and three frames pass for 2.3456 s.
    EXPECT_NEAR(MediaKit::mediaDuration(media.path("black.mp4")), 2.5, 0.55); // whole frames at 1 fps
    // As long as the audio, written over the earlier file.
    EXPECT_TRUE(MediaKit::makeBlackVideo(three, media.path("black.mp4")));
    EXPECT_NEAR(MediaKit::mediaDuration(media.path("black.mp4")), 3.0, 0.1);
    EXPECT_EQ(MediaKit::getMediaAudioTracksCountByAVFoundation(media.path("black.mp4")), 1);
}

TEST(MediaJoinTest, ACancelledJoinStillCompletesAndLeavesNoFile) {
    MediaFixtures media;
    TestWork work;
    const QString output = media.path("joined.m4a");
    // Writes part of the output, then runs until it is ended.
    FFmpegSession::setProgramPaths(
        media.script("slow-ffmpeg", "echo partial > \"$(eval echo \\${$#})\"\nexec sleep 60"), "ffprobe");
    bool completed = false;
    MediaKit::concatenateAudioFiles(work.runner(), output, {media.tone("a.wav", 1), media.tone("b.wav", 1)},
                                    [&] { completed = true; });
    // Once sleep runs, the echo before it has finished, so the partial file must be there.
    ASSERT_NE(waitForChildProcess("sleep"), 0);
    EXPECT_TRUE(QFileInfo::exists(output));
    work.synchronizer().cancelAll();
    EXPECT_TRUE(QTest::qWaitFor([&] { return completed; }, 30000));
    // The paths outlive this test. The wait above is an EXPECT, so they are put back even when it
    // fails.
    FFmpegSession::setProgramPaths("ffmpeg", "ffprobe");
    EXPECT_FALSE(QFileInfo::exists(output));
}

TEST(MAudioKitTest, LoadsTheFirstChannelAtTheFileRate) {
    MediaFixtures media;
    const auto mono = MAudioKit::readFloatSamples(media.tone("one.wav", 1, 16000, 1));
    EXPECT_EQ(mono.size(), 16000);
    // Left channel a tone, right channel silence.
    const QString stereo =
        media.make("lr.wav", {"-f", "lavfi", "-i", "sine=f=440:r=8000:d=1", "-af", "pan=stereo|c0=c0"});
    const auto buffer = MAudioKit::readPCMBuffer(stereo);
    EXPECT_EQ(buffer.channels, 2);
    EXPECT_EQ(buffer.sampleRate, 8000);
    EXPECT_EQ(buffer.frameLength(), 8000);
    float left = 0, right = 0;
    for (qsizetype i = 0; i < buffer.frameLength(); ++i) {
        // The samples are interleaved: frame 3 has its left value at index 6 and its right one at
        // 7.
        left = std::max(left, std::abs(buffer.samples[size_t(2 * i)]));
        right = std::max(right, std::abs(buffer.samples[size_t(2 * i + 1)]));
    }
    // The sine source peaks at 1/8, so 0.1 lies just below a tone at full level.
    EXPECT_GT(left, 0.1f);
    EXPECT_EQ(right, 0.0f);
    // One value for each frame: 8000, not the 16000 that both channels hold together.
    EXPECT_EQ(MAudioKit::readFloatSamples(stereo).size(), 8000);

    try {
        MAudioKit::readFloatSamples(media.path("missing.wav"));
        FAIL();
    } catch (const DomainError& e) {
        EXPECT_EQ(e.domain(), "libav");
    }
}

} // namespace
