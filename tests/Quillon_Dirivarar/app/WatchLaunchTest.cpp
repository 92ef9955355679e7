// SPDX-License-Identifier: GPL-3.0-or-later
// Watched folders as the launch wires them: the status bar's button shows
// the panel below the project list, and a file copied into a switched-on
// folder becomes a project with the folder's preset through the global
// state's project creation; switched off, new files are ignored. A recording
// written in two parts becomes one project of its whole length; one whose
// header cannot tell and that grows after its project was made marks it, as
// does a file replaced by a shorter one, with what the file is now.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppPipeline.h"
#include "app/AppWatch.h"
#include "data/RMonitorFolder.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "presets/PresetStore.h"
#include "presets/views/PresetOptionView.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainBottomStateView.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "velkkit/UIDKit.h"
#include "watch/WatchPaths.h"
#include "watch/views/PopupMonitorConfView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

namespace {

class WatchLaunchTest : public AppSessionTest {
protected:
    static MonitorFolderGlobalViewModel& control() { return session().watch().control(); }
    static qsizetype projectsNamed(const QString& name) {
        return ObjectStore::count<RProject>(Query().where(QStringLiteral("fileName"), name));
    }
    static std::optional<RProject> projectNamed(const QString& name) {
        return ObjectStore::first<RProject>(Query().where(QStringLiteral("fileName"), name));
    }
    // A running watched folder of its own, with a look every quarter second
    // and three seconds of stillness before a file is examined.
    QString startFolder() {
        const QString in = QDir(m_dir.path()).filePath(QStringLiteral("Recordings"));
        QDir().mkpath(in);
        RMonitorFolder folder;
        folder.folderId = UIDKit::dateId();
        folder.folderUrl = QUrl::fromLocalFile(in).toString();
        ObjectStore::write([&](WriteTxn& t) { t.add(folder); });
        control().reloadMonitorFolders();
        control().runnerOptions.checkInterval = std::chrono::milliseconds(250);
        control().runnerOptions.settleInterval = std::chrono::milliseconds(3000);
        control().setFolderEnabled(folder.folderId, true);
        m_folderId = folder.folderId;
        const qsizetype started = session().watch().log().logs().size();
        EXPECT_TRUE(QTest::qWaitFor(
            [started] {
                return session().watch().log().logs().mid(started).contains(QStringLiteral("init contain files 0"));
            },
            15000));
        return in;
    }
    void TearDown() override {
        if (!m_folderId.isEmpty())
            control().setFolderEnabled(m_folderId, false);
    }
    // Writes the bytes in two parts with a pause between them, as a slow copy does.
    static void writeInTwoParts(const QString& path, const QByteArray& bytes, qsizetype firstPart, int pauseMs) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.left(firstPart));
        file.flush();
        QTest::qWait(pauseMs);
        file.write(bytes.mid(firstPart));
    }
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_folderId;
    MediaFixtures m_media;
};

TEST_F(WatchLaunchTest, TheStatusBarButtonShowsThePanel) {
    auto* popup = session().mainWindow().findChild<PopupMonitorConfView*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    session().mainWindow().bottomBar()->folderButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(popup->isVisibleTo(&session().mainWindow()));
    popup->closeButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(popup->isVisibleTo(&session().mainWindow()));
}

