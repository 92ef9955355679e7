// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/DictManager.h"

#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <QLocale>

#include <algorithm>
#include <unordered_map>

// What matching needs of an entry, made once per item: the compiled regular
// expression, or the keyword in composed form for a plain entry.
struct DictPattern {
    // apply() picks its branch by this pointer and not by is_regex, so it relies on isUsable() to
    // turn away a regex item whose pointer is null; that item would otherwise be matched as plain
    // text.
    std::unique_ptr<icu::RegexPattern> regex; // null for a plain entry or a pattern that does not compile
    QString composedKeyword;
};

namespace {

// This constructor copies the characters, so the result does not depend on s. Both sides are
// UTF-16, so lengths and positions agree.
icu::UnicodeString dictManagerToIcu(const QString& s) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(s.utf16()), int32_t(s.size()));
}

// The length is passed because the ICU buffer need not end in a null character.
QString dictManagerFromIcu(const icu::UnicodeString& s) {
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

QString dictManagerComposed(const QString& s) {
    // Text below U+0300 (ASCII and Latin-1, most rows) is composed already:
    // normalising it for each of a group's entries would be most of the work.
    const bool plain = std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x300; });
    return plain ? s : s.normalized(QString::NormalizationForm_C);
}

// The book at the start of a log line: red for patterns, green for plain text.
const QString& dictManagerRedBook() {
    static const QString book = QString::fromUtf8("\U0001F4D5");
    return book;
}
const QString& dictManagerGreenBook() {
    static const QString book = QString::fromUtf8("\U0001F4D7");
    return book;
}

QString dictManagerLogLine(const QString& book, const QString& before, const QString& after) {
    return book + QLatin1Char(' ') + before + QStringLiteral(" -> ") + after;
}

// A pattern that finds nothing, or under wholeOnly does not cover the text, is none; stopped means
// ICU reported a failure and the entry must leave the row untouched.
enum class DictMatch { none, replaced, stopped };

struct DictPatternOutcome {
    DictMatch match = DictMatch::none;
    QString text;
    UErrorCode status = U_ZERO_ERROR; // why it stopped
};

// Replaces every match of the pattern in s through the template. With
// wholeOnly, only when the first match covers all of s. Every search runs
// under the time and stack limit; hitting either (or a template that names a
// group the pattern lacks) reports stopped.
// A matcher per pattern and thread, made on first use and reset for each
// text: making one costs more than most searches. The cache holds its
// patterns, so a matcher never outlives the pattern it runs; it is emptied
// when it grows large.
icu::RegexMatcher* dictManagerMatcher(const std::shared_ptr<const DictPattern>& pattern, UErrorCode& status) {
    // Holding the shared pointer also keeps the address used as the key from being reused by
    // another pattern while the entry is in the cache.
    struct Cached {
        std::shared_ptr<const DictPattern> pattern;
        std::unique_ptr<icu::RegexMatcher> matcher;
    };
    // A matcher carries the state of its current search and cannot serve two threads at once, so
    // each thread has a cache of its own; the compiled pattern itself can be shared.
    thread_local std::unordered_map<const DictPattern*, Cached> cache;
    const auto found = cache.find(pattern.get());
    if (found != cache.end())
        return found->second.matcher.get();
    // Destroys every matcher this thread has cached, so a pointer returned earlier must not be
    // used after another call.
    if (cache.size() >= 4096)
        cache.clear();
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->regex->matcher(status));
    if (U_SUCCESS(status))
        matcher->setTimeLimit(DictManager::kMatchTimeLimit, status);
    if (U_SUCCESS(status))
        matcher->setStackLimit(DictManager::kMatchStackLimitBytes, status);
    // Nothing is cached on failure, so the next call for this pattern tries again.
    if (U_FAILURE(status))
        return nullptr;
    // Taken before the move below; moving the owner does not move the matcher, so the pointer
    // stays good.
    icu::RegexMatcher* m = matcher.get();
    cache.emplace(pattern.get(), Cached{pattern, std::move(matcher)});
    return m;
}

