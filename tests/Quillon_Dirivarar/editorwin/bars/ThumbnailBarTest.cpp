// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../editor/EditorFixture.h"
#include "editorwin/bars/EditorTopThumbnailView.h"
#include "editorwin/bars/ThumbnailBarModel.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace {
class ThumbnailBarTest : public EditorTest {
protected:
    // Removes the folder that holds the thumbnails, so files from one test cannot be found by the
    // next. The start time 0 is arbitrary, as every row's file lies in the same folder.
    ~ThumbnailBarTest() override {
        QDir(QFileInfo(ThumbnailBar::thumbnailPath(project, 0)).path()).removeRecursively();
    }

    // Leaves an empty file, which is enough for tests that look at existence. The folder comes
    // first because QFile does not create missing directories.
    void touch(const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Sets up both halves of a thumbnail, the mark on the stored row and the file on disk, since a
    // clean has to remove both.
    void markAll(const QList<RSubtitle>& rows) {
        for (const RSubtitle& row : rows) {
            writeRow(row.id, [](RSubtitle& r) { r.thumbnail = true; });
            touch(ThumbnailBar::thumbnailPath(project, row.t0));
        }
    }
};
} // namespace

TEST_F(ThumbnailBarTest, EntriesNameTheWidthAndTheRunButtonFollowsTheAction) {
    EXPECT_EQ(ThumbnailBar::actionEntries(ThumbnailExtractSize::s640).at(0).text,
              Texts::textAllSubtitles() + QStringLiteral(" - 640"));
    // With the source's own size there is no width to name, so "*" takes its place. The clean
    // entry has no width at all.
    const auto source = ThumbnailBar::actionEntries(ThumbnailExtractSize::sAsSrc);
    EXPECT_EQ(source.at(0).text, Texts::textAllSubtitles() + QStringLiteral(" - *"));
    EXPECT_EQ(source.at(1).text, Texts::textSpeakerTurn() + QStringLiteral(" - *"));
    EXPECT_EQ(source.at(2).text, Texts::textCleanThumbnails());

    // The icon follows the action alone. Existing thumbnails turn "generate" into "regenerate" but
    // leave the text for cleaning as it is.
    struct Case {
        ThumbnailAction action;
        bool generated;
        QString icon, text;
    } cases[] = {
        {ThumbnailAction::generateAll, false, "photo", MText::sysGenerate()},
        {ThumbnailAction::generateAll, true, "photo", Texts::textRegenerate()},
        {ThumbnailAction::generateSpeakerTurn, true, "shared.with.you", Texts::textRegenerate()},
        {ThumbnailAction::cleanAll, true, "trash", MText::sysClean()},
    };
    for (const Case& c : cases) {
        const auto label = ThumbnailBar::runLabel(c.action, c.generated);
        EXPECT_EQ(label.iconName, c.icon);
        EXPECT_EQ(label.text, c.text);
    }
}

TEST_F(ThumbnailBarTest, ProgressCountsWaitingAndRunningRowsUnlessOneRowRuns) {
    // With generating off, even 5 running rows show nothing. With it on, exactly one running row
    // shows nothing either, while 0 does, as rows may still be waiting.
    struct Case {
        bool generating;
        qsizetype running;
        bool progress;
    } cases[] = {{false, 0, false}, {false, 5, false}, {true, 1, false}, {true, 0, true}, {true, 44, true}};
    for (const Case& c : cases)
        EXPECT_EQ(ThumbnailBar::showsProgress(c.generating, c.running), c.progress) << c.generating << c.running;
    // Waiting and running are shown as one number: 10 + 44 = 54.
    EXPECT_EQ(ThumbnailBar::progressText(10, 44), Texts::textGeneratingThumbnail() + QStringLiteral(" - 54"));
}

TEST_F(ThumbnailBarTest, EveryRowStartNamesItsOwnFileInTheProjectFolder) {
    // The name is the start time as hours, minutes, seconds and milliseconds: 3723456 ms is 1 h, 2
    // min, 3 s and 456 ms. A start one millisecond later gets another file, so near neighbours do
    // not overwrite each other.
    struct Case {
        qint64 t0;
        QString name;
    } cases[] = {{0, "00_00_00_000.png"}, {3723456, "01_02_03_456.png"}, {3723457, "01_02_03_457.png"}};
    for (const Case& c : cases) {
        const QString path = ThumbnailBar::thumbnailPath(project, c.t0);
        EXPECT_EQ(QFileInfo(path).fileName(), c.name);
        // From the file upwards come the "thumbnails" folder and then a folder named after the
        // project id, which keeps projects apart.
        EXPECT_EQ(QFileInfo(QFileInfo(path).path()).fileName(), QStringLiteral("thumbnails"));
        EXPECT_EQ(QFileInfo(QFileInfo(QFileInfo(path).path()).path()).fileName(), project.projectId);
    }
}

