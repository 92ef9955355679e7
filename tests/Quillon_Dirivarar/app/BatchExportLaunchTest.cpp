// SPDX-License-Identifier: GPL-3.0-or-later
// The batch export as the launch wires it: the project list's command over
// two selected projects opens the window, whose config button opens the
// template editor over the first project.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppSession.h"
#include "app/AppShell.h"
#include "batch/views/BatchExportWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "settings/SettingsKeys_Templates.h"
#include "shell/ShellState.h"
#include "support/FileDialogAnswer.h"
#include "texts/Texts.h"
#include "tools/views/TemplateConfWin.h"
#include "velkkit/VelkAlert.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Drives the batch export window inside a running session, with a timer standing in for the person
// at the panels and alerts. Each test stores projects, opens the window over them, writes the
// export choices to the settings and presses Export. Every 20 ms the timer looks through the
// visible top-level windows, answers a file dialog with a prepared path or an alert with its first
// button, and notes each in a list. The tests wait on those lists, the summary label or the
// written file, then compare them. Since the lists grow across presses, a test that presses again
// clears the one it is about to check.
template <class W> W* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<W*>(widget); win && win->isVisible())
            return win;
    return nullptr;
}

class BatchExportLaunchTest : public AppSessionTest {
protected:
    // Folder and save panels get the answers below; every alert is noted
    // with its text and closed with its first button.
    void SetUp() override {
        // The connection has no context object, so it lives as long as m_poll. The lambda touches
        // the fixture's lists, which is why the timer has to stop before the fixture goes.
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                // An answered window stays visible until its queued answer runs, and further ticks
                // may come before that. The mark keeps a later tick from noting and answering the
                // same window twice.
                if (!widget->isVisible() || widget->property("answered").toBool())
                    continue;
                if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
                    dialog->setProperty("answered", true);
                    // The file mode tells the two kinds apart: a dialog that picks a directory
                    // gets the folder, any other gets the file path.
                    const bool folder = dialog->fileMode() == QFileDialog::Directory;
                    panels << (folder ? QStringLiteral("folder") : QStringLiteral("file"));
                    const QString chosen = folder ? folderAnswer : fileAnswer;
                    typeIntoFileDialog(dialog, chosen);
                    // Queued, so the dialog closes after this walk over the windows has ended, and
                    // the call is dropped if the dialog is deleted first. The cast is needed
                    // because accept() is protected in QFileDialog and public in QDialog; being
                    // virtual, it still runs the file dialog's own version.
                    QMetaObject::invokeMethod(
                        dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); }, Qt::QueuedConnection);
                } else if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && !alert->buttons().isEmpty()) {
                    alert->setProperty("answered", true);
                    // The informative text, where there is one, carries the reason, so it is
                    // preferred to the headline. The tests compare this text exactly.
                    alerts << (alert->informativeText().isEmpty() ? alert->messageText() : alert->informativeText());
                    QAbstractButton* ok = alert->buttons().first();
                    QMetaObject::invokeMethod(
                        ok, [ok] { ok->click(); }, Qt::QueuedConnection);
                }
            }
        });
        // The first tick needs a turn of the event loop, so the answers set below are ready before
        // any dialog can be met.
        m_poll.start(20);
        // The space, the apostrophe and the accented letters make every export here prove that it
        // copes with such a path.
        folderAnswer = m_home.filePath(QStringLiteral("out d'été"));
        QDir().mkpath(folderAnswer);
        // Only the folder is created. The file does not exist yet, so finding it later shows that
        // an export wrote it.
        fileAnswer = QDir(folderAnswer).filePath(QStringLiteral("all of them.md"));
    }
    void TearDown() override {
        // Stopped first, because the event processing below would otherwise let a tick answer
        // windows during the teardown.
        m_poll.stop();
        for (BatchExportWin* win : shownWindows())
            win->close();
        QApplication::processEvents();
        // Plain event processing can leave deferred deletions waiting, so they are sent by hand
        // and closed windows do not linger into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QList<BatchExportWin*> shownWindows() {
        QList<BatchExportWin*> out;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* win = qobject_cast<BatchExportWin*>(widget); win && win->isVisible())
                out << win;
        return out;
    }
    // Opens the window through the shell, without the menu. Every id must already be stored, since
    // the lookup is dereferenced unchecked. A wait that runs out gives a failed expectation and a
    // null result, so callers assert on the pointer before using it.
    BatchExportWin* openOver(const QStringList& ids) {
        QList<RProject> projects;
        for (const QString& id : ids)
            projects << *ObjectStore::object<RProject>(id);
        session().shellPort().openBatchExport(projects);
        EXPECT_TRUE(QTest::qWaitFor([] { return !shownWindows().isEmpty(); }, 15000)) << "no batch export window";
        return shownWindows().value(0);
    }
    // Presses Export and waits for the summary line (or, refused, for the alert).
    void pressExport(BatchExportWin& win) { win.findChild<QPushButton*>(QStringLiteral("batchExportExport"))->click(); }

    QTemporaryDir m_home;
    QTimer m_poll;
    QString folderAnswer;
    QString fileAnswer;
    QStringList panels;
    QStringList alerts;
};

