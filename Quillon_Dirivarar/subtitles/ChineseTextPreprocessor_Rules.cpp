// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/ChineseTextPreprocessor.h"
#include "subtitles/ChineseTextPreprocessor_p.h"

namespace {

using CTP = ChineseTextPreprocessor;

// Keeps the word lists and rule tables for restoring Chinese punctuation and answers whether a
// segment's text matches them. The shared lists and tables are function-local statics, built on
// first use and constant afterwards, so references and rule pointers handed out stay valid.
// Queries compare the start or end of one text, or the joined trimmed texts of neighbouring
// segments, because one word may be spread over several segments. No segment is changed here: the
// answers are marks, flags, rule pointers or compositions that say how many segments a word took
// up.
QStringList words(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* w : list)
        out << QString::fromUtf8(w);
    return out;
}

// These are matched as prefixes, so plural forms need no entries of their own: 但我们 is caught by
// 但我.
const QStringList& conjunctionPronounPrefixes() {
    static const QStringList list = words({"但你", "但我", "但他", "但她", "可是你", "可是我", "可是他", "可是她",
                                           "不过你", "不过我", "不过他", "不过她"});
    return list;
}
// Matched at the start of the segment after 在. 行走 needs its own entry although 走 is listed,
// because 走 is not at its start.
const QStringList& progressiveVerbs() {
    static const QStringList list = words({"拼命", "努力", "尝试", "试图", "走", "跑", "爬", "行走", "奔跑", "吃", "喝",
                                           "工作", "思考", "等待", "观察", "战斗", "攻击", "逃跑"});
    return list;
}
const QStringList& questionWords() {
    static const QStringList list = words({"怎么", "什么", "哪里", "为什么", "谁", "多少", "几", "怎样", "如何"});
    return list;
}
const QStringList& sentenceStartingAdverbs() {
    static const QStringList list =
        words({"这里", "那里", "这儿", "那儿", "此处", "那边", "这边", "现在", "当时", "那时",
               "此时", "这时", "只有", "只是", "仅有", "仅是", "甚至", "反而", "至少", "起码"});
    return list;
}
// Compared with whole compositions, not as prefixes, so a segment that holds more than the word
// itself does not match.
const QStringList& correlativeWords() {
    static const QStringList list = words({"哪怕", "即使", "就算", "不管", "无论"});
    return list;
}
// Holds the ASCII forms as well as the full-width ones in chineseMarks, so a text that already
// ends in "," counts as punctuated just like one ending in "，".
const QStringList& endingMarks() {
    static const QStringList list = words({"。", "！", "？", "，", "；", ".", "!", "?", ",", ";"});
    return list;
}
// Single characters stand for whole families of openings, since matching is by prefix: 没 also
// covers 没有, and 这 covers 这个.
const QStringList& clauseStarters() {
    static const QStringList list =
        words({"但是", "可是", "然而", "不过", "而且", "所以", "因此", "于是", "然后", "结果", "没",   "不是",
               "不对", "不行", "这",   "那",   "我",   "你",   "他",   "她",   "什么", "怎么", "哪里", "为什么"});
    return list;
}
const QStringList& commonVerbs() {
    static const QStringList list = words({"说", "做", "去", "来", "有", "是", "在", "会", "能", "要"});
    return list;
}
const QStringList& sentenceEndingVerbs() {
    static const QStringList list =
        words({"相救", "相助", "相见", "出手", "帮忙", "离开", "到达", "结束", "开始", "完成"});
    return list;
}
// Matched at the end of a text. 样子 and 样 are both needed, because a text ending in 样子 does not end
// in 样.
const QStringList& jiushiNouns() {
    static const QStringList list = words({"事", "话", "问题", "情况", "办法", "道理", "意思", "样子", "样"});
    return list;
}

// An empty text matches no non-empty entry, but an empty entry would match every text, so lists
// passed in must not contain one.
bool startsWithAny(const QString& text, const QStringList& list) {
    for (const QString& w : list) {
        if (text.startsWith(w))
            return true;
    }
    return false;
}

bool endsWithAny(const QString& text, const QStringList& list) {
    for (const QString& w : list) {
        if (text.endsWith(w))
            return true;
    }
    return false;
}

// The concatenated trimmed texts of count segments from index at.
QString composition(const CTP::Segments& segments, qint64 at, int count) {
    QString text;
    for (qint64 i = at; i < at + count; ++i)
        text += ChineseText::trimmed(segments[size_t(i)].text);
    return text;
}

