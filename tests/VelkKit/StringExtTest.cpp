// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/StringExt.h"

#include "velkkit/DesktopGate.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <thread>
#include <utility>

using String::TruncationPosition;

namespace {

// Characters that are one user-perceived character but several code units.
const QString thumbsUp = QStringLiteral("\U0001F44D\U0001F3FD"); // thumbs up with a skin tone
// Two code units that show as one character, canonically equal to the single code unit below. The
// tests pair the two spellings to check matching across them, and use this one to check that no
// cut falls between the letter and its mark.
const QString eAcute = QStringLiteral("e\u0301");                // e + combining acute
const QString eAcuteComposed = QStringLiteral("\u00E9");

// QString compares code units, so an operation that returns an equivalent text in another
// composition fails its row.
struct TextCase {
    QString input;
    QString expected;
};

// The plain function pointer fits operations that take one string and return one; those with more
// arguments or another result run their own loops. A failed row does not stop the ones after it.
void expectAll(const std::vector<TextCase>& cases, QString (*operation)(const QString&)) {
    for (const auto& c : cases)
        EXPECT_EQ(operation(c.input), c.expected) << "input: " << c.input.toStdString();
}

// Points HOME elsewhere for one test and puts it back afterwards.
class HomeOverride {
public:
    // The member is initialised before the body runs, so the old value is read before it is
    // overwritten.
    explicit HomeOverride(const QString& home) : m_saved(qgetenv("HOME")) { qputenv("HOME", home.toUtf8()); }
    // The environment belongs to the whole process, and other tests here build their expected
    // values from the home folder, so the value has to be back when the scope ends.
    ~HomeOverride() { qputenv("HOME", m_saved); }

private:
    QByteArray m_saved;
};

// Stands in for the desktop: records the addresses handed to it and whether
// each came on the application's thread.
class OpenedUrls {
public:
    OpenedUrls() {
        // The handler holds a pointer to this object, so it must not stay installed longer than
        // the object lives; the destructor takes it out.
        DesktopGate::setHandlerForTesting([this](DesktopGate::Request request, const QStringList& arguments) {
            // Requests of another kind also get true as their answer but leave no trace in the
            // list.
            if (request == DesktopGate::Request::openUrl) {
                urls << arguments;
                // The flag can only fall: one call on another thread keeps it false. It is also
                // true when nothing was opened, so it means something only together with a check
                // of the list.
                allOnMainThread = allOnMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
            }
            return true;
        });
    }
    ~OpenedUrls() { DesktopGate::setHandlerForTesting({}); }

    QStringList urls;
    bool allOnMainThread = true;
};

} // namespace

// --- Paths and file names -------------------------------------------------

TEST(StringPaths, DeletingPathExtension) {
    // Only the last extension goes, and only from the last part of the path: "a.tar.gz" keeps
    // ".tar", and the dot in "dir.d/file" does not count. A leading dot starts a name, not an
    // extension. The path is tidied on the way: a trailing slash falls and a double slash becomes
    // one, but "/" stays.
    expectAll(
        {
            {"a/b.txt", "a/b"},
            {"a.tar.gz", "a.tar"},
            {"/tmp/scratch", "/tmp/scratch"},
            {"dir.d/file", "dir.d/file"},
            {"/tmp/", "/tmp"},
            {"scratch.bundle/", "scratch"},
            {"scratch..tiff", "scratch."},
            {".profile", ".profile"},
            {"a/..", "a/.."},
            {"a//b.txt", "a/b"},
            {"/", "/"},
            {"", ""},
            {QStringLiteral("Caf\u00E9 \U0001F3B5.m4a"), QStringLiteral("Caf\u00E9 \U0001F3B5")},
        },
        &String::deletingPathExtension);
}

TEST(StringPaths, FileBaseNameAndExtension) {
    // Each row holds a path, then the base name and the extension expected from it. A trailing
    // slash is ignored, so "/a/b.d/" gives "b" and "d", and the extension keeps its case.
    const std::vector<std::pair<QString, std::pair<QString, QString>>> cases{
        {"/a/b.txt", {"b", "txt"}},
        {"/a/b.tar.gz", {"b.tar", "gz"}},
        {"/a/b", {"b", ""}},
        {"/a/.profile", {".profile", ""}},
        {"/a/b.d/", {"b", "d"}},
        {"clip.MP4", {"clip", "MP4"}},
        {"", {"", ""}},
    };
    // Both functions run on the same path because they must divide the name at the same dot:
    // "b.tar.gz" gives "b.tar" and "gz", with nothing lost but the dot between them.
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(String::fileBaseName(path), expected.first) << path.toStdString();
        EXPECT_EQ(String::fileExtension(path), expected.second) << path.toStdString();
    }
}

