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
    // WebVTT's spans, as a row read from a WebVTT file keeps them: markup
    // WebVTT writes as it is and the others leave out; what only looks like
    // one is text.
    {"<v Ann>a voice</v> -->", "<v Ann>a voice</v> --&gt;", "", "a voice -->"},
    {"<v.loud Fred Smith><c.yellow.bg_blue>Hi</c> <lang en-GB>mate</lang></v>",
     "<v.loud Fred Smith><c.yellow.bg_blue>Hi</c> <lang en-GB>mate</lang></v>", "", "Hi mate"},
    {"<i><v Ann>aside</v></i> <00:00:01.500>on", "<i><v Ann>aside</v></i> <00:00:01.500>on", "",
     "{\\i1}aside{\\i0} on"},
    {"<ruby>漢<rt>かん</rt></ruby>", "<ruby>漢<rt>かん</rt></ruby>", "", "漢かん"},
    {"<vague> <V Ann> <c", "&lt;vague&gt; &lt;V Ann&gt; &lt;c", "", "<vague> <V Ann> <c"},
    {"<i>two\nlines</i>", "<i>two\nlines</i>", "", "{\\i1}two\\Nlines{\\i0}"},
    {"back\\slash {brace}", "back\\slash {brace}", "", "back\\\u2060slash \\{brace\\}"},
    {"</font>stray close", "stray close", "", "stray close"},
    // ASS overrides, as rows read from an ASS file carry them.
    {"{\\i1}whispered{\\i0} aloud", "<i>whispered</i> aloud", "", "{\\i1}whispered{\\i0} aloud"},
    {"{\\b1}bold {\\u1}both{\\b0} under{\\u0}", "<b>bold <u>both</u></b><u> under</u>", "",
     "{\\b1}bold {\\u1}both{\\b0} under{\\u0}"},
    {"{\\an8\\i1\\bord2}top, to the end", "<i>top, to the end</i>", " line:0", "{\\an8\\i1\\bord2}top, to the end"},
    {"{\\b700}heavy{\\b400} light{\\i1\\s1} x{\\r}plain", "<b>heavy</b> light<i> x</i>plain", "",
     "{\\b700}heavy{\\b400} light{\\i1\\s1} x{\\r}plain"},
    {"{\\blur3\\be1\\shad2}soft{\\i}", "soft", "", "{\\blur3\\be1\\shad2}soft{\\i}"},
    {"<i>a {\\b1}b</i> c", "<i>a <b>b</b></i><b> c</b>", "", "{\\i1}a {\\b1}b{\\i0} c"},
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

// TTML, DFXP and iTunes Timed Text carry the styles as spans inside the
// paragraph, line breaks as <br/>, and escape the rest for XML.
TEST(SubtitleMarkupTest, TimedTextCarriesTheStylesAsSpans) {
    const struct {
        const char* row;
        const char* ttml;
    } cases[] = {
        {"{\\i1}It's{\\i0} \"me\" & you", "<span tts:fontStyle=\"italic\">It's</span> &quot;me&quot; &amp; you"},
        {"<b>one\n<u>two</u></b>", "<span tts:fontWeight=\"bold\">one<br/><span tts:textDecoration=\"underline\">two"
                                   "</span></span>"},
        {"<s>gone</s> <font color=\"#FF0000\">red</font> 1 < 2",
         "<span tts:textDecoration=\"lineThrough\">gone</span> red 1 &lt; 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubtitleMarkup::ttmlText(QString::fromUtf8(c.row)).toStdString(), c.ttml) << c.row;
}

} // namespace
