// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/FilePermissionFixViewModel.h"
#include "access/FilePermissionFixWin.h"
#include "access/FilePermissionManager.h"
#include "access/FilePermissionView.h"
#include "access/FolderWritePermissionIndicator.h"
#include "shared/MFileBook.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"

#include "data/RFile.h"
#include "data/RModel.h"
#include "data/RMonitorFolder.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RProjectPreset.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "support/TestWork.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Records what the repair asks of the rest of the application.
struct World {
    // The project id and the address written for it, in call order, so a test can compare the
    // whole list at once.
    std::vector<std::pair<QString, QString>> projectWrites;
    // The same for watched folders, keyed by the folder's key. An empty address here means the
    // folder was unlinked.
    std::vector<std::pair<QString, QString>> folderWrites;
    // Ids of projects passed to openProjectEditor; those passed to openEditorWindow go to opened,
    // which keeps the two ways into the editor apart.
    std::vector<QString> continued;
    std::vector<QString> opened;
    QStringList alerts;
    QStringList errorAlerts;
    // Unlike the lists above, this one and openTabs are input: a test fills them and the services
    // answer from them.
    std::vector<FixMonitorFolder> monitorFolders;
    QStringList openTabs;
};

// Gives each test an empty World and a set of services whose functions write into it or read from
// it. These functions hold a pointer to the fixture, so they must not be called once it is gone.
class FilePermissionTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        auto& s = services;
        // Returning true reports the address as stored. A test that needs a refusal puts its own
        // function in place of this one.
        s.writeProjectFileUrl = [this](const QString& id, const QString& url) {
            world.projectWrites.emplace_back(id, url);
            return true;
        };
        s.writeMonitorFolderUrl = [this](const QString& key, const QString& url) {
            world.folderWrites.emplace_back(key, url);
            return true;
        };
        // Reads the list at the time of the call, so a test may fill world.monitorFolders after
        // SetUp has run.
        s.monitorFolders = [this] { return world.monitorFolders; };
        s.openProjectEditor = [this](const FixProject& p) { world.continued.push_back(p.projectId); };
        s.isEditorTabOpen = [this](const FixProject& p) { return world.openTabs.contains(p.projectId); };
        s.openEditorWindow = [this](const FixProject& p) { world.opened.push_back(p.projectId); };
        s.showAlert = [this](const QString& m) { world.alerts << m; };
        s.showErrorAlert = [this](const QString& m) { world.errorAlerts << m; };
        // Settings are reached through static calls and do not belong to the fixture. Both are
        // cleared here so that a value left by an earlier test cannot add an item to a launch
        // check or pass for a result.
        SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>());
        SettingsStore::write(SettingsKey::latest_open_project_id, std::optional<QString>());
    }
    // The environment belongs to the whole process. TearDown also runs after a failed ASSERT, so a
    // test that sets the variable cannot leave the later ones running under it.
    void TearDown() override { unsetenv("APP_SANDBOX_CONTAINER_ID"); }

    // Creates missing parents too, so "new/watch" needs no earlier call for "new". The returned
    // path is the one inside the temporary folder.
    QString makeFolder(const QString& name) {
        QDir(dir.path()).mkpath(name);
        return dir.filePath(name);
    }
    QString makeFile(const QString& path) {
        QFile file(dir.filePath(path));
        QDir().mkpath(QFileInfo(file).path());
        // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // A known content, which the launch check test reads back to see that the file was left
        // alone. The file is closed when the function returns.
        file.write("keep me");
        return file.fileName();
    }
    // An item for a project's media file; the path need not exist. With ran the project gets a
    // task id made from its own, "p1" giving "p1-task"; without it the task id stays empty, as for
    // a project that was never processed.
    static FixFileItem projectItem(const QString& path, const QString& id, bool ran = true) {
        FixFileItem item;
        item.url = QUrl::fromLocalFile(path);
        item.project = FixProject{id, QFileInfo(path).fileName(), false,
                                  ran ? std::optional<QString>(id + "-task") : std::nullopt};
        return item;
    }
    static FixFileItem folderItem(const QString& path, FixFileItemFrom from, const QString& key = {}) {
        FixFileItem item;
        item.url = QUrl::fromLocalFile(path);
        item.type = FixFileItemType::folder;
        item.from = from;
        // Without a key the item has no watched folder behind it, which is how the automatic WAV
        // folder's items are built.
        if (!key.isEmpty())
            item.monitorFolder = FixMonitorFolder{key, true, item.url.toString()};
        return item;
    }

    QTemporaryDir dir;
    World world;
    FilePermissionServices services;
    const MFileBook book;
};

