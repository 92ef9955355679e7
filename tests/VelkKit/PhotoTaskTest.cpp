// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/PhotoTask.h"
#include "velkkit/VelkApp.h"

#include "support/TestWork.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs PhotoTask over small picture files and records what it reports, so that the results can be
// compared with the files in the folder. The delegate is set before start so that no report is
// missed, and the tests wait in qWaitFor, which keeps the event loop going meanwhile. The end of
// the folder's name holds the number of picked items, not of copied ones.
class RecordingDelegate : public PhotoTaskDelegate {
public:
    void photoTaskProgress(float progress) override { progressValues << progress; }
    void photoTaskFinished(const QStringList& results, const QString& folder) override {
        finished = true;
        finalResults = results;
        // The parameter hides the member of the same name, hence this->.
        this->folder = folder;
    }

    QList<float> progressValues;
    bool finished = false;
    QStringList finalResults;
    QString folder;
};

QString makePhoto(const QString& path) {
    // save() does not create folders, so the one for this photo must exist first.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    image.save(path);
    return path;
}

TEST(PhotoTaskTest, CopiesPickedFilesCountingMissingOnesAsFailed) {
    QTemporaryDir picked;
    TestWork work;
    const QStringList items = {makePhoto(picked.filePath("a/IMG_1.png")), picked.filePath("gone.png"),
                               makePhoto(picked.filePath("b/IMG_2.png"))};
    auto delegate = std::make_shared<RecordingDelegate>();
    auto task = PhotoTask::create(work.runner(), items);
    task->setDelegate(delegate);
    task->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(delegate->finished); }, 30000));

    const QDir folder(delegate->folder);
    EXPECT_TRUE(folder.exists());
    EXPECT_TRUE(delegate->folder.startsWith(VelkApp::documentsURL() + "/TMP/"));
    // Three items were picked and one is missing: the name says 3, while only two files and two
    // results follow.
    EXPECT_TRUE(delegate->folder.endsWith("-FS3"));
    QStringList names = folder.entryList(QDir::Files);
    names.sort();
    EXPECT_EQ(names, QStringList({"IMG_1.png", "IMG_2.png"}));
    EXPECT_EQ(delegate->finalResults.size(), 2);
    for (float progress : delegate->progressValues) {
        EXPECT_GT(progress, 0.0f);
        EXPECT_LE(progress, 1.0f);
    }
}

TEST(PhotoTaskTest, SameNamesReplaceEachOtherAndEmptyRunsNeverReport) {
    QTemporaryDir picked;
    TestWork work;
    const QStringList items = {makePhoto(picked.filePath("a/IMG.png")), makePhoto(picked.filePath("b/IMG.png"))};
    auto delegate = std::make_shared<RecordingDelegate>();
    auto task = PhotoTask::create(work.runner(), items);
    task->setDelegate(delegate);
    task->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(delegate->finished); }, 30000));
    ASSERT_EQ(delegate->finalResults.size(), 2);
    // Both items are called IMG.png and land on the same path, so there are two results but one
    // file.
    EXPECT_EQ(delegate->finalResults[0], delegate->finalResults[1]);
    EXPECT_EQ(QDir(delegate->folder).entryList(QDir::Files), QStringList({"IMG.png"}));

    auto quiet = std::make_shared<RecordingDelegate>();
    auto empty = PhotoTask::create(work.runner(), {});
    empty->setDelegate(quiet);
    empty->start();
    // An empty run gives no finish report to wait for, so the folder's name serves as the sign
    // that it has got going.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(empty->docTmpDir().has_value()); }));
    EXPECT_TRUE(empty->docTmpDir()->endsWith("-FS0"));
    // Leaves time for a late report to arrive, which would fail the checks below.
    QTest::qWait(100);
    EXPECT_FALSE(quiet->finished);
    EXPECT_TRUE(quiet->progressValues.isEmpty());
}

} // namespace
