// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ServiceAnswers.h"

#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/TextHead.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace ServiceAnswers {

// None means the answer may be written. A blank source accepts whatever came back, even an empty
// answer, because there was nothing to translate and no length to measure against.
std::optional<QString> answerProblem(const QString& source, const QString& answer) {
    if (source.trimmed().isEmpty())
        return std::nullopt;
    if (TextHead::isBlank(answer))
        return Texts::textTheServiceAnsweredWithAnEmptyText();
    // An answer may be longer than its text, never by this much: a reply
    // gone wrong (a page, a repeated answer) that would bury the row.
    if (answer.size() > kMaxAnswerGrowth * source.size() + kAnswerSlack)
        return Texts::textTheServiceSAnswerIs1CharactersLongForATextOf().arg(QLocale().toString(answer.size()),
                                                                             QLocale().toString(source.size()));
    return std::nullopt;
}

std::optional<QString> wholeTextProblem(const QString& sent, const QString& answer, qsizetype cap, Bound bound) {
    if (TextHead::isBlank(answer))
        return Texts::textTheServiceAnsweredWithAnEmptyText();
    // The growth limit follows the length of the sent text, but never rises above cap; with
    // capOnly the sent length plays no part.
    const qsizetype most =
        bound == Bound::capOnly ? cap : std::min(cap, kMaxAnswerGrowth * sent.size() + kWholeTextSlack);
    if (answer.size() > most)
        return Texts::textTheServiceSAnswerIs1CharactersLongForATextOf().arg(QLocale().toString(answer.size()),
                                                                             QLocale().toString(sent.size()));
    return std::nullopt;
}

std::optional<QString> transcriptProblem(const QString& transcript, double seconds) {
    // A duration that is NaN, infinite, zero or negative counts as 0 seconds, which leaves only
    // the fixed slack as the limit.
    const double heard = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    const double most = double(kMaxTranscriptCharsPerSecond) * heard + double(kTranscriptSlack);
    // Only the length is judged, so an empty transcript passes.
    if (double(transcript.size()) <= most)
        return std::nullopt;
    return Texts::textTheServiceSTranscriptIs1CharactersLongFor2Se().arg(QLocale().toString(transcript.size()),
                                                                         QLocale().toString(heard, 'f', 1));
}

// The text is compared for every column, because the answer was made from it. For memo and text1
// the target column is compared too, so that something typed there meanwhile is not overwritten.
bool editedSince(TranslateSaveToColumn column, const RSubtitle& asked, const RSubtitle& stored) {
    if (stored.text != asked.text)
        return true;
    switch (column) {
    case TranslateSaveToColumn::memo:
        return stored.memo != asked.memo;
    case TranslateSaveToColumn::text1:
        return stored.text1 != asked.text1;
    // The comparison above the switch has already covered this column.
    case TranslateSaveToColumn::text:
        break;
    }
    return false;
}

Place translationPlace(TranslateSaveToColumn column) {
    return Place{column, Texts::textNotTranslated1(), [column](RSubtitle& row, const QString& text) {
                     switch (column) {
                     case TranslateSaveToColumn::memo:
                         row.memo = text;
                         row.memoState = MemoState::view;
                         break;
                     case TranslateSaveToColumn::text1:
                         row.text1 = text;
                         break;
                     case TranslateSaveToColumn::text:
                         // An answer equal to the present text leaves the memo and the changed
                         // flag alone. Otherwise the old text is kept in the memo: memo "a", text
                         // "b" and answer "c" give the memo "a", a line break and "b", with "c" as
                         // the text.
                         if (row.text != text) {
                             row.changed = true;
                             // The old text goes below a memo already there, never over it.
                             row.memo = row.memo.isEmpty() ? row.text : row.memo + QLatin1Char('\n') + row.text;
                             row.memoState = MemoState::view;
                         }
                         // Must come after the memo is built, which still needs the old text.
                         row.text = text;
                         break;
                     }
                 }};
}

// Unlike a translation into the text column, this replaces the text without copying the old one to
// the memo or setting changed.
Place transcriptPlace() {
    return Place{TranslateSaveToColumn::text, Texts::textNoAnswerWritten1(),
                 [](RSubtitle& row, const QString& text) { row.text = text; }};
}

// Changes only the row passed in as stored. The test for edits comes first, so a row edited
// meanwhile gets neither the answer nor a failure mark.
Outcome take(RSubtitle& stored, const RSubtitle& asked, const Place& place, const QString& answer) {
    // Typed while the request was out: the person's text stays, and the
    // answer, made for what the row held before, is dropped.
    if (editedSince(place.column, asked, stored)) {
        LogMan::app().info(
            QStringLiteral("a late answer for row %1 was dropped: the row was edited meanwhile").arg(stored.id));
        return {Taken::keptEdit, {}};
    }
    // Measured against the text that was sent, which at this point equals the stored one.
    if (const std::optional<QString> problem = answerProblem(asked.text, answer)) {
        markFailure(stored, place, *problem);
        return {Taken::refused, *problem};
    }
    place.write(stored, answer);
    // Removes only a mark of this place's own form; a warning with another message stays.
    clearFailureMark(stored, place.markForm);
    return {Taken::written, {}};
}

// Replaces any message the row had, so the latest failure is the one shown.
void markFailure(RSubtitle& row, const Place& place, const QString& reason) {
    row.warn = true;
    row.warnMsg = place.markForm.arg(reason.isEmpty() ? Texts::textUnknownReason() : reason);
}

// Compares only the part of the form before "%1", since the reason after it varies: the form
// "Failed: %1" matches each message starting with "Failed: ". Without a "%1" the whole form must
// lead the message, and a form that begins with "%1" matches nothing.
bool isFailureMark(const QString& warnMsg, const QString& markForm) {
    const QString lead = markForm.left(markForm.indexOf(QLatin1String("%1")));
    return !lead.isEmpty() && warnMsg.startsWith(lead);
}

void clearFailureMark(RSubtitle& row, const QString& markForm) {
    if (!isFailureMark(row.warnMsg, markForm))
        return;
    row.warn = false;
    row.warnMsg.clear();
}

} // namespace ServiceAnswers