// A chooser that answers at once, remembering what it was asked.
struct ScriptedChooser {
    // Empty stands for a cancelled choice, and that is also the starting state.
    std::optional<QUrl> answer;
    std::vector<std::pair<bool, QString>> asked; // files only, start folder
    // The returned function points back to this object, so the chooser must live as long as it may
    // be called. In return, a new answer set between two repairs is picked up without setting the
    // chooser again.
    FilePermissionFixViewModel::Chooser function() {
        return [this](const FixFileItem&, bool filesOnly, const QString& start,
                      std::function<void(std::optional<QUrl>)> done) {
            // Noted before done runs, so the question is on record whatever the repair then does
            // with the answer.
            asked.emplace_back(filesOnly, start);
            done(answer);
        };
    }
};

// Three kinds of item, three places to store the new address: the project's record, the watched
// folder's record and the WAV folder setting.
TEST_F(FilePermissionTest, PointingItemsToTheirNewPlaceStoresTheNewPlace) {
    const QString newMedia = makeFile("new/clip.mp4");
    const QString newFolder = makeFolder("new/watch");
    const QString newWav = makeFolder("new/wav");
    FilePermissionFixViewModel vm({projectItem("/old/media/clip.mp4", "p1"),
                                   folderItem("/old/watch", FixFileItemFrom::monitorAutoAddFolder, "m1"),
                                   folderItem("/old/wav", FixFileItemFrom::autoWavMonitor)},
                                  services, book);
    ScriptedChooser chooser;
    vm.setChooser(chooser.function());

    struct Step {
        int index;
        QString chosen;
        bool filesOnly;
        QString startFolder;
    };
    // The start folder is the parent of the lost path: "/old/media/clip.mp4" starts in
    // "/old/media", while "/old/watch" and "/old/wav" both start in "/old". The project item asks
    // for a file, the other two for a folder.
    const Step steps[] = {{0, newMedia, true, "/old/media"}, {1, newFolder, false, "/old"}, {2, newWav, false, "/old"}};
    for (const Step& step : steps) {
        chooser.answer = QUrl::fromLocalFile(step.chosen);
        vm.fixItem(vm.fixItems()[step.index]);
        EXPECT_EQ(chooser.asked.back(), std::make_pair(step.filesOnly, step.startFolder));
        EXPECT_TRUE(vm.fixItems()[step.index].isFixed);
        EXPECT_EQ(vm.fixItems()[step.index].fixedURL, QUrl::fromLocalFile(step.chosen));
        // Goes false, false, true: repairing the last open item is enough to turn it, without a
        // call to continueFix.
        EXPECT_EQ(vm.isAllFixed(), step.index == 2);
    }
    const QString address = [](const QString& p) { return MFileBook::addressText(QUrl::fromLocalFile(p)); }(newMedia);
    EXPECT_EQ(world.projectWrites, (std::vector<std::pair<QString, QString>>{{"p1", address}}));
    // One write although two folders were repaired: the WAV folder goes to the settings and not
    // through writeMonitorFolderUrl. The size is asserted first because the next lines index into
    // the list.
    ASSERT_EQ(world.folderWrites.size(), 1u);
    EXPECT_EQ(world.folderWrites[0].first, "m1");
    EXPECT_EQ(world.folderWrites[0].second, MFileBook::addressText(QUrl::fromLocalFile(newFolder)));
    EXPECT_EQ(SettingsStore::read(SettingsKey::auto_wav_folder), QUrl::fromLocalFile(newWav));
}

