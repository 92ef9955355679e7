// SPDX-License-Identifier: GPL-3.0-or-later
// A new user's first launch from a fresh home, the welcome window skipped:
// the engine menu of a project offers the installed offline recognizer
// without the models pane having been opened, and follows its model being
// removed and installed again; a media file added shows its length at once.
//
// The distribution's model folder is replaced by a small tmpfs holding a copy
// of the installed English model, so that the test can remove and install it
// as the package manager would. That mount is made only inside a mount
// namespace of the test's own (CTest starts the program under "unshare -m");
// elsewhere the tests that need it skip.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppModels.h"
#include "app/AppPipeline.h"
#include "data/RTask.h"
#include "models/EngineSelection.h"
#include "models/views/ModelEngineSelectorView.h"
#include "models/views/WelcomeWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/Query.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "recognizers/PocketsphinxModels.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

#include <memory>

namespace {

const QString kEnglish = QStringLiteral("en-us");

QString mountNamespace(const char* process) {
    char target[128] = {};
    const ssize_t length = readlink(process, target, sizeof(target) - 1);
    return length > 0 ? QString::fromLatin1(target, int(length)) : QString();
}

class FirstLaunchTest : public AppSessionTest {
public:
    static void SetUpTestSuite() {
        const QString root = PocketsphinxModels::systemRoot();
        s_systemModel = QFileInfo(QDir(root).filePath(kEnglish)).isDir();
        const QString own = mountNamespace("/proc/self/ns/mnt");
        if (s_systemModel && !own.isEmpty() && own != mountNamespace("/proc/1/ns/mnt")) {
            // The installed model, kept aside, then the folder made our own.
            s_package = std::make_unique<QTemporaryDir>();
            const QString kept = s_package->filePath(kEnglish);
            if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), QDir(root).filePath(kEnglish), kept}) ==
                    0 &&
                QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                            QStringLiteral("tmpfs"), root}) == 0) {
                s_mounted = true;
                install();
            }
        }
        AppSessionTest::SetUpTestSuite();
        // The first run's welcome window opens a moment after the launch; the
        // user skips it.
        WelcomeWin* welcome = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* win = qobject_cast<WelcomeWin*>(widget); win && win->isVisible())
                        welcome = win;
                return welcome != nullptr;
            },
            5000);
        ASSERT_TRUE(welcome) << "the first run shows the welcome window";
        welcome->skip();
    }
    static void TearDownTestSuite() {
        AppSessionTest::TearDownTestSuite();
        if (s_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), PocketsphinxModels::systemRoot()});
        s_package.reset();
    }

protected:
    static void install() {
        ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), s_package->filePath(kEnglish),
                                                           PocketsphinxModels::systemRoot() + u'/'}),
                  0);
    }
    static void uninstall() {
        ASSERT_TRUE(QDir(QDir(PocketsphinxModels::systemRoot()).filePath(kEnglish)).removeRecursively());
    }

    static MainWin& window() { return session().mainWindow(); }

    // A new file project, chosen in the list: the options column shows its selector.
    // Opened as a file handed to the program (a drop, the file manager's
    // "Open with"), then chosen in the list as a new project is.
    static QString addMedia(const QString& path) {
        const QString address = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        const auto project = [&] {
            return ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileUrl"), address)).value(0);
        };
        session().open({QUrl::fromLocalFile(path)});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !project().projectId.isEmpty(); }, 30000));
        const QString id = project().projectId;
        // Handed over as a later launch hands files, it leaves the selection
        // alone: chosen in the list, as a person then does.
        GlobalViewModel& global = session().pipeline().global();
        global.selection = {id};
        emit global.changed();
        // Its sound extracted before the case (and its media) ends: a file
        // gone while it is still prepared is told in an alert, which would
        // wait in front of the next case.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto wav = project().audioWavPath();
                return wav && QFileInfo(*wav).size() > 0;
            },
            60000))
            << "the sound of " << path.toStdString() << " was not extracted";
        window().tabHost()->setCurrentIndex(0);
        session().shell().setProjectOptionsSidebarShow(true);
        (void)QTest::qWaitFor([&] { return session().shell().global().selection.contains(id); }, 2000);
        return id;
    }
    static ModelEngineSelectorView* shownSelector() {
        ModelEngineSelectorView* shown = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (auto* selector : window().findChildren<ModelEngineSelectorView*>())
                    if (selector->isVisible() && selector->engineMenu())
                        shown = selector;
                return shown != nullptr;
            },
            5000);
        return shown;
    }
    // The engine entries of the shown selector's menu, as the user reads them.
    static QStringList engineEntries() {
        ModelEngineSelectorView* selector = shownSelector();
        QStringList entries;
        if (!selector || !selector->engineMenu()->menu())
            return entries;
        // The engines, between the menu's title and its first separator.
        for (QAction* action : selector->engineMenu()->menu()->actions()) {
            if (action->isCheckable())
                entries << action->text();
            else if (!entries.isEmpty())
                break;
        }
        return entries;
    }
    static bool offersRecognizer() {
        return engineEntries().contains(EngineSelection::menuLabel(TranscribeEngine::apple));
    }

    static bool s_systemModel;
    static bool s_mounted;
    static std::unique_ptr<QTemporaryDir> s_package;
};

