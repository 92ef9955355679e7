// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history of an editor the application opened, with the neighbours
// the launch wires (the dictionary pass, the translation against a loopback
// DeepL-compatible server): a dictionary pass, a translation, a split and a
// merge are one step each, whether taken back by Ctrl+Z on the table or by
// Edit › Undo, and Select All on a long transcript deletes and brings back
// every row, not only the rows the table has fetched.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/translation/ServiceStubs.h"

#include "app/AppEditorWin.h"
#include "data/RDict.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "dict/DictDBHelper.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editor/views/TableRightContextMenu.h"
#include "editor/views/TaskEditorView.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Translation.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "velkkit/VelkAlert.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class EditorUndoLaunchTest : public AppSessionTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen());
        ServiceStubs::install(server, QStringLiteral("the-key"));
        SettingsStore::write(SettingsKey::deepl_host_type, DeepLHostType::local);
        SettingsStore::write(SettingsKey::deepl_host_local, server.baseUrl().toString() + "/local/translate");
        SettingsStore::write(SettingsKey::deepl_threads_sleep, 0.0);
    }
    void TearDown() override {
        if (!m_project.isEmpty() && session().mainWindow().tabHost()->page(m_project))
            session().mainWindow().tabHost()->closePage(m_project);
        (void)QTest::qWaitFor([this] { return window() == nullptr; }, 3000);
    }

    // A transcribed project with the texts given (and more rows to make up
    // `count`), translating with DeepL, open in the main window's tabs.
    ProjectEditorWin* openEditor(const QString& name, const QStringList& texts, qsizetype count) {
        m_project = addTranscribedProject(name);
        const QString taskId = m_project + QStringLiteral("-task");
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(m_project, [&](RProject& p) {
                p.autoTransEngine = TransEngine::deepl;
                p.autoTransFrom = QStringLiteral("en");
                p.autoTransTo = QStringLiteral("de");
                p.audioLen = count * 1000;
            });
            QList<RSubtitle> all = ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId));
            std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.oid < b.oid; });
            qint64 next = ObjectStore::maxOf<RSubtitle, qint64>(QStringLiteral("id")).value_or(0) + 1;
            for (qsizetype i = 0; i < count; ++i) {
                RSubtitle row = i < all.size() ? all.at(i) : all.first();
                if (i >= all.size()) {
                    row.id = next++;
                    row.oid = double(i);
                    row.t0 = i * 1000;
                    row.t1 = i * 1000 + 900;
                }
                row.text = i < texts.size() ? texts.at(i) : QStringLiteral("row %1").arg(i);
                t.put(row);
            }
        });
        const auto project = ObjectStore::object<RProject>(m_project);
        const auto task = ObjectStore::object<RTask>(taskId);
        EXPECT_TRUE(project && task);
        if (!project || !task)
            return nullptr;
        QTest::qWait(300);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        session().mainWindow().showNormal();
        session().mainWindow().raise();
        session().mainWindow().activateWindow();
        session().editors().open(*project, *task, false, std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor([this] { return table() && table()->isVisible(); }, 15000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return editor()->subtitles().size() == count; }, 15000));
        if (!window())
            return nullptr;
        EXPECT_TRUE(settleTheOpeningSelection(*window()));
        table()->setFocus();
        return window();
    }

    ProjectEditorWin* window() const {
        return qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(m_project));
    }
    TaskEditorViewModel* editor() const { return window() ? window()->session().taskEditor() : nullptr; }
    SubtitleTableView* table() const {
        auto* column = window() ? window()->findChild<TaskEditorView*>() : nullptr;
        return column ? column->table() : nullptr;
    }

    // What the transcript says, row by row in cue order: text | translation.
    QStringList transcript() const {
        QList<RSubtitle> all = ObjectStore::objects<RSubtitle>(
            Query().where(QStringLiteral("taskId"), m_project + QStringLiteral("-task")));
        all.removeIf([](const RSubtitle& r) { return r.state == SubtitleState::deleted; });
        std::sort(all.begin(), all.end(), EditorRows::orderLess);
        QStringList out;
        for (const RSubtitle& row : all)
            out.append(row.text + QStringLiteral(" | ") + row.text1);
        return out;
    }

    // The table holds the focus first, so that taking it selects nothing of its own.
    void select(qsizetype first, qsizetype count) {
        focusTable();
        const QList<RSubtitle> all = editor()->sortedRows();
        QSet<qint64> ids;
        for (qsizetype i = first; i < first + count; ++i)
            ids.insert(all.at(i).id);
        editor()->setStSelection(ids);
        QTest::qWait(50);
    }
    // A run's toast or alert may have taken the window's activation meanwhile.
    void focusTable() {
        if (!table()->window()->isActiveWindow()) {
            table()->window()->activateWindow();
            (void)QTest::qWaitForWindowActive(table()->window());
        }
        if (!table()->hasFocus()) {
            table()->setFocus();
            QTest::qWait(50);
        }
    }
    void ctrlKey(Qt::Key key, Qt::KeyboardModifiers more = {}) {
        focusTable();
        QTest::keyClick(table(), key, Qt::ControlModifier | more);
    }
    void editMenuUndo() {
        focusTable();
        auto* undo = session().mainWindow().findChild<QAction*>(QStringLiteral("editUndo"));
        ASSERT_NE(undo, nullptr);
        session().mainWindow().findChild<QMenu*>(QStringLiteral("editMenu"))->aboutToShow();
        ASSERT_TRUE(undo->isEnabled());
        undo->trigger();
    }

    LoopbackHttpServer server;
    QString m_project;
    // Answers the confirmations as they come; off during a dictionary pass,
    // whose progress box it would cancel.
    std::optional<ModalCloser> m_alerts{std::in_place, true};
};

