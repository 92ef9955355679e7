// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker bar's diarization button in an editor the application opened:
// with no on-device toolkit that runs here it opens the outside script's
// panel, whose Parse gives the overlapping rows their speakers.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "editorwin/bars/PyannoteView.h"
#include "app/AppEditorWin.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the diarization button from click to stored result. SetUp creates a project, turns on its
// speaker column and opens the editor. The test then swaps in rows of its own, clicks the button,
// pastes script output into the panel and presses Parse. Rows go in and speakers come out through
// ObjectStore, while the panel's state is read from the editor's view model, so both sides are
// checked. The helpers build on m_project, which has to be set before any of them is called.
class EditorDiarizationTest : public AppSessionTest {
protected:
    void SetUp() override {
        m_project = addTranscribedProject(QStringLiteral("diarization"));
        // The speaker bar shows with the speaker column.
        ObjectStore::write(
            [&](WriteTxn& txn) { txn.setFields<RTask>(taskId(), {WriteTxn::assign(&RTask::showSpeaker, true)}); });
        // Read after the write above, so the task handed to open() already has showSpeaker set.
        const auto project = ObjectStore::object<RProject>(m_project);
        const auto task = ObjectStore::object<RTask>(taskId());
        ASSERT_TRUE(project && task);
        session().editors().open(*project, *task, false, std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 30000));
    }
    QString taskId() const { return m_project + QStringLiteral("-task"); }
    ProjectEditorWin* window() const {
        return qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(m_project));
    }
    // Gives null until the tab's page exists and is a ProjectEditorWin, which lets SetUp poll it
    // while the editor is opening.
    TaskEditorViewModel* editor() const {
        ProjectEditorWin* win = window();
        return win ? win->session().taskEditor() : nullptr;
    }
    void setRows(const QList<QPair<qint64, qint64>>& spans) {
        ObjectStore::write([&](WriteTxn& txn) {
            // Old rows go in the same transaction that adds the new ones, so the task ends up with
            // just the given spans.
            txn.removeAll<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId()));
            for (int i = 0; i < spans.size(); ++i) {
                RSubtitle row;
                row.taskId = taskId();
                row.projectId = m_project;
                // oid is the index in spans, and speakers() sorts by it, so entry i of its result
                // belongs to span i.
                row.oid = i;
                row.t0 = spans[i].first;
                row.t1 = spans[i].second;
                row.text = QStringLiteral("row %1").arg(i);
                txn.add(row);
            }
        });
        QTest::qWait(100);
    }
    QStringList speakers() const {
        QStringList out;
        for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(
                 Query().where(QStringLiteral("taskId"), taskId()).orderBy(QStringLiteral("oid"))))
            out << row.speaker;
        return out;
    }
    // A hidden panel counts as none, so the same helper serves to wait for the panel to open and
    // to close.
    static PyannotePopover* popover() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<PyannotePopover*>(widget); found && found->isVisible())
                return found;
        return nullptr;
    }

    QString m_project;
};

} // namespace

TEST_F(EditorDiarizationTest, TheButtonOpensTheScriptPanelAndParseAssignsTheSpeakers) {
    SettingsStore::write(SettingsKey::diarization_method, DiarizationMethod::embed);
    setRows({{0, 1000}, {3000, 5000}, {10000, 11000}, {20000, 21000}});
    QToolButton* button = window()->findChild<QToolButton*>(QStringLiteral("diarize"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isVisible()) << "a file task offers diarization";
    button->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return popover() != nullptr; }, 15000))
        << "without a toolkit that runs here, the built-in method opens the script's panel";
    PyannotePopover* panel = popover();
    EXPECT_GE(panel->width(), 650);
    EXPECT_TRUE(editor()->showPyannotePop);
    EXPECT_FALSE(editor()->isDiarizationProcessing);
    EXPECT_TRUE(editor()->pyannoteShell.startsWith(QStringLiteral("python pyannote.py ") + m_project));

    // Against rows in milliseconds: 0-1000 shares 450 ms with 550-2300, 3000-5000 lies inside
    // 2890-8400, and 10000-11000 lies inside 9970-11010. The row at 20000 starts after the last
    // segment ends, so its speaker stays empty.
    panel->view()->resultEditor()->setPlainText(QStringLiteral(
        "start=0.55s stop=2.30s SPEAKER_01\nstart=2.89s stop=8.40s SPEAKER_00\nstart=9.97s stop=11.01s SPEAKER_01"));
    panel->view()->findChild<QPushButton*>(QStringLiteral("pyannoteParse"))->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return speakers().first() == QLatin1String("SPEAKER_01"); }, 15000));
    EXPECT_EQ(speakers(), (QStringList{"SPEAKER_01", "SPEAKER_00", "SPEAKER_01", ""}));
    // Each speaker is listed once, SPEAKER_00 first, although SPEAKER_01 speaks first in the
    // output and twice in all.
    EXPECT_EQ(ObjectStore::object<RTask>(taskId())->pyannoteSpeakers, QStringLiteral("SPEAKER_00;SPEAKER_01"));
    EXPECT_TRUE(QTest::qWaitFor([] { return popover() == nullptr; }, 15000)) << "Parse closes the panel";
    EXPECT_FALSE(editor()->showPyannotePop);
}
