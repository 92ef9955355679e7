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

// Two cues with bare line feeds. Apart from the euro sign (U+20AC) each character lies below
// U+0100, and windows1252() relies on this when it cuts characters to one byte.
const QString kText = QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nCafé crème brûlée\n\n"
                                     "2\n00:00:03,000 --> 00:00:04,000\nÉcole déjà vu €\n");

// Takes the text by value, so the replacement stays out of the caller's string. The text must hold
// bare line feeds: one that already had "\r\n" would come out with "\r\r\n".
QByteArray withEndings(QString text, LineEnding ending) {
    // Only crlf changes anything; lf and cr both leave the line feeds as they are.
    if (ending == LineEnding::crlf)
        text.replace(u'\n', QStringLiteral("\r\n"));
    return text.toUtf8(); // only for the UTF-8 cases; the others convert below
}

// The encoder writes no byte order mark unless a flag asks for it, so cases() puts FF FE or FE FF
// in front itself. The digit 1 (U+0031) becomes 31 00 in little endian and 00 31 in big endian.
QByteArray utf16(const QString& text, bool bigEndian) {
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    return encoder.encode(text);
}

// Windows-1252 bytes of the accented French text above, made by hand so that
// the test does not read them through the converter it checks.
QByteArray windows1252(const QString& text) {
    QByteArray bytes;
    // The euro sign is the one character here whose code differs from its byte: U+20AC is 0x80.
    // The others keep their low byte, é (U+00E9) giving 0xE9. A character such as œ (U+0153) would
    // be cut to 0x53, an S, so adding one to kText needs a branch of its own.
    for (const QChar c : text)
        bytes += c == QChar(0x20AC) ? char(0x80) : char(c.unicode());
    return bytes;
}

// One file's bytes with everything decode() should report about them. The table serves the
// decoding test and the saving test, which also makes the name a file name, so it must stay free
// of path separators.
struct Case {
    const char* name;
    QByteArray bytes;
    QString text;
    // Held in capitals, because the test puts the decoded charset into capitals before it
    // compares.
    QByteArray charset;
    bool mark;
    LineEnding ending;
    // False where a mark or well-formed UTF-8 settles the encoding, true where it had to be
    // inferred: the rows for UTF-16 without mark, Windows-1252 and Shift_JIS.
    bool guessed;
};

QList<Case> cases() {
    // Decoding keeps the file's line endings in the text, so the CRLF rows expect this string, not
    // kText, beside the ending recorded in the form.
    QString crlf = kText;
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    // Shift_JIS of "こんにちは世界" (hello world) in an SRT cue, written byte by byte.
    const QByteArray sjisText("\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd\x90\xa2\x8a\x45");
    // The last character is the pair 8A 45, whose second byte is also an ASCII E. A reading byte
    // by byte would find a stray letter there, so the row also checks that pairs stay together.
    QByteArray sjis = "1\r\n00:00:01,000 --> 00:00:02,000\r\n" + sjisText + "\r\n" + sjisText + "\r\n";
    const QString japanese = QStringLiteral("こんにちは世界");
    const QString sjisResult =
        QStringLiteral("1\r\n00:00:01,000 --> 00:00:02,000\r\n") + japanese + "\r\n" + japanese + "\r\n";
    // The marks stand in the bytes only: the expected texts hold no U+FEFF. Each of these literals
    // is free of zero bytes, so joining it as a C string loses nothing; the zeros of UTF-16 come
    // from the QByteArray that utf16() returns.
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
        // Works on bytes in memory; the way through a file on disk is tested with the same table
        // further down.
        const auto decoded = TextFileDecoding::decode(c.bytes);
        // ASSERT ends the whole test at the first case that gives no result, since the lines below
        // dereference it. The EXPECT checks let the remaining cases run.
        ASSERT_TRUE(decoded) << c.name;
        EXPECT_EQ(decoded->text, c.text) << c.name;
        // U+FFFD is what Qt's converters put in place of bytes they can't read. No expected text
        // has it, so a failure here tells a broken conversion from a merely wrong code page.
        EXPECT_FALSE(decoded->text.contains(QChar(0xFFFD))) << c.name;
        EXPECT_EQ(decoded->form.charset.toUpper(), c.charset) << c.name;
        EXPECT_EQ(decoded->form.byteOrderMark, c.mark) << c.name;
        EXPECT_EQ(decoded->form.lineEnding, c.ending) << c.name;
        EXPECT_EQ(decoded->form.guessed, c.guessed) << c.name;
    }
}

