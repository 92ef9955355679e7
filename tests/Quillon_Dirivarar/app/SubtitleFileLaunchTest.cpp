// SPDX-License-Identifier: GPL-3.0-or-later
// Subtitle files added to the project list as a person adds them (the shell's
// adding of media, with the launch's pipeline and alerts): a file the SRT
// reader refuses is told with its name and line and leaves no project behind;
// a good one becomes a project whose editor finds nothing wrong with its media,
// starts no player while there is nothing to play, and makes its black video
// only when asked, its cues shown over it. Files in other encodings keep
// every character, a guessed encoding is named on the project and another is
// chosen from the project's menu, and saves write the file's own bytes again;
// the WebVTT export keeps the styles of ASS overrides.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "data/RTemplate.h"
#include "editor/EditorNeighbours.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPVController.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "playerwin/views/MPVPlayerView.h"
#include "projectlist/ProjectMenuCommands.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "settings/SettingsKeys_Automation.h"
#include "shared/ui/EncodingChoiceDialog.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "support/FileDialogAnswer.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "tools/TemplateDBHelper.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

ProjectEditorWin* shownEditorWin() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget); win && win->isVisible())
            return win;
    return nullptr;
}

// The projects made from the file that are still in the list's database.
QList<RProject> liveProjects(const QString& fileName) {
    QList<RProject> live;
    for (const RProject& p : ObjectStore::objects<RProject>(Query().where(QStringLiteral("fileName"), fileName)))
        if (p.state != ProjectState::deleted)
            live.append(p);
    return live;
}

// The texts of the alerts shown (modal, or a sheet on the main window), each
// closed as it is read.
class AlertReader {
public:
    AlertReader() {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { take(); });
        m_poll.start(20);
    }
    const QStringList& shown() {
        take();
        return m_shown;
    }

private:
    void take() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && alert->isVisible()) {
                m_shown << alert->messageText() + u'\n' + alert->informativeText();
                alert->done(0);
            }
    }
    QStringList m_shown;
    QTimer m_poll;
};

// Answers the dialogs a person meets: a save dialog with the path given, the
// encoding choice as the test picks, and every alert (noted) with the button
// of that title or else its first.
class Answers {
public:
    Answers() {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answer(); });
        m_poll.start(20);
    }
    QString saveAs;
    std::function<void(EncodingChoiceDialog&)> chooseEncoding;
    QString alertButton;
    QStringList alerts;

private:
    void answer() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && !saveAs.isEmpty()) {
                const QString chosen = std::exchange(saveAs, QString());
                typeIntoFileDialog(dialog, chosen);
                QMetaObject::invokeMethod(
                    dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); }, Qt::QueuedConnection);
            } else if (auto* encoding = qobject_cast<EncodingChoiceDialog*>(widget); encoding && chooseEncoding) {
                std::exchange(chooseEncoding, nullptr)(*encoding);
            } else if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && !alert->buttons().isEmpty()) {
                alerts << (alert->messageText() + u'\n' + alert->informativeText()).trimmed();
                QPushButton* button = alert->buttons().first();
                for (QPushButton* b : alert->buttons())
                    if (b->text() == alertButton)
                        button = b;
                button->click();
            }
        }
    }
    QTimer m_poll;
};

// The editor of the project, shown or in a tab behind the list.
TaskEditorViewModel* editorOf(const QString& projectId) {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget);
            win && win->session().taskEditor() && win->session().taskEditor()->projectId() == projectId)
            return win->session().taskEditor();
    return nullptr;
}

QStringList rowTexts(const QString& taskId) {
    QStringList texts;
    for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(
             Query().where(QStringLiteral("taskId"), taskId).orderBy(QStringLiteral("oid"))))
        if (row.state != SubtitleState::deleted)
            texts << row.text;
    return texts;
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SubtitleFileLaunchTest : public AppSessionTest {
protected:
    // Adds the subtitle file as a person adds it and opens the editor of its
    // project once imported; none when that does not come.
    TaskEditorViewModel* openImported(const QString& path) {
        const QString name = QFileInfo(path).fileName();
        session().shell().addLocations({QUrl::fromLocalFile(path)});
        const bool imported = QTest::qWaitFor(
            [&] {
                const QList<RProject> live = liveProjects(name);
                return live.size() == 1 && live.first().state == ProjectState::finished &&
                       live.first().latestTask.key();
            },
            20000);
        if (!imported)
            return nullptr;
        session().shell().doMainActionToProject(liveProjects(name).first());
        const bool shown =
            QTest::qWaitFor([] { return shownEditorWin() && shownEditorWin()->session().taskEditor(); }, 30000);
        return shown ? shownEditorWin()->session().taskEditor() : nullptr;
    }
    // Chooses the project alone, its options column shown; gives the
    // column's Editor button once it shows.
    QPushButton* showInOptionsColumn(const QString& id) {
        session().mainWindow().tabHost()->setCurrentIndex(0);
        session().shell().setProjectOptionsSidebarShow(true);
        session().shell().setSelection({id});
        QPushButton* open = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                open = session().projectArea()->optionsColumn()->findChild<QPushButton*>(
                    QStringLiteral("projectOpenEditor"));
                return open && open->isVisible();
            },
            30000);
        return shown ? open : nullptr;
    }
    static QString write(const QString& name, const QByteArray& text) {
        static QTemporaryDir folder;
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
};

