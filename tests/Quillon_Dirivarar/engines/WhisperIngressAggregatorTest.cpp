// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/whisper/WhisperIngressAggregator.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

using Source = WhisperSourceChooser::Source;

// Samples whose RMS over a frame is exactly level.
std::vector<float> level(float rms, size_t count) {
    // The samples alternate between -rms and +rms, so each square is the same: for 0.5 each is
    // 0.25, and the root of their mean is 0.5 again. This holds for any count above zero, so a
    // frame cut at any place has the same level.
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = (i % 2) ? rms : -rms;
    return samples;
}

// The tests below count on 24 frames a cycle and a hold of 2 from this configuration, the same
// values that are checked for lowLatency.
WhisperAggregationConfig standard() {
    return WhisperAggregationConfig::forAccuracy(RRecordAccuracy::default_);
}
WhisperAggregationConfig high() {
    return WhisperAggregationConfig::forAccuracy(RRecordAccuracy::highAccuracy);
}

// The cases of ChoiceFollowsTheTable are worked out from these numbers, so changing one here means
// going through that table again.
TEST(WhisperSourceChooser, TheTwoConfigurations) {
    const auto low = WhisperAggregationConfig::forAccuracy(RRecordAccuracy::lowLatency);
    EXPECT_EQ(low.maxFramesPerCycle, 24);
    EXPECT_FLOAT_EQ(low.enterThreshold, 0.0045f);
    EXPECT_FLOAT_EQ(low.exitThreshold, 0.008f);
    EXPECT_EQ(low.holdFrames, 2);
    EXPECT_FALSE(low.appPriority);
    EXPECT_FLOAT_EQ(low.breakHoldRatio, 1.5f);
    const auto h = high();
    EXPECT_EQ(h.frameSize, 160);
    EXPECT_EQ(h.maxFramesPerCycle, 10);
    EXPECT_FLOAT_EQ(h.enterThreshold, 0.01f);
    EXPECT_FLOAT_EQ(h.exitThreshold, 0.015f);
    EXPECT_EQ(h.holdFrames, 6);
    EXPECT_TRUE(h.appPriority);
    EXPECT_FLOAT_EQ(h.breakHoldRatio, 2.0f);
}

