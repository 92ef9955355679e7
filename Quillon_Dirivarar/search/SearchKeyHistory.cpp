// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchKeyHistory.h"

#include "platform/objectstore/ObjectStore.h"
#include "search/SearchKeyDBHelper.h"
#include "shared/LogMan.h"

// Observes before the first read, so later commits are followed from the start. The changed() of
// that read comes before an owner can connect, so owners take keys() once themselves after
// construction.
SearchKeyHistory::SearchKeyHistory(QObject* parent) : QObject(parent) {
    ObjectStore::observe<RSearchKey>(this, [this](const RecordChange&) { reload(); });
    reload();
}

void SearchKeyHistory::reload() {
    try {
        m_keys = ObjectStore::objects<RSearchKey>(SearchKeyDBHelper::historyQuery());
    } catch (const ObjectStoreError& error) {
        // The buttons keep what they showed; the next change tries again.
        LogMan::app().error(QStringLiteral("search keys can't be read: ") + error.message());
        return;
    }
    emit changed();
}
