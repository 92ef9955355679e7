// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/LanguageSwitchManager.h"

#include <QChar>
#include <QDateTime>

#include <algorithm>

namespace {

// Decides whether a result from either of two recognizers is shown, by measuring which script its
// text is written in. The first partial result accepted locks its language: later results in that
// language pass at once until a final one releases the lock, while breaksLock judges those in the
// other. Without a lock, shouldAccept weighs script runs and shares against the active language.
// It relies on the caller having stored the last accepted result's range and language before the
// next call.
bool isHan(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x20000 && c <= 0x2A6DF) ||
           (c >= 0x2A700 && c <= 0x2B73F) || (c >= 0x2B740 && c <= 0x2CEAF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x2F800 && c <= 0x2FA1F);
}

bool isHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
}

bool isKana(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF);
}

// Matches by prefix, so "zh" and "zh_CN" behave alike. Han counts for Japanese too, so kanji are
// not taken as foreign; a language outside these families matches nothing, which makes its share
// 0.
bool isTarget(char32_t c, const QString& language) {
    if (language.startsWith(QLatin1String("zh")) || language.startsWith(QLatin1String("yue")))
        return isHan(c);
    if (language.startsWith(QLatin1String("ko")))
        return isHangul(c);
    if (language.startsWith(QLatin1String("ja")))
        return isKana(c) || isHan(c);
    return false;
}

bool isLatin(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0xFF);
}

bool isSpaceOrPunct(char32_t c) {
    return QChar::isSpace(c) || QChar::isPunct(c);
}

bool isNeutral(char32_t c) {
    return isSpaceOrPunct(c) || QChar::category(c) == QChar::Number_DecimalDigit;
}

QList<uint> scalars(const QString& text) {
    return text.toUcs4();
}

// Neutral characters neither lengthen nor end a run, so "ab 12 cde" holds a run of five Latin
// letters; a character of another script sets the count back to 0.
bool hasRun(const QString& text, int threshold, const std::function<bool(char32_t)>& counts) {
    int run = 0;
    for (const uint c : scalars(text)) {
        if (counts(c))
            ++run;
        else if (!isNeutral(c))
            run = 0;
        if (run >= threshold)
            return true;
    }
    return false;
}

qsizetype length(const QString& text) {
    return scalars(text).size();
}

QString normalized(const QString& text) {
    return text.trimmed().toLower();
}

} // namespace

// activeLanguage is declared before lang1Str and so is initialised first: it copies lang1 before
// the move takes its content. Swapping the two declarations in the header would break this.
LanguageSwitchManager::LanguageSwitchManager(QString lang1, QString lang2, std::function<double()> clock,
                                             std::function<int(const QString&)> grammarIssues)
    : activeLanguage(lang1), lang1Str(std::move(lang1)), lang2Str(std::move(lang2)), m_clock(std::move(clock)),
      m_grammarIssues(std::move(grammarIssues)) {
    if (!m_clock)
        m_clock = [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };
}

std::optional<qsizetype> LanguageSwitchManager::firstTargetScriptIndex(const QString& text, const QString& language) {
    const auto list = scalars(text);
    for (qsizetype i = 0; i < list.size(); ++i)
        if (isTarget(list.at(i), language))
            return i;
    return std::nullopt;
}

// The count is in scalars, as firstTargetScriptIndex gives it, not in UTF-16 units: for "OK 你好"
// and "zh" that index is 3, and dropping 3 leaves "你好". A count past the end gives an empty text.
QString LanguageSwitchManager::dropLeadingScalars(const QString& text, qsizetype count) {
    const auto list = scalars(text);
    const auto rest = list.mid(std::min(count, list.size()));
    QString result = QString::fromUcs4(reinterpret_cast<const char32_t*>(rest.constData()), rest.size());
    qsizetype first = 0;
    while (first < result.size() && (result.at(first) == QLatin1Char(' ') || result.at(first) == QLatin1Char('\t')))
        ++first;
    qsizetype last = result.size();
    while (last > first && (result.at(last - 1) == QLatin1Char(' ') || result.at(last - 1) == QLatin1Char('\t')))
        --last;
    return result.mid(first, last - first);
}

bool LanguageSwitchManager::hasConsecutiveTargetChars(const QString& text, int threshold, const QString& language) {
    return hasRun(text, threshold, [&](char32_t c) { return isTarget(c, language); });
}

bool LanguageSwitchManager::hasConsecutiveLatinLetters(const QString& text, int count) {
    return hasRun(text, count, isLatin);
}

// Digits count in the total here although hasRun passes over them: "3个人" gives 2/3. A text of only
// spaces and punctuation gives 0 instead of a division by zero.
double LanguageSwitchManager::targetScriptRatio(const QString& text, const QString& language) {
    int kept = 0;
    int target = 0;
    for (const uint c : scalars(text)) {
        if (isSpaceOrPunct(c))
            continue;
        ++kept;
        if (isTarget(c, language))
            ++target;
    }
    return kept == 0 ? 0.0 : double(target) / double(kept);
}

