// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/shell/ShellFixture.h"

#include "data/RModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/ProjectDrops.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/ProjectMemoEditorViewModel.h"
#include "projectlist/ProjectMenuCommands.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QSignalSpy>

namespace {

// Runs the project list model, the project menu's commands and the memo editor against the records
// and recording ports of the ShellTest fixture. A test changes records in the store, lets the
// change reach the list through settle(), reloadProjects() or waitFor(), and then compares rows,
// emitted signals, stored records or what the ports were asked to show. Checking a row before the
// announcement has been delivered would read the old state. The list tests start with p1, p2 and
// p3 in rows 0 to 2, and several address projects by those row numbers.
class ProjectListModelTest : public ShellTest {
protected:
    ProjectListModelTest() {
        for (const char* id : {"p1", "p2", "p3"})
            addReadyProject(id);
        model = std::make_unique<ProjectListModel>(*shell);
    }
    // Reads the ids through index and role, as a view would, so the result is the order on screen
    // and not the order in the store.
    QStringList shownIds() const {
        QStringList ids;
        for (int r = 0; r < model->rowCount(); ++r)
            ids << model->index(r, 0).data(ProjectListModel::projectIdRole).toString();
        return ids;
    }
    // Lets the store's announcements arrive.
    static void settle() {
        // Handling the first round of events may queue further ones; the second pass delivers
        // those.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Held by pointer because it is built in the constructor's body, after the projects have been
    // added.
    std::unique_ptr<ProjectListModel> model;
};

TEST_F(ProjectListModelTest, AChangedProjectRepaintsItsRowOnly) {
    // The spies are attached after the model was filled, so they count only what the update
    // causes. A reset or a layout change would also show the new state, but at the cost of
    // redrawing more than one row.
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy moved(model.get(), &QAbstractItemModel::layoutChanged);
    update("p2", [](RProject& p) { p.state = ProjectState::queued; });
    settle();
    ASSERT_EQ(changed.size(), 1);
    // The first two arguments of dataChanged are the corners of the changed area; both in row 1
    // means that p2 alone is repainted.
    const auto topLeft = changed.at(0).at(0).value<QModelIndex>();
    const auto bottomRight = changed.at(0).at(1).value<QModelIndex>();
    EXPECT_EQ(topLeft.row(), 1);
    EXPECT_EQ(bottomRight.row(), 1);
    EXPECT_EQ(model->project(1).state, ProjectState::queued);
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_TRUE(moved.isEmpty());

    // The latest task's progress repaints the row's state, read afresh.
    const RTask t = addTask("p3", TaskState::processing);
    settle();
    EXPECT_TRUE(model->index(2, ProjectListModel::state).data().toString().contains("0.0%"));
    // Forgets the repaints caused by adding the task, so that the count below belongs to the
    // progress write alone.
    changed.clear();
    // Only the task record changes here, not the project, so the model has to find the row from
    // the task. The fraction 0.25 is shown as 25.0%.
    ObjectStore::write([&](WriteTxn& w) { w.modify<RTask>(t.taskId, [](RTask& x) { x.currentPrecent = 0.25f; }); });
    settle();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 2);
    EXPECT_TRUE(model->index(2, ProjectListModel::state).data().toString().contains("25.0%"));
    EXPECT_TRUE(reset.isEmpty());
}

// The global list read before a change, copied by a non-const use and handed
// round again, is not newer than the row the change was shown in.
TEST_F(ProjectListModelTest, AnOlderCopyOfTheGlobalListDoesNotUndoAChangeShownSince) {
    // Lengths are in milliseconds: 70,016 and 70,000 both come to 70 whole seconds, shown as
    // 0:01:10.
    update("p2", [](RProject& p) {
        p.audioLen = 70'016;
        p.audioAssetLen = 70'000;
    });
    settle();
    ASSERT_EQ(model->index(1, ProjectListModel::duration).data().toString(), "0:01:10");
    // A non-const use of the shared list copies it as it was read.
    (void)global->projects.begin();
    // Announces the list without reading the store again, so it still holds p2 without its length.
    // Taking it over as news would put the old duration back into the row.
    emit global->changed();
    settle();
    EXPECT_EQ(model->index(1, ProjectListModel::duration).data().toString(), "0:01:10");
    // A real reload shows the change as well.
    global->reloadProjects();
    settle();
    EXPECT_EQ(model->index(1, ProjectListModel::duration).data().toString(), "0:01:10");
}

TEST_F(ProjectListModelTest, MarksMoveRowsAndTheListGrowsAndShrinksWithoutAReset) {
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    // A persistent index follows its row only if the model reports the move properly; after a
    // reset it would be invalid and its row -1.
    QPersistentModelIndex third = model->index(2, 0);
    update("p3", [](RProject& p) { p.marked = true; });
    settle();
    EXPECT_EQ(shownIds(), (QStringList{"p3", "p1", "p2"}));
    EXPECT_EQ(third.row(), 0); // the view's selection travels with the row
    // A priority of 4 does not lift p1 above p3: a marked project stays ahead of unmarked ones
    // whatever their priority.
    update("p1", [](RProject& p) { p.priority = 4; });
    settle();
    EXPECT_EQ(shownIds(), (QStringList{"p3", "p1", "p2"}));
    // Among the unmarked projects the higher priority comes first, so p2 with 6 passes p1 with 4.
    update("p2", [](RProject& p) { p.priority = 6; });
    settle();
    EXPECT_EQ(shownIds(), (QStringList{"p3", "p2", "p1"}));

    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    addReadyProject("p4");
    EXPECT_EQ(shownIds(), (QStringList{"p3", "p2", "p1", "p4"}));
    EXPECT_EQ(inserted.size(), 1);
    // Deleting is a change of state and the record stays in the store, so the row goes because the
    // reloaded list leaves such projects out.
    ObjectStore::write(
        [](WriteTxn& t) { t.modify<RProject>("p2", [](RProject& p) { p.state = ProjectState::deleted; }); });
    global->reloadProjects();
    EXPECT_EQ(shownIds(), (QStringList{"p3", "p1", "p4"}));
    EXPECT_EQ(removed.size(), 1);
    EXPECT_TRUE(reset.isEmpty());
}

TEST_F(ProjectListModelTest, HeaderSortPutsItsColumnFirstAndIsRemembered) {
    update("p1", [](RProject& p) { p.audioLen = 100; });
    update("p2", [](RProject& p) { p.audioLen = 300; });
    update("p3", [](RProject& p) { p.audioLen = 200; });
    settle();
    // Descending puts the longest first: 300, 200, 100 gives p2, p3, p1.
    model->sort(ProjectListModel::duration, Qt::DescendingOrder);
    EXPECT_EQ(shownIds(), (QStringList{"p2", "p3", "p1"}));
    // The projects were added in the order p1, p2, p3, so newest first is the reverse. The
    // durations no longer decide.
    model->sort(ProjectListModel::created, Qt::DescendingOrder);
    EXPECT_EQ(shownIds(), (QStringList{"p3", "p2", "p1"}));
    EXPECT_TRUE(SettingsStore::read(SettingsKey::tb_order_createtime));
}

TEST_F(ProjectListModelTest, RenameIsStoredWhenEditingEnds) {
    const QModelIndex name = model->index(0, ProjectListModel::name);
    EXPECT_TRUE(model->flags(name) & Qt::ItemIsEditable);
    // The editor is given the name without its extension, while the stored name is p1.mp4. setData
    // trims the input and puts the extension back: "  interview " is stored as "interview.mp4".
    EXPECT_EQ(name.data(Qt::EditRole).toString(), "p1");
    EXPECT_TRUE(model->setData(name, "  interview ", Qt::EditRole));
    EXPECT_EQ(project("p1").fileName, "interview.mp4");
    // A name of blanks is refused with false, and the stored name stays as it was.
    EXPECT_FALSE(model->setData(name, "   ", Qt::EditRole));
    EXPECT_EQ(project("p1").fileName, "interview.mp4");
    settle();
    EXPECT_EQ(name.data().toString(), "interview.mp4");
}

TEST_F(ProjectListModelTest, DroppedFilesAndFoldersBecomeProjects) {
    addModel();
    const QString wav = makeWav("dropped.WAV", 1.0);
    // deep.wav lies two levels down, so dropping the outer folder finds it only if the search goes
    // into subfolders.
    QDir(m_dir.path()).mkpath("folder/inner");
    makeWav("folder/inner/deep.wav", 1.0);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(wav), QUrl::fromLocalFile(m_dir.filePath("readme.txt"))});
    // Row and column -1 with an invalid parent stand for a drop on the view itself and not on an
    // item.
    ASSERT_TRUE(model->canDropMimeData(&files, Qt::CopyAction, -1, -1, {}));
    EXPECT_TRUE(model->dropMimeData(&files, Qt::CopyAction, -1, -1, {}));
    // Projects are added after dropMimeData has returned, hence the wait. Three projects plus one
    // makes 4, so readme.txt added none.
    ASSERT_TRUE(waitFor([&] { return global->projects.size() == 4; }));
    EXPECT_EQ(global->projects.last().fileName, "dropped.WAV");

    QMimeData folder;
    folder.setUrls({QUrl::fromLocalFile(m_dir.filePath("folder"))});
    EXPECT_TRUE(model->dropMimeData(&folder, Qt::CopyAction, -1, -1, {}));
    // Either place will do: the new project may be in the store before the global list has been
    // read again.
    ASSERT_TRUE(waitFor([&] {
        return std::any_of(global->projects.begin(), global->projects.end(),
                           [](const RProject& p) { return p.fileName == "deep.wav"; }) ||
               ObjectStore::count<RProject>(Query().where("fileName", QStringLiteral("deep.wav"))) == 1;
    }));
    QMimeData text;
    // A path given as text is not a file URL and must not be accepted as a file drop.
    text.setText("/etc/passwd");
    EXPECT_FALSE(model->canDropMimeData(&text, Qt::CopyAction, -1, -1, {}));
}

