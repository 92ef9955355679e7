// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/MDBHelper.h"
#include "data/RModel.h"
#include "data/RProject.h"
#include "models/ModelCataloguePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Records what the catalogue asked of its surroundings and answers its questions.
class RecordingCataloguePort : public ModelCataloguePort {
public:
    // The message is stored before the preset answer goes back, so a test that sets answerDelete
    // to false can still count the question in deleteQuestions.
    bool confirmDelete(const QString& message) override {
        deleteQuestions.append(message);
        return answerDelete;
    }
    // Of the four strings only the message is kept; tests cannot check the other three through
    // this port.
    bool confirm(const QString&, const QString& message, const QString&, const QString&) override {
        questions.append(message);
        return answerConfirm;
    }
    void showError(const QString& message) override { errors.append(message); }
    void showInfo(const QString& message) override { infos.append(message); }
    // chosenFile is empty until a test sets it, so by default the answer is that no file was
    // chosen.
    std::optional<QString> chooseModelFile() override { return chosenFile; }
    void openUrl(const QUrl& url) override { openedUrls.append(url); }
    void revealFile(const QString& path) override { revealed.append(path); }
    void notify(const QString& title) override { notifications.append(title); }
    void track(const QString& event, const QHash<QString, QString>& properties) override {
        events.append({event, properties});
    }
    QList<RProject> listedProjects() override { return projects; }
    void reloadDownloadedModels() override { ++reloads; }

    // Both answers start as yes; a test of a refusal must set them to false before it triggers the
    // action.
    bool answerDelete = true;
    bool answerConfirm = true;
    std::optional<QString> chosenFile;
    QList<RProject> projects;
    QStringList deleteQuestions, questions, errors, infos, notifications, revealed;
    QList<QUrl> openedUrls;
    QList<QPair<QString, QHash<QString, QString>>> events;
    int reloads = 0;
};

// A database file, a models folder and settings of its own per test.
class ModelsTest : public testing::Test {
protected:
    // m_database is already constructed when this runs. Stored settings are cleared before the
    // store opens, so nothing left by an earlier test is read.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        UserDefaults::standard().removePersistentDomain();
        ObjectStore::open();
        ASSERT_TRUE(QDir().mkpath(modelsFolder()));
    }
    // Runs before the members are destroyed, so this thread's connection is closed while the
    // temporary folder still exists.
    void TearDown() override {
        ObjectStore::closeThreadConnection();
        UserDefaults::standard().removePersistentDomain();
    }

    QString modelsFolder() const { return m_dir.filePath(QStringLiteral("models")); }
    QString inModels(const QString& name) const { return QDir(modelsFolder()).filePath(name); }
    QString scratch(const QString& name) const { return m_dir.filePath(name); }

    // A missing record is reported and replaced by a default RModel, because the fatal ASSERT
    // macros cannot be used in a function that returns a value.
    static RModel stored(const QString& key) {
        auto m = ObjectStore::object<RModel>(key);
        EXPECT_TRUE(m.has_value()) << key.toStdString();
        return m.value_or(RModel());
    }
    static void put(const RModel& m) {
        ObjectStore::write([&](WriteTxn& t) { t.put(m); });
    }
    // A short write counts as a failure too, as the number of bytes written must equal the size
    // given.
    static bool writeBytes(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
    // A file that cannot be opened and an empty file both give an empty array.
    static QByteArray readBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Must stay above m_database, whose initializer takes its path from here. Destruction runs the
    // other way, so the database object goes before the folder is removed.
    QTemporaryDir m_dir;
    MDBHelper m_database{m_dir.filePath(QStringLiteral("default.sqlite"))};
};
