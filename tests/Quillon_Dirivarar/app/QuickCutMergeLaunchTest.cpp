// SPDX-License-Identifier: GPL-3.0-or-later
// QuickCut's exports as the launch wires them, clicked in the window, onto a
// cache folder on a small disk filled to several levels and with a folder
// where a file is to go. A merge is whole or not made: the merged file, its
// parts, the join's list and every hidden file are gone, and one warning
// names the merged video, the range and the reason. The questions ask about
// the files the action writes; Clean All Cut Points, and other media opened
// in the tab, start the next set with every chunk checked.
#include "Quillon_Dirivarar/app/QuickCutExportFixture.h"
#include "Quillon_Dirivarar/media/GivenEncodingCosts.h"
#include "media/MediaKit.h"
#include "quickcut/QCSessionPlayer.h"

#include <QLabel>

#include <atomic>
#include <memory>

namespace {

// A camera's video, cut at key frames straight into the merged file, and the
// same rotated, whose chunks are encoded whole into parts that are joined:
// with no room, a third or a half, two thirds, and room for the parts but not
// their join, each merge fails whole.
TEST_F(QuickCutMergeLaunchTest, AMergeWithoutRoomLeavesNothingAndWarnsOnceWithTheRange) {
    SmallDisk disk(QStringLiteral("24m"));
    SKIP_UNLESS_MOUNTED(disk);
    const QString camera = media.path(QStringLiteral("Zoë's camera talk.mp4"));
    ASSERT_TRUE(QFile::copy(cameraLikeVideo(), camera));
    // A rotated picture is encoded whole, chunk by chunk, and the chunk files joined.
    const QString rotated =
        media.make(QStringLiteral("Zoë's rotated talk.mp4"),
                   {"-i", cameraLikeVideo(), "-t", "24", "-c", "copy", "-metadata:s:v:0", "rotate=90"});
    const struct {
        const char* what;
        QString media;
        QList<double> cuts;
        // Room left, in parts of the merged file's size.
        QList<double> rooms;
    } cases[] = {
        {"camera, cut at key frames into the merged file", camera, {5, 30, 45}, {0, 0.33, 0.66}},
        {"rotated, chunks encoded whole into files that are joined", rotated, {5, 12, 18}, {0, 0.5, 1.4}},
    };
    const QString cacheFolder = disk.path(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(cacheFolder));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(disk.path(QStringLiteral("filler")));
        QuickCutWin* win = open(c.media, cacheFolder, c.cuts);
        ASSERT_TRUE(win);
        const QString folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(c.media));
        const QStringList before = entries(folder);

        // With room: the merged file alone is written, asked about nothing.
        const QString merged = mergeWithRoom(*win, folder, before);
        ASSERT_FALSE(merged.isEmpty());
        const qint64 size = QFileInfo(merged).size();
        ASSERT_GT(size, 100000);
        ASSERT_TRUE(QFile::remove(merged));

        for (double room : c.rooms) {
            SCOPED_TRACE("room for " + std::to_string(room) + " of " + std::to_string(size) + " bytes");
            leaveOnlyRoom(disk, qint64(room * double(size)));
            run(*win, "outputChunksMerge", true);
            ASSERT_EQ(alerts.size(), 1);
            // More room than the parts take: their join is what fails.
            expectMergeFailure(alerts.first(), MText::sysReasonDiskFull(), room <= 1);
            EXPECT_TRUE(questions.isEmpty()) << questions.join(u'|').toStdString();
            EXPECT_EQ(entries(folder), before);
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u' ').toStdString();
            EXPECT_EQ(win->session().actionState(), ActionState::normal);
        }
        QFile::remove(disk.path(QStringLiteral("filler")));
        session().mainWindow().tabHost()->closePage(session().mainWindow().tabHost()->pageKeys().last());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Cuts in the media's first and last second, clicked out through the window:
