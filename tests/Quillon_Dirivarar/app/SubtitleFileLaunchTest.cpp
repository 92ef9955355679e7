// SPDX-License-Identifier: GPL-3.0-or-later
// Subtitle files added to the project list as a person adds them (the shell's
// adding of media, with the launch's pipeline and alerts): a file the SRT
// reader refuses is told with its name and line and leaves no project behind;
// a good one becomes a project whose editor finds nothing wrong with its media,
// starts no player while there is nothing to play, and makes its black video
// only when asked, its cues shown over it. Files in other encodings keep
// every character, and a guessed encoding is named on the project.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/MPVController.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "playerwin/views/MPVPlayerView.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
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

class SubtitleFileLaunchTest : public AppSessionTest {
protected:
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
    session().shell().addLocations({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.shown().isEmpty(); }, 20000));
    // Cue 120's time line is the file's 478th line.
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_TRUE(alerts.shown().first().contains(QStringLiteral("broken-cue.srt: Unreadable time line on line 478")))
        << alerts.shown().first().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return liveProjects(QStringLiteral("broken-cue.srt")).isEmpty(); }, 30000));
    for (const RProject& listed : session().pipeline().global().projects)
        EXPECT_NE(listed.fileName, QStringLiteral("broken-cue.srt"));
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
    // Played from the start, the first cue (1.0 to 2.5 s) comes up.
    if (core.info().isPaused)
        core.togglePause();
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
         QStringLiteral("Read as Windows-1252: the file does not name its encoding.")},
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
    session().mainWindow().tabHost()->setCurrentIndex(0);
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({id});
    QPushButton* open = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            open =
                session().projectArea()->optionsColumn()->findChild<QPushButton*>(QStringLiteral("projectOpenEditor"));
            return open && open->isVisible();
        },
        30000));
    EXPECT_EQ(open->text(), Texts::textEditor());
    open->click();
    EXPECT_TRUE(QTest::qWaitFor([] { return shownEditorWin() != nullptr; }, 30000));
}

} // namespace