TEST_F(SubtitleFileLaunchTest, ARefusedFileIsToldWithItsNameAndLineAndLeavesNoProject) {
    // 119 good cues, then one whose arrow and fraction another program got wrong.
    QByteArray srt;
    for (int cue = 1; cue < 120; ++cue)
        srt += QByteArray::number(cue) + "\r\n00:00:" + QByteArray::number(10 + cue / 3) +
               ",000 --> 00:00:" + QByteArray::number(10 + cue / 3) + ",300\r\n<i>line</i>\r\n\r\n";
    srt += "120\r\n00:06:44,907 -> 00:06:47.5\r\nlast\r\n";
    const QString path = write(QStringLiteral("broken-cue.srt"), srt);
    AlertReader alerts;
    const QSet<QString> chosenBefore = session().pipeline().global().selection;
    session().shell().addLocations({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.shown().isEmpty(); }, 20000));
    // Cue 120's time line is the file's 478th line.
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_TRUE(alerts.shown().first().contains(QStringLiteral("broken-cue.srt: Unreadable time line on line 478")))
        << alerts.shown().first().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return liveProjects(QStringLiteral("broken-cue.srt")).isEmpty(); }, 30000));
    for (const RProject& listed : session().pipeline().global().projects)
        EXPECT_NE(listed.fileName, QStringLiteral("broken-cue.srt"));
    // Nothing is left of it: no record, also none marked deleted, and once
    // the new projects would have been chosen, nothing of it is chosen or
    // shown in the options column (its name, engine, Play).
    EXPECT_EQ(ObjectStore::count<RProject>(Query().where(QStringLiteral("fileName"), QStringLiteral("broken-cue.srt"))),
              0);
    ProjectOptionsColumn* column = session().projectArea()->optionsColumn();
    const auto shownNames = [column] {
        QStringList texts;
        for (const QLabel* label : column->findChildren<QLabel*>())
            if (label->isVisibleTo(column))
                texts << label->text();
        return texts.join(u'|');
    };
    // The choice of new projects comes a moment after they are added (here
    // none is left, and the choice stays); it holds live projects only, and
    // the column shows none of the refused file.
    (void)QTest::qWaitFor([&] { return session().pipeline().global().selection != chosenBefore; }, 3000);
    for (const QString& id : session().pipeline().global().selection) {
        const auto chosen = ObjectStore::object<RProject>(id);
        EXPECT_TRUE(chosen && chosen->state != ProjectState::deleted) << id.toStdString();
    }
    if (const QString shown = column->shownProjectId(); !shown.isEmpty()) {
        const auto project = ObjectStore::object<RProject>(shown);
        ASSERT_TRUE(project) << shown.toStdString();
        EXPECT_NE(project->state, ProjectState::deleted);
    }
    EXPECT_FALSE(shownNames().contains(QStringLiteral("broken-cue"))) << shownNames().toStdString();
}

// The reader's reason reads in the interface language, as every other word
// of the alert; the file's name and the line stay as they are. (A text keeps
// the language it was first read in, so the case is one no other test of
// this file reads.)
TEST_F(SubtitleFileLaunchTest, ARefusedFileIsToldInTheInterfaceLanguage) {
    InterfaceLanguage::install(MLang::german, {});
    AlertReader alerts;
    session().shell().addLocations({QUrl::fromLocalFile(
        write(QStringLiteral("nummer.srt"),
              "1\n00:00:01,000 --> 00:00:02,000\nHallo\n\nzwei\n00:00:03,000 --> 00:00:04,000\nWelt\n"))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.shown().isEmpty(); }, 20000));
    EXPECT_TRUE(alerts.shown().first().contains(
        QStringLiteral("nummer.srt: Die Untertitelnummer in Zeile 5 ist keine ganze Zahl")))
        << alerts.shown().first().toStdString();
    InterfaceLanguage::install(MLang::english, {});
}