DictPatternOutcome dictManagerReplaceAll(const std::shared_ptr<const DictPattern>& pattern, const QString& s,
                                         const QString& replace, bool wholeOnly) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RegexMatcher* matcher = dictManagerMatcher(pattern, status);
    if (!matcher)
        return {DictMatch::stopped, {}, status};
    // The text is read in place, without a copy; the matcher lets go of it
    // before this returns.
    const icu::UnicodeString input(false, reinterpret_cast<const char16_t*>(s.utf16()), int32_t(s.size()));
    // Runs on every return path. It is declared after input and so is destroyed before it, while
    // the matcher can still let go of it. The empty string is static because the cached matcher
    // goes on referring to it.
    struct Release {
        icu::RegexMatcher* m;
        ~Release() {
            static const icu::UnicodeString empty;
            m->reset(empty);
        }
    } release{matcher};
    matcher->reset(input);
    const bool found = matcher->find(status);
    if (U_FAILURE(status))
        return {DictMatch::stopped, {}, status};
    if (!found)
        return {};
    // Only the first match counts. The pattern a+ on aab covers 0 to 2 of 3 and gives none; a|ab
    // on ab also gives none, because its first alternative matches just the a.
    if (wholeOnly) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        if (U_FAILURE(status))
            return {DictMatch::stopped, {}, status};
        if (start != 0 || end != input.length())
            return {};
    }
    // replaceAll() starts again from the beginning of the input, so the find() above loses no
    // match. The replacement is an ICU template: (\d+) with <$1> turns a 12 into a <12>.
    const icu::UnicodeString replaced = matcher->replaceAll(dictManagerToIcu(replace), status);
    if (U_FAILURE(status))
        return {DictMatch::stopped, {}, status};
    return {DictMatch::replaced, dictManagerFromIcu(replaced)};
}

void dictManagerWarnStopped(const VDictItem& item, UErrorCode status) {
    // These two codes mean that a limit set in dictManagerMatcher() was hit; any other failure,
    // such as a template naming a group that does not exist, is logged as a failed replacement.
    const bool limit = status == U_REGEX_TIME_OUT || status == U_REGEX_STACK_OVERFLOW;
    LogMan::app().warn(QStringLiteral("dictionary entry skipped for a row (%1, %2): %3")
                           .arg(limit ? QStringLiteral("match limit") : QStringLiteral("replacement failed"),
                                QString::fromLatin1(u_errorName(status)), item.keyword));
}

} // namespace

VDictItem VDictItem::fromRecord(const RDict& dict) {
    VDictItem item;
    // Word matching is done with a regular expression: cat becomes \bcat\b, found in "a cat" but
    // not in "cats". That is why is_regex is set for is_word too.
    item.keyword = dict.is_word ? QStringLiteral("\\b") + dict.keyword + QStringLiteral("\\b") : dict.keyword;
    item.replace = dict.replace;
    item.is_as_translate = dict.is_as_translate;
    item.is_regex = dict.is_regex || dict.is_word;
    item.is_fav = dict.is_fav;
    item.is_case_sensitive = dict.is_case_sensitive;
    item.is_word = dict.is_word;
    // Must come after the fields above, since prepare() reads keyword, is_regex and
    // is_case_sensitive. Changing one of them later has no effect on matching until it is called
    // again.
    item.prepare();
    return item;
}

void VDictItem::prepare() {
    // A new object is built and swapped in at the end, so copies of this item that share the
    // earlier pattern keep it unchanged.
    auto compiled = std::make_shared<DictPattern>();
    if (is_regex) {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError;
        const uint32_t flags = is_case_sensitive ? 0 : UREGEX_CASE_INSENSITIVE;
        std::unique_ptr<icu::RegexPattern> regex(
            icu::RegexPattern::compile(dictManagerToIcu(keyword), flags, parseError, status));
        // A keyword that does not compile leaves regex null without any report here; isUsable()
        // then keeps the item from being applied, and patternError() gives the reason.
        if (U_SUCCESS(status))
            compiled->regex = std::move(regex);
    } else {
        compiled->composedKeyword = dictManagerComposed(keyword);
    }
    pattern = std::move(compiled);
}