// Three failed attempts on the same item, each stopped at a later stage than the one before. The
// checks at the end cover them all, since a success in any of them would have left the item fixed.
TEST_F(FilePermissionTest, CancelledChoicesAndRefusedBookmarksLeaveTheItemUnfixed) {
    FilePermissionFixViewModel vm({projectItem("/old/clip.mp4", "p1")}, services, book);
    ScriptedChooser chooser;
    vm.setChooser(chooser.function());
    vm.fixItem(vm.fixItems()[0]); // cancelled

    // Makes the process look sandboxed, so that storing a place needs a bookmark. It stays set for
    // the third attempt, too.
    setenv("APP_SANDBOX_CONTAINER_ID", "quillon-test", 1);
    chooser.answer = QUrl::fromLocalFile(dir.filePath("vanished.mp4"));
    vm.fixItem(vm.fixItems()[0]); // no bookmark can be made of a missing file

    // Swapped in after the view model was built, so this attempt relies on the view model looking
    // at the fixture's services and not at a copy taken earlier.
    services.writeProjectFileUrl = [](const QString&, const QString&) { return false; };
    chooser.answer = QUrl::fromLocalFile(makeFile("there.mp4"));
    vm.fixItem(vm.fixItems()[0]); // the record cannot be written

    EXPECT_FALSE(vm.fixItems()[0].isFixed);
    EXPECT_FALSE(vm.isAllFixed());
}

TEST_F(FilePermissionTest, UnlinkingFolders) {
    // Filled first, so that the empty setting at the end shows it was cleared by unlinking and not
    // just left as SetUp made it.
    SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(QUrl::fromLocalFile("/old/wav")));
    FilePermissionFixViewModel vm({projectItem("/old/clip.mp4", "p1"),
                                   folderItem("/old/watch", FixFileItemFrom::monitorAutoAddFolder, "m1"),
                                   folderItem("/old/wav", FixFileItemFrom::autoWavMonitor)},
                                  services, book);
    // Walks over a copy, because removeLink changes the items of the list that fixItems gives out.
    for (const FixFileItem& item : QList<FixFileItem>(vm.fixItems()))
        vm.removeLink(item);
    EXPECT_FALSE(vm.fixItems()[0].isFixed) << "project items cannot be unlinked";
    EXPECT_TRUE(vm.fixItems()[1].isFixed);
    EXPECT_TRUE(vm.fixItems()[2].isFixed);
    // Unlinking a watched folder stores an empty address under its key. The refused project item
    // and the WAV folder add no write here.
    EXPECT_EQ(world.folderWrites, (std::vector<std::pair<QString, QString>>{{"m1", ""}}));
    EXPECT_EQ(SettingsStore::read(SettingsKey::auto_wav_folder), std::nullopt);
}

TEST_F(FilePermissionTest, ContinueAndSkip) {
    {
        FilePermissionFixViewModel vm({folderItem("/old/watch", FixFileItemFrom::monitorAutoAddFolder, "m1")}, services,
                                      book);
        QSignalSpy closes(&vm, &FilePermissionFixViewModel::winCloseMarkChanged);
        vm.continueFix();
        // With an open item, continueFix shows one alert and leaves the window open.
        EXPECT_EQ(world.alerts, QStringList{Texts::textPleaseFixAllFilePermissionsFirst()});
        EXPECT_EQ(closes.count(), 0);
        vm.removeLink(vm.fixItems()[0]);
        EXPECT_FALSE(vm.isAllFixed()) << "unlinking does not recompute";
        // This second call brings isAllFixed up to date itself before deciding, so it closes the
        // window although the flag was still false when it began.
        vm.continueFix();
        EXPECT_TRUE(vm.isAllFixed());
        EXPECT_EQ(closes.count(), 1);
        // A folder has no project to go on with, so no editor is opened.
        EXPECT_TRUE(world.continued.empty());
    }
    {
        // One item for each way skip can go: no task id gives the error alert, an open tab is left
        // as it is, and the last two get a window. World is shared with the block above, but that
        // block left errorAlerts and opened empty.
        FilePermissionFixViewModel vm({projectItem("/a.mp4", "never-ran", false), projectItem("/b.mp4", "tabbed"),
                                       projectItem("/c.mp4", "c"), projectItem("/d.mp4", "d")},
                                      services, book);
        world.openTabs << "tabbed";
        QSignalSpy closes(&vm, &FilePermissionFixViewModel::winCloseMarkChanged);
        vm.skip();
        EXPECT_EQ(closes.count(), 1);
        EXPECT_EQ(world.errorAlerts, QStringList{Texts::textProjectMustStartProcess()});
        EXPECT_EQ(world.opened, (std::vector<QString>{"c", "d"}));
        // Windows open in item order and the last one opened is remembered, hence "d" and not "c".
        EXPECT_EQ(SettingsStore::read(SettingsKey::latest_open_project_id), QString("d"));
    }
}

