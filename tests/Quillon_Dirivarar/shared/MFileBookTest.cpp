// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/MFileBook.h"

#include "platform/settings/UserDefaults.h"
#include "shared/CrashReporter.h"

#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

namespace {

struct Tracked {
    QString event;
    QString callFrom;
};

class MFileBookTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("APP_SANDBOX_CONTAINER_ID", "quillon-test", 1);
        ASSERT_TRUE(dir.isValid());
        CrashReporter::setObserver([this](const CrashReporter::Event& event) {
            if (event.kind == CrashReporter::Event::Kind::breadcrumb)
                breadcrumbs << event.description;
            else
                crashCodes.push_back(event.code);
        });
    }
    void TearDown() override {
        unsetenv("APP_SANDBOX_CONTAINER_ID");
        CrashReporter::setObserver({});
    }

    QUrl makeFile(const QString& name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("media");
        return QUrl::fromLocalFile(file.fileName());
    }
    static std::optional<QJsonObject> storedUnder(const std::optional<QString>& key) {
        const auto value = key ? UserDefaults::standard().persistentObject(*key) : std::nullopt;
        if (!value)
            return std::nullopt;
        return QJsonDocument::fromJson(value->toByteArray()).object();
    }

    QTemporaryDir dir;
    const MFileBook book{[this](const QString& event, const QUrl&, const QString& callFrom) {
        tracked.push_back({event, callFrom});
    }};
    std::vector<Tracked> tracked;
    QStringList breadcrumbs;
    std::vector<qint64> crashCodes;
};

