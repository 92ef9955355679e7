// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "subtitles/Subtitles.h"
#include "velkkit/DomainError.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

class LLMGlobalVM;
struct LLMRoleTarget;

// Where a role's answer goes: the reply handler's part for requests made by a
// role run. Each rule writes in one transaction and by key, so a row or task
// changed meanwhile keeps its other fields. A failed request never replaces
// the user's text: the row is flagged with the error instead. Main thread.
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

// "###", quoted or not, or nothing at all: the row stays as it is.
bool isNoChangeMarker(const QString& answer);

// Applies the cues to the rows (by cue number, else by order) inside the
// caller's write; cues outside the rows are skipped with a warning.
// toText1: the texts go to the translation column.
void applySrtCues(const std::vector<Subtitles::Cue>& cues, const QList<RSubtitle>& rows, const QString& taskId,
                  bool toText1, WriteTxn& txn);

// The result rule of the target's role, for the answered chat or the error.
void apply(LLMGlobalVM& global, const LLMRoleTarget& target, const std::optional<RLLMChat>& chat,
           const std::optional<DomainError>& error);

} // namespace LLMRoleResult