TEST_F(ProjectListModelTest, DraggedRowsCarryTheWholeSelectionInListOrder) {
    // The selection is set in reverse and only p3's row is handed to mimeData; the payload must
    // still name both projects, in row order.
    shell->setSelection({"p3", "p1"});
    std::unique_ptr<QMimeData> data(model->mimeData({model->index(2, 0)}));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->text().contains("[\"p1\",\"p3\"]"));
    EXPECT_EQ(data->data(kSuggestedNameMimeType), "2 " + MText::sysProjects().toUtf8());
}

// Runs menu entries straight through ProjectMenuCommands on two ready projects. Questions and
// panels are recorded by port and shellPort, whose confirmAnswer scripts the user's reply.
class ProjectMenuCommandsTest : public ShellTest {
protected:
    ProjectMenuCommandsTest() : groups(*global, port), commands(*shell, groups) {
        for (const char* id : {"p1", "p2"})
            addReadyProject(id);
    }
    // Builds a bare entry, so an action can be run even when the plan does not list it. A value of
    // -1 and an empty group id are the defaults for actions that need neither.
    ProjectMenuEntry entry(ProjectMenuAction action, qint64 value = -1, const QString& groupId = {}) {
        ProjectMenuEntry e;
        e.action = action;
        e.value = value;
        e.groupId = groupId;
        return e;
    }
    // Must stay declared before commands, which is constructed from it; members are initialised in
    // the order of their declaration.
    ProjectGroupViewModel groups;
    ProjectMenuCommands commands;
};