TEST_F(SubtitleFileLaunchTest, AGoodFilesEditorShowsNoMediaError) {
    const QString path = write(QStringLiteral("good-cues.srt"), "1\n00:00:01,000 --> 00:00:02,500\n<i>Hello</i>\n\n"
                                                                "2\n00:00:03,000 --> 00:00:04,200\n{\\an8}Top\n");
    AlertReader alerts;
    session().shell().addLocations({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const QList<RProject> live = liveProjects(QStringLiteral("good-cues.srt"));
            return live.size() == 1 && live.first().state == ProjectState::finished && live.first().latestTask.key();
        },
        20000));
    const RProject project = liveProjects(QStringLiteral("good-cues.srt")).first();

    // Opened, it makes no video by itself: no job, no file, no message.
    session().shell().doMainActionToProject(project);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownEditorWin() != nullptr; }, 30000));
    const auto mediaErrors = [] {
        std::string found;
        if (ProjectEditorWin* win = shownEditorWin())
            for (QLabel* label : win->findChildren<QLabel*>())
                if (label->isVisible() && label->text().contains(Texts::textCantAccessMediaFile()))
                    found += (label->objectName() + u':' + label->text() + u'\n').toStdString();
        return found;
    };
    QTest::qWait(500);
    EXPECT_EQ(mediaErrors(), "");
    {
        const auto stored = ObjectStore::object<RProject>(project.projectId);
        ASSERT_TRUE(stored);
        EXPECT_FALSE(stored->isAddingVideoStream);
        EXPECT_FALSE(stored->videoUrl);
        EXPECT_FALSE(session().shell().isMediaJobRunning(project.projectId));
        EXPECT_FALSE(QFileInfo::exists(QDir(stored->makeProjectFolder()).filePath(QStringLiteral("srt.mp4"))));
    }
    MPlayerViewModel* player = shownEditorWin()->session().player();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->player().mpv().isStartPending()) << "nothing to play: the editor's player has not started";
    MPVPlayerView* waiting = shownEditorWin()->findChild<MPVPlayerView*>();
    ASSERT_TRUE(waiting && waiting->waitingForVideoPanel() && waiting->makeMaskVideoButton());
    EXPECT_TRUE(waiting->makeMaskVideoButton()->isVisible());
    EXPECT_FALSE(waiting->cancelMaskVideoButton()->isVisible());

    // Asked for, the black video is made and stored.
    QTest::mouseClick(waiting->makeMaskVideoButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto stored = ObjectStore::object<RProject>(project.projectId);
            return stored && stored->videoUrl && !stored->isAddingVideoStream;
        },
        30000));
    // The editor's video area plays the black video now.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            ProjectEditorWin* win = shownEditorWin();
            MPVPlayerView* area = win ? win->findChild<MPVPlayerView*>() : nullptr;
            return area && area->videoRow() && !area->waitingForVideoPanel();
        },
        30000));
    MPVPlayerView* area = shownEditorWin()->findChild<MPVPlayerView*>();
    EXPECT_FALSE(area->missingMediaPanel());
    EXPECT_EQ(mediaErrors(), "");
    // The player started with the video, and shows the file's cues over it.
    PlayerCore& core = player->player();
    ASSERT_TRUE(QTest::qWaitFor([&] { return core.mpv().fileLoaded && !core.info().fileLoading; }, 20000));
    EXPECT_FALSE(core.mpv().isStartPending());
    // Within the first cue (1.0 to 2.5 s), it comes up. Stood still there:
    // a busy machine can hold the test's checks longer than the cue is shown
    // while the video plays on.
    if (!core.isPausedNow())
        core.togglePause();
    core.seekToSeconds(1.5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return core.mpv().getString("sub-text") == QStringLiteral("Hello"); }, 30000))
        << "at " << core.mpv().getDouble("time-pos")
        << " s, shown: " << core.mpv().getString("sub-text").value_or(QStringLiteral("none")).toStdString();
    EXPECT_EQ(alerts.shown().join(u'\n').toStdString(), "");
}

// Files other programs save: each becomes a project with every character as
// written, the project says which encoding a guess chose, and its task keeps
// the form the save writes again.
TEST_F(SubtitleFileLaunchTest, LegacyAndUtf16FilesBecomeProjectsWithTheirOwnCharacters) {
    const QByteArray cp1252 = "1\r\n00:00:01,000 --> 00:00:02,000\r\nCaf\xE9 cr\xE8me br\xFBl\xE9\x65\r\n\r\n"
                              "2\r\n00:00:03,000 --> 00:00:04,000\r\n\xC9\x63ole d\xE9j\xE0 vu \x80\r\n";
    // The same text as Notepad saves "Unicode": UTF-16 LE after its mark.
    QByteArray notepad = "\xFF\xFE";
    for (const char16_t unit : QString::fromLatin1(cp1252).replace(QChar(0x80), QChar(0x20AC)).toStdU16String())
        notepad += QByteArray(1, char(unit & 0xFF)) + QByteArray(1, char(unit >> 8));
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* form;
        std::optional<QString> note;
    };
    const QList<Case> cases{
        {"cafe-1252.srt", cp1252, "WINDOWS-1252;crlf;guessed;end1",
         Texts::textReadAs1TheFileDoesNotNameItsEncodingReopenWi().arg("Windows-1252")},
        {"cafe-notepad.srt", notepad, "UTF-16LE;bom;crlf;end1", std::nullopt},
    };
    AlertReader alerts;
    for (const Case& c : cases)
        session().shell().addLocations({QUrl::fromLocalFile(write(QString::fromLatin1(c.name), c.bytes))});
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QList<RProject> live = liveProjects(name);
                return live.size() == 1 && live.first().state == ProjectState::finished &&
                       live.first().latestTask.key();
            },
            20000))
            << c.name << ": " << alerts.shown().join(u'\n').toStdString();
        const RProject project = liveProjects(name).first();
        EXPECT_EQ(project.stateMsg, c.note) << c.name;
        const auto task = ObjectStore::resolve(project.latestTask);
        ASSERT_TRUE(task);
        EXPECT_EQ(task->sourceTextForm.toUpper(), QString::fromLatin1(c.form).toUpper()) << c.name;
        QStringList texts;
        for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(
                 Query().where(QStringLiteral("taskId"), task->taskId).orderBy(QStringLiteral("oid"))))
            texts << row.text;
        EXPECT_EQ(texts, (QStringList{QStringLiteral("Café crème brûlée"), QStringLiteral("École déjà vu €")}))
            << c.name;
    }
    EXPECT_EQ(alerts.shown().join(u'\n').toStdString(), "");
}