// A folder added in the panel starts unwatched, and its row says so and how
// to watch it; switched on, the row no longer says it.
TEST_F(WatchLaunchTest, ANewFolderSaysItIsNotWatchedUntilSwitchedOn) {
    auto* popup = session().mainWindow().findChild<PopupMonitorConfView*>();
    ASSERT_NE(popup, nullptr);
    session().mainWindow().bottomBar()->folderButton()->click();
    QCoreApplication::processEvents();
    const QString chosen = QDir(m_dir.path()).filePath(QStringLiteral("l'été notes"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                // The folder open in the panel is the one chosen.
                dialog->setDirectory(chosen);
                static_cast<QDialog*>(dialog)->accept();
            }
    });
    answer.start(50);
    auto* add = popup->findChild<QToolButton*>(QStringLiteral("monitorFolderAdd"));
    ASSERT_NE(add, nullptr);
    add->click();
    answer.stop();
    const auto rowOf = [popup, &chosen]() -> QWidget* {
        auto* table = popup->findChild<QTableWidget*>();
        for (int row = 0; table && row < table->rowCount(); ++row) {
            QWidget* cell = table->cellWidget(row, 0);
            auto* address = cell ? cell->findChild<QLabel*>(QStringLiteral("folderAddress")) : nullptr;
            if (address && address->text().contains(QFileInfo(chosen).fileName().toHtmlEscaped()))
                return cell;
        }
        return nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowOf() != nullptr; }, 10000));
    const auto folder = ObjectStore::first<RMonitorFolder>(
        Query().where(QStringLiteral("folderUrl"), QUrl::fromLocalFile(chosen).toString(QUrl::FullyEncoded)));
    ASSERT_TRUE(folder);
    EXPECT_FALSE(folder->enable);
    m_folderId = folder->folderId;
    auto* note = rowOf()->findChild<QLabel*>(QStringLiteral("folderNotWatched"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(popup));
    EXPECT_TRUE(note->text().contains(Texts::textNotWatched())) << note->text().toStdString();
    auto* table = popup->findChild<QTableWidget*>();
    QCheckBox* toggle = nullptr;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->cellWidget(row, 0) == rowOf())
            toggle = table->cellWidget(row, 4)->findChild<QCheckBox*>(QStringLiteral("folderEnable"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->toolTip(), Texts::textTurnOnToWatchThisFolder());

    toggle->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ObjectStore::object<RMonitorFolder>(m_folderId)->enable; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rowOf() && !rowOf()->findChild<QLabel*>(QStringLiteral("folderNotWatched")); }, 10000));
    popup->closeButton()->click();
}

TEST_F(WatchLaunchTest, ACopiedFileBecomesAProjectWithTheFolderPresetUntilSwitchedOff) {
    const QString source = addTranscribedProject(QStringLiteral("watch-source"));
    const auto preset = session().pipeline().presets().createPreset(source, QStringLiteral("Watched"), false);
    ASSERT_TRUE(preset);
    QTemporaryDir dir;
    const QString in = QDir(dir.path()).filePath(QStringLiteral("In/sub"));
    QDir().mkpath(in);
    RMonitorFolder folder;
    folder.folderId = UIDKit::dateId();
    folder.folderUrl = QUrl::fromLocalFile(QDir(dir.path()).filePath(QStringLiteral("In"))).toString();
    folder.preset = Link<RProjectPreset>::to(*preset);
    ObjectStore::write([&](WriteTxn& t) { t.add(folder); });
    control().reloadMonitorFolders();
    control().runnerOptions.settleInterval = std::chrono::milliseconds(300);
    control().setFolderEnabled(folder.folderId, true);
    ASSERT_TRUE(control().monitorActive());
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return session().watch().log().logs().contains(QStringLiteral("init contain files 0")); }, 15000));

    ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("watched-tone.wav")), in + QStringLiteral("/watched-tone.wav")));
    ASSERT_TRUE(QTest::qWaitFor([] { return projectsNamed(QStringLiteral("watched-tone.wav")) == 1; }, 30000));
    const auto made =
        ObjectStore::first<RProject>(Query().where(QStringLiteral("fileName"), QStringLiteral("watched-tone.wav")));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->preset.key<RProjectPreset>(), preset->presetId);
    EXPECT_EQ(ObjectStore::object<RMonitorFolder>(folder.folderId)->addedFiles, 1);

    control().setFolderEnabled(folder.folderId, false);
    ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("ignored-tone.wav")), in + QStringLiteral("/ignored-tone.wav")));
    QTest::qWait(1500);
    EXPECT_EQ(projectsNamed(QStringLiteral("ignored-tone.wav")), 0);
}

