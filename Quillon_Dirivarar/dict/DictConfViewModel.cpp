// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/DictConfViewModel.h"

#include "dict/DictDBHelper.h"
#include "dict/DictFile.h"
#include "platform/objectstore/ObjectStore.h"
#include "settings/ServiceSettings.h"
#include "shared/TextFileDecoding.h"
#include "texts/Texts.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/UIDKit.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

using Op = Query::Op;

// Larger changes than this are read back with the whole query rather than by key.
constexpr qsizetype kKeyedRefreshLimit = 500;

// Reduces a difference to -1, 0 or 1, so that compare can turn a result round for a descending
// column simply by negating it.
int sign(qint64 difference) {
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

} // namespace

// The observer is registered before the first read. That read needs the members set in the
// initialiser list: group 0 is shown at the start and no search is applied.
DictConfViewModel::DictConfViewModel(DictConfPort& port, QObject* parent)
    : QObject(parent), m_port(port), m_activeGroupName(MText::sysDefault()), m_sortOrder(defaultSortOrder()) {
    // With numeric mode "item2" sorts before "item10". Ignoring case lets "Abc" and "abc" tie, so
    // the next sort column decides between them.
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(kSearchDebounceMs);
    connect(&m_searchTimer, &QTimer::timeout, this, &DictConfViewModel::applySearch);
    // The three kinds of change are merged into one list of ids. onRecordsChanged needs no kind:
    // it reads the entries back and works out from the result whether each came, went or changed.
    // The matched count is left alone here.
    ObjectStore::observe<RDict>(this, [this](const RecordChange& change) {
        QStringList ids;
        for (const QVariantList* keys : {&change.insertions, &change.modifications, &change.deletions})
            for (const QVariant& key : *keys)
                ids << key.toString();
        onRecordsChanged(ids);
    });
    requery();
    recount();
}

DictConfViewModel::~DictConfViewModel() = default;

QString DictConfViewModel::groupName(qint64 group) {
    if (group < kAllGroups || group > 6)
        return MText::sysDefault();
    return ServiceSettings::dictionaryGroupName(int(group));
}

// Each key only matters where all keys before it tie: two entries of equal priority are ordered by
// age, and their keywords are looked at only when age and rank are equal too.
QList<DictSortKey> DictConfViewModel::defaultSortOrder() {
    using C = DictSortKey::Column;
    return {{C::effectivePriority, false},
            {C::createTime, true},
            {C::sortRank, false},
            {C::keyword, true},
            {C::replace, true}};
}

// ---- State ------------------------------------------------------------------

void DictConfViewModel::setActiveGroup(qint64 group) {
    // A group out of range, or the one already shown, is ignored without a signal.
    if (group < kAllGroups || group > 6 || group == m_activeGroup)
        return;
    m_activeGroup = group;
    loadGroup(group);
    emit activeGroupChanged(group);
}

// Expects m_activeGroup to be set already, because currentQuery reads it. The applied search must
// likewise be cleared before requery, or the new group would come up still filtered. The empty id
// set with membership true tells listeners to reload everything rather than single entries.
void DictConfViewModel::loadGroup(qint64 group) {
    m_activeGroupName = groupName(group);
    // The search text stays in its field but the new group shows whole until it changes.
    m_appliedSearch.clear();
    requery();
    recount();
    emit dictsChanged({}, true);
}

void DictConfViewModel::setShowTips(bool on) {
    if (on == m_showTips)
        return;
    m_showTips = on;
    emit showTipsChanged(on);
}

void DictConfViewModel::setSearchKeyword(const QString& text) {
    if (text == m_searchKeyword)
        return;
    m_searchKeyword = text;
    emit searchKeywordChanged(text);
    // Starting a running timer restarts it, so with a key typed every 200 ms the search waits
    // until 300 ms after the last one.
    m_searchTimer.start();
}

// Also callable directly, hence the stop: a timer still running would otherwise repeat the same
// query later. The selection is cleared after the new entries are announced, so listeners to
// dictsChanged still see the old one.
void DictConfViewModel::applySearch() {
    m_searchTimer.stop();
    m_appliedSearch = m_searchKeyword;
    requery();
    recount();
    emit dictsChanged({}, true);
    setSelection({});
}

