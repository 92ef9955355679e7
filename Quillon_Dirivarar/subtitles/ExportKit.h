// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Where exported subtitle text goes; only the comparisons the writers make
// depend on it.
enum class SubtitleExportTarget : quint8 { preview = 0, file = 1, burn = 2, embed = 3 };

// Which text a block carries. Any value other than source and translation
// behaves as both.
enum class ExportContent : quint8 { source = 0, translation = 1, both = 2 };

// How row text enters an ASS script. Row text is outside input (recognizer,
// translators, language models): stray braces and backslashes in it are
// escaped so that they cannot open override blocks or hide text as a comment.
// Whole override blocks ({\an8}, {\i1}), as subtitle files carry them, pass as
// written. Only rows that carry ASS markup on purpose are written as they stand.
// HTML-like tags (<i>, <b>) are plain text to ASS and pass unchanged.
enum class AssRowText { escaped, markup };

// The application-wide row order: oid ascending, then createTime descending.
namespace RSubtitleOrder {
bool standardLess(const RSubtitle& a, const RSubtitle& b);
void sortStandard(QList<RSubtitle>& rows);
} // namespace RSubtitleOrder

// Subtitle text of a task's rows: SRT blocks and ASS scripts.
namespace ExportKit {

inline constexpr qint64 kNoTaskCode = 4002;

// Writes the rows of the project's latest task (else its latest imported
// subtitle task), or the given rows, as SRT; returns the path written. Throws
// DomainError "ExportKit" 4002 when the project has no task, and the file
// system's error when the write fails (nothing is replaced then).
QString exportSrtFile(const RProject& project, bool useGivenRows, ExportContent content,
                      const std::optional<QString>& destination, const QList<RSubtitle>& rows, bool translateFirst,
                      SubtitleExportTarget target);

QString rowText(const RTask& task, const RSubtitle& row, bool translation);
// Breaks text with CJK, kana or Hangul into lines no wider than maxWidth (CJK
// characters count 2, others 1) when "cjk_options_enable" is on.
QString wrapCjkLines(const QString& text, qint64 maxWidth);
// SRT blocks as a file's text: a blank line between two cues and a line feed
// after the last, as SRT files end; no text for no blocks.
QString srtFileText(const QStringList& blocks);
// Translation blocks; a row without a translation is written with its source
// text, so that no cue is lost when the file is read back.
QString translationSrtText(const QList<RSubtitle>& rows, qint64 startNumber, SubtitleExportTarget target);
void appendTranslationBlocks(const QList<RSubtitle>& rows, qint64& counter, SubtitleExportTarget target,
                             qint64 widthLimit, bool showSpeaker, QStringList& blocks);
void appendBilingualBlock(const RSubtitle& row, qint64& counter, SubtitleExportTarget target, qint64 widthLimit,
                          bool translateFirst, bool showSpeaker, QStringList& blocks);

// The ASS side: a v4.00+ script with the user's style lines.
QString assScriptHeader(const RProject& project);
QString assEventsHeader(); // starts with a line feed
void appendAssDialogue(const RSubtitle& row, qint64& counter, SubtitleExportTarget target, qint64 widthLimit,
                       bool showSpeaker, bool translationFirst, QStringList& lines,
                       AssRowText mode = AssRowText::escaped);
QString exportAssFile(const RProject& project, bool useGivenRows, ExportContent content,
                      const std::optional<QString>& destination, const QList<RSubtitle>& rows, bool translateFirst,
                      SubtitleExportTarget target, AssRowText mode = AssRowText::escaped);
// Row text as ASS dialogue text: line feeds as \N; unless markup, the row's
// tags as ASS overrides and the rest escaped (SubtitleMarkup::assText).
QString assDialogueText(const QString& text, AssRowText mode);

// Writes UTF-8 text beside the target and renames it into place, so a failed
// write leaves any earlier file untouched. Throws DomainError on failure.
void writeTextAtomically(const QString& path, const QString& text);
void writeBytesAtomically(const QString& path, const QByteArray& bytes);

} // namespace ExportKit
