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

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

namespace {

// A folder's path as its cell has it: whole in the tooltip when the cell
// shows it cut with an ellipsis.
QString shownPath(const QLabel* address) {
    return address->toolTip().isEmpty() ? QTextDocumentFragment::fromHtml(address->text()).toPlainText()
                                        : address->toolTip();
}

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
    QString startFolder(const QString& name = QStringLiteral("Recordings")) {
        const QString in = QDir(m_dir.path()).filePath(name);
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
            if (address && shownPath(address).contains(QFileInfo(chosen).fileName()))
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
// however its path is written, or one inside or around it, says so by name
// and chooses its row; rows of one folder, of its sub-folder or its parent
// stored by an earlier version run as one, the others switched off and told,
// and a file copied in becomes one project.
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
    // The folder dialog answered with the folder as written (also when an
    // alert closer stands ready, which would accept the folder it opens on).
    const auto answerWith = [](QFileDialog* dialog, const QString& answer) {
        dialog->setDirectory(answer);
        for (auto* view : dialog->findChildren<QAbstractItemView*>())
            if (view->selectionModel())
                view->selectionModel()->clear();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->clear();
    };
    const auto addInThePanel = [&](const QString& answer, ModalCloser* closer = nullptr) {
        if (closer)
            closer->setInspector([&](QWidget* widget) {
                if (auto* dialog = qobject_cast<QFileDialog*>(widget))
                    answerWith(dialog, answer);
            });
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                    answerWith(dialog, answer);
                    static_cast<QDialog*>(dialog)->accept();
                }
        });
        answering.start(50);
        popup->addButton()->click();
        if (closer)
            closer->setInspector({});
    };
    addInThePanel(chosen);
    ASSERT_EQ(rowsOfFolder(), 1);
    const auto first = std::find_if(control().monitorFolders().cbegin(), control().monitorFolders().cend(),
                                    [&](const RMonitorFolder& f) {
                                        return QUrl(f.folderUrl).toLocalFile() == QFileInfo(chosen).canonicalFilePath();
                                    });
    ASSERT_NE(first, control().monitorFolders().cend());
    m_folderId = first->folderId;
    const QString shownFirst = WatchPaths::displayPath(first->folderUrl);
    const QString told = Texts::textThisFolderIsWatchedAlready1().arg(shownFirst);
    // The same folder however written, and a folder inside or around it
    // (each of their shared files would become two projects).
    const QString parent = m_dir.path();
    const struct {
        QString written;
        QString told;
    } refused[] = {
        {chosen + u'/', told},
        {link, told},
        {chosen + QStringLiteral("/sous/.."), told},
        {chosen, told},
        {chosen + QStringLiteral("/sous"), Texts::textThisFolderLiesInsideAFolderWatchedAlready1().arg(shownFirst)},
        {link + QStringLiteral("/sous/"), Texts::textThisFolderLiesInsideAFolderWatchedAlready1().arg(shownFirst)},
        {parent, Texts::textThisFolderHoldsAFolderWatchedAlready1().arg(shownFirst)},
    };
    const qsizetype rowsBefore = MonitorFolderGlobalViewModel::fetchActiveMonitorFolders().size();
    for (const auto& [written, refusal] : refused) {
        control().setSelectionMonitorFolder(std::nullopt);
        ModalCloser closer(true);
        addInThePanel(written, &closer);
        EXPECT_TRUE(QTest::qWaitFor([&] { return closer.alertTexts().contains(refusal); }, 5000))
            << written.toStdString() << ": " << closer.alertTexts().join(" | ").toStdString();
        EXPECT_EQ(MonitorFolderGlobalViewModel::fetchActiveMonitorFolders().size(), rowsBefore)
            << written.toStdString();
        EXPECT_EQ(control().selectionMonitorFolder(), m_folderId) << written.toStdString();
    }
    // Beside it, not inside: a folder whose name begins alike is added.
    const QString beside = chosen + QStringLiteral(" bis");
    ASSERT_TRUE(QDir().mkpath(beside));
    addInThePanel(beside);
    QString besideId;
    for (const RMonitorFolder& f : MonitorFolderGlobalViewModel::fetchActiveMonitorFolders())
        if (QUrl(f.folderUrl).toLocalFile() == QFileInfo(beside).canonicalFilePath())
            besideId = f.folderId;
    EXPECT_FALSE(besideId.isEmpty()) << "a folder beside the watched one was refused";

    // Rows an earlier version stored, switched on: the same folder written
    // with a link, its sub-folder and its parent.
    const struct {
        QString suffix;
        QString path;
        QString told;
    } stored[] = {
        {QStringLiteral("-twice"), link + u'/', told},
        {QStringLiteral("-inside"), chosen + QStringLiteral("/sous"),
         Texts::textThisFolderLiesInsideAFolderWatchedAlready1().arg(shownFirst)},
        {QStringLiteral("-around"), parent, Texts::textThisFolderHoldsAFolderWatchedAlready1().arg(shownFirst)},
    };
    QStringList storedIds;
    for (const auto& row : stored) {
        RMonitorFolder twice;
        twice.folderId = UIDKit::dateId() + row.suffix;
        twice.folderUrl = QUrl::fromLocalFile(row.path).toString();
        twice.enable = true;
        ObjectStore::write([&](WriteTxn& t) { t.add(twice); });
        storedIds << twice.folderId;
    }
    control().reloadMonitorFolders();
    control().runnerOptions.settleInterval = std::chrono::milliseconds(300);
    control().setFolderEnabled(m_folderId, true);
    {
        ModalCloser closer(true);
        control().startMonitors(true);
        for (const auto& row : stored)
            EXPECT_TRUE(QTest::qWaitFor([&] { return closer.alertTexts().contains(row.told); }, 5000))
                << row.path.toStdString() << ": " << closer.alertTexts().join(" | ").toStdString();
    }
    EXPECT_TRUE(control().isRunning(m_folderId));
    for (const QString& id : std::as_const(storedIds)) {
        EXPECT_FALSE(control().isRunning(id)) << id.toStdString();
        EXPECT_FALSE(ObjectStore::object<RMonitorFolder>(id)->enable) << id.toStdString();
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return session().watch().log().logs().contains(QStringLiteral("init contain files 0")); }, 15000));
    ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("once été.wav")), chosen + QStringLiteral("/sous/once été.wav")));
    ASSERT_TRUE(QTest::qWaitFor([] { return projectsNamed(QStringLiteral("once été.wav")) >= 1; }, 30000));
    QTest::qWait(1500);
    EXPECT_EQ(projectsNamed(QStringLiteral("once été.wav")), 1);
    EXPECT_TRUE(waitUntilTheRunQueueRests());
    ObjectStore::write([&](WriteTxn& t) {
        for (const QString& id : storedIds + QStringList{m_folderId, besideId})
            t.modify<RMonitorFolder>(id, [](RMonitorFolder& f) { f.state = MonitorFolderState::deleted; });
    });
    control().stopMonitor(m_folderId, true);
    control().reloadMonitorFolders();
    m_folderId.clear();
    popup->closeButton()->click();
}

