// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "subtitles/TextSegment.h"

#include <QSet>
#include <QStringList>

// Spaces around bare numbers and, with more breaks asked for, Chinese
// punctuation marks restored as segments of their own from the pauses
// between segments and the words at their edges.
class ChineseTextPreprocessor final : public TextPreprocessor {
public:
    enum class PronounType { first, second, third, demonstrative, none };

    struct ParticleRule {
        QString particle;
        QString punctuation;
        double minPauseDuration = 0;
        bool requiresContextCheck = false;
        QSet<QString> contextPatterns;
    };
    struct ConnectiveRule {
        QString keyword;
        QString preferredPunctuation;
        std::optional<QString> alternativePunctuation;
        double pauseThresholdForPeriod = 0;
        double pauseThresholdForComma = 0;

        // The mark for a pause before the connective, or none.
        std::optional<QString> mark(double pause) const;
    };
    struct SentenceEndingNounRule {
        QString noun;
        double minPauseDuration = 0;
        bool checkNextWord = true;
    };
    struct Composition {
        QString word;
        int count = 0;
    };
    using Segments = std::vector<TextSegment>;

    std::vector<TextSegment> process(const std::vector<TextSegment>& segments, bool moreBreaks) const override;

    // Rule tables and word lists, constant for every call.
    static const std::vector<ParticleRule>& particleRules();
    static const std::vector<ConnectiveRule>& connectiveRules();
    static const std::vector<SentenceEndingNounRule>& sentenceEndingNounRules();
    static const QStringList& connectiveKeywords(); // the connective table's keywords, in table order

    // Matching on trimmed texts and on runs of segments.
    static PronounType pronounType(const QString& text);
    static bool startsWithConjunctionPronoun(const QString& text);
    static bool isProgressiveMarker(const QString& text, const std::optional<QString>& nextText);
    static bool startsWithQuestionWord(const QString& text);
    static std::optional<Composition> composedAdverb(const Segments& segments, qint64 at);
    static bool hasCorrelativeBefore(const Segments& segments, qint64 at);
    static std::optional<Composition> composedKeyword(const Segments& segments, qint64 at, const QStringList& keywords,
                                                      int maxSegments);
    static const ConnectiveRule* connectiveRule(const QString& startOf);
    static bool startsWithKeyword(const QString& text, const QStringList& keywords);
    static bool endsWithPunctuation(const QString& text);
    static const ParticleRule* particleRule(const QString& endOf);
    static const SentenceEndingNounRule* nounRule(const QString& endOf);
    static bool nounRuleAccepts(const std::optional<QString>& nextText, const SentenceEndingNounRule& rule,
                                double pauseAfter);
    static std::optional<QString> sentenceEndingVerb(const Segments& segments, qint64 at);
    static bool endsWithJiushiNoun(const QString& text);
    static std::optional<qsizetype> internalSplitIndex(const QString& text, const QStringList& keywords);

    // The two rule chains for segment j of S, given the pronoun history.
    static std::optional<QString> prefixMark(const Segments& segments, qint64 j,
                                             const std::vector<PronounType>& history);
    static std::optional<QString> postfixMark(const Segments& segments, qint64 j);

    static const QStringList& chineseMarks();

private:
    static Segments spaceNumbers(const Segments& segments);
    static Segments restorePunctuation(const Segments& segments);
};
