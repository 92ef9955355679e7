// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/Hashes.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// One row per hash type. The byte count is that of the raw digest, from which the lengths of both
// text forms follow.
struct Vector {
    HashType type;
    int bytes;
    const char* hex;
    const char* base64;
};

// Published digests of "abc".
const Vector kAbc[] = {
    {HashType::md5, 16, "900150983cd24fb0d6963f7d28e17f72", "kAFQmDzST7DWlj99KOF/cg=="},
    {HashType::sha1, 20, "a9993e364706816aba3e25717850c26c9cd0d89d", "qZk+NkcGgWq6PiVxeFDCbJzQ2J0="},
    {HashType::sha224, 28, "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7",
     "Iwl9IjQF2CKGQqR3vaJVsyqtvOS9oLP342ydpw=="},
    {HashType::sha256, 32, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
     "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
    {HashType::sha384, 48,
     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7",
     "ywB1P0WjXou1oD1pmsZQBycsMqsO3tFjGotgWkP/W+2AhgcroefMI1i67KE0yCWn"},
    {HashType::sha512, 64,
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2"
     "a9ac94fa54ca49f",
     "3a81oZNherrMQXNJriBBMRLm+k6JqX6iCp7u5ktV05ohkpkqJ0/BqDa6PCOj/uu9RU1EI2Q86A4qmslPpUyknw=="},
};

} // namespace

TEST(HashesTest, EveryTypeGivesThePublishedDigestInBothOutputs) {
    for (const Vector& v : kAbc) {
        SCOPED_TRACE(v.hex);
        EXPECT_EQ(digestLength(v.type), v.bytes);
        // The hash functions return an optional, and an empty one equals no string, so a missing
        // result fails here as a wrong one does.
        EXPECT_EQ(String::hash(QStringLiteral("abc"), v.type, HashOutputType::hex), QString::fromLatin1(v.hex));
        EXPECT_EQ(String::hash(QStringLiteral("abc"), v.type, HashOutputType::base64), QString::fromLatin1(v.base64));
        EXPECT_EQ(Data::hash(QByteArrayLiteral("abc"), v.type, HashOutputType::hex), QString::fromLatin1(v.hex));
    }
}

TEST(HashesTest, OutputLengthsAreFixedPerTypeAndHexIsLowerCase) {
    const QRegularExpression lowerHex(QStringLiteral("^[0-9a-f]+$"));
    // A null string, text beyond ASCII, and one of 5000 characters, longer than the 64 or 128 byte
    // blocks these algorithms work on.
    const QString inputs[] = {QString(), QStringLiteral("file:///home/user/Movies/ÄÖÜ%20clip.mov"),
                              QString(5000, u'x')};
    for (const Vector& v : kAbc) {
        for (const QString& input : inputs) {
            // The optional is dereferenced unchecked, which requires inputs that have an exact
            // UTF-8 form, as these three do.
            const QString hex = *String::hash(input, v.type, HashOutputType::hex);
            const QString base64 = *String::hash(input, v.type, HashOutputType::base64);
            EXPECT_EQ(hex.size(), 2 * v.bytes);
            EXPECT_TRUE(lowerHex.match(hex).hasMatch()) << hex.toStdString();
            // Base64 writes four characters for every three bytes begun, and the integer division
            // rounds up: 16 bytes give 18 / 3 * 4 = 24 characters, 20 give 28 and 48 give 64.
            // Multiplying before dividing would give wrong lengths.
            EXPECT_EQ(base64.size(), (v.bytes + 2) / 3 * 4);
            if (v.type == HashType::md5) {
                // 16 bytes are five groups of three and one byte over, which takes two padding
                // signs.
                EXPECT_TRUE(base64.endsWith(QStringLiteral("==")));
            }
        }
    }
}

TEST(HashesTest, EmptyInputDigestsZeroBytes) {
    // A null string counts as empty input and yields a digest; nullopt is kept for text that
    // cannot be encoded.
    EXPECT_EQ(String::hash(QString(), HashType::md5, HashOutputType::hex),
              QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(String::hash(QString(), HashType::md5, HashOutputType::base64),
              QStringLiteral("1B2M2Y8AsgTpgAmY7PhCfg=="));
    EXPECT_EQ(Data::hash(QByteArray(), HashType::md5, HashOutputType::hex),
              QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
}

TEST(HashesTest, TextIsHashedAsItsUtf8Bytes) {
    // Ten bytes in UTF-8: three for "caf", two for the accented letter, one for the space and four
    // for the last character, which QString holds as a surrogate pair. Hashing the UTF-16 units or
    // Latin-1 would give another digest.
    const QString text = QStringLiteral("caf\u00e9 \U0001F3AC");
    EXPECT_EQ(String::hash(text, HashType::sha256, HashOutputType::hex),
              Data::hash(text.toUtf8(), HashType::sha256, HashOutputType::hex));
}

TEST(HashesTest, CanonicallyEqualTextsDifferUntilNormalised) {
    // The accented letter is one code point here (bytes C3 A9) and a plain e with a combining
    // accent below (65 CC 81). The hash does not normalise, so a caller who wants both spellings
    // to match must do it first, as the last check does.
    const QString precomposed = QStringLiteral("/Users/a/Caf\u00e9.mov");
    const QString decomposed = QStringLiteral("/Users/a/Cafe\u0301.mov");
    EXPECT_NE(String::hash(precomposed, HashType::md5, HashOutputType::hex),
              String::hash(decomposed, HashType::md5, HashOutputType::hex));
    EXPECT_EQ(String::hash(precomposed.normalized(QString::NormalizationForm_C), HashType::md5, HashOutputType::hex),
              String::hash(decomposed.normalized(QString::NormalizationForm_C), HashType::md5, HashOutputType::hex));
}

TEST(HashesTest, TextWithoutAnExactUtf8FormGivesNothing) {
    QString broken = QStringLiteral("ab");
    // A high surrogate without its low half, placed between "a" and "b". UTF-8 cannot encode it,
    // and hashing a replacement character instead would give different broken texts the same
    // digest.
    broken.insert(1, QChar(0xD800));
    EXPECT_EQ(String::hash(broken, HashType::md5, HashOutputType::hex), std::nullopt);
    QString lowAlone = QStringLiteral("x");
    // The opposite case: a low surrogate with no high one before it, at the very end of the text.
    lowAlone.append(QChar(0xDC00));
    EXPECT_EQ(String::hash(lowAlone, HashType::sha1, HashOutputType::base64), std::nullopt);
}