bool FirstLaunchTest::s_systemModel = false;
bool FirstLaunchTest::s_mounted = false;
std::unique_ptr<QTemporaryDir> FirstLaunchTest::s_package;

TEST_F(FirstLaunchTest, TheEngineMenuOffersTheInstalledRecognizerFromTheStart) {
    if (!s_systemModel)
        GTEST_SKIP() << "the distribution's English recognizer model is not installed";
    MediaFixtures media;
    const QString id = addMedia(media.tone(QStringLiteral("first.wav"), 3.0));
    ASSERT_FALSE(id.isEmpty());
    // Nothing has opened the models pane: the list is the launch's own.
    EXPECT_TRUE(QTest::qWaitFor([] { return offersRecognizer(); }, 15000)) << engineEntries().join(u", ").toStdString();
    // The choice reaches the project.
    ModelEngineSelectorView* selector = shownSelector();
    ASSERT_TRUE(selector);
    for (QAction* action : selector->engineMenu()->menu()->actions())
        if (action->text() == EngineSelection::menuLabel(TranscribeEngine::apple))
            action->trigger();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ObjectStore::object<RProject>(id).value_or(RProject()).engine == TranscribeEngine::apple; },
        15000));
}

TEST_F(FirstLaunchTest, TheEngineMenusFollowTheModelBeingRemovedAndInstalled) {
    if (!s_mounted)
        GTEST_SKIP() << "the model folder can be replaced only in a mount namespace of the test's own "
                        "(run the program under \"unshare -m\" as root)";
    MediaFixtures media;
    const QString id = addMedia(media.tone(QStringLiteral("second.wav"), 3.0));
    ASSERT_FALSE(id.isEmpty());
    // A project on whisper.cpp: one on the recognizer keeps it offered.
    ModelEngineSelectorView* selector = shownSelector();
    ASSERT_TRUE(selector);
    selector->chooseEngine(TranscribeEngine::localWhisper);
    ASSERT_TRUE(QTest::qWaitFor([] { return offersRecognizer(); }, 15000));
    uninstall();
    EXPECT_TRUE(QTest::qWaitFor([] { return !offersRecognizer(); }, 30000))
        << engineEntries().join(u", ").toStdString();
    EXPECT_TRUE(session().models().locales.localModels.isEmpty());
    install();
    EXPECT_TRUE(QTest::qWaitFor([] { return offersRecognizer(); }, 30000)) << engineEntries().join(u", ").toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return session().models().locales.localModels == QStringList{QStringLiteral("en_US")}; }, 30000));
}