// A deleted preset is honoured nowhere: the deletion says once what used it;
// the watched folder shows no preset and its next file takes the default;
// the project that named it shows none and offers nothing of it in its menu.
TEST_F(WatchLaunchTest, ADeletedPresetIsToldOnceAndNoLongerApplied) {
    const QString source = addTranscribedProject(QStringLiteral("watch-deleted-source"));
    PresetStore& presets = session().pipeline().presets();
    const auto preset = presets.createPreset(source, QStringLiteral("Gone soon"), false);
    ASSERT_TRUE(preset);
    ASSERT_EQ(ObjectStore::object<RProject>(source)->preset.key(), preset->presetId);
    const QString in = startFolder();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RMonitorFolder>(m_folderId, [&](RMonitorFolder& f) { f.preset = Link<RProjectPreset>::to(*preset); });
    });
    // The latest preset is the default a new file takes: not the deleted one.
    SettingsStore::write(SettingsKey::latest_project_preset_id, QString());
    auto* popup = session().mainWindow().findChild<PopupMonitorConfView*>();
    ASSERT_NE(popup, nullptr);
    // What the folders' preset cells show (the panel lists every folder).
    auto folderPresetTexts = [popup] {
        QStringList texts;
        for (auto* cell : popup->table()->findChildren<QToolButton*>(QStringLiteral("folderPreset")))
            texts << cell->text();
        return texts;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return folderPresetTexts().contains(QStringLiteral("Gone soon")); }, 5000))
        << folderPresetTexts().join(", ").toStdString();

    {
        const QString told = Texts::textThePreset1IsDeletedWhatUsedItTakesTheDefault().arg(
            QStringLiteral("Gone soon"),
            Texts::counted("textNWatchedFolders", 1) + QStringLiteral(", ") + Texts::counted("textNProjects", 1));
        ModalCloser closer(true);
        ASSERT_TRUE(presets.deletePreset(*preset));
        EXPECT_TRUE(QTest::qWaitFor([&] { return closer.alertTexts().contains(told); }, 5000))
            << "waited for: " << told.toStdString() << "; seen: " << closer.alertTexts().join(" | ").toStdString();
        EXPECT_EQ(closer.alertTexts().count(told), 1);
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList texts = folderPresetTexts();
            return !texts.isEmpty() && !texts.contains(QStringLiteral("Gone soon")) &&
                   texts.contains(MText::sysUnset());
        },
        5000))
        << folderPresetTexts().join(", ").toStdString();

    ASSERT_TRUE(
        QFile::copy(makeTone(QStringLiteral("after-deletion.wav")), in + QStringLiteral("/after-deletion.wav")));
    ASSERT_TRUE(QTest::qWaitFor([] { return projectsNamed(QStringLiteral("after-deletion.wav")) == 1; }, 30000));
    EXPECT_NE(projectNamed(QStringLiteral("after-deletion.wav"))->preset.key(), preset->presetId);

    // The project that named it, in its options column.
    session().mainWindow().tabHost()->setCurrentIndex(0);
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({source});
    PresetOptionView* row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            row = nullptr;
            for (auto* shown : session().mainWindow().findChildren<PresetOptionView*>())
                if (shown->isVisible())
                    row = shown;
            return row != nullptr;
        },
        5000))
        << "the options column shows no preset row";
    auto* button = row->findChild<QToolButton*>(QStringLiteral("presetOptionButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->text().isEmpty()) << button->text().toStdString();
    QMenu* menu = row->menu();
    EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("presetOverwrite")), nullptr);
    EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("presetUnlink")), nullptr);
    for (QAction* action : menu->actions())
        EXPECT_NE(action->text(), QStringLiteral("Gone soon"));
    // The new project's start runs while its file is still there.
    EXPECT_TRUE(waitUntilTheRunQueueRests());
}

