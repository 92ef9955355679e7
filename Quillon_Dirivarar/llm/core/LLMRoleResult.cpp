// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/LLMRoleResult.h"

#include "editor/ServiceAnswers.h"
#include "editor/TaskEditorViewModel.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "shared/ui/TypedTexts.h"
#include "subtitles/SubtitlesCoder.h"
#include "texts/Texts.h"
#include "velkkit/UIDKit.h"

#include <QPointer>
#include <QTimer>

namespace LLMRoleResult {

namespace {

// Puts a role's finished answer where its result rule sends it: a window, the project memo, the
// text-mode panel, subtitle rows or a new task. apply() is the way in: it drops answers of stopped
// runs, checks a whole answer before any writer sees it, and passes row answers to applyRowRule(),
// which checks them against their row. `target.asked` is compared with a fresh askedWholeText(),
// so it has to be that function's result from the time of the request. Most writes go through
// writeLogged(), where a failure ends in the log and the caller carries on.
void writeLogged(const QString& what, const std::function<void(WriteTxn&)>& change) {
    try {
        ObjectStore::write(change);
    } catch (const std::exception& e) {
        LogMan::app().error(what + QStringLiteral(" failed: ") + QString::fromUtf8(e.what()));
    }
}

// Without a project the result window gets no memo to append to.
std::optional<QString> projectIdOf(const LLMRoleTarget& target) {
    if (target.project)
        return target.project->projectId;
    return std::nullopt;
}

// A role's answer for one row, through the row writer every service's
// answer takes: the answer checked against the text it was asked for, a row
// edited meanwhile left as the person made it.
ServiceAnswers::Place rolePlace(RLLMRoleResultRule rule) {
    // Each place names the column that is compared for edits, the form of the failure mark and the
    // function that writes the answer. That function may touch more fields than the named column.
    switch (rule) {
    case RLLMRoleResultRule::rowMemo:
        return {TranslateSaveToColumn::memo, Texts::textNoAnswerWritten1(), [](RSubtitle& row, const QString& answer) {
                    row.memo = answer;
                    row.memoState = MemoState::view;
                }};
    case RLLMRoleResultRule::rowOrigin:
        // The old text must be saved to the memo before it is overwritten. In the other order the
        // memo would receive the answer, and the original text would be lost.
        return {TranslateSaveToColumn::text, Texts::textNoAnswerWritten1(), [](RSubtitle& row, const QString& answer) {
                    row.memo = row.text;
                    row.text = answer;
                    row.memoState = MemoState::view;
                }};
    // Reached with rowTranslate: the callers pass only the three row rules.
    default:
        return {TranslateSaveToColumn::text1, Texts::textNoAnswerWritten1(),
                [](RSubtitle& row, const QString& answer) { row.text1 = answer; }};
    }
}

void applyRowRule(LLMGlobalVM& global, const LLMRoleTarget& target, const std::optional<RLLMChat>& chat,
                  const std::optional<DomainError>& error) {
    // A row rule without a row has nowhere to write, not even a failure mark.
    if (!target.row)
        return;
    const qint64 rowId = target.row->id;
    // The row as it was when the answer was asked for. modify() hands over the stored row, and the
    // difference between the two shows what was edited in the meantime.
    const RSubtitle& asked = *target.row;
    const RLLMRoleResultRule rule = target.role.resultRule;
    const ServiceAnswers::Place place = rolePlace(rule);
    if (!chat) {
        // The row keeps its texts; it is flagged with the reason instead.
        const QString reason = error ? error->localizedDescription() : QString();
        writeLogged(QStringLiteral("flagging a row"), [&](WriteTxn& txn) {
            txn.modify<RSubtitle>(rowId, [&](RSubtitle& row) { ServiceAnswers::markFailure(row, place, reason); });
        });
        return;
    }
    const QString answer = chat->aiContent.value_or(QString());
    // For a translation "###" is no marker and goes on to take() like any answer. The empty answer
    // is excluded here because isNoChangeMarker() counts it as a marker too, and it must reach
    // take() to be judged.
    if (rule != RLLMRoleResultRule::rowTranslate && !answer.isEmpty() && isNoChangeMarker(answer)) {
        // Nothing to change, and nothing failed: an earlier failure's mark goes.
        writeLogged(QStringLiteral("clearing a row's mark"), [&](WriteTxn& txn) {
            // On a row edited since the request even the old mark is left alone.
            txn.modify<RSubtitle>(rowId, [&](RSubtitle& row) {
                if (!ServiceAnswers::editedSince(place.column, asked, row))
                    ServiceAnswers::clearFailureMark(row, place.markForm);
            });
        });
        return;
    }
    // Set from inside modify() and read once the write is over. If the write throws before it
    // reaches the row, the default value stays.
    ServiceAnswers::Outcome outcome;
    writeLogged(QStringLiteral("writing a row's answer"), [&](WriteTxn& txn) {
        txn.modify<RSubtitle>(rowId, [&](RSubtitle& row) {
            outcome = ServiceAnswers::take(row, asked, place, answer);
            // A translation written also ends the mark of an engine's failed one.
            if (outcome.taken == ServiceAnswers::Taken::written && rule == RLLMRoleResultRule::rowTranslate)
                ServiceAnswers::clearFailureMark(row, Texts::textNotTranslated1());
        });
        // The translation column is opened in the same write as the text, and only when a
        // translation was really written, so a refused answer does not open it.
        if (outcome.taken == ServiceAnswers::Taken::written && rule == RLLMRoleResultRule::rowTranslate && target.task)
            txn.modify<RTask>(target.task->taskId, [](RTask& task) {
                if (!task.showText1)
                    task.showText1 = true;
            });
    });
    // Only a refusal is reported to the run. The outcome is looked at after the write, so the
    // report is not made from inside the transaction.
    if (outcome.taken == ServiceAnswers::Taken::refused)
        global.noteRoleFailure(outcome.reason);
}

void applyProjectMemo(LLMGlobalVM& global, const LLMRoleTarget& target, const QString& answer) {
    if (!target.project)
        return;
    writeLogged(QStringLiteral("writing the project memo"), [&](WriteTxn& txn) {
        txn.modify<RProject>(target.project->projectId, [&](RProject& project) {
            project.memo = answer;
            project.showMemo = true;
        });
    });
    if (TaskEditorViewModel* editor = global.runningTaskEditorViewModel()) {
        // Turns the memo tab on in the settings before the inspector is told to show it.
        if (!SettingsStore::read(SettingsKey::inspector_tab_memo))
            SettingsStore::write(SettingsKey::inspector_tab_memo, true);
        QPointer<TaskEditorViewModel> held(editor);
        // The switch happens 300 ms later, outside this call, by which time the editor may be
        // closed. As the timer's context it cancels the callback when destroyed, and the guarded
        // pointer is tested as well.
        QTimer::singleShot(300, editor, [held] {
            if (!held)
                return;
            held->inspectorView = InspectorViewObject::memo;
            // `inspectorView` is set directly as a field, so the signal has to be emitted by hand
            // for views to follow.
            emit held->changed();
        });
    }
}

// Only an answer reaches the panel: a failure leaves the answer it showed,
// and the run's alert says why.
void applyTextMode(const LLMRoleTarget& target, const QString& answer) {
    if (!target.task)
        return;
    writeLogged(QStringLiteral("writing the text-mode answer"), [&](WriteTxn& txn) {
        txn.modify<RTask>(target.task->taskId, [&](RTask& task) {
            task.taskViewTextResult1Show = true;
            task.taskViewTextAssiatant = answer;
        });
    });
}

// The most a whole answer of the rule may hold; none for the row rules,
// whose answers the row writer checks row by row.
std::optional<qsizetype> wholeTextCap(RLLMRoleResultRule rule) {
    // A value here also chooses the path: apply() and refusesAnswer() treat a rule with a cap as a
    // whole answer and one without as a row rule. There is no default label, so a compiler that
    // warns about unhandled enum values can point to a rule added later.
    switch (rule) {
    case RLLMRoleResultRule::projectMemo:
        return ServiceAnswers::kMaxMemoChars;
    case RLLMRoleResultRule::popup:
    case RLLMRoleResultRule::textModeRight:
    case RLLMRoleResultRule::textModeRightAssiant:
    case RLLMRoleResultRule::srt:
    case RLLMRoleResultRule::srt1:
    case RLLMRoleResultRule::srtc:
        return ServiceAnswers::kMaxWholeTextChars;
    case RLLMRoleResultRule::rowTranslate:
    case RLLMRoleResultRule::rowMemo:
    case RLLMRoleResultRule::rowOrigin:
        break;
    }
    return std::nullopt;
}

// Whatever cannot be matched to the rows is shown in a window, so the person can still use the
// answer. Rows are touched only after the reply has been decoded, the counts agree, and the
// project and task are known.
void applySrtRows(LLMGlobalVM& global, const LLMRoleTarget& target, const QString& reply, bool toText1) {
    const QString srt = srtText(reply);
    const std::optional<QString> projectId = projectIdOf(target);
    std::vector<Subtitles::Cue> cues;
    try {
        // On a decoding error the window gets the raw reply, not the extracted part, so nothing
        // the service sent is hidden.
        cues = Subtitles::Coder::SRT().decode(srt).cues;
    } catch (const DomainError& failed) {
        LogMan::app().error(QStringLiteral("failed to parse SRT content: ") + failed.localizedDescription());
        global.port().showTextWindow(reply, projectId);
        return;
    }
    // The counts must agree before any row is written. With 9 cues for 10 rows a cue was merged or
    // dropped, and answers could land on the wrong rows; the window then shows "9 != 10" above the
    // text.
    if (target.rows.isEmpty() || qsizetype(cues.size()) != target.rows.size()) {
        global.port().showTextWindow(
            QStringLiteral("⚠️⚠️⚠️ ") + Texts::textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu() +
                QStringLiteral(" %1 != %2\n\n🔆").arg(cues.size()).arg(target.rows.size()) +
                Texts::textInThisCaseItsRecommendedToUseTheSrtcModeToCr() + QStringLiteral("\n\n\n") + srt,
            projectId);
        return;
    }
    if (!target.project || !target.task) {
        LogMan::app().warning(QStringLiteral("missing project/task/rows data for SRT update"));
        global.port().showTextWindow(srt, projectId);
        return;
    }
    // Collected inside the write and reported after it, one note for each refused cue.
    QStringList refused;
    writeLogged(QStringLiteral("applying SRT cues"),
                [&](WriteTxn& txn) { refused = applySrtCues(cues, target.rows, target.task->taskId, toText1, txn); });
    for (const QString& reason : refused)
        global.noteRoleFailure(reason);
    LogMan::app().info(QStringLiteral("updated %1 subtitles from AI SRT content, %2 refused")
                           .arg(cues.size() - size_t(refused.size()))
                           .arg(refused.size()));
}

// Makes a new task from the reply and leaves the rows of the asked task as they are, so the number
// of cues need not match.
void applySrtcReply(LLMGlobalVM& global, const LLMRoleTarget& target, const QString& reply) {
    const QString srt = srtText(reply);
    const std::optional<QString> projectId = projectIdOf(target);
    if (!target.project || !target.task) {
        LogMan::app().warning(QStringLiteral("missing project/task/rows data for SRT update"));
        global.port().showTextWindow(srt, projectId);
        return;
    }
    // A trial of a prompt role ends here: the extracted text is kept on the task as its response,
    // undecoded, and no new task is made.
    if (target.role.rule == RLLMRoleProcessRule::prompt && global.runningTaskIsTestMode) {
        writeLogged(QStringLiteral("storing the test answer"), [&](WriteTxn& txn) {
            txn.modify<RTask>(target.task->taskId, [&](RTask& task) { task.llmResponse = srt; });
        });
        return;
    }
    const QString name = QStringLiteral("SRT-") + UIDKit::timestamp();
    std::vector<Subtitles::Cue> cues;
    try {
        cues = Subtitles::Coder::SRT().decode(srt).cues;
    } catch (const DomainError&) {
        // A decoding error is treated like a reply without cues, so both end in the same window
        // below.
        cues.clear();
    }
    if (cues.empty()) {
        // No task follows from here on, so the run is ended in this branch, as it is after a
        // failed store.
        global.finishRun();
        global.port().showTextWindow(
            Texts::textTheReturnedContentCouldNotBeParsedAsAValidSr() + QStringLiteral("\n\n") + reply, projectId);
        return;
    }
    const QString taskId = UIDKit::dateId();
    // Read again from the store because the records in the target date from the request and may
    // have changed since. Those older records serve only when the stored ones are gone.
    RTask copy = ObjectStore::object<RTask>(target.task->taskId).value_or(*target.task);
    const RProject project = ObjectStore::object<RProject>(target.project->projectId).value_or(*target.project);
    // writeLogged() would not do here: a failure has to raise an alert, end the run and return
    // before the editor is sent to a task that was not stored.
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            ProjectKit::writeCuesAsTask(copy, taskId, name, txn, QList<Subtitles::Cue>(cues.begin(), cues.end()),
                                        project);
        });
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("storing the SRT task failed: ") + QString::fromUtf8(e.what()));
        global.port().showError(StoreFailure::reason(e));
        global.finishRun();
        return;
    }
    if (TaskEditorViewModel* editor = global.runningTaskEditorViewModel()) {
        QPointer<TaskEditorViewModel> held(editor);
        // Posted, so finishRun() below runs before the editor changes task. The editor may be gone
        // by then, hence the guarded pointer, and the task is read by its id, so nothing happens
        // if it is no longer stored.
        LLMMain::post(editor, [held, taskId] {
            if (!held)
                return;
            if (const auto stored = ObjectStore::object<RTask>(taskId))
                held->switchToMadeTask(*stored);
        });
        global.finishRun();
    }
}

} // namespace

