// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/FCPXMLKit.h"
#include "subtitles/SubtitlesCoder.h"

#include <QFile>
#include <QTemporaryDir>

#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

using FCPXMLKit::FCPXMLVersion;

// Checks the way from an FCPXML or xmeml document to SRT text, and two steps of it on their own:
// version detection and time parsing. Most tests build a small document inline, pass it to
// convertToSrt and compare the whole SRT text, so numbering, times and blank lines are checked
// together. The version matters because it decides which elements become an entry. The tests share
// no state and can run in any order.
QString fixture(const char* name) {
    QFile file(QStringLiteral(QUILLON_SUBTITLE_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

TEST(FCPXMLImport, DetectsVersions) {
    struct Case {
        const char* content;
        FCPXMLVersion version;
    };
    // A version attribute is read with either kind of quote and with spaces around the equals
    // sign, and a number not known gives unknown. For xmeml the attribute is ignored: version 5 is
    // still v1_0. Without an attribute the elements decide: text-style-def gives v1_6, text-style
    // alone v1_5, a plain title with text v1_1, and none of these v1_9.
    const Case cases[] = {
        {"<fcpxml version=\"1.11\">", FCPXMLVersion::v1_11},    {"<fcpxml version='1.14'>", FCPXMLVersion::unknown},
        {"<fcpxml version = \"1.5\">", FCPXMLVersion::v1_5},    {"<xmeml version=\"5\">", FCPXMLVersion::v1_0},
        {"<a><text-style-def/></a>", FCPXMLVersion::v1_6},      {"<a><text-style/></a>", FCPXMLVersion::v1_5},
        {"<title><text>x</text></title>", FCPXMLVersion::v1_1}, {"<nothing/>", FCPXMLVersion::v1_9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FCPXMLKit::detectVersion(QString::fromUtf8(c.content)), c.version) << c.content;
}

TEST(FCPXMLImport, ReadsTimeValues) {
    struct Case {
        const char* value;
        qint64 ms;
    };
    // Fractions are divided out: 3600/2400s is 1.5 s, so 1500, and 1001/30000s is 33.37 ms, so 33.
    // The clock form needs three fields: 00:01:02.5 is 62.5 s, while 01:02 gives 0. After a comma
    // only the minute still counts, hence 60000. A zero divisor, text, nan and a number too large
    // for a double give 0 instead of an error.
    const Case cases[] = {
        {"3600/2400s", 1500},
        {"1001/30000s", 33},
        {"3003/3000s", 1001},
        {"10s", 10000},
        {"0.5", 500},
        {"1.001s", 1001},
        {"-2s", -2000},
        {"00:01:02.5", 62500},
        {"00:01:02.12345", 62123},
        {"00:01:02,500", 60000},
        {"01:02", 0},
        {"1/0s", 0},
        {"x/2s", 0},
        {"abc", 0},
        {"nan", 0},
        {"1e400s", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FCPXMLParser::parseTime(QString::fromUtf8(c.value)), c.ms) << c.value;
}

TEST(FCPXMLImport, ConvertsTitlesOfAModernDocumentSortedByStart) {
    const QString srt = FCPXMLKit::convertToSrt(fixture("titles-1.11.fcpxml"));
    // Unlike ExportKit's files, the text ends with a blank line after the last entry too. Runs of
    // spaces inside a title are kept.
    EXPECT_EQ(srt, QStringLiteral("1\n00:00:01,000 --> 00:00:03,000\nHello 你好   again\n\n"
                                  "2\n00:00:03,003 --> 00:00:04,004\nSecond\n\n"));
    // What the import does with it next: SRT rows.
    EXPECT_EQ(Subtitles::Coder::SRT().decode(srt).cues.size(), 2u);
}

// A title's text in several styled runs is one row: the runs joined with
// what stands between them (a space), the document's own line breaks and
// indentation left out, a line break inside a run kept.
TEST(FCPXMLImport, ATitlesStyledRunsMakeOneRow) {
    const struct {
        const char* text;
        const char* row;
    } cases[] = {
        {"<text><text-style ref=\"ts1\">Hello</text-style> <text-style ref=\"ts2\">world</text-style></text>",
         "Hello world"},
        {"<text><text-style ref=\"ts1\">Hello </text-style><text-style ref=\"ts2\">bold</text-style>"
         "<text-style ref=\"ts1\">, again</text-style></text>",
         "Hello bold, again"},
        {"<text>\n  <text-style ref=\"ts1\">first line&#10;second</text-style>\n  "
         "<text-style ref=\"ts2\"> too</text-style>\n</text>",
         "first line\nsecond too"},
    };
    // Names the case in any failure from the inner loop, whose own message gives just the version.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (const char* version : {"1.6", "1.9", "1.13"}) {
            // Both values go into a single arg call, so a percent sign in the title text could not
            // be taken for a place marker. Only ts1 is defined, so a run pointing at the undefined
            // ts2 must still give its text. An offset of 2s and a duration of 3s make the row run
            // from 2 to 5 seconds.
            const QString document =
                QStringLiteral("<fcpxml version=\"%1\"><library><event><project><sequence><spine>"
                               "<title offset=\"2s\" duration=\"3s\">%2"
                               "<text-style-def id=\"ts1\"><text-style font=\"Helvetica\"/></text-style-def>"
                               "</title></spine></sequence></project></event></library></fcpxml>")
                    .arg(QLatin1String(version), QString::fromUtf8(c.text));
            EXPECT_EQ(FCPXMLKit::convertToSrt(document),
                      QStringLiteral("1\n00:00:02,000 --> 00:00:05,000\n") + QString::fromUtf8(c.row) +
                          QStringLiteral("\n\n"))
                << version;
        }
    }
}

TEST(FCPXMLImport, CommitRuleFollowsTheVersion) {
    // 1.5: one entry per text element.
    EXPECT_EQ(FCPXMLKit::convertToSrt(QStringLiteral(
                  "<fcpxml version=\"1.5\"><title offset=\"1.5s\" duration=\"1.5s\"><text>Hi</text></title></fcpxml>")),
              QStringLiteral("1\n00:00:01,500 --> 00:00:03,000\nHi\n\n"));
    // Old interchange documents: one entry per title, timed by its subtitle clip.
    const auto xmeml = [](const char* clipName) {
        // 360000 seconds are 100 hours, so the hours must grow to three digits.
        return FCPXMLKit::convertToSrt(QStringLiteral("<xmeml><clipitem name=\"%1\" start=\"360000s\" duration=\"2s\">"
                                                      "<title><text>Far</text></title></clipitem></xmeml>")
                                           .arg(QString::fromUtf8(clipName)));
    };
    EXPECT_EQ(xmeml("my subtitle"), QStringLiteral("1\n100:00:00,000 --> 100:00:02,000\nFar\n\n"));
    EXPECT_EQ(xmeml("中文字幕"), QStringLiteral("1\n100:00:00,000 --> 100:00:02,000\nFar\n\n"));
    // The clip name is matched by case: "my subtitle" counts, "Subtitle" does not, and its title
    // is dropped.
    EXPECT_EQ(xmeml("Subtitle"), QString());
    // White space alone gives an empty text, not an error.
    EXPECT_EQ(FCPXMLKit::convertToSrt(QStringLiteral("   \n ")), QString());
}

// The second title breaks off inside a closing tag. The entry completed before it is kept, and the
// unfinished text adds nothing.
TEST(FCPXMLImport, KeepsEntriesBeforeASyntaxError) {
    EXPECT_EQ(FCPXMLKit::convertToSrt(QStringLiteral("<fcpxml version=\"1.5\"><title offset=\"0s\" duration=\"1s\">"
                                                     "<text>Kept</text></title><title><text>broken</tex")),
              QStringLiteral("1\n00:00:00,000 --> 00:00:01,000\nKept\n\n"));
}

TEST(FCPXMLImport, NeverReadsExternalEntities) {
    QTemporaryDir dir;
    QFile secret(dir.filePath("secret.txt"));
    // The file really exists and is readable, so its text missing from the result shows that the
    // entity was not followed, not that the file was absent.
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOPSECRET");
    // Closing flushes the text to disk before the document refers to it.
    secret.close();
    const QString document =
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fcpxml [\n<!ENTITY ext SYSTEM \"file://%1\">\n"
                       "<!ENTITY inner \"Inner\">\n]>\n<fcpxml version=\"1.5\"><title offset=\"0s\" duration=\"1s\">"
                       "<text>&inner; &ext; end</text></title></fcpxml>")
            .arg(secret.fileName());
    const QString srt = FCPXMLKit::convertToSrt(document);
    EXPECT_FALSE(srt.contains(QLatin1String("TOPSECRET")));
    // The entity defined inside the document is still replaced. Without this check an empty result
    // would pass the one above.
    EXPECT_TRUE(srt.contains(QLatin1String("Inner"))) << srt.toStdString();
}

} // namespace
