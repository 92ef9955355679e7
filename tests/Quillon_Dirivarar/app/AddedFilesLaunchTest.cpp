// SPDX-License-Identifier: GPL-3.0-or-later
// Files added together, as the launch wires the adding: what holds them back
// is told in one alert that names them, whether they were copied into a
// watched folder or dropped on the project list, and their projects are made.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "app/AppWatch.h"
#include "data/RMonitorFolder.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelineServices.h"
#include "platform/objectstore/ObjectStore.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "texts/Texts.h"
#include "velkkit/UIDKit.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

class AddedFilesLaunchTest : public AppSessionTest {
protected:
    static GlobalViewModel& global() { return session().pipeline().global(); }
    static std::optional<RProject> projectNamed(const QString& name) {
        return ObjectStore::first<RProject>(Query().where(QStringLiteral("fileName"), name));
    }
    // The alerts seen that say this.
    static QStringList saying(const ModalCloser& closer, const QString& text) {
        QStringList found;
        for (const QString& alert : closer.alertTexts())
            if (alert.contains(text))
                found.append(alert);
        return found;
    }
    // True once every named file is a project and what the adding had to
    // tell has been told and closed.
    static bool allAddedAndTold(const QStringList& names, const ModalCloser& closer) {
        for (const QString& name : names)
            if (!projectNamed(name))
                return false;
        return global().services().addedFiles.idle() && !closer.alertTexts().isEmpty();
    }
    void TearDown() override {
        if (!m_folderId.isEmpty())
            session().watch().control().setFolderEnabled(m_folderId, false);
    }

    QTemporaryDir m_dir;
    QString m_folderId;
};

// A new user with no whisper.cpp model drops one recording, then five, into a
// watched folder: a project each, one alert each time that says what they
// wait for and names them.
TEST_F(AddedFilesLaunchTest, FilesCopiedIntoAWatchedFolderWithoutAModelAreToldOnce) {
    ASSERT_TRUE(global().models.isEmpty()) << "a fresh home has no whisper.cpp model";
    MonitorFolderGlobalViewModel& control = session().watch().control();
    const QString in = QDir(m_dir.path()).filePath(QStringLiteral("Inbox"));
    QDir().mkpath(in);
    RMonitorFolder folder;
    folder.folderId = UIDKit::dateId();
    folder.folderUrl = QUrl::fromLocalFile(in).toString();
    ObjectStore::write([&](WriteTxn& t) { t.add(folder); });
    control.reloadMonitorFolders();
    control.runnerOptions.checkInterval = std::chrono::milliseconds(250);
    control.runnerOptions.settleInterval = std::chrono::milliseconds(1000);
    const qsizetype logged = session().watch().log().logs().size();
    control.setFolderEnabled(folder.folderId, true);
    m_folderId = folder.folderId;
    ASSERT_TRUE(QTest::qWaitFor(
        [logged] {
            return session().watch().log().logs().mid(logged).contains(QStringLiteral("init contain files 0"));
        },
        15000));

    bringTheMainWindowForward();
    const struct {
        int files;
        std::function<QString(const QStringList&)> named;
    } cases[] = {
        {1,
         [](const QStringList& names) {
             return Texts::textThisFileWasAddedAsAProjectAndWaitsForIt1().arg(names.first());
         }},
        {5,
         [](const QStringList& names) {
             return Texts::textTheseFilesWereAddedAsProjectsAndWaitForIt1().arg(names.join(", "));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files);
        ModalCloser closer(true);
        QStringList names;
        for (int i = 1; i <= c.files; ++i) {
            names.append(QStringLiteral("arrival %1 of %2.wav").arg(i).arg(c.files));
            ASSERT_TRUE(QFile::copy(makeTone(names.last()), QDir(in).filePath(names.last())));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return allAddedAndTold(names, closer); }, 60000))
            << closer.alertTexts().join(u'|').toStdString();

        const QStringList told = saying(closer, Texts::textForFirstTimeRunTaskItNe());
        ASSERT_EQ(told.size(), 1) << closer.alertTexts().join(u'|').toStdString();
        EXPECT_EQ(told.first(), Texts::textForFirstTimeRunTaskItNe() + u'\n' + c.named(names));
        EXPECT_EQ(closer.alertTexts().size(), 1) << closer.alertTexts().join(u'|').toStdString();
        for (const QString& name : names) {
            EXPECT_TRUE(projectNamed(name)->fromMonitor) << name.toStdString();
            EXPECT_FALSE(global().runningProjectMap.contains(projectNamed(name)->projectId)) << name.toStdString();
        }
    }
}

// Three files that are no media, dropped on the project list together: one
// alert gives the reason once and names the three; each keeps its project,
// marked with why.
TEST_F(AddedFilesLaunchTest, BrokenFilesDroppedTogetherAreToldOnce) {
    QList<QUrl> urls;
    QStringList names;
    for (int i = 1; i <= 3; ++i) {
        names.append(QStringLiteral("broken %1.mp4").arg(i));
        QFile file(QDir(m_dir.path()).filePath(names.last()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        urls.append(QUrl::fromLocalFile(file.fileName()));
    }
    bringTheMainWindowForward();
    ModalCloser closer(true);
    QMimeData drop;
    drop.setUrls(urls);
    ASSERT_TRUE(session().projectArea()->listView()->model()->dropMimeData(&drop, Qt::CopyAction, -1, -1, {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return allAddedAndTold(names, closer); }, 60000));

    ASSERT_EQ(closer.alertTexts().size(), 1) << closer.alertTexts().join(u'|').toStdString();
    const QString told = closer.alertTexts().first();
    for (const QString& name : names) {
        const RProject made = *projectNamed(name);
        EXPECT_EQ(made.state, ProjectState::audioExtractFail) << name.toStdString();
        ASSERT_TRUE(made.errMsg) << name.toStdString();
        EXPECT_TRUE(told.contains(*made.errMsg)) << told.toStdString();
        EXPECT_TRUE(told.contains(name)) << told.toStdString();
    }
}

} // namespace