// The ids are not checked against the shown entries, so the selection can hold entries that the
// group or search currently hides; selectedDicts leaves those out. Setting an equal set emits
// nothing, which the bulk operations have to work around.
void DictConfViewModel::setSelection(const QSet<QString>& ids) {
    if (ids == m_selection)
        return;
    m_selection = ids;
    emit selectionChanged();
}

// The same entries stay shown, so nothing is queried again; only the cached order is dropped, and
// sortedDicts rebuilds it when next asked.
void DictConfViewModel::setSortOrder(const QList<DictSortKey>& order) {
    if (order == m_sortOrder)
        return;
    m_sortOrder = order;
    invalidateSort();
    emit sortOrderChanged();
}

// The single source of what is shown, used for the full read and for the keyed refresh, so both
// agree on which entries belong. An applied search of "cat" accepts an entry with "Catalog" in
// either its keyword or its replacement.
Query DictConfViewModel::currentQuery() const {
    Query query;
    query.where(QStringLiteral("deleted"), false);
    if (m_activeGroup != kAllGroups)
        query.where(QStringLiteral("group"), m_activeGroup);
    if (!m_appliedSearch.isEmpty())
        query.whereAny({Query::cond(QStringLiteral("keyword"), Op::containsNoCase, m_appliedSearch),
                        Query::cond(QStringLiteral("replace"), Op::containsNoCase, m_appliedSearch)});
    return query;
}

// Rebuilds the list and its index together. The rule the rest relies on is that m_indexOfId maps
// each shown id to its position in m_dicts, so code that moves or removes entries must restore it.
void DictConfViewModel::requery() {
    m_dicts = ObjectStore::objects<RDict>(currentQuery());
    m_indexOfId.clear();
    m_indexOfId.reserve(m_dicts.size());
    for (qsizetype i = 0; i < m_dicts.size(); ++i)
        m_indexOfId.insert(m_dicts.at(i).id, i);
    invalidateSort();
}

// Operations call this right after their own write, so the list is current before they select or
// count. When the observer later reports the same ids, up to the keyed limit, the entries compare
// equal and no second signal goes out. An id that occurs twice in the list is harmless for the
// same reason.
void DictConfViewModel::onRecordsChanged(const QStringList& ids) {
    if (ids.isEmpty())
        return;
    if (ids.size() > kKeyedRefreshLimit) {
        // Past 500 ids the single changes are not worked out, so listeners get the empty set that
        // stands for a full reload.
        requery();
        emit dictsChanged({}, true);
        return;
    }
    // Only the changed entries are read back, through the shown query, so an
    // entry that no longer matches it drops out and one that newly does comes in.
    Query query = currentQuery();
    query.where(QStringLiteral("id"), Op::in, ids);
    QHash<QString, RDict> fresh;
    for (RDict& dict : ObjectStore::objects<RDict>(query))
        fresh.insert(dict.id, std::move(dict));

    QSet<QString> changed;
    bool membership = false;
    QSet<QString> removed;
    for (const QString& id : ids) {
        const auto at = m_indexOfId.constFind(id);
        const auto now = fresh.constFind(id);
        // Shown before and still matching: the entry is replaced in its place, so its index stays
        // valid. If nothing differs it is not reported, and the cached sort can survive.
        if (at != m_indexOfId.cend() && now != fresh.cend()) {
            if (!(m_dicts.at(*at) == *now)) {
                m_dicts[*at] = *now;
                changed.insert(id);
            }
        } else if (at != m_indexOfId.cend()) {
            // Only noted here. Taking the entry out now would shift the positions that later ids
            // in this loop look up.
            removed.insert(id);
            changed.insert(id);
            membership = true;
        } else if (now != fresh.cend()) {
            // The size before the append is the position the new entry will get, so the index must
            // be written first.
            m_indexOfId.insert(id, m_dicts.size());
            m_dicts.append(*now);
            changed.insert(id);
            membership = true;
        }
    }
    if (!removed.isEmpty()) {
        m_dicts.removeIf([&removed](const RDict& dict) { return removed.contains(dict.id); });
        // Every entry behind a removed one has moved forward, for instance from position 3 to 2
        // when position 2 went, so the whole index is made again.
        m_indexOfId.clear();
        for (qsizetype i = 0; i < m_dicts.size(); ++i)
            m_indexOfId.insert(m_dicts.at(i).id, i);
    }
    if (changed.isEmpty())
        return;
    invalidateSort();
    emit dictsChanged(changed, membership);
}