// Projects made from a watched folder's files and from files a later launch
// hands over leave the person's selection as it was; a file the person adds
// still becomes the selection. Every selection between is noted.
TEST_F(WatchLaunchTest, ProjectsThatArriveByThemselvesLeaveTheSelectionAlone) {
    // What the automatic starts of earlier projects tell is closed, not waited on.
    ModalCloser closer(true);
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString chosen = addTranscribedProject(QStringLiteral("watch-chosen"));
    GlobalViewModel& global = session().pipeline().global();
    session().shell().setSelection({chosen});
    ASSERT_EQ(global.selection, QSet<QString>{chosen});
    QList<QSet<QString>> selections;
    // The connection goes with the test, also when an assertion ends it early.
    QObject listening;
    const QMetaObject::Connection noting = QObject::connect(&global, &GlobalViewModel::changed, &listening, [&] {
        if (selections.isEmpty() || selections.last() != global.selection)
            selections << global.selection;
    });

    const QString in = startFolder();
    QStringList arrived;
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("arrived %1.wav").arg(i);
        ASSERT_TRUE(QFile::copy(makeTone(name), QDir(in).filePath(name)));
        arrived << name;
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QString& name : std::as_const(arrived))
                if (projectsNamed(name) != 1)
                    return false;
            return true;
        },
        30000))
        << "waited for the three projects of the watched folder";

    // A later launch hands a file over.
    const QString handed = makeTone(QStringLiteral("handed over.wav"));
    session().open({QUrl::fromLocalFile(handed)});
    ASSERT_TRUE(QTest::qWaitFor([] { return projectsNamed(QStringLiteral("handed over.wav")) == 1; }, 30000));

    // Then the person adds one: its selection comes after any the others
    // would have taken, so by then every one of them would have been seen.
    const QList<RProject> mine = global.addProjects({QUrl::fromLocalFile(makeTone(QStringLiteral("mine.wav")))});
    ASSERT_EQ(mine.size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return global.selection == QSet<QString>{mine.first().projectId}; }, 15000));
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    QObject::disconnect(noting);
    QSet<QString> unasked{projectNamed(QStringLiteral("handed over.wav"))->projectId};
    for (const QString& name : std::as_const(arrived))
        unasked.insert(projectNamed(name)->projectId);
    for (const QSet<QString>& seen : std::as_const(selections))
        EXPECT_FALSE(seen.intersects(unasked)) << "a selection took projects that came by themselves: "
                                               << QStringList(seen.begin(), seen.end()).join(", ").toStdString();
}

// The writer pauses longer than one look and shorter than the settle
// interval: one project, of the recording's full 15.9 s.
TEST_F(WatchLaunchTest, ARecordingWrittenInTwoPartsBecomesOneProjectOfItsWholeLength) {
    const QString in = startFolder();
    const QByteArray wav = readAll(m_media.tone(QStringLiteral("source.wav"), 15.9, 48000, 2));
    ASSERT_GT(wav.size(), 1000000);
    writeInTwoParts(in + QStringLiteral("/interview.wav"), wav, wav.size() / 3, 1500);
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const auto made = projectNamed(QStringLiteral("interview.wav"));
            return made && made->audioAssetLen > 0;
        },
        20000));
    EXPECT_NEAR(double(projectNamed(QStringLiteral("interview.wav"))->audioAssetLen), 15900.0, 100.0);
    QTest::qWait(1000);
    EXPECT_EQ(projectsNamed(QStringLiteral("interview.wav")), 1);
}

