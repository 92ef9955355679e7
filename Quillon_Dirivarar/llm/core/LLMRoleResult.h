// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/EditorHistory.h"
#include "subtitles/Subtitles.h"
#include "velkkit/DomainError.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class LLMGlobalVM;
struct LLMRoleTarget;

// Where a role's answer goes: the reply handler's part for requests made by a
// role run. Each rule writes in one transaction and by key, so a row or task
// changed meanwhile keeps its other fields. Answers reach rows through the
// one row writer (ServiceAnswers): a failed request, an empty, blank or
// absurdly long answer never replaces the user's text, the row is marked
// "No answer written: " with the reason instead and the run's one alert
// counts it; a row the person edited while its request was out keeps the
// edit; an answer written or a "###" takes the role's earlier mark away.
// Every other rule's answer is one whole text, held first to the same gate
// (ServiceAnswers::wholeTextProblem, with the memo's or a whole text's cap):
// an empty, blank or absurd answer, or a failed request, writes nothing and
// opens nothing, and the run's one alert counts it. Main thread.
namespace LLMRoleResult {

// The text between the first opening marker and the next closing one; none
// when either is missing. A backtick fence's first line is dropped when it
// only names the language ("srt", "text") or is empty.
std::optional<QString> extractFencedText(const QString& text, const QString& opening, const QString& closing);
// The SRT of a reply: the fenced text (backticks, then three double quotes,
// then three single quotes), else the whole reply.
QString srtText(const QString& reply);

// A cue text's leading "[speaker_NAME]" tag: the speaker (none without a
// proper tag) and the text after it.
struct SpeakerText {
    std::optional<QString> speaker;
    QString text;
};
SpeakerText takeSpeakerTag(const QString& cueText);

// "###", quoted or not, or nothing at all. "###" leaves the row as it is;
// an empty answer is refused by the row writer.
bool isNoChangeMarker(const QString& answer);

// Applies the cues to the rows (by cue number, else by order) inside the
// caller's write, each through the row writer against the row as it was
// asked; cues outside the rows are skipped with a warning. toText1: the
// texts go to the translation column. Returns the reasons of the cues
// refused, one per row.
QStringList applySrtCues(const std::vector<Subtitles::Cue>& cues, const QList<RSubtitle>& rows, const QString& taskId,
                         bool toText1, WriteTxn& txn);

// What a rule's answers may write besides rows (the memo, the text mode's
// answer), so the editor's undo step of a run keeps it too. A rule that makes
// a new task makes it a step of its own (TaskEditorViewModel::switchToMadeTask).
EditorHistory::Also editorStepReach(RLLMRoleResultRule rule);

// Whether the target's rule refuses the chat's answer at the gate above (a
// row's answer against the row, a whole text against what was sent and its
// cap): a refused answer is kept in the chat's history as its tail only.
bool refusesAnswer(const LLMRoleTarget& target, const RLLMChat& chat);

// For a rule that writes a whole text the person may edit (the project's
// memo, the text mode's answer panel): that text as the person has it now,
// in an open box or stored; none for the other rules. An answer is written
// only over the text it was asked over: a text the person changed while the
// request was out keeps the change, and the answer shows in a window of its
// own, told once with the run's other failures.
std::optional<QString> askedWholeText(const RLLMRole& role, const std::optional<RProject>& project,
                                      const std::optional<RTask>& task);

// The result rule of the target's role, for the answered chat or the error.
void apply(LLMGlobalVM& global, const LLMRoleTarget& target, const std::optional<RLLMChat>& chat,
           const std::optional<DomainError>& error);

} // namespace LLMRoleResult