// A subtitle file's project is opened from the options column's Editor button,
// as a transcribed project is.
TEST_F(SubtitleFileLaunchTest, TheOptionsColumnsEditorButtonOpensIt) {
    const QString path = write(QStringLiteral("column-cues.srt"), "1\n00:00:01,000 --> 00:00:02,500\nHello\n");
    session().shell().addLocations({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const QList<RProject> live = liveProjects(QStringLiteral("column-cues.srt"));
            return live.size() == 1 && live.first().state == ProjectState::finished && live.first().latestTask.key();
        },
        20000));
    const QString id = liveProjects(QStringLiteral("column-cues.srt")).first().projectId;
    QPushButton* open = showInOptionsColumn(id);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->text(), Texts::textEditor());
    open->click();
    EXPECT_TRUE(QTest::qWaitFor([] { return shownEditorWin() != nullptr; }, 30000));
}

// A subtitle file's project is there to edit, never run like media (it has
// no sound): with new projects starting by themselves, SRT and FCPXML files
// are added without a word, and then every road into the run queue leaves
// them as they are: the batch start says none of them waits to run, the list's
// main action (a double click) opens the editor, the options column offers
// no Start, a start asked for says why, and one the queue finds waiting (as
// an earlier version left it) goes back to its rows while the queue goes on.
TEST_F(SubtitleFileLaunchTest, ASubtitleFilesProjectIsNeverRunLikeMedia) {
    SettingsStore::write(SettingsKey::auto_start_transcribe, true);
    Answers answers;
    QStringList names;
    QList<QUrl> files;
    for (int i = 0; i < 3; ++i) {
        names << QStringLiteral("auto start %1.srt").arg(i);
        files << QUrl::fromLocalFile(
            write(names.last(), "1\n00:00:01,000 --> 00:00:02,500\nHello\n\n2\n00:00:03,000 --> 00:00:04,000\nAgain\n"));
    }
    names << QStringLiteral("auto start titles.fcpxml");
    files << QUrl::fromLocalFile(write(
        names.last(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fcpxml version=\"1.9\"><library><event><project>"
                      "<sequence><spine><title offset=\"1s\" duration=\"2s\"><text><text-style ref=\"ts1\">Hello"
                      "</text-style></text></title></spine></sequence></project></event></library></fcpxml>\n"));
    session().shell().addLocations(files);
    QStringList ids;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            ids.clear();
            for (const QString& name : names)
                for (const RProject& p : liveProjects(name))
                    if (p.state == ProjectState::finished && p.latestTask.key())
                        ids << p.projectId;
            return ids.size() == names.size();
        },
        30000));
    const auto states = [&] {
        QStringList out;
        for (const QString& id : ids)
            if (const auto p = ObjectStore::object<RProject>(id))
                out << p->fileName + u' ' + QLatin1String(caseName(p->state)) + u' ' + p->errMsg.value_or(QString());
        return out.join(u'\n').toStdString();
    };
    const auto allFinished = [&] {
        for (const QString& id : ids) {
            const auto p = ObjectStore::object<RProject>(id);
            if (!p || p->state != ProjectState::finished || p->errMsg)
                return false;
        }
        return true;
    };
    // A start that failed would have been told by now (it is on the next turn).
    QTest::qWait(1000);
    EXPECT_EQ(answers.alerts.join(u'\n').toStdString(), "");
    EXPECT_TRUE(allFinished()) << states();
    EXPECT_TRUE(session().pipeline().global().runningProjectMap.isEmpty());

    // The batch start: named as not started, none queued.
    session().shell().setSelection(QSet<QString>(ids.begin(), ids.end()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session().pipeline().global().selection.size() == ids.size(); }, 10000));
    answers.alerts.clear();
    session().shell().batchStart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.alerts.isEmpty(); }, 10000));
    QTest::qWait(500);
    EXPECT_EQ(answers.alerts.size(), 1) << answers.alerts.join(u'\n').toStdString();
    EXPECT_TRUE(answers.alerts.first().contains(Texts::textSelectedRowsNotContainA()))
        << answers.alerts.first().toStdString();
    EXPECT_FALSE(answers.alerts.join(u'\n').contains(Texts::textAudioFileNotExtract()));
    EXPECT_TRUE(allFinished()) << states();

    // A start a person asks for says why nothing runs.
    answers.alerts.clear();
    const RProject first = *ObjectStore::object<RProject>(ids.first());
    session().pipeline().global().startProject(first, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.alerts.isEmpty(); }, 10000));
    EXPECT_TRUE(answers.alerts.first().contains(Texts::textAudioFilesThatCannotBeExtractedFromTextBased()))
        << answers.alerts.first().toStdString();
    EXPECT_TRUE(allFinished()) << states();

    // Waiting in the queue, as an earlier version left them: the queue lets
    // them go back to their rows, all of them, and says nothing.
    answers.alerts.clear();
    ObjectStore::write([&](WriteTxn& t) {
        for (const QString& id : ids)
            t.modify<RProject>(id, [](RProject& p) { p.state = ProjectState::queued; });
    });
    session().pipeline().global().startNextQueuedProject();
    EXPECT_TRUE(QTest::qWaitFor(allFinished, 10000)) << states();
    QTest::qWait(500);
    EXPECT_EQ(answers.alerts.join(u'\n').toStdString(), "");

    // The options column offers no Start; the main action opens the editor.
    ASSERT_TRUE(showInOptionsColumn(ids.last()));
    auto* start = session().projectArea()->optionsColumn()->findChild<QPushButton*>(QStringLiteral("projectStart"));
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->isVisible());
    for (const QString& id : {ids.first(), ids.last()}) {
        session().shell().doMainActionToProject(id);
        EXPECT_TRUE(QTest::qWaitFor([&] { return editorOf(id) != nullptr; }, 30000)) << id.toStdString();
    }
    EXPECT_EQ(answers.alerts.join(u'\n').toStdString(), "");
    EXPECT_TRUE(allFinished()) << states();
}