bool VDictItem::isUsable() const {
    // An empty plain keyword would be found in every text, and an item that was never prepared has
    // no pattern to run.
    if (keyword.isEmpty() || !pattern)
        return false;
    return !is_regex || pattern->regex != nullptr;
}

DictReplaceResult::DictReplaceResult(QString text_, QString text1_)
    : text(std::move(text_)), text1(std::move(text1_)) {}

void DictReplaceResult::apply(const VDictItem& item) {
    if (!item.isUsable())
        return;
    const DictPattern& p = *item.pattern;

    // The texts and lines this entry makes; kept only when it ran to the end,
    // so an entry stopped half-way changes nothing.
    std::optional<QString> newText;
    std::optional<QString> newText1;
    QStringList lines;

    // A whole-row entry compares the trimmed original text with the keyword and, on a match, sets
    // the translation text1; the original text stays as it is.
    if (item.is_as_translate) {
        const QString s = text.trimmed();
        if (p.regex) {
            const DictPatternOutcome o = dictManagerReplaceAll(item.pattern, s, item.replace, true);
            if (o.match == DictMatch::stopped) {
                skipped << item.keyword;
                return dictManagerWarnStopped(item, o.status);
            }
            if (o.match == DictMatch::replaced) {
                newText1 = o.text;
                lines << dictManagerLogLine(dictManagerRedBook(), s, o.text);
            }
        } else {
            // Among plain entries only whole-row ones heed is_case_sensitive; the plain branch at
            // the end always matches case-sensitively.
            const Qt::CaseSensitivity cs = item.is_case_sensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
            if (QString::compare(dictManagerComposed(s), p.composedKeyword, cs) == 0) {
                newText1 = item.replace;
                lines << dictManagerLogLine(dictManagerGreenBook(), s, item.replace);
            }
        }
    } else if (p.regex) {
        // The original is handled before the translation. If the pattern is stopped on the
        // translation, the return also discards a replacement already made in the original, as
        // both are still in local variables.
        for (const bool translation : {false, true}) {
            const QString s = (translation ? text1 : text).trimmed();
            // An empty translation is left out so that a pattern able to match nothing, such as ^,
            // cannot fill it. An empty original is still tried.
            if (translation && s.isEmpty())
                continue;
            const DictPatternOutcome o = dictManagerReplaceAll(item.pattern, s, item.replace, false);
            if (o.match == DictMatch::stopped) {
                skipped << item.keyword;
                return dictManagerWarnStopped(item, o.status);
            }
            // A match counts even when the output equals the input, as with the template $0, and
            // it still gets a log line. Since s was trimmed, the new text has lost any white space
            // around it.
            if (o.match == DictMatch::replaced) {
                (translation ? newText1 : newText) = o.text;
                lines << dictManagerLogLine(dictManagerRedBook(), s, o.text);
            }
        }
    } else {
        // Plain text is matched case-sensitively in composed form, so a
        // decomposed letter in a row matches its composed form in the keyword.
        for (const bool translation : {false, true}) {
            const QString s = (translation ? text1 : text).trimmed();
            if (translation && s.isEmpty())
                continue;
            QString composed = dictManagerComposed(s);
            if (!composed.contains(p.composedKeyword, Qt::CaseSensitive))
                continue;
            // The replacement goes in literally, so $1 stays $1 here. The whole text is stored in
            // composed form, not just the part that matched.
            composed.replace(p.composedKeyword, item.replace, Qt::CaseSensitive);
            (translation ? newText1 : newText) = composed;
            lines << dictManagerLogLine(dictManagerGreenBook(), s, composed);
        }
    }

    if (newText) {
        // Copied before the move below empties it. text becomes the input of the next entry, while
        // result records what has to be stored.
        text = *newText;
        result = std::move(newText);
    }
    if (newText1) {
        text1 = *newText1;
        result1 = std::move(newText1);
    }
    // Reached only by an entry that was not stopped, so the log never tells of a replacement that
    // was thrown away.
    log << lines;
}