// the media after the last cut is a chunk of its own, however close to the
// end, and the merge of every chunk shows every frame of the camera's minute.
TEST_F(QuickCutMergeLaunchTest, ACutInTheFirstOrLastSecondKeepsEveryFrame) {
    MediaFixtures local;
    const QString cacheFolder = local.path(QStringLiteral("cache"));
    constexpr int kLastFrame = 1799; // a minute at 30 fps
    const struct {
        const char* what;
        QList<double> cuts;
    } cases[] = {
        {"the last second", {59.5}},
        {"the first second", {0.5}},
        {"both, and the last frame alone", {0.5, 30, 59.95}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A file of its own: the cuts of the case before are not restored.
        const QString camera = local.path(QStringLiteral("Zoë's camera talk, ") + QString::fromUtf8(c.what) + ".mp4");
        QuickCutWin* win = openCopy(cameraLikeVideo(), camera, cacheFolder, c.cuts);
        ASSERT_TRUE(win);
        const QList<QCChunk>& chunks = win->session().chunks();
        ASSERT_EQ(chunks.size(), c.cuts.size() + 1);
        EXPECT_EQ(chunks.first().t0, 0);
        EXPECT_EQ(chunks.last().t0, c.cuts.last());
        EXPECT_EQ(chunks.last().t1, win->session().mediaDuration());
        for (const QCChunk& chunk : chunks)
            EXPECT_TRUE(chunk.isProcess()) << chunk.idx;
        const QString folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(camera));
        const QStringList before = entries(folder);

        const QString merged = mergeWithRoom(*win, folder, before);
        ASSERT_FALSE(merged.isEmpty());
        expectShowsFrames(merged, {{0, kLastFrame}});
        ASSERT_TRUE(QFile::remove(merged));

        // Each chunk on its own: the last one ends with the media's last frame.
        run(*win, "outputChunks", false);
        const QString last =
            QDir(folder).filePath(QCChunkExport::chunkFileName(camera, QCChunkExport::spanOf(chunks.last())));
        ASSERT_TRUE(QFileInfo::exists(last)) << last.toStdString();
        // The first frame shown at or after the cut.
        const int firstOfLast = int(std::ceil(c.cuts.last() / kCameraLikeFrame - 1e-6));
        expectShowsFrames(last, {{firstOfLast, kLastFrame}});
        for (const QString& name : entries(folder))
            if (!before.contains(name))
                QFile::remove(QDir(folder).filePath(name));
        session().mainWindow().tabHost()->closePage(session().mainWindow().tabHost()->pageKeys().last());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A camera's 1080p in an MPEG-TS whose times begin at 10 s, cut in its
// groups of pictures and clicked out as chunks and as one merged file: each
// file hears each click with the white frame it was made with.
TEST_F(QuickCutMergeLaunchTest, TransportStreamCutsKeepTheirSoundWithThePicture) {
    MediaFixtures local;
    const QString cacheFolder = local.path(QStringLiteral("cache"));
    const QString ts = local.path(QStringLiteral("Zoë's late camera.ts"));
    QuickCutWin* win = openCopy(flashAndClickTransportStream(), ts, cacheFolder, {3.2, 6.1});
    ASSERT_TRUE(win);
    const QList<QCChunk>& chunks = win->session().chunks();
    ASSERT_EQ(chunks.size(), 3);
    const QString folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(ts));
    const QStringList before = entries(folder);

    const QString merged = mergeWithRoom(*win, folder, before);
    ASSERT_FALSE(merged.isEmpty());
    expectClicksWithFlashes(merged, 4, kSoundWithPicture);
    ASSERT_TRUE(QFile::remove(merged));

    run(*win, "outputChunks", false);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.size();
    const int flashes[] = {1, 1, 2};
    for (const QCChunk& chunk : chunks) {
        const QString file = QDir(folder).filePath(QCChunkExport::chunkFileName(ts, QCChunkExport::spanOf(chunk)));
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(QFileInfo::exists(file));
        expectClicksWithFlashes(file, flashes[chunk.idx], kSoundWithPicture);
    }
}

// Output Chunks and Output Chunks & Merge, clicked: the button shows the job
// moving (the chunk it is at and its percentage) and, once done, the window
// says what was written into which folder and which files of the session lie
// there beside them, with a button that opens that folder.
TEST_F(QuickCutMergeLaunchTest, TheExportsShowTheirProgressAndTellWhatTheyWroteWhere) {
    MediaFixtures local;
    const QString cacheFolder = local.path(QStringLiteral("cache"));
    const QString camera = local.path(QStringLiteral("Zoë's camera talk.mp4"));
    QuickCutWin* win = openCopy(cameraLikeVideo(), camera, cacheFolder, {5, 30, 45});
    ASSERT_TRUE(win);
    QuickCutViewModel& cut = win->session();
    const QString folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(camera));
    auto* notice = win->findChild<QLabel*>(QStringLiteral("quickCutResultNotice"));
    auto* open = win->findChild<QPushButton*>(QStringLiteral("quickCutOpenResultFolder"));
    ASSERT_TRUE(notice && open);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(open->isVisible());
    const struct {
        const char* button;
        QString told;
    } cases[] = {
        {"outputChunks", QStringLiteral("4 chunks were written to the folder “") + folder + QStringLiteral("”.")},
        {"outputChunksMerge", QStringLiteral("The merged file “Zoë's camera talk-merge-")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = win->findChild<QPushButton*>(QLatin1String(c.button));
        ASSERT_TRUE(button);
        ASSERT_TRUE(QTest::qWaitFor([button] { return button->isVisible(); }, 10000));
        // Every state the job passes through, as its button showed it.
        QStringList texts;
        const QMetaObject::Connection watch =
            QObject::connect(&cut, &QuickCutViewModel::actionStateChanged, button, [&] { texts << button->text(); });
        run(*win, c.button, false);
        QObject::disconnect(watch);
        EXPECT_TRUE(alerts.isEmpty() && questions.isEmpty());
        static const QRegularExpression moving(QStringLiteral("^⏳ \\d/4 \\d+(\\.\\d)?%$"));
        EXPECT_TRUE(texts.indexOf(moving) >= 0) << texts.join(u'|').toStdString();
        EXPECT_EQ(button->text(), button->property("label").toString());

        ASSERT_TRUE(notice->isVisible());
        EXPECT_TRUE(notice->text().startsWith(c.told)) << notice->text().toStdString();
        EXPECT_TRUE(notice->text().endsWith(
            QStringLiteral("\nAlso in the folder, the files QuickCut keeps for this media: audio.wav, README.md, "
                           "chunks.txt.")))
            << notice->text().toStdString();
        ASSERT_TRUE(open->isVisible());
        shown.clear();
        open->click();
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& address) {
            return QUrl(address).toLocalFile() == folder;
        })) << shown.join(u' ').toStdString();
    }
    // The next job starts without the last one's notice.
    cut.exportChunks(std::nullopt, CurrentQCAction::outChunks);
    EXPECT_FALSE(notice->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&cut] { return cut.actionState() != ActionState::running; }, 60000));
}

