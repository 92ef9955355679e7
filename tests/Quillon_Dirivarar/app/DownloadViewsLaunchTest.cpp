// SPDX-License-Identifier: GPL-3.0-or-later
// The download views as the launch wires them: the bar over the project list
// (the toolbar's item shows and hides it), addresses typed into it becoming
// URL projects, a URL project's online-media panel in the options column,
// and a playlist address opening the playlist window over a loopback site.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDownloadViews.h"
#include "app/AppEditorWin.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "download/UniYT.h"
#include "download/views/DownloadBarView.h"
#include "download/views/SidebarURLMetadataView.h"
#include "download/views/YTPlaylistWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "settings/SettingsKeys_Download.h"
#include "shell/ShellState.h"
#include "shell/views/MainWin.h"
#include "support/LoopbackHttpServer.h"
#include "texts/Texts.h"
#include "translation/views/QuickTranslationSettingsView.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

const char* fakeViewsYtDlp = R"SH(#!/bin/sh
info=0
while [ $# -gt 0 ]; do
  case "$1" in
    -j) info=1; shift;;
    *) shift;;
  esac
done
if [ "$info" = 1 ]; then
  echo '{"id": "c1", "title": "My Clip", "duration": 3.5, "formats": [{"format_id": "18", "ext": "mp4", "resolution": "640x360", "vcodec": "avc1", "acodec": "mp4a", "height": 360, "filesize": 5}]}'
  exit 0
fi
exec sleep 30
)SH";

// The tests share the session and its store, so projects added by one may still be there in the
// next. They therefore compare against an earlier count or count addresses by their ending. Input
// goes through the bar's own field and button, and the results are polled from the store or the
// widgets.
class DownloadViewsLaunchTest : public AppSessionTest {
protected:
    static QList<RProject> urlProjects() {
        QList<RProject> found;
        // Read from the store on each call so that the waits see new records. Projects marked
        // deleted can still be stored and are left out.
        for (const RProject& p : ObjectStore::objects<RProject>())
            if (p.fileKind == ProjectFileKind::url && p.state != ProjectState::deleted)
                found.append(p);
        return found;
    }
    static DownloadBarView* bar() { return session().downloadViews().bar(); }
};

TEST_F(DownloadViewsLaunchTest, TheBarShowsOverTheListAndTheToolbarItemTogglesIt) {
    // Fixes the starting state, since the toolbar item toggles: the first trigger must hide the
    // bar and the second show it again.
    SettingsStore::write(SettingsKey::plugin_downloader_action_bar_show, true);
    ASSERT_TRUE(bar());
    EXPECT_TRUE(session().projectArea()->listView()->isAncestorOf(bar()));
    // isVisibleTo() asks whether the bar would show if the main window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(bar()->isVisibleTo(&session().mainWindow()));
    QAction* item = nullptr;
    for (QAction* action : session().mainWindow().findChild<QToolBar*>(QStringLiteral("mainToolbar"))->actions())
        if (action->objectName() == QLatin1String("addProjectURL"))
            item = action;
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_FALSE(bar()->isVisibleTo(&session().mainWindow()));
    item->trigger();
    EXPECT_TRUE(bar()->isVisibleTo(&session().mainWindow()));
}

TEST_F(DownloadViewsLaunchTest, TypedAddressesBecomeProjectsWithTheirPanel) {
    QTemporaryDir tools;
    QFile script(tools.filePath(QStringLiteral("yt-dlp")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(fakeViewsYtDlp);
    // Closing flushes the script, and Linux refuses to execute a file that is still open for
    // writing. The owner's execute permission is needed as well.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SettingsStore::write(SettingsKey::plugin_downloader_mode, YTDLPMode::custom);
    SettingsStore::write(SettingsKey::plugin_downloader_custom_path, script.fileName());
    SettingsStore::write(SettingsKey::plugin_downloader_save_folder, tools.filePath(QStringLiteral("Downloads")));
    OnlineMedia::UniYT::resetRateLimit();
    // The count is relative: with 3 URL projects already stored, the wait ends at 5.
    const qsizetype before = urlProjects().size();

    bar()->addressField()->setPlainText(QStringLiteral("http://127.0.0.1:9/first.mp4\nhttp://127.0.0.1:9/second.mp4"));
    bar()->returnButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return urlProjects().size() == before + 2; }, 30000));
    // A project is stored before its media information has been read, so this is a separate wait
    // for urlInfoParsed.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const RProject& p : urlProjects())
                if (p.urlInfoParsed && p.url.endsWith(QLatin1String("first.mp4")))
                    return true;
            return false;
        },
        20000));
    RProject first;
    for (const RProject& p : urlProjects())
        if (p.url.endsWith(QLatin1String("first.mp4")))
            first = p;
    // The panel is looked for in the options column, so the column must be showing and the project
    // selected.
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({first.projectId});
    // The column builds its panels again as the record changes: looked up afresh each time.
    const auto shownPanel = [] {
        return session().projectArea()->optionsColumn()->findChild<SidebarURLMetadataView*>();
    };
    // The title comes from the script's JSON, so a match shows that its output went through the
    // record and into the panel.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shownPanel() && shownPanel()->titleLabel()->text() == QLatin1String("My Clip"); }, 30000));
    auto* panel = shownPanel();
    ASSERT_TRUE(panel);

    // The panel's menu opens the quick translation settings of new web-address projects.
    std::unique_ptr<QMenu> menu(panel->makeContextMenu());
    QAction* quick = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == Texts::textQuickTranslationSettings())
            quick = action;
    ASSERT_NE(quick, nullptr);
    EXPECT_TRUE(quick->isEnabled());
    quick->trigger();
    QuickTranslationSettingsView* settings = nullptr;
    // The condition also stores the view it finds. A timeout leaves it null and the test carries
    // on, hence the check before closing its window.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && (settings = top->findChild<QuickTranslationSettingsView*>()))
                    return true;
            return false;
        },
        30000));
    if (settings)
        settings->window()->close();
}