TEST_F(FilePermissionTest, LaunchCheckListsMissingAndUnwritableFolders) {
    const QString good = makeFolder("good");
    // A hidden file of the user's own in the writable folder. Trying out the folder must neither
    // overwrite nor remove it, which the end of the test checks.
    const QString userFile = makeFile("good/.test_write_permission");
    const QString missing = dir.filePath("missing");
    // The first four must not be reported: writable, switched off, not a valid URL, and empty.
    // "gone" was never created, and "/proc" exists but takes no new files, even from root.
    world.monitorFolders = {
        {"ok", true, QUrl::fromLocalFile(good).toString()},
        {"off", false, QUrl::fromLocalFile(missing).toString()},
        {"unparsable", true, "http://[bad"},
        {"empty", true, ""},
        {"gone", true, QUrl::fromLocalFile(missing).toString()},
        {"readonly", true, QUrl::fromLocalFile("/proc").toString()},
    };
    // Becomes ".../missing-wav", which does not exist either, so the WAV folder is reported as
    // well.
    SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(QUrl::fromLocalFile(missing + "-wav")));

    const QList<FixFileItem> items = FilePermissionManager(services, book).checkWatchedFolders();
    // Watched folders come first, in the order of their list, and the WAV folder comes last. The
    // count is asserted because the lines below index the items and open their optional folder.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].monitorFolder->key, "gone");
    EXPECT_EQ(items[0].url, QUrl::fromLocalFile(missing));
    EXPECT_EQ(items[1].monitorFolder->key, "readonly");
    EXPECT_EQ(items[2].from, FixFileItemFrom::autoWavMonitor);
    for (const FixFileItem& item : items) {
        EXPECT_EQ(item.type, FixFileItemType::folder);
        EXPECT_FALSE(item.isFixed);
    }
    // The test leaves the folder as it found it, the user's own file included.
    EXPECT_EQ(QDir(good).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{".test_write_permission"});
    QFile kept(userFile);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me");
}

// The name given has no suffix and is compared with the entries of the folder without theirs;
// writability is found by trying a write.
TEST_F(FilePermissionTest, IndicatorCheckFindsWritabilityAndNameClashes) {
    const QString folder = makeFolder("results");
    makeFile("results/Interview.srt");
    makeFile("results/lower.srt");
    makeFolder("results/Subfolder");
    makeFile("results/.Hidden.srt");
    makeFile("results/caf\u00E9.srt");
    makeFile("results/a.tar.gz");
    struct Case {
        QString folder;
        QString name;
        bool writable;
        bool sameName;
    };
    // "LOWER" misses lower.srt, so letter case counts. A subfolder clashes like a file, hidden
    // entries do not, and a decomposed "café" meets the composed one. "a.tar" meets a.tar.gz, so
    // just the last suffix is cut. "cpuinfo" does exist in "/proc", yet no clash is told for a
    // folder that cannot be written.
    const Case cases[] = {
        {folder, "Interview", true, true},  {folder, "LOWER", true, false},   {folder, "Subfolder", true, true},
        {folder, "Hidden", true, false},    {folder, ".Hidden", true, false}, {folder, "cafe\u0301", true, true},
        {folder, "a.tar", true, true},      {folder, "", true, false},        {dir.filePath("none"), "x", false, false},
        {"/proc", "cpuinfo", false, false},
    };
    for (const Case& c : cases) {
        const auto result = FolderWritePermissionIndicator::performWritePermissionCheck(
            book, QUrl::fromLocalFile(c.folder), std::nullopt, c.name);
        EXPECT_EQ(result.writable, c.writable) << c.folder.toStdString() << " " << c.name.toStdString();
        EXPECT_EQ(result.sameName, c.sameName) << c.name.toStdString();
    }
    // The trial files must be gone again after all the checks. They are hidden, so the listing has
    // to ask for hidden files.
    EXPECT_FALSE(QDir(folder).entryList(QDir::Hidden | QDir::Files).join(",").contains(".quillon_write_test_"));
}