// A Polish file in ISO-8859-2, which the detectors take for Windows-1252 or
// Windows-1250: read with its own letters, the guess named. Reopened from the
// project's menu in another charset (chosen in a list that shows each
// charset's reading) the rows are read again and the open editor follows;
// rows edited since are kept as a version once the person agrees. The save
// writes the file's own bytes again, its last line break included.
TEST_F(SubtitleFileLaunchTest, AGuessedEncodingIsChosenAgainFromTheProjectsMenuAndTheSaveKeepsTheFile) {
    const QByteArray original =
        "1\r\n00:00:01,000 --> 00:00:02,000\r\nZa\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1\r\n\r\n"
        "2\r\n00:00:03,000 --> 00:00:04,000\r\n\xA6wi\xEAty \xA3ukasz\r\n";
    const QString path = write(QStringLiteral("zazolc.srt"), original);
    Answers answers;
    session().shell().addLocations({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const QList<RProject> live = liveProjects(QStringLiteral("zazolc.srt"));
            return live.size() == 1 && live.first().state == ProjectState::finished && live.first().latestTask.key();
        },
        20000));
    RProject project = liveProjects(QStringLiteral("zazolc.srt")).first();
    const QString rightFirst = QStringLiteral("Zażółć gęślą jaźń");
    EXPECT_EQ(project.stateMsg, Texts::textReadAs1TheFileDoesNotNameItsEncodingReopenWi().arg("ISO-8859-2"));
    const QString firstTask = *project.latestTask.key();
    EXPECT_EQ(rowTexts(firstTask), (QStringList{rightFirst, QStringLiteral("Święty Łukasz")}));

    session().shell().doMainActionToProject(project);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownEditorWin() != nullptr; }, 30000));
    session().mainWindow().tabHost()->setCurrentIndex(0);
    session().shell().setSelection({project.projectId});
    ProjectMenuCommands& commands = session().projectArea()->listView()->commands();
    const auto reopenEntry = [&commands]() -> std::optional<ProjectMenuEntry> {
        for (const ProjectMenuEntry& entry : commands.plan())
            if (entry.action == ProjectMenuAction::reopenWithEncoding)
                return entry;
        return std::nullopt;
    };
    ASSERT_TRUE(reopenEntry());
    EXPECT_EQ(reopenEntry()->text, Texts::textReopenWithEncoding());

    // The list shows how each charset reads the file; the person picks Windows-1250.
    QStringList offered;
    const auto pick = [&offered](const QByteArray& charset) {
        return [&offered, charset](EncodingChoiceDialog& dialog) {
            offered.clear();
            QListWidget* list = dialog.charsetList();
            for (int i = 0; i < list->count(); ++i) {
                offered << list->item(i)->text();
                if (list->item(i)->data(Qt::UserRole).toByteArray() == charset)
                    list->setCurrentRow(i);
            }
            dialog.accept();
        };
    };
    answers.chooseEncoding = pick("windows-1250");
    commands.run(*reopenEntry());
    EXPECT_TRUE(offered.contains(QStringLiteral("ISO-8859-2  —  ") + rightFirst)) << offered.join(u'|').toStdString();
    EXPECT_TRUE(offered.contains(QStringLiteral("Windows-1250  —  Zażółć gę¶l± jaĽń")))
        << offered.join(u'|').toStdString();
    EXPECT_TRUE(offered.contains(Texts::text1DoesNotReadThisFile().arg("UTF-8"))) << offered.join(u'|').toStdString();
    project = *ObjectStore::object<RProject>(project.projectId);
    EXPECT_EQ(project.stateMsg, Texts::textReadAs1AsChosen().arg("Windows-1250"));
    const QString secondTask = *project.latestTask.key();
    EXPECT_NE(secondTask, firstTask);
    EXPECT_EQ(ObjectStore::object<RTask>(firstTask)->state, TaskState::deleted) << "the rows were as read: none kept";
    EXPECT_EQ(rowTexts(secondTask),
              (QStringList{QStringLiteral("Zażółć gę¶l± jaĽń"), QStringLiteral("¦więty Łukasz")}));
    EXPECT_EQ(ObjectStore::object<RTask>(secondTask)->sourceTextForm, QStringLiteral("windows-1250;crlf;end1"));
    EXPECT_TRUE(answers.alerts.isEmpty()) << answers.alerts.join(u'\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const TaskEditorViewModel* editor = editorOf(project.projectId);
            return editor && editor->task().taskId == secondTask;
        },
        15000))
        << "the open editor follows the project to its new rows";

    // An edit made since: reading again asks first and keeps the edited rows.
    const QList<RSubtitle> rows = ObjectStore::objects<RSubtitle>(
        Query().where(QStringLiteral("taskId"), secondTask).orderBy(QStringLiteral("oid")));
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RSubtitle>(rows.last().id, [](RSubtitle& r) { r.text = QStringLiteral("edited by hand"); });
    });
    answers.alertButton = Texts::textReadAgain();
    answers.chooseEncoding = pick("ISO-8859-2");
    // The menu acts on the rows chosen, as a right click on this project's
    // row chooses it (the list may have chosen another meanwhile).
    session().shell().setSelection({project.projectId});
    commands.run(*reopenEntry());
    const QString version = Texts::textReadAs1Edited().arg("Windows-1250");
    ASSERT_EQ(answers.alerts.size(), 1);
    EXPECT_TRUE(answers.alerts.first().contains(Texts::textTheRowsOf1WereChangedAfterTheFileWasReadRead().arg(
        QStringLiteral("zazolc.srt"), QStringLiteral("ISO-8859-2"), version)))
        << answers.alerts.first().toStdString();
    project = *ObjectStore::object<RProject>(project.projectId);
    const QString thirdTask = *project.latestTask.key();
    EXPECT_EQ(rowTexts(thirdTask), (QStringList{rightFirst, QStringLiteral("Święty Łukasz")}));
    EXPECT_EQ(project.stateMsg, Texts::textReadAs1AsChosen().arg("ISO-8859-2"));
    const QList<RTask> kept = ObjectStore::objects<RTask>(
        Query().where(QStringLiteral("project"), project.projectId).where(QStringLiteral("snapshotName"), version));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(rowTexts(kept.first().taskId).last(), QStringLiteral("edited by hand"));

    // Saved through the editor's SRT save, the rows are the file again, byte for byte.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const TaskEditorViewModel* editor = editorOf(project.projectId);
            return editor && editor->task().taskId == thirdTask;
        },
        15000));
    const QString saved = QFileInfo(path).dir().filePath(QStringLiteral("zazolc-saved.srt"));
    answers.saveAs = saved;
    editorOf(project.projectId)->saveRowsAsSrtFile(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(saved); }, 15000));
    EXPECT_EQ(readBytes(saved), original);
}