// On a desktop where nothing opens a folder (no xdg-open, browser or file
// manager on the PATH, or an xdg-open that fails), each way a person asks
// to see a folder or file tells them so with its path (Output Chunks itself
// opens nothing unasked): Open Output Folder,
// the window's own way of showing a folder, its session folder's button, the
// project list's "Show in file manager" and Help › Logs with an alert of
// their own.
TEST_F(QuickCutMergeLaunchTest, AFolderNothingOpensIsToldWithItsPath) {
    MediaFixtures local;
    const QString cacheFolder = local.path(QStringLiteral("cache"));
    const QString camera = local.path(QStringLiteral("Zoë's camera talk.mp4"));
    // The window's own ways of showing files, the media chosen as the test says.
    QuickCutWin::Dialogs dialogs = QuickCutWin::Dialogs::standard();
    dialogs.chooseMedia = [this](QWidget*) { return chosenMedia; };
    session().quickCut().setDialogs(dialogs);
    QuickCutWin* win = openCopy(cameraLikeVideo(), camera, cacheFolder, {5, 30});
    ASSERT_TRUE(win);
    const QString folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(camera));
    const auto told = [](const QString& folder) {
        return QStringLiteral("Could not open the folder \"") + folder +
               QStringLiteral("\": no file manager answered.");
    };

    // A transcribed project of the list, its media in a folder of its own.
    const QString listed = addTranscribedProject(QStringLiteral("Zoë's talk in the list"));
    const std::optional<RProject> project = ObjectStore::object<RProject>(listed);
    ASSERT_TRUE(project);
    const QString listedFolder = QFileInfo(QUrl(project->fileUrl).toLocalFile()).absolutePath();

    // The desktop's own services, on a PATH with nothing that opens a folder.
    DesktopGate::setHandlerForTesting({});
    const QTemporaryDir emptyPath;
    const ChangedVariable path("PATH", emptyPath.path().toUtf8());
    const ChangedVariable browser("BROWSER", std::nullopt);
    const ChangedVariable defaultBrowser("DEFAULT_BROWSER", std::nullopt);

    // The program's log, as Help › Logs opens it with its application.
    const QString log = LogMan::app().logFileURL();
    ASSERT_FALSE(log.isEmpty());
    QAction* logs = nullptr;
    if (auto* help = session().mainWindow().findChild<QMenu*>(QStringLiteral("helpMenu")))
        for (QAction* action : help->actions())
            if (action->text() == MText::sysLogs())
                logs = action;
    ASSERT_TRUE(logs);
    auto* open = win->findChild<QPushButton*>(QStringLiteral("quickCutOpenResultFolder"));

    const struct {
        const char* what;
        std::function<void()> ask;
        QString told;
    } cases[] = {
        {"Open Output Folder", [&open] { open->click(); }, told(folder)},
        {"the window's folder", [folder] { QuickCutWin::Dialogs::standard().showFolder(folder); }, told(folder)},
        {"the session's folder button",
         [win] { win->findChild<QToolButton*>(QStringLiteral("quickCutSessionFolderButton"))->click(); }, told(folder)},
        {"the project list's Show in file manager",
         [&] {
             GlobalViewModel& global = session().pipeline().global();
             global.selection.clear();
             global.selection.insert(listed);
             session().shell().showSelectedProjectsInFinder();
         },
         told(listedFolder)},
        {"Help › Logs", [logs] { logs->trigger(); },
         QStringLiteral("Could not open \"") + QDir::toNativeSeparators(log) +
             QStringLiteral("\": nothing on this desktop opened it.")},
    };
    // An xdg-open that is there but fails ("a required tool could not be
    // found"), noting each run beside itself.
    const QTemporaryDir failingPath;
    const QString ran = QDir(failingPath.path()).filePath(QStringLiteral("ran"));
    {
        QFile opener(QDir(failingPath.path()).filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\necho \"$1\" >> \"${0%/*}/ran\"\nexit 3\n");
        opener.close();
        ASSERT_TRUE(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const struct {
        const char* what;
        QString path;
        bool openerRuns;
    } desktops[] = {
        {"nothing on the PATH opens a folder", emptyPath.path(), false},
        {"xdg-open fails", failingPath.path(), true},
    };
    for (const auto& desktop : desktops) {
        SCOPED_TRACE(desktop.what);
        const ChangedVariable onPath("PATH", desktop.path.toUtf8());
        // Output Chunks opens nothing unasked: its finish notice says where
        // the chunks went, and no opener runs.
        QFile::remove(ran);
        run(*win, "outputChunks", false);
        EXPECT_TRUE(alerts.isEmpty()) << alerts.first().text.toStdString();
        QTest::qWait(300);
        EXPECT_FALSE(win->session().resultNotice().contains(told(folder))) << win->session().resultNotice().toStdString();
        EXPECT_FALSE(QFileInfo::exists(ran));
        ASSERT_TRUE(open && open->isVisible());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            QFile::remove(ran);
            alerts.clear();
            c.ask();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 10000)) << "nothing was said";
            EXPECT_EQ(alerts.first().text, c.told);
            EXPECT_EQ(QFileInfo::exists(ran), desktop.openerRuns);
            // Told once: nothing more follows.
            QTest::qWait(300);
            EXPECT_EQ(alerts.size(), 1);
        }
    }
}