TEST_F(ProjectMenuCommandsTest, ActionsWorkOnTheSelection) {
    shell->setSelection({"p1", "p2"});
    EXPECT_EQ(commands.plan().at(0).kind, ProjectMenuEntry::Kind::submenu);

    commands.run(entry(ProjectMenuAction::mark));
    EXPECT_TRUE(project("p1").marked);
    EXPECT_TRUE(project("p2").marked);

    commands.run(entry(ProjectMenuAction::priority, 5));
    EXPECT_EQ(project("p1").priority, 5);
    EXPECT_EQ(project("p2").priority, 5);
    EXPECT_EQ(shell->projectPriority(), -1);

    const RProjectGroup target = groups.addGroup();
    commands.run(entry(ProjectMenuAction::moveToGroup, -1, target.groupId));
    EXPECT_EQ(project("p1").group.key<RProjectGroup>(), target.groupId);

    // One action does four things: it creates a group, moves the selection into it, selects it and
    // turns the sidebar on.
    commands.run(entry(ProjectMenuAction::newGroup));
    ASSERT_TRUE(groups.viewLocalSelectedGroup);
    EXPECT_NE(groups.viewLocalSelectedGroup->groupId, target.groupId);
    EXPECT_EQ(project("p2").group.key<RProjectGroup>(), groups.viewLocalSelectedGroup->groupId);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::project_sidebar_show));

    // Removing asks through port, while resetting asks through shellPort; the answer has to be set
    // on the right one.
    port.confirmAnswer = false;
    commands.run(entry(ProjectMenuAction::remove));
    EXPECT_EQ(port.confirmations.size(), 1);
    EXPECT_EQ(project("p1").state, ProjectState::waitExec); // asked, refused
    port.confirmAnswer = true;
    commands.run(entry(ProjectMenuAction::remove));
    EXPECT_EQ(project("p1").state, ProjectState::deleted);
}