std::optional<QString> extractFencedText(const QString& text, const QString& opening, const QString& closing) {
    const qsizetype start = text.indexOf(opening);
    if (start < 0)
        return std::nullopt;
    // The search for the end starts behind the opening. With equal marks, as srtText() passes
    // them, it would otherwise find the opening itself.
    const qsizetype from = start + opening.size();
    const qsizetype end = text.indexOf(closing, from);
    if (end < 0)
        return std::nullopt;
    QString inner = text.mid(from, end - from);
    if (opening == QLatin1String("```")) {
        QStringList lines = inner.split(u'\n');
        // Only when more lines follow can the first be a language label, so the one-line
        // "```text```" keeps "text" as its content.
        if (lines.size() > 1) {
            const QString first = lines.first().trimmed();
            // An empty first line is what a bare fence leaves. "srt" may stand anywhere in the
            // line, so "SRT file" is dropped too, while "text" has to be the whole line: "text on
            // screen" stays as content. A line such as "1" is kept, being the number of the first
            // cue.
            if (first.isEmpty() || first.contains(QLatin1String("srt"), Qt::CaseInsensitive) ||
                first.compare(QLatin1String("text"), Qt::CaseInsensitive) == 0) {
                lines.removeFirst();
                inner = lines.join(u'\n');
            }
        }
    }
    return inner.trimmed();
}

