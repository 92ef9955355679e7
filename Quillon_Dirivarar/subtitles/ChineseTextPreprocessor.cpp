// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/ChineseTextPreprocessor.h"
#include "subtitles/ChineseTextPreprocessor_p.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using CTP = ChineseTextPreprocessor;
using ChineseText::diagnose;
using ChineseText::pause;
using ChineseText::trimmed;

// Prepares timed Chinese text: puts spaces around number segments and, when more breaks are
// wanted, inserts punctuation marks as segments of their own, judged from wording and pauses.
// process runs spaceNumbers first and hands the result to restorePunctuation. That method asks
// prefixMark for a mark before each segment, then either splits the segment inside or adds it
// whole and may ask postfixMark for a mark after it. The pauses are in seconds, and each step
// builds a new list instead of changing its input.
double startOf(const TextSegment& s) {
    return s.startTime.seconds();
}
double endOf(const TextSegment& s) {
    return s.endTime.seconds();
}

// The gap to the previous segment: an end at 1.2 s and a start at 1.5 s give 0.3. The first
// segment gets 0, the same as segments that touch, and overlapping ones give a negative value.
double pauseBefore(const CTP::Segments& s, qint64 j) {
    return j == 0 ? 0.0 : startOf(s[size_t(j)]) - endOf(s[size_t(j - 1)]);
}
// The last segment gets 0, so a caller that must tell it from a touching one also asks nextText.
double pauseAfter(const CTP::Segments& s, qint64 j) {
    return j + 1 >= qint64(s.size()) ? 0.0 : startOf(s[size_t(j + 1)]) - endOf(s[size_t(j)]);
}
std::optional<QString> nextText(const CTP::Segments& s, qint64 j) {
    if (j + 1 >= qint64(s.size()))
        return std::nullopt;
    return trimmed(s[size_t(j + 1)].text);
}

// Accepts ASCII digits and the listed signs in any mix, such as "3.5%" or "1,000", and also signs
// alone. Empty text is refused, so a blank segment is passed on as it is.
bool isNumberText(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!(c >= u'0' && c <= u'9') && !QStringView(u".-+,%/").contains(c))
            return false;
    }
    return true;
}

// Counts characters as a reader sees them, not QChars: a character outside the basic plane takes
// two QChars but counts once. For "ab" the finder stops at 1 and 2, then gives -1, so the count is
// 2.
qsizetype characterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// Also used for the two halves of a split segment, not for marks alone.
TextSegment markSegment(const QString& mark, MediaTime start, MediaTime end) {
    TextSegment segment;
    segment.startTime = start;
    segment.endTime = end;
    segment.text = mark;
    return segment;
}

} // namespace

// Rounds to the nearest tick: 0.5 s at scale 600 is value 300. A scale of zero or less becomes
// 600, and an infinite or undefined time becomes 0, since llround has no usable result for it.
MediaTime MediaTime::fromSeconds(double seconds, qint32 scale) {
    MediaTime time;
    time.timescale = scale > 0 ? scale : 600;
    time.value = std::isfinite(seconds) ? qint64(std::llround(seconds * time.timescale)) : 0;
    return time;
}

// Different scales are added exactly over their least common multiple: 300/600 + 250/1000 becomes
// 1500/3000 + 750/3000 = 2250/3000, or 0.75 s.
MediaTime MediaTime::operator+(const MediaTime& other) const {
    if (timescale == other.timescale)
        return MediaTime{value + other.value, timescale};
    const qint64 common = std::lcm(qint64(timescale), qint64(other.timescale));
    if (common > 0 && common <= std::numeric_limits<qint32>::max())
        return MediaTime{value * (common / timescale) + other.value * (common / other.timescale), qint32(common)};
    // Reached when the common scale is zero or does not fit in 32 bits. The sum is then rounded to
    // the larger of the two scales, so it may be off by part of a tick.
    return fromSeconds(seconds() + other.seconds(), std::max(timescale, other.timescale));
}

// The code must be exactly "zh"; "zh-CN", any other language or no code gives a null pointer,
// which the caller has to expect.
std::unique_ptr<TextPreprocessor> TextPreprocessorFactory::preprocessor(const std::optional<QString>& languageCode) {
    if (languageCode && *languageCode == QLatin1String("zh"))
        return std::make_unique<ChineseTextPreprocessor>();
    return nullptr;
}