// Rows read from a file that styles them with ASS overrides, exported as
// WebVTT through the editor's template export: each style comes out as
// WebVTT's own tag.
TEST_F(SubtitleFileLaunchTest, TheWebVttExportKeepsTheStylesOfAssOverrides) {
    const QString path = write(QStringLiteral("styled.srt"),
                               "1\n00:00:01,000 --> 00:00:02,000\n{\\i1}whispered{\\i0} aloud\n\n"
                               "2\n00:00:03,000 --> 00:00:04,000\n{\\an8}{\\b1}loud{\\b0} and {\\u1}under{\\u0}\n");
    Answers answers;
    TaskEditorViewModel* shown = openImported(path);
    ASSERT_TRUE(shown);
    TaskEditorViewModel& editor = *shown;
    const auto webVtt = ObjectStore::object<RTemplate>(QStringLiteral("sys-3"));
    ASSERT_TRUE(webVtt);
    const QString exported = QFileInfo(path).dir().filePath(QStringLiteral("styled.vtt"));
    answers.saveAs = exported;
    editor.services().neighbours.exportWithTemplate(editor, *webVtt, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(exported); }, 15000));
    const QString text = QString::fromUtf8(readBytes(exported));
    EXPECT_TRUE(text.contains(QStringLiteral("<i>whispered</i> aloud"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("00:00:03.000 --> 00:00:04.000 line:0\n<b>loud</b> and <u>under</u>")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u'{')) << text.toStdString();
    shownEditorWin()->close();
}