TEST_F(BatchExportLaunchTest, TheProjectMenuOpensTheWindowOverTheSelection) {
    const QString first = addTranscribedProject(QStringLiteral("batch-a"));
    const QString second = addTranscribedProject(QStringLiteral("batch-b"));
    QTest::qWait(300);
    session().shell().setSelection({first, second});
    QApplication::processEvents();
    ASSERT_EQ(session().shell().global().selection.size(), 2);
    auto menu = session().projectArea()->listView()->makeContextMenu();
    QAction* batch = nullptr;
    QStringList names;
    // The paths start with the given root name, hence "Project/Batch Export" below. All names are
    // gathered so that a failure can list what the menu did offer.
    for (const auto& [name, action] : reachableActions(QStringLiteral("Project"), menu.get())) {
        names << name;
        if (name == QLatin1String("Project/Batch Export"))
            batch = action;
    }
    ASSERT_NE(batch, nullptr) << names.join(", ").toStdString();
    ASSERT_TRUE(batch->isEnabled());
    batch->trigger();
    QApplication::processEvents();
    BatchExportWin* win = shownWindow<BatchExportWin>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->projectList()->count(), 2);

    // The template editor over the first project's latest task.
    SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo::template_);
    // Lets the window hear of the new export kind before its config button is pressed.
    QApplication::processEvents();
    win->findChild<QPushButton*>(QStringLiteral("batchExportTemplateConfig"))->click();
    QApplication::processEvents();
    TemplateConfWin* templates = shownWindow<TemplateConfWin>();
    ASSERT_NE(templates, nullptr);
    templates->close();
    win->close();
    QApplication::processEvents();
    // The check that follows looks for visible windows only, so it proves the window closed, not
    // that it was destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownWindow<BatchExportWin>(), nullptr);
}