QString srtText(const QString& reply) {
    static const QList<QString> fences{QStringLiteral("```"), QStringLiteral("\"\"\""), QStringLiteral("'''")};
    // The first kind of mark found in the reply decides, in the order of the list. If it has no
    // closing partner the search stops and the whole reply is returned, even when a complete pair
    // of another kind is present.
    for (const QString& fence : fences) {
        if (!reply.contains(fence))
            continue;
        if (auto inner = extractFencedText(reply, fence, fence))
            return *inner;
        break;
    }
    return reply;
}

SpeakerText takeSpeakerTag(const QString& cueText) {
    static const QString tag = QStringLiteral("[speaker_");
    const qsizetype close = cueText.indexOf(u']');
    // The tag is 9 characters long, so a bracket at index 9 means an empty name, and "[speaker_]
    // Hi" is returned whole. In "[speaker_1] Hello" the bracket is at index 10, which gives the
    // speaker "1" and the text "Hello". Case is ignored only for this test; the name keeps its
    // own.
    if (!cueText.toLower().startsWith(tag) || close < 0 || close + 1 <= 10)
        return {std::nullopt, cueText};
    return {cueText.mid(tag.size(), close - tag.size()), cueText.mid(close + 1).trimmed()};
}

// The comparison is exact, so "### " with a trailing space is an ordinary answer. An empty answer
// counts as a marker, and a caller that needs to tell them apart must test for it first.
bool isNoChangeMarker(const QString& answer) {
    return answer.isEmpty() || answer == QLatin1String("###") || answer == QLatin1String("\"###\"") ||
           answer == QLatin1String("'###'");
}

