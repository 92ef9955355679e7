// SPDX-License-Identifier: GPL-3.0-or-later
// The download views over a database of their own: the online-media panel's
// buttons by download state, the format menu, the save-folder line with
// groups, the download bar handing its text to the URL projects, and the
// playlist window over a loopback site.
#include "Quillon_Dirivarar/pipeline/PipelineFixture.h"

#include "data/RMediaFormat.h"
#include "data/RProjectGroup.h"
#include "download/URLProjects.h"
#include "download/UniTexts.h"
#include "download/views/ClickableText.h"
#include "download/views/DownloadBarView.h"
#include "download/views/DownloadFolderSelectorView.h"
#include "download/views/ProjectStreamSelectorView.h"
#include "download/views/SidebarURLMetadataView.h"
#include "download/views/YTPlaylistWin.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "download/PrefDownloadViewModel.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/ui/QuickPreviewKFImage.h"
#include "support/LoopbackHttpServer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace OnlineMedia;

namespace {

// yt-dlp that never answers: a turn stays at its information fetch.
const char* hangingYtDlp = "#!/bin/sh\nexec sleep 30\n";

// The members that the download tests share: a folder selection, the optional URL projects and the
// lists in which toasts and playlist addresses are caught. A test that needs urlProjects must call
// makeURLProjects first, since the pointer is null until then.
class DownloadViewsTest : public PipelineTest {
protected:
    // The settings are written before a test builds its first view, so the views start from known
    // values: the custom script as downloader, no dated subfolder, the first-time hint on and MP4
    // conversion on.
    DownloadViewsTest() : groups(*global, port) {
        const QString script = m_dir.filePath(QStringLiteral("yt-dlp"));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(hangingYtDlp);
        file.close();
        // A file made by QFile has no execute permission by itself, and without it the script
        // could not be started as a program.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SettingsStore::write(SettingsKey::plugin_downloader_mode, YTDLPMode::custom);
        SettingsStore::write(SettingsKey::plugin_downloader_custom_path, script);
        SettingsStore::write(SettingsKey::plugin_downloader_save_folder, m_dir.filePath(QStringLiteral("base")));
        SettingsStore::write(SettingsKey::plugin_downloader_save_folder_sub_type, RSaveToSubFolderType::none);
        SettingsStore::write(SettingsKey::plugin_downloader_format_firsttime, true);
        SettingsStore::write(SettingsKey::plugin_downloader_convert_to_mp4, true);
        UniYT::resetRateLimit();
        // The requested delay is ignored and the continuation runs on the next pass of the event
        // loop. It stays asynchronous, but the tests do not sit out the rate limit.
        UniYT::setRateLimitClock({}, [](double, std::function<void()> then) { QTimer::singleShot(0, then); });
    }
    // URLProjects goes first because its port writes to toasts and playlists, which are declared
    // after it and would otherwise be destroyed before it. The replaced clock is then cleared, so
    // that it does not carry over to the next test.
    ~DownloadViewsTest() override {
        urlProjects.reset();
        UniYT::setRateLimitClock({}, {});
    }

    // The port's functions record what a user would see instead of showing it. They capture the
    // fixture itself, so the object must not outlive it.
    void makeURLProjects() {
        URLProjectsPort p;
        p.showToast = [this](const QString& text) { toasts.append(text); };
        p.sortedProjects = [this] { return global->sortedProjects(); };
        p.reloadProjects = [this] { global->reloadProjects(); };
        p.openPlaylistWindow = [this](const QUrl& address) { playlists.append(address); };
        p.newProjects = global->services().newProjects;
        // The group is asked for at each call, so a group selected after this point still counts
        // for the next project that is made.
        p.newProjects.selectedGroup = [this] { return groups.selectedGroup; };
        urlProjects = std::make_unique<URLProjects>(std::move(p));
    }

