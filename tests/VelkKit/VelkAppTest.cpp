// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/VelkApp.h"
#include "platform/bundle/Bundle.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/OpenedFiles.h"
#include "platform/settings/SettingsStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestEnvironment.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/NetworkAccess.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Exercises the application layer through its static functions: folders, bundled resources, launch
// counting, machine facts, windows and the version check. Paths are compared with ones built from
// the test home, while bundle info, settings, environment variables and the object store are state
// shared by the whole process. A test that changes such state therefore puts a usable value back
// for those after it. Asynchronous work is driven by hand: waitUntil runs the event loop until a
// result arrives, spinEventLoop gives an unwanted one the chance to appear, and a timer presses
// the buttons of message boxes. The version tests talk to a loopback server, whose recorded
// requests show what was asked.
const QString kBundleId = QStringLiteral("com.pelloran.Quillon");

// Worked out on each call, so the test home is asked for when a test runs and not during static
// initialisation.
QString dataRoot() {
    return TestEnvironment::home() + QStringLiteral("/.local/share/Quillon");
}

// Replaces the whole dictionary, so keys left by an earlier setMainInfo do not linger. Only the
// version varies; tests that spoil the info call this again to restore it.
void setBundleInfo(const QString& version) {
    Bundle::setMainInfo({{QStringLiteral("CFBundleIdentifier"), kBundleId},
                         {QStringLiteral("CFBundleShortVersionString"), version},
                         {QStringLiteral("CFBundleVersion"), QStringLiteral("42")},
                         {QStringLiteral("CFBundleDisplayName"), QStringLiteral("Quillon")}});
}

// ASSERT_TRUE returns from this helper only, so a caller carries on after a failed open with the
// failure recorded. The file is closed when the function returns, which flushes the content before
// anyone reads it back. The parent folder must exist already.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// An unreadable file and an empty one give the same result, so compare with non-empty content when
// existence matters.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    // A null value removes the variable, which is not the same as setting it to an empty text.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Ends with the variable unset rather than with its earlier value, so tests that expect it to
    // be absent can follow.
    ~ScopedEnv() { unsetenv(m_name); }

private:
    // The pointer is kept without copying the text, so the name must outlive the object; the
    // callers pass string literals.
    const char* m_name;
};

// Answers every message box that comes up, recording its text, by pressing
// the button with the given role: a modal one, or one that came of itself
// (shown without blocking, as a question nobody asked for at that moment).
class MessageBoxAnswerer {
public:
    // Polling works for blocking boxes too, because a modal box runs its own event loop and the
    // timer goes on firing inside it. Create the object before the call that may open a box.
    explicit MessageBoxAnswerer(QMessageBox::ButtonRole role) {
        m_timer.setInterval(10);
        // The lambda holds this, and the connection ends with m_timer, a member, so it cannot fire
        // after the object is gone.
        QObject::connect(&m_timer, &QTimer::timeout, [this, role] {
            // The modal box comes first, since it blocks the other windows. Otherwise the visible
            // top-level windows are searched; the cast gives null for one that is not a message
            // box, so the search goes on to the next.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            for (QWidget* window : QApplication::topLevelWidgets())
                if (!box && window->isVisible())
                    box = qobject_cast<QMessageBox*>(window);
            if (!box)
                return;
            // Text and buttons are recorded before the click, because clicking may close the box
            // and run whatever waits for its answer.
            texts.append(box->text());
            QStringList buttons;
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                buttons.append(button->text());
                // If several buttons share the role, the last one in the list is pressed.
                if (box->buttonRole(button) == role)
                    chosen = button;
            }
            buttonTexts.append(buttons);
            // A box without a button of the wanted role is rejected instead, so that a modal one
            // cannot block the test for good.
            if (chosen)
                chosen->click();
            else
                box->reject();
        });
        m_timer.start();
    }

    // Grows together with buttonTexts, one entry for each box handled, so the same index in both
    // belongs to the same box.
    QStringList texts;
    QList<QStringList> buttonTexts;

private:
    QTimer m_timer;
};

// Runs the event loop until the condition holds; the guard only keeps a broken
// test from hanging the run.
template <class Condition> void waitUntil(Condition condition) {
    // Declared before the poll timer, so it is destroyed after it. It is also the context of the
    // guard, which is dropped if the condition holds early and the loop goes away.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    // Tested once up front, so a condition that already holds returns without entering the loop.
    // Running into the 15 second guard is not reported here; callers must check the condition
    // again afterwards.
    if (!condition())
        loop.exec();
}

