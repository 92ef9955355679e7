// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/WhisperLiveChunker.h"
#include "../subtitles/QStringPrinting.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Answers each window with the next scripted text, language and segment
// times (the last one again when the script runs out) and keeps the windows
// it saw.
class ScriptedRecognizer : public LiveRecognizer {
public:
    struct Answer {
        QString text;
        std::optional<QString> lang;
        std::vector<WhisperHeard::Segment> segments = {};
    };
    std::vector<Answer> script;
    std::vector<std::vector<float>> windows;
    QStringList languages;
    std::function<void()> during;

    WhisperHeard transcribe(std::span<const float> samples, const QString& language, bool, bool) override {
        windows.emplace_back(samples.begin(), samples.end());
        languages << language;
        if (during)
            during();
        if (script.empty())
            return {};
        const Answer& a = script[std::min(windows.size(), script.size()) - 1];
        return {a.text, a.lang, a.segments};
    }
};

class WhisperLiveChunkerTest : public testing::Test {
protected:
    std::unique_ptr<WhisperLiveChunker> make(LiveChunkerOptions options = {}) {
        return std::make_unique<WhisperLiveChunker>(recognizer, options, 100.0,
                                                    [this](const LiveLineReport& r) { reports.push_back(r); });
    }
    // Feeds `seconds` of numbered samples (sample i is i), a second at a time.
    void feedSeconds(WhisperLiveChunker& chunker, int seconds) {
        for (int s = 0; s < seconds; ++s) {
            std::vector<float> second(16000);
            std::iota(second.begin(), second.end(), float(fed));
            fed += 16000;
            chunker.feed(second);
        }
    }
    std::vector<bool> finals() const {
        std::vector<bool> out;
        for (const auto& r : reports)
            out.push_back(r.isFinal);
        return out;
    }

    std::shared_ptr<ScriptedRecognizer> recognizer = std::make_shared<ScriptedRecognizer>();
    std::vector<LiveLineReport> reports;
    qint64 fed = 0;
};

} // namespace

TEST_F(WhisperLiveChunkerTest, WindowsSlideOverElevenSecondsAndEveryFourthFinishesItsLine) {
    auto chunker = make();
    std::vector<float> step(32000, 0.0f);
    chunker->feed(step);
    EXPECT_TRUE(recognizer->windows.empty()) << "nothing runs until more than two seconds are buffered";
    chunker->feed(std::vector<float>(1, 0.0f));
    ASSERT_EQ(recognizer->windows.size(), 1u);
    EXPECT_EQ(recognizer->windows[0].size(), 32001u);

    recognizer->windows.clear();
    reports.clear();
    auto fresh = make();
    feedSeconds(*fresh, 36); // three seconds a window: twelve windows
    ASSERT_EQ(recognizer->windows.size(), 12u);
    std::vector<size_t> sizes;
    for (const auto& w : recognizer->windows)
        sizes.push_back(w.size());
    EXPECT_EQ(sizes, (std::vector<size_t>{48000, 96000, 144000, 176000, 53333, 101333, 149333, 176000, 53333, 101333,
                                          149333, 176000}));
    EXPECT_EQ(finals(),
              (std::vector<bool>{false, false, false, true, false, false, false, true, false, false, false, true}));
    // After a finished line the next window begins with its last third of a second.
    const auto& fourth = recognizer->windows[3];
    const auto& fifth = recognizer->windows[4];
    EXPECT_TRUE(std::equal(fifth.begin(), fifth.begin() + 5333, fourth.end() - 5333));
    EXPECT_EQ(fifth[5333], 192000.0f);
    // Lines 0, 1, 2; nothing was heard, so each line runs from the end of the
    // previous one to the end of its last window in the recording.
    EXPECT_EQ(reports[3].index, 0);
    EXPECT_EQ(reports[4].index, 1);
    EXPECT_EQ(reports[11].index, 2);
    EXPECT_EQ(reports[0].start, 100.0);
    EXPECT_EQ(reports[0].end, 103.0);
    EXPECT_EQ(reports[3].end, 112.0);
    EXPECT_EQ(reports[4].start, 112.0);
    EXPECT_EQ(fresh->transcript().size(), 4);
    EXPECT_EQ(recognizer->languages.first(), "auto");
}