// An HEVC camera's video, opened and merged by the window as the launch
// wires it while the program is held to two processors: HEVC is encoded
// whole by libx265 in the program, the preview draws through the GL driver,
// and none of their threads, nor any other, runs outside the two (Mesa's
// shader-cache writers give themselves every processor as they start, and
// its queue starts more as it grows), while the main thread, which loads the
// driver, keeps both.
TEST_F(QuickCutMergeLaunchTest, TheEncodersKeepToTheProcessorsTheProgramWasGiven) {
    const auto chosen = twoOfTheProcessors();
    if (!chosen)
        GTEST_SKIP() << "fewer than three processors to hold the program to two of";
    const std::set<int>& two = *chosen;
    MediaFixtures local;
    const QString cacheFolder = local.path(QStringLiteral("cache"));
    const QString hevc = local.path(QStringLiteral("Zoë's HEVC camera.mp4"));
    const HeldToProcessors held(two);
    // Threads seen on other processors, with their sets; x265's workers set
    // theirs as they start and keep it while the encoder lives.
    QStringList outside;
    int looks = 0;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        ++looks;
        for (const auto& [tid, cpus] : threadProcessors()) {
            const QString name = threadName(tid);
            if (!std::includes(two.begin(), two.end(), cpus.begin(), cpus.end()))
                outside << tid + u' ' + name + u':' + QString::number(cpus.size()) + QStringLiteral(" processors");
        }
    });
    look.start(5);
    QuickCutWin* win = openCopy(hevcCameraLikeVideo(), hevc, cacheFolder, {2.5, 7.1});
    ASSERT_TRUE(win);
    const QString folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(hevc));
    const QStringList before = entries(folder);
    // The preview drawn at a second in, as a person sees it when the media opens.
    if (QCSessionPlayer* player = win->session().player()) {
        EXPECT_TRUE(QTest::qWaitFor([player] { return !player->isFileLoading(); }, 10000));
        player->seekToSeconds(1.0);
    }
    const QString merged = mergeWithRoom(*win, folder, before);
    look.stop();
    ASSERT_FALSE(merged.isEmpty());
    EXPECT_GT(looks, 0);
    outside.removeDuplicates();
    EXPECT_TRUE(outside.isEmpty()) << outside.join(u' ').toStdString();
    EXPECT_EQ(threadProcessors()[QString::number(::gettid())], two);
    EXPECT_EQ(MediaFixtures::ffprobe(merged,
                                     {"-select_streams", "v:0", "-show_entries", "stream=codec_name", "-of", "csv=p=0"})
                  .trimmed(),
              QStringLiteral("hevc"));
}