// A recording written as a stream (its header counts nothing) that pauses
// past the settle interval becomes a project of the first part; when the
// rest arrives, that project is marked and the user is told.
TEST_F(WatchLaunchTest, ARecordingThatGrowsAfterItsProjectWasMadeMarksIt) {
    const QString in = startFolder();
    QByteArray wav = readAll(m_media.tone(QStringLiteral("stream source.wav"), 12.0, 48000, 2));
    ASSERT_GT(wav.size(), 1000000);
    // The sizes a writer to a pipe leaves: "unknown".
    wav.replace(4, 4, QByteArray(4, '\xff'));
    const qsizetype data = wav.indexOf("data");
    ASSERT_GT(data, 0);
    wav.replace(data + 4, 4, QByteArray(4, '\xff'));
    const qsizetype before = session().watch().log().logs().size();
    writeInTwoParts(in + QStringLiteral("/live.wav"), wav, wav.size() / 2, 6000);
    ASSERT_TRUE(QTest::qWaitFor([] { return projectNamed(QStringLiteral("live.wav")).has_value(); }, 15000))
        << "the first part became a project while the writer paused";
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const auto made = projectNamed(QStringLiteral("live.wav"));
            return made && made->stateMsg &&
                   made->stateMsg->startsWith(Texts::textTheFileGrewAfterThisProjectWasMadeFromItTheP());
        },
        15000));
    const QString mark = *projectNamed(QStringLiteral("live.wav"))->stateMsg;
    EXPECT_TRUE(mark.endsWith(Int64::fileSizeText(wav.size()) + u'.')) << mark.toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return session().watch().log().logs().mid(before).contains(QStringLiteral("⚠️ live.wav: ") + mark); },
        15000));
    EXPECT_EQ(projectsNamed(QStringLiteral("live.wav")), 1);
}

// A watched recording replaced by a shorter one after its project was made:
// the project's mark says the file became shorter and gives its length and
// size now (read from the new file), and the project keeps its rows.
TEST_F(WatchLaunchTest, AFileReplacedByAShorterOneMarksItsProjectWithWhatItIsNow) {
    const QString in = startFolder();
    const QString file = in + QStringLiteral("/meeting.wav");
    ASSERT_TRUE(QFile::copy(m_media.tone(QStringLiteral("long meeting.wav"), 15.9, 48000, 2), file));
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const auto made = projectNamed(QStringLiteral("meeting.wav"));
            return made && made->audioAssetLen > 0;
        },
        20000));
    const QByteArray shorter = readAll(m_media.tone(QStringLiteral("short meeting.wav"), 4.0, 48000, 2));
    {
        QFile replaced(file);
        ASSERT_TRUE(replaced.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(replaced.write(shorter), shorter.size());
    }
    const QString mark =
        Texts::textTheFileBecameShorterAfterThisProjectWasMadeF() + u' ' +
        Texts::textTheFileIsNow1Long2().arg(Double::positionalTimeText(4.0), Int64::fileSizeText(shorter.size()));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto made = projectNamed(QStringLiteral("meeting.wav"));
            return made && made->stateMsg == mark;
        },
        30000))
        << projectNamed(QStringLiteral("meeting.wav"))->stateMsg.value_or(QString()).toStdString();
    EXPECT_EQ(projectNamed(QStringLiteral("meeting.wav"))->fileSize, shorter.size());
    EXPECT_EQ(projectsNamed(QStringLiteral("meeting.wav")), 1);
}