// What cannot write anything is refused with its reason before a panel opens:
// a template output without a template, and the list-of-projects strategy
// with the built-in Markdown template, which writes one project's rows.
TEST_F(BatchExportLaunchTest, ChoicesThatWriteNothingAreRefusedWithTheirReason) {
    const QString first = addTranscribedProject(QStringLiteral("refused-a"));
    const QString second = addTranscribedProject(QStringLiteral("refused-b"));
    BatchExportWin* win = openOver({first, second});
    ASSERT_NE(win, nullptr);
    SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo::template_);
    SettingsStore::write(SettingsKey::batch_export_tempalte_key, QString());
    SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::eachFile);
    pressExport(*win);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !alerts.isEmpty(); }, 15000)) << "no alert came";
    // Comparing the whole list also proves that no second alert had come by then.
    EXPECT_EQ(alerts, QStringList{Texts::textChooseATemplateFirstTheExportFormatIsTemplat()});

    const auto markdown = ObjectStore::object<RTemplate>(QStringLiteral("sys-5"));
    ASSERT_TRUE(markdown) << "the built-in Markdown template";
    // The export kind is still the template from the first half; just the template and the
    // strategy change.
    SettingsStore::write(SettingsKey::batch_export_tempalte_key, QStringLiteral("sys-5"));
    SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::projects);
    // Without this the wait below would end at once on the first refusal's alert.
    alerts.clear();
    pressExport(*win);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !alerts.isEmpty(); }, 15000)) << "no alert came";
    // The two-argument arg() fills both places in one pass, so a percent sign in the template's
    // name cannot be taken for a place to fill.
    EXPECT_EQ(alerts, QStringList{Texts::textTheTemplate1WritesTheRowsOfOneProjectAndDoes().arg(
                          markdown->menuName, Texts::textTemplateUseProjectsArrays())});
    // The panels are not cleared between the two presses, so this covers both refusals.
    EXPECT_TRUE(panels.isEmpty()) << panels.join(", ").toStdString();
    EXPECT_TRUE(QDir(folderAnswer).isEmpty());
    // isHidden() asks about the label's own state, whereas a negated isVisible() would also hold
    // if merely a parent were hidden.
    EXPECT_TRUE(win->summaryLabel()->isHidden());
}

// A run says in its window how many files it wrote and which projects it
// skipped for having no transcript.
TEST_F(BatchExportLaunchTest, TheWindowSaysWhatTheRunWroteAndSkipped) {
    const QString first = addTranscribedProject(QStringLiteral("told-a"));
    const QString bare = addTranscribedProject(QStringLiteral("told-bare"));
    const QString second = addTranscribedProject(QStringLiteral("told-b"));
    // The project itself stays and loses just its latest task, which is what makes it count as
    // having no transcript.
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(bare, [](RProject& p) { p.latestTask = {}; }); });
    // The bare project stands in the middle, so the run must go on past a skipped one to write
    // told-b.
    BatchExportWin* win = openOver({first, bare, second});
    ASSERT_NE(win, nullptr);
    SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo::srt);
    SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::eachFile);
    pressExport(*win);
    // Three projects give two files and one skipped, as two sentences joined by a space. The
    // skipped one is named with its media suffix, while the written files take the bare project
    // name with .srt.
    const QString expected =
        Texts::counted("textNFilesWritten", 2) + u' ' +
        Texts::counted("textNProjectsWithoutATranscriptSkipped1", 1).arg(QStringLiteral("told-bare.m4a"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->summaryLabel()->isVisible(); }, 30000))
        << "waited for the summary line; panels: " << panels.join(", ").toStdString()
        << "; alerts: " << alerts.join(" | ").toStdString();
    EXPECT_EQ(win->summaryLabel()->text(), expected);
    // One folder is asked for the whole run, not one for each file.
    EXPECT_EQ(panels, QStringList{"folder"});
    // entryList() sorts by name by default, so the order in which the files were written does not
    // matter.
    EXPECT_EQ(QDir(folderAnswer).entryList(QDir::Files), (QStringList{"told-a.srt", "told-b.srt"}));
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(" | ").toStdString();

    // The list-of-projects strategy with a template that goes through them:
    // one file with every project.
    ObjectStore::write([](WriteTxn& t) {
        RTemplate arrays;
        arrays.id = QStringLiteral("told-arrays");
        arrays.menuName = QStringLiteral("Arrays");
        arrays.suffix = QStringLiteral("md");
        // The loop writes one heading line for each project it is given, so the file's text shows
        // exactly which projects reached the template.
        arrays.content = QStringLiteral("{% for p in projects %}# {{ p.projectName }}\n{% endfor %}");
        t.put(arrays);
    });
    SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo::template_);
    SettingsStore::write(SettingsKey::batch_export_tempalte_key, QStringLiteral("told-arrays"));
    SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::projects);
    panels.clear();
    pressExport(*win);
    // The label was already visible from the first run, so its visibility alone would not show
    // that this run had written anything; the file's existence does.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFileInfo::exists(fileAnswer) && win->summaryLabel()->isVisible(); }, 30000))
        << "waited for " << fileAnswer.toStdString() << " and the summary; panels: " << panels.join(", ").toStdString()
        << "; alerts: " << alerts.join(" | ").toStdString();
    EXPECT_EQ(panels, QStringList{"file"});
    // The count is of files, not projects: two projects went into one file, so it says 1 here
    // where the first run said 2.
    EXPECT_EQ(win->summaryLabel()->text(),
              Texts::counted("textNFilesWritten", 1) + u' ' +
                  Texts::counted("textNProjectsWithoutATranscriptSkipped1", 1).arg(QStringLiteral("told-bare.m4a")));
    QFile written(fileAnswer);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The project the summary calls skipped is not in the file.
    EXPECT_EQ(QString::fromUtf8(written.readAll()), QStringLiteral("# told-a\n# told-b\n"));
}