// Legacy files whose bytes fit several code pages of their script: each is
// read in the code page whose letters are the language's, whatever a
// detector's first guess.
TEST(TextFileDecodingTest, AGuessPrefersTheCodePageThatGivesTheLanguagesLetters) {
    // The same sentence often stands here twice, in the bytes of two code pages. In the Polish
    // rows ś is B6 in ISO-8859-2 and 9C in windows-1250, where B6 would be ¶.
    struct Sample {
        const char* language;
        // Used in failure messages only and not compared with the decoded charset. The two
        // Hungarian rows, like the two Romanian ones, have identical bytes, so no reading could
        // tell their charsets apart.
        const char* charset;
        // Literals are split where a letter from a to f, in either case, follows an escape:
        // "\xB6ci" would take the c as a third hex digit, so it is written "\xB6" "ci". Built from
        // a C string, the array ends at the first zero byte, so a sample can't hold one.
        QByteArray bytes;
        const char16_t* text;
    };
    // The bytes as each code page has them (made outside the program).
    const Sample samples[] = {
        {"Polish", "ISO-8859-2",
         "Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1.\n\xA6wi\xEAty \xA3ukasz \xBCle \xB6"
         "ci\xB1gn\xB1\xB3 \xBF\xF3\xB3wia.",
         u"Zażółć gęślą jaźń.\nŚwięty Łukasz źle ściągnął żółwia."},
        {"Polish", "windows-1250",
         "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1.\n\x8Cwi\xEAty \xA3ukasz \x9Fle \x9C"
         "ci\xB9gn\xB9\xB3 \xBF\xF3\xB3wia.",
         u"Zażółć gęślą jaźń.\nŚwięty Łukasz źle ściągnął żółwia."},
        {"Polish, one line", "ISO-8859-2", "Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1", u"Zażółć gęślą jaźń"},
        {"Polish, one line", "windows-1250", "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1", u"Zażółć gęślą jaźń"},
        {"Czech", "ISO-8859-2",
         "P\xF8\xEDli\xB9 \xBElu\xBBou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
         "belsk\xE9 \xF3"
         "dy.\n\xA9\xBB"
         "astn\xFD \xAEofie.",
         u"Příliš žluťoučký kůň úpěl ďábelské ódy.\nŠťastný Žofie."},
        {"Czech", "windows-1250",
         "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
         "belsk\xE9 \xF3"
         "dy.\n\x8A\x9D"
         "astn\xFD \x8Eofie.",
         u"Příliš žluťoučký kůň úpěl ďábelské ódy.\nŠťastný Žofie."},
        {"Slovak", "ISO-8859-2",
         "\xA5\xFA"
         "bostn\xFD list \xB9\xBB"
         "astnej \xAEofie.\nK\xF4\xF2 pije vodu.",
         u"Ľúbostný list šťastnej Žofie.\nKôň pije vodu."},
        {"Slovak", "windows-1250",
         "\xBC\xFA"
         "bostn\xFD list \x9A\x9D"
         "astnej \x8Eofie.\nK\xF4\xF2 pije vodu.",
         u"Ľúbostný list šťastnej Žofie.\nKôň pije vodu."},
        {"Hungarian", "ISO-8859-2", "\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p.\n\xD5szint\xE9n sz\xF3lva.",
         u"Árvíztűrő tükörfúrógép.\nŐszintén szólva."},
        {"Hungarian", "windows-1250", "\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p.\n\xD5szint\xE9n sz\xF3lva.",
         u"Árvíztűrő tükörfúrógép.\nŐszintén szólva."},
        {"Croatian", "ISO-8859-2",
         "\xC8"
         "a\xF0"
         "ava \xB9uma, \xE6uk i \xBE"
         "aba.",
         u"Čađava šuma, ćuk i žaba."},
        {"Croatian", "windows-1250",
         "\xC8"
         "a\xF0"
         "ava \x9Auma, \xE6uk i \x9E"
         "aba.",
         u"Čađava šuma, ćuk i žaba."},
        {"Romanian", "ISO-8859-2",
         "\xAAi \xFE"
         "ara \xEE\xBAi a\xBAteapt\xE3 fiii.",
         u"Şi ţara îşi aşteaptă fiii."},
        {"Romanian", "windows-1250",
         "\xAAi \xFE"
         "ara \xEE\xBAi a\xBAteapt\xE3 fiii.",
         u"Şi ţara îşi aşteaptă fiii."},
        {"German", "windows-1252",
         "\xDC"
         "ber die Br\xFC"
         "cke gehen wir t\xE4glich, s\xFC\xDF.",
         u"Über die Brücke gehen wir täglich, süß."},
        {"German", "ISO-8859-15",
         "\xDC"
         "ber die Br\xFC"
         "cke gehen wir t\xE4glich, s\xFC\xDF.",
         u"Über die Brücke gehen wir täglich, süß."},
        {"French", "windows-1252",
         "\xC0 c\xF4t\xE9 de l'\xE9glise, un gar\xE7on mangeait.\n\xAB D\xE9j\xE0 \x3F \xBB dit-il.",
         u"À côté de l'église, un garçon mangeait.\n« Déjà ? » dit-il."},
        {"French", "ISO-8859-15",
         "\xC0 c\xF4t\xE9 de l'\xE9glise, un gar\xE7on mangeait.\n\xAB D\xE9j\xE0 \x3F \xBB dit-il.",
         u"À côté de l'église, un garçon mangeait.\n« Déjà ? » dit-il."},
        {"French with œ and €", "ISO-8859-15", "Le c\xBDur co\xFBte 5 \xA4 \xE0 l'\xBDil.",
         u"Le cœur coûte 5 € à l'œil."},
        {"Spanish", "windows-1252",
         "\xBFQu\xE9 a\xF1o es\x3F \xA1Ma\xF1"
         "ana!",
         u"¿Qué año es? ¡Mañana!"},
        {"Portuguese", "windows-1252", "N\xE3o h\xE1 cora\xE7\xE3o que n\xE3o ame a can\xE7\xE3o.",
         u"Não há coração que não ame a canção."},
        {"Swedish", "windows-1252", "R\xE4ksm\xF6rg\xE5s \xE5t \xF6ster.", u"Räksmörgås åt öster."},
        {"Danish", "windows-1252",
         "Bl\xE5"
         "b\xE6rgr\xF8"
         "d og \xF8rred.",
         u"Blåbærgrød og ørred."},
        {"Icelandic", "windows-1252", "\xDE\xFA ert ekki a\xF0 fara \xFAt \xED dag.", u"Þú ert ekki að fara út í dag."},
        {"Turkish", "windows-1254",
         "\xDEu \xE7\xFDlg\xFDn t\xFCrk\xE7"
         "e \xF0\xFC\xFE\xFD\xF6\xE7 yaz\xFD.",
         u"Şu çılgın türkçe ğüşıöç yazı."},
        {"Turkish", "ISO-8859-9",
         "\xDEu \xE7\xFDlg\xFDn t\xFCrk\xE7"
         "e \xF0\xFC\xFE\xFD\xF6\xE7 yaz\xFD.",
         u"Şu çılgın türkçe ğüşıöç yazı."},
        {"Lithuanian", "windows-1257",
         "\xC1\xFE\xFBlus \xF0"
         "e\xF0\xEBlis \xE0\xFEuol\xF8 girait\xEBje.",
         u"Įžūlus šešėlis ąžuolų giraitėje."},
        {"Lithuanian", "ISO-8859-13",
         "\xC1\xFE\xFBlus \xF0"
         "e\xF0\xEBlis \xE0\xFEuol\xF8 girait\xEBje.",
         u"Įžūlus šešėlis ąžuolų giraitėje."},
        {"Latvian", "windows-1257",
         "Gl\xE2\xFE\xF0\xED\xFB\xF2"
         "a r\xFB\xED\xEE\xF0i dz\xE7rum\xE2 \xE8iepj.",
         u"Glāžšķūņa rūķīši dzērumā čiepj."},
        {"Latvian", "ISO-8859-13",
         "Gl\xE2\xFE\xF0\xED\xFB\xF2"
         "a r\xFB\xED\xEE\xF0i dz\xE7rum\xE2 \xE8iepj.",
         u"Glāžšķūņa rūķīši dzērumā čiepj."},
        {"Estonian", "windows-1257",
         "P\xF5"
         "dur Zagrebi t\xF0"
         "ellom\xE4ngija-f\xF6ljetonist.",
         u"Põdur Zagrebi tšellomängija-följetonist."},
        {"Estonian", "ISO-8859-13",
         "P\xF5"
         "dur Zagrebi t\xF0"
         "ellom\xE4ngija-f\xF6ljetonist.",
         u"Põdur Zagrebi tšellomängija-följetonist."},
        {"Russian", "windows-1251",
         "\xD1\xFA\xE5\xF8\xFC \xE6\xE5 \xE5\xF9\xB8 \xFD\xF2\xE8\xF5 \xEC\xFF\xE3\xEA\xE8\xF5 "
         "\xF4\xF0\xE0\xED\xF6\xF3\xE7\xF1\xEA\xE8\xF5 \xE1\xF3\xEB\xEE\xEA, \xE4\xE0 \xE2\xFB\xEF\xE5\xE9 "
         "\xF7\xE0\xFE.",
         u"Съешь же ещё этих мягких французских булок, да выпей чаю."},
        {"Russian", "KOI8-R",
         "\xF3\xDF\xC5\xDB\xD8 \xD6\xC5 \xC5\xDD\xA3 \xDC\xD4\xC9\xC8 \xCD\xD1\xC7\xCB\xC9\xC8 "
         "\xC6\xD2\xC1\xCE\xC3\xD5\xDA\xD3\xCB\xC9\xC8 \xC2\xD5\xCC\xCF\xCB, \xC4\xC1 \xD7\xD9\xD0\xC5\xCA "
         "\xDE\xC1\xC0.",
         u"Съешь же ещё этих мягких французских булок, да выпей чаю."},
        {"Russian", "ISO-8859-5",
         "\xC1\xEA\xD5\xE8\xEC \xD6\xD5 \xD5\xE9\xF1 \xED\xE2\xD8\xE5 \xDC\xEF\xD3\xDA\xD8\xE5 "
         "\xE4\xE0\xD0\xDD\xE6\xE3\xD7\xE1\xDA\xD8\xE5 \xD1\xE3\xDB\xDE\xDA, \xD4\xD0 \xD2\xEB\xDF\xD5\xD9 "
         "\xE7\xD0\xEE.",
         u"Съешь же ещё этих мягких французских булок, да выпей чаю."},
        {"Russian", "IBM866",
         "\x91\xEA\xA5\xE8\xEC \xA6\xA5 \xA5\xE9\xF1 \xED\xE2\xA8\xE5 \xAC\xEF\xA3\xAA\xA8\xE5 "
         "\xE4\xE0\xA0\xAD\xE6\xE3\xA7\xE1\xAA\xA8\xE5 \xA1\xE3\xAB\xAE\xAA, \xA4\xA0 \xA2\xEB\xAF\xA5\xA9 "
         "\xE7\xA0\xEE.",
         u"Съешь же ещё этих мягких французских булок, да выпей чаю."},
        {"Ukrainian", "windows-1251",
         "\xD7\xF3\xBA\xF8 \xBF\xF5, \xE4\xEE\xF6\xFE, \xE3\xE0\x3F \xCA\xF3\xEC\xE5\xE4\xED\xE0 \xE6 \xF2\xE8, "
         "\xEF\xF0\xEE\xF9\xE0\xE9\xF1\xFF \xE1\xE5\xE7 \xB4\xEE\xEB\xFC\xF4\xB3\xE2!",
         u"Чуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів!"},
        {"Ukrainian", "KOI8-U",
         "\xFE\xD5\xA4\xDB \xA7\xC8, \xC4\xCF\xC3\xC0, \xC7\xC1\x3F \xEB\xD5\xCD\xC5\xC4\xCE\xC1 \xD6 \xD4\xC9, "
         "\xD0\xD2\xCF\xDD\xC1\xCA\xD3\xD1 \xC2\xC5\xDA \xAD\xCF\xCC\xD8\xC6\xA6\xD7!",
         u"Чуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів!"},
        {"Bulgarian", "windows-1251",
         "\xC6\xFA\xEB\xF2\xE0\xF2\xE0 \xE4\xFE\xEB\xFF \xE1\xE5\xF8\xE5 \xF9\xE0\xF1\xF2\xEB\xE8\xE2\xE0, \xF7\xE5 "
         "\xEF\xF3\xF5\xFA\xF2, \xEA\xEE\xE9\xF2\xEE \xF6\xFA\xF4\xED\xE0, \xE7\xE0\xEC\xF0\xFA\xE7\xED\xE0 "
         "\xEA\xE0\xF2\xEE \xE3\xFC\xEE\xED.",
         u"Жълтата дюля беше щастлива, че пухът, който цъфна, замръзна като гьон."},
        {"Belarusian", "windows-1251",
         "\xD3 \xB2\xA2\xB3 \xF5\xF3\xE4\xFB \xE6\xE2\xE0\xE2\xFB \xF7\xEE\xF0\xF2 \xF3 \xE7\xFF\xEB\xB8\xED\xE0\xE9 "
         "\xEA\xE0\xEC\xB3\xE7\xFD\xEB\xFC\xF6\xFB.",
         u"У Іўі худы жвавы чорт у зялёнай камізэльцы."},
        {"Serbian", "windows-1251",
         "\x8A\xF3\xE1\xE0\xE7\xED\xE8 \xF4\xE5\x9C\xE5\xF0\x9F\xE8\xBC\xE0 \xF7\xE0\x90\xE0\xE2\xEE\xE3 "
         "\xEB\xE8\xF6\xE0 \xF5\xEE\x9E\xE5 \xE4\xE0 \xEC\xE8 \xEF\xEE\xEA\xE0\xE6\xE5 \xF8\xF2\xEE\xF1.",
         u"Љубазни фењерџија чађавог лица хоће да ми покаже штос."},
        {"Greek", "windows-1253",
         "\xCE\xE5\xF3\xEA\xE5\xF0\xDC\xE6\xF9 \xF4\xE7\xED \xF8\xF5\xF7\xEF\xF6\xE8\xFC\xF1\xE1 "
         "\xE2\xE4\xE5\xEB\xF5\xE3\xEC\xDF\xE1.\n\xA2\xEB\xEB\xE7 \xEC\xDD\xF1\xE1.",
         u"Ξεσκεπάζω την ψυχοφθόρα βδελυγμία.\nΆλλη μέρα."},
        {"Greek", "ISO-8859-7",
         "\xCE\xE5\xF3\xEA\xE5\xF0\xDC\xE6\xF9 \xF4\xE7\xED \xF8\xF5\xF7\xEF\xF6\xE8\xFC\xF1\xE1 "
         "\xE2\xE4\xE5\xEB\xF5\xE3\xEC\xDF\xE1.\n\xB6\xEB\xEB\xE7 \xEC\xDD\xF1\xE1.",
         u"Ξεσκεπάζω την ψυχοφθόρα βδελυγμία.\nΆλλη μέρα."},
    };
    for (const Sample& sample : samples) {
        const QString text = QString::fromUtf16(sample.text);
        // The number and time line are plain ASCII, with the same bytes in each charset of the
        // table. They add no hint about the code page, and fromLatin1 can turn them into the
        // expected text below.
        const QByteArray cue = "1\n00:00:01,000 --> 00:00:02,000\n";
        const QByteArray bytes = cue + sample.bytes + '\n';
        const auto decoded = TextFileDecoding::decode(bytes);
        ASSERT_TRUE(decoded) << sample.language << " " << sample.charset;
        // Compared as UTF-8 std::string, which gtest prints as readable text when the letters
        // differ. The charset that was picked goes into the message, as the text alone doesn't
        // show it.
        EXPECT_EQ(decoded->text.toStdString(), (QString::fromLatin1(cue) + text + u'\n').toStdString())
            << sample.language << " in " << sample.charset << ", read as " << decoded->form.charset.toStdString();
        // No sample has a mark, so the charset has to be inferred and the form must say so.
        EXPECT_TRUE(decoded->form.guessed) << sample.language;
        // Where the code pages agree on every byte of the text either is right:
        // the save writes the file's own bytes again.
        EXPECT_EQ(TextFileDecoding::encode(decoded->text, decoded->form), bytes)
            << sample.language << " in " << sample.charset;
    }
}

