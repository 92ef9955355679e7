// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "subtitles/TextSegment.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// A timed piece of recognised text (mostly one word, with the blank before it
// kept), or a whole sentence made of such pieces.
struct TranscriptSegment {
    QUuid id = QUuid::createUuid();
    MediaTime startTime;
    MediaTime endTime;
    QString text;
};

// How the pieces of one run become sentences: the project's two trailing-mark
// options, and the pause rule for recognizers that deliver no punctuation.
struct SentenceOptions {
    // CJK sentences closed by a comma break, forced break or long pause lose one
    // trailing comma-like mark.
    bool removeTrailingBreakPunctuation = true;
    // CJK sentences lose one trailing full stop; a lone sentence-ending mark
    // only extends the sentence before it.
    bool removeTrailingSentenceEnd = true;
    // Set for a recognizer without punctuation: a pause of at least this many
    // seconds after a piece closes the sentence in every language, and so does
    // a pause of 0.2 s once the sentence spans 8 s. Unset, only punctuation
    // (and, for CJK, the CJK pause rules) closes a sentence.
    std::optional<double> pauseBreakSeconds;
};

// Groups a recognizer's timed pieces into sentences. Pure computation.
namespace SentenceGrouping {

// The language code of a locale identifier ("en" of "en_US"); empty when none.
QString languageCode(const QString& localeId);
bool isCJKLocale(const QString& localeId);

bool isSentenceEnd(const QString& text);
bool isCJKBreakPunctuation(const QString& text);
// The open sentence, all pieces and the index of the current piece.
bool shouldBreakAtComma(const QList<TranscriptSegment>& current, const QList<TranscriptSegment>& words,
                        qsizetype index);
bool shouldForceBreak(const QList<TranscriptSegment>& current, const QList<TranscriptSegment>& words, qsizetype index);
bool hasVeryLongPause(const QList<TranscriptSegment>& words, qsizetype index);

QString cleanSentenceText(const QString& text);
QString removeTrailingBreakPunctuation(const QString& text);
QString removeTrailingSentenceEnd(const QString& text);

// Chinese pieces through the Chinese text preprocessor; other languages unchanged.
QList<TranscriptSegment> applyChinesePunctuation(const QList<TranscriptSegment>& pieces, const QString& localeId,
                                                 bool moreBreaks);
// One sentence from its pieces; none when there are none.
std::optional<TranscriptSegment> makeSentence(const QList<TranscriptSegment>& pieces, const QString& localeId,
                                              bool breakingAtComma, const SentenceOptions& options);
// The sentences of the pieces, in time order.
QList<TranscriptSegment> mergeWordsIntoSentences(const QList<TranscriptSegment>& pieces, const QString& localeId,
                                                 const SentenceOptions& options);

// Whole milliseconds of a time, truncated toward zero; a time without a
// timescale gives 0 with a warning.
qint64 milliseconds(const MediaTime& time);

// The sentences of a run whose pieces come a stretch at a time, handed out
// as soon as later pieces can no longer change them, so that its rows can be
// stored while the run goes on. Every sentence but the last of the pieces so
// far is settled (the last may still grow, and only a following piece says
// whether a pause closed it); the sentences handed out are always those the
// grouping of all the run's pieces begins with, so a run that ends writes the
// rows it would have written at once. When later pieces do change a sentence
// already handed out (a lone sentence mark joining it, the Chinese
// preprocessor's reading of the whole), nothing more is settled and the end
// asks for the run's rows to be written again.
class SentenceFeed {
public:
    SentenceFeed(QString localeId, bool moreBreaks, SentenceOptions options);

    // The sentences the pieces so far settle that were not handed out yet.
    QList<TranscriptSegment> add(const QList<TranscriptSegment>& pieces);

    struct Ending {
        // The sentences still to write; with rewrite, all of the run's.
        QList<TranscriptSegment> sentences;
        // The rows already written from this feed are to be replaced.
        bool rewrite = false;
        // Every sentence of the run, as one grouping of all its pieces.
        QList<TranscriptSegment> all;
    };
    Ending finish() const;

    qsizetype handedOut() const { return m_handedOut.size(); }

private:
    QList<TranscriptSegment> grouped() const;
    bool beginsWithHandedOut(const QList<TranscriptSegment>& sentences) const;

    QString m_localeId;
    bool m_moreBreaks = false;
    SentenceOptions m_options;
    QList<TranscriptSegment> m_pieces;
    QList<TranscriptSegment> m_handedOut;
    bool m_diverged = false;
};

} // namespace SentenceGrouping