// Each change is one step, the four undone in turn, by either command, and
// redone in turn; after the walk back the transcript is the one the editor
// opened with.
TEST_F(EditorUndoLaunchTest, ADictionaryPassATranslationASplitAndAMergeAreOneStepEach) {
    DictDBHelper::insertDemoDicts();
    ASSERT_NE(
        openEditor(QStringLiteral("undo-walk"), {"[Sound] at the door", "first line\nsecond line", "three", "four"}, 4),
        nullptr);
    TaskEditorViewModel& vm = *editor();
    vm.snapshots = QList<RTask>{vm.task(), vm.task()}; // the pass asks for a way back first
    QList<QStringList> states{transcript()};

    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const QList<Change> changes{
        {"dictionary pass (Ctrl+Y)",
         [&] {
             select(0, 2);
             m_alerts.reset();
             ctrlKey(Qt::Key_Y);
             ASSERT_TRUE(QTest::qWaitFor([&] { return vm.isRunningDict; }, 15000));
             ASSERT_TRUE(QTest::qWaitFor([&] { return !vm.isRunningDict; }, 15000));
             m_alerts.emplace(true);
         }},
        {"translation (table menu)",
         [&] {
             select(0, 4);
             QMenu menu;
             TableRightContextMenu::fill(&menu, TableRightContextMenu::plan(vm, ContextMenuEnvironment::read()));
             auto* entry = menu.findChild<QAction*>(QStringLiteral("translate"));
             ASSERT_TRUE(entry && entry->isEnabled());
             const qsizetype before = vm.history().stepCount();
             entry->trigger();
             ASSERT_TRUE(QTest::qWaitFor([&] { return vm.history().stepCount() > before; }, 15000));
         }},
        {"split",
         [&] {
             const RSubtitle row = vm.sortedRows().at(1);
             vm.splitRowByLines(row, row.text);
         }},
        {"merge (Ctrl+G)",
         [&] {
             select(2, 2);
             ctrlKey(Qt::Key_G);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        QTest::qWait(100);
        ASSERT_NE(transcript(), states.last()) << "the change changed the rows";
        states.append(transcript());
    }
    EXPECT_EQ(states.at(1).first(), QString::fromUtf8("\U0001F3B6 at the door | "));
    EXPECT_EQ(states.at(2).first(), QString::fromUtf8("\U0001F3B6 at the door | [DE] \U0001F3B6 at the door"));
    EXPECT_EQ(states.at(3).size(), 5) << "the split made a row";
    EXPECT_EQ(states.at(4).size(), 4) << "the merge folded two";

    // Back: Ctrl+Z and Edit › Undo take turns; each takes exactly one step.
    for (qsizetype i = states.size() - 1; i > 0; --i) {
        SCOPED_TRACE(changes.at(i - 1).name);
        if (i % 2 == 0)
            ctrlKey(Qt::Key_Z);
        else
            editMenuUndo();
        EXPECT_TRUE(QTest::qWaitFor([&] { return transcript() == states.at(i - 1); }, 5000))
            << transcript().join(" / ").toStdString();
    }
    ctrlKey(Qt::Key_Z);
    QTest::qWait(100);
    EXPECT_EQ(transcript(), states.first()) << "nothing more to undo";

    // Forward again, one step per Ctrl+Shift+Z.
    for (qsizetype i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(changes.at(i - 1).name);
        ctrlKey(Qt::Key_Z, Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return transcript() == states.at(i); }, 5000))
            << transcript().join(" / ").toStdString();
    }
}

