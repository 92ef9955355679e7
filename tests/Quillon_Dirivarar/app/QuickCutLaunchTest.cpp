// SPDX-License-Identifier: GPL-3.0-or-later
// QuickCut as the launch wires it: the main toolbar's Cut button opens a tab
// on the introduction, where a cache folder and a video are chosen; the keys
// reach the session through the main window (its own shortcuts do not take
// them); a project's QuickCut entry opens a tab with the project's stored cut
// list.
#include "Quillon_Dirivarar/app/AccessibleAudit.h"
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/app/FrameCodedVideo.h"
#include "Quillon_Dirivarar/app/QuickCutExportFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppQuickCut.h"
#include "app/AppSession.h"
#include "data/RProject.h"
#include "models/views/ModelEngineAudioView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "player/views/VideoView.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "quickcut/QCChunkExport.h"
#include "quickcut/QCSessionPlayer.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutBottomView.h"
#include "quickcutwin/views/QuickCutChunkList.h"
#include "quickcutwin/views/QuickCutView.h"
#include "quickcutwin/views/QuickCutWaveformView.h"
#include "quickcutwin/views/QuickCutWin.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "support/WindowWait.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Runs QuickCut inside a live session and main window, with its dialogs replaced by answers kept
// in the fixture's fields. A test fills those fields and writes its settings before it opens a
// tab, since the answers are read at the moment a dialog is asked. The tab is then taken from the
// main window's tab host, and the work goes through its session: view model, cut editor and
// player. Decoding, exporting and seeking finish later, so a test polls for the state it needs
// before it takes the next step. Messages shown to the user gather in one list, which tests
// compare or expect to be empty.
class QuickCutLaunchTest : public AppSessionTest {
protected:
    void SetUp() override {
        QDir().mkpath(cache());
        QuickCutWin::Dialogs dialogs;
        // The lambdas hold this and read the fields when called, so a test can change an answer
        // between two calls. An empty list stands for a cancelled panel.
        dialogs.chooseMedia = [this](QWidget*) { return chosenMedia; };
        dialogs.chooseFolder = [this](QWidget*) -> std::optional<QString> { return chosenFolder.value_or(cache()); };
        // Records the text and runs the follow-up at once, as if the user had dismissed the
        // message immediately. Whatever hangs on the dismissal has therefore happened by the time
        // the call that raised the alert returns.
        dialogs.alert = [this](QWidget*, const QString& text, std::function<void()> then) {
            alerts << text;
            if (then)
                then();
        };
        dialogs.reveal = [](const QString&) {};
        dialogs.showFolder = [](const QString&) {};
        dialogs.openAddress = [](const QString&) {};
        session().quickCut().setDialogs(dialogs);
        // Starts with no cache folder set, so a test that is not about choosing one must write
        // this setting before it opens media.
        SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>());
    }
    // Closes the tabs while the fixture's fields still exist: the dialogs given in SetUp point
    // back at this object, and the tabs work on files under media.
    void TearDown() override { closeQuickCutTabs(&session()); }
    QString cache() const { return media.path(QStringLiteral("cache")); }
    // Polls for up to 400 turns of 25 ms, about 10 s, with the event loop running in between. The
    // condition is asked once more at the end, even after it has held, so it must give the same
    // answer when repeated; several callers also set a local variable in it.
    static bool waitFor(const std::function<bool()>& condition) {
        for (int i = 0; i < 400 && !condition(); ++i)
            QTest::qWait(25);
        return condition();
    }
    // Gives null when the tab in front is of another kind, such as the project list, so callers
    // check the result before using it.
    QuickCutWin* shownQuickCut() const {
        return qobject_cast<QuickCutWin*>(session().mainWindow().tabHost()->currentWidget());
    }

    // QuickCut on a tone of that name, from the toolbar, cut at 1 s into two chunks.
    QuickCutWin* cutInTwo(const QString& name) {
        SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>(QUrl::fromLocalFile(cache())));
        // With the introduction off, openFromToolbar asks for media straight away and opens the
        // tab on it. The setting is turned on again right after the call, before any early return,
        // so a failure here does not leave it off.
        SettingsStore::write(SettingsKey::quickcut_welcome_page, false);
        chosenMedia = {makeTone(name)};
        session().quickCut().openFromToolbar();
        SettingsStore::write(SettingsKey::quickcut_welcome_page, true);
        QuickCutWin* win = shownQuickCut();
        if (!win) {
            ADD_FAILURE() << "no QuickCut tab";
            return nullptr;
        }
        QuickCutViewModel& cut = win->session();
        // The cut is added only once the waveform is done. These checks do not stop the helper, so
        // after a failure it still returns the window and the caller goes on.
        EXPECT_TRUE(waitFor([&cut] { return cut.wavState() == CutMediaWavState::wavDone; }));
        cut.editor().addCutPoint(1);
        EXPECT_GE(cut.chunks().size(), 2);
        return win;
    }

    MediaFixtures media;
    QStringList chosenMedia;
    // The folder panel's answer, when not the cache folder.
    std::optional<QString> chosenFolder;
    QStringList alerts;
};