    // Stores a URL project and returns the copy as it was written. The counter keeps ids and
    // addresses distinct: the first call gives u1 and watch?v=1, the second u2 and watch?v=2. The
    // adjustment runs after the defaults and can override them. Later writes do not reach the
    // returned copy, so the tests read the project again through project().
    RProject urlProject(const std::function<void(RProject&)>& adjust = {}) {
        RProject p;
        p.projectId = QStringLiteral("u%1").arg(++m_count);
        p.fileKind = ProjectFileKind::url;
        p.url = QStringLiteral("https://video.example/watch?v=%1").arg(m_count);
        p.urlSaveFolder = m_dir.filePath(QStringLiteral("out"));
        if (adjust)
            adjust(p);
        ObjectStore::write([&](WriteTxn& t) { t.add(p); });
        return p;
    }
    // The record id joins the project and the format, so format 140 of project u1 is stored as
    // u1140. The order value decides nothing here; it is stored for the menu to use.
    static void addFormat(const QString& projectId, const QString& downId, YTFormatType type, qint64 order) {
        RMediaFormat f;
        f.id = projectId + downId;
        f.projectId = projectId;
        f.downId = downId;
        f.formatType = type;
        f.mOrder = order;
        f.resolution = type == YTFormatType::audio ? QStringLiteral("audio only") : QStringLiteral("640x360");
        ObjectStore::write([&](WriteTxn& t) { t.add(f); });
    }

    // A write to the project, and the views' redraw after it.
    static void change(const QString& projectId, const std::function<void(RProject&)>& edit) {
        update(projectId, edit);
        QCoreApplication::processEvents();
    }