void DictReplaceResult::applyAll(const QList<VDictItem>& items) {
    // The order of items matters because each works on what the one before left: a plain A -> B
    // followed by B -> C turns A into C, while the reverse order gives B.
    for (const VDictItem& item : items)
        apply(item);
}

const DictManager& DictManager::shared() {
    // Created on the first call, and only once even if several threads make that call together.
    static const DictManager manager;
    return manager;
}

QList<VDictItem> DictManager::loadDictItems(qint64 group, bool onlyAsTranslate) const {
    Query query;
    query.where(QStringLiteral("is_disabled"), false)
        .where(QStringLiteral("deleted"), false)
        .where(QStringLiteral("group"), group)
        .where(QStringLiteral("keyword"), Query::Op::ne, QString());
    if (onlyAsTranslate)
        query.where(QStringLiteral("is_as_translate"), true);
    // The id settles entries with equal creation times, so their order is the same at every load.
    query.orderBy(QStringLiteral("create_time")).orderBy(QStringLiteral("id"));
    QList<RDict> entries = ObjectStore::objects<RDict>(query);
    // Higher priority first; the query's age order holds among equals.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RDict& a, const RDict& b) { return a.effectivePriority() > b.effectivePriority(); });
    QList<VDictItem> items;
    items.reserve(entries.size());
    // Patterns are compiled here, once per entry. One that does not compile stays in the list and
    // is passed over by apply().
    for (const RDict& entry : entries)
        items.append(VDictItem::fromRecord(entry));
    return items;
}

// Nothing is returned in two cases: no entry changed the row, or the row was gone from the store
// by the time of the write.
std::optional<RSubtitle> DictManager::applyDictItems(const RSubtitle& row, const QList<VDictItem>& items) const {
    const QList<RSubtitle> changed = applyDictItems(QList<RSubtitle>{row}, items);
    if (changed.isEmpty())
        return std::nullopt;
    return changed.first();
}

// Works on the rows as passed in and writes the changed ones together at the end. Keywords of
// stopped entries are not gathered here as they are in passRows().
QList<RSubtitle> DictManager::applyDictItems(const QList<RSubtitle>& rows, const QList<VDictItem>& items) const {
    QList<DictRowOutcome> outcomes;
    for (const RSubtitle& row : rows) {
        DictReplaceResult outcome = DictReplaceResult::of(row);
        outcome.applyAll(items);
        if (outcome.changed())
            outcomes.append({row.id, std::move(outcome)});
    }
    return storeOutcomes(outcomes);
}

// Computes only and writes nothing; its result is in the form storeOutcomes() takes. items comes
// by value so that prepare() can replace the patterns without touching the caller's list.
QList<DictRowOutcome> DictManager::passRows(const QList<RSubtitle>& rows, QList<VDictItem> items,
                                            const std::function<bool()>& cancelled,
                                            const std::function<void(double)>& progress, DictSkipTally& skipped) {
    // Each copy gets patterns of its own, made on this thread.
    for (VDictItem& item : items)
        item.prepare();
    QList<DictRowOutcome> changed;
    const qsizetype count = rows.size();
    for (qsizetype i = 0; i < count; ++i) {
        // Asked before each row, so a cancelled pass still returns the changes of the rows it
        // finished.
        if (cancelled && cancelled())
            break;
        const RSubtitle& row = rows.at(i);
        DictReplaceResult outcome = DictReplaceResult::of(row);
        outcome.applyAll(items);
        // Counted before the test for changes, because a row whose only matching entry was stopped
        // is itself unchanged.
        skipped.add(outcome);
        if (outcome.changed())
            changed.append({row.id, std::move(outcome)});
        // With 4 rows this reports 0.25, 0.5, 0.75 and 1. An empty list never gets here, so count
        // is not zero in the division.
        if (progress)
            progress(double(i + 1) / double(count));
    }
    return changed;
}

