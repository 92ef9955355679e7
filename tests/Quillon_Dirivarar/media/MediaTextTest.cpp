// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/MediaKit.h"
#include "media/WavFile.h"
#include "vocab/AudioTrack.h"

#include "velkkit/DomainError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Checks the readers that turn outside text and files into values: subtitle markup removal,
// timecode parsing, WAV decoding to floats, and probe output lines parsed into audio tracks. The
// WAV test builds its files byte by byte with le32 and wavBytes, writes them to a temporary
// directory and reads them back by path. Refused input is told apart by the numeric code of the
// DomainError it throws.
TEST(MediaTextTest, MarkupRemoval) {
    // The tag and the filled braces go, while the ampersand entity stays undecoded and an empty
    // pair of braces or a lone angle bracket is kept as text.
    EXPECT_EQ(MediaKit::stripSubtitleMarkup("<i>Hello</i> {\\an8}world &amp; {} <"), "Hello world &amp; {} <");
    EXPECT_EQ(MediaKit::stripSubtitleMarkup("plain\ntext"), "plain\ntext");
}

TEST(MediaTextTest, Timecodes) {
    using T = MediaKit::Timecode;
    // The part after the comma or point is a decimal fraction, so ".5" gives 500 and not 5. No
    // fraction, or a bare comma, gives 0, and a sign before a field is accepted.
    const std::pair<QString, T> good[] = {
        {"01:02:03,456", {1, 2, 3, 456}},
        {"01:02:03.5", {1, 2, 3, 500}},
        {"00:00:07", {0, 0, 7, 0}},
        {"+1:-2:3,", {1, -2, 3, 0}},
    };
    for (const auto& [text, expected] : good)
        EXPECT_EQ(MediaKit::parseTimecode(text), expected) << text.toStdString();
    for (const QString bad : {"02:03,456", "aa:02:03,456", "01:02:,", "01:02:03,x"}) {
        try {
            MediaKit::parseTimecode(bad);
            // Without this line a text that parses normally would skip the catch and the case
            // would pass.
            ADD_FAILURE() << bad.toStdString();
        } catch (const DomainError& e) {
            EXPECT_EQ(e.code(), 4012);
            EXPECT_EQ(e.domain(), "MediaKit");
        }
    }
}

QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// The declared size goes into the data header as given, so a case can claim another length than
// the samples have. The RIFF size counts what follows its own field: 4 + 24 + 8 + 6 = 42 for the
// plain case.
QByteArray wavBytes(const QByteArray& extraChunk, const QByteArray& samples, quint32 declaredDataSize) {
    QByteArray fmt("fmt ");
    fmt += le32(16);
    fmt += QByteArray::fromHex("01000100803e0000007d00000200"
                               "1000");
    QByteArray body = "WAVE" + fmt + extraChunk + "data" + le32(declaredDataSize) + samples;
    return "RIFF" + le32(quint32(body.size())) + body;
}

TEST(MediaTextTest, WaveSamplesComeFromTheDataChunk) {
    QTemporaryDir dir;
    const QByteArray samples = QByteArray::fromHex("ff7f0080"
                                                   "0000");
    QByteArray list("LIST");
    // The chunk declares 5 bytes but takes up 6, so a reader that skips just the declared size
    // lands one byte early and misses the data chunk.
    list += le32(5) + QByteArray("INFOx") + QByteArray(1, '\0'); // odd size, padded
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"plain", wavBytes({}, samples, 6)},
        {"list chunk before data", wavBytes(list, samples, 6)},
        {"streamed size", wavBytes({}, samples, 0xFFFFFFFF)},
        {"odd byte at the end", wavBytes({}, samples + QByteArray::fromHex("12"), 7)},
    };
    // All four files must give the same three samples: a size of 0xFFFFFFFF reads to the end of
    // the file, and of 7 bytes the last, half a sample, is dropped.
    for (const auto& f : files) {
        const QString path = dir.filePath(f.name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(f.bytes);
        // Closing flushes QFile's buffer, so the decoder sees the whole file.
        out.close();
        EXPECT_EQ(MediaKit::decodeWaveFile(path), (QList<float>{1.0f, -1.0f, 0.0f})) << f.name;
    }

    // Longer than one block of the reader: every sample keeps its place.
    QByteArray ramp;
    // A period of three does not divide a power of two, so a sample lost or doubled at such a
    // block edge shifts the pattern.
    for (int i = 0; i < 100000; ++i)
        ramp += QByteArray::fromHex(i % 3 == 0 ? "ff7f" : i % 3 == 1 ? "0080" : "0000");
    const QString longPath = dir.filePath("long.wav");
    QFile longFile(longPath);
    longFile.open(QIODevice::WriteOnly);
    longFile.write(wavBytes({}, ramp, quint32(ramp.size())));
    longFile.close();
    const QList<float> decoded = MediaKit::decodeWaveFile(longPath);
    ASSERT_EQ(decoded.size(), 100000);
    // 32767 and 32768 leave remainders 1 and 2, so they expect -1.0 and 0.0 on either side of that
    // edge.
    for (const qsizetype i : {qsizetype(0), qsizetype(32767), qsizetype(32768), qsizetype(65536), qsizetype(99999)})
        EXPECT_EQ(decoded[i], i % 3 == 0 ? 1.0f : i % 3 == 1 ? -1.0f : 0.0f) << i;

    const auto codeOf = [](const QString& path) {
        try {
            MediaKit::decodeWaveFile(path);
        } catch (const DomainError& e) {
            return e.code();
        }
        // Zero means nothing was thrown; the cast gives both returns the one type a lambda's
        // deduced return needs.
        return qint64(0);
    };
    EXPECT_EQ(codeOf(dir.filePath("missing.wav")), 4002);
    const QString raw = dir.filePath("raw.wav");
    QFile r(raw);
    r.open(QIODevice::WriteOnly);
    r.write(QByteArray(100, 'x'));
    r.close();
    EXPECT_EQ(codeOf(raw), 4007);
}