int LanguageSwitchManager::grammarIssueCount(const QString& text) const {
    return m_grammarIssues ? m_grammarIssues(text) : 0;
}

// With the default config, the second language needs a run of 7 and a share above 0.8; the first
// needs a run of 15 Latin letters, a share below 0.2 and no grammar issues.
bool LanguageSwitchManager::breaksLock(const QString& language, const QString& text) {
    if (length(text) < 15)
        return false;
    const bool strong2 = hasConsecutiveTargetChars(text, config.consecutiveChineseToSwitch + 5, lang2Str);
    const bool latin15 = hasConsecutiveLatinLetters(text, config.consecutiveEnglishToSwitch + 10);
    const double share = targetScriptRatio(text, lang2Str);
    if (language == lang2Str && strong2 && share > 0.8)
        return true;
    if (language != lang1Str || !latin15 || share >= 0.2)
        return false;
    // After a recorded second-language final, the first language breaks in only within 2 seconds
    // of it; with none recorded, the run must reach 25 letters instead.
    if (lastFinalTime.contains(lang2Str))
        return m_clock() - lastFinalTime.value(lang2Str) < 2.0 && grammarIssueCount(text) == 0;
    return hasConsecutiveLatinLetters(text, config.consecutiveEnglishToSwitch + 20) && grammarIssueCount(text) == 0;
}

bool LanguageSwitchManager::shouldAccept(const QString& language, const QString& text, const AudioTimeRange& timeRange,
                                         bool isFinal) {
    if (isProcessingSentence && currentProcessingLanguage) {
        // Results in the locked language skip the tests below, length and repetition included, so
        // a sentence already on show is not cut off midway.
        if (*currentProcessingLanguage == language) {
            if (isFinal) {
                isProcessingSentence = false;
                currentProcessingLanguage.reset();
                if (language == lang2Str)
                    activeLanguage = lang1Str;
            }
            return true;
        }
        if (!breaksLock(language, text))
            return false;
        isProcessingSentence = false;
        currentProcessingLanguage.reset();
        lastOutputTimeRange = {};
    }
    if (text.isEmpty())
        return false;
    // Both recognizers hear the same audio, so results of different languages overlap by nature:
    // overlap is tested only within one language, and a change of language, or the first result,
    // is tested by script. A share of exactly 0.3 passes for either.
    if (!lastOutputLanguage || *lastOutputLanguage != language) {
        const double share = targetScriptRatio(text, lang2Str);
        if (language == lang1Str && share > 0.3)
            return false;
        if (language == lang2Str && share < 0.3)
            return false;
    } else if (timeRange.overlap(lastOutputTimeRange) > config.overlapThresholdSeconds) {
        return false;
    }
    if (isFinal && !recentOutputTexts.isEmpty()) {
        const QString mine = normalized(text);
        for (const QString& recent : recentOutputTexts) {
            const QString other = normalized(recent);
            if (mine == other)
                return false;
            const qsizetype shorter = std::min(length(mine), length(other));
            const qsizetype longer = std::max(length(mine), length(other));
            // Near repeats: 25 characters contained in 30 give 0.83 and are dropped, 24 in 30 give
            // 0.8 and pass. At 20 characters or fewer, only an equal text counts as a repeat.
            if (shorter > 20 && (mine.contains(other) || other.contains(mine)) &&
                double(shorter) / double(longer) > 0.8)
                return false;
        }
    }
    if (length(text) < config.minimumTextLength)
        return false;
    const bool run2 = hasConsecutiveTargetChars(text, config.consecutiveChineseToSwitch, lang2Str);
    const bool latin = hasConsecutiveLatinLetters(text, config.consecutiveEnglishToSwitch);
    const double share = targetScriptRatio(text, lang2Str);
    if (language == lang1Str) {
        if (run2) {
            // The result is refused but still moves the active language, so the second
            // recognizer's version of the same speech finds its language active.
            activeLanguage = lang2Str;
            return false;
        }
        if (latin) {
            activeLanguage = lang1Str;
        } else if (activeLanguage == lang2Str) {
            return false;
        } else if (activeLanguage != lang1Str) {
            activeLanguage = lang1Str;
        }
    } else if (language == lang2Str) {
        if (run2) {
            activeLanguage = lang2Str;
        } else if (latin || share < 0.3) {
            activeLanguage = lang1Str;
            return false;
        } else if (activeLanguage == lang1Str) {
            if (share <= 0.7)
                return false;
        } else if (activeLanguage != lang2Str) {
            activeLanguage = lang1Str;
            return false;
        }
    }
    if (isFinal) {
        isProcessingSentence = false;
        currentProcessingLanguage.reset();
        lastFinalTime.insert(language, m_clock());
        recentOutputTexts.append(text);
        while (recentOutputTexts.size() > maxRecentTexts)
            recentOutputTexts.removeFirst();
        // A finished second-language sentence hands the floor back, so the first language is the
        // default for whatever follows.
        if (language == lang2Str)
            activeLanguage = lang1Str;
    } else if (!isProcessingSentence) {
        isProcessingSentence = true;
        currentProcessingLanguage = language;
    }
    return true;
}