std::vector<TextSegment> ChineseTextPreprocessor::process(const std::vector<TextSegment>& segments,
                                                          bool moreBreaks) const {
    if (segments.empty())
        return {};
    Segments spaced = spaceNumbers(segments);
    if (!moreBreaks)
        return spaced;
    return restorePunctuation(spaced);
}

CTP::Segments ChineseTextPreprocessor::spaceNumbers(const Segments& segments) {
    Segments out;
    out.reserve(segments.size());
    for (const TextSegment& segment : segments) {
        const QString t = trimmed(segment.text);
        if (!isNumberText(t)) {
            out.push_back(segment);
            continue;
        }
        TextSegment spaced;
        spaced.startTime = segment.startTime;
        spaced.endTime = segment.endTime;
        spaced.text = u' ' + t + u' ';
        out.push_back(spaced);
    }
    return out;
}

// The rules are tried in order and the first that yields a mark wins, so moving one changes
// results. The mark is a proposal: restorePunctuation drops it at the start of the output or after
// punctuation. history holds the pronoun types of earlier segments, without the current one.
std::optional<QString> ChineseTextPreprocessor::prefixMark(const Segments& s, qint64 j,
                                                           const std::vector<PronounType>& history) {
    const QString t = trimmed(s[size_t(j)].text);
    const double pb = pauseBefore(s, j);
    const PronounType pt = pronounType(t);
    const QString period = QStringLiteral("。");
    const QString comma = QStringLiteral("，");

    if (startsWithConjunctionPronoun(t)) {
        diagnose(QStringLiteral("    ➕ Prefix: conjunction+pronoun '") + t + u'\'');
        return period;
    }
    if (pt != PronounType::none) {
        // Skips entries of the same type, newest first, until a different one turns up. The pause
        // does not depend on which entry that is, so the search ends there either way; with a
        // short pause the later rules still get their turn.
        for (auto it = history.rbegin(); it != history.rend(); ++it) {
            if (*it == pt)
                continue;
            if (pb >= 0.3) {
                diagnose(QStringLiteral("    ➕ Prefix: pronoun switch to '") + t + u'\'');
                return period;
            }
            break;
        }
    }
    if (isProgressiveMarker(t, nextText(s, j)) && pb >= 0.5) {
        diagnose(QStringLiteral("    ➕ Prefix: progressive marker '在'"));
        return period;
    }
    if (startsWithQuestionWord(t) && pb >= 0.5) {
        diagnose(QStringLiteral("    ➕ Prefix: question word '") + t + u'\'');
        return period;
    }
    bool skipCorrelative = false;
    if (const auto adverb = composedAdverb(s, j)) {
        // A pause of exactly 0 passes, which lets in the first segment and segments that touch. A
        // gap of 0.02 s or an overlap gives no period and also rules out the comma for '也' below.
        if (pb >= 0.05 || pb == 0) {
            diagnose(
                QStringLiteral("    ➕ Prefix: sentence-starting adverb '%1' (composed from %2 segments, pause: %3s)")
                    .arg(adverb->word)
                    .arg(adverb->count)
                    .arg(pause(pb)));
            return period;
        }
        skipCorrelative = true;
    }
    if (!skipCorrelative && hasCorrelativeBefore(s, j)) {
        diagnose(QStringLiteral("    ➕ Prefix: correlative '也' (pause: %1s)").arg(pause(pb)));
        return comma;
    }
    // A composed connective comes before the rule for this segment's own text. The latter is tried
    // only if no composed one is found, not if the one found has no mark for this pause.
    if (const auto keyword = composedKeyword(s, j, connectiveKeywords(), 3)) {
        const auto& rules = connectiveRules();
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const ConnectiveRule& r) { return r.keyword == keyword->word; });
        if (const auto mark = rule != rules.end() ? rule->mark(pb) : std::nullopt) {
            diagnose(QStringLiteral("    ➕ Prefix: connective word '%1' (composed from %2 segments) with '%3'")
                         .arg(keyword->word)
                         .arg(keyword->count)
                         .arg(*mark));
            return mark;
        }
    } else if (const ConnectiveRule* rule = connectiveRule(t)) {
        if (const auto mark = rule->mark(pb)) {
            diagnose(QStringLiteral("    ➕ Prefix: connective word '%1' with '%2'").arg(rule->keyword, *mark));
            return mark;
        }
    }
    // Reached when no earlier rule gave a mark. With a pause of 0.45 s, a demonstrative after
    // another pronoun type has already received a period above; without such a change it gets this
    // comma.
    if (pt == PronounType::demonstrative && pb >= 0.4) {
        diagnose(QStringLiteral("    ➕ Prefix: demonstrative pronoun '") + t + u'\'');
        return comma;
    }
    return std::nullopt;
}

