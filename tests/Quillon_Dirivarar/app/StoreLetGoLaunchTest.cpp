// SPDX-License-Identifier: GPL-3.0-or-later
// The database put back from a backup while the program runs, as a restore
// or a sync tool does it (a copy renamed over the file): the alerts the
// person reads, word for word, under openbox; the file put back keeps what
// it holds, and what the program had is in the copy the alert names. The
// walk over every opened file and every kind of change, through the real
// program, is OutsideChangesLaunchTest.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "platform/objectstore/OpenedFiles.h"
#include "support/DatabaseContents.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

class StoreLetGoLaunchTest : public WindowManagerSessionTest {};

TEST_F(StoreLetGoLaunchTest, ADatabasePutBackWhileItRunsIsToldWordForWordAndKeptWhole) {
    const QString before = addTranscribedProject(QStringLiteral("Réunion d'équipe"));
    bringTheMainWindowForward();
    const QString file = database();
    ASSERT_FALSE(file.isEmpty());

    // The backup: a whole copy of the file as it was, then more work.
    const QString backup = file + QStringLiteral(" restoring");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        const QByteArray sql = "VACUUM INTO '" + backup.toUtf8().replace("'", "''") + "'";
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close_v2(db);
    }
    const QString after = addTranscribedProject(QStringLiteral("Après la pause"));
    const QString backedUp = databaseContents(backup);
    ASSERT_FALSE(backedUp.contains(after));

    ModalCloser closer(true);
    ASSERT_EQ(std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(file).constData()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000)) << "no word of the change";
    const auto letGo = ObjectStore::letGo();
    ASSERT_TRUE(letGo.has_value());
    ASSERT_FALSE(letGo->kept.isEmpty());
    const QString reason = Texts::text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu().arg(
        Texts::textQuillonsDatabase1WasReplacedByAnotherFileWhi().arg(QDir::toNativeSeparators(file)),
        QDir::toNativeSeparators(letGo->kept));
    EXPECT_EQ(closer.alertTexts().first(), Texts::textQuillonStoppedSavingChanges1().arg(reason));
    EXPECT_EQ(closer.alertStyles().first(), AlertStyle::warning);

    // A file added afterwards is not stored, and told with the same reason.
    closer.restart(true);
    session().open({QUrl::fromLocalFile(makeTone(QStringLiteral("après coup.wav")))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
    EXPECT_TRUE(closer.alertTexts().first().contains(reason)) << closer.alertTexts().first().toStdString();

    EXPECT_EQ(databaseContents(file), backedUp) << "the file put back was written into";
    const QString kept = databaseContents(letGo->kept);
    EXPECT_TRUE(kept.contains(before) && kept.contains(after)) << "the copy kept lacks the program's projects";
}

} // namespace