    ProjectGroupViewModel groups;
    std::unique_ptr<URLProjects> urlProjects;
    QStringList toasts;
    QList<QUrl> playlists;
    int m_count = 0;
};

// ---- The online-media panel's action row, by download state.

struct ActionCase {
    URLProjectState state;
    bool parsed;
    const char* shown; // the controls shown, in row order
};

// Each case gets a fresh fixture, so no state of one row is left for the next.
class SidebarActions : public DownloadViewsTest, public testing::WithParamInterface<ActionCase> {};

// The project is stored in its state before the view is built, so this checks what the view shows
// at construction, without a redraw.
TEST_P(SidebarActions, ShowTheButtonsOfTheState) {
    const ActionCase c = GetParam();
    const RProject p = urlProject([&](RProject& r) {
        r.urlState = c.state;
        r.urlInfoParsed = c.parsed;
        r.urlTitle = QStringLiteral("Clip");
    });
    SidebarURLMetadataView view(p.projectId, {});
    QStringList shown;
    // The names are collected in the order of this list, so the expected strings must follow it
    // too: the live label and the fetch button together give "live fetch".
    const QList<std::pair<const char*, QWidget*>> controls{
        {"download", view.downloadButton()}, {"live", view.liveNowLabel()},      {"fetch", view.fetchButton()},
        {"extract", view.extractButton()},   {"stopping", view.stoppingLabel()}, {"pause", view.pauseButton()},
        {"remove", view.removeQueueButton()}};
    // The view itself is not shown, so isVisible would be false for each control. isVisibleTo asks
    // whether the control would appear if the view did.
    for (const auto& [name, widget] : controls)
        if (widget->isVisibleTo(&view))
            shown.append(QLatin1String(name));
    EXPECT_EQ(shown.join(QLatin1Char(' ')), QLatin1String(c.shown)) << caseName(c.state) << " parsed " << c.parsed;
}

// Parsed information decides between download and fetch in the inited and error states. A queued
// project shows only the removal either way, and a live one loses both its label and the fetch
// button once its information is parsed. An empty string expects a row without controls.
INSTANTIATE_TEST_SUITE_P(
    ByState, SidebarActions,
    testing::Values(
        ActionCase{URLProjectState::inited, true, "download"}, ActionCase{URLProjectState::inited, false, "fetch"},
        ActionCase{URLProjectState::fetchingInfo, true, ""}, ActionCase{URLProjectState::downloading, true, "pause"},
        ActionCase{URLProjectState::downloaded, true, "extract"}, ActionCase{URLProjectState::error, true, "download"},
        ActionCase{URLProjectState::error, false, "fetch"}, ActionCase{URLProjectState::pause, true, "download"},
        ActionCase{URLProjectState::queued, true, "remove"}, ActionCase{URLProjectState::queued, false, "remove"},
        ActionCase{URLProjectState::ytLive, true, ""}, ActionCase{URLProjectState::ytLive, false, "live fetch"}));

// The hooks only record their calls and leave the project alone, so the test writes each following
// state itself, and the view must pick it up from the store.
TEST_F(DownloadViewsTest, ThePanelsButtonsActOnTheProject) {
    const RProject p = urlProject([](RProject& r) {
        r.urlState = URLProjectState::pause;
        r.urlStateDownloading = URLProjectStateDownloading::paused;
        r.urlInfoParsed = true;
    });
    QStringList calls;
    SidebarURLMetadataView::Hooks hooks;
    hooks.startOrQueue = [&](const RProject& r) { calls.append(QStringLiteral("start ") + r.projectId); };
    hooks.pause = [&](const RProject& r) { calls.append(QStringLiteral("pause ") + r.projectId); };
    SidebarURLMetadataView view(p.projectId, hooks);
    // A paused download resumes; its options wait until it does.
    EXPECT_EQ(view.downloadButton()->text(), UniTexts::textResumeDownload());
    EXPECT_FALSE(view.optionsBlock()->isEnabled());
    view.downloadButton()->click();
    // Starting a download also ends the first-time hint, which the fixture had switched on.
    EXPECT_FALSE(SettingsStore::read(SettingsKey::plugin_downloader_format_firsttime));
    change(p.projectId, [](RProject& r) {
        r.urlState = URLProjectState::downloading;
        r.urlStateDownloading = URLProjectStateDownloading::normal;
    });
    // The pause waits for the first progress text.
    EXPECT_TRUE(view.pauseButton()->isVisibleTo(&view));
    EXPECT_FALSE(view.pauseButton()->isEnabled());
    // Only the progress text changes here, so it alone must be what enables the button.
    change(p.projectId, [](RProject& r) { r.urlPercentStr = QStringLiteral("1.0MiB 10.0%"); });
    EXPECT_TRUE(view.pauseButton()->isEnabled());
    view.pauseButton()->click();
    change(p.projectId, [](RProject& r) { r.urlState = URLProjectState::queued; });
    view.removeQueueButton()->click();
    // Removal from the queue has no hook: the view writes the state to the store itself, which is
    // why the recorded calls below are still just the start and the pause.
    EXPECT_EQ(project(p.projectId).urlState, URLProjectState::inited);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("start ") + p.projectId, QStringLiteral("pause ") + p.projectId}));
}

