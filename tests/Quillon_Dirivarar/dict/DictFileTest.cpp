// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/DictFile.h"
#include "data/RDict.h"
#include "texts/Texts.h"
#include "velkkit/UIDKit.h"

#include <QDateTime>
#include <QSet>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <limits>
#include <variant>

namespace {

// Test literals hold raw UTF-8 bytes, so "\xE3\x80\x80" becomes the single character U+3000. The
// text ends at the first zero byte, which is why the decoding tests build their zero-holding input
// as a QByteArray with an explicit length.
QString dictFileText(const char* s) {
    return QString::fromUtf8(s);
}

// The rows of a text that must parse.
QList<DictFile::Row> dictFileRows(const QString& text) {
    // The result is a variant of either the rows or a ParseError, so callers that expect an error
    // call parse() themselves.
    auto result = DictFile::parse(text);
    if (const auto* error = std::get_if<DictFile::ParseError>(&result)) {
        // A fatal assertion can't be used in a function that returns a value, so the failure is
        // recorded and an empty list goes back. The record matters: a header-only text also gives
        // no rows, and a caller expecting none would otherwise pass on an error.
        ADD_FAILURE() << "unexpected parse error: " << error->message.toStdString();
        return {};
    }
    return std::get<QList<DictFile::Row>>(result);
}

// Only the priority text is set here, not the number. Export writes that text, and entryFromRow()
// works out the number again on import.
RDict dictFileEntry(const QString& keyword, const QString& replace, const QString& priority = QString()) {
    RDict d;
    d.keyword = keyword;
    d.replace = replace;
    d.priority_str = priority;
    return d;
}

} // namespace

TEST(DictFileTest, ExportsHeaderAndOneLinePerEntry) {
    RDict plain = dictFileEntry(dictFileText("[Sound]"), dictFileText("\U0001F3B6"));
    RDict pattern = dictFileEntry(dictFileText("(Kepler)-(\\d+)"), dictFileText("$0"), dictFileText("12"));
    pattern.is_regex = true;
    pattern.is_word = true;
    RDict all = dictFileEntry(dictFileText("a"), dictFileText("b"), dictFileText("-3"));
    // All six flags at once give the all-Y text, so a flag that export forgot would show as an N.
    all.is_fav = all.is_regex = all.is_disabled = all.is_as_translate = all.is_case_sensitive = all.is_word = true;

    EXPECT_EQ(DictFile::optionsText(plain), dictFileText("NNNNNN"));
    // Regex and whole word are the only flags set, which ties them to the second and the sixth
    // letter.
    EXPECT_EQ(DictFile::optionsText(pattern), dictFileText("NYNNNY"));
    // The comparison is byte for byte: no byte-order mark in front, UTF-8 for the symbol, an empty
    // field between two tabs where there is no priority, and no line break after the last entry.
    EXPECT_EQ(DictFile::exportText({plain, pattern, all}), QByteArray("keyword\treplace\tpriority\toptions\n"
                                                                      "[Sound]\t\xF0\x9F\x8E\xB6\t\tNNNNNN\n"
                                                                      "(Kepler)-(\\d+)\t$0\t12\tNYNNNY\n"
                                                                      "a\tb\t-3\tYYYYYY"));
    // With no entries the header is still written, again without a line break.
    EXPECT_EQ(DictFile::exportText({}), QByteArray("keyword\treplace\tpriority\toptions"));
}