TEST_F(FilePermissionTest, IndicatorUsesTheParentFoldersBookmarkWhenGiven) {
    setenv("APP_SANDBOX_CONTAINER_ID", "quillon-test", 1);
    const QUrl parent = QUrl::fromLocalFile(makeFolder("granted"));
    const QUrl inner = QUrl::fromLocalFile(makeFolder("granted/inner"));
    // Saves a bookmark for the outer folder alone; the inner one has none of its own.
    ASSERT_TRUE(book.saveURL(parent, "test"));
    EXPECT_TRUE(FolderWritePermissionIndicator::performWritePermissionCheck(book, inner, parent, {}).writable);
    // Same folder and same rights on disk as above, but without the parent the grant is not found.
    // So it is the bookmark that decides here, not the file system.
    EXPECT_FALSE(FolderWritePermissionIndicator::performWritePermissionCheck(book, inner, std::nullopt, {}).writable);
}

TEST_F(FilePermissionTest, IndicatorShowsTheNewestOutcome) {
    const QString folder = makeFolder("shown");
    makeFile("shown/Talk.mp4");
    TestWork work;
    // Starts with a name that clashes with nothing. A clash reported later can therefore come just
    // from the check for "Talk", not from an older one.
    FolderWritePermissionIndicator indicator(work.runner(), book, QUrl::fromLocalFile(folder), "Other");
    QSignalSpy checked(&indicator, &FolderWritePermissionIndicator::checked);
    // Already true before the widget is shown, so a caller never sees an outcome that was not
    // worked out yet.
    EXPECT_TRUE(indicator.isChecking());
    indicator.show();
    indicator.setCheckFileName("Talk"); // supersedes the check started on showing
    // The outcome arrives through the event loop, which wait keeps running for at most five
    // seconds.
    ASSERT_TRUE(checked.wait(5000));
    EXPECT_FALSE(indicator.isChecking());
    EXPECT_TRUE(indicator.hasWritePermission());
    EXPECT_TRUE(indicator.hasExistSameFileName());
    EXPECT_TRUE(indicator.explanation().contains("Talk -> " + folder));

    indicator.setFolderURL(QUrl::fromLocalFile(dir.filePath("missing")));
    // The old outcome stops counting as soon as the folder changes, before the new check has
    // reported.
    EXPECT_TRUE(indicator.isChecking());
    ASSERT_TRUE(checked.wait(5000));
    EXPECT_FALSE(indicator.hasWritePermission());
    EXPECT_TRUE(indicator.explanation().startsWith(Texts::textFolderDoesNotHaveWritePermission()));
    // A click opens the popup, which must show the same text as explanation() gives.
    QTest::mouseClick(&indicator, Qt::LeftButton);
    ASSERT_TRUE(indicator.popup());
    EXPECT_EQ(indicator.popup()->findChild<QLabel*>("popupText")->text(), indicator.explanation());
}