// Kept apart from requery so that each operation decides when the count is refreshed. The signal
// goes out only when the number differs.
void DictConfViewModel::recount() {
    const qint64 count = m_dicts.size();
    if (count == m_matchedRecords)
        return;
    m_matchedRecords = count;
    emit matchedRecordsChanged(count);
}

// Empties the list that sortedDicts hands out by reference, so a caller must not hold that
// reference across a change of entries or order.
void DictConfViewModel::invalidateSort() {
    m_sortedValid = false;
    m_sorted.clear();
}

namespace {

// What a sort works out once per entry rather than in every comparison: the
// collation key of the first text column, and the creation time as a number
// (a local date-time turned into one asks the C library for the time zone).
struct SortFacts {
    // Not owned: it points into the row being sorted. Null means the texts are compared through
    // the collator.
    const QCollatorSortKey* key = nullptr;
    // Without a value the time is taken from the entry itself, as when compare passes no facts.
    std::optional<qint64> created;
};

// How two entries compare by one column, ascending; texts through their
// collation keys when both have one.
int columnOrder(DictSortKey::Column column, const RDict& a, const RDict& b, const QCollator& collator,
                const SortFacts& factsA = {}, const SortFacts& factsB = {}) {
    const QCollatorSortKey* keyA = factsA.key;
    const QCollatorSortKey* keyB = factsB.key;
    using C = DictSortKey::Column;
    const auto text = [&](const QString& x, const QString& y) {
        // Identical texts are settled without the collator. Different texts can still give 0, for
        // instance when only their case differs.
        if (x == y)
            return 0;
        return sign(keyA && keyB ? keyA->compare(*keyB) : collator.compare(x, y));
    };
    switch (column) {
    case C::effectivePriority:
        return sign(a.effectivePriority() - b.effectivePriority());
    case C::createTime:
        return sign((factsA.created ? *factsA.created : a.create_time.toMSecsSinceEpoch()) -
                    (factsB.created ? *factsB.created : b.create_time.toMSecsSinceEpoch()));
    case C::sortRank:
        return sign(a.sortRank() - b.sortRank());
    case C::group:
        return sign(a.group - b.group);
    case C::keyword:
        return text(a.keyword, b.keyword);
    case C::replace:
        return text(a.replace, b.replace);
    }
    return 0;
}

} // namespace

// The first column that tells the entries apart decides. With priority descending, effective
// priorities 5 and 3 give order 1, which is negated to -1, so the entry with 5 comes first.
int DictConfViewModel::compare(const RDict& a, const RDict& b) const {
    for (const DictSortKey& key : m_sortOrder)
        if (const int order = columnOrder(key.column, a, b, m_collator); order != 0)
            return key.ascending ? order : -order;
    return 0;
}

