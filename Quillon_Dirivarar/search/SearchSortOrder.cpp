// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchSortOrder.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace SearchSortOrder {

QList<SearchSortKey> defaultOrder() {
    using F = SearchSortKey::Field;
    // The flag is `ascending`, so false puts the largest value first: the newest row, the longest
    // text.
    return {{F::createTime, false},
            {F::projectId, true},
            {F::markSortKey, true},
            {F::speaker, true},
            {F::textLength, false}};
}

QList<SearchSortKey> clicked(const QList<SearchSortKey>& order, SearchSortKey::Field field) {
    // A field that was not in front starts ascending, even if its old key further back was
    // descending.
    SearchSortKey first{field, true};
    if (!order.isEmpty() && order.first().field == field)
        first.ascending = !order.first().ascending;
    // The field's old key is dropped wherever it stood, so a click never lists it twice. With
    // createTime descending, speaker ascending, a click on speaker gives speaker ascending,
    // createTime descending; a second click turns only speaker to descending.
    QList<SearchSortKey> out{first};
    for (const SearchSortKey& key : order)
        if (key.field != field)
            out.append(key);
    return out;
}

namespace {

// Each distinct text of a field once through the collator: the hits then
// compare by rank, an integer.
QHash<QString, int> textRanks(const QList<SearchHit>& hits, QString SearchHit::*member) {
    QStringList distinct;
    QHash<QString, int> ranks;
    for (const SearchHit& hit : hits)
        if (!ranks.contains(hit.*member)) {
            // A placeholder that marks the text as seen; the real rank is written after the sort.
            ranks.insert(hit.*member, 0);
            distinct.append(hit.*member);
        }
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(distinct.begin(), distinct.end(), [&](const QString& a, const QString& b) {
        const int c = collator.compare(a, b);
        // Texts the collator holds equal, such as "Anna" and "anna", fall back to a plain
        // comparison. Without it their ranks would depend on which of them the hits happen to hold
        // first.
        return c != 0 ? c < 0 : a < b;
    });
    for (int i = 0; i < distinct.size(); ++i)
        ranks[distinct.at(i)] = i;
    return ranks;
}

} // namespace

QList<qsizetype> sortedPositions(const QList<SearchHit>& hits, const QList<SearchSortKey>& order) {
    // The result holds indexes into hits, which are not moved themselves. With no keys or fewer
    // than two hits it is simply 0, 1, 2 and so on.
    QList<qsizetype> positions(hits.size());
    std::iota(positions.begin(), positions.end(), qsizetype(0));
    if (order.isEmpty() || hits.size() < 2)
        return positions;
    using F = SearchSortKey::Field;
    // Ranks only for the text fields the order names.
    QList<int> projectRank, speakerRank;
    for (const SearchSortKey& key : order) {
        QList<int>* ranks = key.field == F::projectId ? &projectRank : key.field == F::speaker ? &speakerRank : nullptr;
        // At least two hits are left here, so a filled list is never empty and a field named twice
        // is ranked once.
        if (!ranks || !ranks->isEmpty())
            continue;
        const QHash<QString, int> byText =
            textRanks(hits, key.field == F::projectId ? &SearchHit::projectId : &SearchHit::speaker);
        ranks->reserve(hits.size());
        // Appended in the order of the hits, so the rank at index i belongs to the hit at index i;
        // the lookup below relies on it.
        for (const SearchHit& hit : hits)
            ranks->append(byText.value(key.field == F::projectId ? hit.projectId : hit.speaker));
    }
    auto value = [&](const SearchSortKey& key, qsizetype i) -> qint64 {
        const SearchHit& hit = hits.at(i);
        switch (key.field) {
        case F::createTime:
            return hit.createTime;
        case F::projectId:
            return projectRank.at(i);
        case F::markSortKey:
            return hit.markSortKey;
        case F::speaker:
            return speakerRank.at(i);
        case F::textLength:
            return hit.textLength;
        }
        return 0;
    };
    std::stable_sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
        // The first key on which the two hits differ decides, and later keys are not looked at.
        for (const SearchSortKey& key : order) {
            const qint64 va = value(key, a);
            const qint64 vb = value(key, b);
            if (va != vb)
                return key.ascending ? va < vb : va > vb;
        }
        return false;
    });
    return positions;
}

} // namespace SearchSortOrder