TEST_F(FilePermissionTest, RepairWindowDrivesItsViewModel) {
    const QString media = makeFile("moved/clip.mp4");
    // The window deletes itself on closing, so it is made with new and watched through a QPointer,
    // which turns null at that moment.
    QPointer<FilePermissionFixWin> window = new FilePermissionFixWin(
        {projectItem("/old/clip.mp4", "p1"), folderItem("/old/watch", FixFileItemFrom::monitorAutoAddFolder, "m1")},
        services, book);
    window->show();
    ScriptedChooser chooser;
    // Set before any button is pressed, so the test never waits on a real file dialog.
    window->viewModel()->setChooser(chooser.function());

    // Two items but one trash button: the project item cannot be unlinked and offers none.
    EXPECT_EQ(window->findChildren<QToolButton*>("trashButton").size(), 1);
    auto selects = window->findChildren<QPushButton*>("selectButton");
    ASSERT_EQ(selects.size(), 2);
    EXPECT_TRUE(selects[0]->isDefault());

    chooser.answer = QUrl::fromLocalFile(media);
    window->activateWindow();
    // The key press below is meant for the active window, so it has to wait until the window
    // system has made it active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWindowWaitMs));
    QTest::keyClick(window, Qt::Key_Return); // the first open item's Select
    auto* fixedPath = window->findChild<QLabel*>("fixedPathLabel");
    ASSERT_TRUE(fixedPath);
    EXPECT_EQ(fixedPath->text(), "-> " + media);
    EXPECT_TRUE(window->findChild<QLabel*>("fixedMark"));

    // The folder item is still open, so this click brings the alert and the window stays.
    window->findChild<QPushButton*>("continueButton")->click();
    EXPECT_EQ(world.alerts.size(), 1);
    window->findChild<QToolButton*>("trashButton")->click();
    window->findChild<QPushButton*>("continueButton")->click();
    // Deferred deletion waits for an event loop, and none is running here. Sending the pending
    // events by hand makes the QPointer check below meaningful.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the window closes when every item is fixed";
    EXPECT_EQ(world.continued, std::vector<QString>{"p1"});
}

// Runs the repair against a real store in place of the recorders, from the launch check to the
// addresses read back.
TEST_F(FilePermissionTest, RepairsAreWrittenIntoTheRecords) {
    StoreConfig config;
    config.path = dir.filePath("records.sqlite");
    config.classes = {schemaOf<RProject>(),       schemaOf<RTask>(),  schemaOf<RMonitorFolder>(),
                      schemaOf<RProjectPreset>(), schemaOf<RModel>(), schemaOf<RProjectGroup>(),
                      schemaOf<RFile>()};
    // The path and the classes must be set before the store is opened.
    ObjectStore::configure(config);
    ObjectStore::open();
    RProject project;
    project.projectId = "p1";
    project.fileName = "clip.mp4";
    project.fileUrl = "file:///old/clip.mp4";
    RMonitorFolder watched;
    watched.folderId = "m1";
    watched.enable = true;
    watched.folderUrl = "file:///old/watch";
    ObjectStore::write([&](WriteTxn& txn) {
        txn.add(project);
        txn.add(watched);
    });
    const FilePermissionServices records = FilePermissionServices::overRecords();
    // Just the three functions that touch records are replaced; alerts and editor calls still end
    // up in World.
    services.writeProjectFileUrl = records.writeProjectFileUrl;
    services.writeMonitorFolderUrl = records.writeMonitorFolderUrl;
    services.monitorFolders = records.monitorFolders;

    const QList<FixFileItem> found = FilePermissionManager(services, book).checkWatchedFolders();
    // The folder "/old/watch" does not exist, and the WAV setting was cleared in SetUp, so the
    // watched record is the single finding.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].monitorFolder->key, "m1");

    FixFileItem projectEntry = projectItem("/old/clip.mp4", "");
    // Replaces the placeholder project with one made from the stored record, so the item carries
    // the id "p1" that the write will look for.
    projectEntry.project = fixProjectOf(project);
    FixFileItem folderEntry = folderItem("/old/watch", FixFileItemFrom::monitorAutoAddFolder);
    folderEntry.monitorFolder = fixMonitorFolderOf(watched);
    // No record has this id, so storing its new address must fail.
    FixFileItem orphan = projectItem("/old/orphan.mp4", "no-such-project");
    FilePermissionFixViewModel vm({projectEntry, folderEntry, orphan}, services, book);
    ScriptedChooser chooser;
    vm.setChooser(chooser.function());

    const QString media = makeFile("moved/clip.mp4");
    chooser.answer = QUrl::fromLocalFile(media);
    vm.fixItem(vm.fixItems()[0]);
    // Gets the same existing file as the first item. What sets the two apart is the missing
    // record, not the chosen place.
    vm.fixItem(vm.fixItems()[2]);
    chooser.answer = QUrl::fromLocalFile(makeFolder("moved/watch"));
    vm.fixItem(vm.fixItems()[1]);

    EXPECT_EQ(ObjectStore::object<RProject>("p1")->fileUrl, MFileBook::addressText(QUrl::fromLocalFile(media)));
    EXPECT_EQ(ObjectStore::object<RMonitorFolder>("m1")->folderUrl,
              MFileBook::addressText(QUrl::fromLocalFile(dir.filePath("moved/watch"))));
    EXPECT_FALSE(vm.fixItems()[2].isFixed) << "a repair that could not be stored is not shown as done";

    vm.removeLink(vm.fixItems()[1]);
    // The record itself stays; its address is emptied, as in the test with the recorders.
    EXPECT_EQ(ObjectStore::object<RMonitorFolder>("m1")->folderUrl, "");
    // Closed while the database file still exists, since the temporary folder is deleted together
    // with the fixture.
    ObjectStore::closeThreadConnection();
}