// Sorts lazily: the work is done on the first call after invalidateSort, and further calls return
// the cached list. It follows the same column rule as compare, with per-entry facts worked out
// beforehand.
const QList<RDict>& DictConfViewModel::sortedDicts() const {
    if (m_sortedValid)
        return m_sorted;
    // When a text column sorts first, most comparisons are decided by texts:
    // its collation keys are made once per entry. Otherwise texts only break
    // rare ties and are compared directly.
    struct Decorated {
        // Points into m_dicts, which stays unchanged during the sort, so moving rows about does
        // not copy whole entries until the end.
        const RDict* dict;
        std::optional<QCollatorSortKey> key;
        qint64 created;
    };
    using C = DictSortKey::Column;
    const std::optional<C> textFirst =
        !m_sortOrder.isEmpty() && (m_sortOrder.first().column == C::keyword || m_sortOrder.first().column == C::replace)
            ? std::optional<C>(m_sortOrder.first().column)
            : std::nullopt;
    std::vector<Decorated> rows;
    rows.reserve(std::size_t(m_dicts.size()));
    for (const RDict& dict : m_dicts) {
        Decorated row{&dict, std::nullopt, dict.create_time.toMSecsSinceEpoch()};
        if (textFirst)
            row.key = m_collator.sortKey(*textFirst == C::keyword ? dict.keyword : dict.replace);
        rows.push_back(std::move(row));
    }
    // Stable, so entries that tie in every column keep their order from m_dicts.
    std::stable_sort(rows.begin(), rows.end(), [&](const Decorated& x, const Decorated& y) {
        for (qsizetype i = 0; i < m_sortOrder.size(); ++i) {
            const DictSortKey& key = m_sortOrder.at(i);
            // The keys were made from the first column's text only. A later text column must not
            // use them, or a replacement would be ordered by its keyword.
            const bool keyed = i == 0 && textFirst;
            const int order =
                columnOrder(key.column, *x.dict, *y.dict, m_collator, SortFacts{keyed ? &*x.key : nullptr, x.created},
                            SortFacts{keyed ? &*y.key : nullptr, y.created});
            // Both directions use a strict comparison, so equal entries are never placed before
            // each other, as the sort algorithm requires.
            if (order != 0)
                return key.ascending ? order < 0 : order > 0;
        }
        return false;
    });
    m_sorted.clear();
    m_sorted.reserve(m_dicts.size());
    for (const Decorated& row : rows)
        m_sorted.append(*row.dict);
    m_sortedValid = true;
    return m_sorted;
}

// Bulk edits, duplication and the export of a selection work from this list, so selected ids that
// are not shown at the moment are left untouched.
QList<RDict> DictConfViewModel::selectedDicts() const {
    QList<RDict> out;
    if (m_selection.isEmpty())
        return out;
    for (const RDict& dict : sortedDicts())
        if (m_selection.contains(dict.id))
            out.append(dict);
    return out;
}

// Counts the raw selection, so a hidden entry that is still selected makes this false.
bool DictConfViewModel::isOnlySelected(const QString& id) const {
    return m_selection.size() == 1 && m_selection.contains(id);
}

std::optional<RDict> DictConfViewModel::dict(const QString& id) const {
    const auto at = m_indexOfId.constFind(id);
    if (at == m_indexOfId.cend())
        return std::nullopt;
    return m_dicts.at(*at);
}

// ---- Operations ---------------------------------------------------------------

void DictConfViewModel::addDict() {
    RDict dict;
    dict.id = UIDKit::randomId();
    // -1 only means a view over all groups and is not stored on an entry, so new entries go to
    // group 0 then.
    dict.group = m_activeGroup == kAllGroups ? 0 : m_activeGroup;
    ObjectStore::write([&](WriteTxn& txn) { txn.add(dict); });
    // Brings the entry into the list at once, so that it is there when it is selected and counted.
    onRecordsChanged({dict.id});
    selectAndScroll(dict.id);
    recount();
}

// Runs change on copies of the selected entries and stores them in one transaction, then refreshes
// the list and the count. The copies are taken before the write, so the refresh cannot disturb the
// loop.
template <class F> void DictConfViewModel::editSelected(F&& change, bool keepSelection) {
    const QList<RDict> chosen = selectedDicts();
    if (chosen.isEmpty())
        return;
    QSet<QString> ids;
    ObjectStore::write([&](WriteTxn& txn) {
        for (RDict dict : chosen) {
            change(dict);
            txn.update(dict);
            ids.insert(dict.id);
        }
    });
    onRecordsChanged(QStringList(ids.cbegin(), ids.cend()));
    recount();
    // Clearing first makes the second call a real change. Setting the same ids directly would
    // return early, and listeners to selectionChanged would not hear of the edit.
    setSelection({});
    if (keepSelection)
        setSelection(ids);
}

void DictConfViewModel::deleteSelected() {
    // With nothing selected the question is not asked. After a yes, editSelected reads the
    // selection afresh.
    if (selectedDicts().isEmpty() || !m_port.confirmDelete())
        return;
    // The records stay stored. Since currentQuery asks for entries that are not deleted, they drop
    // out of the list in the refresh.
    editSelected([](RDict& dict) { dict.deleted = true; }, false);
}

