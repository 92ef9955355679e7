// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/ObjectStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Record classes of every field kind, stored in a file of their own per test.
enum class Shade : qint64 { light = 0, dark = 7 };
enum class Flavour { plain, sweet };

// The code is the enumerator's own number. fromCode compares it with a list instead of casting, so
// 7 gives dark while 3 gives nullopt. An enumerator added to Shade must join that list too, or its
// stored code reads back as nullopt.
template <> struct StoredEnum<Shade> {
    using Code = qint64;
    static qint64 code(Shade s) { return qint64(s); }
    static std::optional<Shade> fromCode(qint64 c) {
        for (Shade s : {Shade::light, Shade::dark})
            if (qint64(s) == c)
                return s;
        return std::nullopt;
    }
};

// The counterpart of Shade with text codes. The code for plain is a null QString, and fromCode
// tests isEmpty, which holds for null and empty text alike, so either form reads back as plain.
// Unknown text gives nullopt.
template <> struct StoredEnum<Flavour> {
    using Code = QString;
    static QString code(Flavour f) { return f == Flavour::plain ? QString() : QStringLiteral("sweet"); }
    static std::optional<Flavour> fromCode(const QString& c) {
        if (c.isEmpty())
            return Flavour::plain;
        if (c == QLatin1String("sweet"))
            return Flavour::sweet;
        return std::nullopt;
    }
};

// The field list of StoreNote names both types in Link and LinkList before their own records are
// defined further down.
struct StoreTask;
struct StorePiece;

// Each row gives a field's type, name and default. Some defaults are deliberately not zero, such
// as count 3, ratio 0.4 and shade dark, so a fresh note can be told from one whose fields were
// merely zeroed.
#define STORE_NOTE_FIELDS(X)                                                                                           \
    X(qint64, id, 0)                                                                                                   \
    X(QString, text, QString())                                                                                        \
    X(std::optional<QString>, note, std::nullopt)                                                                      \
    X(bool, flag, false)                                                                                               \
    X(int, count, 3)                                                                                                   \
    X(std::optional<qint64>, big, std::nullopt)                                                                        \
    X(double, order, 0)                                                                                                \
    X(float, ratio, 0.4f)                                                                                              \
    X(QByteArray, blob, QByteArray())                                                                                  \
    X(QDateTime, createdAt, QDateTime::currentDateTime())                                                              \
    X(std::optional<QDateTime>, finishedAt, std::nullopt)                                                              \
    X(QUrl, url, QUrl())                                                                                               \
    X(Shade, shade, Shade::dark)                                                                                       \
    X(std::optional<Shade>, maybeShade, std::nullopt)                                                                  \
    X(Flavour, flavour, Flavour::plain)                                                                                \
    X(QList<double>, values, {})                                                                                       \
    X(QStringList, tags, {})                                                                                           \
    X(Link<StoreTask>, task, {})                                                                                       \
    X(LinkList<StorePiece>, pieces, {})                                                                                \
    X(QString, group, QString())
// The last argument names the field a record is found by: a note put with id 1 is fetched as
// object<StoreNote>(1). StoreTask uses the string taskId for this instead.
QUILLON_RECORD(StoreNote, "StoreNote", STORE_NOTE_FIELDS, id)

#define STORE_TASK_FIELDS(X)                                                                                           \
    X(QString, taskId, QString())                                                                                      \
    X(QString, name, QString())                                                                                        \
    X(Link<StoreTask>, parent, {})
QUILLON_RECORD(StoreTask, "StoreTask", STORE_TASK_FIELDS, taskId)

#define STORE_PIECE_FIELDS(X)                                                                                          \
    X(qint64, id, 0)                                                                                                   \
    X(qint64, end, 0)
QUILLON_RECORD(StorePiece, "StorePiece", STORE_PIECE_FIELDS, id)

class StoreTest : public testing::Test {
protected:
    // The order matters: the directory must exist before config() builds a path in it, and the
    // store is configured before it is opened. A fixture that mounts something over the directory
    // has to do so before calling this.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        deliverNotifications(); // nothing left over from an earlier test
        ObjectStore::configure(config());
        ObjectStore::open();
    }
    // Runs while m_dir still exists, so the connection is closed before the directory is deleted,
    // or unmounted by a derived fixture.
    void TearDown() override { ObjectStore::closeThreadConnection(); }

    // Passing another version gives the same path, classes and index under a different
    // schemaVersion, so the same file can be configured again as another schema.
    StoreConfig config(qint64 version = 3) const {
        StoreConfig c;
        c.path = path();
        c.schemaVersion = version;
        c.classes = {schemaOf<StoreNote>(), schemaOf<StoreTask>(), schemaOf<StorePiece>()};
        c.indexes = {{QStringLiteral("StoreNote"), QStringLiteral("text")}};
        return c;
    }
    QString path() const { return m_dir.filePath(QStringLiteral("store.sqlite")); }

    // The parent link keeps its empty default; a test that needs a hierarchy sets it on the
    // returned value.
    static StoreTask task(const QString& id, const QString& name = QString()) {
        StoreTask t;
        t.taskId = id;
        t.name = name;
        return t;
    }

    // Runs the event loop until the queued change notifications have arrived.
    static void deliverNotifications() {
        // processEvents returns once nothing is pending instead of waiting, so an idle queue costs
        // nothing. The repeated passes pick up events that were posted while an earlier pass was
        // handling its own.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // GoogleTest builds a new fixture object for each test, so each gets its own directory. The
    // destructor removes it, after TearDown has run.
    QTemporaryDir m_dir;
};