// One folder is one watch: the panel's add refuses a folder watched already,
// however its path is written, says so and chooses its row; two rows of one
// folder stored by an earlier version run as one, the second switched off
// and told, and a file copied in becomes one project.
TEST_F(WatchLaunchTest, AFolderIsWatchedOnceHoweverItsPathIsWritten) {
    auto* popup = session().mainWindow().findChild<PopupMonitorConfView*>();
    ASSERT_NE(popup, nullptr);
    session().mainWindow().bottomBar()->folderButton()->click();
    const QString chosen = QDir(m_dir.path()).filePath(QStringLiteral("Dossier d'été"));
    ASSERT_TRUE(QDir().mkpath(chosen + QStringLiteral("/sous")));
    const QString link = QDir(m_dir.path()).filePath(QStringLiteral("lien vers l'été"));
    ASSERT_TRUE(QFile::link(chosen, link));
    const auto rowsOfFolder = [&] {
        qsizetype n = 0;
        for (const RMonitorFolder& f : MonitorFolderGlobalViewModel::fetchActiveMonitorFolders())
            if (QFileInfo(QUrl(f.folderUrl).toLocalFile()).canonicalFilePath() == QFileInfo(chosen).canonicalFilePath())
                ++n;
        return n;
    };
    const auto addInThePanel = [&](const QString& answer) {
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                    dialog->setDirectory(answer);
                    static_cast<QDialog*>(dialog)->accept();
                }
        });
        answering.start(50);
        popup->addButton()->click();
    };
    addInThePanel(chosen);
    ASSERT_EQ(rowsOfFolder(), 1);
    const auto first = std::find_if(control().monitorFolders().cbegin(), control().monitorFolders().cend(),
                                    [&](const RMonitorFolder& f) {
                                        return QUrl(f.folderUrl).toLocalFile() == QFileInfo(chosen).canonicalFilePath();
                                    });
    ASSERT_NE(first, control().monitorFolders().cend());
    m_folderId = first->folderId;
    const QString told = Texts::textThisFolderIsWatchedAlready1().arg(WatchPaths::displayPath(first->folderUrl));
    for (const QString& written : {chosen + u'/', link, chosen + QStringLiteral("/sous/.."), chosen}) {
        control().setSelectionMonitorFolder(std::nullopt);
        ModalCloser closer(true);
        addInThePanel(written);
        EXPECT_TRUE(QTest::qWaitFor([&] { return closer.alertTexts().contains(told); }, 5000))
            << written.toStdString() << ": " << closer.alertTexts().join(" | ").toStdString();
        EXPECT_EQ(rowsOfFolder(), 1) << written.toStdString();
        EXPECT_EQ(control().selectionMonitorFolder(), m_folderId) << written.toStdString();
    }

    // A second row an earlier version stored, its path written with a link.
    RMonitorFolder twice;
    twice.folderId = UIDKit::dateId() + QStringLiteral("-twice");
    twice.folderUrl = QUrl::fromLocalFile(link + u'/').toString();
    twice.enable = true;
    ObjectStore::write([&](WriteTxn& t) { t.add(twice); });
    control().reloadMonitorFolders();
    control().runnerOptions.settleInterval = std::chrono::milliseconds(300);
    control().setFolderEnabled(m_folderId, true);
    {
        ModalCloser closer(true);
        control().startMonitors(true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return closer.alertTexts().contains(told); }, 5000))
            << closer.alertTexts().join(" | ").toStdString();
    }
    EXPECT_TRUE(control().isRunning(m_folderId));
    EXPECT_FALSE(control().isRunning(twice.folderId));
    EXPECT_FALSE(ObjectStore::object<RMonitorFolder>(twice.folderId)->enable);
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return session().watch().log().logs().contains(QStringLiteral("init contain files 0")); }, 15000));
    ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("once été.wav")), chosen + QStringLiteral("/sous/once été.wav")));
    ASSERT_TRUE(QTest::qWaitFor([] { return projectsNamed(QStringLiteral("once été.wav")) >= 1; }, 30000));
    QTest::qWait(1500);
    EXPECT_EQ(projectsNamed(QStringLiteral("once été.wav")), 1);
    EXPECT_TRUE(waitUntilTheRunQueueRests());
    ObjectStore::write([&](WriteTxn& t) {
        for (const QString& id : {m_folderId, twice.folderId})
            t.modify<RMonitorFolder>(id, [](RMonitorFolder& f) { f.state = MonitorFolderState::deleted; });
    });
    control().stopMonitor(m_folderId, true);
    control().reloadMonitorFolders();
    m_folderId.clear();
    popup->closeButton()->click();
}

