// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "vocab/SettingsEnums.h"

#include <QString>

#include <functional>
#include <optional>

// The one gate a service's answer passes before it is written into a
// project. A text written whole (a role's project memo, text-mode panel,
// SRT reply or new task, and the on-device summary; a result window too) is held
// to wholeTextProblem by its writer, which keeps what was there and tells
// the person once when it refuses.
//
// And the one way an answer reaches a row: the translation engines' runs
// (LibreTranslate, DeepL, Microsoft, Google, the LLM slots, the on-device
// layer, the silent road that live rows take) and the LLM roles' row
// results all write through take(), which holds the two rules every one of
// them keeps (a live engine's transcript keeps the same two through
// LiveRows::save, with transcriptProblem and transcriptPlace):
// - an answer that is empty, blank or absurdly long for the text the row
//   held when it was asked (answerProblem) never reaches the row: the row
//   keeps what it holds and is marked with the reason in the path's own form;
// - a row whose text, or the column the answer goes to, changed since the
//   request was made (editedSince) keeps the person's edit: the late answer
//   is dropped.
// An answer that is written takes away the mark of the path's earlier
// failure on the row, and no other warning. Callers count what take()
// returns for their one message. Main thread, inside the caller's write.
namespace ServiceAnswers {

// An answer longer than this many times its text, plus the slack, is refused.
inline constexpr qsizetype kMaxAnswerGrowth = 10;
inline constexpr qsizetype kAnswerSlack = 200;

// Why an answer for a non-empty text is no answer for it: empty or blank,
// or many times longer than the text. None when it can be used.
std::optional<QString> answerProblem(const QString& source, const QString& answer);

// A text a service writes whole (a project memo, the text-mode panel, the
// rows of a new task, an SRT reply before its cues are taken) is held to the
// same two rules as a row's answer, against the text that was sent for it,
// with room for a wordy answer to a short text: an answer may run this many
// characters beyond ten times what was sent (about half a page).
inline constexpr qsizetype kWholeTextSlack = 1000;
// Beyond what was sent, a whole text never holds more than its target's cap.
// A project memo is a note beside a project: 100,000 characters is some fifty
// pages, many times the longest summary of a day's recording; beyond that it
// is a reply gone wrong, not a memo.
inline constexpr qsizetype kMaxMemoChars = 100'000;
// The rows of a new task, the text-mode panel or a result window: 1,000,000
// characters is the SRT of some ten hours of speech (about 15 characters a
// second of speech, as much again for the numbers and times of its cues).
inline constexpr qsizetype kMaxWholeTextChars = 1'000'000;

// What bounds a whole text: what was sent and the cap, or, for an answer
// only shown and written nowhere (a result window, where a long answer to a
// short question is no fault), the cap alone.
enum class Bound { sentAndCap, capOnly };

// Why an answer is no whole text for what was sent: empty or blank, many
// times longer than what was sent, or over the cap. None when it can be used.
std::optional<QString> wholeTextProblem(const QString& sent, const QString& answer, qsizetype cap,
                                        Bound bound = Bound::sentAndCap);

// A live line's transcript is heard, not asked for with a text: it cannot be
// more than this many characters for each second of the speech it is of,
// plus the slack (no one speaks a tenth as fast; a line without a length
// still gets the slack).
inline constexpr qsizetype kMaxTranscriptCharsPerSecond = 60;
inline constexpr qsizetype kTranscriptSlack = 500;

// Why a non-blank transcript of `seconds` of speech is no transcript of it:
// many times longer than anything said in that time. None when it can be
// used. A blank one is silence, which its writer leaves out.
std::optional<QString> transcriptProblem(const QString& transcript, double seconds);

// Whether the row's text, or what the column holds, changed since the
// request was made from asked: a person's edit a late answer keeps.
bool editedSince(TranslateSaveToColumn column, const RSubtitle& asked, const RSubtitle& stored);

// Where one path's answer lands and how it marks a row it could not answer.
struct Place {
    // The column the answer goes to, which the late-answer rule watches.
    TranslateSaveToColumn column = TranslateSaveToColumn::text1;
    // The mark of a failure: a text with "%1" for the reason.
    QString markForm;
    // Writes the accepted answer into the stored row.
    std::function<void(RSubtitle&, const QString&)> write;
};

// The engines' place: "Not translated: " marks; a translation into the
// text keeps the memo, the old text on a line of its own below it.
Place translationPlace(TranslateSaveToColumn column);

// The live rows' place: the transcript is the row's text; "No answer
// written: " marks an open line whose later result was refused.
Place transcriptPlace();

enum class Taken { written, refused, keptEdit };
struct Outcome {
    Taken taken = Taken::written;
    // Why an answer was refused.
    QString reason;
};

// The answer for the row as asked, into the row as stored now.
Outcome take(RSubtitle& stored, const RSubtitle& asked, const Place& place, const QString& answer);

// Marks the row with the reason in the place's form; its texts stay.
void markFailure(RSubtitle& row, const Place& place, const QString& reason);
// Whether the warning is the mark of a failure in that form.
bool isFailureMark(const QString& warnMsg, const QString& markForm);
// Takes away the mark of a failure in that form, and no other warning.
void clearFailureMark(RSubtitle& row, const QString& markForm);

} // namespace ServiceAnswers
