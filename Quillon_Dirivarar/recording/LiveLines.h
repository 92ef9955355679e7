// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recognizers/RecognizerResult.h"
#include "recording/RecordTypes.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// How live engines choose the line a result belongs to, compare hypotheses
// and cut Chinese, Japanese and Korean text into early lines. The state they
// work on belongs to one recording and is touched by one owner at a time.
namespace LiveLines {

// The session's lines of both sources, numbered in one sequence.
using Lines = QList<TranscriptAppMic>;

// The open line of the source (its last line when not final), else a new
// line numbered after the last line of either source. Returns its position.
qsizetype pickTranscriptLine(Lines& lines, bool isMic);

// As pickTranscriptLine, but a change of the output language closes the
// source's open line first (in memory only; its row stays as written).
qsizetype currentTranscriptLine(Lines& lines, std::optional<QString>& currentOutputLanguage, bool isMic,
                                const QString& language);

// 0 to 1: the edit distance over the longer length, damped below 40 characters.
double liveTextSimilarity(const QString& a, const QString& b);

// What the Whisper variant's hypotheses become: each new hypothesis replaces
// the partial line; a shorter, dissimilar one first closes the previous. A
// write carries where its hypothesis was heard; a closed line carries where
// its text was heard last, also when the same text came again unwritten.
class HypothesisLines {
public:
    struct Write {
        QString text;
        bool isFinal = false;
        std::optional<AudioTimeRange> heard;
    };
    QList<Write> next(const QString& hypothesis, const std::optional<AudioTimeRange>& heard = std::nullopt);
    const QString& lastText() const { return m_lastText; }

private:
    QString m_lastText;
    std::optional<AudioTimeRange> m_lastHeard;
};

// One piece of a result: its text and whether it ends a line.
struct SegmentedTranscriptionOutput {
    QString text;
    bool isFinal = false;
};

// The per-language, per-source buffers of CJK results (character offsets).
class CjkBuffers {
public:
    struct State {
        QString currentText;
        qsizetype lastSplitOffset = 0;
        QStringList committedHistory;
    };
    static constexpr int kHistory = 10;

    // Chinese is buffered by default; Japanese and Korean when switched on.
    static bool isEnabled(const QString& language);
    static QString stripTrailingPunctuation(const QString& text, const QSet<QString>& punctuation);

    QList<SegmentedTranscriptionOutput> segment(const QString& text, bool isFinal, bool isMic, const QString& language);
    void clear() { m_states.clear(); }
    std::optional<State> state(const QString& language, bool isMic) const;

private:
    QHash<QPair<QString, bool>, State> m_states;
};

// The pieces of a system recognizer result (CJK buffering or one sentence-split
// piece), the buffers cleared first when the handled language changed.
QList<SegmentedTranscriptionOutput> appleResultPieces(CjkBuffers& buffers, std::optional<QString>& latestUsingLang,
                                                      const QString& text, bool isFinal, bool isMic,
                                                      const QString& language);

} // namespace LiveLines