TEST_F(ThumbnailBarTest, SpeakerTurnsTakeTheRowsWhereTheSpeakerChanges) {
    // Row a opens the first turn, b goes on with the same speaker and is skipped, c changes to
    // Bob, and d counts again although Ann has spoken before.
    addRows({{1, 0, 1000, "a", "Ann"},
             {2, 1000, 2000, "b", "Ann"},
             {3, 2000, 3000, "c", "Bob"},
             {4, 3000, 4000, "d", "Ann"}});
    open();
    QStringList texts;
    for (const auto& row : ThumbnailBar::rowsToGenerate(*vm, ThumbnailAction::generateSpeakerTurn))
        texts << row.text;
    EXPECT_EQ(texts, QStringList({"a", "c", "d"}));
    EXPECT_EQ(ThumbnailBar::rowsToGenerate(*vm, ThumbnailAction::generateAll).size(), 4);
    // Cleaning generates nothing, so it asks for no rows.
    EXPECT_TRUE(ThumbnailBar::rowsToGenerate(*vm, ThumbnailAction::cleanAll).isEmpty());
}

TEST_F(ThumbnailBarTest, CleaningRemovesTheFolderAndTheMarksOfEveryTaskOfTheProject) {
    const auto rows = addRows({{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}});
    // The second task belongs to the same project and shares its folder. Removing the files while
    // leaving this task's marks would point its rows at missing images.
    addTask(QStringLiteral("task-2"), clock.current);
    const auto otherRows = addRows({{1, 500, 1000, "x"}}, QStringLiteral("task-2"));
    markAll(rows + otherRows);
    // Both fields start away from their defaults, so the checks below can tell what the clean
    // changed and what it left.
    updateTask([](RTask& t) {
        t.thumbnailGenerated = true;
        t.thumbnailShowIn = ThumbnailShowIn::subtitle;
    });
    open();
    ThumbnailBar::cleanAll(*vm);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(ThumbnailBar::thumbnailPath(project, 0)).path()));
    for (const RSubtitle& row : rows + otherRows)
        EXPECT_FALSE(stored(row.id).thumbnail) << row.text.toStdString();
    const auto t = ObjectStore::object<RTask>(task.taskId);
    EXPECT_EQ(t->thumbnailShowIn, ThumbnailShowIn::hide);
    // The clean hides the thumbnails but does not reset this flag.
    EXPECT_TRUE(t->thumbnailGenerated);
    EXPECT_EQ(vm->showToastString, QStringLiteral("✅ ") + MText::sysDone());

    // A clean without thumbnails completes the same way.
    ThumbnailBar::cleanAll(*vm);
    EXPECT_TRUE(vm->showToast);
}

TEST_F(ThumbnailBarTest, GenerationMarksTheTaskAndShowsThumbnailsInTheRows) {
    addRows({{1, 0, 1000, "a"}});
    open();
    // Returns the rows taken on, here the one row added above. The task is marked by this call
    // itself, without waiting for an image.
    EXPECT_EQ(ThumbnailBar::generate(*vm, ThumbnailAction::generateAll).size(), 1);
    const auto t = ObjectStore::object<RTask>(task.taskId);
    EXPECT_TRUE(t->thumbnailGenerated);
    EXPECT_EQ(t->thumbnailShowIn, ThumbnailShowIn::subtitle);

    // Showing them in the waveform opens the waveform panel; in the rows leaves it.
    updateProject([](RProject& p) { p.showWaveform = false; });
    // The panel is switched off just before, so that opening it can be put down to the waveform
    // choice.
    ThumbnailBar::setShowIn(*vm, ThumbnailShowIn::subtitle);
    EXPECT_FALSE(ObjectStore::object<RProject>(project.projectId)->showWaveform);
    ThumbnailBar::setShowIn(*vm, ThumbnailShowIn::waveform);
    EXPECT_TRUE(ObjectStore::object<RProject>(project.projectId)->showWaveform);
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->thumbnailShowIn, ThumbnailShowIn::waveform);
}

TEST_F(ThumbnailBarTest, BarSwapsItsRunButtonForTheProgress) {
    open();
    EditorTopThumbnailView bar(*vm);
    EXPECT_EQ(bar.action(), ThumbnailAction::generateAll);
    EXPECT_FALSE(bar.runButton()->isHidden());
    // One row is running, so the button stays. The next call differs only in the running count,
    // 44, and swaps the button for the progress.
    bar.setProgress(true, 3, 1);
    EXPECT_FALSE(bar.runButton()->isHidden());
    bar.setProgress(true, 3, 44);
    EXPECT_TRUE(bar.runButton()->isHidden());
    // The action can still be changed while the progress is shown.
    bar.setAction(ThumbnailAction::cleanAll);
    EXPECT_EQ(bar.action(), ThumbnailAction::cleanAll);
}