TEST_F(QuickCutLaunchTest, TheCutButtonOpensATabOnTheIntroductionWhereMediaIsCut) {
    MainWin& main = session().mainWindow();
    QAction* cut =
        main.findChild<QToolBar*>(QStringLiteral("mainToolbar"))->findChild<QAction*>(QStringLiteral("quickCut"));
    ASSERT_TRUE(cut);
    ASSERT_TRUE(cut->isEnabled());
    cut->trigger();
    QuickCutWin* win = shownQuickCut();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->windowTitle(), Texts::textQuickCut());
    EXPECT_FALSE(win->view().isEditing());

    // The media button asks for the cache folder first, then takes the video.
    chosenMedia = {
        media.make(QStringLiteral("launch talk.mp4"), {"-f", "lavfi", "-i", "testsrc=s=320x180:r=25:d=6", "-f", "lavfi",
                                                       "-i", "sine=d=6", "-c:v", "libx264", "-c:a", "aac"})};
    // This call ends with the folder set and no media taken: the alert's follow-up asks for a
    // folder and gets cache(). That is why the same button is pressed a second time below.
    win->doQuickAddFile();
    // Compares the whole list, so a second alert or a different one fails as well.
    EXPECT_EQ(alerts, QStringList{Texts::textPleaseSetupTheQuickCutCache()});
    EXPECT_EQ(QuickCutViewModel::cacheFolder(), cache());
    win->doQuickAddFile();
    ASSERT_TRUE(win->view().isEditing());
    ASSERT_TRUE(waitFor([win] { return win->session().wavState() == CutMediaWavState::wavDone; }));
    EXPECT_FALSE(win->session().mediaProbeInfos().isEmpty());
    ASSERT_TRUE(waitFor([win] { return win->view().bottomBar() && win->view().bottomBar()->isVisible(); }));

    // Keys through the main window: C cuts, E erases, Ctrl+Z brings them back.
    main.activateWindow();
    // focusWidget() is null while no window of the program is active, and keyClick needs a widget
    // to send to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, kWindowWaitMs));
    win->view().focusKeyCatcher();
    // Asks the editor anew at each call, so the counts below follow the keys pressed in between.
    const auto cuts = [win] { return win->session().editor().cutPoints().size(); };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Greater, Qt::ShiftModifier);
    EXPECT_EQ(win->session().currentSpeed(), 2);
    win->session().changePlayPosition(QStringLiteral("00:00:03,000"));
    // The seek finishes later. Without this wait the next C could cut at the old position instead
    // of at 3 s.
    ASSERT_TRUE(waitFor([win] { return std::abs(win->playerViewModel().current().second() - 3) < 0.05; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    EXPECT_EQ(cuts(), 2);
    // One E takes both cuts away, from 2 to 0, and one Ctrl+Z must bring both back as a single
    // step.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E);
    EXPECT_EQ(cuts(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cuts(), 2);
    // Delete is the project list's delete elsewhere; here it goes to the cut points.
    const qint64 projects = ObjectStore::count<RProject>();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(ObjectStore::count<RProject>(), projects);
}

// A screen reader meets each cut's flag on the waveform strip, under the
// window, as a button named by its number and time; pressing it selects the
// cut, as a click on the flag does, and a cut added later is a new flag.
TEST_F(QuickCutLaunchTest, EachCutsFlagIsANamedButtonThatSelectsItsCut) {
    QuickCutWin* win = cutInTwo(QStringLiteral("flags tone.m4a"));
    ASSERT_TRUE(win);
    auto* strip = win->findChild<QuickCutWaveformView*>();
    ASSERT_TRUE(strip);
    ASSERT_TRUE(waitFor([strip] { return strip->isVisible(); }));
    QCCutPointEditor& editor = win->session().editor();
    // Collects the flags in tree order, parents before children. A flag is told from an ordinary
    // push button by having no QObject behind it, since it is a drawn part of the strip and not a
    // widget. The depth limit of 40 ends the walk should the tree ever lead back into itself.
    const auto flagsUnder = [](QAccessibleInterface* root) {
        QList<QAccessibleInterface*> flags;
        std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
            if (!node || depth > 40)
                return;
            if (node->role() == QAccessible::Button && !node->object())
                flags << node;
            for (int i = 0; i < node->childCount(); ++i)
                walk(node->child(i), depth + 1);
        };
        walk(root, 0);
        return flags;
    };
    // Reached from the QuickCut tab, as a screen reader walks the window.
    QList<QAccessibleInterface*> flags = flagsUnder(QAccessible::queryAccessibleInterface(win));
    // There is one flag for each chunk, standing at the chunk's end, so two chunks give two flags
    // and the last one marks the end of the last chunk.
    ASSERT_EQ(flags.size(), editor.chunks().size());
    for (qsizetype i = 0; i < flags.size(); ++i) {
        const QCChunk& chunk = editor.chunks().at(i);
        // The number counts from 1 while idx counts from 0, and the time is the chunk's end. The
        // first chunk, idx 0 and ending at 1 s, gives number 1 and 00:00:01.000.
        EXPECT_EQ(flags[i]->text(QAccessible::Name),
                  Texts::textCutPoint1At2().arg(chunk.idx + 1).arg(QCChunkExport::timeText(chunk.t1)));
        ASSERT_TRUE(flags[i]->actionInterface());
        EXPECT_TRUE(flags[i]->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        EXPECT_FALSE(flags[i]->state().checked);
    }
    EXPECT_EQ(flags.first()->text(QAccessible::Name),
              Texts::textCutPoint1At2().arg(1).arg(QStringLiteral("00:00:01.000")));
    flags.first()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // endCutPoint can be empty, so it is checked before it is read. The selection is looked at in
    // two places, the editor's cut point and the flag's checked state, as both must follow the
    // press.
    ASSERT_TRUE(editor.chunks().first().endCutPoint);
    EXPECT_TRUE(editor.chunks().first().endCutPoint->isSelected);
    EXPECT_TRUE(flags.first()->state().checked);
    // Pressed again, as a second click, it lets go.
    flags.first()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(editor.chunks().first().endCutPoint->isSelected);

    editor.addCutPoint(0.5);
    // The tree is walked again at each poll; the list gathered earlier describes the strip before
    // the new cut and is not used from here on.
    ASSERT_TRUE(waitFor([&] {
        return flagsUnder(QAccessible::queryAccessibleInterface(strip->flagOverlay())).size() == editor.chunks().size();
    }));
    // The cut at 0.5 s splits the first chunk, 0 to 1 s, in two. The first flag therefore keeps
    // its number 1 but now tells 00:00:00.500, and the flag at 1 s moves on to number 2.
    EXPECT_EQ(flagsUnder(QAccessible::queryAccessibleInterface(strip->flagOverlay())).first()->text(QAccessible::Name),
              Texts::textCutPoint1At2().arg(1).arg(QStringLiteral("00:00:00.500")));
    for (QAccessibleInterface* flag : flagsUnder(QAccessible::queryAccessibleInterface(strip->flagOverlay())))
        EXPECT_FALSE(flag->state().invisible) << flag->text(QAccessible::Name).toStdString();

    // The cut page as a screen reader meets it: every control named by what it does.
    AccessibleAudit shown;
    shown.audit(&session().mainWindow());
    shown.expectEveryControlNamed();

    // With the project list's tab in front, the flags hide with their tab.
    EditorTabHost* host = session().mainWindow().tabHost();
    host->setCurrentIndex(0);
    ASSERT_TRUE(waitFor([strip] { return !strip->isVisible(); }));
    // The overlay is asked directly. Hiding must not remove the flags: their count stays that of
    // the chunks, and only their invisible state changes.
    const QList<QAccessibleInterface*> hidden = flagsUnder(QAccessible::queryAccessibleInterface(strip->flagOverlay()));
    ASSERT_EQ(hidden.size(), editor.chunks().size());
    for (QAccessibleInterface* flag : hidden)
        EXPECT_TRUE(flag->state().invisible) << flag->text(QAccessible::Name).toStdString();
    AccessibleAudit audit;
    audit.audit(&session().mainWindow());
    EXPECT_TRUE(audit.showingWhileHidden().isEmpty()) << audit.showingWhileHidden().join(u'|').toStdString();
}

// QuickCut's popups over media being cut, its sheet of keys and its voice
// detection panel, as a screen reader meets them: windows of the
// application's tree named in the language, every control named.
TEST_F(QuickCutLaunchTest, ItsPopupsAreNamedWindowsOfTheApplicationsTree) {
    QuickCutWin* win = cutInTwo(QStringLiteral("Schnitt l'été.m4a"));
    ASSERT_TRUE(win);
    QCCutPointEditor& editor = win->session().editor();
    // Pairs the class name a popup's meta object reports with the editor switch that opens and
    // closes it. To cover another popup, add an entry to the list below.
    struct Popup {
        const char* kind;
        std::function<void(bool)> show;
    };
    const QList<Popup> popups{
        {"QuickCutTipsPopup", [&](bool on) { editor.setShowPopKBHelp(on); }},
        {"VADDetectPopup", [&](bool on) { editor.setShowVADDetect(on); }},
    };
    AccessibleAudit audit;
    for (const Popup& popup : popups) {
        SCOPED_TRACE(popup.kind);
        popup.show(true);
        QWidget* shown = nullptr;
        // The class name is compared as well, so another popup that happens to be open is not
        // audited by mistake. The wait also leaves the widget in shown for the lines that follow.
        ASSERT_TRUE(waitFor([&] {
            shown = QApplication::activePopupWidget();
            return shown && QLatin1String(shown->metaObject()->className()) == QLatin1String(popup.kind) &&
                   shown->isVisible();
        }));
        audit.audit(shown);
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name).trimmed().isEmpty());
        shown->close();
        // Closing the widget is followed by switching the editor's flag off, so the state does not
        // stay on after the popup is gone. The wait then makes sure the next turn cannot find this
        // popup still active.
        popup.show(false);
        ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    }
    EXPECT_TRUE(audit.windows().contains(QStringLiteral("QuickCutTipsPopup")));
    audit.expectEveryControlNamed(2);
}

// The output folder chosen at the introduction's Setup that QuickCut cannot
// write in (a read-only disk) is refused there and then, saying why, and the
// folder set before stays; media is then taken as before.
TEST_F(QuickCutLaunchTest, AReadOnlyOutputFolderIsRefusedAtSetupWithWhy) {
    const QString over = media.path(QStringLiteral("l'écoute seule"));
    ASSERT_TRUE(QDir().mkpath(over));
    SmallDisk disk(QStringLiteral("100k"), over, SmallDisk::Access::readOnly);
    // Mounting a disk is not possible on every machine; where it fails the test is skipped, as a
    // plain writable folder would prove nothing here.
    SKIP_UNLESS_MOUNTED(disk);
    // A working folder is set first, so the check after the refusal can tell a kept setting from
    // one that was cleared or replaced.
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>(QUrl::fromLocalFile(cache())));
    session().quickCut().openFromToolbar();
    QuickCutWin* win = shownQuickCut();
    ASSERT_TRUE(win);
    auto* setup = win->findChild<QPushButton*>(QStringLiteral("quickCutCacheFolderButton"));
    ASSERT_TRUE(setup);
    chosenFolder = over;
    setup->click();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains(QDir::toNativeSeparators(over))) << alerts.first().toStdString();
    // The alert opens with the reason, naming the folder in the platform's own separators, and
    // closes with the advice. Text may stand between the two without failing the test.
    EXPECT_TRUE(alerts.first().startsWith(
        Texts::textTheFolder1IsReadOnlyNothingCanBeWrittenInIt().arg(QDir::toNativeSeparators(over))))
        << alerts.first().toStdString();
    EXPECT_TRUE(alerts.first().endsWith(Texts::textChooseAFolderQuickCutCanWriteIn()));
    EXPECT_EQ(QuickCutViewModel::cacheFolder(), cache()) << "the folder set before stays";

    // A folder it can write in is taken.
    chosenFolder.reset();
    // Emptied so that the check below sees only what the second click raises.
    alerts.clear();
    setup->click();
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_EQ(QuickCutViewModel::cacheFolder(), cache());
}