TEST(StringPaths, TildeExpansionAndAbbreviation) {
    // Expected values are built from the home folder found at run time, so the rows hold for
    // whichever user runs them. The "~root" row does need an account whose home is /root.
    const QString home = QDir::homePath();
    // A tilde counts only at the very start. "~/" gives the home folder without its slash, and a
    // name that belongs to no user leaves the path as it was.
    expectAll(
        {
            {"~", home},
            {"~/", home},
            {"~/Movies/a.mp4", home + "/Movies/a.mp4"},
            {"~root/x", "/root/x"},
            {"~no_such_user_here/x", "~no_such_user_here/x"},
            {"/abs/~/x", "/abs/~/x"},
            {"rel/x", "rel/x"},
        },
        &String::expandingTildeInPath);

    // The home folder must end at a path boundary: with /home/ann as home, "/home/ann2/x" begins
    // with the same letters but is another folder. Home further along in a path is left alone too.
    expectAll(
        {
            {home, "~"},
            {home + "/Movies/a.mp4", "~/Movies/a.mp4"},
            {home + "2/x", home + "2/x"},
            {"/elsewhere" + home, "/elsewhere" + home},
        },
        &String::abbreviatingWithTildeInPath);

    // In address text a "#" would begin a fragment and cut the name short. Getting the whole path
    // back shows that it was taken as a file path.
    const QUrl url = URL::expandingTildeInPath(QStringLiteral("~/My Clips/a#1.mp4"));
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), home + "/My Clips/a#1.mp4");
    // A relative path is resolved against the current directory, so the result is still a full
    // local file address.
    EXPECT_EQ(URL::expandingTildeInPath(QStringLiteral("rel.txt")).toLocalFile(), QDir::current().filePath("rel.txt"));
}

TEST(StringPaths, HomeTildePathReplacesEveryOccurrence) {
    const QString home = QDir::homePath();
    // This one works on running text, so it replaces the home folder wherever it stands, not only
    // at the start as abbreviatingWithTildeInPath does.
    EXPECT_EQ(String::homeTildePath("open " + home + "/a.srt and " + home + "/b.srt"), "open ~/a.srt and ~/b.srt");
    EXPECT_EQ(String::homeTildePath("no home here"), "no home here");
}

TEST(StringPaths, HomeTildePathCutsContainerHomeBackToTheUserFolder) {
    HomeOverride override(QStringLiteral("/Users/ann/Library/Containers/app/Data"));
    // What is matched is /Users/ann, the part before /Library/Containers. It is matched as plain
    // text without a folder boundary, so "/Users/ann2/x" becomes "~2/x".
    EXPECT_EQ(String::homeTildePath("/Users/ann2/x and /Users/ann/Movies/y"), "~2/x and ~/Movies/y");
}

TEST(StringPaths, HomeTildePathMatchesEitherUnicodeSpelling) {
    HomeOverride override(QStringLiteral("/home/jos\u00E9"));
    // The home folder is spelled with the composed letter and the text with letter plus mark, so a
    // comparison by code units would miss it.
    EXPECT_EQ(String::homeTildePath(QStringLiteral("at /home/jose\u0301/a")), "at ~/a");
    // A combining mark after the name makes it another name.
    EXPECT_EQ(String::homeTildePath(QStringLiteral("/home/jos\u00E9\u0301/a")),
              QStringLiteral("/home/jos\u00E9\u0301/a"));
}

TEST(StringPaths, HomeTildePathLeavesTextAloneWhenHomeIsTheRoot) {
    // If "/" were replaced like another home folder, each slash would turn into a tilde and
    // "/var/tmp/a" would read "~var~tmp~a".
    HomeOverride override(QStringLiteral("/"));
    EXPECT_EQ(String::homeTildePath("/var/tmp/a"), "/var/tmp/a");
}

TEST(StringPaths, RemovingTrailingSlash) {
    // One slash goes per call, so "a//" keeps one. Unlike deletingPathExtension, this turns "/"
    // into an empty text.
    expectAll({{"a/", "a"}, {"a//", "a/"}, {"/", ""}, {"a", "a"}, {"", ""}}, &String::removingTrailingSlash);
}

// --- Web addresses --------------------------------------------------------