QStringList applySrtCues(const std::vector<Subtitles::Cue>& cues, const QList<RSubtitle>& rows, const QString& taskId,
                         bool toText1, WriteTxn& txn) {
    const qsizetype count = rows.size();
    bool speakerNamed = false;
    QStringList refused;
    ServiceAnswers::Place place = rolePlace(toText1 ? RLLMRoleResultRule::rowTranslate : RLLMRoleResultRule::rowOrigin);
    for (qsizetype i = 0; i < qsizetype(cues.size()); ++i) {
        const Subtitles::Cue& cue = cues[size_t(i)];
        // Cue numbers start at 1 and rows at 0, so the cue numbered 3 goes to row index 2 wherever
        // it stands in the list. A cue without a number takes its own position. With 10 rows, the
        // numbers 0 and 11 give -1 and 10; both are skipped with a warning.
        const qint64 target = cue.position ? *cue.position - 1 : i;
        if (target < 0 || target >= count) {
            LogMan::app().warning(
                QStringLiteral("srt index %1 out of range for subtitle rows (%2)").arg(target).arg(count));
            continue;
        }
        const SpeakerText tagged = takeSpeakerTag(cue.text);
        const qint64 start = qint64(cue.startTime.timeInMillisecond);
        const qint64 end = qint64(cue.endTime.timeInMillisecond);
        // The column and the mark form stay those of rolePlace(), but the writer is replaced for
        // each cue so that it can set the speaker as well. Unlike the rowOrigin writer it does not
        // move the old text to the memo. It refers to variables of this pass of the loop and must
        // not be kept beyond it.
        place.write = [&](RSubtitle& row, const QString& text) {
            if (tagged.speaker)
                row.speaker = *tagged.speaker;
            if (toText1)
                row.text1 = text;
            else
                row.text = text;
        };
        txn.modify<RSubtitle>(rows[target].id, [&](RSubtitle& row) {
            const ServiceAnswers::Outcome outcome = ServiceAnswers::take(row, rows[target], place, tagged.text);
            if (outcome.taken == ServiceAnswers::Taken::refused)
                refused.append(outcome.reason);
            // The times follow the text: a row whose answer was not written also keeps its old
            // times.
            if (outcome.taken != ServiceAnswers::Taken::written)
                return;
            speakerNamed = speakerNamed || tagged.speaker.has_value();
            if (start == row.t0 && end == row.t1)
                return;
            // Read before the times change, because the change log needs the old range on the left
            // of the arrow.
            const QString before = row.timeRangeText();
            row.t0 = start;
            row.t1 = end;
            row.tlen = row.t1 - row.t0;
            row.tft = row.timeRangeText();
            row.changed = true;
            row.changedLog += QStringLiteral("\n ") + before + QStringLiteral(" --> ") + row.tft;
            // Equal times give a length of 0 and reversed ones a negative length; both are stored
            // but flagged, while 1 ms passes. When the length is valid again, only a warning with
            // this very text is lifted, so a warning for another reason stays.
            if (row.tlen < 1) {
                row.warn = true;
                row.warnMsg = Texts::textRowStarttimeAndEndtimeLengh();
            } else if (row.warnMsg == Texts::textRowStarttimeAndEndtimeLengh()) {
                row.warn = false;
                row.warnMsg.clear();
            }
            LogMan::app().trace(
                QStringLiteral("Updated subtitle %1 timing: %2ms - %3ms").arg(target + 1).arg(start).arg(end));
        });
        LogMan::app().trace(QStringLiteral("Updated subtitle %1: %2").arg(target + 1).arg(cue.text));
    }
    // Columns are only ever switched on here. The speaker column needs at least one written cue
    // that had a tag.
    txn.modify<RTask>(taskId, [&](RTask& task) {
        if (speakerNamed && !task.showSpeaker)
            task.showSpeaker = true;
        if (toText1 && !task.showText1)
            task.showText1 = true;
    });
    return refused;
}