// The entries of the plan, children included, by action.
QList<ProjectMenuEntry> flatten(const QList<ProjectMenuEntry>& plan) {
    // Each entry comes before its children, and separators are kept too. The recursion ends at
    // entries without children.
    QList<ProjectMenuEntry> out;
    for (const ProjectMenuEntry& e : plan) {
        out << e;
        out << flatten(e.children);
    }
    return out;
}

TEST_F(ProjectMenuCommandsTest, EntriesWithoutTheirHookAreLeftOutUntilItIsSet) {
    using A = ProjectMenuAction;
    // The choice of a stream by prefix belongs to web projects and the batch export to several
    // selected ones, so the selection needs one web project and two in all.
    update("p1", [](RProject& p) {
        p.fileKind = ProjectFileKind::url;
        p.url = "https://example.org/v";
    });
    global->reloadProjects();
    shell->setSelection({"p1", "p2"});
    const QList<A> unhooked{A::quickCut, A::selectStreamByPrefix, A::batchExport};
    // Asks for a new plan on each call, so hooks set later in the test are taken into account.
    const auto listed = [&] {
        QList<A> seen;
        for (const ProjectMenuEntry& e : flatten(commands.plan()))
            seen << e.action;
        return seen;
    };
    for (A action : unhooked) {
        EXPECT_FALSE(listed().contains(action)) << int(action);
        // Running an action whose hook is not set must do nothing, even though the plan would not
        // have offered it.
        commands.run(entry(action));
    }
    // Nothing was asked, shown or changed.
    EXPECT_TRUE(shellPort.alerts.isEmpty());
    EXPECT_TRUE(shellPort.confirmations.isEmpty());
    EXPECT_EQ(project("p1").urlStreamDownId, "");

    QStringList called;
    commands.hooks().openQuickCut = [&](const RProject& p) { called << "quickcut " + p.projectId; };
    commands.hooks().selectDownloadFormatByPrefix = [&] { called << "prefix"; };
    commands.hooks().batchExportSelected = [&] { called << "batch"; };
    for (A action : unhooked) {
        EXPECT_TRUE(listed().contains(action)) << int(action);
        commands.run(entry(action));
    }
    // The quick cut receives one project, the first selected, and the hooks run once each in the
    // order of the entries.
    EXPECT_EQ(called, (QStringList{"quickcut " + global->selectedProjects().first().projectId, "prefix", "batch"}));
}