// Return in the field adds what was typed, once, as the button does; Shift+
// Return types a new line; an address given twice in one text is one project.
TEST_F(DownloadViewsLaunchTest, ReturnInTheFieldAddsTheTypedAddressOnce) {
    SettingsStore::write(SettingsKey::plugin_downloader_action_bar_show, true);
    ASSERT_TRUE(bar());
    QPlainTextEdit* field = bar()->addressField();
    session().mainWindow().activateWindow();
    field->setFocus();
    // Counting by the end of the address keeps projects from other tests out of the result.
    const auto count = [](const QString& ending) {
        qsizetype n = 0;
        for (const RProject& p : urlProjects())
            n += p.url.endsWith(ending) ? 1 : 0;
        return n;
    };
    QTest::keyClicks(field, QStringLiteral("http://127.0.0.1:9/typed.mp4"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return count(QStringLiteral("typed.mp4")) == 1; }, 15000));
    // The field is cleared once the address is taken, which sets up the next step: a Return with
    // nothing typed.
    EXPECT_TRUE(field->toPlainText().isEmpty());
    QTest::keyClick(field, Qt::Key_Return);
    // That nothing happens cannot be polled for, so a fixed pause gives an unwanted second project
    // time to appear.
    QTest::qWait(300);
    EXPECT_EQ(count(QStringLiteral("typed.mp4")), 1) << "a Return in the empty field adds nothing";

    QTest::keyClicks(field, QStringLiteral("http://127.0.0.1:9/twice.mp4"));
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(field, QStringLiteral("http://127.0.0.1:9/twice.mp4"));
    EXPECT_EQ(field->toPlainText(), QStringLiteral("http://127.0.0.1:9/twice.mp4\nhttp://127.0.0.1:9/twice.mp4"));
    // Key_Enter is the keypad key, distinct from Key_Return above, so both are shown to submit.
    QTest::keyClick(field, Qt::Key_Enter);
    // Waits for at least one project, then pauses: a duplicate arriving late would make the final
    // count 2.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count(QStringLiteral("twice.mp4")) >= 1; }, 15000));
    QTest::qWait(300);
    EXPECT_EQ(count(QStringLiteral("twice.mp4")), 1);
}

// Download pressed with an editor in front: the list comes forward with the
// bar shown and the keyboard in its address field.
TEST_F(DownloadViewsLaunchTest, DownloadFromAnEditorPutsTheKeyboardInTheAddressField) {
    SettingsStore::write(SettingsKey::plugin_downloader_action_bar_show, true);
    const QString id = addTranscribedProject(QStringLiteral("download-from-editor"));
    const auto project = ObjectStore::object<RProject>(id);
    const auto task = ObjectStore::object<RTask>(id + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    MainWin& window = session().mainWindow();
    // The case under test needs the editor in front, so the list must have given way before the
    // item is triggered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.projectListInFront(); }, 15000));
    window.activateWindow();
    QAction* item = nullptr;
    for (QAction* action : window.findChild<QToolBar*>(QStringLiteral("mainToolbar"))->actions())
        if (action->objectName() == QLatin1String("addProjectURL"))
            item = action;
    ASSERT_TRUE(item);
    // With the list in front this item would hide a bar that is showing. Coming from an editor, it
    // must bring the list forward and leave the bar visible.
    item->trigger();
    EXPECT_TRUE(window.projectListInFront());
    EXPECT_TRUE(bar()->isVisible());
    // Focus can arrive after the trigger returns, so it is polled. On failure the message names
    // the class of the widget that has it, or "nothing".
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == bar()->addressField(); }, 5000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
}

TEST_F(DownloadViewsLaunchTest, APlaylistAddressOpensThePlaylistWindow) {
    LoopbackHttpServer site;
    ASSERT_TRUE(site.listen());
    // The page carries its data as a ytInitialData script holding one video, "v1", which is the
    // single table row expected below.
    site.setRoute(
        QStringLiteral("/playlist"),
        LoopbackHttpServer::Reply{
            200,
            {},
            R"(<script>var ytInitialData = {"c": [{"videoId": "v1", "title": {"simpleText": "One"}}]};</script>)"});
    // Set before the address is submitted, so that the playlist page is fetched from the loopback
    // site although the typed address names the public host.
    session().downloadViews().playlistOrigin = site.baseUrl();
    bar()->addressField()->setPlainText(QStringLiteral("https://www.youtube.com/playlist?list=PL7"));
    bar()->returnButton()->click();
    YTPlaylistWin* window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<YTPlaylistWin*>(w))
                    window = found;
            return window != nullptr;
        },
        30000));
    // The window can appear before its list has loaded, so the row gets its own wait. A failure
    // here does not end the test, and the window is still closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->table()->rowCount() == 1; }, 30000));
    window->close();
}

} // namespace