// Names the text outside the rows that a rule overwrites, and so has to agree with what apply()
// does. If another rule is made to write the memo or the text-mode answer, it must be listed here
// too.
EditorHistory::Also editorStepReach(RLLMRoleResultRule rule) {
    switch (rule) {
    case RLLMRoleResultRule::projectMemo:
        return {.memo = true};
    case RLLMRoleResultRule::textModeRight:
    case RLLMRoleResultRule::textModeRightAssiant:
        return {.textAnswer = true};
    case RLLMRoleResultRule::popup:
    case RLLMRoleResultRule::rowTranslate:
    case RLLMRoleResultRule::rowMemo:
    case RLLMRoleResultRule::rowOrigin:
    case RLLMRoleResultRule::srt:
    case RLLMRoleResultRule::srt1:
    case RLLMRoleResultRule::srtc:
        break;
    }
    return {};
}

namespace {

// A popup answer replaces no stored text, so the cap is its only bound. The other whole answers
// take the stricter one.
ServiceAnswers::Bound wholeTextBound(RLLMRoleResultRule rule) {
    return rule == RLLMRoleResultRule::popup ? ServiceAnswers::Bound::capOnly : ServiceAnswers::Bound::sentAndCap;
}

} // namespace

// The text a whole answer would replace, as it is now. It is taken once for the request and again
// in apply(), and the answer may be written only if the two are equal.
std::optional<QString> askedWholeText(const RLLMRole& role, const std::optional<RProject>& project,
                                      const std::optional<RTask>& task) {
    switch (role.resultRule) {
    case RLLMRoleResultRule::projectMemo: {
        if (!project)
            return std::nullopt;
        // Fetched by id because the record passed in may be older than the store; a record that is
        // gone counts as an empty text.
        const auto stored = ObjectStore::object<RProject>(project->projectId);
        return TypedTexts::current(TypedTexts::projectMemo(project->projectId), stored ? stored->memo : QString());
    }
    case RLLMRoleResultRule::textModeRight:
    case RLLMRoleResultRule::textModeRightAssiant: {
        if (!task)
            return std::nullopt;
        const auto stored = ObjectStore::object<RTask>(task->taskId);
        return TypedTexts::current(TypedTexts::textAnswer(task->taskId),
                                   stored ? stored->taskViewTextAssiatant : QString());
    }
    // The remaining rules replace no single whole text: they open a window, write row by row or
    // make a new task, so there is nothing to compare.
    default:
        return std::nullopt;
    }
}

