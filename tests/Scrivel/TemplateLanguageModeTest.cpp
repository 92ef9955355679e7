// SPDX-License-Identifier: GPL-3.0-or-later
// The template mode: the captures of a line as the template engine reads its
// delimiters, and edits that rescan only the lines they touched (and those
// whose entry state they changed) while every line's state stays what a
// fresh scan of the whole text gives.
#include "scrivel/template/TemplateLanguageMode.h"
#include "scrivel/themes/Themes.h"

#include <gtest/gtest.h>

namespace {

using namespace Scrivel;
using State = TemplateLineState;

// Scans template lines with and without a mode around them, and compares the state in which each
// line begins after edits with that of a newly built text. The struct holds one text as view,
// lines and mode, which all describe the same content. Edits go through its edit method, which
// changes text and lines first and then lets the mode rescan from the change. The mode's counters
// of whole scans and scanned lines show how much work an edit caused.
struct TemplateText {
    explicit TemplateText(const QString& text)
        : view(std::make_shared<StringView>(text)), lines(std::make_shared<LineManager>(view)),
          mode(std::make_shared<TemplateInternalLanguageMode>(view, lines)) {
        // The lines have to exist before the parse, because the mode keeps its states by line.
        lines->rebuildLines();
        mode->parseText(text);
    }
    LineChangeSet edit(Utf16Range range, const QString& text) {
        // The helper updates the view and the line tree together, so the mode sees the new text in
        // its new lines when it gets the change.
        const TextEditResult result = TextEditHelper(*view, *lines, LineEnding::lf).replaceText(range, text);
        // Only the mode's own set is returned, without the helper's line changes. Tests can
        // therefore tell the lines recoloured through a changed state from the line that was typed
        // in.
        return mode->applyTextChange(result.textChange);
    }
    // The rows whose entry state differs from a fresh scan of the text now.
    QList<qint64> statesUnlikeAFreshScan() const {
        // A separate text with its own mode, so its scan does not add to the counters of the one
        // under test.
        TemplateText fresh(view->string());
        QList<qint64> rows;
        for (qint64 row = 0; row < lines->lineCount(); ++row)
            if (mode->entryState(row) != fresh.mode->entryState(row))
                rows.append(row);
        return rows;
    }
    QList<qint64> rows(const LineChangeSet& changes) const {
        QList<qint64> rows;
        // Rows are worked out from the line handles after the edit, so they are rows of the new
        // text.
        for (const Line& line : changes.editedLines)
            rows.append(LineManager::row(line));
        // Sorted so that an expected list does not depend on the order in which the set yields its
        // lines.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Members are constructed in this order: lines needs the view, and mode needs both.
    StringViewRef view;
    std::shared_ptr<LineManager> lines;
    std::shared_ptr<TemplateInternalLanguageMode> mode;
};

// Writes captures as name:text pairs joined by spaces, so that a failing case shows both the name
// and the piece of the line it covers. Ranges count from the start of the line.
QString captured(QStringView line, const QList<TemplateCapture>& captures) {
    QStringList parts;
    for (const TemplateCapture& capture : captures)
        parts << capture.name + QLatin1Char(':') + line.sliced(capture.range.location, capture.range.length).toString();
    return parts.join(u' ');
}

TEST(TemplateLanguageModeTest, CapturesOfALineAsTheEngineReadsTheDelimiters) {
    // The entry state is what the line before left open, and the exit state is what the next line
    // starts with. One line can thus be tested without the text around it.
    struct Case {
        const char* line;
        State entry;
        const char* captures;
        State exit;
    };
    // Unclosed delimiters show in the exit state: "{% for st" leaves tag, "{{ st.text" leaves
    // variable and "{# open" leaves comment. A line entered inside a comment is captured as
    // comment up to and including its closer, and is read normally after it.
    const Case cases[] = {
        {"{% for st in subtitles %}", State::text, "tag:{% keyword:for keyword:in tag:%}", State::text},
        {"<p>{{ st.text|escXML }}</p>", State::text,
         "tag:{{ punctuation:. property:text operator:| function:escXML tag:}}", State::text},
        {"{{- st.t0|timecode:fps -}}", State::text,
         "tag:{{- punctuation:. property:t0 operator:| function:timecode punctuation:: tag:-}}", State::text},
        {"{% if n == 1 and not x %}{% endif %}", State::text,
         "tag:{% keyword:if operator:== number:1 keyword:and keyword:not tag:%} tag:{% keyword:endif tag:%}",
         State::text},
        {"{{ 'a' }} { plain } {x}", State::text, "tag:{{ string:'a' tag:}}", State::text},
        // The engine closes at the first closer, inside a string or not.
        {"{{ \"}}\" }}", State::text, "tag:{{ string:\" tag:}}", State::text},
        {"a {# note #} b {# open", State::text, "comment:{# note #} comment:{# open", State::comment},
        {"still #} {{ true }}", State::comment, "comment:still #} tag:{{ constant.builtin:true tag:}}", State::text},
        {"  for x in rows %}", State::tagStart, "keyword:for keyword:in tag:%}", State::text},
        {"{% for st", State::text, "tag:{% keyword:for", State::tag},
        {"{{ st.text", State::text, "tag:{{ punctuation:. property:text", State::variable},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromUtf8(c.line);
        // A new list for each case, so captures of an earlier line cannot mix with these.
        QList<TemplateCapture> captures;
        EXPECT_EQ(scanTemplateLine(line, c.entry, &captures), c.exit) << c.line;
        EXPECT_EQ(captured(line, captures), QString::fromUtf8(c.captures)) << c.line;
    }
}

TEST(TemplateLanguageModeTest, TheHighlighterColoursTagsByTheTheme) {
    TemplateText text(QStringLiteral("<ul>\n{% for st in subtitles %}\n"));
    const auto highlighter = text.mode->makeLineHighlighter();
    const std::shared_ptr<const Theme> tomorrow = makeEditorTheme(3);
    // Set before highlighting, as the token colours compared below come from these styles.
    highlighter->styles = captureStyles(tomorrow);
    ASSERT_TRUE(highlighter->canSyntaxHighlight());
    const auto tokens = highlighter->highlightSynchronously(LineManager::lineByteRange(text.lines->line(1)));
    // The four are the opening delimiter, for, in and the closing one; st and subtitles get no
    // token.
    ASSERT_EQ(tokens.size(), 4);
    // Token ranges are relative to the line: this line starts at 5 in the text, yet its first
    // token is at 0.
    EXPECT_EQ(tokens[0].range, (Utf16Range{0, 2})) << "{%";
    EXPECT_EQ(tokens[0].textColor, tomorrow->textColorFor(QStringLiteral("tag")));
    EXPECT_EQ(tokens[1].range, (Utf16Range{3, 3})) << "for";
    EXPECT_EQ(tokens[1].textColor, tomorrow->textColorFor(QStringLiteral("keyword")));
    EXPECT_NE(tokens[0].textColor, tokens[1].textColor);
    // Plain markup outside the delimiters yields no tokens.
    EXPECT_TRUE(highlighter->highlightSynchronously(LineManager::lineByteRange(text.lines->line(0))).isEmpty());
}

TEST(TemplateLanguageModeTest, TypingInALargeTemplateRescansOnlyTheTypedLine) {
    QString content;
    for (int i = 0; i < 5000; ++i)
        content += QStringLiteral("{% for st in subtitles %}\n<p>{{ st.text|escXML }}</p>\n{% endfor %}\n");
    TemplateText text(content);
    ASSERT_EQ(text.mode->wholeTextScans(), 1u);
    // Row 7501 is the middle line of a three-line block, and 5 units in is just after its "<p>{{".
    // The typing happens inside an open variable without changing the state in which the line
    // ends.
    const qint64 middle = LineManager::location(text.lines->line(7501)) + 5;
    for (int i = 0; i < 20; ++i) {
        const LineChangeSet changes = text.edit({middle + i, 0}, QStringLiteral("x"));
        EXPECT_TRUE(changes.editedLines.isEmpty()) << "no other line changes its colours";
    }
    // Takes out the 20 typed letters in one edit, which is the twenty-first line scanned.
    text.edit({middle, 20}, QString());
    EXPECT_EQ(text.mode->wholeTextScans(), 1u) << "no edit reads the whole text";
    EXPECT_EQ(text.mode->linesScannedOnEdits(), 21u) << "one line per key";
    EXPECT_EQ(text.view->string(), content);
}

TEST(TemplateLanguageModeTest, AnOpenedCommentRecoloursTheLinesUpToItsEnd) {
    TemplateText text(QStringLiteral("a\n{{ x }}\nb #} c\n{{ y }}\nd\n"));
    // Row 0 now leaves a comment open, so rows 1 and 2 begin inside it. Row 0 is not reported, as
    // its own entry state did not change.
    const LineChangeSet opened = text.edit({0, 0}, QStringLiteral("{#"));
    EXPECT_EQ(text.rows(opened), (QList<qint64>{1, 2})) << "the lines that start inside the comment now";
    EXPECT_EQ(text.mode->entryState(3), State::text) << "the comment ends at #}";
    EXPECT_EQ(text.mode->linesScannedOnEdits(), 3u) << "the scan stops where the states agree again";
    // Closing works the same way: rows 1 and 2 go back to starting as plain text and are reported
    // again.
    const LineChangeSet closed = text.edit({0, 2}, QString());
    EXPECT_EQ(text.rows(closed), (QList<qint64>{1, 2}));
    EXPECT_TRUE(text.statesUnlikeAFreshScan().isEmpty());
}

TEST(TemplateLanguageModeTest, EditsAcrossLinesKeepEveryLinesStateAsAFreshScan) {
    TemplateText text(QStringLiteral("{% for st\n  in rows %}\n{{ st.text }}\n{# one\ntwo #}\nend\n"));
    struct Edit {
        Utf16Range range;
        const char* text;
    };
    // The edits build on each other, so a range refers to the text left by the edits before it.
    // Reordering them or changing one moves what the later ones hit.
    const Edit edits[] = {
        {{0, 0}, "line\n"},                 // a line above
        {{5, 9}, ""},                       // lines joined
        {{3, 0}, "{{ a\nb\n"},              // a delimiter opened over new lines
        {{0, 0}, "x\r\ny\r\n"},             // CR LF breaks
        {{10, 12}, "{# \n"},                // a comment opened inside others
        {{0, 20}, "{%\nif a\n%}\n{{ b }}"}, // most of the text replaced
    };
    for (const Edit& edit : edits) {
        text.edit(edit.range, QString::fromUtf8(edit.text));
        // Compared after each edit and not just at the end, so a wrong state is reported with the
        // edit that caused it, before a later one can cover it up.
        EXPECT_EQ(text.statesUnlikeAFreshScan(), QList<qint64>()) << edit.text;
    }
    // The one scan is that of the constructor; larger edits, such as the last one, must also
    // manage without reading the text whole.
    EXPECT_EQ(text.mode->wholeTextScans(), 1u);
}

} // namespace