// Only the id is replaced; group, creation time, priority and flags are carried over, so a copy is
// edited independently of its original from here on.
void DictConfViewModel::duplicateSelected() {
    const QList<RDict> chosen = selectedDicts();
    if (chosen.isEmpty())
        return;
    QList<RDict> copies;
    QSet<QString> ids;
    for (RDict copy : chosen) {
        copy.id = UIDKit::randomId();
        ids.insert(copy.id);
        copies.append(copy);
    }
    ObjectStore::write([&](WriteTxn& txn) { txn.addAll(copies); });
    onRecordsChanged(QStringList(ids.cbegin(), ids.cend()));
    recount();
    setSelection(ids);
}

void DictConfViewModel::changePriorityOfSelected(qint64 step) {
    editSelected(
        [step](RDict& dict) {
            // Saturating: a step never wraps a priority round to the other end.
            qint64 priority = 0;
            // On overflow the sum is unusable, so the end is chosen by the direction of the step:
            // the maximum plus 1 stays at the maximum.
            if (__builtin_add_overflow(dict.priority, step, &priority))
                priority = step > 0 ? std::numeric_limits<qint64>::max() : 0;
            // Steps below zero stop there: priority 2 with step -5 gives -3, which becomes 0 with
            // the text "0".
            if (priority < 1)
                priority = 0;
            dict.priority = priority;
            dict.priority_str = QString::number(priority);
        },
        true);
}

// Differs from stepping down to 0 in the text, which is left empty here instead of "0".
void DictConfViewModel::resetPriorityOfSelected() {
    editSelected(
        [](RDict& dict) {
            dict.priority = 0;
            dict.priority_str.clear();
        },
        true);
}

// The all-groups value -1 is refused as a target. While a single group is shown, entries moved
// elsewhere no longer match the query and leave the list, though their ids stay selected.
void DictConfViewModel::moveSelected(qint64 toGroup) {
    if (toGroup < 0 || toGroup > 6)
        return;
    editSelected([toGroup](RDict& dict) { dict.group = toGroup; }, true);
}

// Each entry is flipped on its own, so a selection with one favourite and one plain entry ends
// with the two swapped. This holds for the other toggles too, and all of them clear the selection.
void DictConfViewModel::toggleFavOfSelected() {
    editSelected([](RDict& dict) { dict.is_fav = !dict.is_fav; }, false);
}

void DictConfViewModel::toggleDisabledOfSelected() {
    editSelected([](RDict& dict) { dict.is_disabled = !dict.is_disabled; }, false);
}

void DictConfViewModel::toggleAsTranslateOfSelected() {
    editSelected([](RDict& dict) { dict.is_as_translate = !dict.is_as_translate; }, false);
}

void DictConfViewModel::toggleWordOfSelected() {
    editSelected([](RDict& dict) { dict.is_word = !dict.is_word; }, false);
}

void DictConfViewModel::renameActiveGroup() {
    // Refuses group 0 and the all-groups view alike, as neither has a name setting to change.
    if (m_activeGroup < 1) {
        m_port.showError(Texts::textDefaultGroupCantChangeName());
        return;
    }
    const std::optional<QString> name =
        m_port.promptText(Texts::textSetCurrentGroupName(), QString(), groupName(m_activeGroup));
    if (!name)
        return;
    ServiceSettings::renameDictionaryGroup(int(m_activeGroup), *name);
}

// The timer is bound to this object, so a pending scroll is dropped if the model is destroyed.
// Pending scrolls do not cancel each other: each fires at its own time, and the last to fire sets
// the target. The signal is sent even for an unchanged id.
void DictConfViewModel::scrollLater(const QString& id, int delayMs) {
    QTimer::singleShot(delayMs, this, [this, id] {
        m_scrollTo = id;
        emit selectionScrollToChanged(id);
    });
}

void DictConfViewModel::selectAndScroll(const QString& id) {
    setSelection({id});
    scrollLater(id, 100);
}