TEST(StringWeb, RemovingURLScheme) {
    expectAll(
        {
            {"https://www.a.com and http://b.org/x", "a.com and b.org/x"},
            {"http://www.a.com", "www.a.com"},
            {"HTTPS://A.COM HTTP://B.COM", "A.COM B.COM"},
            {"Https://a.com", "Https://a.com"},
            {"see https://a.com/https://b", "see a.com/b"},
        },
        &String::removingURLScheme);
}

TEST(StringWeb, PercentEncodingRoundTrip) {
    // Characters that may stand in a query stay as they are, among them "&", "=", "/" and "?".
    // Others become their UTF-8 bytes, so one accented letter gives two escapes. The percent sign
    // is escaped as well, so encoding twice is not the same as encoding once: "%20" would become
    // "%2520".
    EXPECT_EQ(String::urlQueryEncoded(QStringLiteral("a b&c=\u00E9/?#[]%~")), "a%20b&c=%C3%A9/?%23%5B%5D%25~");
    EXPECT_EQ(String::urlQueryEncoded(QStringLiteral("!$'()*+,;:@-._")), "!$'()*+,;:@-._");
    // Two code points of four UTF-8 bytes each make eight escapes.
    EXPECT_EQ(String::urlQueryEncoded(thumbsUp), "%F0%9F%91%8D%F0%9F%8F%BD");
    // Half of a surrogate pair has no UTF-8 form, so the text comes back unchanged and not as a
    // replacement character.
    const QString loneSurrogate(QChar(0xD800));
    EXPECT_EQ(String::urlQueryEncoded(loneSurrogate), loneSurrogate);

    // Text that cannot be decoded comes back as it was, whether the escape is cut short or its
    // bytes are no valid UTF-8: "%C3" is only the first half of a two-byte character. A plus sign
    // stays a plus and does not become a space.
    expectAll(
        {
            {"a%20b%C3%A9", QStringLiteral("a b\u00E9")},
            {QStringLiteral("\u00E9%2F"), QStringLiteral("\u00E9/")},
            {"a+b", "a+b"},
            {"100%", "100%"},
            {"%zz", "%zz"},
            {"%4", "%4"},
            {"%C3", "%C3"},
            {"%FF%FE", "%FF%FE"},
        },
        &String::percentDecoded);

    const QString sample = QStringLiteral("Gr\u00FC\u00DFe & \u4F60\u597D?") + thumbsUp;
    EXPECT_EQ(String::percentDecoded(String::urlQueryEncoded(sample)), sample);
}

TEST(StringWeb, UrlParsing) {
    // The assertion ends the test here on an empty result, before the value is read below.
    const auto valid = String::url(QStringLiteral("https://example.com/a?b=c"));
    ASSERT_TRUE(valid.has_value());
    EXPECT_EQ(valid->host(), "example.com");
    EXPECT_TRUE(String::url(QStringLiteral("relative/path")).has_value());
    // These are refused in turn: an empty text, a space in the host, an escape without hex digits,
    // and a bracketed host that is not closed.
    for (const char* invalid : {"", "http://exa mple.com", "http://a.com/%zz", "http://[::1"})
        EXPECT_FALSE(String::url(QString::fromUtf8(invalid)).has_value()) << invalid;
}

// A kept location reads back to the same file whichever form wrote it: the
// encoded address, the decoded one earlier versions kept, or a plain path.
TEST(StringWeb, StoredLocationsReadBackToTheirFile) {
    // The name mixes characters whose written forms differ: spaces, an apostrophe, non-ASCII
    // letters, and "#" and "%", which have a meaning of their own in an address.
    const QString path = QStringLiteral("/home/ann/My Videos/Team meeting it's \u00FC \u7A7A #1 100%.mp4");
    const QUrl file = QUrl::fromLocalFile(path);
    const QString encoded = String::storedAddress(file);
    EXPECT_FALSE(encoded.contains(u' ')) << encoded.toStdString();
    // The three forms are the encoded address, the address as QUrl prints it for reading, and the
    // bare path.
    for (const QString& kept : {encoded, file.toString(), path}) {
        const auto read = String::storedUrl(kept);
        ASSERT_TRUE(read) << kept.toStdString();
        EXPECT_EQ(read->toLocalFile(), path) << kept.toStdString();
        // Writing back what was read gives the encoded form whichever form was read, so a kept
        // location settles on one spelling.
        EXPECT_EQ(String::storedAddress(*read), encoded) << kept.toStdString();
    }
    // A space in the path is accepted and encoded, while a space in the host, in the list below,
    // makes the whole address invalid.
    EXPECT_EQ(String::storedUrl(QStringLiteral("https://example.com/a b"))->toString(QUrl::FullyEncoded),
              QStringLiteral("https://example.com/a%20b"));
    for (const char* none : {"", "no scheme here", "http://exa mple.com/"})
        EXPECT_FALSE(String::storedUrl(QString::fromUtf8(none))) << none;
}