// What a WebVTT reader of another program shows of a file: each cue's times
// and its text without tags, its character references read.
QString shownByAWebVttReader(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import html, sys, webvtt\n"
                                 "for c in webvtt.read(sys.argv[1]):\n"
                                 "    print(c.start, c.end, repr(html.unescape(c.text)))\n"),
                  path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return QStringLiteral("(the reader failed: ") + QString::fromUtf8(reader.readAllStandardError()) +
               QStringLiteral("; scripts/setup installs python3-webvtt)");
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// A WebVTT file imported into the editor (as Tools › Import SRT Subtitle and a
// drop do) and exported again through the built-in WebVTT template reads the
// same in another program's reader: references read once and written once,
// voices and classes kept as markup, never shown as text; the cue settings,
// which rows keep none of, are said to be left out.
TEST_F(SubtitleFileLaunchTest, AWebVttFileReadsTheSameAfterItsRoundTrip) {
    Answers answers;
    TaskEditorViewModel* shown =
        openImported(write(QStringLiteral("vtt host.srt"), "1\n00:00:01,000 --> 00:00:02,000\nhost\n"));
    ASSERT_TRUE(shown);
    TaskEditorViewModel& editor = *shown;
    const QString source = write(QStringLiteral("Fred's talk.vtt"),
                                 "WEBVTT - talk\n\nNOTE written by hand\n\n"
                                 "intro\n00:00:01.000 --> 00:00:02.500\n<v Fred>Hello from Fred</v>\n\n"
                                 "00:00:03.000 --> 00:00:04.000 align:start line:0\n"
                                 "Salt &amp; more &lt;3\n<c.yellow>Yellow</c> <i>words</i>\n\n"
                                 "00:00:05.000 --> 00:00:06.000\n<v.loud Ann>caf&#233; &gt; tea</v>\n");
    editor.importDroppedFiles({QUrl::fromLocalFile(source)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowTexts(editor.task().taskId).size() == 3; }, 15000));
    EXPECT_EQ(rowTexts(editor.task().taskId).join(u'|').toStdString(),
              "<v Fred>Hello from Fred</v>|Salt & more <3\n<c.yellow>Yellow</c> <i>words</i>|"
              "<v.loud Ann>café > tea</v>");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.alerts.isEmpty(); }, 10000));
    EXPECT_EQ(answers.alerts.join(u'\n').toStdString(),
              (QStringLiteral("Fred's talk.vtt\n") + Texts::textCueSettingsPositionSizeAlignmentWereLeftOutA().arg(1).arg(9))
                  .toStdString());

    // The player's subtitles draw the words, not the voice's or the class's tag.
    const QString preview = QString::fromUtf8(
        readBytes(QDir(editor.project().projectFolder()).filePath(QStringLiteral("sub1.srt"))));
    EXPECT_TRUE(preview.contains(QStringLiteral("\nHello from Fred\n")) && !preview.contains(QStringLiteral("<v")) &&
                !preview.contains(QStringLiteral("<c")))
        << preview.toStdString();

    const auto webVtt = ObjectStore::object<RTemplate>(QStringLiteral("sys-3"));
    ASSERT_TRUE(webVtt);
    const QString exported = QFileInfo(source).dir().filePath(QStringLiteral("Fred's talk again.vtt"));
    answers.saveAs = exported;
    editor.services().neighbours.exportWithTemplate(editor, *webVtt, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(exported); }, 15000));
    const QString read = shownByAWebVttReader(source);
    EXPECT_TRUE(read.contains(QStringLiteral("'Hello from Fred'")) && read.contains(QStringLiteral("& more")))
        << read.toStdString();
    EXPECT_EQ(shownByAWebVttReader(exported).toStdString(), read.toStdString())
        << QString::fromUtf8(readBytes(exported)).toStdString();
    shownEditorWin()->close();
}