TEST_F(QuickCutLaunchTest, WithoutTheIntroductionTheWindowOpensOnlyForChosenMedia) {
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>(QUrl::fromLocalFile(cache())));
    SettingsStore::write(SettingsKey::quickcut_welcome_page, false);
    EditorTabHost* host = session().mainWindow().tabHost();
    const QStringList before = host->pageKeys();
    // chosenMedia is still empty here, which is the panel's answer on cancelling. The tab keys
    // must be exactly those from before, so not even an empty tab may appear.
    session().quickCut().openFromToolbar(); // the panel is cancelled
    EXPECT_EQ(host->pageKeys(), before);
    chosenMedia = {makeTone(QStringLiteral("quickcut-direct.wav"))};
    session().quickCut().openFromToolbar();
    QuickCutWin* win = shownQuickCut();
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->view().isEditing());
    EXPECT_TRUE(waitFor([win] { return win->session().wavState() == CutMediaWavState::wavDone; }));
    SettingsStore::write(SettingsKey::quickcut_welcome_page, true);
}

TEST_F(QuickCutLaunchTest, TheProjectEntryOpensATabWithTheProjectsCuts) {
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>(QUrl::fromLocalFile(cache())));
    const QString projectId = addTranscribedProject(QStringLiteral("quickcut-entry"));
    // The cut list is stored before the entry is triggered. The test adds no cuts itself, so the
    // two cut points found at the end can only have come from this text.
    ObjectStore::write([&](WriteTxn& t) {
        auto project = ObjectStore::object<RProject>(projectId);
        project->qcConf = QStringLiteral("1=1&2=0&3=1");
        t.put(*project);
    });
    // The selection is made before the menu is built, as the menu's entries depend on what is
    // selected in the list.
    session().shell().setSelection({projectId});
    auto menu = session().projectArea()->listView()->makeContextMenu();
    QAction* entry = nullptr;
    // The entry is found by its text in the current language, so it must read the same as the
    // QuickCut title in Texts.
    for (QAction* action : menu->actions())
        if (action->text() == Texts::textQuickCut())
            entry = action;
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    QuickCutWin* win = shownQuickCut();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->windowTitle(), QStringLiteral("quickcut-entry"));
    ASSERT_TRUE(waitFor([win] { return win->session().wavState() == CutMediaWavState::wavDone; }));
    EXPECT_EQ(win->session().editor().cutPoints().size(), 2);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'\n').toStdString();
}

