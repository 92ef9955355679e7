// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/SubtitleMarkup.h"
#include "subtitles/ExportKit.h"

#include <gtest/gtest.h>

namespace {

// A row's formatting as SRT files write it, and what each writer makes of it.
struct Case {
    const char* row;
    const char* vtt;
    const char* vttSettings;
    const char* ass;
};

const Case kCases[] = {
    {"<i>Café</i>", "<i>Café</i>", "", "{\\i1}Café{\\i0}"},
    {"<B>loud</B> and <u>under</u>", "<b>loud</b> and <u>under</u>", "", "{\\b1}loud{\\b0} and {\\u1}under{\\u0}"},
    {"<font color=\"#FF8000\">orange</font> rest", "orange rest", "", "{\\c&H0080FF&}orange{\\c} rest"},
    {"<font face='Serif' color=00ff00>g</font>", "g", "", "{\\c&H00FF00&\\fnSerif}g{\\c\\fn}"},
    {"<font size=\"20\">big</font>", "big", "", "big"},
    {"{\\an8}On top", "On top", " line:0", "{\\an8}On top"},
    {"{\\an7}<i>left top</i>", "<i>left top</i>", " line:0", "{\\an7}{\\i1}left top{\\i0}"},
    {"{\\an2}bottom", "bottom", "", "{\\an2}bottom"},
    {"<s>struck</s>", "struck", "", "{\\s1}struck{\\s0}"},
    {"a < b && c > d", "a &lt; b &amp;&amp; c &gt; d", "", "a < b && c > d"},
    {"<v Ann>not a tag</v> -->", "&lt;v Ann&gt;not a tag&lt;/v&gt; --&gt;", "", "<v Ann>not a tag</v> -->"},
    {"<i>two\nlines</i>", "<i>two\nlines</i>", "", "{\\i1}two\\Nlines{\\i0}"},
    {"back\\slash {brace}", "back\\slash {brace}", "", "back\\\u2060slash \\{brace\\}"},
    {"</font>stray close", "stray close", "", "stray close"},
};

TEST(SubtitleMarkupTest, EachWriterCarriesTheFormattingItCanAndDropsTheRest) {
    for (const Case& c : kCases) {
        const QString row = QString::fromUtf8(c.row);
        EXPECT_EQ(SubtitleMarkup::vttText(row), QString::fromUtf8(c.vtt)) << c.row;
        EXPECT_EQ(SubtitleMarkup::vttCueSettings(row), QString::fromUtf8(c.vttSettings)) << c.row;
        EXPECT_EQ(SubtitleMarkup::assText(row), QString::fromUtf8(c.ass)) << c.row;
        EXPECT_EQ(ExportKit::assDialogueText(row, AssRowText::escaped), QString::fromUtf8(c.ass)) << c.row;
    }
}

} // namespace