// Fields that would split a row, break the quoting or lose white space are
// quoted; everything else is written as it is.
TEST(DictFileTest, QuotesOnlyFieldsThatNeedIt) {
    // The keyword is the only field that varies; line is the whole exported line, with "r" as
    // replacement and an empty priority.
    struct Case {
        const char* keyword;
        const char* line;
    };
    // Commas and semicolons need no quotes because the file is written with tabs. Inside quotes
    // each quote is doubled, so say "hi" is written as "say ""hi""". White space counts only at
    // the ends of the field, and U+3000 is white space too.
    const Case cases[] = {
        {"plain words, with commas; and semicolons", "plain words, with commas; and semicolons\tr\t\tNNNNNN"},
        {"", "\tr\t\tNNNNNN"},
        {"a\tb", "\"a\tb\"\tr\t\tNNNNNN"},
        {"a\nb", "\"a\nb\"\tr\t\tNNNNNN"},
        {"a\rb", "\"a\rb\"\tr\t\tNNNNNN"},
        {"say \"hi\"", "\"say \"\"hi\"\"\"\tr\t\tNNNNNN"},
        {" lead", "\" lead\"\tr\t\tNNNNNN"},
        {"trail ", "\"trail \"\tr\t\tNNNNNN"},
        {"\xE3\x80\x80wide", "\"\xE3\x80\x80wide\"\tr\t\tNNNNNN"},
        {"in the middle", "in the middle\tr\t\tNNNNNN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DictFile::exportLine(dictFileEntry(dictFileText(c.keyword), dictFileText("r"))), dictFileText(c.line))
            << c.keyword;
}

TEST(DictFileTest, ExportThenImportGivesTheEntriesBack) {
    // Each keyword holds something the file format could damage: delimiters, all three kinds of
    // line break, lone and paired quotes, outer spaces, an empty text, or backslashes that must
    // not be taken as escapes.
    const char* awkward[] = {
        "a\tb", "a\nb",  "a\rb",   "a\r\nb",  "say \"hi\"",       "\"", "\"\"", " lead",   "trail ", "  both  ", "   ",
        "",     "a,b;c", "(a+)+$", "\\d+\\b", "\xF0\x9F\x8E\xB6", "\t", "\n",   "x\"\ty\n"};
    QList<RDict> entries;
    int n = 0;
    for (const char* keyword : awkward) {
        // The replacement carries the awkward text twice, at its start and at its end, so both
        // edges of the second column are tried as well. Priorities start at -5, which covers
        // negative numbers.
        RDict d =
            dictFileEntry(dictFileText(keyword), dictFileText(keyword) + dictFileText(" -> ") + dictFileText(keyword),
                          QString::number(n - 5));
        // Divisibility gives the entries different flag mixes. Entry 0 has all six flags, entry 1
        // has none, and entry 6 has favourite, regex and case-sensitive.
        d.is_fav = n % 2 == 0;
        d.is_regex = n % 3 == 0;
        d.is_disabled = n % 4 == 0;
        d.is_as_translate = n % 5 == 0;
        d.is_case_sensitive = n % 6 == 0;
        d.is_word = n % 7 == 0;
        // Group and id are not columns of the file. They get values here that the import must not
        // return, so the checks below would notice if they leaked through.
        d.group = 5;
        d.id = QStringLiteral("source%1").arg(n);
        entries << d;
        ++n;
    }
    // The leading space survives only because export quotes the field; the reader skips white
    // space in front of a plain one.
    RDict spaced = dictFileEntry(dictFileText("k"), dictFileText("r"), dictFileText(" 7"));
    entries << spaced;

    // Going through the exported bytes and decode() covers the encoding as well as the quoting.
    const std::optional<QString> text = DictFile::decode(DictFile::exportText(entries));
    ASSERT_TRUE(text);
    const QList<DictFile::Row> rows = dictFileRows(*text);
    ASSERT_EQ(rows.size(), entries.size());
    // Taken before any entry is built and moved back one second, so a creation time stored with
    // less precision still passes.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RDict& want = entries.at(i);
        // The group comes from the argument, not from the row.
        const RDict got = DictFile::entryFromRow(rows.at(i), 2);
        SCOPED_TRACE(want.keyword.toStdString());
        EXPECT_EQ(got.keyword, want.keyword);
        EXPECT_EQ(got.replace, want.replace);
        EXPECT_EQ(got.priority_str, want.priority_str);
        // The number must always agree with the text it was read from.
        EXPECT_EQ(got.priority, DictFile::priorityValue(want.priority_str));
        EXPECT_EQ(DictFile::optionsText(got), DictFile::optionsText(want));
        EXPECT_EQ(got.group, 2);
        EXPECT_FALSE(got.deleted);
        // Every import makes a fresh id of ten characters.
        EXPECT_EQ(got.id.size(), 10);
        EXPECT_NE(got.id, want.id);
        EXPECT_GE(got.create_time, before);
    }
    // The last row is the " 7" entry: its text keeps the space, yet its value is 7.
    EXPECT_EQ(DictFile::entryFromRow(rows.last(), 0).priority, 7);
    // The same row imported twice gives two ids, so an id is not derived from the row's content.
    EXPECT_NE(DictFile::entryFromRow(rows.first(), 0).id, DictFile::entryFromRow(rows.first(), 0).id);
}

TEST(DictFileTest, GuessesTheDelimiterFromTheFirstLine) {
    // keywords and replaces run in parallel, one value per data row. A column the header doesn't
    // name is expected as an empty text.
    struct Case {
        const char* name;
        const char* text;
        QStringList keywords;
        QStringList replaces;
    };
    // Marks inside quotes don't count: in "key,word";replace the semicolon is chosen. With the
    // unclosed quote, the first line is only "key;word up to its break, so no mark is found and
    // comma is used, although the quoted name then goes on to the next line. A leading tab comes
    // ahead of the comma and wins, which makes the header an empty name and the single name
    // "keyword,replace"; so both expected values are empty.
    const Case cases[] = {
        {"comma", "keyword,replace\na,b\nc;d,e", {"a", "c;d"}, {"b", "e"}},
        {"semicolon", "keyword;replace\na;b\nc,d;e", {"a", "c,d"}, {"b", "e"}},
        {"tab", "keyword\treplace\na\tb\nc,d\te", {"a", "c,d"}, {"b", "e"}},
        {"first mark inside quotes", "\"key,word\";replace\na,b;c", {""}, {"c"}},
        {"an unclosed quote runs to the end of the line", "\"key;word\nmore\" , replace\na;b,c", {""}, {"c"}},
        {"none means comma", "keyword\na;b,c", {"a;b"}, {""}},
        {"white space before the first line is passed over", "  keyword;replace\na;b", {"a"}, {"b"}},
        {"leading tab still counts", "\tkeyword,replace\nx\ty", {""}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<DictFile::Row> rows = dictFileRows(dictFileText(c.text));
        // Must be fatal, since the loop below indexes the expected lists by row.
        ASSERT_EQ(rows.size(), c.keywords.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].value(QStringLiteral("keyword")), c.keywords[i]);
            EXPECT_EQ(rows[i].value(QStringLiteral("replace")), c.replaces[i]);
        }
    }
    // The quoted header name keeps its delimiter-like character.
    const QList<DictFile::Row> quoted = dictFileRows(dictFileText("\"key,word\";replace\na,b;c"));
    ASSERT_EQ(quoted.size(), 1);
    // With the semicolon as delimiter, the comma stays in the name and in the value.
    EXPECT_EQ(quoted[0].value(QStringLiteral("key,word")), dictFileText("a,b"));
}

