// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "subtitles/ExportKit.h"
#include "vocab/PersistedEnums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The SRT and ASS texts that the editor, the mail step, the batch export and
// the preview player take from rows, in the block layout, speaker prefix and
// row order of the task export. Block numbers come from one counter: a block
// is numbered one above the counter, so a copy that starts the counter at a
// row's position in its task continues the task's numbering.
namespace ExportKit {

// The single cue the preview shows for no rows and the mail sends for a
// project without a task.
inline const QString kPlaceholderCue = QStringLiteral("1\n00:00:00,000 --> 00:00:00,000\n-");

// --- Preview files ------------------------------------------------------

// The preview's SRT text of the rows (erased ones left out) in the given
// layout; wrapped for CJK only for the burn target.
QString previewSrtText(const RTask& task, const QList<RSubtitle>& rows, PlayerSubtitleLayout layout,
                       SubtitleExportTarget target);
// The preview's ASS script; wrapped for every target but embed.
QString previewAssText(const RProject& project, const QList<RSubtitle>& rows, PlayerSubtitleLayout layout,
                       SubtitleExportTarget target);
// Writes "sub1.srt" (or the destination) or, without a destination and with
// the ASS preview style, "ass1.ass" in the project's folder; returns the path
// written. The file of the other format is left alone. Throws DomainError
// when the write fails.
QString exportPreviewSubtitleFiles(const RTask& task, const RProject& project, const QList<RSubtitle>& rows,
                                   SubtitleExportTarget target, const std::optional<QString>& destination);

// --- Other SRT entry points -------------------------------------------------

// The text the editor's SRT save offers: translations only, bilingual blocks
// when the task shows its translation, else source blocks; erased rows left out.
QString saveSrtText(const RTask& task, const QList<RSubtitle>& rows, SubtitleExportTarget target, bool translationOnly);
// The bytes every SRT save of a task's rows writes (the text of saveSrtText):
// rows read from a subtitle file go back in that file's form (its charset,
// byte-order mark, line endings and final line breaks); a translation, a new
// file of its own, and rows not read from a file as UTF-8 with line feeds. A
// text with a character the file's charset lacks is saved as UTF-8 in the
// file's other ways, and *note says so.
QByteArray savedSrtBytes(const RTask& task, const QString& text, bool translationOnly, QString* note);
// The name (without extension) that save proposes: the media file's name
// without its extension; for translations only, followed by "." and the
// target language's code (the task's, else the project's automatic one, else
// the word for a translation), so that it never proposes the file the rows
// came from.
QString saveSrtName(const RProject& project, const RTask& task, bool translationOnly);
// The SRT text of the project's latest task for the mail: the placeholder
// cue without a task, empty for a task without rows.
QString projectSrtText(const RProject& project, SubtitleExportTarget target);
// One block per row (none left out), numbered from counter + 1; counter ends
// at the last number written. Without a task the body is the row's text, as
// it is for a row with no translation yet where the translation is written.
void appendSrtBlocks(const QList<RSubtitle>& rows, qint64& counter, bool showSpeaker, const std::optional<RTask>& task,
                     bool translation, SubtitleExportTarget target, qint64 widthLimit, QStringList& blocks);
// "Speaker: text" or the text alone; the speaker setting is not consulted.
void appendTextLine(const RSubtitle& row, QStringList& lines, const RTask& task);
// The row fields appendSrtBlocks and appendTextLine read, and "erased", by
// which the exports leave rows out. Rows read with these fields alone
// (ObjectStore::objectsWithFields) give both the texts of whole rows, so a
// field either comes to read belongs in this list too.
const QStringList& textExportRowFields();

// The clipboard's SRT copy of the chosen rows (erased ones left out), numbered
// from the first chosen row's position among all the task's rows in standard
// order, counting up without gaps; empty when no row is left or the first is
// not among them. The columns the task shows choose source, bilingual or
// translation blocks; nothing is wrapped.
QString copyRowsSrtText(const RTask& task, const QList<RSubtitle>& allRows, const QList<RSubtitle>& chosenRows);

} // namespace ExportKit