TEST_F(WhisperLiveChunkerTest, ShortLineCyclesFinishEveryWindow) {
    for (int subLen : {1, 2}) {
        SCOPED_TRACE(subLen);
        reports.clear();
        LiveChunkerOptions options;
        options.recordSubLenSize = subLen;
        auto chunker = make(options);
        feedSeconds(*chunker, 9);
        EXPECT_EQ(finals(), (std::vector<bool>{true, true, true}));
        EXPECT_EQ(reports.back().index, 2);
    }
}

TEST_F(WhisperLiveChunkerTest, TextsAreTrimmedCutOfTheirOverlapAndEmptyOnesAreSilent) {
    recognizer->script = {
        {" we went to the park ", {}}, {"", {}}, {"", {}}, {"we went to the park", {}}, {"The park, was closed\n", {}}};
    LiveChunkerOptions options;
    options.langStr = QStringLiteral("en");
    auto chunker = make(options);
    feedSeconds(*chunker, 15);
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(reports[0].text, "we went to the park");
    EXPECT_FALSE(reports[0].silent);
    EXPECT_TRUE(reports[1].silent);
    EXPECT_EQ(reports[1].text, "");
    EXPECT_EQ(reports[3].text, "we went to the park");
    EXPECT_TRUE(reports[3].isFinal);
    EXPECT_EQ(reports[4].text, "was closed");
    EXPECT_EQ(reports[4].index, 1);
    EXPECT_EQ(recognizer->languages.first(), "en");
    EXPECT_FALSE(reports[0].detectedLang.has_value());
}

TEST_F(WhisperLiveChunkerTest, ALanguageChangeBreaksTheLineOnlyWhenTheSettingAsks) {
    // Nine windows in English (lines 0 and 1 finished, line 2 begun), then
    // French in the second window of line 2.
    for (bool autoBreak : {false, true}) {
        SCOPED_TRACE(autoBreak);
        reports.clear();
        recognizer->windows.clear();
        recognizer->script.clear();
        for (int i = 0; i < 9; ++i)
            recognizer->script.push_back({QStringLiteral("line %1").arg(i), QStringLiteral("en")});
        recognizer->script.push_back({QStringLiteral("bonjour"), QStringLiteral("fr")});
        recognizer->script.push_back({QStringLiteral("encore"), QStringLiteral("fr")});
        LiveChunkerOptions options;
        options.realtime_multi_auto_break = autoBreak;
        auto chunker = make(options);
        feedSeconds(*chunker, 33);
        ASSERT_EQ(reports.size(), 11u);
        const LiveLineReport& tenth = reports[9];
        EXPECT_EQ(tenth.text, "bonjour");
        EXPECT_EQ(tenth.detectedLang, "fr");
        if (autoBreak) {
            // A line of its own, finished at once; the cycle starts again.
            EXPECT_TRUE(tenth.isFinal);
            EXPECT_EQ(tenth.index, 3);
            EXPECT_EQ(chunker->transcript().value(2), "line 8");
            EXPECT_EQ(reports[10].index, 4);
            EXPECT_FALSE(reports[10].isFinal);
        } else {
            EXPECT_FALSE(tenth.isFinal);
            EXPECT_EQ(tenth.index, 2);
            EXPECT_EQ(reports[10].index, 2);
            EXPECT_FALSE(reports[10].isFinal);
        }
    }
}

TEST_F(WhisperLiveChunkerTest, NothingIsReportedOnceStopped) {
    auto chunker = make();
    feedSeconds(*chunker, 3);
    ASSERT_EQ(reports.size(), 1u);
    // Stopped while whisper.cpp runs: that window's result goes too.
    recognizer->during = [&] { chunker->stop(); };
    feedSeconds(*chunker, 3);
    EXPECT_EQ(reports.size(), 1u);
    recognizer->during = {};
    feedSeconds(*chunker, 9);
    EXPECT_EQ(recognizer->windows.size(), 2u) << "queued windows are not recognised after the stop";
    EXPECT_EQ(reports.size(), 1u);
}