TEST_F(FilePermissionTest, RepairWindowsRememberTheirSize) {
    auto* first = new FilePermissionFixWin({}, services, book);
    first->resize(640, 420);
    // Deleted before the second window is built, so the size must have been stored by then.
    // Neither window needs to be shown for it.
    delete first;
    FilePermissionFixWin second({}, services, book);
    EXPECT_EQ(second.size(), QSize(640, 420));
}

TEST_F(FilePermissionTest, RepairWindowOpensOnlyOverFailures) {
    // Nothing to repair gives no window at all, so callers must expect a null pointer.
    EXPECT_EQ(FilePermissionFixWin::showOver({}, services, book), nullptr);
    QPointer<FilePermissionFixWin> window =
        FilePermissionFixWin::showOver({folderItem("/gone/wav", FixFileItemFrom::autoWavMonitor)}, services, book);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->viewModel()->fixItems().size(), 1);
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the window deletes itself when closed";
}

// With no items there is nothing to select, but the two ways out of the window must remain.
TEST_F(FilePermissionTest, RepairViewWithoutItemsShowsOnlyTheFrame) {
    FilePermissionFixViewModel vm({}, services, book);
    FilePermissionView view(&vm);
    EXPECT_TRUE(view.findChildren<QPushButton*>("selectButton").isEmpty());
    EXPECT_TRUE(view.findChild<QPushButton*>("continueButton"));
    EXPECT_TRUE(view.findChild<QPushButton*>("skipButton"));
}

// Every widget of the file-access repair can be built and shown.
TEST(SharedGalleryTest, EachPieceConstructsAndShows) {
    FixFileItem project;
    project.url = QUrl::fromLocalFile("/gone/clip.mkv");
    project.project = FixProject{"p", "clip.mkv", false, std::nullopt};
    // Copied from the project item, then given its own address and project, so it differs in the
    // flag that is true here.
    FixFileItem stream = project;
    stream.url = QUrl::fromLocalFile("/gone/live");
    stream.project = FixProject{"s", "live", true, std::nullopt};
    FixFileItem folder;
    folder.url = QUrl::fromLocalFile("/gone/wav");
    folder.type = FixFileItemType::folder;
    folder.from = FixFileItemFrom::autoWavMonitor;

    TestWork work;
    // Nothing is set on these services: building and showing must work without the fixture's
    // recorders.
    const FilePermissionServices services;
    const MFileBook book;
    // Owns the pieces made with new below. It is declared after the services and the book, so it
    // and its children are destroyed before them.
    QWidget gallery;
    auto* window = new FilePermissionFixWin({project, stream, folder}, services, book, &gallery);
    // A widget with a parent is otherwise drawn inside it. Changing window flags also hides a
    // widget, so this has to come before show().
    window->setWindowFlag(Qt::Window);
    auto* indicator = new FolderWritePermissionIndicator(work.runner(), book, QUrl::fromLocalFile("/tmp"), "x",
                                                         std::nullopt, &gallery);
    auto* info = new KInfoIcon("info", 300, &gallery);
    gallery.show();
    // Showing the gallery shows the children inside it, but not one that is a window of its own,
    // so this one needs its own call.
    window->show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_TRUE(info->isVisible());
    // The indicator keeps to 16 by 16 pixels by itself; the gallery has no layout that could give
    // it a size.
    EXPECT_EQ(indicator->size(), QSize(16, 16));
    EXPECT_FALSE(window->windowTitle().isEmpty());
}

} // namespace