// Projects none of which has a transcript: whatever the choice, the person is
// told so before any panel asks where to write, and nothing is written.
TEST_F(BatchExportLaunchTest, ProjectsWithoutATranscriptAreToldBeforeAnyPanel) {
    const QString first = addTranscribedProject(QStringLiteral("bare one"));
    const QString second = addTranscribedProject(QStringLiteral("bare l'autre"));
    // Both projects lose their task and the template is added in one transaction, before the
    // window opens over them.
    ObjectStore::write([&](WriteTxn& t) {
        for (const QString& id : {first, second})
            t.modify<RProject>(id, [](RProject& p) { p.latestTask = {}; });
        RTemplate arrays;
        arrays.id = QStringLiteral("bare-arrays");
        arrays.menuName = QStringLiteral("Arrays");
        arrays.suffix = QStringLiteral("md");
        arrays.content = QStringLiteral("{% for p in projects %}# {{ p.projectName }}\n{% endfor %}");
        t.put(arrays);
    });
    BatchExportWin* win = openOver({first, second});
    ASSERT_NE(win, nullptr);
    // Just the last case exports through a template. The key is set so that this case is refused
    // for the missing transcripts and not for a missing template.
    SettingsStore::write(SettingsKey::batch_export_tempalte_key, QStringLiteral("bare-arrays"));
    const struct {
        const char* name;
        BatchExportStrategy strategy;
        BatchExportTo kind;
    } cases[] = {
        {"each file's SRT", BatchExportStrategy::eachFile, BatchExportTo::srt},
        {"one combined SRT", BatchExportStrategy::combineSubtitle, BatchExportTo::srt},
        {"each file's text", BatchExportStrategy::eachFile, BatchExportTo::segment},
        {"the projects' list", BatchExportStrategy::projects, BatchExportTo::template_},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsStore::write(SettingsKey::batch_export_strategy, c.strategy);
        SettingsStore::write(SettingsKey::batch_export_to, c.kind);
        // Both lists start empty for each case, so the wait cannot end on the previous case's
        // alert and the panel check speaks for this press alone.
        alerts.clear();
        panels.clear();
        pressExport(*win);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !alerts.isEmpty(); }, 15000)) << "no alert came";
        EXPECT_EQ(alerts, QStringList{Texts::textTheProjectCurrentlyHasNoTranscriptionDataPle()});
        EXPECT_TRUE(panels.isEmpty()) << panels.join(", ").toStdString();
        // The folder is shared by all the cases and not emptied between them, so a file left by an
        // earlier case would show here too.
        EXPECT_TRUE(QDir(folderAnswer).isEmpty());
    }
}

} // namespace