TEST_F(ProjectMenuCommandsTest, ResetAsksWithTheFileNamesThenStartsTheProjectsOver) {
    addTask("p1");
    addTask("p2");
    update("p2", [](RProject& p) { p.fileKind = ProjectFileKind::url; });
    QList<QStringList> prepared;
    // Stands in for the audio preparation: it notes the ids and calls the continuation at once, so
    // nothing has to be waited for.
    services.prepareAddedProjects = [&](const QList<RProject>& projects, std::function<void()> then) {
        QStringList ids;
        for (const RProject& p : projects)
            ids << p.projectId;
        prepared << ids;
        then();
    };
    global->reloadProjects();
    shell->setSelection({"p1", "p2"});
    // Taken from the selected projects instead of written out, because the question lists the
    // names in that order.
    const QString names = global->selectedProjects().at(0).fileName + "," + global->selectedProjects().at(1).fileName;

    shellPort.confirmAnswer = false;
    commands.run(entry(ProjectMenuAction::reset));
    ASSERT_EQ(shellPort.confirmations.size(), 1);
    EXPECT_EQ(shellPort.confirmations[0], Texts::textResetTheMediaToInitStat() + " \n [" + names + "]");
    EXPECT_EQ(task("p1-task").state, TaskState::finished) << "refused: nothing changes";
    EXPECT_EQ(project("p1").state, ProjectState::waitExec);

    // With consent the tasks are marked deleted, the projects go back to inited and their link to
    // the latest task is cleared.
    shellPort.confirmAnswer = true;
    commands.run(entry(ProjectMenuAction::reset));
    for (const char* id : {"p1", "p2"}) {
        EXPECT_EQ(task(QString(id) + "-task").state, TaskState::deleted) << id;
        EXPECT_EQ(project(id).state, ProjectState::inited) << id;
        EXPECT_TRUE(project(id).latestTask.isNull()) << id;
    }
    // Only the file project has its audio prepared again.
    EXPECT_EQ(prepared, QList<QStringList>{{"p1"}});
}

TEST_F(ProjectMenuCommandsTest, ExtractedAudioIsOfferedAsWavOrM4aAndRefusedWhereThereIsNone) {
    // Puts the project's own audio where the extraction would leave it. QFile::copy does not
    // overwrite, so it works once per project.
    const auto extract = [](const QString& id) {
        QDir().mkpath(projectFolderPath(id));
        QFile::copy(QUrl(*project(id).audioUrl).toLocalFile(), QDir(projectFolderPath(id)).filePath("audio.wav"));
    };
    extract("p1");
    shell->setSelection({"p1"});
    const QString wav = QDir(projectFolderPath("p1")).filePath("audio.wav");

    commands.run(entry(ProjectMenuAction::audioWav));
    // The panel is recorded as the file's path, a bar and the suggested name, which is the
    // project's name without its extension.
    EXPECT_EQ(port.savePanels, QStringList{wav + "|p1"});

    commands.run(entry(ProjectMenuAction::audioM4a));
    // The wav is offered as it lies, but the m4a has to be converted first, so its panel appears
    // later.
    ASSERT_TRUE(waitFor([&] { return port.savePanels.size() == 2; }));
    const QString m4a = QDir(projectFolderPath("p1")).filePath("audio.m4a");
    EXPECT_EQ(port.savePanels[1], m4a + "|p1");
    EXPECT_GT(QFileInfo(m4a).size(), 0);
    EXPECT_EQ(project("p1").extraState, std::nullopt) << "the progress text is cleared";

    // A project whose audio is not there yet: the conversion's error is shown.
    shell->setSelection({"p2"});
    commands.run(entry(ProjectMenuAction::audioM4a));
    ASSERT_TRUE(waitFor([&] { return !shellPort.errorAlerts.isEmpty(); }));
    EXPECT_EQ(shellPort.errorAlerts, QStringList{Texts::textAudioFileNotExtract()});
    EXPECT_FALSE(QFile::exists(QDir(projectFolderPath("p2")).filePath("audio.m4a")));

    // Live and subtitle projects have no extracted audio to offer.
    const struct {
        ProjectFileKind kind;
        QString alert;
    } refusals[] = {{ProjectFileKind::stream, Texts::textStreamProjectHasNoExtra()},
                    {ProjectFileKind::srt, Texts::textAudioFilesThatCannotBeExtractedFromTextBased()}};
    for (const auto& r : refusals) {
        update("p2", [&](RProject& p) { p.fileKind = r.kind; });
        global->reloadProjects();
        // Cleared for each kind, so that exactly the two refusals of this round are compared.
        shellPort.alerts.clear();
        commands.run(entry(ProjectMenuAction::audioWav));
        commands.run(entry(ProjectMenuAction::audioM4a));
        EXPECT_EQ(shellPort.alerts, (QStringList{"|" + r.alert, "|" + r.alert}));
    }
    // Still the two panels of p1: neither the failed conversion nor the refusals opened another.
    EXPECT_EQ(port.savePanels.size(), 2);
}