// Makes the same check of a whole answer as apply(), with the same cap and bound, but writes and
// reports nothing; the two must be changed together. Missing content is judged as an empty answer,
// and a row rule without a row refuses nothing.
bool refusesAnswer(const LLMRoleTarget& target, const RLLMChat& chat) {
    const QString answer = chat.aiContent.value_or(QString());
    const RLLMRoleResultRule rule = target.role.resultRule;
    if (const std::optional<qsizetype> cap = wholeTextCap(rule))
        return ServiceAnswers::wholeTextProblem(chat.userContent, answer, *cap, wholeTextBound(rule)).has_value();
    return target.row && ServiceAnswers::answerProblem(target.row->text, answer).has_value();
}

void apply(LLMGlobalVM& global, const LLMRoleTarget& target, const std::optional<RLLMChat>& chat,
           const std::optional<DomainError>& error) {
    // Comes before everything else, so a stopped run neither writes its answer nor adds a failure
    // to report.
    if (global.isBatchStopped(target.batchRun)) {
        LogMan::app().info(QStringLiteral("the answer of a stopped LLM run is dropped"));
        return;
    }
    // An error counts only when there is no chat; with both present the answer is used. For a row
    // rule the failure is noted here for the run and then marked on the row by applyRowRule().
    if (error && !chat)
        global.noteRoleFailure(error->localizedDescription());
    const RLLMRoleResultRule rule = target.role.resultRule;
    if (const std::optional<qsizetype> cap = wholeTextCap(rule)) {
        // One gate for every whole answer, whatever it goes to: what it would
        // replace stays, and the run's one alert says why.
        if (!chat)
            return;
        const QString answer = chat->aiContent.value_or(QString());
        if (const auto problem =
                ServiceAnswers::wholeTextProblem(chat->userContent, answer, *cap, wholeTextBound(rule))) {
            global.noteRoleFailure(*problem);
            return;
        }
        // Skipped when nothing was recorded at the request. It comes after the check above, so an
        // answer refused there is not offered in a window either.
        if (target.asked && askedWholeText(target.role, target.project, target.task) != target.asked) {
            // The person changed the text while the answer was out: the
            // change stays, and the answer is there to take from its window.
            LogMan::app().info(QStringLiteral("a whole-text answer found its text edited since it was asked: kept"));
            global.port().showTextWindow(answer, projectIdOf(target));
            global.noteRoleFailure(Texts::textTheTextWasChangedWhileTheAnswerWasOnItsWaySo());
            return;
        }
        switch (rule) {
        case RLLMRoleResultRule::popup:
            global.port().showTextWindow(answer, projectIdOf(target));
            return;
        case RLLMRoleResultRule::projectMemo:
            applyProjectMemo(global, target, answer);
            return;
        case RLLMRoleResultRule::textModeRight:
        case RLLMRoleResultRule::textModeRightAssiant:
            applyTextMode(target, answer);
            return;
        case RLLMRoleResultRule::srt:
        case RLLMRoleResultRule::srt1:
            // The last argument picks the column: srt1 writes the translation, srt replaces the
            // row's own text.
            applySrtRows(global, target, answer, rule == RLLMRoleResultRule::srt1);
            return;
        case RLLMRoleResultRule::srtc:
            applySrtcReply(global, target, answer);
            return;
        default:
            return;
        }
    }
    // Row rules arrive here without a chat as well, because a failed request still has to be
    // marked on its row.
    applyRowRule(global, target, chat, error);
}

} // namespace LLMRoleResult
