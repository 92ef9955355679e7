// SPDX-License-Identifier: GPL-3.0-or-later
// The text rules of the live engines: sentence splitting and cleaning, the
// choice of lines, hypothesis similarity, CJK early lines, the result loops
// of the system recognizer and the Parakeet stream's windows.
#include "../subtitles/QStringPrinting.h"
#include "platform/settings/SettingsStore.h"
#include "recording/LiveKit.h"
#include "recording/LiveLines.h"
#include "recording/OnDeviceLive.h"
#include "recording/SystemSpeechLive.h"
#include "settings/SettingsKeys_Live.h"

#include <gtest/gtest.h>

using namespace LiveLines;

// Feeds short texts and blocks of samples to the rules that turn changing recognition results into
// lines, and compares the exact output. Cleaning and similarity are plain functions, while the
// line, buffer and stream objects keep state, so within their tests the order of calls matters and
// later expectations build on earlier ones. A hypothesis replaces the one before it until its line
// is closed, the CJK buffers commit pieces early and return the rest as a tail, and the Parakeet
// stream confirms its text once it has settled.
TEST(LiveKitTest, SentencesAreSplitAndCleaned) {
    // A cut puts the separator in place of the full stop and the space, while a question mark
    // stays before it. Dots and colons between digits are no cuts, the end of the text gets no
    // separator, and 好吗 is cut after its particle without punctuation. Blanks before punctuation
    // and a leading comma go; a single mark on its own stays.
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {"Hello. World", "Hello\nWorld"},
        {"It costs 3.5 dollars", "It costs 3.5 dollars"},
        {"at 10:30 today", "at 10:30 today"},
        {"Wait... what", "Wait\nwhat"},
        {"Really?!", "Really?!"},
        {"好吗你好", "好吗\n你好"},
        {"好吗？你好", "好吗？\n你好"},
        {"  啊 ", "啊"},
        {"。", "。"},
        {"Hi , there .", "Hi, there"},
        {", and then", "and then"},
        {"one\r\ntwo", "one\r\ntwo"},
        {"one\r\n", "one"},
        {"line one\nline two", "line one\nline two"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiveKit::splitSentences(c.in, "\n"), c.out) << c.in.toStdString();
    EXPECT_EQ(LiveKit::splitSentences("Hello. World", " | "), "Hello | World");
}

TEST(LiveLinesTest, SimilarityIsTheDampedEditDistance) {
    // Five of ten characters differ, so the plain ratio would be 1 - 5/10 = 0.5; damping
    // multiplies it by 0.625. The pair of forty characters below gets exactly 1 - 1/40 = 0.975,
    // undamped, and equal texts give 1 even when short.
    EXPECT_DOUBLE_EQ(liveTextSimilarity("abcdefghij", "abcdeVWXYZ"), 0.3125);
    EXPECT_DOUBLE_EQ(liveTextSimilarity("same", "same"), 1.0);
    EXPECT_DOUBLE_EQ(liveTextSimilarity("", "text"), 0.0);
    const QString forty(40, 'a');
    EXPECT_DOUBLE_EQ(liveTextSimilarity(forty, forty.left(39) + "b"), 1.0 - 1.0 / 40);
}

TEST(LiveLinesTest, OnlyAShorterDissimilarHypothesisClosesTheLine) {
    HypothesisLines lines;
    using W = HypothesisLines::Write;
    // One call can write twice, first the closed line as final and then the new one as partial;
    // joining the writes checks that order too.
    const auto writes = [&](const QString& h) {
        QStringList out;
        for (const W& w : lines.next(h))
            out << (w.isFinal ? "final:" : "partial:") + w.text;
        return out.join(" ");
    };
    EXPECT_EQ(writes("the quick brown"), "partial:the quick brown");
    EXPECT_EQ(writes("the quick brown"), "") << "the same hypothesis again writes nothing";
    EXPECT_EQ(writes("the quick brown fox"), "partial:the quick brown fox");
    EXPECT_EQ(writes("the quick brown"), "partial:the quick brown") << "shorter but similar";
    EXPECT_EQ(writes("something else entirely, longer"), "partial:something else entirely, longer")
        << "longer never closes, however different";
    // 15 characters against 31, with little in common, so both conditions hold: the old text is
    // written as final and the new one opens a line, split into its sentences.
    EXPECT_EQ(writes("jumps over. The"), "final:something else entirely, longer partial:jumps over\nThe");
    // An empty hypothesis does not close the open line, or a final write would appear here.
    EXPECT_EQ(writes(""), "");
}

TEST(LiveLinesTest, AClosedLineKeepsTheTimesOfItsLastHypothesis) {
    HypothesisLines lines;
    lines.next("the quick brown", AudioTimeRange::between(1.0, 2.0));
    lines.next("the quick brown fox", AudioTimeRange::between(1.0, 2.5));
    // Nothing is written, yet the range is taken over: its end, 2.75, shows up when the line is
    // closed below.
    EXPECT_TRUE(lines.next("the quick brown fox", AudioTimeRange::between(1.0, 2.75)).isEmpty())
        << "heard longer, the same text is not written again";
    const QList<HypothesisLines::Write> writes = lines.next("jumps", AudioTimeRange::between(3.0, 3.5));
    ASSERT_EQ(writes.size(), 2);
    EXPECT_TRUE(writes[0].isFinal);
    ASSERT_TRUE(writes[0].heard);
    EXPECT_EQ(writes[0].heard->start, 1.0);
    EXPECT_EQ(writes[0].heard->end(), 2.75);
    ASSERT_TRUE(writes[1].heard);
    EXPECT_EQ(writes[1].heard->start, 3.0);
    EXPECT_EQ(writes[1].heard->end(), 3.5);
}

