// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Text rules of the editor's bulk merges and of the split at speaker dashes:
// which rows form a group, how their texts are joined, and where a row holding
// several speakers' turns is cut.
namespace RowMergeKit {

// Languages written without spaces between words: "zh", "ja", "ko", "th",
// "lo", "yue" (exact codes).
bool isNoSpaceLanguage(const QString& code);
// Whether most letters of the text belong to scripts written without spaces
// (Han, kana, Hangul, Thai, Lao); false for a text without letters.
bool looksNoSpaceText(const QString& text);

// A row text ends a sentence: ".", "!", "?", "]" or a period before a
// straight double quote, exactly at the end.
bool endsSentence(const QString& text);

struct Separators {
    QString source;
    QString translation;
    bool operator==(const Separators&) const = default;
};
// "\n" for both with joinWithNewline; else a space, empty for no-space
// languages. Without a translation language the first translation's script
// decides.
Separators separators(bool joinWithNewline, const QString& sourceLang, const std::optional<QString>& translateLang,
                      const QString& firstTranslation);

// Groups of consecutive row indexes with the same speaker (exact, empty equals
// empty); only groups of two rows or more.
QList<QList<qsizetype>> groupsByContinuousSpeaker(const QList<RSubtitle>& rows);
// Groups closed by a sentence end: a sentence end with no group open stays
// alone; a group still open after the last row is left out.
QList<QList<qsizetype>> groupsByEndPunctuation(const QList<RSubtitle>& rows);

// Folds the rows after the first into it: texts joined (empty ones too),
// non-empty translations joined (the first's kept when none), the end time
// stretched to the last row's end; the merge marks with markMerged. The
// absorbed rows come back marked deleted.
void mergeGroup(RSubtitle& first, QList<RSubtitle>& absorbed, const Separators& separators, bool markMerged);

// Whether the dash at index i of the text joins two parts of one word
// ("well-known"): a letter or digit right before and right after it.
bool isWordHyphen(const QString& text, qsizetype i);
// Whether a trimmed row text holds a speaker dash after its first character.
bool hasSpeakerDashAfterStart(const QString& text);
// The pieces of a text cut before each speaker dash and the white space in
// front of it; pieces trimmed, empty ones dropped, "-x" written "- x". A text
// with no piece gives the whole text trimmed.
QStringList speakerDashPieces(const QString& text);

} // namespace RowMergeKit