// A file a later launch hands over again, also under another spelling of
// its path, is not made a second project: the person is told its name.
TEST_F(WatchLaunchTest, AFileHandedOverAgainIsNotMadeASecondProject) {
    ModalCloser closer(true);
    const QString handed = makeTone(QStringLiteral("deux fois l'été.wav"));
    session().open({QUrl::fromLocalFile(handed)});
    ASSERT_TRUE(QTest::qWaitFor([] { return projectsNamed(QStringLiteral("deux fois l'été.wav")) == 1; }, 30000));
    const QString told = Texts::textAlreadyAProjectNotAddedAgain1().arg(QStringLiteral("deux fois l'été.wav"));
    const QString dir = QFileInfo(handed).absolutePath();
    for (const QString& again : {handed, dir + QStringLiteral("/./deux fois l'été.wav")}) {
        closer.restart(true);
        session().open({QUrl::fromLocalFile(again)});
        EXPECT_TRUE(QTest::qWaitFor([&] { return closer.alertTexts().contains(told); }, 5000))
            << again.toStdString() << ": " << closer.alertTexts().join(" | ").toStdString();
        EXPECT_EQ(projectsNamed(QStringLiteral("deux fois l'été.wav")), 1) << again.toStdString();
    }
    EXPECT_TRUE(waitUntilTheRunQueueRests());
}

// A file renamed inside a watched folder after its project was made keeps
// that project, which now points at the new name; the log says so.
TEST_F(WatchLaunchTest, AFileRenamedInAWatchedFolderKeepsItsProject) {
    ModalCloser closer(true);
    const QString in = startFolder();
    const QString before = QDir(in).filePath(QStringLiteral("avant l'été.wav"));
    const QString after = QDir(in).filePath(QStringLiteral("après l'été.wav"));
    ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("avant l'été.wav")), before));
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const auto made = projectNamed(QStringLiteral("avant l'été.wav"));
            return made && made->audioUrl;
        },
        30000));
    const QString id = projectNamed(QStringLiteral("avant l'été.wav"))->projectId;
    ASSERT_TRUE(QFile::rename(before, after));
    const QString line = QStringLiteral("🔀 ") + Texts::textRenamedInAWatchedFolderItsProjectFollowsIt1().arg(
                                                    QStringLiteral("avant l'été.wav → après l'été.wav"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session().watch().log().logs().contains(line); }, 30000))
        << session().watch().log().logs().join(" | ").toStdString();
    EXPECT_EQ(projectsNamed(QStringLiteral("après l'été.wav")), 0);
    EXPECT_EQ(QUrl(ObjectStore::object<RProject>(id)->fileUrl).toLocalFile(), after);
    EXPECT_TRUE(waitUntilTheRunQueueRests());
}

// Batch Start names every chosen project it does not start: one that has
// run, one whose audio is not there yet.
TEST_F(WatchLaunchTest, BatchStartNamesTheProjectsItLeavesOut) {
    ModalCloser closer(true);
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString done = addTranscribedProject(QStringLiteral("batch fini été"));
    const QString waiting = addTranscribedProject(QStringLiteral("batch attend été"));
    const QString preparing = addTranscribedProject(QStringLiteral("batch prépare été"));
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(waiting, [](RProject& p) {
            p.state = ProjectState::waitExec;
            p.latestTask = {};
        });
        t.modify<RProject>(preparing, [](RProject& p) {
            p.state = ProjectState::inited;
            p.latestTask = {};
            p.audioUrl.reset();
        });
    });
    session().pipeline().global().reloadProjects();
    session().shell().setSelection({done, waiting, preparing});
    closer.restart(true);
    session().shell().batchStart();
    const QStringList names{ObjectStore::object<RProject>(done)->fileName,
                            ObjectStore::object<RProject>(preparing)->fileName};
    const auto told = [&] {
        for (const QString& text : closer.alertTexts())
            if (text.startsWith(Texts::textNotStartedNotWaitingToRun12().arg(2).arg(QString()).section(u':', 0, 0)))
                return text;
        return QString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told().isEmpty(); }, 5000))
        << closer.alertTexts().join(" | ").toStdString();
    for (const QString& name : names)
        EXPECT_TRUE(told().contains(name)) << told().toStdString();
    EXPECT_FALSE(told().contains(ObjectStore::object<RProject>(waiting)->fileName)) << told().toStdString();
    EXPECT_TRUE(waitUntilTheRunQueueRests());
    session().shell().leaveRunQueue({*ObjectStore::object<RProject>(waiting)});
}

} // namespace