namespace {

// Phrases spoken at fixed seconds of the recording.
struct Phrase {
    QString text;
    double from = 0;
    double to = 0;
};

// Hears the phrases that meet the window, as whisper.cpp does: their times
// from the window's first sample, the end not held to the window. The
// window's place is read from its numbered samples (sample i is i).
class PhraseRecognizer : public LiveRecognizer {
public:
    explicit PhraseRecognizer(std::vector<Phrase> phrases) : m_phrases(std::move(phrases)) {}
    WhisperHeard transcribe(std::span<const float> samples, const QString&, bool, bool) override {
        WhisperHeard heard;
        const double from = double(samples.front()) / 16000.0;
        const double to = from + double(samples.size()) / 16000.0;
        for (const Phrase& p : m_phrases) {
            if (p.to <= from || p.from >= to)
                continue;
            heard.text += (heard.text.isEmpty() ? QString() : QStringLiteral(" ")) + p.text;
            heard.segments.push_back({p.text, p.from - from, p.to - from});
        }
        return heard;
    }

private:
    std::vector<Phrase> m_phrases;
};

} // namespace

// With a second fed at a time the windows end every three seconds, four to a
// line: line L is finished by the window over [12L + 1, 12L + 12], its first
// window begins a third of a second before 12L (at 0 for line 0). The
// recording starts at 100.
TEST_F(WhisperLiveChunkerTest, LinesAreTimedWhereTheirSpeechIsInTheRecording) {
    struct Expected {
        size_t report;
        int index;
        bool isFinal;
        QString text;
        double start;
        double end;
    };
    const struct {
        const char* name;
        std::vector<Phrase> phrases;
        int seconds;
        std::vector<Expected> expected;
    } cases[] = {
        {"the first line starts where its speech does, not at the recording's start",
         {{"hello there", 4.25, 5.5}},
         12,
         {{0, 0, false, "", 100.0, 103.0}, {1, 0, false, "hello there", 104.25, 105.5},
          {3, 0, true, "hello there", 104.25, 105.5}}},
        {"after a long silence the line starts with the speech, not where the quiet line ended",
         {{"first words", 1.5, 2.5}, {"after the quiet", 30.4, 31.9}},
         36,
         {{3, 0, true, "first words", 101.5, 102.5},
          {7, 1, true, "", 102.5, 124.0},
          {11, 2, true, "after the quiet", 130.4, 131.9}}},
        {"words the previous line had are cut, and so are their times",
         {{"we went to the park", 9.0, 11.8}, {"was closed", 13.2, 14.4}},
         24,
         {{3, 0, true, "we went to the park", 109.0, 111.8},
          {4, 1, false, "was closed", 113.2, 114.4},
          {7, 1, true, "was closed", 113.2, 114.4}}},
        {"a segment timed past its window ends with the window, and the next line starts after it",
         {{"cut off at the end", 10.5, 12.9}},
         15,
         {{3, 0, true, "cut off at the end", 110.5, 112.0}, {4, 1, false, "cut off at the end", 112.0, 112.9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        fed = 0;
        recognizer = nullptr;
        auto chunker = std::make_unique<WhisperLiveChunker>(std::make_shared<PhraseRecognizer>(c.phrases),
                                                            LiveChunkerOptions{}, 100.0,
                                                            [this](const LiveLineReport& r) { reports.push_back(r); });
        feedSeconds(*chunker, c.seconds);
        for (const Expected& e : c.expected) {
            SCOPED_TRACE(e.report);
            ASSERT_LT(e.report, reports.size());
            const LiveLineReport& r = reports[e.report];
            EXPECT_EQ(r.index, e.index);
            EXPECT_EQ(r.isFinal, e.isFinal);
            EXPECT_EQ(r.text, e.text);
            ASSERT_TRUE(r.start && r.end);
            EXPECT_NEAR(*r.start, e.start, 1e-6);
            EXPECT_NEAR(*r.end, e.end, 1e-6);
        }
        // No row starts before the previous line's row ended, nor ends before it starts.
        std::optional<double> previousEnd;
        for (const LiveLineReport& r : reports) {
            EXPECT_GE(*r.end, *r.start);
            if (previousEnd) {
                EXPECT_GE(*r.start, *previousEnd - 1e-9);
            }
            if (r.isFinal)
                previousEnd = r.end;
        }
    }
}

TEST_F(WhisperLiveChunkerTest, WithoutARecordingStartLinesCarryNoTimes) {
    auto chunker = std::make_unique<WhisperLiveChunker>(
        std::make_shared<PhraseRecognizer>(std::vector<Phrase>{{"hello", 1.0, 2.0}}), LiveChunkerOptions{},
        std::nullopt, [this](const LiveLineReport& r) { reports.push_back(r); });
    feedSeconds(*chunker, 3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "hello");
    EXPECT_FALSE(reports[0].start.has_value());
    EXPECT_FALSE(reports[0].end.has_value());
}