TEST(LiveLinesTest, LinesAreNumberedAcrossBothSources) {
    Lines lines;
    // Returns the index of the source's open line and appends a line when there is none.
    EXPECT_EQ(lines[pickTranscriptLine(lines, false)].oid(), 0);
    EXPECT_EQ(pickTranscriptLine(lines, false), 0) << "the open line is used again";
    EXPECT_EQ(lines[pickTranscriptLine(lines, true)].oid(), 1);
    lines[0].isFinal = true;
    EXPECT_EQ(lines[pickTranscriptLine(lines, false)].oid(), 2) << "after the last line of either source";
    EXPECT_EQ(lines[pickTranscriptLine(lines, true)].oid(), 1);
}

TEST(LiveLinesTest, ALanguageChangeClosesTheOpenLine) {
    Lines lines;
    std::optional<QString> language;
    qsizetype at = currentTranscriptLine(lines, language, false, "en_US");
    lines[at].text = "hello";
    at = currentTranscriptLine(lines, language, true, "en_US");
    lines[at].text = "mic words";
    at = currentTranscriptLine(lines, language, false, "zh_CN");
    EXPECT_TRUE(lines[0].isFinal) << "the application line of the other language is closed";
    EXPECT_EQ(lines[at].oid(), 2);
    EXPECT_EQ(language, "zh_CN");
    // An empty open line is not closed by a change.
    at = currentTranscriptLine(lines, language, false, "en_US");
    EXPECT_EQ(lines[at].oid(), 2);
    EXPECT_FALSE(lines[at].isFinal);
}

class CjkBuffersTest : public testing::Test {
protected:
    // Shows committed pieces as "final:" and the rest, which may still change, as "tail:".
    QStringList pieces(const QString& text, bool isFinal, bool isMic = false, const QString& lang = "zh_CN") {
        QStringList out;
        for (const SegmentedTranscriptionOutput& p : buffers.segment(text, isFinal, isMic, lang))
            out << (p.isFinal ? "final:" : "tail:") + p.text;
        return out;
    }
    CjkBuffers buffers;
};

TEST_F(CjkBuffersTest, ChineseIsCutAtParticlesAndPunctuation) {
    // 吗 ends a piece and moves the offset to 3. The next hypothesis repeats the whole text, and
    // only what follows those three characters is cut, without its full stop.
    EXPECT_EQ(pieces("你好吗我很", false), QStringList({"final:你好吗", "tail:我很"}));
    EXPECT_EQ(pieces("你好吗我很好。", false), QStringList({"final:我很好"}));
    EXPECT_EQ(pieces("你好吗我很好。", true), QStringList());
    EXPECT_EQ(buffers.state("zh_CN", false)->lastSplitOffset, 0) << "a final result without a tail resets";
    EXPECT_EQ(buffers.state("zh_CN", false)->currentText, "");
    // The microphone's buffer is its own.
    EXPECT_EQ(pieces("我很好。", false, true), QStringList({"final:我很好"}));
    EXPECT_EQ(pieces("我很好。", false, false), QStringList()) << "already among the last final pieces";
}

TEST_F(CjkBuffersTest, TheHistoryKeepsTheLastTenPieces) {
    // Eleven final pieces, 0 to 10, leave 1 to 10 in the history. Then 0 counts as new again,
    // while 5 is still refused as a repeat.
    for (int i = 0; i < 11; ++i)
        pieces(QString::number(i) + "。", true);
    EXPECT_EQ(buffers.state("zh_CN", false)->committedHistory.size(), 10);
    EXPECT_EQ(pieces("0。", true), QStringList({"final:0"})) << "the oldest piece fell out";
    EXPECT_EQ(pieces("5。", true), QStringList());
}

TEST_F(CjkBuffersTest, AShrinkingHypothesisMovesTheOffsetBack) {
    // Eight characters are committed, so the offset is 8. A hypothesis of four characters moves it
    // back to 4, and the next one of six yields its last two.
    EXPECT_EQ(pieces("我们今天去公园吧然后", false), QStringList({"final:我们今天去公园吧", "tail:然后"}));
    EXPECT_EQ(pieces("我们今天", false), QStringList()) << "shorter than the offset: nothing to cut";
    EXPECT_EQ(buffers.state("zh_CN", false)->lastSplitOffset, 4);
    EXPECT_EQ(pieces("我们今天下午", false), QStringList({"tail:下午"}));
}

