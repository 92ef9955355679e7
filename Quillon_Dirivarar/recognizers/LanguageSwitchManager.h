// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recognizers/RecognizerResult.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct LanguageSwitchConfig {
    // A run of second-language characters that marks second-language speech.
    int consecutiveChineseToSwitch = 2;
    // A run of Latin letters that marks first-language speech.
    int consecutiveEnglishToSwitch = 5;
    // Shorter results are dropped.
    int minimumTextLength = 3;
    // Overlap with the previous result above which a result is dropped.
    double overlapThresholdSeconds = 0.1;
};

// Chooses, result by result, which of two live recognizers to show: one for a
// language in Latin letters, one for a language in a CJK script, both hearing
// the same audio. It follows the active language, locks onto a sentence's
// language until its final result (an unmistakable change of language breaks
// the lock), and drops results whose script does not fit their language,
// results that overlap the one before, and finals that repeat a recent one.
// One live recording, one thread.
class LanguageSwitchManager {
public:
    // clock: seconds, for the time since a language's last final result.
    // grammarIssues: the number of English grammar problems of a text; none
    // counts 0, so only the letter runs decide.
    LanguageSwitchManager(QString lang1Str, QString lang2Str, std::function<double()> clock = {},
                          std::function<int(const QString&)> grammarIssues = {});

    // Whether to show the result of the recognizer for `language`. The caller
    // stores an accepted result's range and language in lastOutputTimeRange
    // and lastOutputLanguage.
    bool shouldAccept(const QString& language, const QString& text, const AudioTimeRange& timeRange, bool isFinal);

    // Scalar position of the first character of the language's script; none
    // when there is none.
    static std::optional<qsizetype> firstTargetScriptIndex(const QString& text, const QString& language);
    // The text without its first count scalars, trimmed of spaces and tabs.
    static QString dropLeadingScalars(const QString& text, qsizetype count);
    static bool hasConsecutiveTargetChars(const QString& text, int threshold, const QString& language);
    static bool hasConsecutiveLatinLetters(const QString& text, int count);
    // The share of the language's script among the characters that are not
    // white space or punctuation.
    static double targetScriptRatio(const QString& text, const QString& language);

    LanguageSwitchConfig config;
    QString activeLanguage;
    AudioTimeRange lastOutputTimeRange;
    std::optional<QString> lastOutputLanguage;
    QStringList recentOutputTexts;
    static constexpr int maxRecentTexts = 3;
    QHash<QString, double> lastFinalTime;
    std::optional<QString> currentProcessingLanguage;
    bool isProcessingSentence = false;
    QString lang1Str;
    QString lang2Str;

private:
    // Step 1b: whether a result of another language breaks the sentence lock.
    bool breaksLock(const QString& language, const QString& text);
    int grammarIssueCount(const QString& text) const;

    std::function<double()> m_clock;
    std::function<int(const QString&)> m_grammarIssues;
};
