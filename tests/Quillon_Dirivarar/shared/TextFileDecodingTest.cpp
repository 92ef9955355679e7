// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/TextFileDecoding.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TextFileDecoding::Form;
using TextFileDecoding::LineEnding;

const QString kText = QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nCafé crème brûlée\n\n"
                                     "2\n00:00:03,000 --> 00:00:04,000\nÉcole déjà vu €\n");

QByteArray withEndings(QString text, LineEnding ending) {
    if (ending == LineEnding::crlf)
        text.replace(u'\n', QStringLiteral("\r\n"));
    return text.toUtf8(); // only for the UTF-8 cases; the others convert below
}

QByteArray utf16(const QString& text, bool bigEndian) {
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    return encoder.encode(text);
}

// Windows-1252 bytes of the accented French text above, made by hand so that
// the test does not read them through the converter it checks.
QByteArray windows1252(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text)
        bytes += c == QChar(0x20AC) ? char(0x80) : char(c.unicode());
    return bytes;
}

struct Case {
    const char* name;
    QByteArray bytes;
    QString text;
    QByteArray charset;
    bool mark;
    LineEnding ending;
    bool guessed;
};

QList<Case> cases() {
    QString crlf = kText;
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    // Shift_JIS of "こんにちは世界" (hello world) in an SRT cue, written byte by byte.
    const QByteArray sjisText("\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd\x90\xa2\x8a\x45");
    QByteArray sjis = "1\r\n00:00:01,000 --> 00:00:02,000\r\n" + sjisText + "\r\n" + sjisText + "\r\n";
    const QString japanese = QStringLiteral("こんにちは世界");
    const QString sjisResult =
        QStringLiteral("1\r\n00:00:01,000 --> 00:00:02,000\r\n") + japanese + "\r\n" + japanese + "\r\n";
    return {
        {"plain UTF-8", withEndings(kText, LineEnding::lf), kText, "UTF-8", false, LineEnding::lf, false},
        {"UTF-8 with mark, CRLF", "\xEF\xBB\xBF" + withEndings(kText, LineEnding::crlf), crlf, "UTF-8", true,
         LineEnding::crlf, false},
        {"UTF-16 LE with mark, CRLF", "\xFF\xFE" + utf16(crlf, false), crlf, "UTF-16LE", true, LineEnding::crlf, false},
        {"UTF-16 BE with mark", "\xFE\xFF" + utf16(kText, true), kText, "UTF-16BE", true, LineEnding::lf, false},
        {"UTF-16 LE without mark", utf16(crlf, false), crlf, "UTF-16LE", false, LineEnding::crlf, true},
        {"UTF-16 BE without mark", utf16(kText, true), kText, "UTF-16BE", false, LineEnding::lf, true},
        {"Windows-1252, CRLF", windows1252(crlf), crlf, "WINDOWS-1252", false, LineEnding::crlf, true},
        {"Shift_JIS", sjis, sjisResult, "SHIFT_JIS", false, LineEnding::crlf, true},
    };
}

TEST(TextFileDecodingTest, ReadsEachEncodingExactlyAndSaysWhichWasGuessed) {
    for (const Case& c : cases()) {
        const auto decoded = TextFileDecoding::decode(c.bytes);
        ASSERT_TRUE(decoded) << c.name;
        EXPECT_EQ(decoded->text, c.text) << c.name;
        EXPECT_FALSE(decoded->text.contains(QChar(0xFFFD))) << c.name;
        EXPECT_EQ(decoded->form.charset.toUpper(), c.charset) << c.name;
        EXPECT_EQ(decoded->form.byteOrderMark, c.mark) << c.name;
        EXPECT_EQ(decoded->form.lineEnding, c.ending) << c.name;
        EXPECT_EQ(decoded->form.guessed, c.guessed) << c.name;
    }
}

TEST(TextFileDecodingTest, SavedTextKeepsMarkLineEndingsAndCharset) {
    const QTemporaryDir dir;
    for (const Case& c : cases()) {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(c.name) + QStringLiteral(".srt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const auto read = TextFileDecoding::read(path);
        ASSERT_TRUE(read) << c.name;
        // What a save writes: the rows' text with line feeds in the stored form.
        QString lines = read->text;
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const Form stored = Form::fromStored(read->form.storedText());
        EXPECT_EQ(stored, read->form) << c.name;
        EXPECT_EQ(TextFileDecoding::encode(lines, stored), c.bytes) << c.name;
    }
}

TEST(TextFileDecodingTest, NamesAndStoredForms) {
    Form form;
    EXPECT_TRUE(form.isPlain());
    EXPECT_EQ(form.storedText(), QString()); // records from before the form read as plain
    EXPECT_EQ(Form::fromStored(QString()), Form{});
    for (const auto& [charset, name] : {std::pair{"UTF-8", "UTF-8"}, std::pair{"UTF-16LE", "UTF-16 LE"},
                                        std::pair{"UTF-32BE", "UTF-32 BE"}, std::pair{"WINDOWS-1252", "Windows-1252"},
                                        std::pair{"SHIFT_JIS", "Shift_JIS"}, std::pair{"GB18030", "GB18030"}}) {
        form.charset = charset;
        EXPECT_EQ(form.displayName(), QString::fromLatin1(name)) << charset;
    }
    form.charset = "windows-1252";
    form.lineEnding = LineEnding::cr;
    form.guessed = true;
    EXPECT_EQ(form.storedText(), QStringLiteral("windows-1252;cr;guessed"));
    EXPECT_EQ(Form::fromStored(form.storedText()), form);
}

TEST(TextFileDecodingTest, NeverStandsInForACharacter) {
    Form latin;
    latin.charset = "windows-1252";
    // A character the code page has no place for is no question mark.
    EXPECT_EQ(TextFileDecoding::encode(QStringLiteral("Łódź"), latin), std::nullopt);
    EXPECT_EQ(TextFileDecoding::encode(QStringLiteral("déjà €"), latin), QByteArray("d\xE9j\xE0 \x80"));
    // A mark whose bytes are broken is an error, not a text with holes.
    EXPECT_EQ(TextFileDecoding::decode(QByteArray("\xEF\xBB\xBF"
                                                  "caf\xE9")),
              std::nullopt);
    EXPECT_EQ(TextFileDecoding::decode(QByteArray("\xFF\xFE"
                                                  "a",
                                                  3)),
              std::nullopt);
    // Bytes no code page reads as text (zero bytes amid others) are refused.
    EXPECT_EQ(TextFileDecoding::decode(QByteArray("\x01\x00\x02\xFF\xFE\x00\x00", 7)), std::nullopt);
    const auto empty = TextFileDecoding::decode(QByteArray());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->text.isEmpty());
    EXPECT_TRUE(empty->form.isPlain());
    QString error;
    EXPECT_FALSE(TextFileDecoding::read(QStringLiteral("/nonexistent/a.srt"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
