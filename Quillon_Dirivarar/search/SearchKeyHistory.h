// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSearchKey.h"

#include <QList>
#include <QObject>

// The saved search keys as the history lists show them, kept live: every
// commit that changes search keys reads them again, whoever wrote it, and
// changed() follows. Main thread.
class SearchKeyHistory : public QObject {
    Q_OBJECT
public:
    explicit SearchKeyHistory(QObject* parent = nullptr);

    // The keys that are not deleted, most recently used first.
    const QList<RSearchKey>& keys() const { return m_keys; }
    void reload();

signals:
    void changed();

private:
    QList<RSearchKey> m_keys;
};
