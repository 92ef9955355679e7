// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/WavAssembly.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace WavAssembly;

namespace {

// Builds small WAV byte arrays, passes them to the functions that measure, lengthen and join them,
// and reads the results back at fixed header offsets as little-endian numbers. The expected values
// show that speechWav writes a 44-byte header for 24000 Hz, mono, 16 bit, so 48000 data bytes are
// one second. Offset 40 holds the data size and the samples begin at byte 44.
quint32 u32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(b.constData()) + at);
}
quint16 u16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(b.constData()) + at);
}
QByteArray wavOfBytes(qsizetype dataBytes, char fill = '\0') {
    return speechWav(QByteArray(dataBytes, fill));
}

} // namespace

TEST(WavAssembly, HeaderHoldsSizesAndRates) {
    const QByteArray header = makeWAVHeader(QByteArray(72000, '\0'), 24000, 1, 16);
    ASSERT_EQ(header.size(), 44);
    EXPECT_EQ(header.left(4), "RIFF");
    // The RIFF size leaves out its own first eight bytes: 44 + 72000 - 8 = 72036.
    EXPECT_EQ(u32(header, 4), 72036u);
    EXPECT_EQ(header.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(header, 16), 16u);
    EXPECT_EQ(u16(header, 20), 1u);
    EXPECT_EQ(u16(header, 22), 1u);
    EXPECT_EQ(u32(header, 24), 24000u);
    // 24000 samples of one channel and two bytes each are 48000 bytes a second; the 2 at offset 32
    // is one such frame.
    EXPECT_EQ(u32(header, 28), 48000u);
    EXPECT_EQ(u16(header, 32), 2u);
    EXPECT_EQ(u16(header, 34), 16u);
    EXPECT_EQ(header.mid(36, 4), "data");
    EXPECT_EQ(u32(header, 40), 72000u);
}

TEST(WavAssembly, DurationIsCutToWholeMilliseconds) {
    struct Case {
        qsizetype dataBytes;
        std::optional<qint64> ms;
    };
    // 48 bytes are one millisecond, so 47999 bytes are 999.98 ms and give 999. No data gives
    // nullopt, not 0.
    for (const Case& c : {Case{48000, 1000}, Case{47999, 999}, Case{48, 1}, Case{1, 0}, Case{0, std::nullopt}})
        EXPECT_EQ(getAudioDurationFromWAV(wavOfBytes(c.dataBytes)), c.ms) << c.dataBytes;
    // A header whose format gives no bytes a second has no length.
    EXPECT_EQ(getAudioDurationFromWAV(makeWAVHeader(QByteArray(10, '\0'), 0, 1, 16) + QByteArray(10, '\0')),
              std::nullopt);
}

TEST(WavAssembly, SilenceAppendsWholeSamples) {
    const QByteArray wav = wavOfBytes(10, '\x7');
    const auto longer = appendSilence(wav, 1);
    ASSERT_TRUE(longer);
    // One millisecond is 24 samples of two bytes, so 48 bytes are added and the data size goes
    // from 10 to 58.
    EXPECT_EQ(longer->size(), wav.size() + 48);
    EXPECT_EQ(u32(*longer, 40), 58u);
    EXPECT_EQ(longer->mid(44, 10), QByteArray(10, '\x7'));
    EXPECT_EQ(longer->mid(54), QByteArray(48, '\0'));
    EXPECT_EQ(appendSilence(wav, 0), wav);
    EXPECT_EQ(appendSilence(wav, -5), wav);
    EXPECT_EQ(appendSilence(makeWAVHeader({}, 24000, 1, 16), 10), std::nullopt);
}

TEST(WavAssembly, MergeSkipsShortPiecesAndKeepsTheFirstFormat) {
    const QByteArray a = wavOfBytes(4, 'a');
    const QByteArray b = wavOfBytes(6, 'b');
    const auto merged = mergeAudioData({a, QByteArray(30, 'x'), b});
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->mid(44), QByteArray("aaaabbbbbb"));
    EXPECT_EQ(u32(*merged, 40), 10u);
    EXPECT_EQ(mergeAudioData({}), std::nullopt);
    // A first piece with a header but no samples fails the whole merge, though a later piece has
    // samples.
    EXPECT_EQ(mergeAudioData({makeWAVHeader({}, 24000, 1, 16), a}), std::nullopt);
    // Another format's samples are joined as they are, under the first's format.
    const QByteArray stereo = makeWAVHeader(QByteArray(4, 's'), 44100, 2, 16) + QByteArray(4, 's');
    const auto mixed = mergeAudioData({a, stereo});
    ASSERT_TRUE(mixed);
    EXPECT_EQ(u32(*mixed, 24), 24000u);
    EXPECT_EQ(mixed->mid(44), QByteArray("aaaassss"));
}