// Columns in any order, missing or extra, short rows and a header name
// given twice.
TEST(DictFileTest, MapsRowsByColumnName) {
    // Five header fields make four names, because keyword comes twice and its later column wins.
    // The sixth field of the first row has no column and is dropped. The second row ends after
    // "k", so its later keyword column is filled with an empty value, and that replaces the "k".
    const QList<DictFile::Row> rows =
        dictFileRows(dictFileText("options,extra,keyword,replace,keyword\nNY,x,first,r,second,dropped\nYN,y,k\n"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].size(), 4);
    EXPECT_EQ(rows[0].value(QStringLiteral("keyword")), dictFileText("second"));
    EXPECT_EQ(rows[1].value(QStringLiteral("keyword")), QString());
    // A short row still holds every name, with empty values for the fields it lacks.
    EXPECT_TRUE(rows[1].contains(QStringLiteral("replace")));

    const RDict entry = DictFile::entryFromRow(rows[0], 3);
    EXPECT_EQ(entry.keyword, dictFileText("second"));
    EXPECT_EQ(entry.replace, dictFileText("r"));
    // Without a priority column the text is empty and the number is 0.
    EXPECT_TRUE(entry.priority_str.isEmpty());
    EXPECT_EQ(entry.priority, 0);
    // "NY" sets the first two letters; positions beyond the text count as N.
    EXPECT_EQ(DictFile::optionsText(entry), dictFileText("NYNNNN"));

    // Only keyword and replace: no priority, no flags, whatever the delimiter.
    for (const char* text : {"keyword,replace\nteh,the", "keyword;replace\nteh;the", "keyword\treplace\nteh\tthe"}) {
        const QList<DictFile::Row> two = dictFileRows(dictFileText(text));
        // The text is streamed with the failure because this loop has no trace naming the
        // delimiter.
        ASSERT_EQ(two.size(), 1) << text;
        const RDict d = DictFile::entryFromRow(two[0], 0);
        EXPECT_EQ(d.keyword, dictFileText("teh"));
        EXPECT_EQ(d.replace, dictFileText("the"));
        EXPECT_EQ(d.priority, 0);
        EXPECT_EQ(DictFile::optionsText(d), dictFileText("NNNNNN"));
    }
}