TEST_F(DownloadViewsTest, ThePanelWarnsOfFilesThatSeemDownloadedByTheUntranslatedTitle) {
    // The project only names this folder. Opening a file does not create the folders above it, so
    // it has to exist first.
    QDir().mkpath(m_dir.filePath(QStringLiteral("out")));
    QFile file(m_dir.filePath(QStringLiteral("out/hello!world.mp4")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const RProject p = urlProject([](RProject& r) {
        r.urlInfoParsed = true;
        r.urlTitle = QString::fromUtf16(u"Hello\uFF01 World");
        r.urlTitle1 = QStringLiteral("Hallo Welt");
    });
    SidebarURLMetadataView view(p.projectId, {});
    EXPECT_EQ(view.existFiles().size(), 1);
    EXPECT_TRUE(view.existWarning()->isVisibleTo(&view));
    EXPECT_EQ(view.titleLabel()->text(), QStringLiteral("Hallo Welt"));
}

// Empty fields leave their line breaks behind: a project with only an address gives two breaks,
// the address and one more break where the thumbnail would follow. With all fields set, three
// breaks follow the title and four the description.
TEST_F(DownloadViewsTest, TheMetadataTextAndTheBadge) {
    RProject bare;
    bare.url = QStringLiteral("https://a.example/v");
    EXPECT_EQ(SidebarURLMetadataView::metadataText(bare), QStringLiteral("\n\nhttps://a.example/v\n"));
    RProject full = bare;
    full.urlTitle = QStringLiteral("T");
    full.urlDescription = QStringLiteral("D");
    full.urlThumbnail = QStringLiteral("https://a.example/t.jpg");
    EXPECT_EQ(SidebarURLMetadataView::metadataText(full),
              QStringLiteral("T\n\n\nD\n\n\n\nhttps://a.example/v\nhttps://a.example/t.jpg"));
    EXPECT_EQ(SidebarURLMetadataView::headerBadge(URLProjectState::downloaded, false), QString());
    // The second code unit, U+FE0E, asks for the text form of the pause sign rather than the emoji
    // form, and it is part of the expected string.
    EXPECT_EQ(SidebarURLMetadataView::headerBadge(URLProjectState::pause, true), QString::fromUtf16(u"\u23F8\uFE0E"));
}

// A file address and a data address must leave the thumbnail null, and only the http one creates
// it. The last check does not wait for a reply, so no picture has to arrive from that port.
TEST_F(DownloadViewsTest, AThumbnailLoadsOnlyFromAWebAddress) {
    const RProject p = urlProject([](RProject& r) {
        r.urlInfoParsed = true;
        r.urlThumbnail = QStringLiteral("file:///etc/passwd");
    });
    QNetworkAccessManager network;
    RemoteImageCache images(network);
    SidebarURLMetadataView::Hooks hooks;
    // The hook is a plain pointer. The cache and the network manager are declared before the view,
    // so they are destroyed after it.
    hooks.images = &images;
    SidebarURLMetadataView view(p.projectId, hooks);
    EXPECT_EQ(view.thumbnail(), nullptr);
    change(p.projectId, [](RProject& r) { r.urlThumbnail = QStringLiteral("data:image/png;base64,AAAA"); });
    EXPECT_EQ(view.thumbnail(), nullptr);
    change(p.projectId, [](RProject& r) { r.urlThumbnail = QStringLiteral("http://127.0.0.1:9/t.jpg"); });
    EXPECT_NE(view.thumbnail(), nullptr);
}

// ---- The format menu.

TEST_F(DownloadViewsTest, TheFormatMenuListsTheFormatsAndWritesTheChoices) {
    const RProject p = urlProject();
    // The orders 0 to 3 put the two formats with a picture ahead of the two audio formats, which
    // gives the menu one place for its divider.
    addFormat(p.projectId, QStringLiteral("18"), YTFormatType::videoWithAudio, 0);
    addFormat(p.projectId, QStringLiteral("137"), YTFormatType::video, 1);
    addFormat(p.projectId, QStringLiteral("140"), YTFormatType::audio, 2);
    addFormat(p.projectId, QStringLiteral("251"), YTFormatType::audio, 3);
    ProjectStreamSelectorView view(p.projectId, PrefDownloadViewModel::shared());
    EXPECT_EQ(view.labelText(), ProjectStreamSelectorView::defaultFormatExpression() + QStringLiteral(" → .mp4"));
    view.loadFormats();
    QStringList rows;
    // Dividers become "|" and checkable rows keep their text. Other items become an empty string,
    // so they still count towards the positions checked below.
    for (QAction* action : view.menuButton()->menu()->actions())
        rows.append(action->isSeparator() ? QStringLiteral("|") : action->isCheckable() ? action->text() : QString());
    // The debug item, a divider, the MP4 switch, the section, the default row,
    // the formats with one divider before the first audio format.
    ASSERT_EQ(rows.size(), 10) << rows.join(QLatin1Char(',')).toStdString();
    // By position: 0 is the debug item, 1 a divider, 2 the MP4 switch, 3 the section, 4 the
    // default row, 5 and 6 the formats 18 and 137, 7 the audio divider, 8 and 9 the formats 140
    // and 251. Counting from 4 leaves out the divider at the top.
    EXPECT_EQ(rows.mid(4).count(QStringLiteral("|")), 1); // only the audio divider
    EXPECT_EQ(rows.at(7), QStringLiteral("|"));

    // A choice is written to the project at once and ends the first-time hint. The label then
    // changes its beginning but keeps the MP4 ending, since conversion is a separate choice.
    view.chooseFormat(QStringLiteral("140"));
    EXPECT_EQ(project(p.projectId).urlStreamDownId, QStringLiteral("140"));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::plugin_downloader_format_firsttime));
    EXPECT_FALSE(view.firstTimeHint()->isVisibleTo(&view));
    EXPECT_TRUE(view.labelText().endsWith(QStringLiteral(" → .mp4")));
    EXPECT_FALSE(view.labelText().startsWith(ProjectStreamSelectorView::defaultFormatExpression()));
    // The switch writes to both the project and the general setting, so both are checked.
    view.setConvertToMP4(false);
    EXPECT_FALSE(project(p.projectId).urlConvertToMP4);
    EXPECT_FALSE(SettingsStore::read(SettingsKey::plugin_downloader_convert_to_mp4));
    EXPECT_FALSE(view.labelText().contains(QStringLiteral(".mp4")));
    // An empty id means the default format. The label comes back without the MP4 ending because
    // conversion is still off from the step above.
    view.chooseFormat(QString());
    EXPECT_EQ(view.labelText(), ProjectStreamSelectorView::defaultFormatExpression());
    // A chosen format that is not stored shows the default expression.
    change(p.projectId, [](RProject& r) { r.urlStreamDownId = QStringLiteral("999"); });
    EXPECT_EQ(view.labelText(), ProjectStreamSelectorView::defaultFormatExpression());
}

