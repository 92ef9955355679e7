// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/MDBHelper.h"
#include "data/RDict.h"
#include "dict/DictConfViewModel.h"
#include "Quillon_Dirivarar/dict/RecordingDictPort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_MediaTools.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Runs the event loop for a while, at least once: the store's change
// notices, the model's delays and the views' updates arrive through it.
inline void dictViewsSpin(int ms = 0) {
    QElapsedTimer clock;
    clock.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (clock.elapsed() < ms);
}

// A database of its own in a temporary folder, the group names at their
// defaults, and a count of the commits that changed dictionary entries.
class DictViewsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ObjectStore::configure(MDBHelper::configuration(m_dir.filePath(QStringLiteral("default.sqlite"))));
        ObjectStore::open();
        for (int group = 1; group <= 6; ++group)
            ServiceSettings::renameDictionaryGroup(group, QString::number(group));
        SettingsStore::write(SettingsKey::is_firsttime_dict, true);
        ObjectStore::observe<RDict>(&m_commitCounter, [this](const RecordChange&) { ++m_commits; });
    }
    void TearDown() override {
        dictViewsSpin();
        m_model.reset();
        ObjectStore::closeThreadConnection();
    }

    static RDict entry(const QString& id, const QString& keyword, qint64 group = 0, qint64 priority = 0) {
        RDict d;
        d.id = id;
        d.keyword = keyword;
        d.replace = keyword.toUpper();
        d.group = group;
        d.priority = priority;
        d.priority_str = priority ? QString::number(priority) : QString();
        return d;
    }
    static void store(const QList<RDict>& entries) {
        ObjectStore::write([&](WriteTxn& t) { t.addAll(entries); });
    }
    static RDict stored(const QString& id) { return ObjectStore::object<RDict>(id).value_or(RDict()); }

    DictConfViewModel& model() {
        if (!m_model)
            m_model = std::make_unique<DictConfViewModel>(m_port);
        return *m_model;
    }
    void select(const QStringList& ids) { model().setSelection(QSet<QString>(ids.cbegin(), ids.cend())); }
    // Commits of dictionary entries since the last call, once their notices are in.
    int newCommits() {
        dictViewsSpin();
        const int count = m_commits;
        m_commits = 0;
        return count;
    }

    QTemporaryDir m_dir;
    RecordingDictPort m_port;
    std::unique_ptr<DictConfViewModel> m_model;
    QObject m_commitCounter;
    int m_commits = 0;
};