TEST(CjkPiecesTest, BufferingFollowsTheLanguageAndItsSetting) {
    CjkBuffers buffers;
    std::optional<QString> latest;
    // Passes the same buffers and language variable each time, so a change of language between two
    // calls is noticed.
    const auto one = [&](const QString& text, const QString& lang) {
        QStringList out;
        for (const auto& p : appleResultPieces(buffers, latest, text, false, false, lang))
            out << (p.isFinal ? "final:" : "tail:") + p.text;
        return out;
    };
    EXPECT_EQ(one("你好吗我很", "zh_CN"), QStringList({"final:你好吗", "tail:我很"}));
    EXPECT_EQ(one("Hello. World", "en_US"), QStringList({"tail:Hello. World"})) << "English is never cut";
    EXPECT_FALSE(buffers.state("zh_CN", false)) << "a language change clears every buffer";
    EXPECT_EQ(one("元気ですね。はい", "ja_JP"), QStringList({"tail:元気ですね\nはい"}))
        << "Japanese is split into sentences while its buffering is off";
    // With the setting on, the same text is committed up to the full stop instead of coming back
    // as one tail with a line break.
    SettingsStore::write(SettingsKey::apple_ja_morebreaks, true);
    EXPECT_EQ(one("元気ですね。はい", "ja_JP"), QStringList({"final:元気ですね", "tail:はい"}));
    // Put back because the stored setting outlives this test and would change the results of
    // others.
    SettingsStore::write(SettingsKey::apple_ja_morebreaks, false);
    EXPECT_FALSE(CjkBuffers::isEnabled("de_DE"));
}

TEST(SystemSpeechResultsTest, TheSecondLanguageIsCutAtItsScriptAndSwitched) {
    QStringList out;
    // The callback records a result as text|final|microphone|language with the flags as 1 or 0, so
    // a skipped result leaves the list unchanged.
    SystemSpeechResults results(
        SystemSpeechLanguages::of("en_US", "zh_CN"),
        [&](const QString& text, bool isFinal, bool isMic, const QString& lang, const AudioTimeRange&) {
            out << QString("%1|%2|%3|%4").arg(text).arg(isFinal).arg(isMic).arg(lang);
        });
    ASSERT_TRUE(results.switches());
    using L = SystemSpeechResults::Loop;
    const AudioTimeRange r1 = AudioTimeRange::between(0, 1);
    results.handle(L::second, "ok no Chinese", false, r1);
    EXPECT_TRUE(out.isEmpty()) << "a second-language result without its script is skipped";
    results.handle(L::primary, "", false, r1);
    EXPECT_TRUE(out.isEmpty()) << "an empty result is skipped";
    // The Latin words before the first Chinese character are cut off, and the rest carries the
    // second language.
    results.handle(L::second, "ni hao 你好世界朋友", true, r1);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], "你好世界朋友|1|0|zh_CN");
    results.handle(L::mic, "from the microphone", true, AudioTimeRange());
    EXPECT_EQ(out.last(), "from the microphone|1|1|en_US") << "the microphone is not switched";

    EXPECT_FALSE(SystemSpeechLanguages::of("de_DE", "zh_CN").second) << "a second language needs English first";
    EXPECT_FALSE(SystemSpeechLanguages::of("en_US", std::nullopt).second);
}

TEST(ParakeetStreamTest, WindowsAreHeardEverySecondAndConfirmedWithContext) {
    // 480 samples at 48 kHz are 10 ms, or 480 * 16000 / 48000 = 160 samples at 16 kHz; 441 at 44.1
    // kHz come to the same.
    EXPECT_EQ(parakeetOutputCapacity(480, 48000), 160u);
    EXPECT_EQ(parakeetOutputCapacity(441, 44100), 160u);

    int passes = 0;
    std::vector<size_t> sizes;
    ParakeetSlidingStream stream([&](std::span<const float> samples) {
        ++passes;
        sizes.push_back(samples.size());
        ParakeetSlidingStream::Heard heard;
        // The text changes with each second until the window holds ten, then stays, so the passes
        // at ten and eleven seconds agree.
        heard.text = samples.size() >= 16000 * 10 ? "steady words" : QString("words %1").arg(samples.size() / 16000);
        return heard;
    });
    const std::vector<float> tenth(1600, 0.1f);
    QList<LiveStreamUpdate> updates;
    // 115 blocks of 0.1 s are 11.5 s. One pass for each full second makes 11, and the last half
    // second waits.
    for (int i = 0; i < 115; ++i)
        updates += stream.append(tenth);
    EXPECT_EQ(passes, 11);
    ASSERT_GE(updates.size(), 2);
    EXPECT_EQ(updates.first().text, "words 1");
    EXPECT_FALSE(updates.first().confirmed);
    // At ten seconds the hypothesis has not settled yet; at eleven it has.
    EXPECT_EQ(updates.last().text, "steady words");
    EXPECT_TRUE(updates.last().confirmed);
    // One more second brings the total to 12.5 s and a pass at 12 s. Its window is 48000 samples:
    // two seconds kept as context and one new.
    for (int i = 0; i < 10; ++i)
        stream.append(tenth);
    EXPECT_EQ(sizes.back(), size_t(16000 * 2 + 16000)) << "the next window starts with two seconds of context";
}