TEST_F(DownloadViewsTest, TheFormatMenusDebugItemOpensTheTestPanel) {
    // Switched off first, so that the check below can only pass if the call turned it on.
    SettingsStore::write(SettingsKey::plugin_downloader_v2_quick_options, false);
    const RProject p = urlProject();
    ProjectStreamSelectorView view(p.projectId, PrefDownloadViewModel::shared());
    // Called directly instead of through the menu. Besides opening the panel, it hands the
    // project's own address over as the test address.
    view.startDownloaderTest();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::plugin_downloader_v2_quick_options));
    EXPECT_EQ(SettingsStore::read(SettingsKey::plugin_downloader_test_url), p.url);
}

// ---- The save-folder line.

TEST_F(DownloadViewsTest, AGroupsFolderChoiceChangesOnlyThatGroup) {
    // Group A has no folder of its own and group B has one. The difference decides whether a
    // change goes to the general settings or to the group.
    RProjectGroup a;
    a.groupId = QStringLiteral("ga");
    a.groupName = QStringLiteral("A");
    RProjectGroup b = a;
    b.groupId = QStringLiteral("gb");
    b.groupName = QStringLiteral("B");
    b.saveToFolder = m_dir.filePath(QStringLiteral("b-folder"));
    ObjectStore::write([&](WriteTxn& t) {
        t.add(a);
        t.add(b);
    });
    groups.reloadGroups();
    // The picker hook returns this path instead of opening a dialog. It is captured by reference
    // and so has to live as long as the view.
    QString next = m_dir.filePath(QStringLiteral("a-folder"));
    DownloadFolderSelectorView view(groups, {[&] { return std::optional<QString>(next); }, {}});
    // No group: the choice is the base folder.
    EXPECT_EQ(view.destinationText(), SettingsStore::read(SettingsKey::plugin_downloader_save_folder));
    view.setSubFolderType(RSaveToSubFolderType::mm);
    EXPECT_EQ(SettingsStore::read(SettingsKey::plugin_downloader_save_folder_sub_type), RSaveToSubFolderType::mm);
    // Back to no subfolders, so that the destination can be compared with the plain base folder
    // again.
    view.setSubFolderType(RSaveToSubFolderType::none);

    // A group without a folder of its own follows the base folder; showing it stores nothing.
    groups.selectGroup(*ObjectStore::object<RProjectGroup>(QStringLiteral("ga")));
    EXPECT_FALSE(ObjectStore::object<RProjectGroup>(QStringLiteral("ga"))->saveToFolder);
    EXPECT_EQ(view.destinationText(), SettingsStore::read(SettingsKey::plugin_downloader_save_folder));
    // Kept to show later that the choice made for group A left the general base folder untouched.
    const QString base = SettingsStore::read(SettingsKey::plugin_downloader_save_folder);
    // Its scheme is the base folder's until it has a folder of its own.
    view.setSubFolderType(RSaveToSubFolderType::mmdd);
    EXPECT_EQ(SettingsStore::read(SettingsKey::plugin_downloader_save_folder_sub_type), RSaveToSubFolderType::mmdd);
    view.setSubFolderType(RSaveToSubFolderType::none);
    // With a group selected, the folder picked here is stored in that group, not in the general
    // setting.
    view.chooseBaseFolder();
    // Kept and shown with "~" for the home folder (the test's temporary folders lie in its home).
    const QString home = QDir::homePath() + QLatin1Char('/');
    // With the home folder /home/u, the path /home/u/t/a-folder becomes ~/t/a-folder. The slash at
    // the end of home keeps a neighbour such as /home/u2 from matching.
    const QString kept = next.startsWith(home) ? QStringLiteral("~/") + next.mid(home.size()) : next;
    EXPECT_EQ(ObjectStore::object<RProjectGroup>(QStringLiteral("ga"))->saveToFolder, kept);
    EXPECT_EQ(ObjectStore::object<RProjectGroup>(QStringLiteral("gb"))->saveToFolder, b.saveToFolder);
    EXPECT_EQ(SettingsStore::read(SettingsKey::plugin_downloader_save_folder), base);
    EXPECT_EQ(view.destinationText(), kept);
    // The same call that changed the general setting above now writes to the group, because group
    // A has a folder of its own by this point.
    view.setSubFolderType(RSaveToSubFolderType::yyyy_mm);
    EXPECT_EQ(ObjectStore::object<RProjectGroup>(QStringLiteral("ga"))->subFolderType, RSaveToSubFolderType::yyyy_mm);
    // The next project of the group goes there.
    makeURLProjects();
    // The port reads the selected group, still A, when the project is made. Its scheme adds the
    // year and the month as two nested folders, such as 2030/03, and the "~" stays in the stored
    // path.
    const auto created = urlProjects->addURLProject(QUrl(QStringLiteral("https://video.example/watch?v=g")));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->urlSaveFolder,
              kept + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy/MM")));
    // Group B keeps its folder and its own scheme.
    groups.selectGroup(*ObjectStore::object<RProjectGroup>(QStringLiteral("gb")));
    EXPECT_EQ(view.destinationText(), b.saveToFolder.value());
}