TEST(StringWeb, OpenAsURLOpensOnlyWebAndMailAddresses) {
    // This must stand before the first call, so that the requests land in its list.
    OpenedUrls opened;
    for (const char* text : {"https://example.org/a?b=1", "mailto:support@example.org", "http://example.org",
                             "javascript:alert(1)", "file:///etc/passwd", "quillon-test://host/a", "smb://server/share",
                             "/usr/bin/xterm", "relative/path", "http://exa mple.com", ""})
        String::openAsURL(QString::fromUtf8(text));
    // The main thread is blocked in join() while the worker runs, so a call that waited for the
    // main thread would never return. The worker's request has to be queued and the call has to
    // come back at once.
    std::thread([] {
        String::openAsURL(QStringLiteral("https://example.org/from/worker"));
        String::openAsURL(QStringLiteral("file:///from/worker"));
    }).join();
    // Delivers what the worker queued for this thread; without it the worker's address would be
    // missing from the list.
    QCoreApplication::processEvents();

    // The list is compared in order: the three accepted addresses from the loop first, then the
    // worker's web address. The worker's file address is dropped just like the one in the loop.
    EXPECT_EQ(opened.urls, (QStringList{"https://example.org/a?b=1", "mailto:support@example.org", "http://example.org",
                                        "https://example.org/from/worker"}));
    EXPECT_TRUE(opened.allOnMainThread);
}

// --- Case and replacement -------------------------------------------------

TEST(StringCase, FirstCharacterCase) {
    // The first character gets its full upper-case form, which can be longer: a sharp s becomes
    // "SS". A combining mark stays on its letter, and a character without case is left as it is.
    expectAll(
        {
            {QStringLiteral("\u00DFtra\u00DFe"), QStringLiteral("SStra\u00DFe")},
            {"abc", "Abc"},
            {eAcute + "cole", QStringLiteral("E\u0301cole")},
            {thumbsUp + "a", thumbsUp + "a"},
            {"", ""},
        },
        &String::capitalizedFirst);
    // Title case differs from upper case where one character becomes two letters: the sharp s
    // gives "Ss", not "SS". The rest of the text keeps its case, as "DEF" shows.
    expectAll(
        {
            {QStringLiteral("\u00DFtra\u00DFe"), QStringLiteral("Sstra\u00DFe")},
            {QStringLiteral("\u01C6emal"), QStringLiteral("\u01C5emal")}, // dž has its own title form
            {"abc DEF", "Abc DEF"},
            {eAcute + "cole", QStringLiteral("E\u0301cole")},
            {"", ""},
        },
        &String::titleCasedFirst);
}

