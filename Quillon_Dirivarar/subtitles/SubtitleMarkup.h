// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The formatting rows carry as SRT files write it: <i>, <b>, <u>, <s> and
// <font color="#RRGGBB" face="..."> tags, any case, and ASS override blocks
// such as {\an8}. Each writer turns what its format can carry into its own
// form and drops only what it cannot; anything else that looks like a tag is
// text.
namespace SubtitleMarkup {

// The length of the override block that opens at i: a brace, a backslash,
// then anything but braces and line feeds up to the closing brace; 0 when
// none opens there.
qsizetype overrideBlockLength(QStringView text, qsizetype i);

// The ASS alignment ({\an1} to {\an9}) the text's last override block that
// sets one gives; 0 when none does.
int alignment(QStringView text);

// ASS dialogue text of a row: the tags as {\i1}…{\i0}, {\b1}, {\u1}, {\s1},
// a font's colour as {\c&HBBGGRR&} and its face as {\fn…}, reset where the
// font closes; its size, which SRT gives in no unit ASS knows, goes. Override
// blocks pass as written; other braces and backslashes are escaped.
QString assText(const QString& text);

// The length of the WebVTT span tag that opens at i, as a row read from a
// WebVTT file keeps it: a voice (<v Fred>, <v.loud Fred>), a class (<c>,
// <c.yellow>), a language, ruby and its text, their closing tags, and a time
// stamp (<00:00:01.500>); 0 when none opens there. Every writer takes such a
// tag as markup: WebVTT writes it as it is, the others leave it out.
qsizetype vttSpanLength(QStringView text, qsizetype i);
// The text without its WebVTT span tags, for a writer whose readers would
// show them as text; everything else as it is.
QString withoutVttSpans(const QString& text);

// WebVTT cue text: italics, bold and underline, whether set by <i>, <b>, <u>
// or by the ASS overrides \i1, \b1, \u1 (ended by \i0..., \r or the end of
// the row), as WebVTT's <i>, <b> and <u>, properly nested; WebVTT's span tags
// as they are; fonts, strike-through and other overrides dropped, and every
// other "<", "&" and ">" escaped.
QString vttText(const QString& text);
// TTML paragraph content (also for DFXP and iTunes Timed Text): the same
// styles and strike-through as <span> elements with tts:fontStyle,
// tts:fontWeight and tts:textDecoration, line breaks as <br/>, and the rest
// escaped for XML.
QString ttmlText(const QString& text);
// The cue settings after a WebVTT timing line, with their leading space:
// " line:0" for a row aligned at the top ({\an7} to {\an9}), "" otherwise.
QString vttCueSettings(const QString& text);

// A piece of text under one set of styles.
struct StyledRun {
    QString text;
    bool italic = false;
    bool bold = false;
    bool underline = false;
    bool strike = false;
};
// The text as runs for a document writer (DOCX, PDF): italics, bold,
// underline and strike-through as the tags and overrides set them, fonts and
// other override blocks dropped, every other character (line feeds too) kept
// as text. Neighbouring runs differ in their styles.
QList<StyledRun> styledRuns(const QString& text);

} // namespace SubtitleMarkup