// ---- The download bar.

TEST_F(DownloadViewsTest, TheBarHandsItsTextToTheURLProjects) {
    makeURLProjects();
    DownloadBarView::Hooks hooks;
    // The hook looks up urlProjects when it is called, so the bar must not be used after the reset
    // at the end of the test.
    hooks.addURLProjectsFromText = [this](const QString& text) { urlProjects->addURLProjectsFromText(text); };
    DownloadBarView bar(groups, PrefDownloadViewModel::shared(), hooks);
    // No link: the toast, and the field is emptied all the same.
    bar.addressField()->setPlainText(QStringLiteral("no address here"));
    bar.returnButton()->click();
    EXPECT_EQ(toasts, QStringList{QStringLiteral("⚠️ ") + UniTexts::textPleaseEnterAValidUrl()});
    EXPECT_TRUE(bar.addressField()->toPlainText().isEmpty());

    // Two links among prose: two projects in order; the first turn runs, the second waits.
    const int before = int(global->sortedProjects().size());
    // The line break ends the first address, and the full stop after the second is not part of it,
    // as the exact comparisons below show.
    bar.addressField()->setPlainText(
        QStringLiteral("first https://video.example/watch?v=one\nand then https://video.example/watch?v=two."));
    bar.returnButton()->click();
    EXPECT_TRUE(bar.addressField()->toPlainText().isEmpty());
    global->reloadProjects();
    const QList<RProject> all = global->sortedProjects();
    ASSERT_EQ(int(all.size()), before + 2);
    QStringList urls;
    for (const RProject& p : all)
        if (p.fileKind == ProjectFileKind::url)
            urls.append(p.url);
    EXPECT_TRUE(urls.contains(QStringLiteral("https://video.example/watch?v=one")));
    EXPECT_TRUE(urls.contains(QStringLiteral("https://video.example/watch?v=two")));
    ASSERT_TRUE(urlProjects->runningTask());
    // The downloader script hangs, so the first project keeps the turn at its information fetch.
    // That holds the second one in the queue long enough to be seen there.
    for (const RProject& p : all) {
        if (p.url.endsWith(QLatin1String("v=two"))) {
            EXPECT_EQ(project(p.projectId).urlState, URLProjectState::queued);
        }
    }

    // A playlist address opens the playlist window.
    bar.addressField()->setPlainText(QStringLiteral("https://www.youtube.com/playlist?list=PL1"));
    bar.returnButton()->click();
    // The address arrives only through the event loop, so the test waits for it, up to 15 seconds,
    // and goes on as soon as it is there.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !playlists.isEmpty(); }, 15000));
    EXPECT_EQ(playlists.value(0).toString(), QStringLiteral("https://www.youtube.com/playlist?list=PL1"));
    urlProjects.reset();
}