void DictConfViewModel::addDictsToActiveGroup(const QList<RSubtitle>& rows) {
    const qint64 group = m_activeGroup == kAllGroups ? 0 : m_activeGroup;
    QList<RDict> entries;
    QSet<QString> ids;
    QString first;
    for (const RSubtitle& row : rows) {
        RDict dict;
        dict.id = UIDKit::randomId();
        dict.keyword = row.text;
        dict.replace = row.text1;
        // A row without a translation yields an entry with an empty replacement and this flag off.
        dict.is_as_translate = !row.text1.isEmpty();
        dict.group = group;
        if (first.isEmpty())
            first = dict.id;
        ids.insert(dict.id);
        entries.append(dict);
    }
    // Done before the write, so the stored records already carry their stamps.
    DictDBHelper::stampInListOrder(entries);
    setSelection({});
    if (!entries.isEmpty()) {
        ObjectStore::write([&](WriteTxn& txn) { txn.addAll(entries); });
        onRecordsChanged(QStringList(ids.cbegin(), ids.cend()));
    }
    // The selection was emptied above, so any new ids count as a change and are announced; with no
    // rows both calls leave it empty.
    setSelection(ids);
    recount();
    if (!first.isEmpty())
        scrollLater(first, 300);
}

// ---- Files ------------------------------------------------------------------

void DictConfViewModel::exportDicts(bool onlySelected) {
    const std::optional<QString> path = m_port.chooseExportPath(QStringLiteral("quillon.tsv"));
    // An empty path is treated like a cancelled dialog.
    if (!path || path->isEmpty())
        return;
    exportDictsTo(*path, onlySelected);
}

// Writes the entries in the table's current sort order. The usage event is sent only after the
// file was written.
bool DictConfViewModel::exportDictsTo(const QString& path, bool onlySelected) {
    const QByteArray bytes = DictFile::exportText(onlySelected ? selectedDicts() : sortedDicts());
    if (const auto failure = FileWrite::write(path, bytes)) {
        m_port.showError(failure->text());
        return false;
    }
    m_port.track(QStringLiteral("Dict Export"));
    return true;
}

void DictConfViewModel::importDicts() {
    const std::optional<QString> path = m_port.chooseImportPath();
    if (!path || path->isEmpty())
        return;
    importDictsFrom(*path);
}

// The file is read and parsed as a whole before anything is stored, so an unreadable or malformed
// file shows an error, returns 0 and leaves dictionary and selection as they were.
qsizetype DictConfViewModel::importDictsFrom(const QString& path) {
    QString readError;
    const std::optional<TextFileDecoding::Decoded> read = TextFileDecoding::read(path, &readError);
    if (!read) {
        m_port.showError(QFileInfo(path).fileName() + QStringLiteral(": ") +
                         (readError.isEmpty() ? Texts::textNoCharacterSetReadsEveryByteOfThisFileSoItsT() : readError));
        return 0;
    }
    const qint64 group = m_activeGroup == kAllGroups ? 0 : m_activeGroup;
    const auto parsed = DictFile::parse(read->text);
    if (const auto* error = std::get_if<DictFile::ParseError>(&parsed)) {
        m_port.showError(error->message);
        return 0;
    }
    const auto& rows = std::get<QList<DictFile::Row>>(parsed);
    QList<RDict> entries;
    entries.reserve(rows.size());
    QSet<QString> ids;
    ids.reserve(rows.size());
    for (const DictFile::Row& row : rows) {
        entries.append(DictFile::entryFromRow(row, group));
        ids.insert(entries.last().id);
    }
    // The file's order is the order of application among equal priorities.
    DictDBHelper::stampInListOrder(entries);
    setSelection({});
    if (!entries.isEmpty()) {
        ObjectStore::write([&](WriteTxn& txn) { txn.addAll(entries); });
        // A large file takes the full-reload path here: 800 new ids exceed the limit of 500, so
        // the list is queried again instead of being patched.
        onRecordsChanged(QStringList(ids.cbegin(), ids.cend()));
    }
    setSelection(ids);
    recount();
    m_port.track(QStringLiteral("Dict Import"));
    // A guessed encoding may be wrong; the person sees which was used.
    if (read->form.guessed)
        m_port.showAlert(QFileInfo(path).fileName() + QStringLiteral(": ") +
                         Texts::textReadAs1TheFileDoesNotNameItsEncoding().arg(read->form.displayName()));
    // Counts what was stored, even if an applied search keeps some of it out of view. A file that
    // parses to no rows returns 0 too, but without an error.
    return entries.size();
}