// Tries one segment, then two, and so on, and returns the shortest run whose joined text equals a
// listed word exactly. With 这 and 里 as separate segments, k = 1 gives 这, which is no adverb, and k
// = 2 gives 这里 with count 2. Segments with blank text add nothing to the word but still count.
std::optional<CTP::Composition> firstComposition(const CTP::Segments& segments, qint64 at, const QStringList& words,
                                                 int maxSegments) {
    // The signed comparison lets callers pass an index computed by offset: a negative or
    // past-the-end position simply finds nothing.
    if (at < 0 || at >= qint64(segments.size()))
        return std::nullopt;
    for (int k = 1; k <= maxSegments && at + k <= qint64(segments.size()); ++k) {
        const QString text = composition(segments, at, k);
        if (words.contains(text))
            return CTP::Composition{text, k};
    }
    return std::nullopt;
}

} // namespace

QString ChineseText::trimmed(const QString& text) {
    return text.trimmed();
}

// Writing the UTF-8 bytes with an explicit length keeps a percent sign in subtitle text from being
// read as a format directive.
void ChineseText::diagnose(const QString& line) {
    const QByteArray bytes = "\"" + line.toUtf8() + "\"\n";
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

QString ChineseText::pause(double seconds) {
    return QString::asprintf("%.3f", seconds);
}

// Both thresholds are inclusive, and the higher one has to be tested first, or the lower would
// catch its pauses too. For 然而 a pause of 0.9 s gives "。", 0.3 s gives "，" and 0.02 s gives no
// mark.
std::optional<QString> CTP::ConnectiveRule::mark(double pause) const {
    if (pause >= pauseThresholdForPeriod)
        return preferredPunctuation;
    // A rule without an alternative uses its preferred mark here as well: 并且 gives "，" from 0.15 s
    // upwards.
    if (pause >= pauseThresholdForComma)
        return alternativePunctuation.value_or(preferredPunctuation);
    return std::nullopt;
}

// Each particle is a single character and none is repeated, so the end of a text fits at most one
// rule and the table's order does not affect the lookup.
const std::vector<CTP::ParticleRule>& CTP::particleRules() {
    static const std::vector<ParticleRule> rules = [] {
        std::vector<ParticleRule> list;
        // These particles carry a minimum pause of zero, while 吧 and 了 below ask for 0.3 s and 0.2
        // s.
        const std::pair<const char*, const char*> plain[] = {{"吗", "？"}, {"呢", "？"}, {"啊", "。"}, {"呀", "！"},
                                                             {"啦", "。"}, {"哦", "。"}, {"哇", "！"}, {"嘛", "。"},
                                                             {"呗", "。"}, {"咯", "。"}, {"喽", "。"}, {"嘞", "。"}};
        for (const auto& [particle, mark] : plain)
            list.push_back({QString::fromUtf8(particle), QString::fromUtf8(mark), 0, false, {}});
        list.push_back({QStringLiteral("吧"), QStringLiteral("。"), 0.3, false, {}});
        const QStringList context = words({"好", "走", "行", "知道", "明白", "懂", "完", "结束", "算", "停", "够",
                                           "事情", "事", "话", "问题", "情况", "工作", "任务"});
        // Only 了 asks for a context check. particleRule() matches the particle alone, so whoever
        // uses the rule must apply the pause, the flag and the patterns.
        list.push_back(
            {QStringLiteral("了"), QStringLiteral("。"), 0.2, true, QSet<QString>(context.begin(), context.end())});
        return list;
    }();
    return rules;
}

// No keyword is a prefix of another, so a text's start fits at most one row. If a longer keyword
// that begins with a shorter one is added, it must come first, because connectiveRule() stops at
// the first match. In each row the comma threshold must stay below the period threshold.
const std::vector<CTP::ConnectiveRule>& CTP::connectiveRules() {
    static const std::vector<ConnectiveRule> rules = [] {
        struct Row {
            const char* keyword;
            const char* preferred;
            const char* alternative;
            double period;
            double comma;
        };
        const Row rows[] = {
            {"但是", "，", "。", 1.0, 0.05},        {"可是", "，", "。", 1.0, 0.05},
            {"然而", "。", "，", 0.8, 0.05},        {"不过", "，", "。", 1.0, 0.05},
            {"所以", "，", "。", 1.0, 0.05},        {"因此", "，", "。", 1.0, 0.05},
            {"于是", "，", "。", 1.0, 0.05},        {"总之", "。", "，", 0.5, 0.05},
            {"总的来说", "。", nullptr, 0.5, 0.05}, {"那么", "，", "。", 1.0, 0.2},
            {"结果", "，", "。", 1.0, 0.2},         {"而且", "，", "。", 0.8, 0.15},
            {"并且", "，", nullptr, 0.8, 0.15},     {"另外", "。", "，", 0.5, 0.1},
            {"此外", "。", "，", 0.5, 0.1},         {"况且", "，", nullptr, 0.8, 0.15},
            {"甚至", "，", nullptr, 0.8, 0.1},      {"然后", "，", "。", 1.2, 0.25},
            {"接着", "，", "。", 1.2, 0.25},        {"后来", "。", "，", 0.8, 0.2},
            {"接下来", "。", "，", 0.5, 0.2},       {"也就是说", "，", "。", 0.8, 0.15},
            {"或者", "，", nullptr, 0.8, 0.15},     {"还是", "，", nullptr, 0.8, 0.15},
            {"不然", "，", "。", 1.0, 0.2},         {"否则", "，", "。", 1.0, 0.2},
            {"首先", "。", "，", 0.5, 0.2},         {"其次", "。", "，", 0.8, 0.2},
            {"最后", "。", "，", 0.8, 0.2},
        };
        std::vector<ConnectiveRule> list;
        for (const Row& r : rows) {
            // A null alternative has to become an empty optional. Converted to a string, it would
            // count as present and mark() would return an empty mark.
            list.push_back({QString::fromUtf8(r.keyword), QString::fromUtf8(r.preferred),
                            r.alternative ? std::optional<QString>(QString::fromUtf8(r.alternative)) : std::nullopt,
                            r.period, r.comma});
        }
        return list;
    }();
    return rules;
}

const std::vector<CTP::SentenceEndingNounRule>& CTP::sentenceEndingNounRules() {
    static const std::vector<SentenceEndingNounRule> rules = [] {
        std::vector<SentenceEndingNounRule> list;
        for (const QString& noun : words({"话", "事", "问题", "情况", "办法", "道理", "意思", "关系", "亲人"}))
            list.push_back({noun, 0.05, true});
        return list;
    }();
    return rules;
}

// Derived from the rule table, so a connective added there appears here too, in the same order.
const QStringList& CTP::connectiveKeywords() {
    static const QStringList list = [] {
        QStringList keywords;
        for (const ConnectiveRule& rule : connectiveRules())
            keywords << rule.keyword;
        return keywords;
    }();
    return list;
}

const QStringList& CTP::chineseMarks() {
    static const QStringList list = words({"。", "！", "？", "，", "；"});
    return list;
}

// Looks only at the first character, so 我们 is first person and 那里 demonstrative. The groups share
// no character, which makes the order of the tests irrelevant; blank text gives none.
CTP::PronounType CTP::pronounType(const QString& text) {
    const QString t = ChineseText::trimmed(text);
    if (startsWithAny(t, words({"我", "咱"})))
        return PronounType::first;
    if (startsWithAny(t, words({"你", "您"})))
        return PronounType::second;
    if (startsWithAny(t, words({"他", "她", "它"})))
        return PronounType::third;
    if (startsWithAny(t, words({"这", "那"})))
        return PronounType::demonstrative;
    return PronounType::none;
}

bool CTP::startsWithConjunctionPronoun(const QString& text) {
    return startsWithAny(ChineseText::trimmed(text), conjunctionPronounPrefixes());
}

// The verb must open the following segment: 在 followed by 努力 is accepted, while 在 in the last
// segment, with no next text, is not.
bool CTP::isProgressiveMarker(const QString& text, const std::optional<QString>& nextText) {
    const QString t = ChineseText::trimmed(text);
    if (!t.startsWith(u'在') || !nextText)
        return false;
    return startsWithAny(ChineseText::trimmed(*nextText), progressiveVerbs());
}

bool CTP::startsWithQuestionWord(const QString& text) {
    return startsWithAny(ChineseText::trimmed(text), questionWords());
}

// The listed adverbs have two characters, so two single-character segments are enough to form one;
// the limit of four leaves room for blank segments between them.
std::optional<CTP::Composition> CTP::composedAdverb(const Segments& segments, qint64 at) {
    return firstComposition(segments, at, sentenceStartingAdverbs(), 4);
}

// Applies only to a segment that starts with 也, and looks back for a concessive word such as 即使,
// whole or split over up to four segments.
bool CTP::hasCorrelativeBefore(const Segments& segments, qint64 at) {
    if (at < 0 || at >= qint64(segments.size()) || !ChineseText::trimmed(segments[size_t(at)].text).startsWith(u'也'))
        return false;
    // At most fifteen starting positions are searched: for at = 20 they run from 5 to 19, and for
    // at = 3 from 0 to 2.
    for (qint64 o = std::max<qint64>(0, at - 15); o < at; ++o) {
        // The bound o + k <= at keeps the 也 segment itself out of the joined text.
        for (int k = 1; k <= 4 && o + k <= at; ++k) {
            const QString text = composition(segments, o, k);
            if (correlativeWords().contains(text)) {
                ChineseText::diagnose(QStringLiteral("      🔗 Found correlative '") + text +
                                      QStringLiteral("' before '也'"));
                return true;
            }
        }
    }
    return false;
}

std::optional<CTP::Composition> CTP::composedKeyword(const Segments& segments, qint64 at, const QStringList& keywords,
                                                     int maxSegments) {
    return firstComposition(segments, at, keywords, maxSegments);
}

// The pointer refers into the static table: callers must not delete it, and null means that no
// connective opens the text.
const CTP::ConnectiveRule* CTP::connectiveRule(const QString& startOf) {
    const QString t = ChineseText::trimmed(startOf);
    for (const ConnectiveRule& rule : connectiveRules()) {
        if (t.startsWith(rule.keyword))
            return &rule;
    }
    return nullptr;
}

bool CTP::startsWithKeyword(const QString& text, const QStringList& keywords) {
    return startsWithAny(ChineseText::trimmed(text), keywords);
}

bool CTP::endsWithPunctuation(const QString& text) {
    return endsWithAny(ChineseText::trimmed(text), endingMarks());
}

const CTP::ParticleRule* CTP::particleRule(const QString& endOf) {
    const QString t = ChineseText::trimmed(endOf);
    for (const ParticleRule& rule : particleRules()) {
        if (t.endsWith(rule.particle))
            return &rule;
    }
    return nullptr;
}

const CTP::SentenceEndingNounRule* CTP::nounRule(const QString& endOf) {
    const QString t = ChineseText::trimmed(endOf);
    for (const SentenceEndingNounRule& rule : sentenceEndingNounRules()) {
        if (t.endsWith(rule.noun))
            return &rule;
    }
    return nullptr;
}

// Decides whether a noun already matched by nounRule() closes a sentence, from the pause after it
// and the word that follows. With a 0.1 s pause, a next text of 但是 is accepted and 很好 is not; at
// 0.04 s the pause is below the 0.05 s minimum and both are refused.
bool CTP::nounRuleAccepts(const std::optional<QString>& nextText, const SentenceEndingNounRule& rule,
                          double pauseAfter) {
    if (pauseAfter < rule.minPauseDuration || !rule.checkNextWord)
        return false;
    // Nothing follows the last segment, so a long enough pause decides alone.
    if (!nextText)
        return true;
    const QString next = ChineseText::trimmed(*nextText);
    return startsWithAny(next, clauseStarters()) || startsWithAny(next, commonVerbs());
}

std::optional<QString> CTP::sentenceEndingVerb(const Segments& segments, qint64 at) {
    if (at < 0 || at >= qint64(segments.size()))
        return std::nullopt;
    const QString current = ChineseText::trimmed(segments[size_t(at)].text);
    for (const QString& verb : sentenceEndingVerbs()) {
        if (current.endsWith(verb))
            return verb;
    }
    if (at > 0) {
        // Joining the previous segment finds a verb cut in two: 帮 followed by 忙 ends in 帮忙. The
        // current text was tried alone first.
        const QString joined = ChineseText::trimmed(segments[size_t(at - 1)].text) + current;
        for (const QString& verb : sentenceEndingVerbs()) {
            if (joined.endsWith(verb))
                return verb;
        }
    }
    return std::nullopt;
}

bool CTP::endsWithJiushiNoun(const QString& text) {
    return endsWithAny(ChineseText::trimmed(text), jiushiNouns());
}

// The index counts from the start of the text as passed, which is not trimmed here, so it can be
// used to cut that same string. For 他走了但是 and the keyword 但是 the part before is 他走了 and the result
// is 3. Keywords are tried in list order, so an earlier entry wins even if a later one stands
// further left, and only a keyword's first occurrence is examined.
std::optional<qsizetype> CTP::internalSplitIndex(const QString& text, const QStringList& keywords) {
    for (const QString& keyword : keywords) {
        const qsizetype index = text.indexOf(keyword);
        if (index < 0)
            continue;
        const QString before = text.left(index);
        ChineseText::diagnose(QStringLiteral("      🔍 Found keyword '") + keyword +
                              QStringLiteral("' in text, before part: '") + before + u'\'');
        // Requiring 了 or 的 directly before the keyword also rules out index 0, where the part
        // before is empty.
        if (before.endsWith(u'了') || before.endsWith(u'的')) {
            ChineseText::diagnose(QStringLiteral("      ✅ Match! '") + before.right(1) + QStringLiteral("' + '") +
                                  keyword + u'\'');
            return index;
        }
    }
    return std::nullopt;
}