// A watched folder that goes away (removed with what it holds, or moved
// away) is shown as not watched and told once, its switch left on; once it is
// back it is watched again, and what arrived in it meanwhile becomes a
// project, what it held before does not. Removed and made again at once, it
// is watched anew. Each had left the row ticked and watched, said nothing and
// never taken a file again.
TEST_F(WatchLaunchTest, AWatchedFolderThatGoesAwayIsToldAndWatchedAgainWhenBack) {
    auto* popup = session().mainWindow().findChild<PopupMonitorConfView*>();
    ASSERT_NE(popup, nullptr);
    session().mainWindow().bottomBar()->folderButton()->click();
    control().runnerOptions.monitor.pollInterval = std::chrono::milliseconds(300);
    const auto rowSaysNotWatched = [popup](const QString& folder) -> std::optional<bool> {
        auto* table = popup->findChild<QTableWidget*>();
        for (int row = 0; table && row < table->rowCount(); ++row) {
            QWidget* cell = table->cellWidget(row, 0);
            auto* address = cell ? cell->findChild<QLabel*>(QStringLiteral("folderAddress")) : nullptr;
            if (address && shownPath(address).contains(QFileInfo(folder).fileName()))
                return cell->findChild<QLabel*>(QStringLiteral("folderNotWatched")) != nullptr;
        }
        return std::nullopt;
    };
    enum class Away { removedThenMade, removedAndMadeAtOnce, movedAwayAndBack };
    const struct {
        const char* name;
        QString folder;
        Away away;
    } cases[] = {
        {"removed, then made again", QStringLiteral("Dictées d'hier"), Away::removedThenMade},
        {"removed and made again at once", QStringLiteral("Dictées d'avant-hier"), Away::removedAndMadeAtOnce},
        {"moved away and back", QStringLiteral("Dictées d'été"), Away::movedAwayAndBack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModalCloser closer(true);
        const QString in = startFolder(c.folder);
        const QString id = m_folderId;
        const QString before = QString::fromUtf8(c.name) + QStringLiteral(" avant.wav");
        const QString meanwhile = QString::fromUtf8(c.name) + QStringLiteral(" pendant.wav");
        const QString gone = Texts::textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo().arg(WatchPaths::displayPath(in));
        // A file it held before it went, made a project then.
        if (c.away == Away::movedAwayAndBack) {
            ASSERT_TRUE(QFile::copy(makeTone(before), QDir(in).filePath(before)));
            ASSERT_TRUE(QTest::qWaitFor([&] { return projectsNamed(before) == 1; }, 30000));
        }
        const QString aside = in + QStringLiteral(" ailleurs");
        switch (c.away) {
        case Away::removedThenMade:
            ASSERT_TRUE(QDir(in).removeRecursively());
            break;
        case Away::removedAndMadeAtOnce:
            ASSERT_TRUE(QDir(in).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(in));
            break;
        case Away::movedAwayAndBack:
            ASSERT_TRUE(QDir().rename(in, aside));
            break;
        }
        if (c.away != Away::removedAndMadeAtOnce) {
            // Shown and told while it is away, the switch left on.
            ASSERT_TRUE(QTest::qWaitFor([&] { return closer.alertTexts().contains(gone); }, 15000))
                << closer.alertTexts().join(" | ").toStdString();
            EXPECT_TRUE(QTest::qWaitFor([&] { return rowSaysNotWatched(in) == true; }, 5000));
            EXPECT_TRUE(ObjectStore::object<RMonitorFolder>(id)->enable);
            EXPECT_FALSE(control().isRunning(id));
            if (c.away == Away::removedThenMade) {
                ASSERT_TRUE(QDir().mkpath(in));
                ASSERT_TRUE(QFile::copy(makeTone(meanwhile), QDir(in).filePath(meanwhile)));
            } else {
                ASSERT_TRUE(QFile::copy(makeTone(meanwhile), QDir(aside).filePath(meanwhile)));
                ASSERT_TRUE(QDir().rename(aside, in));
            }
        } else {
            ASSERT_TRUE(QFile::copy(makeTone(meanwhile), QDir(in).filePath(meanwhile)));
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return projectsNamed(meanwhile) >= 1; }, 30000))
            << session().watch().log().logs().join(" | ").toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return rowSaysNotWatched(in) == false; }, 5000));
        EXPECT_TRUE(control().isRunning(id));
        QTest::qWait(1500);
        EXPECT_EQ(projectsNamed(meanwhile), 1);
        EXPECT_EQ(projectsNamed(before), c.away == Away::movedAwayAndBack ? 1 : 0);
        // Made again at once, it may have been seen away for a moment (the
        // watch thread looks while this one works): told once at most.
        if (c.away == Away::removedAndMadeAtOnce)
            EXPECT_LE(closer.alertTexts().count(gone), 1) << closer.alertTexts().join(" | ").toStdString();
        else
            EXPECT_EQ(closer.alertTexts().count(gone), 1) << closer.alertTexts().join(" | ").toStdString();
        control().setFolderEnabled(id, false);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RMonitorFolder>(id, [](RMonitorFolder& f) { f.state = MonitorFolderState::deleted; });
        });
        control().reloadMonitorFolders();
        m_folderId.clear();
    }
    EXPECT_TRUE(waitUntilTheRunQueueRests());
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