TEST_F(ProjectMenuCommandsTest, DiarizationWavsAreWrittenIntoTheFolderOrTheUserIsToldWhyNot) {
    shell->setSelection({"p1", "p2"});
    // No export folder is set yet, so the user is told that before any audio is looked for.
    commands.run(entry(ProjectMenuAction::diarizationWav));
    EXPECT_EQ(shellPort.alerts, QStringList{"|" + Texts::textPleaseFirstSetThePyannoteWavExportDirectoryO()});

    const QString folder = m_dir.filePath("diarization");
    QDir().mkpath(folder);
    SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(QUrl::fromLocalFile(folder)));
    shellPort.alerts.clear();
    commands.run(entry(ProjectMenuAction::diarizationWav));
    // One alert for the whole selection, not one for each project.
    EXPECT_EQ(shellPort.alerts, QStringList{"|" + Texts::textAudioFileNotExtract()}) << "no project has audio yet";
    EXPECT_TRUE(shellPort.revealed.isEmpty());

    for (const QString id : {"p1", "p2"}) {
        QDir().mkpath(projectFolderPath(id));
        QFile::copy(QUrl(*project(id).audioUrl).toLocalFile(), QDir(projectFolderPath(id)).filePath("audio.wav"));
    }
    // A copy that cannot be written (a folder stands where p2's file goes) is named.
    QDir().mkpath(QDir(folder).filePath("p2.wav/inside"));
    commands.run(entry(ProjectMenuAction::diarizationWav));
    // One failure does not stop the rest: p1 is written and revealed, while p2 is named by its
    // file name and is not among the revealed files.
    EXPECT_EQ(shellPort.errorAlerts, QStringList{Texts::textCouldNotWriteTheDiarizationWavOf() + "\np2.mp4"});
    EXPECT_EQ(shellPort.revealed, QList<QStringList>{{QDir(folder).filePath("p1.wav")}});
    // Equal sizes show that the audio was copied whole.
    EXPECT_EQ(QFileInfo(QDir(folder).filePath("p1.wav")).size(),
              QFileInfo(QDir(projectFolderPath("p1")).filePath("audio.wav")).size());
}

TEST_F(ProjectMenuCommandsTest, CopyURLTakesOnlyWebProjects) {
    update("p1", [](RProject& p) {
        p.fileKind = ProjectFileKind::url;
        p.url = "https://example.org/v";
    });
    global->reloadProjects();
    // p2 is a file project and adds nothing, so the clipboard receives the one address.
    shell->setSelection({"p1", "p2"});
    commands.run(entry(ProjectMenuAction::copyURL));
    EXPECT_EQ(shellPort.clipboard, QStringList{"https://example.org/v"});
}

class ProjectMemoTest : public ShellTest {};