// One choice from a given state: the levels and amounts buffered, the active
// source and its hold before, and what the choice gives.
TEST(WhisperSourceChooser, ChoiceFollowsTheTable) {
    // When chosen is empty, the active source and the hold are not compared, and holdAfter has no
    // meaning. A source needs 160 samples, one frame, before it can be chosen, so 159 counts as
    // short.
    struct Case {
        const char* name;
        bool highAccuracy;
        float mic;
        size_t micSamples;
        float app;
        size_t appSamples;
        std::optional<Source> activeBefore;
        int holdBefore;
        std::optional<Source> chosen;
        int holdAfter;
    };
    // In the standard configuration the break ratio is 1.5: against a microphone at 0.01, an
    // application at 0.016 (1.6 times) takes over, and one at 0.014 (1.4 times) does not. A level
    // of 0.01 lies above the exit threshold 0.008 and raises the hold from 1 to its cap of 2;
    // 0.001 lies below and lowers it from 2 to 1. Among quiet sources the microphone wins at
    // 0.0041 but not at 0.003.
    const Case cases[] = {
        {"nothing buffered", false, 0, 0, 0, 0, std::nullopt, 0, std::nullopt, 0},
        {"both short", false, 0.5f, 100, 0.5f, 159, std::nullopt, 0, std::nullopt, 0},
        {"standard: the loud microphone first", false, 0.02f, 160, 0.01f, 160, std::nullopt, 0, Source::mic, 2},
        {"high accuracy: the loud application first", true, 0.02f, 160, 0.011f, 160, std::nullopt, 0, Source::app, 6},
        {"high accuracy: only the microphone loud", true, 0.02f, 160, 0.001f, 160, std::nullopt, 0, Source::mic, 6},
        {"a much louder other source breaks the hold", false, 0.01f, 160, 0.016f, 160, Source::mic, 2, Source::app, 1},
        {"not loud enough to break it", false, 0.01f, 160, 0.014f, 160, Source::mic, 1, Source::mic, 2},
        {"a speaking source grows its hold to the cap", false, 0.01f, 160, 0.0f, 160, Source::mic, 2, Source::mic, 2},
        {"a quiet active source runs its hold down", false, 0.001f, 160, 0.0f, 0, Source::mic, 2, Source::mic, 1},
        {"hold run out: the choice starts afresh", false, 0.001f, 160, 0.0f, 0, Source::mic, 0, Source::mic, 1},
        {"both quiet without priority: application", false, 0.003f, 160, 0.001f, 160, std::nullopt, 0, Source::app, 1},
        {"both quiet, microphone at 0.004", false, 0.0041f, 160, 0.001f, 160, std::nullopt, 0, Source::mic, 1},
        {"both quiet with priority: application", true, 0.009f, 160, 0.001f, 160, std::nullopt, 0, Source::app, 1},
        {"quiet fallback with priority, app short", true, 0.001f, 160, 0.001f, 10, std::nullopt, 0, Source::mic, 1},
        {"microphone active and quiet, app short", false, 0.001f, 500, 0.5f, 100, Source::mic, 1, Source::mic, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WhisperSourceChooser chooser(c.highAccuracy ? high() : standard());
        chooser.append(Source::mic, level(c.mic, c.micSamples));
        chooser.append(Source::app, level(c.app, c.appSamples));
        // Sets the state directly, so each case tests one choice without the earlier choices that
        // would lead to it.
        chooser.setActive(c.activeBefore, c.holdBefore);
        EXPECT_EQ(chooser.chooseSource(), c.chosen);
        if (c.chosen) {
            EXPECT_EQ(chooser.activeSource(), c.chosen);
            EXPECT_EQ(chooser.holdCount(), c.holdAfter);
        }
    }
}

TEST(WhisperSourceChooser, AQuietActiveSourceKeepsTwoMoreFramesThenChoosesAfresh) {
    // This first part only shows that a loud microphone frame gives the hold of 2. The second part
    // sets that same state on a fresh chooser, so no loud samples are left in the buffer.
    WhisperSourceChooser chooser(standard());
    chooser.append(Source::mic, level(0.02f, 160));
    ASSERT_EQ(chooser.chooseSource(), Source::mic);
    ASSERT_EQ(chooser.holdCount(), 2);
    // The microphone falls silent beside a silent application.
    chooser = WhisperSourceChooser(standard());
    chooser.setActive(Source::mic, 2);
    chooser.append(Source::mic, level(0.001f, 160 * 4));
    chooser.append(Source::app, level(0.0f, 160 * 4));
    // With a hold of 2, two silent microphone frames go through while the hold runs down to 1 and
    // then 0. The third choice starts afresh, and as the microphone at 0.001 is too quiet to be
    // preferred, the application gets it.
    std::vector<Source> forwarded;
    chooser.drain([&](Source source, std::span<const float> frame) {
        EXPECT_EQ(frame.size(), 160u);
        forwarded.push_back(source);
    });
    ASSERT_GE(forwarded.size(), 3u);
    EXPECT_EQ(forwarded[0], Source::mic);
    EXPECT_EQ(forwarded[1], Source::mic);
    EXPECT_EQ(forwarded[2], Source::app);
}

TEST(WhisperSourceChooser, ACycleForwardsAtMostItsFrames) {
    for (const bool highAccuracy : {false, true}) {
        SCOPED_TRACE(highAccuracy);
        const auto config = highAccuracy ? high() : standard();
        WhisperSourceChooser chooser(config);
        chooser.append(Source::mic, level(0.05f, 160 * 40));
        int frames = 0;
        chooser.drain([&](Source, std::span<const float>) { ++frames; });
        EXPECT_EQ(frames, config.maxFramesPerCycle);
        // What exceeds the cycle stays buffered for the next one. Of 40 frames the standard
        // configuration takes 24 and leaves 16, or 2560 samples; high accuracy takes 10 and leaves
        // 30, or 4800.
        EXPECT_EQ(chooser.buffered(Source::mic), size_t(160 * (40 - config.maxFramesPerCycle)));
    }
}

TEST(WhisperSourceChooser, TheSourceNotChosenKeepsAboutThreeSeconds) {
    WhisperSourceChooser chooser(standard());
    // A constant 0.1 can be told from the later samples, which alternate between -0.3 and 0.3, so
    // the first drained sample shows which part of the buffer was kept.
    std::vector<float> older(WhisperSourceChooser::kMaxBufferedSamples, 0.1f);
    chooser.append(Source::app, older);
    chooser.append(Source::app, level(0.3f, 16000));
    EXPECT_EQ(chooser.buffered(Source::app), WhisperSourceChooser::kMaxBufferedSamples);
    // The newest second is kept; the oldest went.
    chooser.setActive(Source::app, 0);
    std::vector<float> first;
    chooser.drain([&](Source, std::span<const float> frame) {
        // Copies the first frame only. A span does not own its samples, so they are not kept past
        // the call.
        if (first.empty())
            first.assign(frame.begin(), frame.end());
    });
    ASSERT_FALSE(first.empty());
    // The buffer was already full, so the 16000 new samples pushed out as many of the oldest ones.
    // The rest of the 0.1 samples still come before the new ones.
    EXPECT_FLOAT_EQ(first[0], 0.1f);
    // The microphone has nothing buffered, so all 24 frames of the cycle are taken from the
    // application.
    EXPECT_EQ(chooser.buffered(Source::app), WhisperSourceChooser::kMaxBufferedSamples - 24 * 160);
}

// Keeps a copy of each frame, sorted by the method it arrived through. The lock is there because
// frames may arrive on a thread other than the test's; the test reads the lists without it, after
// waitUntilIdle.
class RecordingSink : public WhisperIngressSink {
public:
    void processWhisperStreamBuffer(std::span<const float> frame) override {
        const std::lock_guard lock(mutex);
        whisperFrames.emplace_back(frame.begin(), frame.end());
    }
    void streamToolkitFrame(std::span<const float> frame) override {
        const std::lock_guard lock(mutex);
        toolkitFrames.emplace_back(frame.begin(), frame.end());
    }
    std::mutex mutex;
    std::vector<std::vector<float>> whisperFrames;
    std::vector<std::vector<float>> toolkitFrames;
};

TEST(WhisperIngressAggregator, ForwardsFramesByEngineAndStopsWithItsOwner) {
    struct Case {
        TranscribeEngine engine;
        size_t whisper;
        size_t toolkit;
    };
    // The 480 samples make three frames of 160. The engine decides where they go: localWhisper to
    // processWhisperStreamBuffer, parakeet to streamToolkitFrame, and deepgram to neither.
    for (const Case& c : {Case{TranscribeEngine::localWhisper, 3, 0}, Case{TranscribeEngine::parakeet, 0, 3},
                          Case{TranscribeEngine::deepgram, 0, 0}}) {
        SCOPED_TRACE(int(c.engine));
        auto sink = std::make_shared<RecordingSink>();
        WhisperIngressAggregator aggregator(sink, standard(), c.engine);
        aggregator.ingest(false, level(0.05f, 480));
        aggregator.ingest(true, level(0.001f, 100)); // too little for a frame
        // Ingested samples are handled asynchronously, so the counts are final only after this
        // wait.
        aggregator.waitUntilIdle();
        EXPECT_EQ(sink->whisperFrames.size(), c.whisper);
        EXPECT_EQ(sink->toolkitFrames.size(), c.toolkit);
        for (const auto& frame : sink->whisperFrames)
            EXPECT_EQ(frame.size(), 160u);
    }
    // Once the owner is gone, nothing is forwarded and nothing crashes.
    auto sink = std::make_shared<RecordingSink>();
    WhisperIngressAggregator aggregator(sink, standard(), TranscribeEngine::localWhisper);
    // The weak pointer shows that the aggregator does not keep its sink alive. If it held a shared
    // pointer, reset() would not destroy the sink and watch would not expire.
    std::weak_ptr<RecordingSink> watch = sink;
    sink.reset();
    aggregator.ingest(false, level(0.05f, 480));
    aggregator.waitUntilIdle();
    EXPECT_TRUE(watch.expired());
}

} // namespace