// Meant for checking that something does not happen. Each round handles pending events for at most
// 10 ms and returns earlier when none are left, so 20 rounds take up to about 200 ms and may take
// far less.
void spinEventLoop(int times = 20) {
    for (int i = 0; i < times; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

// Folders

TEST(VelkAppFolders, LiveUnderTheXdgDataRootInsideAndOutsideTheSandbox) {
    const QString root = dataRoot();
    // Null leaves the variable unset. The expected answers depend on whether it is set, while the
    // expected paths are the same in both rounds.
    for (const char* sandbox : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(sandbox ? "sandboxed" : "not sandboxed");
        ScopedEnv env("APP_SANDBOX_CONTAINER_ID", sandbox);
        EXPECT_EQ(VelkApp::isSandboxed(), sandbox != nullptr);
        EXPECT_EQ(VelkApp::isOutsideSandbox(), sandbox == nullptr);

        EXPECT_EQ(VelkApp::containerDataPath(), root);
        // Asking for the documents folder also creates it, as the next check shows; the caches
        // folder and the documents subfolder behave alike. The logs folder is merely named.
        EXPECT_EQ(VelkApp::documentsURL(), root + "/Documents");
        EXPECT_TRUE(QFileInfo(root + "/Documents").isDir());
        EXPECT_EQ(VelkApp::cachesURL(), TestEnvironment::home() + "/.cache/Quillon");
        EXPECT_TRUE(QFileInfo(TestEnvironment::home() + "/.cache/Quillon").isDir());
        EXPECT_EQ(VelkApp::dataFolderURL("projects"), root + "/projects");
        EXPECT_EQ(VelkApp::logsURL(), root + "/logs");
        EXPECT_EQ(VelkApp::documentsSubfolder("exports"), root + "/Documents/exports");
        EXPECT_TRUE(QFileInfo(root + "/Documents/exports").isDir());
    }
    EXPECT_FALSE(QFileInfo::exists(root + "/logs")) << "the logs folder is left to its writer";
    // The last ScopedEnv has cleared the variable by now, so this also holds outside the sandbox.
    EXPECT_TRUE(VelkApp::isInContainer());
}

TEST(VelkAppFolders, DataFoldersAreCreatedOnlyWhereNothingExists) {
    const QString root = dataRoot();
    // Function pointers let one loop check each getter against its folder name. The call comes
    // before the isDir check because the getter itself makes the folder.
    const std::pair<QString (*)(), const char*> folders[] = {{VelkApp::projectsFolder, "projects"},
                                                             {VelkApp::tasksFolder, "tasks"},
                                                             {VelkApp::assetFilesFolder, "assetFiles"},
                                                             {VelkApp::exportFolder, "export"}};
    for (const auto& [folder, name] : folders) {
        EXPECT_EQ(folder(), root + "/" + name);
        EXPECT_TRUE(QFileInfo(root + "/" + name).isDir()) << name;
    }

    // The name is taken by a plain file before backupFolder is asked for it. The getter must still
    // return the path, and must leave the file and its content alone.
    QDir().mkpath(root);
    writeFile(root + "/backup", "not a folder");
    EXPECT_EQ(VelkApp::backupFolder(), root + "/backup");
    EXPECT_TRUE(QFileInfo(root + "/backup").isFile());
    EXPECT_EQ(readFile(root + "/backup"), "not a folder");
}

// A writer that makes its folder after the data folder was moved, removed or
// replaced while the program ran (a project's audio still being extracted)
// made the data folder again, or wrote into the one put in its place.
TEST(VelkAppFolders, NothingIsMadeInADataFolderChangedWhileTheStoreHasItOpen) {
    const QString root = dataRoot();
    enum class Change { moved, removed, replaced };
    const std::pair<Change, const char*> changes[] = {
        {Change::moved, "moved"}, {Change::removed, "removed"}, {Change::replaced, "replaced"}};
    for (const auto& [change, name] : changes) {
        SCOPED_TRACE(name);
        // Both places are cleared for each round, since a leftover folder at the target would make
        // the renames below fail.
        QDir(root).removeRecursively();
        QDir(root + " aside").removeRecursively();
        StoreConfig config;
        config.path = root + "/default.sqlite";
        ObjectStore::configure(config);
        ASSERT_TRUE(VelkApp::makePath(root)) << "made at the launch, before the store opens";
        ObjectStore::open();
        // Acts as the control: making a folder works while the data folder is unchanged, so the
        // refusal further down comes from the change and nothing else.
        ASSERT_TRUE(VelkApp::makePath(root + "/projects/first")) << "made while the folder is the store's";
        switch (change) {
        case Change::moved:
            ASSERT_TRUE(QDir().rename(root, root + " aside"));
            break;
        case Change::removed:
            ASSERT_TRUE(QDir(root).removeRecursively());
            break;
        case Change::replaced:
            // The new folder has the same path but is not the one the store opened, which now lies
            // aside. A check by path alone would not notice the difference.
            ASSERT_TRUE(QDir().rename(root, root + " aside"));
            ASSERT_TRUE(QDir().mkpath(root));
            break;
        }
        // Refusal must leave no trace: after a move or removal the root stays absent, and after a
        // replacement the new root stays without a projects folder.
        EXPECT_FALSE(VelkApp::makePath(root + "/projects/second"));
        EXPECT_FALSE(QFileInfo::exists(root + "/projects")) << "something was made at the data folder's path";
        EXPECT_EQ(QFileInfo::exists(root), change == Change::replaced);
        const auto letGo = ObjectStore::letGo();
        ASSERT_TRUE(letGo) << "the store let go of the folder";
        // Moved and removed share one value; only the reported new place, checked next for the
        // moved case, tells them apart.
        EXPECT_EQ(letGo->what, change == Change::replaced ? ObjectStore::LetGo::What::replaced
                                                          : ObjectStore::LetGo::What::movedOrRemoved);
        if (change == Change::moved) {
            EXPECT_EQ(letGo->movedTo, root + " aside") << "told where it went";
        }
        // Outside the data folder a folder is made as ever.
        EXPECT_TRUE(VelkApp::makePath(TestEnvironment::home() + "/Videos/l'été clips"));
    }
    // The next tests start from a store of their own.
    QDir(root).removeRecursively();
    QDir(root + " aside").removeRecursively();
    // Pointing the store at a scratch folder means the data root is no longer the folder it has
    // open, so makePath can create the root again for the tests that follow.
    StoreConfig config;
    config.path = TestEnvironment::home() + "/scratch store/default.sqlite";
    QDir().mkpath(TestEnvironment::home() + "/scratch store");
    ObjectStore::configure(config);
    ObjectStore::open();
    EXPECT_TRUE(VelkApp::makePath(root));
}

TEST(VelkAppFolders, DocumentsSubfolderBlockedByAFileStillGivesItsPath) {
    const QString documents = VelkApp::documentsURL();
    // documentsURL has made the folder by now, so the blocking file can be written before the
    // subfolder is asked for.
    writeFile(documents + "/notes", "a file");
    EXPECT_EQ(VelkApp::documentsSubfolder("notes"), documents + "/notes");
    EXPECT_TRUE(QFileInfo(documents + "/notes").isFile());
}

TEST(VelkAppFolders, DownloadsFolderIsTheXdgDownloadsFolder) {
    // The same folder in two forms: a full path for file access, and a short one with the home
    // folder written as a tilde.
    EXPECT_EQ(VelkApp::downloadsURL(), TestEnvironment::home() + "/Downloads");
    EXPECT_EQ(VelkApp::downloadsPath(), "~/Downloads");
}

TEST(VelkAppFolders, ContainerTestComparesWholeComponentsOfTheCleanedPath) {
    const QString root = dataRoot();
    // Paths are judged as text after cleaning and need not exist. For instance
    // projects/./a/../b.srt under the root becomes projects/b.srt and stays inside, while
    // /../Other/file.txt climbs out. QuillonData starts with the same letters as the root but is a
    // different component, and a relative path does not count as inside.
    const struct {
        QString path;
        bool inside;
    } cases[] = {
        {root, true},
        {root + "/", true},
        {root + "/Documents/jfk.wav", true},
        {root + "/projects/./a/../b.srt", true},
        {root + "/does/not/exist/yet.txt", true},
        {root + "Data/file.txt", false},
        {TestEnvironment::home() + "/.local/share/QuillonData", false},
        {TestEnvironment::home() + "/.local/share", false},
        {root + "/../Other/file.txt", false},
        {TestEnvironment::home() + "/.local/share/Other/Quillon/file.txt", false},
        {"/tmp/file.txt", false},
        {".local/share/Quillon/file.txt", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URL::isInAppContainer(c.path), c.inside) << c.path.toStdString();
}

// Demo assets

TEST(VelkAppAssets, CopyOnceThenKeepTheCopyAndReportMissingResources) {
    QTemporaryDir resources;
    ASSERT_TRUE(resources.isValid());
    Bundle::setResourcesPath(resources.path());
    // The source holds one content for the first copy and another for the second, so the target
    // reveals which call wrote it.
    writeFile(resources.path() + "/jfk.wav", "first");
    const QString target = dataRoot() + "/assetFiles/jfk.wav";

    testing::internal::CaptureStdout();
    VelkApp::copyAssetFile("jfk", "wav");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(readFile(target), "first");

    writeFile(resources.path() + "/jfk.wav", "changed");
    testing::internal::CaptureStdout();
    VelkApp::copyAssetFile("jfk", "wav");
    // The path is printed as a percent-encoded file URL, with the quotation marks around the whole
    // message and not only the path.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\"Asset files already exist " + QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded).toStdString() + "\"\n");
    EXPECT_EQ(readFile(target), "first");

    testing::internal::CaptureStdout();
    VelkApp::copyAssetFile("Demo-Earth", "flac");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Source File not found Demo-Earth.flac\n");
    EXPECT_FALSE(QFileInfo::exists(dataRoot() + "/assetFiles/Demo-Earth.flac"));

    testing::internal::CaptureStdout();
    // The path is returned although the file was not copied; asking for it also prints the folder,
    // which is why the output is captured here as well.
    EXPECT_EQ(VelkApp::assetFileURL("Demo-Earth", "flac"), dataRoot() + "/assetFiles/Demo-Earth.flac");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\"assetFolder : \" " + QUrl::fromLocalFile(dataRoot() + "/assetFiles/").toString(QUrl::FullyEncoded).toStdString() + "\n");
    // The resources path is shared by the process and the temporary folder vanishes at the end of
    // the test, so it must not stay set.
    Bundle::setResourcesPath(QString());
}

TEST(BundleResources, FindsOnlyExistingFilesInsideTheResourcesFolder) {
    // The resources folder sits one level down so that a real file can lie beside it. The lookup
    // with ../ then points at something that exists and is refused for its place, not for being
    // missing.
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    QDir(parent.path()).mkpath("resources/sub");
    writeFile(parent.path() + "/resources/clip.m4v", "video");
    writeFile(parent.path() + "/resources/README", "text");
    writeFile(parent.path() + "/secret.txt", "outside");
    Bundle::setResourcesPath(parent.path() + "/resources");

    EXPECT_EQ(Bundle::resourcePath("clip", "m4v"), parent.path() + "/resources/clip.m4v");
    // With an empty extension the name is used as it is, without a trailing dot.
    EXPECT_EQ(Bundle::resourcePath("README", ""), parent.path() + "/resources/README");
    EXPECT_EQ(Bundle::resourcePath("clip", "wav"), "");
    EXPECT_EQ(Bundle::resourcePath("sub", ""), "") << "a folder is not a resource file";
    EXPECT_EQ(Bundle::resourcePath("../secret", "txt"), "");
    Bundle::setResourcesPath(QString());
    EXPECT_EQ(Bundle::resourcePath("clip", "m4v"), "");
}

TEST(BundleInfo, TextValuesOnly) {
    // A number is not turned into text, and text comes back with its spaces kept. A missing key
    // gives the same empty optional as a value of the wrong type.
    Bundle::setMainInfo({{"CFBundleVersion", 12}, {"CFBundleShortVersionString", " 1.0 "}});
    EXPECT_EQ(Bundle::mainInfoString("CFBundleVersion"), std::nullopt);
    EXPECT_EQ(Bundle::mainInfoString("CFBundleShortVersionString"), " 1.0 ");
    EXPECT_EQ(Bundle::mainInfoString("CFBundleIdentifier"), std::nullopt);
    setBundleInfo("1.0");
}

// Identity and launch counter

TEST(VelkAppIdentity, BuildNumberParsesSignedDecimalsOnly) {
    // The whole text has to be a number: 1.2 and 7a give 0 rather than their leading digits, and
    // surrounding spaces are refused. Twenty nines exceed the 64-bit range and give 0 too, so a
    // result of 0 does not tell failure from a real zero.
    const struct {
        std::optional<QString> text;
        qint64 number;
    } cases[] = {
        {"1024", 1024},
        {"+7", 7},
        {"-3", -3},
        {"007", 7},
        {"1.2", 0},
        {"", 0},
        {" 7", 0},
        {"7 ", 0},
        {"7a", 0},
        {"+", 0},
        {"99999999999999999999", 0},
        {std::nullopt, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VelkApp::parseBuildNumber(c.text), c.number) << c.text.value_or("<none>").toStdString();
}

TEST(VelkAppLaunch, SetupCountsLaunchesAndNamesTheApplication) {
    SettingsStore::write(SettingsKey::velk_startup, qint64(0));
    // Taken before the set-ups and compared at the end. Its value depends on what ran earlier in
    // the process, so only its staying the same is checked.
    const qint64 atLaunch = VelkApp::startupCountAtLaunch();
    EXPECT_FALSE(VelkApp::isFirstStartup()) << "before the first set-up the counter is 0";

    // Each set-up adds one to the stored counter. The first startup is the count of exactly 1: it
    // is false at 0, true here, and false again at 2.
    VelkApp::setup(MyAppsId::quillon, ReleaseChannel::webShop);
    EXPECT_EQ(VelkApp::startupCount(), 1);
    EXPECT_TRUE(VelkApp::isFirstStartup());
    EXPECT_EQ(VelkApp::appId(), MyAppsId::quillon);
    EXPECT_EQ(VelkApp::releaseChannel(), ReleaseChannel::webShop);

    VelkApp::setup(MyAppsId::quillon, ReleaseChannel::webShop);
    EXPECT_EQ(VelkApp::startupCount(), 2);
    EXPECT_FALSE(VelkApp::isFirstStartup());
    EXPECT_EQ(VelkApp::startupCountAtLaunch(), atLaunch) << "read once per process";
}

// Machine and process facts

TEST(VelkAppMachine, HypervisorIsSeenInCpuFlagsOrFirmwareNames) {
    // The two texts differ only by the word hypervisor in the flags line. The row with that word
    // in the model name shows that other lines do not count.
    const QString plainCpu = "processor\t: 0\nflags\t\t: fpu vme sse sse2 avx\n";
    const QString guestCpu = "processor\t: 0\nflags\t\t: fpu vme sse hypervisor avx\n";
    // The vendor alone is not enough for Microsoft, which also makes physical machines: the
    // product must say Virtual Machine, and a trailing line break after it does no harm.
    const struct {
        QString cpuinfo, vendor, product;
        bool virtualMachine;
    } cases[] = {
        {guestCpu, "", "", true},
        {plainCpu, "", "", false},
        {"model name\t: hypervisor-ready chip\nflags\t\t: fpu\n", "", "", false},
        {plainCpu, "QEMU", "Standard PC (Q35 + ICH9, 2009)", true},
        {plainCpu, "innotek GmbH", "VirtualBox", true},
        {plainCpu, "VMware, Inc.", "VMware Virtual Platform", true},
        {plainCpu, "Xen", "HVM domU", true},
        {plainCpu, "Microsoft Corporation", "Virtual Machine\n", true},
        {plainCpu, "Microsoft Corporation", "Surface Laptop 5", false},
        {plainCpu, "Dell Inc.", "XPS 13 9310", false},
        {"", "", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VelkApp::isHypervisorReported(c.cpuinfo, c.vendor, c.product), c.virtualMachine)
            << c.vendor.toStdString() << " / " << c.product.toStdString();
}

// Whatever the machine is (these tests often run in a virtual one), only a
// deliberate switch turns tester mode on.
TEST(VelkAppMachine, OnlyAnExplicitSwitchTurnsTesterModeOn) {
    const struct {
        const char* environment; // QUILLON_TESTER, or unset
        bool setting;
        bool testerMode;
    } cases[] = {
        {nullptr, false, false}, {"1", false, true}, {nullptr, true, true},
        {"0", false, false},     {"", false, false}, {"yes", false, false},
    };
    for (const auto& c : cases) {
        ScopedEnv env("QUILLON_TESTER", c.environment);
        // Written in every round, because ScopedEnv restores nothing in the settings and a true
        // from one row would otherwise leak into the next.
        SettingsStore::write(SettingsKey::sys_dev_tester, c.setting);
        EXPECT_EQ(VelkApp::isTesterMode(), c.testerMode)
            << (c.environment ? c.environment : "(unset)") << " / setting " << c.setting;
    }
    SettingsStore::write(SettingsKey::sys_dev_tester, false);
}

TEST(VelkAppMachine, PreviewsRunNeedsExactlyOne) {
    EXPECT_FALSE(VelkApp::isRunningForPreviews());
    {
        // The block ends the first value before the next one is set, and shows that the text true
        // does not count as 1.
        ScopedEnv env("XCODE_RUNNING_FOR_PREVIEWS", "true");
        EXPECT_FALSE(VelkApp::isRunningForPreviews());
    }
    ScopedEnv env("XCODE_RUNNING_FOR_PREVIEWS", "1");
    EXPECT_TRUE(VelkApp::isRunningForPreviews());
}

// Windows

TEST(VelkAppWindows, ActivateShowsTheOnlyWindowButNeedsAKeyWindowAmongSeveral) {
    {
        // Lives in its own block so that it is destroyed before the two windows below appear;
        // activate behaves differently when there are several.
        QWidget only;
        only.show();
        only.hide();
        VelkApp::activate();
        EXPECT_TRUE(only.isVisible());
    }
    QWidget first;
    QWidget second;
    first.show();
    second.show();
    first.hide();
    second.hide();
    // A precondition: with an active window, activate would have something to choose and the two
    // checks after it would prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    VelkApp::activate();
    EXPECT_FALSE(first.isVisible());
    EXPECT_FALSE(second.isVisible());

    // Unlike activate, this needs no active window: it brings up the first and leaves the second
    // hidden.
    VelkApp::showFirstWindow();
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
}

// Version check

class VersionCheck : public testing::Test {
protected:
    // Points the feed setting at the test's own server and sets 1.9 as the running version, which
    // the tests compare against unless they set another.
    void SetUp() override {
        ASSERT_TRUE(server.listen());
        SettingsStore::write(SettingsKey::velk_update_lookup_url, server.baseUrl().toString());
        setBundleInfo("1.9");
    }
    // The settings and the bundle info outlive the fixture, so the address of a server about to go
    // away must not stay behind.
    void TearDown() override {
        SettingsStore::write(SettingsKey::velk_update_lookup_url, QString());
        setBundleInfo("1.0");
    }

    // On success isNewer is set and error is empty; on failure it is the other way round. The
    // called flag tells a finished check from one that never answered.
    struct Outcome {
        bool called = false;
        std::optional<bool> isNewer;
        std::optional<DomainError> error;
    };

    Outcome check() {
        // Shared with the callback because waitUntil can give up while the request is still under
        // way; a late answer then writes to memory the callback still owns, not to a finished
        // stack frame.
        auto outcome = std::make_shared<Outcome>();
        VelkApp::checkVersion(network, [outcome](std::optional<bool> isNewer, const std::optional<DomainError>& error) {
            *outcome = {true, isNewer, error};
        });
        waitUntil([&] { return outcome->called; });
        EXPECT_TRUE(outcome->called);
        return *outcome;
    }

    // The version is pasted into the JSON without escaping, so it must not contain quotation marks
    // or backslashes.
    void serveVersion(const QByteArray& version) {
        server.setRoute("/lookup", LoopbackHttpServer::json(R"({"resultCount":1,"results":[{"version":")" + version +
                                                            R"(","trackName":"Quillon"}]})"));
    }

    // Member order matters: the server is declared first and so destroyed last, after the network
    // access that talks to it, and network can refer to access only because access is built before
    // it.
    LoopbackHttpServer server;
    NetworkAccess access;
    QNetworkAccessManager& network = access.manager();
};

TEST_F(VersionCheck, AsksTheFeedForThisBundleAndComparesVersionsNumerically) {
    // Parts are compared as numbers: 1.10 is newer than 1.9 because 10 exceeds 9, although a plain
    // text comparison would order them the other way.
    const struct {
        QByteArray store;
        QString running;
        bool newer;
    } cases[] = {{"1.10", "1.9", true}, {"2.0", "2.0", false}, {"1.9", "1.10", false}, {"2.0.1", "2.0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store.toStdString() + " vs " + c.running.toStdString());
        setBundleInfo(c.running);
        serveVersion(c.store);
        const Outcome outcome = check();
        EXPECT_EQ(outcome.isNewer, c.newer);
        EXPECT_FALSE(outcome.error.has_value());
    }
    // One request for each of the four rows. The size is asserted first because first() needs a
    // non-empty list.
    ASSERT_EQ(server.requests().size(), 4);
    const auto request = server.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/lookup?bundleId=com.pelloran.Quillon");
}

TEST_F(VersionCheck, RepliesOfTheWrongShapeAreInvalidResponses) {
    // In each body there is no text to be found as the version of the first result: the list is
    // empty, the key is missing, the value is a number, or a level has the wrong type. All of them
    // must end in the same error code.
    const QByteArray bodies[] = {
        R"({"resultCount":0,"results":[]})",
        R"({"results":[{"name":"Quillon"}]})",
        R"({"results":[{"version":2}]})",
        R"({"results":["2.0"]})",
        R"({"results":{"version":"2.0"}})",
        R"([{"version":"2.0"}])",
        R"("2.0")",
        "",
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.toStdString());
        server.setRoute("/lookup", LoopbackHttpServer::json(body));
        const Outcome outcome = check();
        EXPECT_FALSE(outcome.isNewer.has_value());
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_TRUE(outcome.error->is(VersionError::kErrorDomain, VersionError::invalidResponseCode));
    }
}

TEST_F(VersionCheck, ParserAndTransportFailuresCarryTheirDescription) {
    server.setRoute("/lookup", LoopbackHttpServer::json("<html>not json</html>"));
    Outcome outcome = check();
    EXPECT_FALSE(outcome.isNewer.has_value());
    ASSERT_TRUE(outcome.error.has_value());
    // A body that is not JSON keeps the parser's own error domain, unlike JSON of the wrong shape,
    // which is reported under VersionError.
    EXPECT_NE(outcome.error->domain(), VersionError::kErrorDomain);
    EXPECT_FALSE(outcome.error->localizedDescription().isEmpty());

    server.setRoute("/lookup", LoopbackHttpServer::Reply{200, {}, {}, true});
    outcome = check();
    EXPECT_FALSE(outcome.isNewer.has_value());
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_NE(outcome.error->domain(), VersionError::kErrorDomain);
    EXPECT_FALSE(outcome.error->localizedDescription().isEmpty());

    // A short-lived server supplies a port number and is destroyed at the end of the block, so the
    // later check finds nobody listening there.
    quint16 closedPort = 0;
    {
        LoopbackHttpServer gone;
        ASSERT_TRUE(gone.listen());
        closedPort = gone.port();
    }
    SettingsStore::write(SettingsKey::velk_update_lookup_url, QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    outcome = check();
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_NE(outcome.error->domain(), VersionError::kErrorDomain);
}

TEST_F(VersionCheck, FeedAddressKeepsItsPath) {
    // The slash at the end must not be doubled: /feed/ plus lookup has to arrive as /feed/lookup,
    // the one route served here.
    SettingsStore::write(SettingsKey::velk_update_lookup_url, server.baseUrl().toString() + "/feed/");
    server.setRoute("/feed/lookup", LoopbackHttpServer::json(R"({"results":[{"version":"3"}]})"));
    EXPECT_EQ(check().isNewer, true);
}

TEST_F(VersionCheck, FailsAtOnceWithoutBundleInformationOrFeedAddress) {
    // These failures are thrown from the call itself and do not reach the completion, so no event
    // loop is needed. An exception of another type is not caught and fails the test.
    const auto failsAtOnce = [this] {
        try {
            VelkApp::checkVersion(network, [](std::optional<bool>, const std::optional<DomainError>&) {});
        } catch (const DomainError& error) {
            return error.is(VersionError::kErrorDomain, VersionError::invalidBundleInfoCode);
        }
        return false;
    };
    Bundle::setMainInfo({{"CFBundleIdentifier", kBundleId}});
    EXPECT_TRUE(failsAtOnce()) << "no running version";
    Bundle::setMainInfo({{"CFBundleShortVersionString", "1.0"}, {"CFBundleIdentifier", 7}});
    EXPECT_TRUE(failsAtOnce()) << "identifier is not text";

    // The bundle info is made valid again, so the failures in the loop come from the address
    // alone. They are expected under the same error code as the bundle failures.
    setBundleInfo("1.0");
    for (const QString& address : {QString(), QStringLiteral("not an address"), QStringLiteral("ftp://127.0.0.1/")}) {
        SettingsStore::write(SettingsKey::velk_update_lookup_url, address);
        EXPECT_TRUE(failsAtOnce()) << address.toStdString();
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(VersionCheck, DueCheckRunsEverySeventhLaunch) {
    // The same version as the running 1.9, so the check that does run finds nothing newer to
    // announce.
    serveVersion("1.9");
    bool called = false;
    const auto completion = [&](std::optional<bool>, const std::optional<DomainError>&) { called = true; };

    // Set-up raises 12 to 13, which is not a multiple of 7, so nothing is due. The second set-up
    // gives 14, which is 2 times 7, and the check runs.
    SettingsStore::write(SettingsKey::velk_startup, qint64(12));
    VelkApp::setup(MyAppsId::quillon, ReleaseChannel::webShop);
    VelkApp::checkNewVersionIfDue(network, completion);
    spinEventLoop();
    EXPECT_FALSE(called) << "13 launches";
    EXPECT_TRUE(server.requests().isEmpty());

    VelkApp::setup(MyAppsId::quillon, ReleaseChannel::webShop);
    VelkApp::checkNewVersionIfDue(network, completion);
    waitUntil([&] { return called; });
    EXPECT_TRUE(called) << "14 launches";
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(VersionCheck, UnsetApplicationIsWarnedAndNothingIsAsked) {
    MessageBoxAnswerer answerer(QMessageBox::AcceptRole);
    bool called = false;
    // Set-up makes this 14, a launch on which a check would be due, so the missing request comes
    // from the unset application and not from the count.
    SettingsStore::write(SettingsKey::velk_startup, qint64(13));
    VelkApp::setup(MyAppsId::unset, ReleaseChannel::appstore);
    VelkApp::checkNewVersionIfDue(network,
                                  [&](std::optional<bool>, const std::optional<DomainError>&) { called = true; });
    spinEventLoop();

    EXPECT_EQ(answerer.texts.size(), 1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.requests().isEmpty());
    // The application id is kept for the process, so a valid one is put back for later tests.
    VelkApp::setup(MyAppsId::quillon, ReleaseChannel::webShop);
}

TEST_F(VersionCheck, NewerVersionIsMarkedAndAnnouncedAfterTheCompletion) {
    serveVersion("1.10");
    MessageBoxAnswerer answerer(QMessageBox::RejectRole);
    // Set-up makes this 21, which is 3 times 7, so the check is due.
    SettingsStore::write(SettingsKey::velk_startup, qint64(20));
    VelkApp::setup(MyAppsId::quillon, ReleaseChannel::webShop);

    std::optional<bool> reported;
    // Starts as true so that the expectation of false below also fails if the completion never
    // runs.
    bool flagAtCompletion = true;
    VelkApp::checkNewVersionIfDue(network, [&](std::optional<bool> isNewer, const std::optional<DomainError>&) {
        reported = isNewer;
        flagAtCompletion = VelkApp::hasNewVersion();
    });
    // Waits for the box and not the completion, because the box comes last; by then the flag has
    // been set as well.
    waitUntil([&] { return !answerer.texts.isEmpty(); });

    EXPECT_EQ(reported, true);
    EXPECT_FALSE(flagAtCompletion) << "the flag is set on a later turn of the main loop";
    EXPECT_TRUE(VelkApp::hasNewVersion());
    ASSERT_EQ(answerer.buttonTexts.size(), 1);
    EXPECT_EQ(answerer.buttonTexts.first().size(), 2) << "upgrade and later";
}

TEST(VelkAppPages, StorePageNeedsAnApplicationEntry) {
    const auto page = VelkApp::storeURL(MyAppsId::quillon);
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->toString().endsWith("/app/id1"));

    testing::internal::CaptureStdout();
    // An application without an entry gives an empty optional and a printed line rather than a
    // broken address.
    EXPECT_EQ(VelkApp::storeURL(MyAppsId::unset), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Invalid URL\n");
}

TEST(VelkAppVersions, NumericComparison) {
    // Runs of digits count by value, so 1.01 equals 1.1 and is not newer, while letters are
    // compared as text, as in 1.0b against 1.0a. A longer version wins when the shared part is
    // equal. The last row has numbers beyond 64 bits, so a comparison through a plain integer type
    // would not do.
    const struct {
        QString candidate, running;
        bool newer;
    } cases[] = {
        {"1.10", "1.9", true},
        {"1.9", "1.10", false},
        {"2.0", "2.0", false},
        {"2.0.1", "2.0", true},
        {"2.0", "2.0.1", false},
        {"10", "9", true},
        {"1.01", "1.1", false},
        {"1.0b", "1.0a", true},
        {"", "1.0", false},
        {"1.0", "", true},
        {"100000000000000000000", "99999999999999999999", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VelkApp::isNewerVersion(c.candidate, c.running), c.newer)
            << c.candidate.toStdString() << " vs " << c.running.toStdString();
}