// A 1080p HEVC video, merged by the window as the launch wires it: its
// picture is encoded whole in the program, and the notice of that follows
// the speed measured as it goes, saying how long is left. The clock the
// speed is measured by is given: a second passes at each look, so the
// notice is measured after the same reports of progress on any machine.
TEST_F(QuickCutMergeLaunchTest, TheWholeEncodingsNoticeFollowsTheMeasuredSpeed) {
    MediaFixtures local;
    const QString cacheFolder = local.path(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(cacheFolder));
    const QString hevc = hevc1080p(local, QStringLiteral("Zoë's HEVC 1080p.mp4"));
    ASSERT_FALSE(hevc.isEmpty());
    QuickCutWin* win = open(hevc, cacheFolder, {2.7, 5.3});
    ASSERT_TRUE(win);
    QuickCutViewModel& cut = win->session();
    QStringList notices;
    QObject::connect(&cut, &QuickCutViewModel::actionStateChanged, win, [&] {
        if (!cut.actionNotice().isEmpty() && (notices.isEmpty() || notices.last() != cut.actionNotice()))
            notices << cut.actionNotice();
    });
    const QString folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(hevc));
    MediaKit::WholeEncodingMeter ticking;
    ticking.seconds = [looks = std::make_shared<std::atomic<int>>(0)] { return double((*looks)++); };
    {
        const GivenEncodingCosts costs(ticking);
        ASSERT_FALSE(mergeWithRoom(*win, folder, entries(folder)).isEmpty());
    }
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_TRUE(notices.first().contains(QStringLiteral("expect about"))) << notices.join(u'|').toStdString();
    static const QRegularExpression measured(
        QStringLiteral("^This video must be encoded whole \\(.+\\): .+ left\\..*"));
    EXPECT_TRUE(notices.indexOf(measured) > 0)
        << notices.join(u'|').toStdString();
}