// Ctrl+A on a table that has fetched a page of its 5,000 rows selects all
// 5,000; Delete deletes them all, and one Ctrl+Z brings them all back.
TEST_F(EditorUndoLaunchTest, SelectAllDeletesEveryRowAndOneUndoBringsThemBack) {
    constexpr qsizetype count = 5000;
    ASSERT_NE(openEditor(QStringLiteral("undo-select-all"), {}, count), nullptr);
    TaskEditorViewModel& vm = *editor();
    ASSERT_LT(table()->model()->rowCount(), count) << "the table fetches rows a page at a time";
    ctrlKey(Qt::Key_A);
    EXPECT_EQ(vm.stSelection().size(), count);
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Delete);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.subtitles().isEmpty(); }, 15000)) << vm.subtitles().size();
    EXPECT_TRUE(transcript().isEmpty());
    ctrlKey(Qt::Key_Z);
    EXPECT_TRUE(QTest::qWaitFor([&] { return vm.subtitles().size() == count; }, 15000)) << vm.subtitles().size();
    EXPECT_EQ(transcript().size(), count);
    EXPECT_EQ(transcript().last(), QStringLiteral("row %1 | ").arg(count - 1));
}

} // namespace

namespace {

// A dictionary pass that had to skip an entry ends with one message naming
// it, and that message stays on screen, above the editor, until the person
// closes it; the entry that could be applied was.
TEST_F(EditorUndoLaunchTest, APassThatSkipsAnEntryEndsWithItsMessageOnScreen) {
    const QString backtracking = QStringLiteral("(\\w+\\s?)+$");
    const auto entry = [](const QString& keyword, const QString& replace, bool regex) {
        RDict d;
        d.id = QStringLiteral("skip-test-") + keyword;
        d.keyword = keyword;
        d.replace = replace;
        d.is_regex = regex;
        return d;
    };
    const QList<RDict> entries{entry(backtracking, QStringLiteral("x"), true),
                               entry(QStringLiteral("teh"), QStringLiteral("the"), false)};
    ObjectStore::write([&](WriteTxn& t) {
        for (const RDict& d : entries)
            t.put(d);
    });
    const QString line = QStringLiteral("teh quick brown fox jumps over a lazy dog near the river bank at night!");
    ASSERT_NE(openEditor(QStringLiteral("dict-skip"), {line, line}, 2), nullptr);
    TaskEditorViewModel& vm = *editor();
    vm.snapshots = QList<RTask>{vm.task(), vm.task()}; // the pass asks for a way back first
    const QString expected = Texts::textSomeDictionaryEntriesWereSkipped1MatchingThe().arg(
        Texts::text1On2Rows().arg(backtracking, QLocale().toString(2)));
    // The message waits for its answer in its own event loop: a timer looks
    // at the screen from inside it, as a person would, and answers only once
    // the message has stayed up a while.
    QStringList seen;
    QElapsedTimer upFor;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* alert = qobject_cast<VelkAlert*>(widget);
            if (!alert || !alert->isVisible() || !(alert->messageText() + alert->informativeText()).contains(expected))
                continue;
            if (!upFor.isValid())
                upFor.start();
            if (upFor.elapsed() >= 300 && alert->isVisible()) {
                seen << alert->messageText() + alert->informativeText();
                alert->buttons().first()->click();
            }
        }
    });
    look.start(20);
    select(0, 2);
    m_alerts.reset();
    ctrlKey(Qt::Key_Y);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.isRunningDict; }, 15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vm.isRunningDict && !seen.isEmpty(); }, 30000));
    look.stop();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen.first().contains(expected)) << seen.first().toStdString();
    m_alerts.emplace(true);
    for (const QString& text : transcript())
        EXPECT_TRUE(text.startsWith(QStringLiteral("the quick"))) << text.toStdString();

    ObjectStore::write([&](WriteTxn& t) {
        for (RDict d : entries) {
            d.deleted = true;
            t.put(d);
        }
    });
}

} // namespace
