// SPDX-License-Identifier: GPL-3.0-or-later
// The loose comparison of a video's title with the names in its save folder:
// the folding table, spaces and letter case, extensions, hidden entries and
// folders that cannot be listed.
#include "download/ExistingDownloads.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace OnlineMedia;

namespace {

struct FoldCase {
    const char16_t* name;
    const char16_t* folded;
};

class FoldingTable : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldingTable, FoldsTheMarkToItsAsciiForm) {
    EXPECT_EQ(normalizedDownloadName(QString::fromUtf16(GetParam().name)), QString::fromUtf16(GetParam().folded));
}

// Every pair of the table, then what stays as it is.
INSTANTIATE_TEST_SUITE_P(
    AllPairs, FoldingTable,
    testing::Values(FoldCase{u"a\uFF1Ab", u"a:b"}, FoldCase{u"a\uFF0Cb", u"a,b"}, FoldCase{u"a\u3002b", u"a.b"},
                    FoldCase{u"a\uFF01b", u"a!b"}, FoldCase{u"a\uFF1Fb", u"a?b"}, FoldCase{u"a\uFF1Bb", u"a;b"},
                    FoldCase{u"\uFF08a\uFF09", u"(a)"}, FoldCase{u"\u3010a\u3011", u"[a]"},
                    FoldCase{u"\u300Aa\u300B", u"<a>"}, FoldCase{u"\u201Ca\u201D", u"\"a\""},
                    FoldCase{u"a\uFF5Eb", u"a~b"}, FoldCase{u"a\uFF06b", u"a&b"}, FoldCase{u"a\uFF20b", u"a@b"},
                    FoldCase{u"a\uFF03b", u"a#b"}, FoldCase{u"a\uFF04b", u"a$b"}, FoldCase{u"a\uFF05b", u"a%b"},
                    FoldCase{u"a\uFF3Eb", u"a^b"}, FoldCase{u"a\uFF0Ab", u"a*b"}, FoldCase{u"a\uFF0Bb", u"a+b"},
                    FoldCase{u"a\uFF0Db", u"a-b"}, FoldCase{u"a\uFF1Db", u"a=b"}, FoldCase{u"a\uFF5Cb", u"a|b"},
                    FoldCase{u"a\uFF3Cb", u"a\\b"}, FoldCase{u"a\uFF0Fb", u"a/b"}, FoldCase{u"a\uFF3Fb", u"a_b"},
                    // Spaces go and letters are lower-cased; other white space stays.
                    FoldCase{u"Hello World", u"helloworld"}, FoldCase{u"a\tb\u3000c\u00A0d", u"a\tb\u3000c\u00A0d"},
                    // Full-width letters, typographic single quotes, other brackets stay.
                    FoldCase{u"\uFF21\u2018x\u2019\u300Cy\u300D", u"\uFF41\u2018x\u2019\u300Cy\u300D"},
                    // A mark with a combining accent is another character.
                    FoldCase{u"a\uFF01\u0301", u"a\uFF01\u0301"}));

class ExistingDownloadsTest : public testing::Test {
protected:
    void touch(const QString& name) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    QStringList namesFound(const QString& title) const {
        QStringList names;
        for (const QString& path : findExistingDownloads(title, dir.path()))
            names.append(QFileInfo(path).fileName());
        return names;
    }
    QTemporaryDir dir;
};

TEST_F(ExistingDownloadsTest, FullWidthMarksSpacesAndCaseAreForgiven) {
    touch(QStringLiteral("hello!world.mp4"));
    touch(QStringLiteral("HELLO ! WORLD.webm"));
    touch(QStringLiteral("hello world 2.mp4"));
    EXPECT_EQ(namesFound(QString::fromUtf16(u"Hello\uFF01 World")),
              (QStringList{QStringLiteral("HELLO ! WORLD.webm"), QStringLiteral("hello!world.mp4")}));
    // The full-width colon and space of a CJK title against a saved name.
    touch(QStringLiteral("Part 1: Intro.mkv"));
    EXPECT_EQ(namesFound(QString::fromUtf16(u"Part 1\uFF1A Intro")), QStringList{QStringLiteral("Part 1: Intro.mkv")});
}

TEST_F(ExistingDownloadsTest, ExtensionsAreComparedAway) {
    touch(QStringLiteral("Clip.mkv"));
    touch(QStringLiteral("Clip.mp4.part"));
    touch(QStringLiteral("Clip.f137.mp4"));
    touch(QStringLiteral(".Clip.mp4"));
    EXPECT_EQ(namesFound(QStringLiteral("clip.mp4")), QStringList{QStringLiteral("Clip.mkv")});
    EXPECT_EQ(namesFound(QStringLiteral("Clip")), QStringList{QStringLiteral("Clip.mkv")});
}

TEST_F(ExistingDownloadsTest, AFolderOfTheTitleCountsAndQuotesFoldButUnderscoresDoNot) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Clip")));
    touch(QStringLiteral("say \"hi\".mp4"));
    touch(QStringLiteral("my clip.mp4"));
    EXPECT_EQ(namesFound(QStringLiteral("Clip")), QStringList{QStringLiteral("Clip")});
    EXPECT_EQ(namesFound(QString::fromUtf16(u"Say \u201Chi\u201D")), QStringList{QStringLiteral("say \"hi\".mp4")});
    EXPECT_TRUE(namesFound(QStringLiteral("my_clip")).isEmpty());
    EXPECT_TRUE(namesFound(QString::fromUtf16(u"\uFF2Dy clip")).isEmpty());
}

TEST_F(ExistingDownloadsTest, AFolderThatCannotBeListedGivesNothing) {
    touch(QStringLiteral("Clip.mp4"));
    EXPECT_TRUE(findExistingDownloads(QStringLiteral("Clip"), dir.filePath(QStringLiteral("missing"))).isEmpty());
    EXPECT_TRUE(findExistingDownloads(QStringLiteral("Clip"), QStringLiteral("relative/folder")).isEmpty());
    EXPECT_TRUE(findExistingDownloads(QStringLiteral("Clip"), QString()).isEmpty());
    // A file where the folder should be.
    EXPECT_TRUE(findExistingDownloads(QStringLiteral("Clip"), dir.filePath(QStringLiteral("Clip.mp4"))).isEmpty());
}

} // namespace