// Each export cancelled beside its progress, clicked as a person would: the
// Cancel Export button says Stopping… until the job has gone, the notice then
// says that it stopped, and the folder holds what it held before and the
// chunks written whole before the stop, which the notice names: no part and
// no hidden file. A job starts at nothing done, not at the last one's 100%, and
// what an export wrote is no longer told once other media is opened.
TEST_F(QuickCutMergeLaunchTest, EachExportIsCancelledBesideItsProgressAndSaysWhatItKept) {
    MediaFixtures local;
    const QString cacheFolder = local.path(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(cacheFolder));
    const QString hevc = hevc1080p(local, QStringLiteral("Zoë's cancelled talk.mp4"));
    ASSERT_FALSE(hevc.isEmpty());
    QuickCutWin* win = open(hevc, cacheFolder, {2.7, 5.3});
    ASSERT_TRUE(win);
    QuickCutViewModel& cut = win->session();
    const QString folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(hevc));
    auto* cancel = win->findChild<QPushButton*>(QStringLiteral("quickCutCancelExport"));
    auto* notice = win->findChild<QLabel*>(QStringLiteral("quickCutResultNotice"));
    ASSERT_TRUE(cancel && notice);
    EXPECT_FALSE(cancel->isVisible());

    // One chunk written in full: its job ends at 100% and is told.
    cut.exportChunks(0, CurrentQCAction::outChunks);
    ASSERT_TRUE(QTest::qWaitFor([&cut] { return cut.actionState() != ActionState::running; }, 60000));
    ASSERT_EQ(cut.actionState(), ActionState::finished);
    ASSERT_TRUE(notice->isVisible());

    // Every job button, each showing its own job's progress; the chunk
    // written above is left out, so nothing is replaced.
    QList<QPushButton*> jobButtons;
    for (QPushButton* button : win->findChildren<QPushButton*>())
        if (button->property("quickCutJob").isValid())
            jobButtons << button;
    ASSERT_FALSE(jobButtons.isEmpty());
    cut.editor().setChunkProcess(0, false);
    for (QPushButton* button : std::as_const(jobButtons)) {
        SCOPED_TRACE(button->objectName().toStdString());
        alerts.clear();
        const QStringList before = entries(folder);
        const qsizetype projects = ObjectStore::objects<RProject>().size();
        QStringList texts;
        const QMetaObject::Connection watch =
            QObject::connect(&cut, &QuickCutViewModel::actionStateChanged, button, [&] { texts << button->text(); });
        // Held to one processor, the encoding lasts long enough to be cancelled in.
        const HeldToProcessors held(oneOfTheProcessors());
        button->click();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_TRUE(texts.first().endsWith(QStringLiteral(" 0.0%"))) << texts.first().toStdString();
        static const QRegularExpression moving(QStringLiteral(" (?!0\\.0%)\\d+(\\.\\d)?%$"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return moving.match(button->text()).hasMatch(); }, 60000))
            << texts.join(u'|').toStdString();
        ASSERT_TRUE(cancel->isVisible() && cancel->isEnabled());
        EXPECT_EQ(cancel->text(), Texts::textCancelExport());
        // At the foot, under the notice: a notice that grows does not move it from under the pointer.
        auto* told = win->findChild<QLabel*>(QStringLiteral("quickCutActionNotice"));
        if (told && told->isVisible()) {
            EXPECT_GT(cancel->mapToGlobal(QPoint()).y(), told->mapToGlobal(QPoint()).y());
        }
        cancel->click();
        EXPECT_EQ(cancel->text(), Texts::textStopping());
        EXPECT_FALSE(cancel->isEnabled());
        ASSERT_TRUE(QTest::qWaitFor([&cut] { return cut.actionState() != ActionState::running; }, 30000));
        QObject::disconnect(watch);
        QTest::qWait(300);
        EXPECT_EQ(cut.actionState(), ActionState::normal);
        EXPECT_FALSE(cancel->isVisible());
        EXPECT_EQ(button->text(), button->property("label").toString());
        EXPECT_TRUE(button->isEnabled());
        // Where the progress was, the notice says that it stopped; a chunk
        // written whole before the stop stays and is named there, nothing
        // else is left.
        ASSERT_TRUE(notice->isVisible());
        EXPECT_TRUE(notice->text().startsWith(Texts::textTheExportWasStopped())) << notice->text().toStdString();
        QStringList kept = entries(folder);
        for (const QString& name : before)
            kept.removeOne(name);
        for (const QString& name : std::as_const(kept)) {
            EXPECT_TRUE(notice->text().contains(u'\n' + name)) << name.toStdString();
            EXPECT_FALSE(name.startsWith(u'.')) << name.toStdString();
            EXPECT_NEAR(MediaKit::mediaDuration(QDir(folder).filePath(name)), 2.65, 0.1) << name.toStdString();
            QFile::remove(QDir(folder).filePath(name));
        }
        EXPECT_EQ(ObjectStore::objects<RProject>().size(), projects);
        for (const MergeShownAlert& alert : std::as_const(alerts))
            ADD_FAILURE() << "told after a cancel: " << alert.text.toStdString();
    }

    // Written again, then other media opened: the notice was of the other file.
    cut.exportChunks(0, CurrentQCAction::outChunks);
    ASSERT_TRUE(QTest::qWaitFor([&cut] { return cut.actionState() != ActionState::running; }, 60000));
    ASSERT_TRUE(notice->isVisible());
    ASSERT_TRUE(cut.addMedia({makeTone(QStringLiteral("quickcut-after-cancel.wav"), 4)}));
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(cut.resultNotice().isEmpty());
}