// The memo is stored a second after the last key, and while the typing goes
// on at least every six seconds, with the latest text; what is left is
// stored as the editor goes. Time is the test's clock.
TEST_F(ProjectMemoTest, SavesASecondAfterTheLastKeyAtLeastEverySixSecondsAndWhatIsLeftWhenClosed) {
    addReadyProject("p1", [](RProject& p) { p.memo = "old"; });
    int writes = 0;
    ObjectStore::observe<RProject>(global.get(), [&](const RecordChange& c) { writes += int(c.modifications.size()); });
    // Declared outside the block so that it outlives the editor, which is given its address.
    ManualClock clock;
    {
        ProjectMemoEditorViewModel memo("p1", &clock);
        EXPECT_EQ(memo.textMemo(), "old");
        clock.advance(10000);
        EXPECT_EQ(writes, 0); // opening writes nothing

        // A pause after two keys: stored one second after the last.
        memo.setTextMemo("a");
        clock.advance(400);
        memo.setTextMemo("ab");
        // With a quiet time of 1000 ms the keys at 0 and 400 lead to a save at 1400. At 1399
        // nothing is stored, which shows that the second key restarted the wait.
        clock.advance(ProjectMemoEditorViewModel::quietMs - 1);
        EXPECT_EQ(project("p1").memo, "old");
        EXPECT_FALSE(memo.showSaved());
        clock.advance(1);
        EXPECT_EQ(project("p1").memo, "ab");
        EXPECT_TRUE(memo.showSaved());
        clock.advance(ProjectMemoEditorViewModel::noticeMs);
        EXPECT_FALSE(memo.showSaved());

        // Typing that never pauses a second: stored by the sixth second.
        QString typed = "ab";
        // Steps of 500 ms are shorter than the quiet time, so that wait never ends during the loop
        // and only the longest wait can cause the save.
        for (int elapsed = 0; elapsed < ProjectMemoEditorViewModel::longestMs; elapsed += 500) {
            typed += u'x';
            memo.setTextMemo(typed);
            clock.advance(500);
        }
        EXPECT_NE(project("p1").memo, "ab") << "six seconds of typing were not stored";
        // The stored text may lag behind the typing, but it must be an earlier stage of it; the
        // next pause stores the rest.
        EXPECT_TRUE(typed.startsWith(project("p1").memo));
        clock.advance(ProjectMemoEditorViewModel::quietMs);
        EXPECT_EQ(project("p1").memo, typed);

        // The block ends before any time passes, so only the editor's destructor can store this.
        memo.setTextMemo("");
    }
    EXPECT_EQ(project("p1").memo, ""); // the pending empty text was saved on close
}

} // namespace

namespace {

// The model column shows the detected language once detection stores it, and
// a renamed model once its record changes, without reading a record per draw.
TEST_F(ProjectListModelTest, TheModelColumnFollowsDetectionAndTheModelRecords) {
    RModel m;
    m.modelKey = "ggml-tiny";
    m.type = ModelType::local;
    m.langName = "Tiny Local";
    ObjectStore::write([&](WriteTxn& t) { t.put(m); });
    update("p1", [](RProject& p) {
        p.engine = TranscribeEngine::localWhisper;
        p.lang = "autoDetect";
        p.model = Link<RModel>(QString("ggml-tiny"));
    });
    settle();
    const int row = model->rowOf("p1");
    const QString name = ObjectStore::object<RModel>("ggml-tiny")->displayName();
    EXPECT_EQ(model->index(row, ProjectListModel::model).data().toString(), name + " " + MText::sysAuto());
    // The detected language takes the place of the word for automatic detection.
    update("p1", [](RProject& p) { p.langDetected = "fr"; });
    settle();
    EXPECT_EQ(model->index(row, ProjectListModel::model).data().toString(), name + " fr");
    // The project is untouched here; its row must follow the linked model record.
    ObjectStore::write([&](WriteTxn& t) { t.modify<RModel>("ggml-tiny", [](RModel& r) { r.langName = "Renamed"; }); });
    settle();
    const QString renamed = ObjectStore::object<RModel>("ggml-tiny")->displayName();
    // Without a different display name the last check would pass on a stale row.
    EXPECT_NE(renamed, name);
    EXPECT_EQ(model->index(row, ProjectListModel::model).data().toString(), renamed + " fr");
}

} // namespace