TEST_F(DownloadViewsTest, TheBarsNoteAndDebugPanel) {
    SettingsStore::write(SettingsKey::plugin_downloader_v2_quick_options, false);
    int panels = 0;
    DownloadBarView::Hooks hooks;
    // Counts how often the panel is made. The new widget belongs to the parent it is given, so the
    // test does not delete it.
    hooks.makeDebugPanel = [&](QWidget* parent) {
        ++panels;
        return new QWidget(parent);
    };
    DownloadBarView bar(groups, PrefDownloadViewModel::shared(), hooks);
    EXPECT_EQ(bar.debugPanel(), nullptr);
    // The signal is emitted by hand, which stands for a click without mouse events. The setting
    // and the panel must both follow from it directly, as no event loop runs before the checks.
    emit bar.ffmpegNote()->clicked();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::plugin_downloader_v2_quick_options));
    EXPECT_TRUE(bar.debugPanel());
    EXPECT_EQ(panels, 1);
    // At least one decimal is kept, and as many as needed beyond that: 0.5 gives 50.0% and 0.4567
    // gives 45.67%.
    EXPECT_EQ(DownloadBarView::percentText(0.5f), QStringLiteral("50.0%"));
    EXPECT_EQ(DownloadBarView::percentText(0.4567f), QStringLiteral("45.67%"));
    // Switched off again, so that the option is not left on by this test.
    SettingsStore::write(SettingsKey::plugin_downloader_v2_quick_options, false);
}

// ---- The playlist window over a loopback site.

QByteArray playlistPage() {
    // Id and title are put into the JSON as they are, so they must not contain quotes or
    // backslashes.
    auto entry = [](const char* id, const char* title) {
        return QByteArray(R"({"playlistVideoRenderer": {"videoId": ")") + id + R"(", "title": {"runs": [{"text": ")" +
               title + R"("}]}}})";
    };
    // The order matters: the test below picks rows 0 and 2 and expects the first and the third
    // title.
    return "<script>var ytInitialData = {\"contents\": [" + entry("v1", "First video") + "," +
           entry("v2", "Second video") + "," + entry("v3", "Third video") + "]};</script>";
}