TEST(DictFileTest, ReadsPriorityTexts) {
    struct Case {
        const char* text;
        qint64 value;
    };
    // A text that isn't wholly a number gives 0, not an error and not the digits read so far:
    // "7.5" and "1e3" are both 0. A space in front is accepted, one behind is not. The two limits
    // of qint64 are read exactly, and one step past either gives 0, not the nearest limit.
    const Case cases[] = {
        {"+7", 7},
        {"-3", -3},
        {"7 ", 0},
        {" 7", 7},
        {"abc", 0},
        {"", 0},
        {"12", 12},
        {"+", 0},
        {"-", 0},
        {"1e3", 0},
        {"7.5", 0},
        {"--3", 0},
        {"007", 7},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", 0},
        {"-9223372036854775809", 0},
        {"\xD9\xA3", 0}, // an Arabic-Indic digit
    };
    for (const Case& c : cases)
        EXPECT_EQ(DictFile::priorityValue(dictFileText(c.text)), c.value) << c.text;

    // Through the file: the space before the digits is skipped by the reader,
    // the one after stays in the text.
    const QList<DictFile::Row> rows = dictFileRows(dictFileText("keyword\tpriority\na\t 7\nb\t7 \nc\tabc"));
    ASSERT_EQ(rows.size(), 3);
    const RDict a = DictFile::entryFromRow(rows[0], 0);
    const RDict b = DictFile::entryFromRow(rows[1], 0);
    const RDict c = DictFile::entryFromRow(rows[2], 0);
    EXPECT_EQ(a.priority, 7);
    // The text is kept as it was read even when its value is 0, so exporting the entry again loses
    // nothing.
    EXPECT_EQ(b.priority_str, dictFileText("7 "));
    EXPECT_EQ(b.priority, 0);
    EXPECT_EQ(c.priority_str, dictFileText("abc"));
    EXPECT_EQ(c.priority, 0);
}

TEST(DictFileTest, ReadsOptionLettersByPosition) {
    // options is the column as found in a file; flags is what the resulting entry exports.
    struct Case {
        const char* options;
        const char* flags;
    };
    // Only a capital Y sets a flag. "xYzY" sets the second and fourth, "Yes" only the first.
    // Letters after the sixth are ignored, and missing ones count as N.
    const Case cases[] = {
        {"yYN", "NYNNNN"},    {"NNNNNNY", "NNNNNN"}, {"YYYYYYYY", "YYYYYY"}, {"", "NNNNNN"},
        {"NNYNNY", "NNYNNY"}, {"xYzY", "NYNYNN"},    {"Yes", "YNNNNN"},
    };
    for (const Case& c : cases) {
        // The row is made by hand, so only the conversion is tested. It also shows that a row with
        // no other column is accepted.
        DictFile::Row row;
        row.insert(QStringLiteral("options"), dictFileText(c.options));
        EXPECT_EQ(DictFile::optionsText(DictFile::entryFromRow(row, 0)), dictFileText(c.flags)) << c.options;
    }
}