TEST_F(QuickCutLaunchTest, TheAudioOptionsCutButtonOpensQuickCutForTheProject) {
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>(QUrl::fromLocalFile(cache())));
    const QString projectId = addTranscribedProject(QStringLiteral("quickcut-audio-options"));
    ObjectStore::write([&](WriteTxn& t) {
        auto project = ObjectStore::object<RProject>(projectId);
        project->chunkMode = true;
        t.put(*project);
    });
    EditorTabHost* host = session().mainWindow().tabHost();
    // The project list has to be in front, since only a visible audio row is accepted below.
    host->setCurrentIndex(0);
    session().shell().setProjectOptionsSidebarShow(true);
    // The selection is emptied and the events are run before the project is selected, so that the
    // sidebar, already shown, sees a real change of selection and builds its rows for this
    // project.
    session().shell().setSelection({});
    QCoreApplication::processEvents();
    session().shell().setSelection({projectId});
    QToolButton* cut = nullptr;
    // Rows are looked up anew at each poll, because the sidebar fills in after the selection
    // changes. A row counts only if it is visible, has the button and belongs to this project,
    // which rules out rows of another selection.
    ASSERT_TRUE(waitFor([&] {
        for (auto* row : session().mainWindow().findChildren<ModelEngineAudioView*>())
            if (row->isVisible() && row->quickCutButton() && row->projectId() == projectId)
                cut = row->quickCutButton();
        return cut != nullptr;
    }));
    ASSERT_TRUE(cut->isEnabled());
    cut->click();
    QuickCutWin* win = shownQuickCut();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->windowTitle(), QStringLiteral("quickcut-audio-options"));
    EXPECT_TRUE(win->session().isFromProject());
    EXPECT_TRUE(waitFor([win] { return win->session().wavState() == CutMediaWavState::wavDone; }));
}

} // namespace