// Checks the ending '的', then a particle, then a noun, and takes the first kind that matches. A
// branch that settles on no mark sets verbStep, which opens the verb rule below. The test for '就是'
// comes last, whatever the others decided.
std::optional<QString> ChineseTextPreprocessor::postfixMark(const Segments& s, qint64 j) {
    const QString t = trimmed(s[size_t(j)].text);
    const double pa = pauseAfter(s, j);
    const std::optional<QString> next = nextText(s, j);
    const QString period = QStringLiteral("。");
    std::optional<QString> mark;
    bool verbStep = false;

    if (t.endsWith(u'的')) {
        if (const auto keyword = composedKeyword(s, j + 1, connectiveKeywords(), 3)) {
            diagnose(QStringLiteral("    ➕ Postfix: '的' before connective '%1' (composed from %2 segments)")
                         .arg(keyword->word)
                         .arg(keyword->count));
            mark = period;
        } else if (next && startsWithKeyword(*next, connectiveKeywords())) {
            diagnose(QStringLiteral("    ➕ Postfix: '的' before connective"));
            mark = period;
        } else {
            verbStep = true;
        }
    } else if (const ParticleRule* rule = particleRule(t)) {
        // For these particles a pause alone is not enough. Either a connective follows, or the
        // segment contains one of the context words and the pause reaches the rule's minimum.
        if (rule->requiresContextCheck) {
            diagnose(QStringLiteral("    🔵 Checking '了' rule for: '") + t + u'\'');
            if (const auto keyword = composedKeyword(s, j + 1, connectiveKeywords(), 3)) {
                diagnose(QStringLiteral("    ➕ Postfix: '了' before connective word '%1' (composed from %2 segments)")
                             .arg(keyword->word)
                             .arg(keyword->count));
                mark = rule->punctuation;
            } else if (!next) {
                diagnose(QStringLiteral("       ⚠️ No next segment"));
                verbStep = true;
            } else {
                diagnose(QStringLiteral("       Next text: '") + *next + u'\'');
                if (startsWithKeyword(*next, connectiveKeywords())) {
                    diagnose(QStringLiteral("    ➕ Postfix: '了' before connective word '") + *next + u'\'');
                    mark = rule->punctuation;
                } else {
                    diagnose(QStringLiteral("       ❌ Next text is NOT a connective word"));
                    bool hasContext = false;
                    for (const QString& word : rule->contextPatterns)
                        hasContext = hasContext || t.contains(word);
                    if (hasContext && pa >= rule->minPauseDuration) {
                        diagnose(QStringLiteral("    ➕ Postfix: particle '了' with context '") + t + u'\'');
                        mark = rule->punctuation;
                    } else {
                        verbStep = true;
                    }
                }
            }
        } else if (pa >= rule->minPauseDuration || !next) {
            diagnose(QStringLiteral("    ➕ Postfix: particle '") + rule->particle + u'\'');
            mark = rule->punctuation;
        } else {
            verbStep = true;
        }
    } else if (const SentenceEndingNounRule* rule = nounRule(t)) {
        if (nounRuleAccepts(next, *rule, pa)) {
            diagnose(QStringLiteral("    ➕ Postfix: sentence-ending noun '") + rule->noun + u'\'');
            mark = period;
        } else {
            verbStep = true;
        }
    } else {
        verbStep = true;
    }

    // Needs both sides: a sentence-ending verb here and an adverb composed from the next segment
    // on. If either is missing, mark stays empty.
    if (verbStep && next && pa >= 0.05) {
        if (const auto verb = sentenceEndingVerb(s, j)) {
            if (const auto adverb = composedAdverb(s, j + 1)) {
                diagnose(QStringLiteral("    ➕ Postfix: sentence-ending verb '%1' before adverb '%2'")
                             .arg(*verb, adverb->word));
                mark = period;
            }
        }
    }

    // Runs last, so its comma can replace a period set above.
    if (next && next->startsWith(QStringLiteral("就是")) && endsWithJiushiNoun(t) && pa >= 0.3) {
        diagnose(QStringLiteral("    ➕ Postfix: before '就是'"));
        mark = QStringLiteral("，");
    }
    return mark;
}