TEST(StringCase, ReplacingFirst) {
    struct Case {
        QString text, target, replacement, expected;
    };
    // The leftmost match is replaced, so "aa" in "aaa" leaves the last letter: "ba". The search
    // heeds case, and an empty target changes nothing. In the last row "\r\n" counts as one
    // character, so the "\n" inside it is passed over and the one at the end is replaced.
    const std::vector<Case> cases{
        {"a-b-c", "-", "+", "a+b-c"},
        {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"},
        {"", "a", "y", ""},
        {"Abc abc", "abc", "X", "Abc X"},
        {"aaa", "aa", "b", "ba"},
        // Canonically equivalent spellings match each other, either way round.
        {"caf" + eAcuteComposed + "!", "caf" + eAcute, "tea", "tea!"},
        {"caf" + eAcute + "!", "caf" + eAcuteComposed, "tea", "tea!"},
        // A match never takes part of a character.
        {eAcute + " e", "e", "x", eAcute + " x"},
        {thumbsUp + QStringLiteral(" \U0001F44D"), QStringLiteral("\U0001F44D"), "ok", thumbsUp + " ok"},
        {"a\r\nb\n", "\n", "|", "a\r\nb|"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(String::replacingFirst(c.text, c.target, c.replacement), c.expected)
            << c.text.toStdString() << " / " << c.target.toStdString();
}

// --- Whitespace and lines -------------------------------------------------

TEST(StringWhitespace, Trimming) {
    // Whitespace here is the Unicode kind, with the no-break space, the line and paragraph
    // separators and the ideographic space. Spaces inside the text stay.
    expectAll(
        {
            {QStringLiteral(" \t\n\u00A0\u2028\u0085a b\u3000\r\u2029"), "a b"},
            {QStringLiteral("\u200Ba\u200B"), QStringLiteral("\u200Ba\u200B")}, // zero-width space is no whitespace
            {"   ", ""},
            {"", ""},
        },
        &String::trimmed);
    // Only the front is trimmed, so the space after "b" survives.
    expectAll(
        {
            {QStringLiteral(" \u3000\r\n\ta b "), "a b "},
            {QStringLiteral(" \u0301a"), "a"}, // a space carrying a mark is still a space
            {"   ", ""},
            {"", ""},
            {"x ", "x "},
        },
        &String::trimmingLeadingWhitespace);
}

TEST(StringWhitespace, LineBreaks) {
    // Each break becomes one space, and "\r\n" is one break: "\r\r\n\n" reads as "\r", "\r\n",
    // "\n" and gives three spaces.
    expectAll({{"a\r\nb\nc\rd", "a b c d"}, {"\r\r\n\n", "   "}, {"ab", "ab"}}, &String::newlinesAsSpaces);
    // Markdown breaks a line only where it ends in two or more spaces. A line that already has
    // them gets no more, while an empty line gets both.
    expectAll({{"a\nb  \nc", "a  \nb  \nc"}, {"\n\n", "  \n  \n"}, {"a   \nb", "a   \nb"}},
              &String::markdownLineBreaks);
    // At most one "\n" goes. A "\r\n" is a single character and not a "\n", so it stays whole.
    expectAll({{"a\n", "a"}, {"a\n\n", "a\n"}, {"a\r\n", "a\r\n"}, {"a\r", "a\r"}, {"a", "a"}, {"", ""}},
              &String::removingTrailingNewline);
}

TEST(StringWhitespace, LineCount) {
    // Here "\r\n" counts as two breaks, so "a\r\nb" has three lines, although newlinesAsSpaces
    // makes one space of it. Vertical tab, form feed and the Unicode separators count as well:
    // five breaks, six lines.
    const std::vector<std::pair<QString, qint64>> cases{
        {"", 1}, {"a", 1}, {"a\r\nb", 3}, {"a\nb\n", 3}, {QStringLiteral("a\u2028b\u0085c\u2029d\u000Be\u000Cf"), 6},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(String::lineCount(text), lines) << text.toStdString();
        // Lines are one more than breaks even for the empty text, which is one line with no break.
        EXPECT_EQ(String::lineBreakCount(text), lines - 1) << text.toStdString();
    }
}

// --- Escaping and unescaping ----------------------------------------------

TEST(StringEscaping, UnescapedJSONText) {
    expectAll(
        {
            {R"(a\u003Eb\u003Cc\u002Fd\u0026e)", "a>b<c/d&e"},
            {R"(a\u003eb)", R"(a\u003eb)"},
            {R"(caf\u00e9)", R"(caf\u00e9)"},
            {R"(caf\\u00e9 \\u00C9)", QStringLiteral("caf\u00E9 \u00C9")},
            {R"(\\ud83d\\ude00)", R"(\\ud83d\\ude00)"},
            {R"(say \"hi\"\nbye)", "say \"hi\"\nbye"},
            {R"(\\u12)", R"(\\u12)"},
            {"", ""},
        },
        &String::unescapedJSONText);
}

TEST(StringEscaping, BackslashAndQuoteEscapes) {
    // Built from a QChar because a text made from a C string would end at the zero character.
    const QString nul(QChar(u'\0'));
    // Each character is escaped once, and the added backslashes are not escaped again: a backslash
    // and a quote, two characters, become four. A quote that carries a combining mark is still
    // found and escaped.
    expectAll(
        {
            {"a" + nul + "b", R"(a\0b)"},
            {R"(a\b)", R"(a\\b)"},
            {"\t\n\r", R"(\t\n\r)"},
            {R"(say "it's")", R"(say \"it\'s\")"},
            {R"(\")", R"(\\\")"},
            {"\"" + QStringLiteral("\u0301"), QStringLiteral("\\\"\u0301")},
        },
        &String::backslashEscaped);
    // The apostrophe gets two backslashes and a backslash is doubled, so a backslash followed by
    // an apostrophe gives four backslashes before the apostrophe. A double quote gets only one.
    expectAll({{"it's", R"(it\\'s)"}, {R"(\' ")", R"(\\\\' \")"}}, &String::backslashEscapedApostropheDoubled);
    // Only backslashes and double quotes are touched; apostrophes and line breaks pass through,
    // unlike in backslashEscaped.
    expectAll({{R"(a\"b' c)", R"(a\\\"b' c)"}, {"\n", "\n"}}, &String::quotesEscaped);
    // Quotes inside the field are doubled, but no enclosing quotes are added, even when a comma or
    // line break in the field calls for them.
    expectAll({{R"(say "hi", ok)", R"(say ""hi"", ok)"}, {"\"\"", "\"\"\"\""}, {"a,b\n", "a,b\n"}},
              &String::csvQuotesDoubled);
}

TEST(StringEscaping, Html) {
    // Only the ampersand, the double quote and "<" are replaced; ">" and the apostrophe stay.
    expectAll({{"\"", "&quot;"},
               {R"(<a href="x">Tom & 'Jerry'</a>)", R"(&lt;a href=&quot;x&quot;>Tom &amp; 'Jerry'&lt;/a>)"}},
              &String::htmlEscaped);
    // Decoded text is not decoded again: "&amp;lt;" gives "&lt;", not "<". Names are matched in
    // lower case, and entities outside the known few stay as written.
    expectAll(
        {
            {"&amp;lt;", "&lt;"},
            {"&amp;amp;", "&amp;"},
            {"a&nbsp;b", "a b"},
            {"&lt;&gt;&quot;&apos;&#39;", R"(<>"'')"},
            {"&#60; &LT; &eacute;", "&#60; &LT; &eacute;"},
        },
        &String::htmlUnescaped);

    // The sample already contains "&amp;". Escaping turns it into "&amp;amp;", and a second
    // decoding pass would lose it.
    const QString sample = QStringLiteral("<p class=\"x\">Fish & chips &amp; more</p>");
    EXPECT_EQ(String::htmlUnescaped(String::htmlEscaped(sample)), sample);
}

// --- Patterns, truncation and filling -------------------------------------

TEST(StringPatterns, RegexMatches) {
    EXPECT_EQ(String::regexMatches("a12b345c", "\\d+"), QStringList({"12", "345"}));
    // Each result is the whole match; the groups in the pattern do not add entries of their own.
    EXPECT_EQ(String::regexMatches("x=1, y=22", "(\\w)=(\\d+)"), QStringList({"x=1", "y=22"}));
    // Accented letters count as word characters, so neither word is split at its accent.
    EXPECT_EQ(String::regexMatches(QStringLiteral("h\u00E9llo w\u00F6rld"), "\\w+"),
              QStringList({QStringLiteral("h\u00E9llo"), QStringLiteral("w\u00F6rld")}));
    EXPECT_TRUE(String::regexMatches("abc", "z").isEmpty());

    // Capturing has to start before the call, since the message about a bad pattern goes to
    // standard output.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(String::regexMatches("a(b", "a(b").isEmpty());
    const std::string output = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can only find the prefix at the very start of the
    // output.
    EXPECT_EQ(output.rfind("invalid regex: ", 0), 0u) << output;
    // Being longer than the bare prefix and line break means that a reason is printed between
    // them.
    EXPECT_GT(output.size(), std::string("invalid regex: \n").size());
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1);
}

TEST(StringPatterns, StrippedOfPunctuation) {
    // Line breaks go along with the punctuation, without a space in their place, so "c" and "$5"
    // end up together. "=" and the backquote are removed, while "$" and "+" stay.
    EXPECT_EQ(String::strippedOfPunctuation("Hello, world! a=b `c`\r\n$5 + 3", 100), "Hello world ab c$5 + 3");
    EXPECT_EQ(String::strippedOfPunctuation(QStringLiteral("\u00BFQu\u00E9?\u2014s\u00ED\u2026"), 100),
              QStringLiteral("Qu\u00E9s\u00ED"));
    // The limit counts what is kept, not what is read: two letters come out although a dot stands
    // between them.
    EXPECT_EQ(String::strippedOfPunctuation("a.b.c.d", 2), "ab");
    // One character here is four code units, and the limit of 1 keeps all of them.
    EXPECT_EQ(String::strippedOfPunctuation(thumbsUp + thumbsUp + "!", 1), thumbsUp);
    EXPECT_EQ(String::strippedOfPunctuation("abc", 0), "");
    EXPECT_EQ(String::strippedOfPunctuation("abc", -1), "");
}

TEST(StringPatterns, TruncatedWithPosition) {
    struct Case {
        QString text;
        qint64 limit;
        TruncationPosition position;
        QString leader, expected;
    };
    const QString ten = "abcdefghij";
    // The six characters take eighteen code units, so a limit applied to code units would give
    // other results.
    const QString emoji = thumbsUp + eAcute + thumbsUp + eAcute + thumbsUp + eAcute; // six characters
    // At the head or tail the leader comes on top of the limit: 5 keeps five letters and adds
    // three dots. In the middle it is taken out of the limit: 6 minus 3 leaves three letters, and
    // the odd one goes to the front, giving "ab...j". A text no longer than the limit comes back
    // unchanged, without a leader.
    const std::vector<Case> cases{
        {ten, 5, TruncationPosition::head, "...", "...fghij"},
        {ten, 5, TruncationPosition::tail, "...", "abcde..."},
        {ten, 5, TruncationPosition::middle, "...", "a...j"},
        {ten, 6, TruncationPosition::middle, "...", "ab...j"},
        {ten, 10, TruncationPosition::tail, "...", ten},
        {ten, 20, TruncationPosition::middle, "...", ten},
        {emoji, 2, TruncationPosition::head, QStringLiteral("\u2026"), QStringLiteral("\u2026") + thumbsUp + eAcute},
        {emoji, 2, TruncationPosition::tail, QStringLiteral("\u2026"), thumbsUp + eAcute + QStringLiteral("\u2026")},
        {emoji, 3, TruncationPosition::middle, QStringLiteral("\u2026"), thumbsUp + QStringLiteral("\u2026") + eAcute},
        {"a\r\nb", 2, TruncationPosition::tail, "", "a\r\n"},
        // Outside the preconditions: no failure, the leader alone.
        {ten, -3, TruncationPosition::tail, "...", "..."},
        {ten, 2, TruncationPosition::middle, "...", "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(String::truncated(c.text, c.limit, c.position, c.leader), c.expected)
            << c.text.toStdString() << " limit " << c.limit << " position " << int(c.position);
}

TEST(StringPatterns, TruncatedToLimit) {
    const QString ellipsis = QStringLiteral("\u2026");
    const QString thirty = "abcdefghijklmnopqrstuvwxyz0123";
    // Exactly as long as the limit used below, to check that a text that just fits is not cut.
    const QString twentyFour = thirty.left(24);
    QString thirtyEmoji;
    for (int i = 0; i < 30; ++i)
        thirtyEmoji += thumbsUp;

    // In this form the ellipsis counts towards the limit: 23 letters and one ellipsis make 24.
    EXPECT_EQ(String::truncated(thirty, 24, ellipsis), thirty.left(23) + ellipsis);
    EXPECT_EQ(String::truncated(twentyFour, 24, ellipsis), twentyFour);
    // When the limit leaves no room for text beside the ellipsis, the text comes back whole and
    // not as a lone ellipsis.
    EXPECT_EQ(String::truncated(thirty, 1, ellipsis), thirty);
    EXPECT_EQ(String::truncated(thirty, 0, ellipsis), thirty);
    EXPECT_EQ(String::truncated("", 24, ellipsis), "");
    EXPECT_EQ(String::truncated(thirty, 20, "..."), thirty.left(17) + "...");
    // The cut falls after 23 whole characters. left() counts code units, so the expected length is
    // 23 times 4, or 92.
    EXPECT_EQ(String::truncated(thirtyEmoji, 24, ellipsis), thirtyEmoji.left(23 * thumbsUp.size()) + ellipsis);
}

TEST(StringPatterns, ZeroFilled) {
    // The width counts characters as a person sees them, so the four code units of the emoji below
    // still get two zeros to reach 3. Texts already wide enough are not cut, and a negative width
    // adds nothing.
    EXPECT_EQ(String::zeroFilled("7", 3), "007");
    EXPECT_EQ(String::zeroFilled("123", 3), "123");
    EXPECT_EQ(String::zeroFilled("1234", 3), "1234");
    EXPECT_EQ(String::zeroFilled("", 2), "00");
    EXPECT_EQ(String::zeroFilled("5", -1), "5");
    EXPECT_EQ(String::zeroFilled(thumbsUp, 3), "00" + thumbsUp);
    EXPECT_EQ(String::zeroFilled(eAcute, 2), "0" + eAcute);
}

// --- Encodings, parsing and tokens ----------------------------------------

TEST(StringEncodings, Base64) {
    // The text is turned into UTF-8 first: the letter becomes the bytes C3 A9, which encode as
    // "w6k=".
    EXPECT_EQ(String::base64Encoded(eAcuteComposed), "w6k=");
    EXPECT_EQ(String::base64Encoded(""), "");
    const QString sample = QStringLiteral("Gr\u00FC\u00DFe\n") + thumbsUp + eAcute;
    EXPECT_EQ(String::base64Decoded(String::base64Encoded(sample)), sample);
    EXPECT_EQ(String::base64Decoded("aGk="), QString("hi"));
    // An empty text is a valid result and must differ from the empty optional that stands for
    // failure.
    EXPECT_EQ(String::base64Decoded(""), QString(""));
    // Decoding is strict: missing padding, whitespace, foreign characters and misplaced padding
    // are refused. The last two are well-formed Base64 whose bytes are not UTF-8: "/w==" is the
    // single byte FF, and "7aCA" is ED A0 80, an encoded surrogate.
    for (const char* invalid : {"w6k", "w6k=\n", "w6 k=", "@@@@", "aG=k", "/w==", "7aCA"})
        EXPECT_FALSE(String::base64Decoded(QString::fromLatin1(invalid)).has_value()) << invalid;
    EXPECT_FALSE(String::base64Decoded(QStringLiteral("w6k\u00E9")).has_value());
}

TEST(StringEncodings, CStringUTF8) {
    // Kept in a variable so that the pointers taken from it below stay valid.
    const QByteArray bytes = String::cStringUTF8(QStringLiteral("/m\u00F6dels/ggml.bin"));
    // The literal is split because "d" and "e" are hex digits and would otherwise be read as part
    // of the escape before them.
    EXPECT_EQ(bytes, QByteArray("/m\xC3\xB6"
                                "dels/ggml.bin"));
    // Reads one place past the last byte, where a C function expects the terminating zero.
    EXPECT_EQ(bytes.constData()[bytes.size()], '\0');
    EXPECT_STREQ(String::cStringUTF8("").constData(), "");
}

TEST(StringEncodings, JsonObject) {
    nlohmann::json empty = String::jsonObject("{}");
    EXPECT_TRUE(empty.is_object());
    EXPECT_TRUE(empty.empty());
    empty["added"] = 1; // the result is an ordinary, changeable value
    EXPECT_EQ(empty.size(), 1u);

    // An array is accepted at the top level as well as an object.
    const nlohmann::json list = String::jsonObject(QStringLiteral(R"([1, {"name": "Caf\u00E9", "ok": true}])"));
    ASSERT_TRUE(list.is_array());
    // The raw literal leaves the escape for the JSON parser to decode, and the parser gives the
    // name as UTF-8, two bytes for the last letter.
    EXPECT_EQ(list.at(1).at("name").get<std::string>(), "Caf\xC3\xA9");

    // The first four are valid JSON, but a bare value at the top level is refused with the same
    // exception as broken text.
    for (const char* rejected : {"42", "\"text\"", "null", "true", "", "{", "[1,]", "{} x"})
        EXPECT_THROW(String::jsonObject(QString::fromUtf8(rejected)), nlohmann::json::parse_error) << rejected;
}

TEST(StringTokens, WordTokensKeepEverySegment) {
    // Spaces and punctuation are tokens of their own, which is what lets the joined tokens give
    // back the text.
    EXPECT_EQ(String::wordTokens("Hello, world!"), QStringList({"Hello", ",", " ", "world", "!"}));
    EXPECT_EQ(String::wordTokens("don't stop"), QStringList({"don't", " ", "stop"}));
    EXPECT_TRUE(String::wordTokens("").isEmpty());

    // Text without spaces between words is split by dictionary, and nothing is lost.
    const QString japanese = QStringLiteral("\u4ECA\u65E5\u306F\u826F\u3044\u5929\u6C17\u3067\u3059\u3002");
    const QStringList tokens = String::wordTokens(japanese);
    // The exact split is left to the dictionary; the bounds only rule out one unsplit run and a
    // split into the ten single characters.
    EXPECT_GT(tokens.size(), 2);
    EXPECT_LT(tokens.size(), japanese.size());
    EXPECT_EQ(tokens.join(QString()), japanese);

    const QString mixed = "Caf" + eAcute + " " + thumbsUp + " ok";
    EXPECT_EQ(String::wordTokens(mixed).join(QString()), mixed);
}

TEST(StringTokens, SentenceTokens) {
    // Each sentence keeps the space after it, so the pieces joined give the text again.
    EXPECT_EQ(String::sentenceTokens("Hi there. How are you? Fine."),
              QStringList({"Hi there. ", "How are you? ", "Fine."}));
    EXPECT_EQ(String::sentenceTokens("one"), QStringList({"one"}));
    EXPECT_TRUE(String::sentenceTokens("").isEmpty());
}

TEST(StringIdentity, EqualTextsShareAnId) {
    const QString a = QStringLiteral("subtitle");
    // Joined at run time, so it has storage of its own; equal ids must then come from the content
    // and not from a shared address.
    const QString b = QString("sub") + "title";
    EXPECT_EQ(String::id(a), String::id(b));
}