// A folder stands where the merged file is to go, and where a chunk's file
// is: no file to replace, so nothing is asked and nothing is cut, and the one
// alert names the folder as a folder, no chunk.
TEST_F(QuickCutMergeLaunchTest, AFolderInTheWayIsNamedAsAFolderAndNothingIsCut) {
    MediaFixtures local;
    const QString cacheFolder = local.path(QStringLiteral("cache"));
    const QString camera = local.path(QStringLiteral("Zoë's camera talk.mp4"));
    QuickCutWin* win = openCopy(cameraLikeVideo(), camera, cacheFolder, {5, 30, 45});
    ASSERT_TRUE(win);
    const QString folder = QDir(cacheFolder).filePath(QCSessionFolder::folderName(camera));
    const QStringList before = entries(folder);

    // The merged file's name holds the second the export starts in: a folder
    // of each name for the next two minutes.
    QStringList inTheWay;
    const QDateTime now = QDateTime::currentDateTime();
    for (int s = 0; s < 120; ++s) {
        inTheWay << QCChunkExport::mergedFileName(camera, UIDKit::timestamp(now.addSecs(s)));
        ASSERT_TRUE(QDir(folder).mkdir(inTheWay.last()));
    }
    run(*win, "outputChunksMerge", true);
    EXPECT_TRUE(questions.isEmpty()) << questions.join(u'|').toStdString();
    ASSERT_EQ(alerts.size(), 1);
    // The one alert names the folder as a folder, and no chunk.
    static const QRegularExpression form(
        QStringLiteral("^Could not write \"[^\"]+/Zoë's camera talk-merge-\\d{14}\\.mp4\": ") +
        QRegularExpression::escape(MText::sysReasonIsFolder()) + u'$');
    EXPECT_TRUE(form.match(alerts.first().text).hasMatch()) << alerts.first().text.toStdString();
    EXPECT_FALSE(alerts.first().text.contains(QStringLiteral("Chunk"))) << alerts.first().text.toStdString();
    QStringList left = entries(folder);
    for (const QString& name : std::as_const(inTheWay))
        left.removeOne(name);
    EXPECT_EQ(left, before);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u' ').toStdString();
    for (const QString& name : std::as_const(inTheWay))
        QDir(folder).rmdir(name);

    // A folder where the second chunk's file goes.
    const auto& chunks = win->session().chunks();
    ASSERT_EQ(chunks.size(), 4);
    const QString second =
        QDir(folder).filePath(QCChunkExport::chunkFileName(camera, QCChunkExport::spanOf(chunks[1])));
    ASSERT_TRUE(QDir().mkdir(second));
    run(*win, "outputChunks", true);
    EXPECT_TRUE(questions.isEmpty()) << questions.join(u'|').toStdString();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().text,
              QStringLiteral("Could not write \"") + second + QStringLiteral("\": ") + MText::sysReasonIsFolder())
        << alerts.first().text.toStdString();
    // Nothing is cut until the way is clear.
    QStringList made = entries(folder);
    for (const QString& name : before)
        made.removeOne(name);
    EXPECT_EQ(made, QStringList{QFileInfo(second).fileName()}) << made.join(u' ').toStdString();
    for (const QString& name : std::as_const(made))
        EXPECT_FALSE(name.startsWith(u'.')) << name.toStdString();
}

