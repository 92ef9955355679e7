// SPDX-License-Identifier: GPL-3.0-or-later
// What the person is told, as the launch wires it, where a failure or a
// refusal once reached only the log or a tooltip: files handed to the program
// that cannot become projects (another program's subtitle formats, an empty
// SRT, a video cut short), the count of a long delete, and a replace that
// changes rows whatever their letter case or says that it changed none.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppEditorWin.h"
#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/EditorTopToolbar.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/ui/AlertToast.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace {

TaskEditorViewModel* shownEditor(const QString& projectId) {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget);
            win && win->session().taskEditor() && win->session().taskEditor()->projectId() == projectId)
            return win->session().taskEditor();
    return nullptr;
}

// The texts of the toasts on screen.
QStringList shownToasts() {
    QStringList texts;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* toast = qobject_cast<AlertToastView*>(widget); toast && toast->isVisible())
            for (const QLabel* label : toast->findChildren<QLabel*>())
                texts << label->text();
    return texts;
}

std::optional<RProject> projectOf(const QString& path) {
    return ObjectStore::first<RProject>(
        Query().where(QStringLiteral("fileUrl"), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)));
}

class ShownFailuresLaunchTest : public AppSessionTest {
protected:
    TaskEditorViewModel& openEditor(const QString& projectId) {
        const auto project = ObjectStore::object<RProject>(projectId);
        const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
        EXPECT_TRUE(project && task);
        session().editors().open(*project, *task, false, std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor([projectId] { return shownEditor(projectId) != nullptr; }, 15000));
        return *shownEditor(projectId);
    }

    MediaFixtures media;
};

// Handed on the command line (to reopen an export, say): a WebVTT and an ASS
// file are named as not added, with why; an empty SRT is refused with why
// rather than made an empty project; a video cut short says why at once,
// not only in the row's warning icon, and keeps its row.
TEST_F(ShownFailuresLaunchTest, HandedFilesThatCannotBecomeProjectsAreToldWithTheReason) {
    const QString vtt = media.path(QStringLiteral("talk.vtt"));
    const QString ass = media.path(QStringLiteral("talk.ass"));
    const QString empty = media.path(QStringLiteral("empty.srt"));
    for (const auto& [path, text] :
         {std::pair{vtt, QByteArray("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nHello\n")},
          std::pair{ass, QByteArray("[Script Info]\nScriptType: v4.00+\n")}, std::pair{empty, QByteArray()}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const QString cut = media.userVideo(QStringLiteral("cut.mp4"), 4);
    {
        QFile file(cut);
        ASSERT_TRUE(file.resize(file.size() / 3));
    }
    const qsizetype before = session().pipeline().global().sortedProjects().size();

    ModalCloser closer(true);
    session().open(
        {QUrl::fromLocalFile(vtt), QUrl::fromLocalFile(ass), QUrl::fromLocalFile(empty), QUrl::fromLocalFile(cut)});
    const auto told = [&] { return closer.alertTexts().join(u'|'); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return told().contains(u"empty.srt") && told().contains(u"cut.mp4"); }, 60000))
        << told().toStdString();
    QTest::qWait(300);
    const QStringList alerts = closer.alertTexts();
    EXPECT_TRUE(alerts.contains(Texts::textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide() + QStringLiteral("\n\n") +
                                vtt + u'\n' + ass))
        << told().toStdString();

    EXPECT_FALSE(projectOf(vtt));
    EXPECT_FALSE(projectOf(ass));
    // Told, the refused file's project goes: no empty editor to open.
    const auto emptyProject = projectOf(empty);
    EXPECT_TRUE(!emptyProject || emptyProject->state == ProjectState::deleted);
    const auto cutProject = projectOf(cut);
    ASSERT_TRUE(cutProject);
    EXPECT_EQ(cutProject->state, ProjectState::audioExtractFail);
    ASSERT_TRUE(cutProject->errMsg);
    // The two files that became projects are told together, each reason
    // with its file (or one by one when their checks end seconds apart).
    const QString emptyReason = QStringLiteral("The file is empty: it holds no subtitles.");
    const QStringList together{alerts.filter(u"empty.srt").value(0), alerts.filter(u"cut.mp4").value(0)};
    if (together[0] == together[1]) {
        EXPECT_EQ(alerts.size(), 2) << told().toStdString();
        EXPECT_EQ(together[0],
                  emptyReason + QStringLiteral("\nempty.srt\n\n") + *cutProject->errMsg + QStringLiteral("\ncut.mp4"));
    } else {
        EXPECT_EQ(alerts.size(), 3) << told().toStdString();
        EXPECT_EQ(together[0], QStringLiteral("empty.srt: ") + emptyReason);
        EXPECT_EQ(together[1], QStringLiteral("cut.mp4: ") + *cutProject->errMsg);
    }
    EXPECT_EQ(session().pipeline().global().sortedProjects().size(), before + 1);
    EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
        << closer.alertsNotTellingAFailure().join(u'|').toStdString() << "files not added are failures";
}

