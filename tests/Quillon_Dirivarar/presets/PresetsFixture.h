// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/MDBHelper.h"
#include "data/ProjectDBHelper.h"
#include "data/RModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/UserDefaults.h"
#include "presets/PresetStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Lists of names print as names in failure messages.
inline void PrintTo(const QList<QString>& names, std::ostream* os) {
    *os << '[' << names.join(QStringLiteral(", ")).toStdString() << ']';
}

// A database of its own with the preset editing project, empty settings and a
// store whose delete confirmation answers `confirm`.
class PresetsTest : public testing::Test {
protected:
    // Runs after the members are built, so m_database already exists here. Settings are cleared
    // before anything reads them, and the preset project is created before reloadPresets().
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        UserDefaults::standard().removePersistentDomain();
        ObjectStore::open();
        ProjectDBHelper::initPresetProject();
        m_store.reloadPresets();
    }
    void TearDown() override {
        // Closes this thread's connection while the database file still exists; m_dir is destroyed
        // only after TearDown.
        ObjectStore::closeThreadConnection();
        UserDefaults::standard().removePersistentDomain();
    }

    QString path() const { return m_dir.filePath(QStringLiteral("default.sqlite")); }

    // Commits one record in a transaction of its own and returns the local copy handed to put().
    template <class R> static R add(R record) {
        ObjectStore::write([&](WriteTxn& t) { t.put(record); });
        return record;
    }
    // An absent record is a non-fatal failure: the test goes on with a default R.
    template <class R> static R stored(const typename R::Key& key) {
        auto r = ObjectStore::object<R>(key);
        EXPECT_TRUE(r.has_value()) << key.toStdString();
        return r.value_or(R());
    }
    static RProject project(const QString& id) {
        RProject p;
        p.projectId = id;
        return add(p);
    }
    static RModel model(const QString& key) {
        RModel m;
        m.modelKey = key;
        return add(m);
    }
    static QStringList ids(const QList<RProjectPreset>& presets) {
        QStringList out;
        for (const auto& p : presets)
            out.append(p.presetId);
        return out;
    }

    QTemporaryDir m_dir;
    // Must stay below m_dir: path() reads it during construction, and reverse destruction drops
    // the database before the directory.
    MDBHelper m_database{path()};
    bool confirm = true;
    // The callback reads `confirm` when asked, so a test can change the answer after construction.
    PresetStore m_store{PresetStore::Services{[this](const QString&) { return confirm; }}};
};