TEST_F(DownloadViewsTest, ThePlaylistWindowListsThePlaylistAndAddsThePickedVideos) {
    LoopbackHttpServer site;
    ASSERT_TRUE(site.listen());
    site.setRoute(QStringLiteral("/playlist"), LoopbackHttpServer::Reply{200, {}, playlistPage()});
    QNetworkAccessManager network;
    makeURLProjects();
    // Set before the window exists. The picked videos must carry this value in their projects,
    // which shows that it travels from the setting through the window's hook.
    SettingsStore::write(SettingsKey::url_prefix_select, QStringLiteral("360p"));
    YTPlaylistViewModel::Hooks hooks;
    hooks.network = &network;
    // Sends the read to the loopback site although the window is given a youtube.com address. The
    // list parameter is still taken from that address, as the recorded request shows.
    hooks.origin = site.baseUrl();
    hooks.addURLProjects = [this](const QList<QUrl>& addresses, const QStringList& titles, const QString& prefix) {
        urlProjects->addURLProjects(addresses, titles, prefix);
    };
    // The window deletes itself after adding, so a plain pointer would dangle. QPointer turns null
    // instead, and the test can check for that.
    QPointer<YTPlaylistWin> window =
        new YTPlaylistWin(QStringLiteral("https://www.youtube.com/playlist?list=PL9"), hooks);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->table()->rowCount() == 3; }, 30000));
    EXPECT_EQ(window->viewModel().fetchState(), YTFetchState::fetched);
    EXPECT_EQ(window->bottomText()->text(), window->bottomTextFor(3, 0));
    EXPECT_EQ(site.requests().value(0).query.queryItemValue(QStringLiteral("list")), QStringLiteral("PL9"));
    // selectRow replaces the selection with row 2. The next call adds row 0 without clearing it,
    // so the two picked rows have an unpicked one between them.
    window->table()->selectRow(2);
    window->table()->selectionModel()->select(window->table()->model()->index(0, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(window->bottomText()->text(), window->bottomTextFor(3, 2));
    window->addButton()->click();
    // Deletions requested with deleteLater wait for the event loop, so they are carried out here
    // explicitly before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    global->reloadProjects();
    QStringList names;
    for (const RProject& p : global->sortedProjects())
        if (p.fileKind == ProjectFileKind::url) {
            names.append(p.fileName);
            EXPECT_EQ(p.urlPrefixSelect, QStringLiteral("360p"));
        }
    // Sorted because only the set of names is checked, not the order of the projects. "Second
    // video" must be missing, since its row was not picked.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("First video"), QStringLiteral("Third video")}));
    urlProjects.reset();
}

// The read fails, as nothing is expected to answer at this origin. The state still ends as
// fetched, so fetched means that the read is over, not that it found videos. The failure itself is
// seen only through the alert.
TEST_F(DownloadViewsTest, APlaylistWindowWithoutVideosShowsTheEmptyStateAndTheFailure) {
    QNetworkAccessManager network;
    QStringList alerts;
    YTPlaylistViewModel::Hooks hooks;
    hooks.network = &network;
    hooks.origin = QUrl(QStringLiteral("http://127.0.0.1:9"));
    hooks.showAlert = [&](const QString& message) { alerts.append(message); };
    // This window lives on the stack, unlike the one in the test above, so it must not delete
    // itself. That holds because adding with nothing picked leaves it open.
    YTPlaylistWin window(QStringLiteral("https://www.youtube.com/playlist?list=PL1"), hooks);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.viewModel().fetchState() == YTFetchState::fetched; }, 30000));
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_EQ(window.table()->rowCount(), 0);
    EXPECT_EQ(window.bottomText()->text(), window.bottomTextFor(0, 0));
    // One read per window: the search button does not read again.
    window.searchButton()->click();
    EXPECT_EQ(alerts.size(), 1);
    // Adding with nothing picked keeps the window.
    window.addButton()->click();
    EXPECT_TRUE(window.isVisible());
}

} // namespace