// Follows each case through a whole round: bytes to a file, read() to text and form, form to its
// stored string and back, then encode() to the bytes the file began with.
TEST(TextFileDecodingTest, SavedTextKeepsMarkLineEndingsAndCharset) {
    // The directory and its files are removed when this object is destroyed, also when an ASSERT
    // leaves the test early.
    const QTemporaryDir dir;
    for (const Case& c : cases()) {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(c.name) + QStringLiteral(".srt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing flushes QFile's buffer. Without it read() could open the file before its bytes
        // are there.
        file.close();
        const auto read = TextFileDecoding::read(path);
        ASSERT_TRUE(read) << c.name;
        // What a save writes: the rows' text with line feeds in the stored form.
        QString lines = read->text;
        // Takes the CRLF out of the text, so that encode() can get it back only from the form.
        // "1\r\n" becomes "1\n" here and must be written as 31 0D 0A again. No case uses a lone
        // carriage return, and this line would leave one in place.
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The form passes through its string, as a record would hold it. A property that
        // storedText() left out would show up in both checks below.
        const Form stored = Form::fromStored(read->form.storedText());
        EXPECT_EQ(stored, read->form) << c.name;
        // The mark too comes from the stored form: the text has none, yet the bytes must begin
        // with FF FE or EF BB BF again where the file did.
        EXPECT_EQ(TextFileDecoding::encode(lines, stored), c.bytes) << c.name;
    }
}

// Pins the exact stored strings. Records hold them, so a change of spelling or order here would
// affect how forms already saved are read.
TEST(TextFileDecodingTest, NamesAndStoredForms) {
    Form form;
    EXPECT_TRUE(form.isPlain());
    EXPECT_EQ(form.storedText(), QString()); // records from before the form read as plain
    // The way back: an empty string gives a default form, the same one that writes an empty
    // string.
    EXPECT_EQ(Form::fromStored(QString()), Form{});
    // Charset on the left, the name shown to a person on the right. The UTF names get a space
    // before the byte order, while GB18030 stays as it is.
    for (const auto& [charset, name] : {std::pair{"UTF-8", "UTF-8"}, std::pair{"UTF-16LE", "UTF-16 LE"},
                                        std::pair{"UTF-32BE", "UTF-32 BE"}, std::pair{"WINDOWS-1252", "Windows-1252"},
                                        std::pair{"SHIFT_JIS", "Shift_JIS"}, std::pair{"GB18030", "GB18030"}}) {
        form.charset = charset;
        EXPECT_EQ(form.displayName(), QString::fromLatin1(name)) << charset;
    }
    // The same form goes on from the loop, now with a lower-case name. The stored string keeps
    // that spelling, as the check below shows.
    form.charset = "windows-1252";
    form.lineEnding = LineEnding::cr;
    form.guessed = true;
    // The parts are joined by semicolons in a fixed order: charset, line ending, guessed. No part
    // for the final line breaks appears, since that field still has its default.
    EXPECT_EQ(form.storedText(), QStringLiteral("windows-1252;cr;guessed"));
    EXPECT_EQ(Form::fromStored(form.storedText()), form);
    // The count of line breaks at the end of the file is written as "end" and the number, after
    // the other parts.
    form.finalLineBreaks = 2;
    EXPECT_EQ(form.storedText(), QStringLiteral("windows-1252;cr;guessed;end2"));
    EXPECT_EQ(Form::fromStored(form.storedText()), form);
    // A plain file that ends in a line break keeps that ending.
    EXPECT_EQ(TextFileDecoding::decode("a\n\n")->form.storedText(), QStringLiteral("UTF-8;end2"));
    // No line break at the end is written out as end0, because leaving the part away means that
    // the count was not recorded. Line feed endings add no part, while the charset is written even
    // for UTF-8 once the string is not empty.
    EXPECT_EQ(TextFileDecoding::decode("a")->form.storedText(), QStringLiteral("UTF-8;end0"));
}

// The save writes the file's ending again, whatever the writer's text ends in.
TEST(TextFileDecodingTest, TheSaveEndsAsTheFileEnded) {
    // The three files end in no, one and two line breaks, the last of them with CRLF.
    for (const char* file : {"1\n00:00:01,000 --> 00:00:02,000\nHi", "1\n00:00:01,000 --> 00:00:02,000\nHi\n",
                             "1\r\n00:00:01,000 --> 00:00:02,000\r\nHi\r\n\r\n"}) {
        const auto read = TextFileDecoding::decode(file);
        ASSERT_TRUE(read);
        const Form stored = Form::fromStored(read->form.storedText());
        // One text without a final line break and one with two, so encode() has to add as well as
        // cut. For the third file "Hi" must gain "\r\n\r\n"; for the first, "Hi\n\n" must lose
        // both.
        for (const char* written : {"1\n00:00:01,000 --> 00:00:02,000\nHi", "1\n00:00:01,000 --> 00:00:02,000\nHi\n\n"})
            EXPECT_EQ(TextFileDecoding::encode(QString::fromLatin1(written), stored), QByteArray(file)) << file;
    }
}

// A person's choice of charset reads the bytes in it, passing over its mark;
// bytes it has no character for, or reads as control characters, refuse it.
TEST(TextFileDecodingTest, AChosenCharsetReadsTheFileOrRefusesIt) {
    // ISO-8859-2 bytes, used in three rows with three outcomes. As ISO-8859-2 they give the right
    // words; as windows-1250 B6, B1 and BC turn into ¶, ± and Ľ, yet the choice is obeyed; as
    // UTF-8 they are refused, since BF can't follow a plain "a".
    const QByteArray polish = "Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1\n";
    const struct {
        const char* charset;
        // The UTF-16 row gives its length, 6, because a C string would end at the first zero byte,
        // after the h.
        QByteArray bytes;
        // Empty where the charset must be refused. 0x85 is refused as ISO-8859-1 because it is a
        // control character there.
        std::optional<QString> text;
        bool mark;
    } cases[] = {
        {"ISO-8859-2", polish, QStringLiteral("Zażółć gęślą jaźń\n"), false},
        {"windows-1250", polish, QStringLiteral("Zażółć gę¶l± jaĽń\n"), false},
        {"UTF-8", polish, std::nullopt, false},
        {"UTF-8",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9",
         QStringLiteral("café"), true},
        {"ISO-8859-1", "\x85ok", std::nullopt, false},
        {"UTF-16LE", QByteArray("\xFF\xFEh\0i\0", 6), QStringLiteral("hi"), true},
    };
    for (const auto& c : cases) {
        const auto read = TextFileDecoding::decodeAs(c.bytes, c.charset);
        // Compares only whether there is a text. Once this holds, a result in hand also means an
        // expected text, so both can be dereferenced after the check below.
        ASSERT_EQ(read.has_value(), c.text.has_value()) << c.charset;
        if (!read)
            continue;
        EXPECT_EQ(read->text.toStdString(), c.text->toStdString()) << c.charset;
        // The name comes back spelled as it was asked for, "windows-1250" in small letters, so
        // nothing is put into capitals here.
        EXPECT_EQ(read->form.charset, QByteArray(c.charset));
        EXPECT_EQ(read->form.byteOrderMark, c.mark) << c.charset;
        // A charset someone chose is no guess, even where the bytes have no mark to confirm it.
        EXPECT_FALSE(read->form.guessed);
    }
    // Each charset on offer must at least read plain ASCII. UTF-16 is let off: the sample has 11
    // bytes, which is no whole number of two-byte units.
    for (const QByteArray& charset : TextFileDecoding::offeredCharsets())
        EXPECT_TRUE(TextFileDecoding::decodeAs("plain text\n", charset) || charset.startsWith("UTF-16"))
            << charset.constData();
}

// Covers both directions: encode() gives no bytes when a character has no place in the charset,
// and decode() gives no text when the bytes don't fit.
TEST(TextFileDecodingTest, NeverStandsInForACharacter) {
    Form latin;
    latin.charset = "windows-1252";
    // A character the code page has no place for is no question mark.
    EXPECT_EQ(TextFileDecoding::encode(QStringLiteral("Łódź"), latin), std::nullopt);
    // é and à have their Latin-1 bytes E9 and E0, the euro sign 80. The form's count of final line
    // breaks is still the default, and no ending is added.
    EXPECT_EQ(TextFileDecoding::encode(QStringLiteral("déjà €"), latin), QByteArray("d\xE9j\xE0 \x80"));
    // A mark whose bytes are broken is an error, not a text with holes.
    EXPECT_EQ(TextFileDecoding::decode(QByteArray("\xEF\xBB\xBF"
                                                  "caf\xE9")),
              std::nullopt);
    // After the mark FF FE one byte is left, half a UTF-16 unit. The mark has settled the
    // encoding, so there is no falling back to a code page that could read the "a".
    EXPECT_EQ(TextFileDecoding::decode(QByteArray("\xFF\xFE"
                                                  "a",
                                                  3)),
              std::nullopt);
    // Bytes no code page reads as text (zero bytes amid others) are refused.
    EXPECT_EQ(TextFileDecoding::decode(QByteArray("\x01\x00\x02\xFF\xFE\x00\x00", 7)), std::nullopt);
    // An empty file is no failure: it decodes to an empty text with a plain form, unlike the
    // refusals above.
    const auto empty = TextFileDecoding::decode(QByteArray());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->text.isEmpty());
    EXPECT_TRUE(empty->form.isPlain());
    QString error;
    // A file that can't be opened gives no result and fills in the message. Only its presence is
    // checked, so its wording may change.
    EXPECT_FALSE(TextFileDecoding::read(QStringLiteral("/nonexistent/a.srt"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