QList<RSubtitle> DictManager::storeOutcomes(const QList<DictRowOutcome>& outcomes) {
    QList<RSubtitle> stored;
    // Spares the store a write with nothing in it.
    if (outcomes.isEmpty())
        return stored;
    ObjectStore::write([&](WriteTxn& t) {
        for (const DictRowOutcome& r : outcomes)
            // A row removed meanwhile is skipped.
            t.modify<RSubtitle>(r.id, [&](RSubtitle& row) {
                storeDictResult(row, r.outcome);
                // Copied after the change, so the list holds rows as they were written and may be
                // shorter than outcomes.
                stored.append(row);
            });
    });
    return stored;
}

void DictSkipTally::add(const QStringList& skippedOnRow) {
    // Counts rows and not hits: a row that lists a, a, b adds one to a and one to b. This matters
    // because apply() can run the same keyword from several entries.
    QStringList seen;
    for (const QString& keyword : skippedOnRow) {
        if (seen.contains(keyword))
            continue;
        seen << keyword;
        auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                  [&](const QPair<QString, qsizetype>& e) { return e.first == keyword; });
        if (found == m_entries.end())
            m_entries.append({keyword, 1});
        else
            ++found->second;
    }
}

void DictSkipTally::add(const DictSkipTally& other) {
    // Counts are simply summed, a 2 with a 3 giving a 5, so the two tallies must come from
    // different rows or a row is counted twice.
    for (const auto& [keyword, rows] : other.m_entries) {
        auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                  [&](const QPair<QString, qsizetype>& e) { return e.first == keyword; });
        if (found == m_entries.end())
            m_entries.append({keyword, rows});
        else
            found->second += rows;
    }
}

qsizetype DictSkipTally::rowsOf(const QString& keyword) const {
    for (const auto& [k, rows] : m_entries)
        if (k == keyword)
            return rows;
    return 0;
}

QString DictSkipTally::message() const {
    if (m_entries.isEmpty())
        return {};
    QStringList parts;
    for (const auto& [keyword, rows] : m_entries)
        parts << (rows == 1 ? Texts::text1On1Row().arg(keyword)
                            : Texts::text1On2Rows().arg(keyword, QLocale().toString(rows)));
    return Texts::textSomeDictionaryEntriesWereSkipped1MatchingThe().arg(parts.join(QStringLiteral(", ")));
}

std::optional<QString> DictManager::patternError(const RDict& dict) {
    if (!dict.is_regex && !dict.is_word)
        return std::nullopt;
    // Goes through fromRecord() so that the text tested is the one matching will use, with the \b
    // added for a word entry. The compile is repeated below because prepare() does not keep the
    // error code.
    const VDictItem item = VDictItem::fromRecord(dict);
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    const uint32_t flags = item.is_case_sensitive ? 0 : UREGEX_CASE_INSENSITIVE;
    std::unique_ptr<icu::RegexPattern> regex(
        icu::RegexPattern::compile(dictManagerToIcu(item.keyword), flags, parseError, status));
    if (U_SUCCESS(status))
        return std::nullopt;
    return QString::fromLatin1(u_errorName(status));
}

void DictManager::storeDictResult(RSubtitle& row, const DictReplaceResult& outcome) {
    // A text that no entry changed has no result, and the row keeps the value it has in the store.
    if (outcome.result)
        row.text = *outcome.result;
    if (outcome.result1)
        row.text1 = *outcome.result1;
    storeDictLog(row, outcome);
}

void DictManager::storeDictLog(RSubtitle& row, const DictReplaceResult& outcome) {
    row.dicted = true;
    const QString paragraph = outcome.log.join(QStringLiteral("\n\n"));
    // Earlier log text is kept and the new paragraph goes after a blank line, so a row treated
    // twice shows both passes in order.
    row.dictLog = row.dictLog.isEmpty() ? paragraph : row.dictLog + QStringLiteral("\n\n") + paragraph;
}