TEST(AudioTrackTest, ParsesProbeLines) {
    const auto track = AudioTrack::parseLine(
        "stream|index=1|codec_name=aac|channels=2|channel_layout=stereo|tag:language=ENG|tag:title=Main");
    ASSERT_TRUE(track);
    EXPECT_EQ(track->idx, 1);
    EXPECT_EQ(track->codec, "aac");
    EXPECT_EQ(track->channels, 2);
    EXPECT_EQ(track->channel_layout, "stereo");
    // Language and title are lowercased on parsing.
    EXPECT_EQ(track->lang, "eng");
    EXPECT_EQ(track->title, "main");
    EXPECT_EQ(track->displayName(), "main aac");
    EXPECT_EQ(track->displayName(true), "main aac stereo");

    // The language comes from its tag, never from a disposition field.
    const auto disposed = AudioTrack::parseLine("stream|index=2|disposition:default=1|tag:language=fre");
    ASSERT_TRUE(disposed);
    EXPECT_EQ(disposed->lang, "fre");

    EXPECT_FALSE(AudioTrack::parseLine(""));
    // An unreadable index refuses the whole line, while an unreadable channel count just becomes
    // 0. The leading "stream" field is not required.
    EXPECT_FALSE(AudioTrack::parseLine("stream|index=x|codec_name=aac"));
    EXPECT_EQ(AudioTrack::parseLine("index=0|channels=x")->channels, 0);

    AudioTrack pcm;
    pcm.lang = "und";
    pcm.codec = "pcm_s16le";
    EXPECT_EQ(pcm.displayName(), "pcm");
    AudioTrack bare;
    bare.channel_layout = "unknown";
    EXPECT_EQ(bare.displayName(), " q-_-p ");
}

TEST(AudioTrackTest, ListsAndSpecialIndexes) {
    // Index 1 comes twice, and its second line is dropped.
    const QString two = "stream|index=1|codec_name=aac\nstream|index=2|codec_name=ac3\nstream|index=1|codec_name=mp3\n";
    const struct {
        QString text;
        int selected;
        QList<int> indexes;
    } cases[] = {
        {two, 99, {-1, 2}},
        {two, -1, {-1, 2}},
        {two, 2, {1, 2}},
        {"stream|index=1|codec_name=aac", 99, {1}},
        {"stream|index=1|codec_name=aac", -1, {-1}},
        {"", 0, {99}},
    };
    // In a list of two, a selection that matches no track turns the first index into -1. A single
    // track keeps its index unless -1 itself is selected, and an empty text gives one placeholder
    // with index 99.
    for (const auto& c : cases) {
        QList<int> indexes;
        for (const auto& t : AudioTrack::parseList(c.text, c.selected))
            indexes << t.idx;
        EXPECT_EQ(indexes, c.indexes) << c.text.toStdString() << " / " << c.selected;
    }
    EXPECT_EQ(AudioTrack::parseList(two, 0)[0].codec, "aac"); // the first line with an index wins
    const auto placeholder = AudioTrack::parseList("garbage", 0);
    EXPECT_EQ(placeholder[0].channels, 0);
    EXPECT_EQ(placeholder[0].displayName(), "Default");
}

} // namespace