// What the person asked for and did not get is told under the error icon,
// whichever part of the program tells it: the shell, the project list, the
// editor, each through the port the launch lends it.
TEST_F(ShownFailuresLaunchTest, FailuresToldThroughTheLaunchCarryTheErrorIcon) {
    const QString projectId = addTranscribedProject(QStringLiteral("icons"));
    const QString liveId = addTranscribedProject(QStringLiteral("icons-live"));
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(liveId, [](RProject& p) { p.fileKind = ProjectFileKind::stream; }); });
    const auto listed = [&] {
        const QList<RProject>& projects = session().pipeline().global().projects;
        return std::any_of(projects.begin(), projects.end(), [&](const RProject& p) { return p.projectId == liveId; });
    };
    ASSERT_TRUE(QTest::qWaitFor(listed, 15000));
    TaskEditorViewModel& editor = openEditor(projectId);
    editor.reloadRecords();
    ASSERT_FALSE(editor.sortedRows().isEmpty());
    const auto starts = [&] {
        QList<qint64> t0s;
        for (const RSubtitle& row : editor.subtitles())
            t0s << row.t0;
        return t0s;
    };
    const QList<qint64> before = starts();
    struct Case {
        const char* name;
        std::function<void()> provoke;
        QString told; // the alert's text begins so
    };
    const QList<Case> cases{
        {"the preview of a project that is gone",
         [&] {
             RProject gone;
             gone.projectId = QStringLiteral("gone");
             session().shell().quickPlayProjectVideo(gone);
         },
         Texts::textProjectNotExist()},
        {"the audio of a live project",
         [&] {
             session().pipeline().global().selection = {liveId};
             session().shell().saveExtractedAudioAsWav();
         },
         Texts::textStreamProjectHasNoExtra()},
        {"a time shift that ends a row before it starts", [&] { editor.batchModifyTimeRange(1000000, 0); },
         Texts::textSubtitleTimeFormatError()},
    };
    ModalCloser closer(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closer.restart(true);
        c.provoke();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 15000));
        EXPECT_TRUE(closer.alertTexts().first().startsWith(c.told)) << closer.alertTexts().join(u'|').toStdString();
        EXPECT_TRUE(closer.alertsNotTellingAFailure().isEmpty())
            << closer.alertsNotTellingAFailure().join(u'|').toStdString();
    }
    editor.reloadRecords();
    EXPECT_EQ(starts(), before) << "the refused shift changed no row";
}

// Select All and Delete over 5,000 rows: the question lists the first rows
// and says how many go; Cancel keeps them.
TEST_F(ShownFailuresLaunchTest, TheDeleteQuestionOfManyRowsGivesTheirCount) {
    const QString projectId = addTranscribedProject(QStringLiteral("long-delete"));
    ObjectStore::write([&](WriteTxn& t) {
        qint64 next = t.nextKey<RSubtitle>();
        for (int i = 2; i < 5000; ++i) {
            RSubtitle row;
            row.id = next++;
            row.taskId = projectId + QStringLiteral("-task");
            row.projectId = projectId;
            row.oid = i;
            row.t0 = i * 1000;
            row.t1 = i * 1000 + 900;
            row.text = QStringLiteral("row %1").arg(i);
            t.put(row);
        }
    });
    TaskEditorViewModel& editor = openEditor(projectId);
    editor.reloadRecords();
    ASSERT_EQ(editor.sortedRows().size(), 5000);
    QSet<qint64> all;
    for (const RSubtitle& row : editor.sortedRows())
        all.insert(row.id);
    editor.setStSelection(all);
    ModalCloser closer(false);
    editor.deleteRows();
    // The question heads the alert; the rows it names stand below it.
    ASSERT_EQ(closer.alertTexts().size(), 1) << closer.seen().join(u'|').toStdString();
    EXPECT_EQ(closer.alertTexts().first(), QStringLiteral(" Delete the rows (Rows: %1) ").arg(QLocale().toString(5000)));
    const QStringList lines = closer.alertDetails().first().split(u'\n');
    EXPECT_EQ(lines.size(), 11 + 1);
    EXPECT_EQ(lines.last(), QStringLiteral("...?"));
    editor.reloadRecords();
    EXPECT_EQ(editor.sortedRows().size(), 5000) << "cancelled";
}

// The find bar's Replace changes the rows its search shows, found without
// regard to letter case; one that finds nothing to change says so.
TEST_F(ShownFailuresLaunchTest, ReplaceChangesWhatTheSearchFindsAndSaysWhenItChangedNothing) {
    const QString projectId = addTranscribedProject(QStringLiteral("replace-case"));
    openEditor(projectId);
    ProjectEditorWin* win = shownEditorOf(projectId);
    ASSERT_TRUE(win);
    ReplaceBar bar;
    ASSERT_TRUE(showReplaceBar(*win, bar));
    QLineEdit* keyword = bar.keyword;
    QLineEdit* replacement = bar.replacement;
    QToolButton* replaceButton = bar.replace;

    const auto replace = [&](const QString& find, const QString& with) {
        keyword->setFocus();
        keyword->selectAll();
        QTest::keyClicks(keyword, find);
        QTest::keyClick(keyword, Qt::Key_Return);
        replacement->setFocus();
        replacement->selectAll();
        QTest::keyClicks(replacement, with);
        replaceButton->click();
    };
    // The rows say "hello there" and "general kenobi": found in capitals.
    replace(QStringLiteral("HELLO"), QStringLiteral("Good day"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto row = ObjectStore::first<RSubtitle>(
                Query().where(QStringLiteral("taskId"), projectId + "-task").where(QStringLiteral("oid"), 0));
            return row && row->text == QStringLiteral("Good day there");
        },
        5000));
    EXPECT_FALSE(shownToasts().join(u'|').contains(QStringLiteral("Nothing was replaced")));

    replace(QStringLiteral("obi-wan"), QStringLiteral("x"));
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return shownToasts().contains(QStringLiteral("Nothing was replaced: no shown row holds “obi-wan”.")); },
        5000))
        << shownToasts().join(u'|').toStdString();
}

} // namespace