TEST_F(FirstLaunchTest, AnAddedFileShowsItsLengthBeforeItIsTranscribed) {
    const QString video = cameraLikeVideo();
    const QString id = addMedia(video);
    ASSERT_FALSE(id.isEmpty());
    ProjectListModel* model = session().projectArea()->listView()->model();
    ASSERT_TRUE(model);
    const auto shownDuration = [&] {
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->project(row).projectId == id)
                return model->index(row, ProjectListModel::duration).data().toString();
        return QString();
    };
    // A minute of video: its probed length, once the preparation has read it.
    const bool shown = QTest::qWaitFor([&] { return shownDuration() == QStringLiteral("0:01:00"); }, 20000);
    const RProject stored = ObjectStore::object<RProject>(id).value_or(RProject());
    EXPECT_TRUE(shown) << "shown " << shownDuration().toStdString() << ", stored " << stored.audioLen << " ms of "
                       << stored.audioAssetLen << " ms, state " << int(stored.state);
    EXPECT_EQ(stored.latestTask.key<RTask>(), std::nullopt) << "not transcribed";
}

// Starting a whisper.cpp project while no whisper.cpp model exists (no
// network to download one) offers the installed recognizer; taking it moves
// the project there and runs it.
TEST_F(FirstLaunchTest, StartingWithoutAWhisperModelOffersTheRecognizer) {
    if (!s_systemModel)
        GTEST_SKIP() << "the distribution's English recognizer model is not installed";
    MediaFixtures media;
    const QString id = addMedia(media.tone(QStringLiteral("offer.wav"), 3.0));
    ASSERT_FALSE(id.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([] { return !session().models().locales.localModels.isEmpty(); }, 15000));
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(id, [](RProject& p) {
            p.engine = TranscribeEngine::localWhisper;
            p.modelApple.reset();
        });
    });
    GlobalViewModel& global = session().pipeline().global();
    global.reloadProjects();
    ASSERT_TRUE(global.models.isEmpty()) << "a fresh home has no whisper.cpp model";

    ModalCloser closer(true);
    global.startProject(ObjectStore::object<RProject>(id).value_or(RProject()), true);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const RProject stored = ObjectStore::object<RProject>(id).value_or(RProject());
            return stored.engine == TranscribeEngine::apple && stored.latestTask.key<RTask>().has_value();
        },
        30000));
    EXPECT_EQ(ObjectStore::object<RProject>(id).value_or(RProject()).modelApple, QStringLiteral("en_US"));
    ASSERT_FALSE(closer.alertDetails().isEmpty()) << closer.seen().join(u", ").toStdString();
    EXPECT_TRUE(closer.alertDetails().first().contains(Texts::textNoNetworkNeededTheSystemRecognizerPocketsphi()))
        << closer.alertDetails().first().toStdString();
    (void)QTest::qWaitFor([&] { return global.runningProjectMap.isEmpty(); }, 30000);
}

// A fresh home with the recognizer installed and no whisper.cpp model: the
// first live project, made by the toolbar's Live command with the welcome
// window skipped, starts on the system recognizer with its English model.
TEST_F(FirstLaunchTest, TheFirstLiveProjectStartsOnTheInstalledRecognizer) {
    if (!s_systemModel)
        GTEST_SKIP() << "the distribution's English recognizer model is not installed";
    const auto live = [] {
        QList<RProject> out;
        for (const RProject& p : ObjectStore::objects<RProject>())
            if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
                out.append(p);
        return out;
    };
    const qsizetype before = live().size();
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return live().size() == before + 1; }, 30000))
        << before << " " << live().size() << " of " << ObjectStore::objects<RProject>().size();
    const QString id = live().last().projectId;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const RProject p = ObjectStore::object<RProject>(id).value_or(RProject());
            return p.engine == TranscribeEngine::apple && p.modelApple == QStringLiteral("en_US");
        },
        15000))
        << int(ObjectStore::object<RProject>(id).value_or(RProject()).engine);
}

} // namespace
