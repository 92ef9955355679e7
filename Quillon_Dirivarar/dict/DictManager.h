// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RDict.h"
#include "data/RSubtitle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A compiled pattern of one entry; shared by the copies of the entry and safe
// to use from several threads at once.
struct DictPattern;

// One entry ready for matching, copied out of its record. A whole-word entry
// is a regular expression: its keyword is wrapped in "\b" on both sides,
// without escaping. The pattern of a regular-expression entry is compiled once
// when the item is made; one that does not compile leaves the item a no-op.
struct VDictItem {
    QString keyword;
    QString replace;
    bool is_as_translate = false;
    bool is_regex = false;
    bool is_fav = false;
    bool is_case_sensitive = false;
    bool is_word = false;

    static VDictItem fromRecord(const RDict& dict);
    // Compiles the pattern again after a field was changed by hand.
    void prepare();
    // False for a regular expression that did not compile.
    bool isUsable() const;

    std::shared_ptr<const DictPattern> pattern;
};

// One row's texts while a list of entries is applied to them, with a log line
// per change. Works on plain strings only: any thread, no database.
struct DictReplaceResult {
    QString text;
    QString text1;
    QStringList log;
    std::optional<QString> result;
    std::optional<QString> result1;
    // The keywords of the entries stopped on this row, in the order applied.
    QStringList skipped;

    DictReplaceResult() = default;
    DictReplaceResult(QString text, QString text1);
    static DictReplaceResult of(const RSubtitle& row) { return DictReplaceResult(row.text, row.text1); }

    // Applies one entry in place. A pattern stopped by the time or stack limit
    // leaves both texts as they were, writes a warning to the log and names
    // the entry in skipped.
    void apply(const VDictItem& item);
    // Every item in list order, each seeing the texts as the ones before left them.
    void applyAll(const QList<VDictItem>& items);
    bool changed() const { return !log.isEmpty(); }
};

// The entries a pass over rows skipped, each with the number of rows it was
// skipped on, in the order first met.
class DictSkipTally {
public:
    void add(const DictReplaceResult& outcome) { add(outcome.skipped); }
    // One row's skipped keywords; a keyword named twice counts once.
    void add(const QStringList& skippedOnRow);
    void add(const DictSkipTally& other);
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The rows the entry with this keyword was skipped on.
    qsizetype rowsOf(const QString& keyword) const;
    // The one message that names them for the user; empty when none was skipped.
    QString message() const;

private:
    QList<QPair<QString, qsizetype>> m_entries;
};

// One row's outcome of a pass, found off the main thread.
struct DictRowOutcome {
    qint64 id = 0;
    DictReplaceResult outcome;
};

// Loading a group's entries and applying them to stored rows.
class DictManager {
public:
    // The one instance, made on first use.
    static const DictManager& shared();

    // Matching work allowed for one search of one pattern in one text, in ICU's
    // match steps (of the order of milliseconds), and the backtracking memory.
    static constexpr int kMatchTimeLimit = 100;
    static constexpr int kMatchStackLimitBytes = 1 << 20;

    // The usable entries of the group (enabled, not deleted, keyword not
    // empty; only whole-row entries with onlyAsTranslate), higher effective
    // priority first, then older first. Reads the database on the calling thread.
    QList<VDictItem> loadDictItems(qint64 group, bool onlyAsTranslate = false) const;

    // Applies the items to the stored row and, when anything changed, writes
    // the outcome in one write transaction. The row as stored afterwards, or
    // nothing when no item changed it (then nothing is written). Call outside
    // any write transaction, on the thread that opened the database.
    std::optional<RSubtitle> applyDictItems(const RSubtitle& row, const QList<VDictItem>& items) const;
    // The same for several rows in one write transaction; the rows that
    // changed, as stored afterwards, in the order given.
    QList<RSubtitle> applyDictItems(const QList<RSubtitle>& rows, const QList<VDictItem>& items) const;

    // Applies the items to copies of the rows' texts, for a worker thread: the
    // items' patterns are compiled again on the calling thread first. Stops
    // between rows once the token is cancelled; progress goes from 0 to 1.
    // The rows that an item changed, in the order given, with what was skipped.
    static QList<DictRowOutcome> passRows(const QList<RSubtitle>& rows, QList<VDictItem> items,
                                          const std::function<bool()>& cancelled,
                                          const std::function<void(double)>& progress, DictSkipTally& skipped);
    // Stores the outcomes in one write transaction on the calling thread; a
    // row removed meanwhile is left out. The rows as stored afterwards.
    static QList<RSubtitle> storeOutcomes(const QList<DictRowOutcome>& outcomes);

    // Why the entry's pattern does not compile (ICU's name for the error);
    // none for a plain entry or a pattern that compiles.
    static std::optional<QString> patternError(const RDict& dict);

    // Writes the outcome into the row: the flag, the changed texts and the log
    // as a new paragraph of dictLog. The caller stores the row.
    static void storeDictResult(RSubtitle& row, const DictReplaceResult& outcome);
    // The flag and the log only; the texts are left alone.
    static void storeDictLog(RSubtitle& row, const DictReplaceResult& outcome);

private:
    DictManager() = default;
};