TEST(DictFileTest, ReportsQuoteErrorsWithTheirLine) {
    struct Case {
        const char* name;
        const char* text;
        qsizetype line;
    };
    const Case cases[] = {
        {"text after a closing quote", "keyword\treplace\na\tb\n\"c\"d\te\nf\tg", 3},
        {"a lone quote in a plain field", "keyword\treplace\na\tb\nc\"d\te\nf\tg", 3},
        {"a lone quote ending a plain field", "keyword\treplace\nab\"\tc", 2},
        {"a lone quote at the very end", "keyword\treplace\nab\"", 2},
        {"counted after a line break inside quotes", "keyword\treplace\n\"a\nb\"\tc\nd\"e\tf", 4},
        {"counted after CR LF", "keyword\treplace\r\na\tb\r\nc\"", 3},
        {"counted after a lone CR", "keyword\treplace\ra\tb\rc\"", 3},
        {"a quote left open names its first line", "keyword\treplace\na\tb\n\"open\n\nstill open", 3},
        {"in the header", "key\"word\treplace\na\tb", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = DictFile::parse(dictFileText(c.text));
        const auto* error = std::get_if<DictFile::ParseError>(&result);
        // The pointer is null when the text was parsed after all, and it is read right below.
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->line, c.line);
        // Filling the second place with nothing leaves the part that names the line, so the check
        // holds whatever the reason after it says.
        EXPECT_TRUE(error->message.startsWith(Texts::textLine12().arg(c.line).arg(QString())))
            << error->message.toStdString();
    }
    // One message is compared in full: the d right after "c" breaks the rule that only a delimiter
    // or a line end may follow a closing quote.
    const auto result = DictFile::parse(dictFileText("keyword\treplace\na\tb\n\"c\"d\te"));
    EXPECT_EQ(std::get<DictFile::ParseError>(result).message,
              Texts::textLine12().arg(3).arg(Texts::textAQuotedFieldMustBeFollowedByADelimiterOrALin()));
}