// Clean All Cut Points, clicked: the next set's last chunk is checked, as
// every chunk of a new set is, though the last one of the set before was not.
TEST_F(QuickCutMergeLaunchTest, CleanAllCutPointsStartsTheNextSetWithEveryChunkChecked) {
    const QString cacheFolder = media.path(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(cacheFolder));
    QuickCutWin* win = open(makeTone(QStringLiteral("quickcut-clean.wav"), 6), cacheFolder, {2, 4});
    ASSERT_TRUE(win);
    QCCutPointEditor& editor = win->session().editor();
    ASSERT_EQ(editor.chunks().size(), 3);
    editor.setChunkProcess(2, false);
    editor.setChunkProcess(0, false);
    auto* clear = win->findChild<QToolButton*>(QStringLiteral("quickCutClearButton"));
    ASSERT_TRUE(clear);
    clear->click();
    EXPECT_TRUE(editor.chunks().isEmpty());
    editor.addCutPoint(3);
    ASSERT_EQ(editor.chunks().size(), 2);
    for (const QCChunk& chunk : editor.chunks())
        EXPECT_TRUE(chunk.isProcess()) << chunk.idx;

    // Other media opened in the same tab starts its set the same way.
    editor.setChunkProcess(1, false);
    QuickCutViewModel& cut = win->session();
    ASSERT_TRUE(cut.addMedia({makeTone(QStringLiteral("quickcut-next.wav"), 8)}));
    ASSERT_TRUE(QTest::qWaitFor([&cut] { return cut.wavState() == CutMediaWavState::wavDone; }, 60000));
    editor.addCutPoint(5);
    ASSERT_EQ(editor.chunks().size(), 2);
    for (const QCChunk& chunk : editor.chunks())
        EXPECT_TRUE(chunk.isProcess()) << chunk.idx;
    EXPECT_NEAR(editor.chunks().last().t1, 8.0, 0.01);
}

} // namespace