TEST_F(MFileBookTest, OutsideTheSandboxEveryOperationPassesThrough) {
    unsetenv("APP_SANDBOX_CONTAINER_ID");
    const QUrl missing = QUrl::fromLocalFile(dir.filePath("gone.mp4"));
    EXPECT_TRUE(book.saveURL(missing, "test"));
    EXPECT_FALSE(UserDefaults::standard().persistentObject(*MFileBook::standardKey(MFileBook::addressText(missing))));
    EXPECT_EQ(book.restoreURL(MFileBook::addressText(missing)), missing);
    EXPECT_EQ(book.restoreURL(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(book.restoreURL(missing, false), missing);
    EXPECT_TRUE(book.removeURL(MFileBook::addressText(missing)));
}

TEST_F(MFileBookTest, SavesFoldersForWritingAndFilesForReadingAndResolvesThem) {
    const QUrl file = makeFile("clip one.mp4");
    const QUrl folder = QUrl::fromLocalFile(dir.path());
    for (const auto& [url, access] : {std::pair{file, "r"}, std::pair{folder, "rw"}}) {
        ASSERT_TRUE(book.saveURL(url, "test"));
        const auto entry = storedUnder(MFileBook::standardKey(MFileBook::addressText(url)));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->value("access").toString(), access);
        EXPECT_EQ(book.restoreURL(MFileBook::addressText(url)), url);
        EXPECT_EQ(book.restoreURL(url, false), url);
    }
    EXPECT_TRUE(book.removeURL(MFileBook::addressText(file)));
    EXPECT_FALSE(book.removeURL(MFileBook::addressText(file)));
    EXPECT_EQ(book.restoreURL(MFileBook::addressText(file)), std::nullopt);
    EXPECT_TRUE(breadcrumbs.last().startsWith("url data not exist, key=")) << breadcrumbs.last().toStdString();
}

TEST_F(MFileBookTest, CanonicallyEqualTextsShareTheStandardKey) {
    const QString composed = QStringLiteral("file:///tmp/caf\u00E9.mp4");
    const QString decomposed = QStringLiteral("file:///tmp/cafe\u0301.mp4");
    EXPECT_EQ(MFileBook::standardKey(composed), MFileBook::standardKey(decomposed));
    EXPECT_NE(MFileBook::unnormalisedKey(composed), MFileBook::unnormalisedKey(decomposed));
    EXPECT_EQ(MFileBook::standardKey(composed)->size(), 32);
}

TEST_F(MFileBookTest, LegacyEntriesAreFoundAndMigratedToTheStandardKey) {
    struct Case {
        const char* name;
        QString::NormalizationForm storedForm; // how an earlier build had the text
        std::optional<QString> (*legacyKey)(const QString&);
        const char* diagnostic;
    };
    const Case cases[] = {
        {"unnormalised", QString::NormalizationForm_D, &MFileBook::unnormalisedKey,
         "restoreURL(String): found data using original key (legacy)"},
        {"decomposed", QString::NormalizationForm_C, &MFileBook::decomposedKey,
         "restoreURL(String): found data using NFD key (legacy)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl url = makeFile(QStringLiteral("caf\u00E9-%1.mp4").arg(c.name));
        const QString text = url.toString(QUrl::PrettyDecoded).normalized(c.storedForm);
        const QString legacy = *c.legacyKey(text);
        ASSERT_NE(legacy, *MFileBook::standardKey(text));
        UserDefaults::standard().setObject(legacy, *MFileBook::bookmarkData(url));

        breadcrumbs.clear();
        EXPECT_EQ(book.restoreURL(text), url);
        EXPECT_TRUE(breadcrumbs.contains(c.diagnostic));
        EXPECT_TRUE(breadcrumbs.contains("restoreURL(String): migrated bookmark to standard key"));
        EXPECT_TRUE(UserDefaults::standard().persistentObject(legacy)) << "the legacy entry stays";

        // Stored under the key of the address's own absolute string, where
        // restores by that string find it directly.
        EXPECT_TRUE(storedUnder(MFileBook::standardKey(MFileBook::addressText(url))));
        breadcrumbs.clear();
        EXPECT_EQ(book.restoreURL(MFileBook::addressText(url)), url);
        EXPECT_FALSE(breadcrumbs.contains(c.diagnostic));
    }
}

TEST_F(MFileBookTest, AReplacedItemIsStaleAndRefreshedUnlessSkipSave) {
    const QUrl url = makeFile("take.wav");
    ASSERT_TRUE(book.saveURL(url, "test"));
    const auto key = MFileBook::standardKey(MFileBook::addressText(url));
    const QString oldInode = storedUnder(key)->value("ino").toString();

    // Another file now lives at the path: a new identity.
    const QUrl other = makeFile("other.wav");
    ASSERT_TRUE(QFile::remove(url.toLocalFile()));
    ASSERT_TRUE(QFile::rename(other.toLocalFile(), url.toLocalFile()));
    ASSERT_NE(storedUnder(key)->value("ino").toString(), QString());

    EXPECT_EQ(book.restoreURL(url, true), url);
    EXPECT_EQ(storedUnder(key)->value("ino").toString(), oldInode);
    EXPECT_EQ(book.restoreURL(url, false), url);
    EXPECT_NE(storedUnder(key)->value("ino").toString(), oldInode);
}

TEST_F(MFileBookTest, FailedSavesReportOnlyWhatTheyShould) {
    const QUrl missing = QUrl::fromLocalFile(dir.filePath("moved-away.mp4"));

    EXPECT_FALSE(book.saveURL(missing, "isStale-restoreURL"));
    EXPECT_TRUE(tracked.empty());

    EXPECT_FALSE(book.saveURL(missing, "exportVideo"));
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].event, "Bookmark Fail Nil");
    EXPECT_EQ(tracked[0].callFrom, "exportVideo");
    EXPECT_EQ(crashCodes, std::vector<qint64>{260});

    // A moved item whose bookmark no longer resolves gives nothing.
    const QUrl moved = makeFile("will-move.mp4");
    ASSERT_TRUE(book.saveURL(moved, "test"));
    ASSERT_TRUE(QFile::rename(moved.toLocalFile(), dir.filePath("elsewhere.mp4")));
    EXPECT_EQ(book.restoreURL(MFileBook::addressText(moved)), std::nullopt);
    EXPECT_EQ(breadcrumbs.last(), "resolvingBookmarkData nil restoreURL 1");
}

TEST_F(MFileBookTest, ASaveThatFailsWhileTheOldEntryStillResolvesKeepsIt) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser can read any file";
    const QUrl url = makeFile("locked.mp4");
    ASSERT_TRUE(book.saveURL(url, "test"));
    QFile::setPermissions(url.toLocalFile(), QFileDevice::Permissions());
    EXPECT_TRUE(book.saveURL(url, "exportVideo"));
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].event, "Bookmark Fail Nil Fallback");
    QFile::setPermissions(url.toLocalFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(MFileBookTest, AddressesInsideTheDataRootAreReturnedWithoutLookup) {
    const QUrl inside = QUrl::fromLocalFile(VelkApp::containerDataPath() + "/Documents/x.srt");
    EXPECT_EQ(book.restoreURL(inside, false), inside);
}

} // namespace