// Indices run over the input while results go to a separate list. The rules therefore look at the
// original neighbours and pauses, not at marks inserted on the way.
CTP::Segments ChineseTextPreprocessor::restorePunctuation(const Segments& s) {
    // A sorted copy for the log line; the rules go on using the keyword list in its own order.
    QStringList sortedKeywords = connectiveKeywords();
    sortedKeywords.sort();
    diagnose(QStringLiteral("🔍 Connective keywords: [") + sortedKeywords.join(QStringLiteral(", ")) + u']');

    Segments out;
    std::vector<PronounType> history;
    for (qint64 j = 0; j < qint64(s.size()); ++j) {
        const TextSegment& c = s[size_t(j)];
        const QString t = trimmed(c.text);
        const double pb = pauseBefore(s, j);
        const double pa = pauseAfter(s, j);
        const std::optional<QString> next = nextText(s, j);
        if (t.contains(u'了')) {
            diagnose(QStringLiteral("  🔴 Found '了' in segment [%1]: '%2'").arg(j).arg(t));
            if (next) {
                diagnose(QStringLiteral("     Next segment: '") + *next + u'\'');
                diagnose(QStringLiteral("     Pause after: ") + pause(pa) + u's');
            }
        }
        if (t.contains(QStringLiteral("但是"))) {
            diagnose(QStringLiteral("  🟡 Found '但是' in segment [%1]: '%2'").arg(j).arg(t));
            if (j > 0) {
                diagnose(QStringLiteral("     Prev segment: '") + trimmed(s[size_t(j - 1)].text) + u'\'');
                diagnose(QStringLiteral("     Pause before: ") + pause(pb) + u's');
            }
        }
        const PronounType pt = pronounType(t);

        if (const auto mark = prefixMark(s, j, history)) {
            // The last output may be a mark that postfixMark gave the previous segment, so this
            // test also keeps two marks from standing side by side. The new mark fills the gap:
            // between an end at 1.2 s and a start at 1.6 s it lasts from 1.2 to 1.6.
            if (!out.empty() && !endsWithPunctuation(out.back().text))
                out.push_back(markSegment(*mark, out.back().endTime, c.startTime));
        }
        diagnose(QStringLiteral("  🔎 Checking segment [%1]: '%2'").arg(j).arg(t));

        if (const auto split = internalSplitIndex(t, connectiveKeywords())) {
            const QString before = t.left(*split);
            const QString after = t.mid(*split);
            diagnose(QStringLiteral("    ✂️ INTERNAL SPLIT DETECTED!"));
            diagnose(QStringLiteral("       Before: '") + before + u'\'');
            diagnose(QStringLiteral("       After: '") + after + u'\'');
            diagnose(QStringLiteral("    ➕ Internal split: found particle before connective in '") + t + u'\'');
            // Time is shared out by character count, as if each character took equally long. With
            // 4 of 10 characters before the split, a segment from 3 s to 5 s is cut at 3 + 0.4 * 2
            // = 3.8 s.
            const double share = double(characterCount(before)) / double(characterCount(t));
            const double offset = share * (endOf(c) - startOf(c));
            const MediaTime splitTime = c.startTime + MediaTime::fromSeconds(offset, 600);
            out.push_back(markSegment(before, c.startTime, splitTime));
            // The period has no length, so the two halves still cover the segment's whole time
            // between them.
            out.push_back(markSegment(QStringLiteral("。"), splitTime, splitTime));
            out.push_back(markSegment(after, splitTime, c.endTime));
            // Skips the history and the postfix rules: a split segment's pronoun is not
            // remembered, and a mark after it can come only from the next segment's prefix rules.
            continue;
        }
        diagnose(QStringLiteral("    ⏭️ No internal split pattern found"));
        out.push_back(c);
        // Added after prefixMark has run, so a segment is not compared with itself. When a sixth
        // entry arrives the oldest goes, which leaves the last five.
        if (pt != PronounType::none) {
            history.push_back(pt);
            if (history.size() == 6)
                history.erase(history.begin());
        }
        if (endsWithPunctuation(t))
            continue;
        // The next segment is a mark already, so another one here would double it.
        if (next && chineseMarks().contains(*next))
            continue;
        // Placed at the segment's end with no length, unlike a prefix mark, which fills the pause.
        if (const auto mark = postfixMark(s, j))
            out.push_back(markSegment(*mark, c.endTime, c.endTime));
    }
    return out;
}