namespace {

TEST_F(QuickCutLaunchTest, ChunksSentToTranscriptionBecomeProjectsWithTheirRange) {
    QuickCutWin* win = cutInTwo(QStringLiteral("quickcut-chunks.wav"));
    ASSERT_TRUE(win);
    QuickCutViewModel& cut = win->session();
    const auto before = ObjectStore::objects<RProject>().size();
    // Called without a chunk index, it takes every chunk: the store must grow by exactly the
    // number of chunks, so two chunks mean two more projects.
    cut.sendChunksToWhisper(std::nullopt);
    ASSERT_TRUE(waitFor([&cut] { return cut.actionState() == ActionState::finished; }));
    const auto projects = ObjectStore::objects<RProject>();
    ASSERT_EQ(projects.size(), before + cut.chunks().size());
    // Counts only projects named after this tone that have both ends of their range. The total
    // alone would not show whether the ranges were stored.
    int withRange = 0;
    for (const RProject& project : projects)
        if (project.fileName.startsWith(QStringLiteral("quickcut-chunks-")) && project.chunkT0 && project.chunkT1)
            ++withRange;
    EXPECT_EQ(withRange, cut.chunks().size());
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'\n').toStdString();
}

// The chunk menu acts on the chunk it was opened on, none selected: its
// export entries write that chunk's files.
TEST_F(QuickCutLaunchTest, TheChunkMenuActsOnTheChunkItWasOpenedOn) {
    QuickCutWin* win = cutInTwo(QStringLiteral("quickcut-menu.wav"));
    ASSERT_TRUE(win);
    QuickCutViewModel& cut = win->session();
    // With nothing selected, the menu can learn its chunk only from the view it was opened on. A
    // selected chunk would hide a menu that acts on the selection instead.
    ASSERT_FALSE(cut.selectedChunkIndex());
    for (const QString& entry : {Texts::textExportChunkAudioNow(), Texts::textExportChunkNow()}) {
        SCOPED_TRACE(entry.toStdString());
        InspectorChunkView* second = nullptr;
        // The view is searched for again for each entry, as the list may have been rebuilt after
        // the export before. Index 1 is the second chunk, whose files carry seg2 because file
        // names count from 1.
        ASSERT_TRUE(waitFor([&] {
            for (auto* view : win->findChildren<InspectorChunkView*>())
                if (view->chunkIndex() == 1 && view->isVisible())
                    second = view;
            return second != nullptr;
        }));
        // Each entry's file is new: the one before is taken away.
        for (QDirIterator it(cache(), {QStringLiteral("*seg2*")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            QFile::remove(it.next());
        QStringList made;
        QContextMenuEvent click(QContextMenuEvent::Mouse, second->rect().center(),
                                second->mapToGlobal(second->rect().center()));
        // sendEvent delivers the event before it returns and does not take ownership, so the event
        // can live on the stack. The test relies on the menu opening without a loop of its own;
        // otherwise this call would not return until the menu was closed.
        QApplication::sendEvent(second, &click);
        QMenu* menu = nullptr;
        ASSERT_TRUE(waitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
        QAction* action = nullptr;
        for (QAction* candidate : menu->actions())
            if (candidate->text() == entry)
                action = candidate;
        ASSERT_NE(action, nullptr);
        // Triggering an action from code does not close its menu, so that is done by hand.
        // Otherwise the menu would remain the active popup and be found again in the next turn.
        action->trigger();
        menu->close();
        // The file can be there while it is still being written, so the wait also needs the export
        // to have stopped running. The list is emptied at each poll, so it holds just what the
        // folder contains now.
        EXPECT_TRUE(waitFor([&] {
            made.clear();
            QDirIterator it(cache(), {QStringLiteral("*seg2*")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                made << it.next();
            return !made.isEmpty() && cut.actionState() != ActionState::running;
        })) << "the second chunk's file is written; alerts: "
            << alerts.join(u'|').toStdString();
    }
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'\n').toStdString();
}

TEST_F(QuickCutLaunchTest, SaveToProjectStoresTheCutsAndClosesTheTab) {
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>(QUrl::fromLocalFile(cache())));
    const QString projectId = addTranscribedProject(QStringLiteral("quickcut-save"));
    session().quickCut().openForProject(*ObjectStore::object<RProject>(projectId));
    QuickCutWin* win = shownQuickCut();
    ASSERT_TRUE(win);
    QuickCutViewModel& cut = win->session();
    ASSERT_TRUE(waitFor([&cut] { return cut.wavState() == CutMediaWavState::wavDone; }));
    cut.editor().addCutPoint(1);
    // Taken before saving, because saving closes the tab, and neither the window nor its session
    // may be used after that.
    const QString text = cut.editor().cutPointsText();
    // Turns null by itself when the window is deleted, so the wait below can ask about a window
    // that may no longer exist.
    const QPointer<QuickCutWin> guard(win);
    cut.saveChunksConfigToProject();
    // Qt holds back deletions asked for with deleteLater until control returns to the event loop;
    // this carries them out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(waitFor([guard] { return guard.isNull() || !guard->isVisible(); }));
    for (const QString& key : session().mainWindow().tabHost()->pageKeys())
        EXPECT_FALSE(key.startsWith(QLatin1String("quickcut-"))) << key.toStdString();
    // Read again from the store, as the object handed to openForProject was fetched before the
    // save. Besides the cut list, saving must turn chunk mode on and set the local Whisper engine.
    const auto project = ObjectStore::object<RProject>(projectId);
    ASSERT_TRUE(project);
    EXPECT_EQ(project->qcConf, text);
    EXPECT_TRUE(project->chunkMode);
    EXPECT_EQ(project->engine, TranscribeEngine::localWhisper);
}

// QuickCut's player lands on the frame shown at the time asked, read off its
// picture (a three-minute video whose frames show their number): a position
// typed into its time field, and a place on the waveform (its share of the
// length, as a click there sends it).
TEST_F(QuickCutLaunchTest, ItsPlayerLandsOnTheFrameAsked) {
    constexpr int fps = 25;
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>(QUrl::fromLocalFile(cache())));
    SettingsStore::write(SettingsKey::quickcut_welcome_page, false);
    chosenMedia = {FrameCodedVideo::make(media, QStringLiteral("cut frames d'été.mp4"), 180, fps)};
    session().quickCut().openFromToolbar();
    SettingsStore::write(SettingsKey::quickcut_welcome_page, true);
    QuickCutWin* win = shownQuickCut();
    ASSERT_TRUE(win);
    QuickCutViewModel& cut = win->session();
    PlayerCore& core = win->playerViewModel().player();
    VideoView* view = nullptr;
    // Opening a three-minute video can take longer than waitFor's 10 s, so this allows 30 s. A
    // rendered frame and a finished load are both needed before a seek can be judged by its
    // picture.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            view = win->findChild<VideoView*>();
            return view && view->isVisible() && view->renderedFrames() > 0 && cut.player() &&
                   !cut.player()->isFileLoading();
        },
        30000));
    // The player must stand still, or the picture would move past the wanted frame while it is
    // read. The call is a toggle, so it is made only while playing; on a paused player it would
    // start playback.
    if (!core.isPausedNow())
        core.togglePause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return core.info().isPaused; }, 10000));
    // Kept outside the lambda so that the failure message can tell the last frame number read, or
    // that none could be read.
    std::optional<int> shown;
    const auto landsOn = [&](double asked) {
        const int wanted = FrameCodedVideo::frameAt(asked, fps);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                shown = FrameCodedVideo::read(FrameCodedVideo::pictureIn(view->grabFramebuffer()));
                // An unreadable picture gives no value and so never equals the wanted frame. The
                // seek must be over too, so that a picture passing by on the way is not taken for
                // the result.
                return !core.info().isSeeking && shown == wanted;
            },
            15000))
            << "shows frame " << (shown ? std::to_string(*shown) : std::string("(none)")) << ", asked for " << wanted
            << " at " << asked << " s";
    };
    // This is 83.45 s, which at 25 frames a second is 2086.25 frames in: a quarter into a frame
    // and not on its edge.
    cut.changePlayPosition(QStringLiteral("00:01:23.450"));
    landsOn(83.45);
    // 37.3 percent of 180 s is 67.14 s, or 1678.5 frames in, the middle of a frame, so a small
    // rounding of the percentage does not change which frame is wanted.
    cut.player()->seekToPercent(37.3);
    landsOn(0.373 * 180);
}

} // namespace