TEST(DictFileTest, ReadsQuotedAndPlainFields) {
    struct Case {
        const char* name;
        const char* text;
        // The values of the keyword column alone, one per data row; the other columns only provide
        // delimiters and neighbours.
        QStringList keywords;
    };
    // White space is skipped before a field but kept after a plain one, so "   a b " reads as "a b
    // ". A tab that is the delimiter must not be skipped that way, or in "1\t\t3" the 3 would
    // slide into the empty column. A line break ends a row and doesn't open another: "a,1\n\n" is
    // the row a and one empty row.
    const Case cases[] = {
        {"doubled quotes in a plain field", "keyword,x\na\"\"b,1", {"a\"b"}},
        {"delimiter and line breaks inside quotes", "keyword,x\n\"a,b\nc\r\nd\",1", {"a,b\nc\r\nd"}},
        {"white space before a field is skipped", "x,keyword\n1,   a b ", {"a b "}},
        {"white space before a quoted field is skipped", "x,keyword\n1,  \" a\"  ,2", {" a"}},
        {"white space after a closing quote", "keyword,x\n\"a\" \t,1", {"a"}},
        {"an empty quoted field", "keyword,x\n\"\",1", {""}},
        {"a tab-separated empty field is not skipped", "x\tkeyword\tz\n1\t\t3", {""}},
        {"CRLF line ends", "keyword,x\r\na,1\r\nb,2\r\n", {"a", "b"}},
        {"CR line ends", "keyword,x\ra,1\rb,2\r", {"a", "b"}},
        {"mixed line ends", "keyword,x\na,1\r\nb,2\rc,3", {"a", "b", "c"}},
        {"an empty line inside is a row of empty values", "keyword,x\na,1\n\nb,2\n", {"a", "", "b"}},
        {"only the last line break adds no row", "keyword,x\na,1\n\n", {"a", ""}},
        {"header only", "keyword,x", {}},
        {"header with its line break", "keyword,x\r\n", {}},
        {"catastrophic pattern unchanged", "keyword\treplace\n(a+)+$\tx", {"(a+)+$"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<DictFile::Row> rows = dictFileRows(dictFileText(c.text));
        ASSERT_EQ(rows.size(), c.keywords.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].value(QStringLiteral("keyword")), c.keywords[i]);
    }
    // A byte-order mark that reached the text is no part of the first name.
    const QList<DictFile::Row> marked = dictFileRows(QChar(0xFEFF) + dictFileText("keyword;x\na;1"));
    ASSERT_EQ(marked.size(), 1);
    // If the mark stayed, the column would have a different name and this lookup would find
    // nothing.
    EXPECT_EQ(marked[0].value(QStringLiteral("keyword")), dictFileText("a"));

    const QList<DictFile::Row> empty = dictFileRows(dictFileText("keyword,replace\na,b\n\nc,d"));
    ASSERT_EQ(empty.size(), 3);
    // The empty line has both columns, as a short row does.
    EXPECT_EQ(empty[1].size(), 2);
    EXPECT_TRUE(empty[1].value(QStringLiteral("replace")).isEmpty());

    const QList<DictFile::Row> pattern = dictFileRows(dictFileText("keyword\treplace\toptions\n(a+)+$\tx\tNYNNNN"));
    ASSERT_EQ(pattern.size(), 1);
    const RDict d = DictFile::entryFromRow(pattern[0], 0);
    EXPECT_EQ(d.keyword, dictFileText("(a+)+$"));
    EXPECT_TRUE(d.is_regex);
}

TEST(DictFileTest, DecodesBytesToText) {
    // The sample mixes a two-byte character, one that takes a surrogate pair in UTF-16, and a
    // Hangul syllable.
    const QString sample = dictFileText("keyword\treplace\ncaf\xC3\xA9\t\xF0\x9F\x8E\xB6 \xEC\x83\x9D");
    auto encoded = [&](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        // encode() returns a lazy object that refers to the encoder, so it is turned into bytes
        // before the encoder goes out of scope.
        return QByteArray(encoder.encode(sample));
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Only the first case has no mark; the others must be recognised by theirs, and the mark must
    // not appear in the text.
    const Case cases[] = {
        {"UTF-8", sample.toUtf8()},
        {"UTF-8 with BOM", encoded(QStringConverter::Utf8)},
        {"UTF-16 LE with BOM", encoded(QStringConverter::Utf16LE)},
        {"UTF-16 BE with BOM", encoded(QStringConverter::Utf16BE)},
        {"UTF-32 LE with BOM", encoded(QStringConverter::Utf32LE)},
        {"UTF-32 BE with BOM", encoded(QStringConverter::Utf32BE)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> text = DictFile::decode(c.bytes);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, sample);
    }

    // The mark goes, a second U+FEFF that is part of the text stays.
    EXPECT_EQ(DictFile::decode(QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFk")), QChar(0xFEFF) + dictFileText("k"));
    // The length is given because the constructor would otherwise stop at the zero byte that
    // belongs to k.
    EXPECT_EQ(DictFile::decode(QByteArray("\xFF\xFE\xFF\xFEk\x00", 6)), QChar(0xFEFF) + dictFileText("k"));

    // No bytes give an empty text, not a failed decode, and that text parses to no rows.
    const std::optional<QString> none = DictFile::decode(QByteArray());
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
    EXPECT_TRUE(dictFileRows(*none).isEmpty());

    // A text cut in the middle of a character is not read under its mark.
    EXPECT_FALSE(DictFile::decode(QByteArray("\xFF\xFEk\x00w", 5)));
    // Three bytes follow the UTF-32 BE mark, where a character needs four.
    EXPECT_FALSE(DictFile::decode(QByteArray("\x00\x00\xFE\xFF\x00\x00\x00", 7)));
    // C3 opens a two-byte character whose second byte is absent.
    EXPECT_FALSE(DictFile::decode(QByteArray("\xEF\xBB\xBFk\xC3")));
    // FF FE 00 00 opens UTF-32 LE text, or UTF-16 LE text starting with U+0000.
    EXPECT_EQ(DictFile::decode(QByteArray("\xFF\xFE\x00\x00k\x00", 6)), QChar(0) + dictFileText("k"));
}

TEST(DictFileTest, DecodesALatin1FileThroughTheDetector) {
    // There is no mark, and the accented bytes followed by plain letters are not valid UTF-8. The
    // a of "française" is written as \x61 because a hex escape would otherwise swallow it as a
    // further digit.
    const QByteArray latin1("keyword\treplace\tpriority\toptions\n"
                            "caf\xE9\tcaf\xE9 cr\xE8me\t\tNNNNNN\n"
                            "na\xEFve\tna\xEFvet\xE9\t\tNNNNNN\n"
                            "r\xE9sum\xE9\tle r\xE9sum\xE9 de la r\xE9union\t\tNNNNNN\n"
                            "\xE0 la fran\xE7\x61ise\tdes \xE9l\xE8ves tr\xE8s \xE2g\xE9s\t\tNNNNNN");
    const std::optional<QString> text = DictFile::decode(latin1);
    ASSERT_TRUE(text);
    // Latin-1 maps each byte to the code point of the same number, so the expected text can be
    // built straight from the bytes.
    EXPECT_EQ(*text, QString::fromLatin1(latin1));
    const QList<DictFile::Row> rows = dictFileRows(*text);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].value(QStringLiteral("keyword")), dictFileText("caf\xC3\xA9"));
}