// The same rows through a template of the person's own whose Suffix makes a
// Word or a PDF document: the tags and overrides style the words, none is
// printed, and nothing else of the row is lost.
TEST_F(SubtitleFileLaunchTest, DocumentTemplatesStyleTheWordsInsteadOfPrintingTheTags) {
    const QString path =
        write(QStringLiteral("Zoë's styled talk.srt"),
              "1\n00:00:01,000 --> 00:00:02,000\n<i>whispered</i> aloud & <b>clear</b>\n\n"
              "2\n00:00:03,000 --> 00:00:04,000\n{\\an8}{\\u1}under{\\u0} <font color=\"#ff0000\">red</font>\n");
    Answers answers;
    session().shell().addLocations({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<RProject> live = liveProjects(QFileInfo(path).fileName());
            return live.size() == 1 && live.first().state == ProjectState::finished && live.first().latestTask.key();
        },
        20000));
    session().shell().doMainActionToProject(liveProjects(QFileInfo(path).fileName()).first());
    ASSERT_TRUE(QTest::qWaitFor([] { return shownEditorWin() && shownEditorWin()->session().taskEditor(); }, 30000));
    TaskEditorViewModel& editor = *shownEditorWin()->session().taskEditor();
    const auto srtTemplate = ObjectStore::object<RTemplate>(QStringLiteral("sys-2"));
    ASSERT_TRUE(srtTemplate);
    for (const char* suffix : {"docx", "pdf"}) {
        SCOPED_TRACE(suffix);
        RTemplate document = *srtTemplate;
        document.id = QStringLiteral("own-") + QLatin1String(suffix);
        document.suffix = QLatin1String(suffix);
        const QString exported = QFileInfo(path).dir().filePath(QStringLiteral("Zoë's styled talk.") + suffix);
        answers.saveAs = exported;
        editor.services().neighbours.exportWithTemplate(editor, document, std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(exported); }, 15000));
        // The words as the document holds them: Word's body, or the PDF's text.
        QProcess reader;
        if (document.suffix == QLatin1String("docx"))
            reader.start(QStringLiteral("unzip"),
                         {QStringLiteral("-p"), exported, QStringLiteral("word/document.xml")});
        else
            reader.start(QStringLiteral("pdftotext"), {exported, QStringLiteral("-")});
        ASSERT_TRUE(reader.waitForFinished(30000));
        const QString words = QString::fromUtf8(reader.readAllStandardOutput());
        for (const char* tag : {"<i>", "&lt;i", "</b>", "&lt;/b", "\\an8", "\\u1", "<font", "&lt;font"})
            EXPECT_FALSE(words.contains(QLatin1String(tag))) << tag << "\n" << words.toStdString();
        if (document.suffix == QLatin1String("docx")) {
            EXPECT_TRUE(words.contains(QStringLiteral("<w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">"
                                                      "whispered</w:t></w:r>")))
                << words.toStdString();
            EXPECT_TRUE(words.contains(QStringLiteral("<w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">clear<")));
            EXPECT_TRUE(words.contains(QStringLiteral("<w:rPr><w:u w:val=\"single\"/></w:rPr>"
                                                      "<w:t xml:space=\"preserve\">under<")));
            EXPECT_TRUE(words.contains(QStringLiteral(" aloud &amp; ")));
        } else {
            EXPECT_TRUE(words.contains(QStringLiteral("whispered aloud & clear"))) << words.toStdString();
            EXPECT_TRUE(words.contains(QStringLiteral("under red"))) << words.toStdString();
            // The styled words are set in other faces of the font.
            QProcess fonts;
            fonts.start(QStringLiteral("pdffonts"), {exported});
            ASSERT_TRUE(fonts.waitForFinished(30000));
            EXPECT_GE(QString::fromUtf8(fonts.readAllStandardOutput()).count(u'\n'), 2 + 2);
        }
    }
    shownEditorWin()->close();
}

// Every built-in template, and the editor's SRT save, of rows typed in the
// program: each file ends its last line with one line feed, no blank line
// after it and no line left open.
TEST_F(SubtitleFileLaunchTest, EveryBuiltInTemplateAndTheSrtSaveEndWithOneLineFeed) {
    Answers answers;
    const QString id = addTranscribedProject(QStringLiteral("Zoë's endings"));
    session().shell().doMainActionToProject(*ObjectStore::object<RProject>(id));
    ASSERT_TRUE(QTest::qWaitFor([] { return shownEditorWin() && shownEditorWin()->session().taskEditor(); }, 30000));
    TaskEditorViewModel& editor = *shownEditorWin()->session().taskEditor();
    QTemporaryDir folder;
    const auto endsWithOneLineFeed = [](const QByteArray& bytes) {
        return bytes.endsWith('\n') && !bytes.endsWith("\n\n") && !bytes.endsWith("\r\n");
    };
    // The built-ins as the code ships them, each stored in the program.
    int walked = 0;
    for (const RTemplate& stored : ObjectStore::objects<RTemplate>()) {
        if (!TemplateDBHelper::builtInTemplate(stored.id))
            continue;
        SCOPED_TRACE(stored.id.toStdString());
        ++walked;
        const QString exported = QDir(folder.path()).filePath(stored.id + u'.' + stored.suffix);
        answers.saveAs = exported;
        editor.services().neighbours.exportWithTemplate(editor, stored, std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(exported); }, 15000));
        const QByteArray bytes = readBytes(exported);
        EXPECT_TRUE(endsWithOneLineFeed(bytes)) << bytes.right(60).toStdString();
        EXPECT_TRUE(bytes.contains("general kenobi")) << bytes.toStdString();
    }
    EXPECT_GT(walked, 0);
    const QString saved = QDir(folder.path()).filePath(QStringLiteral("Zoë's endings.srt"));
    answers.saveAs = saved;
    editor.saveRowsAsSrtFile(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(saved); }, 15000));
    const QByteArray srt = readBytes(saved);
    EXPECT_TRUE(endsWithOneLineFeed(srt)) << srt.toStdString();
    EXPECT_EQ(srt, QByteArray("1\n00:00:00,000 --> 00:00:00,900\nhello there\n\n"
                              "2\n00:00:01,000 --> 00:00:01,900\ngeneral kenobi\n"));
    EXPECT_TRUE(answers.alerts.isEmpty()) << answers.alerts.join(u'|').toStdString();
    shownEditorWin()->close();
}

} // namespace
