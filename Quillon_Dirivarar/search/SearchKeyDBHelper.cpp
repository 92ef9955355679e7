// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchKeyDBHelper.h"

#include "data/RSearchKey.h"
#include "platform/objectstore/ObjectStore.h"
#include "velkkit/UIDKit.h"

#include <QDateTime>

namespace SearchKeyDBHelper {

namespace {

// Keys in this state are the only ones saveKey() refreshes and clearKeys() marks. A keyword
// searched again after clearing therefore gets a new key, and its deleted one stays as it is.
Query activeKeys() {
    return Query().where(QStringLiteral("state"), RSearchKeyState::active);
}

} // namespace

void saveKey(const QString& keyword, const std::optional<QString>& replace) {
    if (keyword.isEmpty())
        return;
    // The keyword is compared as a bound value: exact text, case kept.
    Query same = activeKeys().where(QStringLiteral("keyword"), keyword);
    // Without a replacement the condition is left out, so a key that has one also counts as the
    // same keyword.
    if (replace)
        same.where(QStringLiteral("replace"), *replace);
    // Only the first match is refreshed, and only its createTime is written.
    if (const auto found = ObjectStore::first<RSearchKey>(same)) {
        ObjectStore::write([&](WriteTxn& t) {
            t.setFields<RSearchKey>(found->id,
                                    {WriteTxn::assign(&RSearchKey::createTime, QDateTime::currentDateTime())});
        });
        return;
    }
    RSearchKey key;
    key.id = UIDKit::randomId();
    key.keyword = keyword;
    key.replace = replace;
    key.state = RSearchKeyState::active;
    key.createTime = QDateTime::currentDateTime();
    ObjectStore::write([&](WriteTxn& t) { t.add(key); });
}

void clearKeys() {
    // Only the ids are read, ahead of the write, so an empty history opens no transaction.
    const QList<QList<SqlValue>> ids = ObjectStore::fieldValues<RSearchKey>({QStringLiteral("id")}, activeKeys());
    if (ids.isEmpty())
        return;
    // One transaction marks all the keys, so the history is not left half cleared when a write
    // fails.
    ObjectStore::write([&](WriteTxn& t) {
        for (const QList<SqlValue>& id : ids)
            t.setFields<RSearchKey>(std::get<QString>(id.first()),
                                    {WriteTxn::assign(&RSearchKey::state, RSearchKeyState::deleted)});
    });
}

Query historyQuery() {
    return Query()
        .where(QStringLiteral("state"), Query::Op::ne, RSearchKeyState::deleted)
        .orderBy(QStringLiteral("createTime"), Query::Order::descending);
}

} // namespace SearchKeyDBHelper
